#pragma once

#include "app/dialogs/printrequest.h"
#include "setup/closecommands.h"
#include "setup/propertiespage.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class IEntryStepper;
class TCodeViolation;
class IPlayerStepper;
class TDraw;
class TEntry;
class TEvent;
class TKorvelDraw;
class TLink;
class TMatch;
class TMatchList;
class TNote;
class TOrderOfPlay;
class TOrderOfPlayItem;
class TPlayer;
struct TLivePrefill;
class TStage;
class TStageEntry;
class TTournamentMessage;
class TWithDrawal;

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
  AutoLoot,              // the automatic draw wizard (also the simulation from the command line)
  FederationDrawWizard,  // draw wizard of the QOR editions
  PlayerDatabase,        // opening, testing and filling the user's player database
  PlayerDatabaseBrowser,  // taking players from the player database into the tournament
  EmailPlayerDatabase,    // one e-mail to players of the player database
  InsertPlayer,           // a player or team into a stage, for the roster's Insert Entry
  EntryProperties,        // the entry dialog of the edition, opened by the model's hook
  CourtPlanning,
  // The planning windows: one match, the schedule checks and the conflict lists.
  Planning,
  NextMatchWarned,
  ScheduleValidation,
  Conflicts,
  PlayerRestTime,
  ConflictSingleDouble,
  // Planning windows of other subsystems, not built yet.
  PlanRound,        // a round, or a round-robin draw
  AutoPlan,         // "Automatic Scheduling"
  PlanMultiRound,   // "Day schedules..."
  MatchPriorities,  // "Order-of-play page..."
  ConvertOrderOfPlay,
  TVInterface,
  MatchProperties,  // the match dialog, opened by the model's match-properties hook
  DrawClear,
  Links,
  EntryExclude,
  PrintDrawsQOR,      // the federation editions' draw print
  PressResults,       // a day's results as press sentences in a text file
  ConfirmClose,       // what is unsent, unsaved and unpublished before the program closes
  SelectSurface,      // the surface every court without one gets, asked when a file opens
  MessageProperties,  // one tournament message with Previous and Next
  MailPlayers,        // composing messages to players
  MessageWizard,      // sending every unsent message
  MailAllMatches,     // the all-matches e-mail
  FirstMatchMail,     // the first-match e-mail
  PlayerNotWarned,    // the players not yet told of their matches
  PlayerProperties,
  SelectPlayer,
  SelectPlayers,  // choosing players for reports and messages
  Clubs,
  NoteProperties,
  WithdrawalProperties,
  FindPlayerInDraw,
  FindPlayerInOOP,
  FindPlayerInEntryLists,
  FinishedMatches,  // the court controller's reported results
  Network,          // the match-control link's switch and password
  LiveDraw,         // the live draw window, not modal
  PlayerMatches,    // one player's matches still to play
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
  MatchCards,       // choosing the matches, then the match cards
  MatchScoreSheet,  // one match's score sheet (Matches holds it)
  MatchSign,        // one match's sign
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
  // The prints of the player-matches, payments and other Reports commands.
  PlayerMatchesAll,
  Receipts,
  PressOverview,
  Notes,
  // Round robins: the draw picker, the prints it leads to, the group sheets, the league
  // schedule, and the judo pool sheet that takes the round-robin form's place in judo.
  SelectDraw,
  RoundRobinForm,
  RoundRobinFormJudo,
  RoundRobinOverview,
  PrintDrawGroup,
  LeagueSchedule,
  // The federation's lists, selections and officiating forms.
  SelectNationalRanking,  // the chip draw of the event's national ranking places
  FinesFooter,            // the contacts and header of the fines and fees forms
  FinesList,              // the outstanding fines of the players
  CashFinesCollection,    // one gender's fines report (Kind: the gender; Title: the header)
  FeesJuniors,            // the fees report (Title: the header)
  QOROffences,            // one gender's offences report (Event: shown in its header)
  OutstandingFees,        // the players whose fee is not yet paid in full
  // The event set-up dialogs the roster opens.
  SelectEvent,      // "Select Event": the target of moving or copying entries
  StageProperties,  // "Stage Properties": the roster's "Scoring Format..."
  // The roster's entry commands.
  EntryOffence,  // one entry offence of a player, made when an entry is withdrawn
  AutoAccept,    // "Automatic Acceptance" of an event
  AutoSeed,      // "Automatic Seeding" of an event's stage
  PlayerFlags,   // the federation's flags, fines or fees of a player
  Standings,     // "Adjust Standings" of the round-robin draws
  DrawFooter,    // "Draw Footer Properties" of a federation draw
  // The players page's merge, the draw's partner change, event and rating sections, and the
  // chip list's questions.
  MergePlayer,
  ReplacePartner,
  SplitEvent,
  RatingSections,
  ChipList,
  // The order-of-play page's dialogs.
  DrawLocation,       // "Draw Location": every draw's default location and court
  FillOOP,            // "Fill Order of Play"
  OOPProperties,      // "Order of Play Properties"
  OOPItemProperties,  // "Cell Properties"
  OOPMatchSigns,      // the match signs of an order of play's matches, previewed
  PrintOOP,           // "Print Order of Play": the grid or the list of an order of play
  // The draw tools: making all draws, the calculation wizard, match numbers; and the draw
  // dialogs of other subsystems, not built yet.
  MakeAllDraws,
  Calculation,
  MatchNumbers,
  DrawWizard,          // the draw wizard of one event
  MakeDrawQualifiers,  // placing qualifiers and lucky losers
  MakeSwissLadder,     // a Swiss ladder round
  DrawLayout,
  Fixtures,            // the league fixture templates
  RoundRobinResults,   // "Round Robin Results": wins recorded by clicks on a group's grid
  JudoMakeEvents,  // the judo planning's draws of several events
  // The player database's and the clubs' imports.
  ImportPlayers,  // "Import To Player Database"
  ImportClubs,    // the club import "Import"
  ImportEntries,  // "Import Entries"
  PlayerDatabaseDownload,  // the master list downloaded into a new player database
  ImportRanking,           // "Import Ranking" from a workbook
  // The federation's master-list windows.
  PlayerValidationDB,  // the players completed from the master list by member ID
  QORResults,          // the results submission to the federation
  OnlineResultsQOR,    // the federation's match changes taken in
  // Money: the budget, its association forms, the bank files and the prize-money list.
  Income,             // "Income and Expenditure"
  LTAAdministration,  // the association's entry analysis and income forms, one after the other
  ClieOp,             // the ClieOp03 direct-debit file
  Sepa,               // the SEPA direct-debit file
  PrintPrizeMoney,    // "Print Prize Money"
  // The federation's fee dialogs of one player (Players: the player).
  PlayerQORFlags,
  PlayerQORSeniorsFlags,
  PlayerQORJuniorsFlags,
  PlayerPrizeMoney,  // the prize money of one player (Players: the player)
  SelectEntry,  // "Select Entry": what fills a draw position
  DrawProperties,  // "Draw Properties" of one draw
  // The judo reports of the Reports menu.
  JudoCoachList,    // "Coach List"
  JudoMatPlanning,  // "Print Mat Planning"
  JudoEventDraws,   // the draws of one judo event (Event), printed or previewed (Preview)
  OverviewPage,  // the overview page's HTML as it shows (Html: the page)
  LTAResults,      // the association's results workbook, saved or uploaded
  // Publishing: the publish window and the online entries.
  Publish,  // "Tournament Online": publish settings and the publication
  InternetEntries,  // "Tournament Online": the online entries wizard
  UploadResults,    // "Submit Results": the results to the platform
  OnlineResults,    // "Online Results": results entered on the platform
  DownloadAcceptance,  // "KNLTB Acceptatie Wizard": the federation's acceptance list
  TournamentTV,        // "Tournament TV": the venue screens' feed
  TournamentDefinitions,  // the federation's downloaded tournament definitions
  // Validation of players against the organization's member administration.
  PlayerValidation,  // the batch validation of a list of players (and the clubs)
  PlayerValidationInteractive,  // one player at a time, for organization 16
  QORJuniorValidation,          // the federation's verification of the players
  // The league results import and the update check.
  ImportOnlineCompetitie,  // a league's results workbook made into a tournament (diagnostic)
  AutoUpdate,              // "Auto Update": the platform's updates, downloaded
  // Static pages.
  MaakHTML,  // "Generate HTML": the tournament as pages in a folder
};

