#include "people/insertplayerform.h"

#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/formatting.h"

namespace {
// Editions whose master list names countries by their ISO code.
bool UsesISOCountries() {
  const int edition = Edition();
  return edition == edRERUD || edition == edDEZURA || edition == edRUREDI || edition == edZIVOVA ||
         edition == edRURODE;
}

QString DisplayDate(TDateTime date) {
  return date == 0 ? QString() : FormatDisplayDate(date);
}
}  // namespace

TInsertPlayerForm::TInsertPlayerForm(TTournament& tournament, TPlayerDatabase& database, IUserInterface& ui,
                                     const IClock& clock, TInsertPlayerServices services)
    : FTournament(tournament),
      FDatabase(database),
      FUI(ui),
      FClock(clock),
      FServices(std::move(services)),
      FMaster(database) {
  BackButton.Caption = LoadStr(str::insertplayer::Back);
}

void TInsertPlayerForm::Init(TEvent* event, int32_t entryList, TStage* stage) {
  FEvent = event;
  FEntryList = entryList;
  FStage = stage;
  switch (event->MatchType()) {
    case 1:
    case 3:
    case 5:
    case 11:
    case 13:
      GenderFilter = 1;
      break;
    case 2:
    case 4:
    case 12:
    case 14:
      GenderFilter = 2;
      break;
    default:
      GenderFilter = 0;
      break;
  }
  const bool doubles = event->IsDoubles();
  Caption = LoadStr(doubles ? str::insertplayer::InsertTeam : str::insertplayer::InsertPlayer);
  NumPlayers = doubles ? 2 : 1;
  SetCurrentPlayer(1);
  BackButton.Visible = doubles;
  QuadFilter = Edition() == edZIVOVA && event->Gender == 7;
  if (Edition() == edRURODE)
    Page = event->QORBeachEvent() ? ipMasterList : ipPlayerList;
  else
    Page = doubles ? ipPlayerList : ipMasterList;
}

void TInsertPlayerForm::SetCurrentPlayer(int32_t n) {
  CurrentPlayer = n;
  if (FEvent && FEvent->Gender == 3)
    GenderFilter = n == 1 ? 2 : 1;
  NextButton.Caption =
      LoadStr(NumPlayers == 2 && n == 1 ? str::insertplayer::Next : str::insertplayer::Insert);
}

void TInsertPlayerForm::Activated() {
  if (FActivated)
    return;
  FActivated = true;
  FillMasterList();
  FillPlayerList();
}

void TInsertPlayerForm::SetPage(int32_t page) {
  Page = page;
  SearchChanged();
}

void TInsertPlayerForm::SearchChanged() {
  FillActiveList();
  if (Page == ipMasterList)
    MasterSelected = MasterCount() > 0 ? 0 : -1;
  else
    PlayerSelected = PlayerList.empty() ? -1 : 0;
}

void TInsertPlayerForm::FillActiveList() {
  if (Page == ipMasterList)
    FillMasterList();
  else
    FillPlayerList();
}

void TInsertPlayerForm::FillMasterList() {
  TPlayerDBFilter filter;
  filter.Name = Search.Text.trimmed();
  filter.NameFromStart = true;
  filter.NameOrMemberID = true;
  filter.Gender = GenderFilter;
  filter.QuadPlayers = QuadFilter;
  FMaster.Open(filter);
  MasterSelected = std::min(MasterSelected, MasterCount() - 1);
  ++Generation;
}

void TInsertPlayerForm::FillPlayerList() {
  PlayerList.clear();
  const QString search = Search.Text.trimmed();
  const int32_t gender = FEvent ? FEvent->Gender : 0;
  for (TPlayer* player : FTournament.PlayersList()) {
    const bool male = player->Gender == 1;
    const bool female = player->Gender == 2;
    if (((gender == 1 || gender == 4) && female) || ((gender == 2 || gender == 5) && male))
      continue;
    if (gender == 3 && ((CurrentPlayer == 1 && male) || (CurrentPlayer == 2 && female)))
      continue;
    if (!search.isEmpty() && !player->LastName.contains(search, Qt::CaseInsensitive) &&
        !player->MemberID.contains(search, Qt::CaseInsensitive))
      continue;
    PlayerList.push_back(player);
  }
  PlayerSelected = std::min<int32_t>(PlayerSelected, int32_t(PlayerList.size()) - 1);
  ++Generation;
}

