#include "reports/federation/printqorlistform.h"

#include "foundation/clock.h"
#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/tournament.h"
#include "model/money/withdrawal.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/vocabulary/vocabulary.h"
#include "reports/engine/reportsettings.h"
#include "reports/federation/selectnationalrankingform.h"

#include <initializer_list>

namespace str::qorlisttypes {
inline constexpr TStringEntry MainSignIn{0, "MAIN DRAW SIGN-IN"};
inline constexpr TStringEntry ConsolationSignIn{0, "CONSOLATION SIGN-IN"};
inline constexpr TStringEntry BonusSignIn{0, "BONUS DRAW SIGN-IN"};
inline constexpr TStringEntry QualSignIn{0, "QUALIFYING SIGN-IN"};
inline constexpr TStringEntry QualConsolationSignIn{0, "QUALIFYING CONSOLATION SIGN-IN"};
inline constexpr TStringEntry MainChipList{0, "Main Draw Chip List"};
inline constexpr TStringEntry QualChipList{0, "Qualifying Chip List"};
inline constexpr TStringEntry DoublesRanking{0, "Doubles Ranking Information"};
inline constexpr TStringEntry MensPlayers{0, "Men's Player list"};
inline constexpr TStringEntry WomensPlayers{0, "Women's Player list"};
inline constexpr TStringEntry MainSeedList{0, "Main Draw Seed List"};
inline constexpr TStringEntry QualSeedList{0, "Qualifying Seed List"};
inline constexpr TStringEntry MainRoster{0, "Main Draw Roster"};
inline constexpr TStringEntry QualRoster{0, "Qualifying Roster"};
inline constexpr TStringEntry LuckyLosers{0, "Lucky Losers"};
inline constexpr TStringEntry Alternates{0, "Alternates"};
inline constexpr TStringEntry ReserveList{0, "Reserve List"};
inline constexpr TStringEntry ExcludeRoster{0, "Exclude Roster"};
inline constexpr TStringEntry BonusRoster{0, "Bonus Draw Roster"};
inline constexpr TStringEntry Accompanying{0, "Accompanying Person"};
// Second title lines.
inline constexpr TStringEntry ChipList{0, "Chip List"};
inline constexpr TStringEntry LuckyLosersTitle{0, "LUCKY LOSERS"};
inline constexpr TStringEntry Excluded{0, "Excluded"};
inline constexpr TStringEntry ConsolationRoster{0, "Consolation Roster"};
inline constexpr TStringEntry SeedList{0, "Seed List"};
inline constexpr TStringEntry NationalRanking{0, "Selection on National Ranking"};
inline constexpr TStringEntry SignIn{0, "Sign-In"};
inline constexpr TStringEntry WithdrawalReport{0, "WITHDRAWAL / RETIREMENT REPORT"};
inline constexpr TStringEntry MensRanking{0, "Men's\rRanking Information"};
inline constexpr TStringEntry WomensRanking{0, "Women's\rRanking Information"};
// First title lines.
inline constexpr TStringEntry MensSingles{0, "Men's Singles"};
inline constexpr TStringEntry WomensSingles{0, "Women's Singles"};
inline constexpr TStringEntry MensDoubles{0, "Men's Doubles"};
inline constexpr TStringEntry WomensDoubles{0, "Women's Doubles"};
inline constexpr TStringEntry MixedDoubles{0, "Mixed Doubles"};
inline constexpr TStringEntry BoysSingles{0, "Boys Singles"};
inline constexpr TStringEntry GirlsSingles{0, "Girls Singles"};
inline constexpr TStringEntry BoysDoubles{0, "Boys Doubles"};
inline constexpr TStringEntry GirlsDoubles{0, "Girls Doubles"};
inline constexpr TStringEntry Mens{0, "Men's"};
inline constexpr TStringEntry Womens{0, "Women's"};
inline constexpr TStringEntry Boys{0, "Boys"};
inline constexpr TStringEntry Girls{0, "Girls"};
// The withdrawal reports' instructions; the federation's addresses come from its settings.
inline constexpr TStringEntry ProInstructions{
    0,
    "For Singles and Doubles Main Draw Withdrawals, please email a PDF of this form before Saturday 12 noon "
    "GMT "
    "to all Supervisors of the following week\u2019s QOR Orbisto %1 (for Contact details, see the Halvern "
    "Portal). After the tournament, also email as outlined in the Checklists.\r\rPlease give a short reason "
    "for the withdrawal/retirement (e.g. left ankle), but do not attach any Medical Certificate.\r\rPlease "
    "only "
    "report the offending player."};
inline constexpr TStringEntry ProMen{0, "Men\u2019s/ events"};
inline constexpr TStringEntry ProWomen{0, "Women\u2019s events"};
inline constexpr TStringEntry JuniorsInstructions{
    0,
    "For Singles and Doubles Main Draw withdrawals or retirements, please email a copy of this form to:\r"
    "        before Friday 12.00 GMT: to %1\r        after Friday 12.00 GMT: to the Referees of the "
    "following "
    "week's QOR Juniors Circuit event\r\rFor Singles and Doubles Main Draw withdrawals or retirements, "
    "please "
    "email a copy of this form to:\r        immediately after the event: to %1\r\rPlease give a short reason "
    "for the withdrawal/retirement (e.g. left ankle), but do not attach the Medical Certificate itself.\r\r"
    "Please only report the offending player(s)."};
inline constexpr TStringEntry SeniorsInstructions{
    0,
    "For Singles and Doubles Main Draw withdrawals or retirements, please email a copy of this form to:\r"
    "        immediately after the event: to %1\r\rPlease give a short reason for the withdrawal/retirement "
    "(e.g. left ankle), but do not attach the Medical Certificate itself.\r\rPlease only report the "
    "offending "
    "player(s)."};
}  // namespace str::qorlisttypes