// What "Select Entry" chose for a draw position: an entry, a link or a bye.
struct TSelectEntryChoice {
  TEntry* Entry = nullptr;
  TLink* Link = nullptr;
  bool Bye = false;
  bool SwitchPlayer12 = false;  // the entry's players swapped as it is placed
};

// How "Draw Properties" closed: with OK, whether any change was written, and whether the
// consolation or its last feed-in changed (the losers then move into the new consolation).
struct TDrawPropertiesResult {
  bool OK = false;
  bool Applied = false;
  bool ConsolationChanged = false;
};

// What the composer is opened with; the body is put into it before it shows.
struct TMailPlayersRequest {
  std::vector<TPlayer*> Players;
  int32_t MessageType = 0;  // 0 e-mail, 1 SMS
  int32_t EmailType = 1;    // 0 about matches, 1 other
  TMatch* Match = nullptr;
  bool ShowSummary = true;
  QString Body;
  // Create the messages at once, without showing the dialog.
  bool Direct = false;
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
  virtual bool ShowTournamentProperties(TPropertiesPage page) = 0;
  virtual bool ShowOptions(int32_t page) = 0;
  virtual void ShowBackupWizard() = 0;
  // `backupFile` is empty for the plain command and the dropped file otherwise.
  virtual void ShowRestoreWizard(const QString& backupFile) = 0;
  virtual void ShowSaveAsNewTournament() = 0;
  // Downloads a tournament into the open file. The user name and password are asked by the
  // wizard itself (empty user name: the wizard's own).
  virtual void ShowTournamentWizard(const QString& tournamentCode, const QString& userName) = 0;
  virtual void ShowFederationImport(bool reDownload) = 0;
  virtual void ShowPlayerValidationDB() = 0;
  virtual void ShowQORResults() = 0;
  virtual void ShowOnlineResultsQOR() = 0;
  virtual void ShowLTAResults() = 0;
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
  // The player database browser; the players it made, in order.
  virtual std::vector<TPlayer*> ShowPlayerDatabase() = 0;
  virtual void ShowEmailPlayerDatabase() = 0;
  // "Insert Player" for the event's stage; the new entry, none when the dialog did not close
  // with OK.
  virtual TEntry* ShowInsertPlayer(TEvent* event, int32_t entryList, TStage* stage) = 0;
  // The entry dialog of the edition; the general one steps through `stepper` (none: it
  // cannot step). True for OK.
  virtual bool ShowEntryProperties(TEntry* entry, IEntryStepper* stepper) = 0;
  virtual void ShowCourtPlanning() = 0;
  // Plans one match; true when it was planned or swapped.
  virtual bool ShowPlanning(TMatch* match) = 0;
  // Whether the winner of the match was told of his next match.
  virtual void ShowNextMatchWarned(TMatch* match) = 0;
  virtual void ShowScheduleValidation() = 0;
  virtual void ShowConflicts() = 0;
  virtual void ShowPlayerRestTime() = 0;
  virtual void ShowConflictSingleDouble() = 0;
  // Plans the matches of a round (plan type 0) or of a round-robin draw (1), starting from
  // the match; the list holds the matches to plan.
  virtual void ShowPlanRound(TMatch* match, TMatchList& matches, int32_t planType) = 0;
  virtual void ShowAutoPlan() = 0;
  virtual void ShowPlanMultiRound() = 0;
  virtual void ShowMatchPriorities() = 0;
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
  // The close question with its commands; true when the program may close.
  virtual bool ShowConfirmClose(const QString& question, const TCloseCommands& commands) = 0;
  // The chosen surface code (above 0); the dialog has no other way out.
  virtual int32_t SelectSurface() = 0;
  virtual void ShowMessageProperties(const std::vector<TTournamentMessage*>& list, int32_t index) = 0;
  // True when messages were created.
  virtual bool ShowMailPlayers(const TMailPlayersRequest& request) = 0;
  virtual void ShowMessageWizard() = 0;
  virtual void ShowMailAllMatches(const std::vector<TPlayer*>& players) = 0;
  // For the first-match records the players hold.
  virtual void ShowFirstMatchMail() = 0;
  virtual void ShowPlayerNotWarned() = 0;

