#include "app/menus/menurules.h"

#include "app/menus/mainactions.h"
#include "foundation/oneof.h"
#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "foundation/stringtable.h"

#include <initializer_list>
#include <optional>

namespace str::menus {
inline constexpr TStringEntry SignInLists{60239, "Sign In Lists..."};
inline constexpr TStringEntry SendQORResults{0, "Send QOR Results..."};
}  // namespace str::menus

TMenuState TMenuState::Initial() {
  TMenuState state;
  for (const TMainItem& item : MainItems())
    state.FItems.insert(QString::fromLatin1(item.Name), {true, true, QString::fromUtf8(item.Caption)});
  for (const char* hidden :
       {"KNLTBServitXML", "KNLTBCheckTournament", "ExtraFinishedMatches", "ReportEventStrength"})
    state[QString::fromLatin1(hidden)].Visible = false;
  return state;
}

TItemState& TMenuState::operator[](const QString& name) {
  auto it = FItems.find(name);
  if (it == FItems.end())
    throw ERangeError(QStringLiteral("No main window item ") + name);
  return *it;
}

const TItemState& TMenuState::Item(const QString& name) const {
  auto it = FItems.constFind(name);
  if (it == FItems.cend())
    throw ERangeError(QStringLiteral("No main window item ") + name);
  return *it;
}