namespace {
namespace lt = str::qorlisttypes;
namespace pq = str::printqorlist;

const QString kTitleBreak = QStringLiteral("\r");

// The editions whose consolation is the "bonus draw".
bool QORBonusDrawEdition() {
  return IsOneOf(Edition(), {edMVJX, edRUREDI});
}

}  // namespace

TPrintQORListForm::TPrintQORListForm(TQORListServices services)
    : ReportColumns(&services.Tournament), FServices(std::move(services)) {}

void TPrintQORListForm::FillShow() {
  Show.Clear();
  Show.Add(LoadStr(pq::ShowNone), 0);
  Show.Add(LoadStr(pq::ShowCountry), 1);
  if (FServices.Tournament.Organization() == 17)
    Show.Add(LoadStr(pq::ShowCounty), 2);
  else
    Show.Add(LoadStr(pq::ShowState), 3);
  Show.Add(LoadStr(pq::ShowClub), 4);
  Show.Caption = LoadStr(pq::ShowLabel);
  Show.Visible = !IsFederationEdition();
}

void TPrintQORListForm::FillReports() {
  const int e = Edition();
  const bool general = !IsFederationEdition();
  Reports.clear();
  auto add = [this](const TStringEntry& caption, int32_t type) {
    Reports.push_back({LoadStr(caption), type});
  };
  add(lt::MainSignIn, qlMainSignIn);
  if (IsOneOf(e, {edDEZURA, edMVJX, edRUREDI, edZIVOVA, edRURODE}))
    add(QORBonusDrawEdition() ? lt::BonusSignIn : lt::ConsolationSignIn, qlConsolationSignIn);
  add(lt::QualSignIn, qlQualSignIn);
  if (IsOneOf(e, {edRERUD, edRURODE})) {
    add(lt::MainChipList, qlMainChipList);
    add(lt::QualChipList, qlQualChipList);
  }
  if (IsOneOf(e, {edRERUD, edDEZURA, edMVJX}))
    add(lt::DoublesRanking, qlDoublesRanking);
  if (e == edRUREDI) {
    add(lt::MensPlayers, qlPlayersMen);
    add(lt::WomensPlayers, qlPlayersWomen);
    add(lt::MainSeedList, qlMainSeedList);
    add(lt::QualSeedList, qlQualSeedList);
  }
  add(lt::MainRoster, qlMainRoster);
  add(lt::QualRoster, qlQualRoster);
  add(lt::LuckyLosers, qlLuckyLosers);
  add(general ? lt::ReserveList : lt::Alternates, qlAlternates);
  add(lt::ExcludeRoster, qlExclude);
  // Zoruvu Rezidirad prints its consolation sheets in every edition, also where the edition
  // lists the consolation sign-in already.
  if (FServices.Tournament.Organization() == 31) {
    add(lt::ConsolationSignIn, qlConsolationSignIn);
    add(lt::QualConsolationSignIn, qlQualConsolationSignIn);
  }
  if (e == edMVJX) {
    add(lt::BonusRoster, qlConsolationRoster);
    add(lt::Accompanying, qlAccompanying);
  }
}