  // ---- players
  // The player's properties, with an event chosen on the Events page (none: the first) and
  // the players list that Previous and Next walk (none: they stay); true for OK.
  virtual bool DoPlayerProperties(TPlayer* player, TEvent* event, IPlayerStepper* stepper) = 0;
  // The player's properties opened on the Code Violations page.
  virtual void ShowPlayerCodeViolations(TPlayer* player) = 0;
  // One player of the tournament; none for Cancel.
  virtual TPlayer* SelectPlayer() = 0;
  // The players ticked with OK, in list order; empty for Cancel.
  virtual std::vector<TPlayer*> SelectPlayers() = 0;
  // The draws ticked with OK (round robins only when asked), events and draws in their order;
  // empty for Cancel, and when OK was pressed on a selected row with nothing ticked.
  virtual std::vector<TDraw*> SelectDraws(bool roundRobinOnly) = 0;
  // The clubs and districts; true for OK.
  virtual bool ShowClubs() = 0;
  virtual bool ShowNoteProperties(TNote* note) = 0;
  virtual bool ShowWithdrawalProperties(TWithDrawal* withdrawal) = 0;
  // The player search's pickers, for a player found in several places; none for Cancel.
  // A draw view's name with the player's earliest match in it.
  virtual TMatch* FindPlayerInDraw(const std::vector<std::pair<QString, TMatch*>>& views) = 0;
  virtual TOrderOfPlayItem* FindPlayerInOOP(const std::vector<TOrderOfPlayItem*>& cells) = 0;
  virtual TStageEntry* FindPlayerInEntryLists(TPlayer* player) = 0;
  virtual void ShowFinishedMatches() = 0;
  virtual void ShowNetwork() = 0;
  virtual void ShowLiveDraw() = 0;
  // The window of the player's matches still to play.
  virtual void ShowPlayerMatches(TPlayer* player) = 0;
  // One of the prints of the Reports menu with what the command collected.
  virtual void ShowPrint(TDialog print, const TPrintRequest& request) = 0;
  // The fines footer dialog: the header chosen with OK ("Midweek" or "Final"); none for Cancel.
  virtual std::optional<QString> ShowFinesFooter() = 0;
  // ---- event set-up
  // One event of the tournament; with a source event only those that can take its entries
  // (same type, a gender that fits). None for Cancel.
  virtual TEvent* SelectEvent(TEvent* sourceEvent) = 0;
  // The stage's name, type and scoring formats, saved by the dialog; true for OK.
  virtual bool ShowStageProperties(TStage* stage) = 0;
  // ---- roster entry commands
  // The entry offence, stored by the dialog; true for OK.
  virtual bool ShowEntryOffence(TCodeViolation* violation) = 0;
  virtual void ShowAutoAccept(TEvent* event) = 0;
  virtual void ShowAutoSeed(TEvent* event, TStage* stage) = 0;
  virtual void ShowPlayerFlags(TPlayer* player) = 0;
  // The standings window on the draw (none: the first round robin).
  virtual void ShowStandings(TDraw* draw) = 0;
  // The footer of the draw; true for OK.
  virtual bool ShowDrawFooter(TDraw* draw) = 0;
  // ---- merging players, partners, sections, the chip list
  // True when the dialog merged the two (closed with OK).
  virtual bool ShowMergePlayer(TPlayer* player1, TPlayer* player2) = 0;
  virtual bool ShowReplacePartner(TEntry* entry) = 0;
  virtual void ShowSplitEvent(TEvent* event) = 0;
  virtual void ShowRatingSections() = 0;
  // The check questions before chip numbers; true when all were ticked and OK pressed.
  virtual bool ShowChipList(TStage* stage, TEntry* entry) = 0;
  // The federation's draw wizard for the stage (TDialog::FederationDrawWizard).
  virtual void ShowFederationDrawWizard(TStage* stage) = 0;
  // ---- the order of play
  virtual void ShowDrawLocation() = 0;
  // Fills the order of play with the matches, in order.
  virtual void ShowFillOOP(const std::vector<TMatch*>& matches, TOrderOfPlay* orderOfPlay) = 0;
  // Opened on the page; true when it closed with OK.
  virtual bool ShowOOPProperties(TOrderOfPlay* orderOfPlay, int32_t page) = 0;
  virtual bool ShowOOPItemProperties(TOrderOfPlayItem* item) = 0;
  // The signs of the matches, in order, previewed.
  virtual void ShowOOPMatchSigns(const std::vector<TMatch*>& matches, bool showRound) = 0;

