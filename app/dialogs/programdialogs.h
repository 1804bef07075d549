#pragma once

#include "app/dialogs/dialogfactory.h"

#include <QPointer>
#include <functional>
#include <map>
#include <memory>

class IMasterListUpdates;
class ISyncTransport;
class IReportRunner;
class IUserInterface;
class TPlayerDatabase;
class QDialog;
class QWidget;
class TDrawViewSet;
class TOrderOfPlayViewSet;
class TLiveLinks;
class TMainSession;
class TMessageCommands;
class TReceiptReport;
class TTournament;
struct TIntegerSettings;
struct TOnlineResultsServices;

// The tournament's match capacity over every day and slot, as making draws shows it.
int32_t TournamentCapacity(TTournament& tournament);

// The dialogs the program has: the About box, the options, the match dialog, the file wizards,
// the press results, the draw tools, the draw prints, the tournament properties of the general
// edition, saving as a new tournament, the close confirmation, the player and messaging dialogs,
// the live links' windows, the player matches and the prints of the Reports menu that are built.
// Every other dialog is absent until its subsystem is built.
class TProgramDialogs final : public TAbsentDialogs {
 public:
  // Shows one print of the Reports menu with what its command collected.
  using TPrint = std::function<void(const TPrintRequest& request)>;

  TProgramDialogs();
  ~TProgramDialogs() override;