void TPrintQORListForm::FillSignInOrders() {
  SignInOrder.Clear();
  SignInOrder.Caption = LoadStr(pq::SignInOrder);
  if (!IsFederationEdition())
    SignInOrder.Add(LoadStr(pq::AcceptanceOrder));
  else if (Edition() == edMVJX)
    SignInOrder.Add(LoadStr(pq::MLVOrder));
  else
    SignInOrder.Add(LoadStr(pq::QOROrder));
  SignInOrder.Add(LoadStr(pq::Alphabetical));
  SignInOrder.ItemIndex = 0;
}

void TPrintQORListForm::Create() {
  FillShow();
  Caption = LoadStr(IsFederationEdition() ? pq::Caption : pq::CaptionGeneral);
  FillReports();
  Events.clear();
  for (TEvent* event : FServices.Tournament.Events())
    Events.push_back(event);
  EntryList.Clear();
  PlayerList.Clear();
  DeadlineDate.Date = Program().Clock->Today();
  DeadlineTime.SetTime(EncodeTime(Edition() == edZIVOVA ? 16 : 18, 0, 0, 0));
  SignInPages.Caption = LoadStr(pq::SignInPages);
  SignInPages.SetValue(1);
  FillSignInOrders();
  Place.Caption = LoadStr(pq::PlaceLabel);
  Place.Text = LoadStr(IsOneOf(Edition(), {edMVJX, edRUREDI, edZIVOVA, edRURODE}) ? pq::RefereesOffice
                                                                                  : pq::SupervisorsOffice);
  FreeText.Caption = LoadStr(pq::FreeTextLabel);
  DeadlineDate.Caption = LoadStr(pq::Deadline);
  for (TFormField* field :
       std::initializer_list<TFormField*>{&DeadlineDate, &DeadlineTime, &Place, &FreeText})
    field->Enabled = false;
  LoadSettings();
}

void TPrintQORListForm::LoadSettings() {
  const int32_t stored = FServices.Settings.GetSettingInteger(QStringLiteral("EntryListShow"), 0);
  Show.SelectCode(stored);
  if (IsFederationEdition())
    Show.SelectCode(1);
}

void TPrintQORListForm::SaveSettings() {
  FServices.Settings.SetSettingInteger(QStringLiteral("EntryListShow"),
                                       Show.HasSelection() ? int32_t(Show.SelectedCode()) : -1);
}

void TPrintQORListForm::SetEvent(const TEvent* event) {
  for (size_t i = 0; i < Events.size(); ++i)
    if (Events[i] == event) {
      EventIndex = int32_t(i);
      return;
    }
}

void TPrintQORListForm::SetReportType(int32_t reportType) {
  for (size_t i = 0; i < Reports.size(); ++i)
    if (Reports[i].Type == reportType) {
      ReportIndex = int32_t(i);
      ReportSelected();
      return;
    }
}

int32_t TPrintQORListForm::SelectedReport() const {
  return ReportIndex >= 0 && ReportIndex < int32_t(Reports.size()) ? Reports[size_t(ReportIndex)].Type : 0;
}

TEvent* TPrintQORListForm::SelectedEvent() const {
  return EventIndex >= 0 && EventIndex < int32_t(Events.size()) ? Events[size_t(EventIndex)] : nullptr;
}