  // ---- draw tools
  virtual void ShowMakeAllDraws() = 0;
  virtual void ShowCalculation() = 0;
  virtual void ShowMatchNumbers() = 0;
  virtual void ShowDrawWizard(TEvent* event) = 0;
  // The automatic draw wizard on the stage (none: the wizard's own choice).
  virtual void ShowAutoLoot(TStage* stage) = 0;
  virtual void ShowMakeDrawQualifiers(TDraw* draw) = 0;
  virtual void ShowMakeSwissLadder(TDraw* draw, int32_t round) = 0;
  virtual void ShowDrawLayout() = 0;
  virtual void ShowFixtures() = 0;
  // The draws page's view lent to "Round Robin Results" while it runs; the page takes it back.
  virtual void ShowRoundRobinResults(TKorvelDraw* view) = 0;
  virtual void ShowJudoMakeEvents() = 0;
  // The imports of the player database and of the clubs.
  virtual void ShowImportPlayers() = 0;
  virtual void ShowImportClubs() = 0;
  virtual void ShowImportEntries() = 0;
  // "Download Player Database": the master list replaces the player database after a Yes.
  virtual void DownloadPlayerDatabase() = 0;
  virtual void ShowImportRanking() = 0;
  // "Clear Player Database": every row of the player database, after the question.
  virtual void ClearPlayerDatabase() = 0;
  // "Export Player Database": the proposed name, the save dialog, then the workbook.
  virtual void ExportPlayerDatabaseWorkbook() = 0;
  // The position's candidates: its stage's entries, the event's other entries (none for a
  // consolation position) and the links; none for Cancel.
  virtual std::optional<TSelectEntryChoice> ShowSelectEntry(TMatch* position, const std::vector<TStageEntry*>& stageEntries,
                                                            const std::vector<TStageEntry*>* allEntries,
                                                            const std::vector<TLink*>& links) = 0;
  // "Draw Properties" of the draw.
  virtual TDrawPropertiesResult ShowDrawProperties(TDraw* draw) = 0;

