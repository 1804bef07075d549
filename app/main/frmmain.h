#pragma once

#include "app/session/mainview.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPrinter;
class QStackedWidget;
class QTabBar;
class QTabWidget;
class QTextBrowser;
class QToolBar;
class QTreeWidget;
class QSplitter;
class TMainSession;
class TMainCommands;
class TStartup;
class TDrawViewSet;
class TDrawsPage;
class TDrawSheets;
class TKorvelDraw;
class TMatchesPage;
class TMessagesPage;
class TEvent;
class TOrderOfPlayJumps;
class TOrderOfPlaySheets;
class TPlayer;

// The main window: menus and tool bars made from the table of items, the navigation bar, the
// pages and the status bar. It only binds widgets: every decision is the session's and the
// commands', which reach it back through IMainView.
class TfrmMain final : public QMainWindow, public IMainView {
  Q_OBJECT
 public:
  TfrmMain();
  ~TfrmMain() override;

  // The logic the window binds; set once before the window is shown.
  void Bind(TMainSession& session, TMainCommands& commands, TStartup& startup);
  // The QAction of an item of the table; null for none.
  QAction* Action(const QString& name) const { return FActions.value(name, nullptr); }
  QStackedWidget* Pages() const { return FPages; }
  // The tables of the loaded orders of play: the order-of-play page is made with them; set
  // once, after Bind.
  void SetOrderOfPlayViews(class TOrderOfPlayViewSet& views);
  // The order of play's table is rebuilt (rounds or cells changed elsewhere).
  void RebuildOrderOfPlay(class TOrderOfPlay* orderOfPlay);
  class TOrderOfPlayPage* OrderOfPlayPage() const { return FOOPPage; }
  // The roster's "Draws" sub-page, and the draws page's sheets taken away.
  void ShowRosterDraws();
  void ClearDrawSheets();
  // The views of the loaded draws, which the draws page lends its sheets; set once.
  void SetDrawViews(TDrawViewSet& views);
  TMatchesPage* MatchesPage() const { return FMatchesPage; }
  TMessagesPage* MessagesPage() const { return FMessagesPage; }
  // The players list's selected player; none without a selected row.
  TPlayer* SelectedPlayer() const;
  // Selects the player's row, scrolled into view; false when the list does not show him.
  bool SelectPlayerRow(const TPlayer* player);
  TDrawsPage* DrawsPage() const { return FDrawsPage.get(); }
  class TRosterPage* RosterPage() const { return FRosterPage; }
  class TPlayersPage* PlayersPage() const { return FPlayersPage; }
  // The players page's commands; set once the window is bound.
  class TPlayerListCommands* PlayerListCommands() const { return FPlayerListCommands.get(); }

  // ---- IMainView -------------------------------------------------------------------------
  void ShowPage(const TPageInfo& info) override;
  void SetNavigationItems(const std::vector<TNavigationItem>& items) override;
  void ApplyMenus(const TMenuState& state) override;
  void SetCaption(const QString& caption) override;
  void SetEventTreeWidth(int32_t width) override;
  void SetWarningBar(const QString& text) override;
  void SetStatusText(const QString& text) override;
  void ApplySportLook(const TCourtTermCaptions& captions, const QStringList& statisticsColumns) override;
  void Refresh(TViewRefresh refresh) override;
  void ClearViews() override;
  int32_t OverviewSubPage() const override;
  void ShowOverviewSubPage(int32_t index) override;
  int32_t RosterSubPage() const override;
  TEvent* RosterEvent() const override;
  void StepSheet(int32_t page, int32_t delta) override;
  void SetMatchSearchVisible(bool visible, bool focus) override;
  void ShowLogSheet() override;
  std::vector<int32_t> MatchColumnWidths(int32_t list) const override;
  void SetMatchColumnWidths(int32_t list, const std::vector<int32_t>& widths) override;
  void SetWindowSize(int32_t width, int32_t height) override;
  void SetMaximized(bool maximized) override;
  bool IsMaximized() const override;
  void CloseWindow(bool ask) override;
  void SetWarningBarColors(const QColor& brush, const QColor& pen) override;
  void ShowMatchInDraw(TMatch* match) override;
  void ShowMatch(TMatch* match) override;
  void ShowEventStatus(TEvent* event) override;
  void ShowOOPMatch(TMatch* match) override;
  void ShowMatchInOOP(TMatch* match) override;
  void ShowPlayerInEntryList(TEntry* entry, TStageEntry* stageEntry) override;
  void RemoveEntryRows(const TEntry* entry) override;
  IEntryStepper* EntryStepper(const TEntry* entry) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The players page's hooks to the commands, the draws page and the menus.
  void BindPlayersPage();
  // The judo mat planning and weigh-in pages and their commands.
  void BindJudoPages();
  void ShowJudoPage(int32_t page);
  void RefreshJudoEvents();
  void BuildMenus();
  void ShowRecentFiles();
  void BuildPages();
  QWidget* PageFrame(const QString& title, QWidget* body);
  void FillEventTrees();
  // "Show Player" of the notes page: the selected note's player in the players list.
  void ShowNotePlayer();
  // The roster page with its entry lists and the entry commands that act on them.
  void BindRoster();
  // Refills the statistics (2), schedule (3) or log (4) sub-page as it is shown.
  void ShowOverviewList(int32_t index);
  void ShowPrizeMoneyList();
  void ExportLog();
  void UpdateOverview();
  void LoadNotes();
  // A dial button of the notes page: 0 home, 1 office, 2 mobile.
  void DialSelectedNote(int32_t number);
  TEvent* SelectedDrawEvent() const;
  bool SelectDrawEvent(TEvent* event);
  void DrawMouseDown(TKorvelDraw* view, Qt::MouseButton button);
  void DrawChange(TKorvelDraw* view);
  void ShowCourts();