void TPrintQORListForm::ReportSelected() {
  const int32_t report = SelectedReport();
  const bool deadline = ShowsDeadline(report);
  DeadlineDate.Enabled = DeadlineTime.Enabled = Place.Enabled = deadline;
  FreeText.Enabled = report == qlLuckyLosers || report == qlAlternates;
  SignInPages.Enabled = SignInOrder.Enabled = report >= qlMainSignIn && report <= qlQualConsolationSignIn;
}

bool TPrintQORListForm::ShowsDeadline(int32_t report) {
  return IsOneOf(report, {qlLuckyLosers, qlAlternates, qlMainSignIn, qlQualSignIn, qlConsolationSignIn,
                          qlQualConsolationSignIn});
}

bool TPrintQORListForm::IsLandscape(int32_t report) {
  return IsOneOf(report,
                 {qlAlternates, qlMainRoster, qlQualRoster, qlMainSignIn, qlQualSignIn, qlConsolationSignIn,
                  qlQualConsolationSignIn, qlAccompanying, qlPlayersMen, qlPlayersWomen});
}

bool TPrintQORListForm::Refused(const TStringEntry& text) {
  FServices.UI.ShowMessage(TMessageKind::Information, LoadStr(text));
  return true;
}

QString TPrintQORListForm::ReportCaption(int32_t report) const {
  if (SelectedReport() == report)
    return Reports[size_t(ReportIndex)].Caption;
  for (const TReportItem& item : Reports)
    if (item.Type == report)
      return item.Caption;
  return QString();
}

QString TPrintQORListForm::FirstTitleLine(const TEvent& event) {
  const int32_t type = event.MatchType();
  const QString general = event.Name + u' ';
  switch (Edition()) {
    case edRERUD:
      switch (type) {
        case matchTypeMS:
          return LoadStr(lt::MensSingles);
        case matchTypeWS:
          return LoadStr(lt::WomensSingles);
        case matchTypeMD:
          return LoadStr(lt::MensDoubles);
        case matchTypeWD:
          return LoadStr(lt::WomensDoubles);
        default:
          return general;
      }
    case edDEZURA:
    case edMVJX: {
      QString text;
      if (IsOneOf(type, {matchTypeMS, matchTypeBS}))
        text = LoadStr(lt::BoysSingles);
      else if (IsOneOf(type, {matchTypeWS, matchTypeGS}))
        text = LoadStr(lt::GirlsSingles);
      else if (IsOneOf(type, {matchTypeMD, matchTypeBD}))
        text = LoadStr(lt::BoysDoubles);
      else if (IsOneOf(type, {matchTypeWD, matchTypeGD}))
        text = LoadStr(lt::GirlsDoubles);
      else
        return general;
      if (Edition() == edMVJX)
        text += u' ' + QString::number(event.MaxAge);
      return text;
    }
    case edRUREDI: {
      static const TStringEntry* const names[] = {&lt::MensSingles, &lt::WomensSingles, &lt::MensDoubles,
                                                  &lt::WomensDoubles, &lt::MixedDoubles};
      if (type < matchTypeMS || type > matchTypeXD)
        return general;
      return LoadStr(*names[type - 1]) + u' ' + QString::number(event.MinAge);
    }
    case edZIVOVA:
    case edRURODE:
      return event.Name;
    default:
      return general;
  }
}

QString TPrintQORListForm::DoublesRankingTitle(const TEvent& event) {
  const int32_t type = event.MatchType();
  QString gender;
  if (Edition() == edRERUD) {
    if (type == matchTypeMS)
      gender = LoadStr(lt::Mens);
    else if (type == matchTypeWS)
      gender = LoadStr(lt::Womens);
  } else if (Edition() == edDEZURA || Edition() == edMVJX) {
    if (IsOneOf(type, {matchTypeMS, matchTypeBS}))
      gender = LoadStr(lt::Boys);
    else if (IsOneOf(type, {matchTypeWS, matchTypeGS}))
      gender = LoadStr(lt::Girls);
  }
  return gender.isEmpty() ? QString() : gender + kTitleBreak + LoadStr(lt::DoublesRanking);
}