  // ---- publishing
  virtual void ShowPublish() {}
  virtual void ShowInternetEntries() {}
  // The online sign-in download; no window of its own.
  virtual void DownloadSignIn() {}
  virtual void ShowUploadResults() {}
  virtual void ShowOnlineResults() {}
  virtual void ShowDownloadAcceptance() {}
  virtual void ShowTournamentTV() {}
  virtual void ShowTournamentDefinitions() {}
  virtual void ShowMaakHTML() {}
  // The batch validation of the players (TDialog::PlayerValidation).
  virtual void ShowPlayerValidation(const std::vector<TPlayer*>& players) = 0;
  virtual void ShowPlayerValidationInteractive() = 0;
  virtual void ShowQORJuniorValidation() = 0;
  // ---- league import and updates
  virtual void ShowImportOnlineCompetitie() {}
  virtual void ShowAutoUpdate() {}
};

// Every dialog absent: the base of the real factory, which overrides the dialogs that exist,
// and of test fakes.
class TAbsentDialogs : public IDialogFactory {
 public:
  bool Has(TDialog) const override { return false; }
  void ShowAbout() override {}
  bool ShowTournamentProperties(TPropertiesPage) override { return false; }
  bool ShowOptions(int32_t) override { return false; }
  void ShowBackupWizard() override {}
  void ShowRestoreWizard(const QString&) override {}
  void ShowSaveAsNewTournament() override {}
  void ShowTournamentWizard(const QString&, const QString&) override {}
  void ShowFederationImport(bool) override {}
  void ShowPlayerValidationDB() override {}
  void ShowQORResults() override {}
  void ShowOnlineResultsQOR() override {}
  void ShowLTAResults() override {}
  bool ShowStartTournament() override { return false; }
  void ShowImportResults() override {}
  void ShowImportSchedule() override {}
  void ShowPrintDraws(TKorvelDraw*) override {}
  void ShowPrintDrawsQOR(TKorvelDraw*) override {}
  void RunDrawSimulation(TDraw*) override {}
  void RunFederationDrawSimulation(TStage*) override {}
  void OpenPlayerDatabase() override {}
  void ExportToPlayerDatabase() override {}
  std::vector<TPlayer*> ShowPlayerDatabase() override { return {}; }
  void ShowEmailPlayerDatabase() override {}
  TEntry* ShowInsertPlayer(TEvent*, int32_t, TStage*) override { return nullptr; }
  bool ShowEntryProperties(TEntry*, IEntryStepper*) override { return false; }
  void ShowCourtPlanning() override {}
  bool ShowPlanning(TMatch*) override { return false; }
  void ShowNextMatchWarned(TMatch*) override {}
  void ShowScheduleValidation() override {}
  void ShowConflicts() override {}
  void ShowPlayerRestTime() override {}
  void ShowConflictSingleDouble() override {}
  void ShowPlanRound(TMatch*, TMatchList&, int32_t) override {}
  void ShowAutoPlan() override {}
  void ShowPlanMultiRound() override {}
  void ShowMatchPriorities() override {}
  void ShowConvertOrderOfPlay() override {}
  void ShowTVInterface() override {}
  bool ShowMatchProperties(TMatch*, bool, const TLivePrefill*) override { return false; }
  void ShowDrawClear() override {}
  void ShowLinks(TDraw*) override {}
  void ShowEntryExclude() override {}
  void ShowPressResults() override {}
  bool ShowConfirmClose(const QString&, const TCloseCommands&) override { return true; }
  int32_t SelectSurface() override { return 0; }
  void ShowMessageProperties(const std::vector<TTournamentMessage*>&, int32_t) override {}
  bool ShowMailPlayers(const TMailPlayersRequest&) override { return false; }
  void ShowMessageWizard() override {}
  void ShowMailAllMatches(const std::vector<TPlayer*>&) override {}
  void ShowFirstMatchMail() override {}
  void ShowPlayerNotWarned() override {}
  bool DoPlayerProperties(TPlayer*, TEvent*, IPlayerStepper*) override { return false; }
  void ShowPlayerCodeViolations(TPlayer*) override {}
  TPlayer* SelectPlayer() override { return nullptr; }
  std::vector<TPlayer*> SelectPlayers() override { return {}; }
  std::vector<TDraw*> SelectDraws(bool) override { return {}; }
  bool ShowClubs() override { return false; }
  bool ShowNoteProperties(TNote*) override { return false; }
  bool ShowWithdrawalProperties(TWithDrawal*) override { return false; }
  TMatch* FindPlayerInDraw(const std::vector<std::pair<QString, TMatch*>>&) override { return nullptr; }
  TOrderOfPlayItem* FindPlayerInOOP(const std::vector<TOrderOfPlayItem*>&) override { return nullptr; }
  TStageEntry* FindPlayerInEntryLists(TPlayer*) override { return nullptr; }
  void ShowFinishedMatches() override {}
  void ShowNetwork() override {}
  void ShowLiveDraw() override {}
  void ShowPlayerMatches(TPlayer*) override {}
  void ShowPrint(TDialog, const TPrintRequest&) override {}
  std::optional<QString> ShowFinesFooter() override { return std::nullopt; }
  TEvent* SelectEvent(TEvent*) override { return nullptr; }
  bool ShowStageProperties(TStage*) override { return false; }
  bool ShowEntryOffence(TCodeViolation*) override { return false; }
  void ShowAutoAccept(TEvent*) override {}
  void ShowAutoSeed(TEvent*, TStage*) override {}
  void ShowPlayerFlags(TPlayer*) override {}
  void ShowStandings(TDraw*) override {}
  bool ShowDrawFooter(TDraw*) override { return false; }
  bool ShowMergePlayer(TPlayer*, TPlayer*) override { return false; }
  bool ShowReplacePartner(TEntry*) override { return false; }
  void ShowSplitEvent(TEvent*) override {}
  void ShowRatingSections() override {}
  bool ShowChipList(TStage*, TEntry*) override { return false; }
  void ShowFederationDrawWizard(TStage*) override {}
  void ShowDrawLocation() override {}
  void ShowFillOOP(const std::vector<TMatch*>&, TOrderOfPlay*) override {}
  bool ShowOOPProperties(TOrderOfPlay*, int32_t) override { return false; }
  bool ShowOOPItemProperties(TOrderOfPlayItem*) override { return false; }
  void ShowOOPMatchSigns(const std::vector<TMatch*>&, bool) override {}
  void ShowMakeAllDraws() override {}
  void ShowCalculation() override {}
  void ShowMatchNumbers() override {}
  void ShowDrawWizard(TEvent*) override {}
  void ShowAutoLoot(TStage*) override {}
  void ShowMakeDrawQualifiers(TDraw*) override {}
  void ShowMakeSwissLadder(TDraw*, int32_t) override {}
  void ShowDrawLayout() override {}
  void ShowFixtures() override {}
  void ShowRoundRobinResults(TKorvelDraw*) override {}
  void ShowJudoMakeEvents() override {}
  void ShowImportPlayers() override {}
  void ShowImportClubs() override {}
  void ShowImportEntries() override {}
  void DownloadPlayerDatabase() override {}
  void ShowImportRanking() override {}
  void ClearPlayerDatabase() override {}
  void ExportPlayerDatabaseWorkbook() override {}
  std::optional<TSelectEntryChoice> ShowSelectEntry(TMatch*, const std::vector<TStageEntry*>&,
                                                    const std::vector<TStageEntry*>*,
                                                    const std::vector<TLink*>&) override {
    return std::nullopt;
  }
  TDrawPropertiesResult ShowDrawProperties(TDraw*) override { return {}; }
  void ShowPlayerValidation(const std::vector<TPlayer*>&) override {}
  void ShowPlayerValidationInteractive() override {}
  void ShowQORJuniorValidation() override {}
};

// The dialog's name as the list of absent dialogs shows it.
QString DialogName(TDialog dialog);