  TMainSession* FSession = nullptr;
  TMainCommands* FCommands = nullptr;
  TStartup* FStartup = nullptr;
  bool FAskOnClose = true;
  bool FClosing = false;

  QHash<QString, QAction*> FActions;
  QHash<QString, QMenu*> FMenus;
  QHash<int32_t, QToolBar*> FPageBars;
  QToolBar* FTournamentBar = nullptr;
  QListWidget* FNavigation = nullptr;
  QLabel* FPageCaption = nullptr;
  QWidget* FWarningBar = nullptr;
  QLabel* FWarning = nullptr;
  QLabel* FStatus = nullptr;
  QLabel* FStatusCount = nullptr;
  QStackedWidget* FPages = nullptr;
  QTabWidget* FOverviewTabs = nullptr;
  class TOverviewBrowser* FOverview = nullptr;
  QTreeWidget* FStatistics = nullptr;
  class TPlayersPage* FPlayersPage = nullptr;
  std::unique_ptr<class TPlayerListCommands> FPlayerListCommands;
  QTreeWidget* FRosterEvents = nullptr;
  QTreeWidget* FDrawEvents = nullptr;
  QTabWidget* FRosterTabs = nullptr;
  QTabWidget* FDrawSheets = nullptr;
  QWidget* FOOPHost = nullptr;
  class TOrderOfPlayPage* FOOPPage = nullptr;
  class TOrderOfPlayViewSet* FOOPViews = nullptr;
  QWidget* FMatchesHost = nullptr;
  class QComboBox* FMatchCourt = nullptr;
  QLabel* FMatchCourtLabel = nullptr;
  QMenu* FPopupCourts = nullptr;
  QMenu* FPopupCourtsFree = nullptr;
  TMatchesPage* FMatchesPage = nullptr;
  TDrawViewSet* FDrawViews = nullptr;
  std::unique_ptr<TDrawSheets> FDrawSheetHost;
  std::unique_ptr<TDrawsPage> FDrawsPage;
  QTreeWidget* FNotes = nullptr;
  class TNotesView* FNotesView = nullptr;
  QWidget* FMessagesHost = nullptr;
  TMessagesPage* FMessagesPage = nullptr;
  class TLogSheet* FLogSheet = nullptr;
  QTreeWidget* FSchedule = nullptr;
  QTreeWidget* FPrizeMoney = nullptr;
  QWidget *FJudoPlanningHost = nullptr, *FWeighInHost = nullptr;
  class TFrame_JudoPlanning* FJudoPlanning = nullptr;
  class TFrame_WeighIn* FWeighIn = nullptr;
  class TCourtUsageSheet* FCourtUsageSheet = nullptr;
  std::unique_ptr<class TCourtStrip> FCourtStrip;
  std::unique_ptr<class IDrawToolViews> FDrawToolViews;
  // The printer the draw prints and reports go to while the window lives.
  std::unique_ptr<QPrinter> FPrinter;
  std::unique_ptr<TOrderOfPlaySheets> FOOPSheetHost;
  std::unique_ptr<TOrderOfPlayJumps> FOOPJumps;
  class TRosterPage* FRosterPage = nullptr;  // owned by the roster's entries sheet
  std::unique_ptr<class TEntryCommands> FEntryCommands;
  std::unique_ptr<class TEntryListCommands> FEntryListCommands;
  // What the reports' page headers and footers print of the open tournament.
  std::unique_ptr<class TTournamentReportSource> FReportSource;
};
