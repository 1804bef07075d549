#pragma once

#include "app/dialogs/printrequest.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class TDraw;
class TKorvelDraw;
class TMatch;
class TPlayer;
struct TLivePrefill;
class TStage;

// The dialogs of other subsystems that the main window's commands open.
enum class TDialog {
  About,
  TournamentProperties,
  Options,
  BackupWizard,
  RestoreWizard,
  SaveAsNewTournament,
  TournamentWizard,  // the federation's tournament download and import
  FederationImport,  // the QOR import wizard (first page or re-download)
  StartTournament,   // official or club tournament, for the KNLTB
  ImportResults,
  ImportSchedule,
  PrintDraws,
  DrawWizard,            // draw wizard of the general edition (simulation from the command line)
  FederationDrawWizard,  // draw wizard of the QOR editions
  PlayerDatabase,        // opening, testing and filling the user's player database
  CourtPlanning,
  ConvertOrderOfPlay,
  TVInterface,
  MatchProperties,  // the match dialog, opened by the model's match-properties hook
  DrawClear,
  Links,
  EntryExclude,
  PrintDrawsQOR,  // the federation editions' draw print
  PressResults,   // a day's results as press sentences in a text file
  SelectPlayers,  // "Select Players": the players a print or a message is for
  SelectPlayer,   // "Select Player": one player
  PlayerMatches,  // one player's matches still to play
  // The prints of the Reports menu: a print dialog or a report, opened with what the command
  // collected (ShowPrint).
  PrintPlayers,
  PlayerCheck,
  PrintEntries,
  EntryCards,
  AddressLabels,
  ClubList,
  PlayersEliminationStatus,
  PartnerWanted,
  ActivePlayers,
  PrintWithdrawn,
  WithdrawalsOverview,
  CheckIn,
  SeedingList,
  PrintQORList,
  FirstMatchLabels,
  FirstMatches,
  PaymentDetails,
  Payments,
  PaymentLabels,
  PrintGroupPayments,
  PrintMedical,
  DrawList,
  DrawStandings,
  PrintMatches,
  MatchesAlphabeticalList,
  MatchesPerLocation,
  MatchForm,
  MatchResultsForm,
  MatchSigns,
  PrintWalkovers,
  MatchNotes,
  CourtSchedule,
  DailyMatchData,
  ScoreSheets,
  BlankScoreSheet,
  PrintWinners,
  PrintFinalPositions,
  WeighCards,
  WeighList,
  TournamentOverview,
  EventStrength,
  EventStatistics,
  Officials,
  OfficialStatistics,
  CodeViolations,
  CodeViolationsList,
};

// Opens the dialogs of other subsystems for the main window's commands. Arguments and results
// are plain values, so commands run headless against a fake. A dialog not built yet is absent:
// Has says false, the commands that need it are disabled and the questions whose Yes would
// open it are not asked. Each Show is called only after Has said true.
class IDialogFactory {
 public:
  virtual ~IDialogFactory() = default;
  virtual bool Has(TDialog dialog) const = 0;

  virtual void ShowAbout() = 0;
  // True when the dialog was closed with OK.
  virtual bool ShowTournamentProperties(int32_t page) = 0;
  virtual bool ShowOptions(int32_t page) = 0;
  virtual void ShowBackupWizard() = 0;
  // `backupFile` is empty for the plain command and the dropped file otherwise.
  virtual void ShowRestoreWizard(const QString& backupFile) = 0;
  virtual void ShowSaveAsNewTournament() = 0;
  // Downloads a tournament into the open file. The user name and password are asked by the
  // wizard itself (empty user name: the wizard's own).
  virtual void ShowTournamentWizard(const QString& tournamentCode, const QString& userName) = 0;
  virtual void ShowFederationImport(bool reDownload) = 0;
  // True for an official tournament.
  virtual bool ShowStartTournament() = 0;
  virtual void ShowImportResults() = 0;
  virtual void ShowImportSchedule() = 0;
  // `onlyView`: the one view ticked and selected (print this draw); none: the dialog as it opens.
  virtual void ShowPrintDraws(TKorvelDraw* onlyView) = 0;
  virtual void ShowPrintDrawsQOR(TKorvelDraw* onlyView) = 0;
  virtual void RunDrawSimulation(TDraw* draw) = 0;
  virtual void RunFederationDrawSimulation(TStage* stage) = 0;
  virtual void OpenPlayerDatabase() = 0;
  virtual void ExportToPlayerDatabase() = 0;
  virtual void ShowCourtPlanning() = 0;
  virtual void ShowConvertOrderOfPlay() = 0;
  virtual void ShowTVInterface() = 0;
  // The match dialog for one match, filled with the court controller's result when one is
  // given; true when it closed with OK (the result is stored then).
  virtual bool ShowMatchProperties(TMatch* match, bool autoCompleteScore, const TLivePrefill* prefill) = 0;
  virtual void ShowDrawClear() = 0;
  // `draw`: the draw chosen in the dialog's list first; none: the dialog's own choice.
  virtual void ShowLinks(TDraw* draw) = 0;
  virtual void ShowEntryExclude() = 0;
  virtual void ShowPressResults() = 0;
  // The chosen players in the dialog's order (at least one); none for Cancel.
  virtual std::optional<std::vector<TPlayer*>> ShowSelectPlayers() = 0;
  // The chosen player; none for Cancel.
  virtual TPlayer* ShowSelectPlayer() = 0;
  // The window of the player's matches still to play.
  virtual void ShowPlayerMatches(TPlayer* player) = 0;
  // One of the prints of the Reports menu with what the command collected.
  virtual void ShowPrint(TDialog print, const TPrintRequest& request) = 0;
};

// Every dialog absent: the base of the real factory, which overrides the dialogs that exist,
// and of test fakes.
class TAbsentDialogs : public IDialogFactory {
 public:
  bool Has(TDialog) const override { return false; }
  void ShowAbout() override {}
  bool ShowTournamentProperties(int32_t) override { return false; }
  bool ShowOptions(int32_t) override { return false; }
  void ShowBackupWizard() override {}
  void ShowRestoreWizard(const QString&) override {}
  void ShowSaveAsNewTournament() override {}
  void ShowTournamentWizard(const QString&, const QString&) override {}
  void ShowFederationImport(bool) override {}
  bool ShowStartTournament() override { return false; }
  void ShowImportResults() override {}
  void ShowImportSchedule() override {}
  void ShowPrintDraws(TKorvelDraw*) override {}
  void ShowPrintDrawsQOR(TKorvelDraw*) override {}
  void RunDrawSimulation(TDraw*) override {}
  void RunFederationDrawSimulation(TStage*) override {}
  void OpenPlayerDatabase() override {}
  void ExportToPlayerDatabase() override {}
  void ShowCourtPlanning() override {}
  void ShowConvertOrderOfPlay() override {}
  void ShowTVInterface() override {}
  bool ShowMatchProperties(TMatch*, bool, const TLivePrefill*) override { return false; }
  void ShowDrawClear() override {}
  void ShowLinks(TDraw*) override {}
  void ShowEntryExclude() override {}
  void ShowPressResults() override {}
  std::optional<std::vector<TPlayer*>> ShowSelectPlayers() override { return std::nullopt; }
  TPlayer* ShowSelectPlayer() override { return nullptr; }
  void ShowPlayerMatches(TPlayer*) override {}
  void ShowPrint(TDialog, const TPrintRequest&) override {}
};

// The dialog's name as the list of absent dialogs shows it.
QString DialogName(TDialog dialog);