namespace {
using TNames = std::initializer_list<const char*>;

void SetEnabled(TMenuState& state, TNames names, bool enabled) {
  for (const char* name : names)
    state[QString::fromLatin1(name)].Enabled = enabled;
}

// Shown or hidden; an empty value leaves the items as they are.
void SetVisible(TMenuState& state, TNames names, std::optional<bool> visible) {
  if (!visible)
    return;
  for (const char* name : names)
    state[QString::fromLatin1(name)].Visible = *visible;
}

// Hidden in the case named, untouched otherwise: the QOR editions keep what start-up set.
std::optional<bool> HiddenWhen(bool condition) {
  return condition ? std::optional<bool>(false) : std::nullopt;
}

// The actions enabled exactly while a tournament is open, in every edition.
const TNames OpenTournamentActions = {"DrawClear",
                                      "DrawClearMatch",
                                      "DrawConflictSingleDouble",
                                      "DrawExcludePlayers",
                                      "DrawExportExcel",
                                      "DrawFixtures",
                                      "DrawLayout",
                                      "DrawLinks",
                                      "DrawLocation",
                                      "DrawMakeDrawQualifiers",
                                      "DrawMatchNrs",
                                      "DrawMatchProperties",
                                      "DrawPrint",
                                      "DrawPrintQOR",
                                      "DrawPrintThis",
                                      "DrawRatingSections",
                                      "DrawSchedulePerDay",
                                      "DrawSelectEntry",
                                      "DrawStandings",
                                      "DrawUrgentMatches",
                                      "DrawValidateSchedule",
                                      "EntryAutoAccept",
                                      "EntryAutoSeed",
                                      "EntryInsertEntry",
                                      "EntryListProperties",
                                      "EntrySelectNationalRanking",
                                      "EntrySplitEvent",
                                      "ExtraFinishedMatches",
                                      "ExtraTournamentTV",
                                      "HelpGenerateQORResults",
                                      "ImportBadmintonDenmark",
                                      "ImportQORData",
                                      "InternetEntries",
                                      "InternetHTML",
                                      "InternetLTAEntries",
                                      "InternetPublish",
                                      "KNLTBAcceptatieDownload",
                                      "KNLTBCertificate",
                                      "KNLTBCheckTournament",
                                      "KNLTBCheckTournament2",
                                      "KNLTBControleerInschrijvingen",
                                      "KNLTBDownloadDefinitie",
                                      "KNLTBDownloadDefinition",
                                      "KNLTBServitXML",
                                      "KNLTBUitslagen",
                                      "MatchAllMatchesOnCourt",
                                      "MatchFreeCourt",
                                      "MatchPrint",
                                      "MatchPropertiesLV",
                                      "MatchToCourt",
                                      "MessagesDelete",
                                      "MessagesPickup",
                                      "MessagesSend",
                                      "OOPClear",
                                      "OOPDoCellProperties",
                                      "OOPDoMatchProperties",
                                      "OOPExportExcel",
                                      "OOPFindPlayer",
                                      "OOPMatchList",
                                      "OOPMatchSign",
                                      "OOPMatchSigns",
                                      "OOPPrint",
                                      "OOPProperties",
                                      "PlayerAdd",
                                      "PlayerCLubs",
                                      "PlayerDatabaseDownload",
                                      "PlayerDelete",
                                      "PlayerExportClub",
                                      "PlayerFindInDraw",
                                      "PlayerFindInEntryList",
                                      "PlayerImportClub",
                                      "PlayerMatches",
                                      "PlayerResetCheckin",
                                      "PlayerSendEmail",
                                      "PlayerSendSMS",
                                      "PlayerValidatePlayerDB",
                                      "PlayersClearDatabase",
                                      "PlayersEmailDB",
                                      "PlayersGenerateSEPA",
                                      "PlayersImport",
                                      "PlayersImportEntries",
                                      "PlayersImportRanking",
                                      "PlayersMail",
                                      "PlayersNotWarned",
                                      "PlayersSMS",
                                      "ReportActivePlayers",
                                      "ReportAddressLabels",
                                      "ReportAllPlayerMatches",
                                      "ReportAllPlayerMatchesExport",
                                      "ReportAllPlayerMatchesMail",
                                      "ReportBlankScoreSheet",
                                      "ReportCashFinesCollection",
                                      "ReportCheckPlayers",
                                      "ReportCheckin",
                                      "ReportCodeViolations",
                                      "ReportCodeviolationsList",
                                      "ReportCourtSchedule",
                                      "ReportDrawList",
                                      "ReportDrawStandings",
                                      "ReportDraws",
                                      "ReportDurationStats",
                                      "ReportEntries",
                                      "ReportEntryCards",
                                      "ReportEntryStatus",
                                      "ReportEventStrength",
                                      "ReportExportPressResults",
                                      "ReportFeesReportJuniors",
                                      "ReportFinalPositions",
                                      "ReportFinesList",
                                      "ReportFirstMatchExport",
                                      "ReportFirstMatchLabels",
                                      "ReportFirstMatchList",
                                      "ReportFirstMatchMail",
                                      "ReportFirstMatchSMS",
                                      "ReportQORList",
                                      "ReportLTAAdministration",
                                      "ReportLeagueSchedule",
                                      "ReportMatchCards",
                                      "ReportMatchForm",
                                      "ReportMatchNotes",
                                      "ReportMatchResultsForm",
                                      "ReportMatchSigns",
                                      "ReportMatchStatus",
                                      "ReportMatches",
                                      "ReportMatchesAlphabeticalList",
                                      "ReportMatchesPerLocation",
                                      "ReportMedical",
                                      "ReportNotWarned",
                                      "ReportNotes",
                                      "ReportOffences",
                                      "ReportOfficialStats",
                                      "ReportOfficials",
                                      "ReportOutstandingFees",
                                      "ReportPartnerWanted",
                                      "ReportPaymentDetails",
                                      "ReportPaymentGroupList",
                                      "ReportPaymentLabels",
                                      "ReportPaymentList",
                                      "ReportPaymentReceipt",
                                      "ReportPlayers",
                                      "ReportPlayersEliminationStatus",
                                      "ReportPlayersPerClub",
                                      "ReportPress",
                                      "ReportPrizeMoney",
                                      "ReportRoundRobinForm",
                                      "ReportRoundRobinOverview",
                                      "ReportScoreSheets",
                                      "ReportSeedingList",
                                      "ReportShuttleStats",
                                      "ReportTournamentOverview",
                                      "ReportWeighCards",
                                      "ReportWeighList",
                                      "ReportWinners",
                                      "ReportWithdrawals",
                                      "TournamentBWFResults",
                                      "TournamentBackup",
                                      "TournamentBadmintonUSAResults",
                                      "TournamentClose",
                                      "TournamentDTBResult",
                                      "TournamentFFBADResults",
                                      "TournamentQORResults",
                                      "TournamentITTFResults",
                                      "TournamentImportResults",
                                      "TournamentImportSchedule",
                                      "TournamentImportTournament",
                                      "TournamentIncome",
                                      "TournamentLFSResults",
                                      "TournamentLTAPlayerValidation",
                                      "TournamentLTAResults",
                                      "TournamentPlayerValidation",
                                      "TournamentPrint",
                                      "TournamentProperties",
                                      "TournamentResultXLS",
                                      "TournamentSaveAs",
                                      "TournamentSquashNLResults",
                                      "TournamentSubmitResults",
                                      "TournamentTAResults",
                                      "TournamentUSTAResults",
                                      "actDownloadAcceptance",
                                      "actDrawLiveDraw",
                                      "actDrawMakeAllDraws",
                                      "actDrawRoundRobinResults",
                                      "actQORReDownload",
                                      "actInternetResults",
                                      "actJudoClearSchedule",
                                      "actJudoGenerate",
                                      "actJudoMakeEvent",
                                      "actJudoPreviewDraw",
                                      "actJudoPrintDraw",
                                      "actJudoScheduleProperties",
                                      "actReportCoachList",
                                      "actReportDrawGroups",
                                      "actReportMatScheduleJudo",
                                      "actTournamentDefinitions",
                                      "entryRenumber",
                                      "extraJXNetwork"};

// Shown only in the general edition.
const TNames GroupA = {"DrawAdd",
                       "DrawChangePartner",
                       "DrawLinks",
                       "DrawLinksThis",
                       "DrawMakeDraw",
                       "DrawPrint",
                       "DrawProperties",
                       "DrawScheduleRoundRobin",
                       "DrawShowMatch",
                       "EntryAutoSeed",
                       "EntrySwitch12",
                       "HelpAutoUpdate",
                       "MatchSwitch12",
                       "PlayerCLubs",
                       "PlayerExportClub",
                       "PlayerExportPlayerDatabase",
                       "PlayerImportClub",
                       "PlayerMerge",
                       "PlayerResetCheckin",
                       "PlayerSendSMS",
                       "PlayersClearDatabase",
                       "PlayersCopyToDatabase",
                       "PlayersEmailDB",
                       "PlayersGetFromDatabase",
                       "PlayersImport",
                       "PlayersImportRanking",
                       "ReportAddressLabels",
                       "ReportCheckPlayers",
                       "ReportCourtSchedule",
                       "ReportDrawList",
                       "ReportDrawStandings",
                       "ReportDurationStats",
                       "ReportEntries",
                       "ReportEntryCards",
                       "ReportEntryStatus",
                       "ReportExportPressResults",
                       "ReportMatchCards",
                       "ReportMatchSigns",
                       "ReportMatchStatus",
                       "ReportMatchesPerLocation",
                       "ReportNotWarned",
                       "ReportOfficialStats",
                       "ReportPartnerWanted",
                       "ReportPlayers",
                       "ReportPlayersPerClub",
                       "ReportPress",
                       "ReportRoundRobinForm",
                       "ReportSeedingList",
                       "ReportTournamentOverview",
                       "ReportWinners",
                       "TournamentImportSchedule",
                       "TournamentIncome",
                       "TournamentSaveAs",
                       "actDrawMakeAllDraws",
                       "actReportDrawGroups",
                       "dxBarSubItem8",
                       "dxBarSubItem9",
                       "dxBarSubItem11",
                       "dxBarSubItem19",
                       "SpeedButton5",
                       "SpeedButton8",
                       "SpeedButton9",
                       "SpeedButton10"};

void ApplyEnabled(const TMenuInputs& in, TMenuState& state, bool general) {
  const int e = in.Edition;
  SetEnabled(state, {"dxNavBar1", "edtPlayerSearch"}, in.Active);
  SetEnabled(state, OpenTournamentActions, in.Active);
  SetEnabled(state,
             {"DrawAdd", "DrawCalculate", "DrawChangePartner", "DrawCheckConflicts", "DrawCheckRestTime",
              "DrawMakeDraw", "DrawProperties", "DrawScheduleTournament", "PlayerExportPlayerDatabase",
              "PlayersCopyToDatabase", "PlayersGetFromDatabase"},
             in.Active && general);
  SetEnabled(state, {"DrawDelete"}, in.Active && (general || e == edZIVOVA));
  SetEnabled(state, {"DrawSchedule"}, in.Active && (general || e == edRUREDI));
  SetEnabled(state, {"DrawClearRoundSchedule", "DrawScheduleRound", "MatchSchedule"},
             general || e == edRUREDI);
  SetEnabled(state, {"DrawScheduleRoundRobin", "HelpAutoUpdate"}, general);
  SetEnabled(state, {"ExtraOptions"}, general || e == edRUREDI || e == edRURODE);
}

void ApplyVisibleByEdition(const TMenuInputs& in, TMenuState& state, bool general) {
  const int e = in.Edition;
  const bool judo = in.Sport == 13;
  const bool org17 = in.Organization == 17;
  SetVisible(state, GroupA, general);
  SetVisible(state,
             {"DrawClearRoundSchedule", "DrawLayout", "DrawSchedule", "DrawScheduleRound", "DrawStandings",
              "DrawStandingsThis", "EntryCopyToEvent", "MatchSchedule", "ReportCheckin", "ReportMatchForm",
              "ReportMatchResultsForm", "TournamentImportResults", "btnFillOOP"},
             general || e == edRUREDI);
  SetVisible(state,
             {"DrawRevisedDraw", "EntrySelectNationalRanking", "ImportQORData", "ReportMedical",
              "TournamentQORResults", "actQORReDownload"},
             IsOneOf(e, {edRERUD, edDEZURA, edRUREDI, edZIVOVA, edRURODE}));
  // The QOR editions keep what the start-up switches set.
  SetVisible(state, {"HelpGenerateQORResults", "TournamentUSTAResults"}, HiddenWhen(general || e == edMVJX));
  SetVisible(state, {"DrawPrintQOR", "ReportOffences", "ReportOfficials"}, !general);
  SetVisible(state,
             {"EntryMoveToEvent", "MessagesSend", "PlayerSendEmail", "ReportMatches", "dxBarSubItem14"},
             general || IsOneOf(e, {edRUREDI, edZIVOVA, edRURODE}));
  SetVisible(state, {"InternetPublish"}, !IsOneOf(e, {edRERUD, edDEZURA}));
  SetVisible(state, {"PlayersImportEntries"}, general || IsOneOf(e, {edMVJX, edRUREDI, edRURODE}));
  SetVisible(state, {"DrawDelete"}, general || e == edZIVOVA);
  SetVisible(state, {"ExtraOptions"}, general || e == edRUREDI || e == edRURODE);
  SetVisible(state, {"ReportWithdrawals"}, !general && IsOneOf(e, {edRERUD, edDEZURA, edRUREDI}));
  SetVisible(state, {"ReportCashFinesCollection", "ReportFinesList"}, !general && e == edRERUD);
  SetVisible(state, {"OOPMatchLivescore", "OOPMatchVideoStreaming"},
             !general && IsOneOf(e, {edRERUD, edZIVOVA}));
  SetVisible(state, {"ReportOutstandingFees"}, !general && e == edRUREDI);
  SetVisible(state, {"dxBarSubItem5"}, general || e != edRERUD);

  const TNames judoOnlyGeneral = {"DrawFixtures", "DrawScheduleTournament", "EntryAutoAccept",
                                  "PlayersNotWarned", "ReportRoundRobinOverview"};
  // The cells that begin with "unless" follow the tournament at hand: an item hidden for a judo
  // file is shown again for the next tennis file.
  SetVisible(state, judoOnlyGeneral, general && !judo);
  const bool generalOrMasters = general || e == edRUREDI;
  SetVisible(state, {"DrawLocation", "DrawValidateSchedule"}, generalOrMasters && !judo);
  SetVisible(state, {"DrawSchedulePerDay"}, (generalOrMasters || e == edMVJX) && !judo);
  SetVisible(state, {"DrawMatchNrs", "DrawUrgentMatches"}, generalOrMasters && !judo && !org17);
  SetVisible(state, {"InternetEntries"}, general && !IsOneOf(in.Organization, {83, 102, 126}));
  SetVisible(state, {"ReportDailyMatches"}, general && in.Active);
  SetVisible(state, {"ReportEventStrength"}, general && in.Organization == 26);
  SetVisible(state, {"ReportFinalPositions"},
             general ? (IsOneOf(in.Sport, {0, 1, 2, 3, 13, 15}) || IsOneOf(in.Organization, {72, 98}))
                     : e == edRUREDI);
  SetVisible(state, {"ReportPaymentGroupList"},
             general && (IsOneOf(in.Sport, {1, 2, 3}) || in.UseGroupEntries));
  SetVisible(state, {"ReportCodeViolations", "ReportCodeviolationsList"}, general && in.UseCodeViolations);
  SetVisible(state, {"ReportPrizeMoney"}, (!general && e == edRERUD) || in.Organization == 31);
  SetVisible(state, {"ReportFeesReportJuniors"},
             (!general && e == edRUREDI) || IsOneOf(in.Organization, {83, 102, 126}));
  SetVisible(state, {"actInternetSignIn"}, (!general && e == edMVJX) || in.UseOnlineSignIn);
}

void ApplyVisibleBySportAndOrganization(const TMenuInputs& in, TMenuState& state) {
  const int s = in.Sport;
  const int o = in.Organization;
  SetVisible(state,
             {"ReportWeighCards", "ReportWeighList", "actReportCoachList", "actReportMatScheduleJudo",
              "dxBarSubItemMatSchedule"},
             s == 13);
  SetVisible(state, {"MatchAllMatchesOnCourt", "TournamentITTFResults", "actDrawRoundRobinResults"}, s == 3);
  SetVisible(state, {"ReportShuttleStats", "TournamentBWFResults"}, s == 2);
  SetVisible(state, {"ReportBlankScoreSheet", "ReportScoreSheets"}, IsOneOf(s, {0, 1, 2, 3}));

  SetVisible(state, {"DrawRatingSections"}, o == 1 || o == 104);
  SetVisible(state, {"TournamentSquashNLResults"}, o == 3);
  SetVisible(state, {"TournamentBadmintonUSAResults"}, o == 13);
  SetVisible(state, {"ReportLTAAdministration", "entryRenumber"}, o == 17);
  SetVisible(state, {"EntrySplitEvent"}, o == 26 || o == 99);
  SetVisible(state, {"TournamentBadmintonFinlandResults"}, o == 27);
  SetVisible(state, {"DrawMakeDrawQualifiers", "TournamentTAResults"}, o == 31);
  SetVisible(state, {"TournamentResultXLS"}, o == 47);
  SetVisible(state, {"PlayerValidatePlayerDB", "TournamentDTBResult"}, o == 52);
  SetVisible(state, {"TournamentLFSResults"}, o == 58);
  SetVisible(state, {"TournamentTennisFinlandResults"}, o == 64);
  SetVisible(state, {"TournamentFFBADResults"}, o == 65);
  SetVisible(state, {"actTournamentDefinitions", "dxBarSubItemKNLTB"}, o == 104);
  SetVisible(state, {"ImportBadmintonDenmark"}, o == 123);
}

void ApplyVisibleBySwitches(const TMenuInputs& in, TMenuState& state) {
  SetVisible(state, {"OOPPrint", "dxBarSubItem12"}, in.UseOrderOfPlay);
  SetVisible(state, {"PlayerDatabaseDownload"}, in.UsePlayerDatabaseDownload);
  SetVisible(state, {"TournamentSubmitResults"}, in.UseResultSubmission);
  SetVisible(state, {"actInternetResults"}, in.UseOnlineResults);
  SetVisible(state, {"actDrawLiveDraw"}, in.DrawFrame);
  SetVisible(state, {"TournamentImportTournament"}, in.UseTournamentImport && in.Organization != 104);
  SetVisible(state, {"TournamentPlayerValidation"}, in.UsePlayerValidation && in.Organization != 104);
  SetVisible(state,
             {"DrawCalculate", "DrawCheckConflicts", "DrawCheckRestTime", "DrawConflictSingleDouble",
              "HelpSelectSport", "InternetHTML", "InternetLTAEntries", "PlayersGenerateClieOp",
              "PlayersGenerateSEPA", "ReportLeagueSchedule", "TournamentLTAPlayerValidation",
              "TournamentLTAResults", "TabLog"},
             false);
}
}  // namespace

void ApplyMenuRules(const TMenuInputs& in, TMenuState& state) {
  const bool general = !IsOneOf(in.Edition, {edRERUD, edDEZURA, edMVJX, edRUREDI, edZIVOVA, edRURODE});
  state[QStringLiteral("TabLog")].Visible = false;
  ApplyEnabled(in, state, general);
  ApplyVisibleByEdition(in, state, general);
  ApplyVisibleBySportAndOrganization(in, state);
  ApplyVisibleBySwitches(in, state);
  if (general || in.Edition == edMVJX)
    state[QStringLiteral("ReportQORList")].Caption = LoadStr(str::menus::SignInLists);
  if (in.Edition == edRUREDI)
    state[QStringLiteral("TournamentQORResults")].Caption = LoadStr(str::menus::SendQORResults);
}