QStringList TInsertPlayerForm::MasterColumns() const {
  QStringList columns{QString(), Program().MemberIDCaption, QStringLiteral("Name"),
                      QStringLiteral("Nationality"), QStringLiteral("DOB")};
  switch (Edition()) {
    case edRERUD:
      columns << QStringLiteral("Si PRO") << QStringLiteral("Si QOR") << QStringLiteral("Do PRO")
              << QStringLiteral("Do QOR") << QStringLiteral("Nat Rk");
      break;
    case edDEZURA:
      columns << QStringLiteral("QOR Jr") << QStringLiteral("PRO") << QStringLiteral("NAT") << QString()
              << QString();
      break;
    case edMVJX:
      columns << QStringLiteral("Rk 14") << QStringLiteral("Rk 16") << QString() << QString() << QString();
      break;
    case edRUREDI:
      columns << QStringLiteral("Age Group") << QString() << QString() << QString() << QString();
      break;
    case edZIVOVA:
    case edRURODE:
      columns << QString() << QString() << QString() << QString() << QString();
      break;
    default:
      break;
  }
  return columns;
}

QStringList TInsertPlayerForm::PlayerColumns() const {
  QStringList columns{QString(), Program().MemberIDCaption, QStringLiteral("Name"),
                      QStringLiteral("Nationality"), QStringLiteral("DOB")};
  if (Edition() == edRUREDI)
    columns << QStringLiteral("Age Group");
  return columns;
}

void TInsertPlayerForm::StatusLevel(const TPlayerDBRow& row, int32_t& level, QString& notes) const {
  using namespace str::insertplayer;
  const int edition = Edition();
  const bool completed = row.Boolean("membershipcompleted");
  const bool suspended = row.Boolean("suspended");
  const bool maxTournaments = row.Boolean("maxtournaments");
  const bool account = row.Boolean("hasqvaccount");
  level = 0;
  if (row.Money("historicfines").Raw() > 0 || row.Money("currentyearfines").Raw() > 0 ||
      row.Money("totalamountdue").Raw() > 0)
    level = 1;
  if (row.Money("onsiteiosfee").Raw() > 0 || row.Money("minimumpayment").Raw() > 0 ||
      (edition == edMVJX && !account))
    level = 2;
  if (!completed || suspended || maxTournaments)
    level = 3;
  notes.clear();
  const auto line = [&notes](const QString& text) { notes += text + u'\r'; };
  const QString concurrency = row.Text("concurrency");
  const int32_t gender = row.Integer("gender");
  const TTournamentInformation* information = gender == 1   ? FTournament.MensInformation
                                              : gender == 2 ? FTournament.WomensInformation
                                                            : nullptr;
  if (!concurrency.isEmpty() && information &&
      concurrency.compare(information->TournamentID, Qt::CaseInsensitive) != 0) {
    line(LoadStr(Concurrency) + QStringLiteral(": ") + concurrency);
    level = 3;
  }
  if (!completed)
    line(LoadStr(KXADNotRegistered));
  if (row.Boolean("ageflag"))
    line(LoadStr(AgeCheck));
  if (edition == edRERUD && suspended)
    line(LoadStr(SuspendedSeparate));
  if (edition == edMVJX) {
    if (suspended)
      line(LoadStr(Suspended));
    if (maxTournaments)
      line(LoadStr(MaxTournaments));
  }
  if (edition == edDEZURA) {
    if (suspended)
      line(LoadStr(SuspendedQOR));
    if (!row.Boolean("sanctioned"))
      line(LoadStr(NotEndorsed));
  }
  if (edition == edMVJX && !account)
    line(LoadStr(NoAccount));
  const std::pair<const TStringEntry*, const char*> amounts[] = {
      {&CurrentYearPF, "currentyearpf"},   {&KXADFee, "onsiteiosfee"},
      {&HistoricFines, "historicfines"},   {&CurrentYearFines, "currentyearfines"},
      {&TotalAmountDue, "totalamountdue"}, {&MinimumPayment, "minimumpayment"}};
  for (const auto& [label, column] : amounts) {
    const Currency amount = row.Money(column);
    if (amount.Raw() != 0)
      line(LoadStr(*label) + QStringLiteral(": ") + amount.ToString(2));
  }
  const std::tuple<const char*, const TStringEntry*, const char*> wildCards[] = {
      {"Si: ", &MaxMainWC, "wcsinglesmain"},
      {"Si: ", &MaxQualWC, "wcsinglesqual"},
      {"Si: ", &MaxTotalWC, "wcusageallowancesingles"},
      {"Do: ", &MaxMainWC, "wcdoublesmain"},
      {"Do: ", &MaxQualWC, "wcdoublesqual"},
      {"Do: ", &MaxTotalWC, "wcusageallowancedoubles"}};
  for (const auto& [prefix, text, column] : wildCards) {
    const int32_t count = row.Integer(column);
    if (count > 0)
      line(QString::fromLatin1(prefix) + LoadStr(*text).arg(count));
  }
}