QString TPrintQORListForm::WithdrawalInstructions(int32_t report) const {
  switch (report) {
    case qlWithdrawalsMen:
      return LoadStr(lt::ProInstructions).arg(LoadStr(lt::ProMen));
    case qlWithdrawalsWomen:
      return LoadStr(lt::ProInstructions).arg(LoadStr(lt::ProWomen));
    case qlWithdrawalsJuniors:
      return LoadStr(lt::JuniorsInstructions).arg(FServices.Contacts.JuniorsEmail);
    case qlWithdrawalsSeniors:
      return LoadStr(lt::SeniorsInstructions).arg(FServices.Contacts.SeniorsEmail);
    default:
      return QString();
  }
}

void TPrintQORListForm::PrintSelected(bool preview) {
  SaveSettings();
  const int32_t report = SelectedReport();
  TEvent* event = SelectedEvent();
  if (report == 0 && Refused(pq::SelectReport))
    return;
  if (!event && Refused(pq::SelectEvent))
    return;
  PrintEnabled = false;
  struct TReenable {
    bool& Flag;
    ~TReenable() { Flag = true; }
  } reenable{PrintEnabled};
  if (report == qlPlayersMen || report == qlPlayersWomen)
    PrintPlayerList(preview, report);
  else
    PrintEntryList(preview, report, event);
}

void TPrintQORListForm::PrintEntryList(bool preview, int32_t report, TEvent* event) {
  const int e = Edition();
  if (report == 0 && Refused(pq::SelectReport))
    return;
  if (!event && Refused(pq::SelectEvent))
    return;
  if (report == qlDoublesRanking && event->IsDoubles() && Refused(pq::SelectSingles))
    return;
  if (report == qlConsolationSignIn && IsOneOf(e, {edDEZURA, edMVJX, edRUREDI, edZIVOVA, edRURODE}) &&
      event->ConsolationSize == 0 && Refused(pq::NoConsolation))
    return;
  if (FServices.Tournament.Organization() == 31) {
    if (report == qlConsolationSignIn && !event->ShowConsolationRoster() && Refused(pq::NoConsolation))
      return;
    if (report == qlQualConsolationSignIn && !event->ShowQualConsolationRoster() &&
        Refused(pq::NoQualConsolation))
      return;
  }

  BuildList(event, report);

  TQORListPrint print;
  print.Preview = preview;
  print.Event = event;
  print.ReportID = report;
  print.Landscape = IsLandscape(report);
  print.ShowDeadline = ShowsDeadline(report);
  if (print.ShowDeadline) {
    print.Deadline = DateOf(DeadlineDate.Date) + DeadlineTime.Time().value_or(0);
    print.Place = Place.Text;
    print.FreeText = FreeText.Enabled ? FreeText.Text : QString();
  }
  const bool signIn = report >= qlMainSignIn && report <= qlQualConsolationSignIn;
  print.FooterCaption = LoadStr(signIn ? pq::FooterListClosed : pq::FooterDate);

  QString second;
  switch (report) {
    case qlMainChipList:
      second = LoadStr(lt::ChipList);
      break;
    case qlQualChipList:
      second = LoadStr(lt::QualChipList);
      break;
    case qlLuckyLosers:
      second = LoadStr(lt::LuckyLosersTitle);
      break;
    case qlAlternates:
      second = LoadStr(IsFederationEdition() ? lt::Alternates : lt::ReserveList);
      break;
    case qlMainRoster:
      second = LoadStr(lt::MainRoster);
      break;
    case qlQualRoster:
      second = LoadStr(lt::QualRoster);
      break;
    case qlExclude:
      second = LoadStr(lt::Excluded);
      break;
    case qlConsolationRoster:
      second = LoadStr(QORBonusDrawEdition() ? lt::BonusRoster : lt::ConsolationRoster);
      break;
    case qlMainSignIn:
      second = LoadStr(lt::MainSignIn);
      break;
    case qlQualSignIn:
      second = LoadStr(lt::QualSignIn);
      break;
    case qlConsolationSignIn:
      second = LoadStr(QORBonusDrawEdition() ? lt::BonusSignIn : lt::ConsolationSignIn);
      break;
    case qlQualConsolationSignIn:
      second = LoadStr(lt::ConsolationSignIn);
      break;
    case qlAccompanying:
      second = LoadStr(lt::Accompanying);
      break;
    case qlMainSeedList:
      second = LoadStr(lt::SeedList);
      break;
    case qlQualSeedList:
      second = LoadStr(lt::QualSeedList);
      break;
    case qlNationalRanking:
      second = LoadStr(lt::NationalRanking);
      break;
    default:
      break;
  }
  if (signIn && event->IsDoubles())
    second = LoadStr(lt::SignIn);
  print.Title = report == qlDoublesRanking ? DoublesRankingTitle(*event)
                                           : FirstTitleLine(*event) + kTitleBreak + second;

  // Blank rows to write on: the sign-in sheets get whole pages, an empty lucky loser list one.
  if (signIn) {
    const int32_t rows = SignInPages.Value() * (event->IsDoubles() ? 10 : 20);
    while (EntryList.Count() < rows)
      EntryList.Add(nullptr);
  }
  if (report == qlLuckyLosers && EntryList.IsEmpty())
    EntryList.Add(nullptr);

  LastPrint = print;
  PrintEntryListReport(FServices.Runner, print, EntryList, ReportColumnList);
}

