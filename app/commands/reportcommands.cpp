#include "app/commands/reportcommands.h"

#include "app/commands/maincommands.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/drawlist.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/matches/official.h"
#include "model/messages/note.h"
#include "model/money/codeviolation.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "reports/engine/reportrunner.h"

#include <QHash>

namespace {
constexpr int32_t kExcludeStageType = 9999;
constexpr int32_t kOrganizationCodeSort = 72;

// The chosen players sorted by name.
bool ChosenByName(TMainSession&, TPrintRequest& request) {
  TPlayerList list;
  for (TPlayer* player : request.Players)
    list.Add(player);
  list.SortName();
  request.Players = list.Data();
  return true;
}

// The clubs that have players, sorted; one null for the players without a club.
bool CollectPlayersPerClub(TMainSession& session, TPrintRequest& request) {
  const TTournament& t = session.Tournament();
  TClubList clubs;
  for (TClub* club : t.Clubs())
    if (!club->Players().IsEmpty())
      clubs.Add(club);
  clubs.Sort();
  request.Clubs = clubs.Data();
  for (const TPlayer* player : t.Players())
    if (!player->Club()) {
      request.Clubs.push_back(nullptr);
      break;
    }
  return true;
}

bool CollectEliminationStatus(TMainSession& session, TPrintRequest& request) {
  TPlayerList list;
  for (TPlayer* player : session.Tournament().Players())
    if (player->EventsPlayed() > 0)
      list.Add(player);
  list.SortName();
  request.Players = list.Data();
  return true;
}

// Doubles entries without a partner that are not placed in an exclude stage.
bool CollectPartnerWanted(TMainSession& session, TPrintRequest& request) {
  TEntryList list;
  for (TEntry* entry : session.Tournament().Entries()) {
    if (!entry->Event() || !entry->Event()->IsDoubles() || entry->Player2())
      continue;
    const TStageEntry* first = entry->StageEntries().First();
    if (first && first->Stage() && first->Stage()->StageType == kExcludeStageType)
      continue;
    list.Add(entry);
  }
  list.SortNr();
  request.Entries = list.Data();
  return true;
}

bool CollectAllDraws(TMainSession& session, TPrintRequest& request) {
  for (TEvent* event : session.Tournament().Events())
    for (TDraw* draw : event->Draws())
      request.Draws.push_back(draw);
  return true;
}

// The round robins of every event; without any there is nothing to show.
bool CollectDrawStandings(TMainSession& session, TPrintRequest& request) {
  TBusyCursor busy(session.UI());
  TDrawList list;
  for (TEvent* event : session.Tournament().Events())
    for (TDraw* draw : event->Draws())
      if (draw->IsRoundRobin())
        list.Add(draw);
  if (list.IsEmpty())
    return false;
  list.Sort();
  request.Draws = list.Data();
  return true;
}

bool CollectMatchNotes(TMainSession& session, TPrintRequest& request) {
  TMatchList list;
  for (TMatch* match : session.Tournament().Matches())
    if (!match->Note.trimmed().isEmpty())
      list.Add(match);
  list.SortEventDrawTime();
  request.Matches = list.Data();
  return true;
}

// Every decided match of every draw.
bool CollectPressOverview(TMainSession& session, TPrintRequest& request) {
  TMatchList list;
  session.Tournament().MakePressOverview(list);
  request.Matches = list.Data();
  return true;
}

// Every note: open before done, then by player and time.
bool CollectNotes(TMainSession& session, TPrintRequest& request) {
  TNoteList list;
  for (TNote* note : session.Tournament().Notes())
    list.Add(note);
  list.Sort();
  request.Notes = list.Data();
  return true;
}

bool CollectEvents(TMainSession& session, TPrintRequest& request) {
  for (TEvent* event : session.Tournament().Events())
    request.Events.push_back(event);
  return true;
}

// The association's entry analysis lists the events that are not doubles.
bool CollectSinglesEvents(TMainSession& session, TPrintRequest& request) {
  for (TEvent* event : session.Tournament().Events())
    if (!event->IsDoubles())
      request.Events.push_back(event);
  return true;
}

bool CollectStatistics(TMainSession& session, TPrintRequest& request, int32_t kind) {
  session.Tournament().MakeEventStatistics(kind);
  request.Kind = kind;
  if (kind == 2) {
    request.Title = LoadStr(str::reportcommands::ShuttleStatistics);
    request.ColumnCaption = LoadStr(str::reportcommands::TotalShuttles);
  }
  return true;
}

// The officials page of the tournament's properties first, where that dialog exists.
bool CollectOfficials(TMainSession& session, TPrintRequest& request) {
  if (session.Dialogs().Has(TDialog::TournamentProperties))
    session.Dialogs().ShowTournamentProperties(TPropertiesPage::Officials);
  TOfficialList list;
  for (TOfficial* official : session.Tournament().Officials())
    list.Add(official);
  list.SortFunction();
  request.Officials = list.Data();
  return true;
}

bool CollectOfficialStatistics(TMainSession& session, TPrintRequest& request) {
  TOfficialList list;
  for (TOfficial* official : session.Tournament().Officials())
    list.Add(official);
  list.SortName();
  request.Officials = list.Data();
  return true;
}

// The orders compare players' names: a violation without a player would have none to
// compare, so those follow the sorted ones in their own order.
void SortViolations(std::vector<TCodeViolation*>& violations, bool byCode) {
  TCodeViolationList withPlayer;
  std::vector<TCodeViolation*> without;
  for (TCodeViolation* violation : violations)
    (violation->Player() ? withPlayer.Data() : without).push_back(violation);
  byCode ? withPlayer.SortCode() : withPlayer.Sort();
  violations = withPlayer.Data();
  violations.insert(violations.end(), without.begin(), without.end());
}

bool CollectCodeViolations(TMainSession& session, TPrintRequest& request) {
  for (TCodeViolation* violation : session.Tournament().CodeViolations())
    request.CodeViolations.push_back(violation);
  SortViolations(request.CodeViolations, false);
  return true;
}

bool CollectCodeViolationsList(TMainSession& session, TPrintRequest& request) {
  const TTournament& t = session.Tournament();
  for (const TPlayer* player : t.Players())
    for (TCodeViolation* violation : player->CodeViolations())
      request.CodeViolations.push_back(violation);
  SortViolations(request.CodeViolations, t.Organization() == kOrganizationCodeSort);
  if (request.CodeViolations.empty())
    request.CodeViolations.push_back(nullptr);
  return true;
}

using D = TDialog;
constexpr uint32_t P = rcPrinter, F = rcFee, X = rcExports;
}  // namespace