TPlayerDBListRow TInsertPlayerForm::MasterRow(int32_t index) {
  const TPlayerDBRow row = FMaster.Row(index);
  const int edition = Edition();
  const bool federation = IsFederationEdition();
  TPlayerDBListRow item;
  item.ID = row.ID;
  const QString memberId =
      !federation || row.Boolean("membershipcompleted") ? row.Text("memberid") : QString();
  QString name = row.Text("name").toUpper() + QStringLiteral(", ") + row.Text("firstname");
  if (!row.Text("middlename").isEmpty())
    name += u' ' + row.Text("middlename");
  const TCountries& countries = FTournament.Countries();
  const QString countryText = row.Text("country");
  const TCountry* country =
      UsesISOCountries() ? countries.FindISOCode(countryText) : countries.FindCode(countryText);
  const TDateTime dob = row.Date("dob");
  item.SubItems << memberId << name << (country ? country->Code : QString()) << DisplayDate(dob);
  const auto nationalRanking = [&] {
    const TCountry* rankingCountry = countries.FindISOCode(row.Text("rankingcountry"));
    return rankingCountry ? rankingCountry->Code + u' ' +
                                QStringLiteral("%1").arg(row.Integer("nationalranking"), 3, 10, QChar(u'0'))
                          : QString();
  };
  switch (edition) {
    case edDEZURA:
      item.SubItems << NumberOrEmpty(row.Integer("qor18ranking")) << NumberOrEmpty(row.Integer("ranking1"))
                    << nationalRanking();
      break;
    case edRERUD:
      item.SubItems << NumberOrEmpty(row.Integer("proranking1")) << NumberOrEmpty(row.Integer("ranking1"))
                    << NumberOrEmpty(row.Integer("proranking2")) << NumberOrEmpty(row.Integer("ranking2"))
                    << (row.Integer("ranking1") == 0 ? nationalRanking() : QString());
      break;
    case edMVJX:
      item.SubItems << NumberOrEmpty(row.Integer("mlr14seedranking"))
                    << NumberOrEmpty(row.Integer("mlr16seedranking")) << QString();
      break;
    case edRUREDI:
      item.SubItems << QString::number(FTournament.CalcEntryAgeGroup(row.Integer("gender"), dob));
      break;
    default:
      break;
  }
  if (federation) {
    int32_t level = 0;
    StatusLevel(row, level, item.Tip);
    item.Picture = StatusLevelPicture + level;
    if (item.Tip.contains(LoadStr(str::insertplayer::KXADNotRegistered)))
      item.RedCells.push_back(1);
    if (FEvent && (dob < FEvent->MaxDOB() || dob > FEvent->MinDOB()))
      item.RedCells.push_back(4);
  }
  return item;
}

TPlayerDBListRow TInsertPlayerForm::PlayerRow(int32_t index) const {
  const TPlayer* player = PlayerList[size_t(index)];
  TPlayerDBListRow item;
  item.Object = player;
  item.ID = player->ID();
  const bool showId = !IsFederationEdition() || player->MemberShipCompleted;
  item.SubItems << (showId ? player->MemberID : QString()) << player->LFName()
                << (player->Country ? player->Country->Code : QString()) << DisplayDate(player->DateOfBirth);
  if (Edition() == edRUREDI) {
    const int32_t group = player->entryAgeGroup();
    item.SubItems << QString::number(group);
    if (FEvent && group < FEvent->MinAge)
      item.RedCells.push_back(5);
  }
  return item;
}