  void SetOwner(QWidget* owner) { FOwner = owner; }
  // The dialogs' questions and messages go here.
  void SetUserInterface(IUserInterface* ui) { FUI = ui; }
  // The backup and restore wizards work on the session's tournament file.
  void SetSession(TMainSession* session) { FSession = session; }
  // The draw views the draw prints show; the draw dialogs need the session as well.
  void SetDrawViews(TDrawViewSet* views) { FDrawViews = views; }
  // The order-of-play tables whose conflict marks a result recomputes.
  void SetOrderOfPlayViews(TOrderOfPlayViewSet* views) { FOOPViews = views; }
  // The live links' dialogs work on these.
  void SetLinks(TLiveLinks* links) { FLinks = links; }
  // The open tournament's web site setting, for the options' help link.
  std::function<QString()> OrganizationWebsite;
  // ---- publishing (programdialogs_online.cpp)
  void ShowPublish() override;
  void ShowInternetEntries() override;
  void DownloadSignIn() override;
  void ShowUploadResults() override;
  void ShowOnlineResults() override;
  void ShowDownloadAcceptance() override;
  void ShowTournamentTV() override;
  void ShowMaakHTML() override;
  void ShowTournamentDefinitions() override;
  bool ShowStartTournament() override;
  bool Has(TDialog dialog) const override;
  void ShowAbout() override;
  bool ShowOptions(int32_t page) override;
  bool ShowMatchProperties(TMatch* match, bool autoCompleteScore, const TLivePrefill* prefill) override;
  void ShowDrawClear() override;
  void ShowLinks(TDraw* draw) override;
  void ShowEntryExclude() override;
  void ShowPrintDraws(TKorvelDraw* onlyView) override;
  void ShowPrintDrawsQOR(TKorvelDraw* onlyView) override;
  void ShowBackupWizard() override;
  void ShowRestoreWizard(const QString& backupFile) override;
  void ShowPressResults() override;
  bool ShowTournamentProperties(TPropertiesPage page) override;
  void ShowSaveAsNewTournament() override;
  bool ShowConfirmClose(const QString& question, const TCloseCommands& commands) override;
  int32_t SelectSurface() override;
  // ---- messaging (programdialogs_messages.cpp)
  bool ShowMailPlayers(const TMailPlayersRequest& request) override;
  void ShowMessageWizard() override;
  void ShowMailAllMatches(const std::vector<TPlayer*>& players) override;
  void ShowFirstMatchMail() override;
  void ShowPlayerNotWarned() override;
  // The not-warned list and the match dialog compose their messages through the main
  // window's commands.
  void SetMessaging(TMessageCommands* messaging) { FMessaging = messaging; }
  bool DoPlayerProperties(TPlayer* player, TEvent* event, IPlayerStepper* stepper) override;
  void ShowPlayerCodeViolations(TPlayer* player) override;
  TPlayer* SelectPlayer() override;
  std::vector<TPlayer*> SelectPlayers() override;
  std::vector<TDraw*> SelectDraws(bool roundRobinOnly) override;
  bool ShowClubs() override;
  bool ShowNoteProperties(TNote* note) override;
  bool ShowWithdrawalProperties(TWithDrawal* withdrawal) override;
  void ShowMessageProperties(const std::vector<TTournamentMessage*>& list, int32_t index) override;
  TMatch* FindPlayerInDraw(const std::vector<std::pair<QString, TMatch*>>& views) override;
  TOrderOfPlayItem* FindPlayerInOOP(const std::vector<TOrderOfPlayItem*>& cells) override;
  TStageEntry* FindPlayerInEntryLists(TPlayer* player) override;
  void ShowTVInterface() override;
  void ShowFinishedMatches() override;
  void ShowNetwork() override;
  void ShowLiveDraw() override;
  void ShowPlayerMatches(TPlayer* player) override;
  void ShowPrint(TDialog print, const TPrintRequest& request) override;
  std::optional<QString> ShowFinesFooter() override;
  // ---- event set-up (programdialogs_events.cpp)
  TEvent* SelectEvent(TEvent* sourceEvent) override;
  bool ShowStageProperties(TStage* stage) override;
  bool ShowEntryOffence(TCodeViolation* violation) override;
  // The flags and fees dialogs of the edition and organization, one after the other.
  void ShowPlayerFlags(TPlayer* player) override;
  void ShowStandings(TDraw* draw) override;
  bool ShowDrawFooter(TDraw* draw) override;
  // ---- the order of play (programdialogs_orderofplay.cpp)
  void ShowDrawLocation() override;
  void ShowMatchPriorities() override;
  void ShowConvertOrderOfPlay() override;
  void ShowFillOOP(const std::vector<TMatch*>& matches, TOrderOfPlay* orderOfPlay) override;
  bool ShowOOPProperties(TOrderOfPlay* orderOfPlay, int32_t page) override;
  bool ShowOOPItemProperties(TOrderOfPlayItem* item) override;
  void ShowOOPMatchSigns(const std::vector<TMatch*>& matches, bool showRound) override;
  // Told of an order of play whose rounds or cells the conversion changed, so that its view
  // is rebuilt and its conflicts shown.
  std::function<void(TOrderOfPlay*)> OrderOfPlayChanged;
  // ---- draw tools (programdialogs_draws.cpp)
  void ShowAutoAccept(TEvent* event) override;
  void ShowAutoSeed(TEvent* event, TStage* stage) override;
  void ShowMakeAllDraws() override;
  void ShowCalculation() override;
  // ---- draw wizards (programdialogs_draws.cpp)
  void ShowMakeSwissLadder(TDraw* draw, int32_t round) override;
  void ShowDrawLayout() override;
  void ShowDrawWizard(TEvent* event) override;
  TDrawPropertiesResult ShowDrawProperties(TDraw* draw) override;
  // ---- league import and updates (programdialogs_onlinetools.cpp)
  void ShowImportOnlineCompetitie() override;
  void ShowAutoUpdate() override;
  // The draw wizards of one stage, the placing of qualifiers and the wizards' simulations.
  void ShowAutoLoot(TStage* stage) override;
  void ShowFederationDrawWizard(TStage* stage) override;
  void ShowMakeDrawQualifiers(TDraw* draw) override;
  void RunDrawSimulation(TDraw* draw) override;
  void RunFederationDrawSimulation(TStage* stage) override;
  std::optional<TSelectEntryChoice> ShowSelectEntry(TMatch* position, const std::vector<TStageEntry*>& stageEntries,
                                                    const std::vector<TStageEntry*>* allEntries,
                                                    const std::vector<TLink*>& links) override;
  void ShowMatchNumbers() override;
  // ---- merging players, partners, sections and the chip list (programdialogs_sections.cpp)
  bool ShowMergePlayer(TPlayer* player1, TPlayer* player2) override;
  bool ShowReplacePartner(TEntry* entry) override;
  void ShowSplitEvent(TEvent* event) override;
  void ShowRatingSections() override;
  bool ShowChipList(TStage* stage, TEntry* entry) override;
  // ---- the player database and the entry dialogs (programdialogs_playerdb.cpp)
  void OpenPlayerDatabase() override;
  void ExportToPlayerDatabase() override;
  std::vector<TPlayer*> ShowPlayerDatabase() override;
  void ShowEmailPlayerDatabase() override;
  void ShowImportPlayers() override;
  void ShowImportClubs() override;
  void ShowImportEntries() override;
  void DownloadPlayerDatabase() override;
  void ShowImportRanking() override;
  void ShowFixtures() override;
  void ShowRoundRobinResults(TKorvelDraw* view) override;
  void ShowImportResults() override;
  void ShowImportSchedule() override;
  void ClearPlayerDatabase() override;
  void ExportPlayerDatabaseWorkbook() override;
  TEntry* ShowInsertPlayer(TEvent* event, int32_t entryList, TStage* stage) override;
  bool ShowEntryProperties(TEntry* entry, IEntryStepper* stepper) override;
  // ---- the federation's imports (programdialogs_federation.cpp)
  void ShowFederationImport(bool reDownload) override;
  void ShowPlayerValidationDB() override;
  void ShowQORResults() override;
  void ShowOnlineResultsQOR() override;
  void ShowLTAResults() override;
  void ShowPlayerValidation(const std::vector<TPlayer*>& players) override;
  void ShowQORJuniorValidation() override;
  void ShowPlayerValidationInteractive() override;
  void ShowTournamentWizard(const QString& tournamentCode, const QString& userName) override;
  // The transport of the master-list download; null: the program's own.
  ISyncTransport* MasterListTransport = nullptr;
  // The user's player database, open from the start for the whole run.
  TPlayerDatabase& PlayerDatabase() { return *FPlayerDatabase; }
  // The file the start opens; empty: the user's data folder's.
  void SetPlayerDatabaseFile(const QString& fileName) { FPlayerDatabaseFile = fileName; }
  // What the federation's master list adds to a player: the look-up over the player database
  // unless a test puts its own here to observe the calls.
  void SetMasterListUpdates(IMasterListUpdates* updates) { FMasterList = updates; }
  // ---- planning windows (programdialogs_planning.cpp)
  bool ShowPlanning(TMatch* match) override;
  void ShowNextMatchWarned(TMatch* match) override;
  void ShowScheduleValidation() override;
  void ShowConflicts() override;
  void ShowPlayerRestTime() override;
  void ShowConflictSingleDouble() override;
  void ShowCourtPlanning() override;
  void ShowPlanMultiRound() override;
  void ShowAutoPlan() override;
  void ShowPlanRound(TMatch* match, TMatchList& matches, int32_t planType) override;
  // The print table: a print is present once its entry is set. Report issues add theirs.
  void SetPrint(TDialog print, TPrint show);
  // The fee receipt report; the receipts print is present once it is set.
  void SetReceiptReport(std::function<std::unique_ptr<TReceiptReport>()> makeReceipt);
  // How reports run; the preview window and the current printer unless set.
  void SetReportRunner(IReportRunner* runner) { FRunner = runner; }
  IReportRunner& ReportRunner();
  // Runs a modal dialog and gives its result; empty: exec(). Tests drive the dialog here.
  std::function<int(QDialog&)> RunDialog;