const std::vector<TReportCommand>& ReportCommands() {
  // clang-format off
  static const std::vector<TReportCommand> commands = {
      // Players, entries and clubs.
      {"ReportPlayers", "Players...", "", P, D::PrintPlayers, true},
      {"ReportCheckPlayers", "Check Players...", "", P, D::PlayerCheck},
      {"ReportEntries", "Entries...", "", P, D::PrintEntries},
      {"ReportEntryCards", "Entry Cards...", "", P | F, D::EntryCards, true,
       [](TMainSession& s, TPrintRequest& r) { r.OnePerPage = true; return ChosenByName(s, r); }},
      {"ReportAddressLabels", "Address Labels...", "", P, D::AddressLabels, true},
      {"ReportPlayersPerClub", "Players Per Club", "", P, D::ClubList, false, CollectPlayersPerClub},
      {"ReportPlayersEliminationStatus", "Players Elimination Status", "", 0, D::PlayersEliminationStatus, false,
       CollectEliminationStatus},
      {"ReportPartnerWanted", "Partner Wanted", "", 0, D::PartnerWanted, false, CollectPartnerWanted},
      {"ReportActivePlayers", "Active Players...", "", 0, D::ActivePlayers},
      {"ReportEntryStatus", "Entry Status...", "", P, D::PrintWithdrawn},
      {"ReportWithdrawals", "Withdrawals && Retirements...", "", 0, D::WithdrawalsOverview},
      {"ReportCheckin", "Sign In...", "", P | X, D::CheckIn},
      {"ReportSeedingList", "Seeding List", "", 0, D::SeedingList},
      {"ReportQORList", "Player Lists...", "", P | X, D::PrintQORList},
      {"ReportFirstMatchLabels", "Labels", "First Match Labels", P},
      {"ReportFirstMatchList", "List", "First Match List", P},
      {"ReportFirstMatchExport", "Excel File (mail merge)"},
      {"ReportNotWarned", "Not Warned", "", P},
      {"ReportAllPlayerMatchesExport", "Excel File (mail merge)"},
      {"ReportAllPlayerMatches", "Print...", "", P, D::PlayerMatchesAll, true},
      // Payments and fees.
      {"ReportPaymentDetails", "Payment Details", "", P | F, D::PaymentDetails, true, ChosenByName},
      {"ReportPaymentList", "List", "Payments List", P | F, D::Payments, true, ChosenByName},
      {"ReportPaymentLabels", "Labels", "Payment Labels", P | F, D::PaymentLabels, true},
      {"ReportPaymentGroupList", "Group List", "Payments per group list", P | F, D::PrintGroupPayments},
      {"ReportPaymentReceipt", "Receipts...", "", F | X, D::Receipts, true},
      {"ReportMedical", "Medical Certificate", "", 0, D::PrintMedical},
      {"ReportOutstandingFees", "Oustanding Fees"},
      {"ReportFinesList", "Outstanding Fines List"},
      {"ReportFeesReportJuniors", "Fees Report"},
      {"ReportCashFinesCollection", "Fines Report"},
      {"ReportLTAAdministration", "LTA Administration Form", "", X, D::LTAAdministration, false, CollectSinglesEvents},
      {"ReportPrizeMoney", "Prize Money List", "", P, D::PrintPrizeMoney},
      // Draws, matches and schedule.
      {"ReportDraws", "Print Draws...", "", P},
      {"ReportDrawList", "Draw List", "", P, D::DrawList, false, CollectAllDraws},
      {"ReportDrawStandings", "Draw Standings", "", 0, D::DrawStandings, false, CollectDrawStandings},
      {"ReportMatches", "Matches...", "", P, D::PrintMatches},
      {"ReportMatchesAlphabeticalList", "Alphabetical List...", "", P, D::MatchesAlphabeticalList},
      {"ReportMatchesPerLocation", "Matches Per Location...", "", 0, D::MatchesPerLocation},
      {"ReportMatchesPerEvent", "Matches Per Event"},
      {"ReportMatchForm", "Match Form...", "", P | X, D::MatchForm},
      {"ReportMatchResultsForm", "Match Results Form...", "", P | X, D::MatchResultsForm},
      {"ReportMatchSigns", "Match Signs...", "", P | X, D::MatchSigns},
      {"ReportMatchCards", "Match Cards...", "", P | X, D::MatchCards},
      {"ReportMatchStatus", "Match Status...", "", P, D::PrintWalkovers},
      {"ReportMatchNotes", "Match Notes", "", P, D::MatchNotes, false, CollectMatchNotes},
      {"ReportCourtSchedule", "Court Schedule...", "", P | X, D::CourtSchedule},
      {"ReportDailyMatches", "Start and Finishing Times", "", P, D::DailyMatchData, false,
       [](TMainSession& s, TPrintRequest&) { s.Tournament().MakeDailyMatchDataList(); return true; }},
      {"ReportScoreSheets", "ScoreSheets...", "", P | X, D::ScoreSheets},
      {"ReportBlankScoreSheet", "Blank Scoresheet", "", X, D::BlankScoreSheet, false,
       [](TMainSession&, TPrintRequest& r) { r.Matches = {nullptr}; return true; }},
      {"ReportWinners", "Winners...", "", P, D::PrintWinners},
      {"ReportFinalPositions", "Final Positions...", "", P, D::PrintFinalPositions},
      {"ReportWeighCards", "Weigh Cards...", "", X, D::WeighCards},
      {"ReportWeighList", "Weigh List...", "", 0, D::WeighList},
      {"actReportCoachList", "Coach List...", "", 0, D::JudoCoachList},
      {"actReportMatScheduleJudo", "Mat Planning...", "", 0, D::JudoMatPlanning},
      // Tournament, statistics, officials and conduct.
      {"ReportTournamentOverview", "Tournament Overview", "", P, D::TournamentOverview, false,
       [](TMainSession& s, TPrintRequest&) { s.Tournament().MakeEventInfoList(); return true; }},
      {"ReportEventStrength", "Event Strength", "", P, D::EventStrength, false, CollectEvents},
      {"ReportDurationStats", "Duration Statistics", "", P, D::EventStatistics, false,
       [](TMainSession& s, TPrintRequest& r) { return CollectStatistics(s, r, 1); }},
      {"ReportShuttleStats", "Shuttle Statistics", "", P, D::EventStatistics, false,
       [](TMainSession& s, TPrintRequest& r) { return CollectStatistics(s, r, 2); }},
      {"ReportOfficials", "Officials", "", P, D::Officials, false, CollectOfficials},
      {"ReportOfficialStats", "Official Statistics", "", P, D::OfficialStatistics, false,
       CollectOfficialStatistics},
      {"ReportCodeViolations", "Code Violations", "", 0, D::CodeViolations, false, CollectCodeViolations},
      {"ReportCodeviolationsList", "Code Violations List", "", 0, D::CodeViolationsList, false,
       CollectCodeViolationsList},
      {"ReportOffences", "Offences Report"},
      {"ReportExportPressResults", "Export Press Results...", "", P},
      {"ReportPress", "Press Overview", "", P, D::PressOverview, false, CollectPressOverview},
      {"ReportNotes", "Notes", "", P, D::Notes, false, CollectNotes},
      // Round robins.
      {"ReportRoundRobinForm", "Round Robin Form", "", P, D::RoundRobinForm, false, nullptr, true},
      {"ReportRoundRobinOverview", "Round Robin Overview", "", P, D::RoundRobinOverview, false, nullptr, true},
      {"actReportDrawGroups", "Round Robin Groups", "", 0, D::PrintDrawGroup},
      {"ReportLeagueSchedule", "League Schedule...", "", P, D::LeagueSchedule},
  };
  // clang-format on
  return commands;
}

