#pragma once

#include "app/dialogs/dialogfactory.h"
#include "foundation/stringtable.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class IUserInterface;
class TMainCommands;
class TMainSession;
class TPlayer;
class TTournament;

namespace str::reportcommands {
inline constexpr TStringEntry EventsWithoutFee{0, "One or more events have no entry-fee."};
inline constexpr TStringEntry ShuttleStatistics{0, "Shuttle Statistics"};
inline constexpr TStringEntry TotalShuttles{0, "Total Shuttles"};
inline constexpr TStringEntry NotWarned{0, "Not Warned"};
inline constexpr TStringEntry WarnedQuestion{
    0, "Would you like to set the player status as warned for their first matches?"};
inline constexpr TStringEntry FirstMatchesPrefix{0, "First Matches"};
inline constexpr TStringEntry PlayerMatchesPrefix{0, "Player Matches"};
inline constexpr TStringEntry WorkbookFilter{0, "XLSX (*.xlsx)|*.xlsx"};
}  // namespace str::reportcommands

// The checks a report command makes before it opens its print.
enum TReportCheck : uint32_t {
  // Printing needs a printer. It never stops a command: the preview and its PDF work without
  // one, and printing on paper says "No printers are installed on this computer".
  rcPrinter = 1,
  rcFee = 2,      // warns once when events have no entry fee (fees not per player)
  rcExports = 4,  // the preview's workbook and text exports are hidden while it prints
};

// One command of the Reports menu: its action, the caption and hint the menu shows, its
// checks, whether it asks for players first, what it collects and in which order, and the
// print it opens. A command whose print (or player selection) is absent is disabled.
// Commands without a print of their own here (the first-match and fee reports, draw
// printing, press results) carry only their caption.
struct TReportCommand {
  const char* Action;
  const char* Caption;
  const char* Hint = "";
  uint32_t Checks = 0;
  std::optional<TDialog> Print = std::nullopt;
  bool SelectPlayers = false;
  // Fills the request from the tournament (and the chosen players in it); false: nothing to
  // show. Empty: the request goes as it is.
  std::function<bool(TMainSession& session, TPrintRequest& request)> Collect = nullptr;
  // Asks for round-robin draws first (several may be ticked); none ticked ends the command.
  bool SelectDraws = false;
};

// Every command of the Reports menu in the order of the menu's tables.
const std::vector<TReportCommand>& ReportCommands();
const TReportCommand* FindReportCommand(const QString& action);

// Runs one command: its checks, the player selection (Cancel ends it), the list, the print.
void RunReportCommand(TMainSession& session, const TReportCommand& command);

// "One or more events have no entry-fee.": once, unless fees are per player; false when it
// was shown.
bool WarnEventsWithoutFee(const TTournament& tournament, IUserInterface& ui);

// Registers the Reports commands, the first-match commands, the player matches and the
// roster's print of the selected event's entries.
void RegisterReportCommands(TMainCommands& commands, TMainSession& session);

// ---- federation fee, fine and offence reports, national ranking (federationreportcommands.cpp)
void ReportFeesReportJuniors(TMainSession& session);
void ReportCashFinesCollection(TMainSession& session);
void ReportFinesList(TMainSession& session);
void ReportOffences(TMainSession& session);
// The chip draw of the event selected in the roster.
void EntrySelectNationalRanking(TMainSession& session);
void RegisterFederationReportCommands(TMainCommands& commands, TMainSession& session);
// The results submission to the federation and its results file.
void TournamentQORResults(TMainSession& session, TMainCommands& commands);
void HelpGenerateQORResults(TMainSession& session);
void TournamentLTAResults(TMainSession& session, TMainCommands& commands);
void RegisterFederationResultsCommands(TMainCommands& commands, TMainSession& session);
// Player validation by the dialog of the edition and organization (validationcommands.cpp).
void ValidatePlayers(TMainSession& session, const std::vector<TPlayer*>& players);
void RegisterValidationCommands(TMainCommands& commands, TMainSession& session);

// ---- the budget window and the bank files (moneycommands.cpp)
void RegisterMoneyCommands(TMainCommands& commands, TMainSession& session);
// The federation's fee dialogs of a player by edition and organization; nothing for none.
void ShowPlayerFlags(TMainSession& session, TPlayer* player);

// ---- first-match reports and mail-merge workbooks (firstmatchcommands.cpp) ----------------
// The workbook's proposed name: the prefix, a blank and today's short date, cleaned of what a
// file name cannot hold.
QString FirstMatchFileName(const QString& prefix);
void ReportFirstMatchLabels(TMainSession& session);
void ReportFirstMatchList(TMainSession& session);
void ReportFirstMatchExport(TMainSession& session);
void ReportNotWarned(TMainSession& session);
void ReportAllPlayerMatchesExport(TMainSession& session);
