#pragma once

#include "app/roster/entrycolumnsets.h"
#include "app/roster/rosterview.h"
#include "people/entrystepper.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TKorvelListview;
class TMainSession;
class TStageMoves;
class TTournament;

// The roster page: the event trees of the roster and draws pages, one entry list per stage
// of the selected event behind a tab strip, and the event's draw list. The decisions are
// the roster modules' (columns, order, cells, menu, moves); the page only binds them.
class TRosterPage final : public QObject, public IRosterView, public IEntryStepper {
  Q_OBJECT
 public:
  // The trees, the host of the stage lists and the host of the draw list are the window's.
  TRosterPage(TMainSession& session, QTreeWidget& rosterTree, QTreeWidget& drawTree, QWidget& entriesHost,
              QWidget& drawsHost);
  ~TRosterPage() override;

  // The window's action of a name (none when absent); the popup offers those.
  std::function<QAction*(const QString& name)> Action;
  // Runs a command of the window by its action name.
  std::function<void(const QString& name)> Execute;
  // The roster's caption line.
  std::function<void(const QString& caption)> SetCaption;
  // Whether the roster page and its "Entries" sub-page are shown.
  std::function<bool()> EntriesShown;
  // The draws page rebuilds its sheets for the selected event.
  std::function<void()> ShowDraws;
  // Opens a player's flags and code violations, and a player's properties.
  std::function<void(TPlayer*)> ShowPlayerFlags;
  std::function<void(TPlayer*)> ShowPlayerCodeViolations;
  std::function<void(TPlayer*)> PlayerProperties;

  // Rebuilds both trees (leagues with their events), keeping each tree's selection.
  void ShowEvents();
  // Selects the event or league in both trees and refreshes the roster and the draws.
  void SelectEventInTrees(void* object);
  void ShowRoster();
  // Shows the roster page: the first event of the tree is selected when none is.
  void SelectFirstEvent();
  // Shows the draws page: the same for the draws tree.
  void SelectFirstDrawEvent();
  void UpdateRosterCaption(int32_t tabIndex);
  void Clear();

  // The lists of the selected event, one per stage in the event's stage order.
  const std::vector<TKorvelListview*>& EntryListviews() const { return FLists; }
  TKorvelListview* GetActiveEntryListview() const;
  TKorvelListview* GetStageEntryListview(const TStage* stage) const;
  TKorvelListview* DrawList() const { return FDrawList; }
  QTabBar* Tabs() const { return FTabs; }
  // The entry list of the stage's tab at that index is shown.
  void ShowTab(int32_t index);
  // The right click on the active list: the popup, built for this click.
  std::unique_ptr<QMenu> BuildPopup();

  // ---- IRosterView -------------------------------------------------------------------------
  TEvent* RosterEvent() const override;
  TStage* SelectedStage() const override;
  bool EntriesPageActive() const override;
  bool HasActiveList() const override { return GetActiveEntryListview() != nullptr; }
  int32_t ActiveListTag() const override;
  std::vector<TEntry*> ListEntries() const override;
  std::vector<TEntry*> SelectedEntries() const override;
  std::vector<int32_t> ListColumnIDs() const override;
  void RemoveEntryRows(const TEntry* entry) override;
  void RemoveActiveRow(const TEntry* entry) override;
  bool SelectEntryRow(const TEntry* entry) override;
  void SelectFocusedRow() override;
  void ShowEntries() override;
  void FillStageEntryLists() override;
  void UpdateStageTabCaptions() override;
  void UpdateAcceptanceStatus() override;
  void ResortActiveList() override;
  void RepaintActiveList() override;

  // ---- IEntryStepper: the entry dialog's Previous and Next on the active list ----------------
  TEntry* StepEntry(int32_t delta) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Selects the tree's first event node when no node is current.
  void SelectFirstEventOf(QTreeWidget& tree);
  // The stage tabs and their lists go; the draw list stays.
  void ClearEntryLists();
  TKorvelListview* NewEntryList(TStage* stage);
  void BuildColumns();
  TEvent* TreeEvent(const QTreeWidget& tree) const;
  void TreeChanged(QTreeWidget* tree);
  int32_t CompareRows(TKorvelListview* list, const TEntry* a, const TEntry* b) const;
  void PaintRow(TKorvelListview* list, QPainter& painter, int32_t row, const QRect& rect, bool selected);
  void ColumnClicked(TKorvelListview* list);
  void DoubleClicked(TKorvelListview* list, const QPoint& at);
  QString TipAt(TKorvelListview* list, const QPoint& at) const;
  // The column id and player under a point of a list's viewport; 0 without one.
  std::pair<int32_t, TPlayer*> CellAt(TKorvelListview* list, const QPoint& at) const;
  const TEntryColumnSet* ColumnsOf(const TKorvelListview* list) const;
  TStage* StageOf(const TKorvelListview* list) const;
  TStageMoves& Moves();

  TMainSession& FSession;
  QTreeWidget& FRosterTree;
  QTreeWidget& FDrawTree;
  class QTextBrowser* FAcceptance = nullptr;
  QTabBar* FTabs = nullptr;
  QStackedWidget* FPages = nullptr;
  TKorvelListview* FDrawList = nullptr;
  std::vector<TKorvelListview*> FLists;
  std::vector<TEntryColumnSet> FColumns;  // of FLists, by index
  std::vector<TStage*> FStages;           // of FLists, by index
  TEvent* FShownEvent = nullptr;
  int32_t FEntrySortColumn = 0;
  bool FBuilding = false;
  std::unique_ptr<TStageMoves> FMoves;
};