 private:
  int Run(QDialog& dialog);
  // The budget, the bank files, the group payments, the receipts and the prize money.
  void InstallMoneyPrints();
  // The junior edition's choice of the master-list player of an imported junior; empty: none.
  QString ChooseJuniorPlayer(TPlayer& player);
  // The master list's additions: the test's, else the look-up over the open player database;
  // none without one.
  IMasterListUpdates* MasterListUpdates(class TMasterListLookup& lookup);
  // The federation service and the open file's check-point of the online results.
  TOnlineResultsServices OnlineResultsServices();
  // The player dialog, on `page`, with the event chosen; true for OK.
  bool RunPlayerProperties(TPlayer* player, TEvent* event, IPlayerStepper* stepper, int32_t page);

  QPointer<QWidget> FOwner;
  IUserInterface* FUI = nullptr;
  TMainSession* FSession = nullptr;
  TDrawViewSet* FDrawViews = nullptr;
  TOrderOfPlayViewSet* FOOPViews = nullptr;
  TMessageCommands* FMessaging = nullptr;
  TLiveLinks* FLinks = nullptr;
  IReportRunner* FRunner = nullptr;
  std::unique_ptr<IReportRunner> FProgramRunner;
  std::map<TDialog, TPrint> FPrints;
  std::unique_ptr<TPlayerDatabase> FPlayerDatabase;
  QString FPlayerDatabaseFile;
  IMasterListUpdates* FMasterList = nullptr;

  void InstallPrints();
  // The weigh lists and cards, coach lists and cards, mat planning, pool sheets and the judo
  // draws of several events (programprints_judo.cpp).
  void InstallJudoPrints();

 public:
  void ShowJudoMakeEvents() override;

 private:
  // The open tournament's integer settings.
  TIntegerSettings TournamentSettings();
  // The round-robin, entry, final-position, winner and club prints (programprints_lists.cpp).
  void InstallListPrints();
  // The federation's lists and the officiating reports (programprints_federation.cpp).
  void InstallFederationPrints();
  // The score sheets, cards, signs, match forms and result forms (programprints.cpp).
  void InstallMatchSheetPrints();
  // The order-of-play prints and schedule reports (programprints_orderofplay.cpp).
  void InstallOrderOfPlayPrints();
  // What the schedule lists need of the window.
  struct TScheduleListServices ScheduleListServices();
};