void TPrintQORListForm::PrintPlayerList(bool preview, int32_t report) {
  BuildPlayerList(report);
  TQORListPrint print;
  print.Preview = preview;
  print.ReportID = report;
  print.Landscape = IsLandscape(report);
  print.FooterCaption = LoadStr(pq::FooterDate);
  if (report == qlPlayersMen || report == qlPlayersWomen) {
    print.Title = LoadStr(report == qlPlayersMen ? lt::MensRanking : lt::WomensRanking);
  } else {
    print.Title = LoadStr(lt::WithdrawalReport);
    print.ShowMemo = true;
    print.MemoText = WithdrawalInstructions(report);
  }
  LastPrint = print;
  PrintPlayerListReport(FServices.Runner, print, &FServices.Tournament, PlayerList, ReportColumnList);
}

void TPrintQORListForm::AddStageEntries(const TEvent& event, int32_t stageType, bool chipNumberedOnly) {
  const TStage* stage = event.Stages().ItemByStageType(stageType);
  if (!stage)
    return;
  for (const TStageEntry* stageEntry : stage->StageEntries())
    if (stageEntry->Entry() && (!chipNumberedOnly || stageEntry->Chip > 0))
      EntryList.Add(stageEntry->Entry());
}

void TPrintQORListForm::BuildList(TEvent* event, int32_t report) {
  EntryList.Clear();
  EntryList.Stage = nullptr;
  ReportColumns.Clear();
  ReportColumnList.Clear();
  if (!event)
    return;
  auto stageOf = [event](int32_t stageType) { return event->Stages().ItemByStageType(stageType); };
  const bool alphabetical = SignInOrder.ItemIndex == 1;
  switch (report) {
    case qlMainChipList:
    case qlQualChipList: {
      const int32_t stageType = report == qlMainChipList ? stageMainDraw : stageQualifying;
      AddStageEntries(*event, stageType, true);
      EntryList.Stage = stageOf(stageType);
      report == qlMainChipList ? EntryList.SortChip() : EntryList.SortQChip();
      CreateChipListColumns(*event);
      break;
    }
    case qlDoublesRanking:
      for (int32_t stageType : {int32_t(stageMainDraw), int32_t(stageQualifying), int32_t(stageAlternates)})
        AddStageEntries(*event, stageType, false);
      EntryList.SortName();
      CreateDoublesRankingColumns(*event);
      break;
    case qlLuckyLosers:
      AddStageEntries(*event, stageLuckyLosers, false);
      EntryList.Stage = stageOf(stageLuckyLosers);
      EntryList.SortLuckyLoser();
      CreateLuckyLoserColumns(*event);
      break;
    case qlAlternates:
      AddStageEntries(*event, stageAlternates, false);
      EntryList.Stage = stageOf(stageAlternates);
      EntryList.SortAcceptMethod();
      CreateAlternatesColumns(*event);
      break;
    case qlMainRoster:
      AddStageEntries(*event, stageMainDraw, false);
      EntryList.Stage = stageOf(stageMainDraw);
      EntryList.SortStatusAcceptMethod();
      CreateMainRosterColumns(*event);
      break;
    case qlQualRoster:
      AddStageEntries(*event, stageQualifying, false);
      EntryList.Stage = stageOf(stageQualifying);
      EntryList.SortQStatusAcceptMethod();
      CreateQualifyingRosterColumns(*event);
      break;
    case qlExclude:
      AddStageEntries(*event, stageExclude, false);
      EntryList.Stage = stageOf(stageExclude);
      EntryList.SortQOROrder();
      CreateExcludeColumns(*event);
      break;
    case qlConsolationRoster:
      AddStageEntries(*event, stageConsolation, false);
      Edition() == edMVJX ? EntryList.SortMalvoriSeedOrder() : EntryList.SortQOROrder();
      CreateConsolationColumns(*event);
      break;
    case qlMainSignIn:
    case qlQualSignIn: {
      const int32_t stageType = report == qlMainSignIn ? stageMainDraw : stageQualifying;
      AddStageEntries(*event, stageType, false);
      EntryList.Stage = stageOf(stageType);
      alphabetical ? EntryList.SortName() : EntryList.SortQOROrder();
      CreateSignInColumns(*event);
      break;
    }
    case qlConsolationSignIn:
    case qlQualConsolationSignIn:
      AddStageEntries(*event, report == qlConsolationSignIn ? stageConsolation : stageQConsolation, false);
      CreateSignInColumns(*event);
      break;
    case qlAccompanying:
      AddStageEntries(*event, stageMainDraw, false);
      AddStageEntries(*event, stageQualifying, false);
      EntryList.SortName();
      CreateAccompanyingColumns();
      break;
    case qlMainSeedList:
    case qlQualSeedList: {
      const int32_t stageType = report == qlMainSeedList ? stageMainDraw : stageQualifying;
      AddStageEntries(*event, stageType, false);
      EntryList.Stage = stageOf(stageType);
      EntryList.SortSeedSeniorPoints();
      CreateSeedListColumns(*event);
      break;
    }
    case qlNationalRanking: {
      TSelectNationalRankingForm selection(FServices);
      selection.GetNatRankEntries(event, EntryList);
      CreateNationalRankingColumns();
      break;
    }
    default:
      break;
  }
  for (const auto& column : ReportColumns)
    ReportColumnList.Add(column.get());
}