const TReportCommand* FindReportCommand(const QString& action) {
  static const QHash<QString, const TReportCommand*> index = [] {
    QHash<QString, const TReportCommand*> byAction;
    for (const TReportCommand& command : ReportCommands())
      byAction.insert(QString::fromLatin1(command.Action), &command);
    return byAction;
  }();
  return index.value(action, nullptr);
}

bool WarnEventsWithoutFee(const TTournament& tournament, IUserInterface& ui) {
  if (tournament.FeeType == 1 || tournament.Events().Count() == 0)
    return true;
  for (const TEvent* event : tournament.Events())
    if (event->Fee == Currency()) {
      ui.ShowMessage(TMessageKind::Warning, LoadStr(str::reportcommands::EventsWithoutFee));
      return false;
    }
  return true;
}

void RunReportCommand(TMainSession& session, const TReportCommand& command) {
  if (!command.Print)
    return;
  if (command.Checks & rcFee)
    WarnEventsWithoutFee(session.Tournament(), session.UI());
  // The exports come back however the print ends.
  std::optional<TPreviewExportsHidden> hidden;
  if (command.Checks & rcExports)
    hidden.emplace();
  TPrintRequest request;
  if (command.SelectPlayers) {
    std::vector<TPlayer*> chosen = session.Dialogs().SelectPlayers();
    if (chosen.empty())
      return;
    request.Players = std::move(chosen);
  }
  if (command.SelectDraws) {
    request.Draws = session.Dialogs().SelectDraws(true);
    if (request.Draws.empty())
      return;
  }
  if (command.Collect && !command.Collect(session, request))
    return;
  session.Dialogs().ShowPrint(*command.Print, request);
}

