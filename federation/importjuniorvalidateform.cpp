#include "federation/importjuniorvalidateform.h"

#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "storage/playerdatabase.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QDate>
#include <QLocale>

namespace str::juniorvalidate {
inline constexpr TStringEntry Concurrency{0, "Concurrency"};
inline constexpr TStringEntry NotRegistered{0, "KXAD not registered"};
inline constexpr TStringEntry AgeCheck{0, "Age Eligibility check"};
inline constexpr TStringEntry SuspendedPro{0, "Suspended - See separate document"};
inline constexpr TStringEntry SuspendedJunior{0, "Suspended - See QOR Suspension List"};
inline constexpr TStringEntry NotEndorsed{0, "Not endorsed"};
inline constexpr TStringEntry MaxMainWC{0, "Max Main Draw WC reached (%1)"};
inline constexpr TStringEntry MaxQualWC{0, "Max Qualifying WC reached (%1)"};
inline constexpr TStringEntry MaxTotalWC{0, "Max total WC reached (%1)"};
}  // namespace str::juniorvalidate

namespace {
// "dd mmm yyyy" with English month names, as the list shows dates; empty for 0.
QString JuniorListDate(TDateTime value) {
  if (value == 0)
    return QString();
  return QLocale::c().toString(ToQDate(value), QStringLiteral("dd MMM yyyy"));
}

QString JuniorRankText(int32_t rank) {
  return rank >= 1 ? QString::number(rank) : QString();
}

QString JuniorListName(const QString& name, const QString& firstName, const QString& middleName) {
  return name.toUpper() + QStringLiteral(", ") + firstName +
         (middleName.isEmpty() ? QString() : QStringLiteral(" ") + middleName);
}
}  // namespace

TImportJuniorValidateForm::TImportJuniorValidateForm(TTournament& tournament, TPlayerDatabase& masterList)
    : FTournament(tournament), FMasterList(masterList) {}

void TImportJuniorValidateForm::Init(TPlayer* player, bool autoSelect) {
  SelectedMemberID.clear();
  SelectedForeignID.clear();
  FPlayer = player;
  FAutoSelect = autoSelect;
  PlayerRow = {JuniorListName(player->LastName, player->FirstName, player->MiddleName),
               player->Country ? player->Country->Code : QString(), JuniorListDate(player->DateOfBirth),
               JuniorRankText(player->AcceptRankingJunior), JuniorRankText(player->AcceptRankingPro)};
  Search();
  if (Rows.empty()) {
    ByName = true;
    ByFirstName = false;
    ByCountry = false;
    ByDOB = true;
    Search();
  }
  InitFinished = true;
}

void TImportJuniorValidateForm::Search() {
  Rows.clear();
  AutoSelectItem = -1;
  if (!FPlayer)
    return;
  QString sql = QStringLiteral("SELECT * FROM [players] WHERE 1=1 ");
  const bool byCountry = ByCountry && FPlayer->Country;
  const bool byDOB = ByDOB && FPlayer->DateOfBirth != 0;
  if (ByName)
    sql += QStringLiteral("AND [name] = @name ");
  if (ByFirstName)
    sql += QStringLiteral("AND [firstname] = @firstname ");
  if (byCountry)
    sql += QStringLiteral("AND [country] = @country ");
  if (FPlayer->Gender != 0)
    sql += QStringLiteral("AND [gender] = @gender ");
  if (byDOB)
    sql += QStringLiteral("AND strftime('%Y-%m-%d', [dob] + 2415018.5) = @dob ");
  sql += QStringLiteral("ORDER BY [name], [firstname], [middlename], [id]");
  SQLite::Statement query(FMasterList.Connection(), sql.toStdString());
  if (ByName)
    query.bind("@name", FPlayer->LastName.toStdString());
  if (ByFirstName)
    query.bind("@firstname", FPlayer->FirstName.toStdString());
  if (byCountry)
    query.bind("@country", FPlayer->Country->ISOCode.toStdString());
  if (FPlayer->Gender != 0)
    query.bind("@gender", FPlayer->Gender);
  if (byDOB)
    query.bind("@dob", ToQDate(FPlayer->DateOfBirth).toString(Qt::ISODate).toStdString());
  const auto columns = PlayerDBColumns(query);
  const auto sameNames = [this](const TPlayerDBRow& record) {
    return record.Text("name").compare(FPlayer->LastName, Qt::CaseInsensitive) == 0 &&
           record.Text("firstname").compare(FPlayer->FirstName, Qt::CaseInsensitive) == 0;
  };
  std::vector<TPlayerDBRow> records;
  while (query.executeStep())
    records.push_back(ReadPlayerDBRow(query, columns));
  for (const TPlayerDBRow& record : records) {
    int32_t icon = 0;
    Rows.push_back(MakeRow(record, icon));
    Rows.back().Icon = icon;
    if (FAutoSelect && AutoSelectItem < 0 && sameNames(record))
      AutoSelectItem = int(Rows.size()) - 1;
  }
  if (records.size() == 1 && sameNames(records.front())) {
    SelectedMemberID = Rows.front().MemberID;
    SelectedForeignID = Rows.front().ForeignID;
  }
}