void TPrintQORListForm::BuildPlayerList(int32_t report) {
  PlayerList.Clear();
  ReportColumns.Clear();
  ReportColumnList.Clear();
  const TTournament& t = FServices.Tournament;
  switch (report) {
    case qlWithdrawalsMen:
    case qlWithdrawalsWomen: {
      const int32_t gender = report == qlWithdrawalsMen ? 1 : 2;
      for (TWithDrawal* withdrawal : t.Withdrawals())
        if (withdrawal->Player() && withdrawal->Player()->Gender == gender)
          PlayerList.Withdrawals.push_back(withdrawal);
      if (PlayerList.Withdrawals.empty())
        PlayerList.Withdrawals.push_back(nullptr);
      CreateWithdrawalColumns();
      break;
    }
    case qlWithdrawalsJuniors:
    case qlWithdrawalsSeniors:
      for (TWithDrawal* withdrawal : t.Withdrawals())
        PlayerList.Withdrawals.push_back(withdrawal);
      CreateWithdrawalColumns();
      break;
    case qlPlayersMen:
    case qlPlayersWomen: {
      const int32_t gender = report == qlPlayersMen ? 1 : 2;
      TPlayerList players;
      for (TPlayer* player : t.Players())
        if (player->Gender == gender)
          players.Add(player);
      players.SortName();
      PlayerList.Players = players.Data();
      CreatePlayerColumns();
      break;
    }
    default:
      break;
  }
}