void RegisterReportCommands(TMainCommands& commands, TMainSession& session) {
  for (const TReportCommand& command : ReportCommands()) {
    if (!command.Print)
      continue;
    std::vector<TDialog> needs{*command.Print};
    if (command.SelectPlayers)
      needs.push_back(TDialog::SelectPlayers);
    if (command.SelectDraws)
      needs.push_back(TDialog::SelectDraw);
    commands.Register(
        QString::fromLatin1(command.Action), [&session, &command] { RunReportCommand(session, command); },
        std::move(needs));
  }
  RegisterFederationReportCommands(commands, session);
  RegisterFederationResultsCommands(commands, session);
  RegisterMoneyCommands(commands, session);
  // The Matches menu's "Print Matches...": the dialog of "Matches...", without the printer check.
  commands.Register(
      QStringLiteral("MatchPrint"), [&session] { session.Dialogs().ShowPrint(TDialog::PrintMatches, {}); },
      TDialog::PrintMatches);
  // The handler of Matches Per Event is empty.
  commands.Register(QStringLiteral("ReportMatchesPerEvent"), [] {});

  commands.Register(
      QStringLiteral("ReportFirstMatchLabels"), [&session] { ReportFirstMatchLabels(session); },
      std::vector<TDialog>{TDialog::SelectPlayers, TDialog::FirstMatchLabels});
  commands.Register(
      QStringLiteral("ReportFirstMatchList"), [&session] { ReportFirstMatchList(session); },
      std::vector<TDialog>{TDialog::SelectPlayers, TDialog::FirstMatches});
  commands.Register(
      QStringLiteral("ReportNotWarned"), [&session] { ReportNotWarned(session); }, TDialog::FirstMatches);
  commands.Register(
      QStringLiteral("ReportFirstMatchExport"), [&session] { ReportFirstMatchExport(session); },
      TDialog::SelectPlayers);
  commands.Register(
      QStringLiteral("ReportAllPlayerMatchesExport"), [&session] { ReportAllPlayerMatchesExport(session); },
      TDialog::SelectPlayers);
  // The roster's "Print...": the selected event's entries; the federation editions print their
  // own entry lists.
  const TDialog entries = IsFederationEdition() ? TDialog::PrintQORList : TDialog::PrintEntries;
  commands.Register(
      QStringLiteral("EntryPrintThis"),
      [&session, entries] {
        TPrintRequest request;
        request.Event = session.View().RosterEvent();
        session.Dialogs().ShowPrint(entries, request);
      },
      entries);
  // "Show Matches": one player picked, then the window of that player's matches.
  commands.Register(
      QStringLiteral("PlayerMatches"),
      [&session] {
        if (TPlayer* player = session.Dialogs().SelectPlayer())
          session.Dialogs().ShowPlayerMatches(player);
      },
      std::vector<TDialog>{TDialog::SelectPlayer, TDialog::PlayerMatches});
}