TImportJuniorValidateForm::TRow TImportJuniorValidateForm::MakeRow(const TPlayerDBRow& record, int32_t& icon) const {
  using namespace str::juniorvalidate;
  TRow row;
  row.ID = record.ID;
  TCountry* country = FTournament.Countries().FindISOCode(record.Text("country"));
  row.Texts = {JuniorListName(record.Text("name"), record.Text("firstname"), record.Text("middlename")),
               country ? country->Code : QString(), JuniorListDate(record.Date("dob")),
               JuniorRankText(record.Integer("qor18ranking")), JuniorRankText(record.Integer("ranking1"))};
  row.MemberID = record.Text("memberid");
  row.ForeignID = record.Text("playerid");

  const bool registered = record.Boolean("membershipcompleted");
  if (!registered)
    icon = 3;
  else if (record.Money("onsiteiosfee") > Currency() || record.Money("minimumpayment") > Currency())
    icon = 2;
  else if (record.Money("historicfines") > Currency() || record.Money("currentyearfines") > Currency() ||
           record.Money("totalamountdue") > Currency())
    icon = 1;

  QString remarks;
  const auto line = [&remarks](const QString& text) { remarks += text + u'\r'; };
  const QString concurrency = record.Text("concurrency");
  const int32_t gender = record.Integer("gender");
  const TTournamentInformation* information =
      gender == 1 ? FTournament.MensInformation : gender == 2 ? FTournament.WomensInformation : nullptr;
  if (!concurrency.isEmpty() && information &&
      concurrency.compare(information->TournamentID, Qt::CaseInsensitive) != 0) {
    line(LoadStr(Concurrency) + QStringLiteral(": ") + concurrency);
    icon = 3;
  }
  if (!registered)
    line(LoadStr(NotRegistered));
  if (record.Boolean("ageflag"))
    line(LoadStr(AgeCheck));
  if (Edition() == edRERUD && record.Boolean("suspended"))
    line(LoadStr(SuspendedPro));
  if (Edition() == edDEZURA) {
    if (record.Boolean("suspended"))
      line(LoadStr(SuspendedJunior));
    if (!record.Boolean("sanctioned"))
      line(LoadStr(NotEndorsed));
  }
  const struct {
    const char* label;
    const char* column;
  } amounts[] = {{"Current Year PF", "currentyearpf"},  {"KXAD Fee", "onsiteiosfee"},
                 {"Historic Fines", "historicfines"},    {"Current Year Fines", "currentyearfines"},
                 {"Total Amount Due", "totalamountdue"}, {"Minimum Payment", "minimumpayment"}};
  for (const auto& amount : amounts) {
    const Currency value = record.Money(amount.column);
    if (value != Currency())
      line(QString::fromLatin1(amount.label) + QStringLiteral(": ") + QString::number(value.ToDouble(), 'f', 2));
  }
  const struct {
    const char* prefix;
    const TStringEntry* text;
    const char* column;
  } wildCards[] = {{"Si: ", &MaxMainWC, "wcsinglesmain"},           {"Si: ", &MaxQualWC, "wcsinglesqual"},
                   {"Si: ", &MaxTotalWC, "wcusageallowancesingles"}, {"Do: ", &MaxMainWC, "wcdoublesmain"},
                   {"Do: ", &MaxQualWC, "wcdoublesqual"},           {"Do: ", &MaxTotalWC, "wcusageallowancedoubles"}};
  for (const auto& wc : wildCards)
    if (const int32_t n = record.Integer(wc.column); n > 0)
      line(QString::fromLatin1(wc.prefix) + LoadStr(*wc.text).arg(n));
  row.Remarks = remarks;
  return row;
}

bool TImportJuniorValidateForm::Ok(int row) {
  if (row < 0 || row >= int(Rows.size()))
    return false;
  SelectedMemberID = Rows[size_t(row)].MemberID;
  SelectedForeignID = Rows[size_t(row)].ForeignID;
  return true;
}

void TImportJuniorValidateForm::Cancel() {
  SelectedMemberID.clear();
  SelectedForeignID.clear();
}

QString ChooseJuniorMemberID(TTournament& tournament, TPlayerDatabase& masterList, TPlayer& player,
                             const std::function<bool(TImportJuniorValidateForm&)>& showWindow) {
  TImportJuniorValidateForm form(tournament, masterList);
  form.Init(&player, true);
  if (!form.SelectedMemberID.isEmpty())
    return form.SelectedMemberID;
  if (!showWindow || !showWindow(form))
    return QString();
  return form.SelectedMemberID;
}
