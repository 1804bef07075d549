#include "app/roster/rosterpage.h"

#include "app/roster/acceptancestatus.h"
#include "app/icons/smallimages.h"
#include "app/roster/entrycells.h"
#include "app/roster/entryrowpainter.h"
#include "app/roster/stagemoves.h"
#include "app/session/mainsession.h"
#include "app/session/pages.h"
#include "controls/korvellistview.h"
#include "foundation/commandguard.h"
#include "foundation/daylog.h"
#include "foundation/programcontext.h"
#include "foundation/utilities.h"
#include "model/information/reportcolumn.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/people/entryrowcompare.h"
#include "model/vocabulary/vocabulary.h"
#include "storage/dm.h"
#include "storage/settings.h"

#include <QHeaderView>
#include <algorithm>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum TNodeKind { nkEvent = 1, nkLeague = 2 };
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int32_t kLeagueImage = 288;
constexpr int32_t kLeagueOpenImage = 289;

// Rows of a fixed height: two player lines in doubles events, one otherwise.
class TEntryRowDelegate final : public QStyledItemDelegate {
 public:
  TEntryRowDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), FHeight(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), FHeight};
  }

 private:
  int FHeight;
};

void* NodeData(const QTreeWidgetItem* item) {
  return item ? item->data(0, Qt::UserRole).value<void*>() : nullptr;
}

// The first node in node order whose data is the object.
QTreeWidgetItem* FindTreeNodeByData(QTreeWidget& tree, const void* data) {
  if (!data)
    return nullptr;
  for (QTreeWidgetItemIterator it(&tree); *it; ++it)
    if (NodeData(*it) == data)
      return *it;
  return nullptr;
}

QTreeWidgetItem* NewNode(QTreeWidget& tree, QTreeWidgetItem* parent, const QString& caption, void* data, int kind,
                         int32_t image) {
  auto* item = parent ? new QTreeWidgetItem(parent, {caption}) : new QTreeWidgetItem(&tree, {caption});
  item->setData(0, Qt::UserRole, QVariant::fromValue(data));
  item->setData(0, kKindRole, kind);
  item->setIcon(0, smallimages::Icon(image));
  return item;
}

QString StageTabCaption(const TStage* stage) {
  return QStringLiteral("%1 - %2").arg(stage->Name).arg(stage->StageEntries().Count());
}

// The list keeps its items itself: the rows of the entry go by filling it again without them.
void DropEntryRows(TKorvelListview& list, const TEntry* entry) {
  std::vector<TListItem> keep;
  for (int32_t row = 0; row < list.ItemCount(); ++row)
    if (list.Item(row).Data != entry)
      keep.push_back(list.Item(row));
  if (int32_t(keep.size()) == list.ItemCount())
    return;
  list.BeginUpdate();
  list.ClearItems();
  for (const TListItem& item : keep)
    list.AddItem(item);
  list.EndUpdate();
}

Qt::Alignment ListAlignment(TAlignment alignment) {
  return alignment == taRightJustify ? Qt::AlignRight : alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
}

}  // namespace

TRosterPage::TRosterPage(TMainSession& session, QTreeWidget& rosterTree, QTreeWidget& drawTree, QWidget& entriesHost,
                         QWidget& drawsHost)
    : QObject(&entriesHost), FSession(session), FRosterTree(rosterTree), FDrawTree(drawTree) {
  auto* entriesLayout = new QVBoxLayout(&entriesHost);
  entriesLayout->setContentsMargins(0, 0, 0, 0);
  FPages = new QStackedWidget(&entriesHost);
  FPages->setObjectName(QStringLiteral("pgEntries"));
  FTabs = new QTabBar(&entriesHost);
  FTabs->setObjectName(QStringLiteral("TabSetEntries"));
  FTabs->setShape(QTabBar::RoundedSouth);
  FTabs->setExpanding(false);
  // The federation editions summarise the shown list above it; the general edition has no summary.
  FAcceptance = new QTextBrowser(&entriesHost);
  FAcceptance->setObjectName(QStringLiteral("HTMLViewer2"));
  FAcceptance->setMaximumHeight(130);
  // The page's cell widths were measured for a narrower face: a caption keeps to one line
  // and widens its cell rather than breaking mid-word.
  FAcceptance->document()->setDefaultStyleSheet(QStringLiteral("th, td { white-space: nowrap; }"));
  FAcceptance->setVisible(IsFederationEdition());
  entriesLayout->addWidget(FAcceptance);
  entriesLayout->addWidget(FPages, 1);
  entriesLayout->addWidget(FTabs);
  connect(FTabs, &QTabBar::currentChanged, this, [this](int index) {
    if (!FBuilding)
      ShowTab(index);
  });

  auto* drawsLayout = new QVBoxLayout(&drawsHost);
  drawsLayout->setContentsMargins(0, 0, 0, 0);
  FDrawList = new TKorvelListview(&drawsHost);
  FDrawList->setObjectName(QStringLiteral("lvRosterDraw"));
  FDrawList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FDrawList->installEventFilter(this);
  FDrawList->viewport()->installEventFilter(this);
  drawsLayout->addWidget(FDrawList);

  for (QTreeWidget* tree : {&FRosterTree, &FDrawTree}) {
    connect(tree, &QTreeWidget::currentItemChanged, this, [this, tree] { TreeChanged(tree); });
    connect(tree, &QTreeWidget::itemExpanded, this,
            [](QTreeWidgetItem* item) { item->setIcon(0, smallimages::Icon(kLeagueOpenImage)); });
    connect(tree, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem* item) { item->setIcon(0, smallimages::Icon(kLeagueImage)); });
  }
}

TRosterPage::~TRosterPage() = default;

TStageMoves& TRosterPage::Moves() {
  if (!FMoves) {
    FMoves = std::make_unique<TStageMoves>(FSession.Tournament(), FSession.UI(), FSession.Dialogs());
    FMoves->WithdrawalDeadline = [this] {
      TSettings& settings = FSession.DM().Settings();
      return TDateTime(settings.GetSettingFloat(QStringLiteral("WithdrawalDate"), 0) +
                       settings.GetSettingFloat(QStringLiteral("WithdrawalTime"), 0));
    };
  }
  return *FMoves;
}

// ---- trees -------------------------------------------------------------------------------------

TEvent* TRosterPage::TreeEvent(const QTreeWidget& tree) const {
  const QTreeWidgetItem* item = tree.currentItem();
  return item && item->data(0, kKindRole).toInt() == nkEvent ? static_cast<TEvent*>(NodeData(item)) : nullptr;
}

void TRosterPage::ShowEvents() {
  TTournament& t = FSession.Tournament();
  // The lists may show an event that is gone now.
  if (FShownEvent && (!FSession.IsOpen() || t.Events().IndexOf(FShownEvent) < 0))
    Clear();
  QTreeWidget* trees[] = {&FRosterTree, &FDrawTree};
  void* selected[] = {NodeData(FRosterTree.currentItem()), NodeData(FDrawTree.currentItem())};
  for (QTreeWidget* tree : trees) {
    tree->blockSignals(true);
    tree->clear();
  }
  if (FSession.IsOpen()) {
    t.Events().Sort();
    for (QTreeWidget* tree : trees) {
      tree->setRootIsDecorated(t.Leagues().Count() > 0);
      for (TLeague* league : t.Leagues())
        NewNode(*tree, nullptr, league->Name, league, nkLeague, kLeagueImage);
      for (TEvent* event : t.Events()) {
        QTreeWidgetItem* leagueNode = event->League() ? FindTreeNodeByData(*tree, event->League()) : nullptr;
        QTreeWidgetItem* node = NewNode(*tree, leagueNode, event->Name, event, nkEvent,
                                        GetEventStatusImageIndex(event->Status()));
        node->setToolTip(0, QStringLiteral("%1 [%2]").arg(event->Name, EventStatusToText(event->Status())));
        if (leagueNode)
          leagueNode->setExpanded(true);
      }
    }
  }
  for (int i = 0; i < 2; ++i) {
    if (QTreeWidgetItem* node = FindTreeNodeByData(*trees[i], selected[i]))
      trees[i]->setCurrentItem(node);
    trees[i]->blockSignals(false);
  }
}

void TRosterPage::TreeChanged(QTreeWidget* tree) {
  RunGuarded(FSession.UI(), [this, tree] {
    SelectEventInTrees(NodeData(tree->currentItem()));
    FSession.View().Refresh(TViewRefresh::UpdateStatusCount);
  });
}

void TRosterPage::SelectEventInTrees(void* object) {
  if (!FSession.IsOpen())
    return;
  for (QTreeWidget* tree : {&FRosterTree, &FDrawTree}) {
    tree->blockSignals(true);
    if (QTreeWidgetItem* node = FindTreeNodeByData(*tree, object)) {
      tree->setCurrentItem(node);
      tree->scrollToItem(node);
    }
    tree->blockSignals(false);
  }
  ShowRoster();
  ShowEntries();
  if (ShowDraws)
    ShowDraws();
}

void TRosterPage::SelectFirstEventOf(QTreeWidget& tree) {
  if (!FSession.IsOpen() || tree.currentItem())
    return;
  // The tree's change handler refreshes the roster and draws pages for it.
  for (QTreeWidgetItemIterator it(&tree); *it; ++it)
    if ((*it)->data(0, kKindRole).toInt() == nkEvent) {
      tree.setCurrentItem(*it);
      return;
    }
}

void TRosterPage::SelectFirstEvent() {
  SelectFirstEventOf(FRosterTree);
}

void TRosterPage::SelectFirstDrawEvent() {
  SelectFirstEventOf(FDrawTree);
}

void TRosterPage::ClearEntryLists() {
  FBuilding = true;
  // A rebuild may run inside a list's own event (a double click's properties, a key, the
  // popup): the old lists are cut loose from the page and freed once that event is done.
  for (TKorvelListview* list : FLists) {
    list->removeEventFilter(this);
    list->viewport()->removeEventFilter(this);
    list->selectionModel()->disconnect(this);
    list->OnCompare = nullptr;
    list->OnDrawItem = nullptr;
    list->OnColumnClick = nullptr;
    list->hide();
    list->setObjectName(QString());
    FPages->removeWidget(list);
    list->deleteLater();
  }
  FLists.clear();
  FColumns.clear();
  FStages.clear();
  while (FTabs->count() > 0)
    FTabs->removeTab(0);
  FShownEvent = nullptr;
  FBuilding = false;
}

void TRosterPage::Clear() {
  ClearEntryLists();
  FDrawList->ClearItems();
}

// ---- stage lists ----------------------------------------------------------------------------------

TEvent* TRosterPage::RosterEvent() const {
  return TreeEvent(FRosterTree);
}

TStage* TRosterPage::SelectedStage() const {
  const int index = FTabs->currentIndex();
  return index >= 0 && size_t(index) < FStages.size() ? FStages[size_t(index)] : nullptr;
}

bool TRosterPage::EntriesPageActive() const {
  return EntriesShown ? EntriesShown() : true;
}

TKorvelListview* TRosterPage::GetActiveEntryListview() const {
  const int index = FPages->currentIndex();
  return index >= 0 && size_t(index) < FLists.size() ? FLists[size_t(index)] : nullptr;
}

TKorvelListview* TRosterPage::GetStageEntryListview(const TStage* stage) const {
  for (size_t i = 0; stage && i < FLists.size(); ++i)
    if (FStages[i] == stage)
      return FLists[i];
  return nullptr;
}

const TEntryColumnSet* TRosterPage::ColumnsOf(const TKorvelListview* list) const {
  for (size_t i = 0; i < FLists.size(); ++i)
    if (FLists[i] == list)
      return &FColumns[i];
  return nullptr;
}

TStage* TRosterPage::StageOf(const TKorvelListview* list) const {
  for (size_t i = 0; i < FLists.size(); ++i)
    if (FLists[i] == list)
      return FStages[i];
  return nullptr;
}

int32_t TRosterPage::ActiveListTag() const {
  const TStage* stage = StageOf(GetActiveEntryListview());
  return stage ? stage->ID() : 0;
}

TKorvelListview* TRosterPage::NewEntryList(TStage* stage) {
  auto* list = new TKorvelListview(FPages);
  list->setObjectName(QStringLiteral("lvEntries%1").arg(FLists.size()));
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->OwnerDraw = true;
  list->SortColumn = FEntrySortColumn;
  const bool doubles = FShownEvent && FShownEvent->IsDoubles();
  list->setItemDelegate(new TEntryRowDelegate(doubles ? 33 : 16, list));
  if (IsFederationEdition()) {
    QFont font = list->HeaderFont();
    font.setPointSize(7);
    list->SetHeaderFont(font);
    list->HeaderMultiLine = true;
    list->SetHeaderHeight(35);
    list->SetHeaderOwnerDraw(true);
  } else {
    QFont font = list->HeaderFont();
    font.setPointSize(8);
    list->SetHeaderFont(font);
    list->SetHeaderHeight(13);
  }
  list->OnCompare = [this](TKorvelListview* sender, const TListItem& a, const TListItem& b) {
    return CompareRows(sender, static_cast<const TEntry*>(a.Data), static_cast<const TEntry*>(b.Data));
  };
  list->OnDrawItem = [this](TKorvelListview* sender, QPainter& painter, int32_t row, const QRect& rect,
                            bool selected) { PaintRow(sender, painter, row, rect, selected); };
  list->OnColumnClick = [this](TKorvelListview* sender, int32_t) { ColumnClicked(sender); };
  connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, list, stage] {
    if (FBuilding)
      return;
    const int32_t row = list->Selected();
    stage->SelectedEntry = row >= 0 ? static_cast<TEntry*>(list->Item(row).Data) : nullptr;
  });
  list->installEventFilter(this);
  list->viewport()->installEventFilter(this);
  return list;
}

void TRosterPage::ShowEntries() {
  TEvent* event = RosterEvent();
  // The remembered tab is an index: a stage put in front of the shown one (a play-off stage
  // from the draw wizard) would otherwise move the page onto another stage.
  const TStage* shown = event && event == FShownEvent ? SelectedStage() : nullptr;
  ClearEntryLists();
  if (!event)
    return;
  FBuilding = true;
  FShownEvent = event;
  event->Stages().Sort();
  if (const int32_t index = event->Stages().IndexOf(shown); index >= 0)
    event->LastVisibleRoster = index;
  for (TStage* stage : event->Stages()) {
    FTabs->addTab(StageTabCaption(stage));
    TKorvelListview* list = NewEntryList(stage);
    FPages->addWidget(list);
    FLists.push_back(list);
    FStages.push_back(stage);
  }
  BuildColumns();
  int32_t chosen = 0;
  const int32_t count = FTabs->count();
  if (event->LastVisibleRoster >= 0 && event->LastVisibleRoster < count) {
    chosen = event->LastVisibleRoster;
  } else {
    for (int32_t i = 0; i < count; ++i)
      if (FStages[size_t(i)]->StageType == 1) {
        chosen = i;
        break;
      }
  }
  FBuilding = false;
  if (count > 0)
    ShowTab(chosen);
  FillStageEntryLists();
}

void TRosterPage::ShowTab(int32_t index) {
  if (index < 0 || index >= FTabs->count())
    return;
  FBuilding = true;
  FTabs->setCurrentIndex(index);
  FBuilding = false;
  FPages->setCurrentIndex(index);
  if (FShownEvent)
    FShownEvent->LastVisibleRoster = index;
  UpdateRosterCaption(index);
  UpdateAcceptanceStatus();
}

void TRosterPage::BuildColumns() {
  TTournament& t = FSession.Tournament();
  if (!FShownEvent)
    return;
  if (t.EntryColumns().Count() == 0)
    t.EntryColumns().InitEntryColumns();
  std::vector<int32_t> stageTypes;
  for (const TStage* stage : FStages)
    stageTypes.push_back(stage->StageType);
  FColumns = BuildEntryColumns(TEntryColumnSettings::Of(t), t.EntryColumns(), FShownEvent->MatchType(), stageTypes,
                               FShownEvent->ParaClass != nullptr);
  for (size_t i = 0; i < FLists.size(); ++i) {
    TKorvelListview* list = FLists[i];
    std::vector<TListColumn> columns;
    for (const TEntryColumnDef& def : FColumns[i])
      columns.push_back({def.Caption, def.FixedWidth > 0 ? def.FixedWidth : def.Width, ListAlignment(def.Alignment)});
    list->BeginUpdate();
    list->SetColumns(columns);
    for (size_t c = 0; c < FColumns[i].size(); ++c)
      list->header()->setSectionResizeMode(int(c), FColumns[i][c].FixedWidth > 0 ? QHeaderView::Fixed
                                                                                 : QHeaderView::Interactive);
    list->EndUpdate();
    list->SortColumn = ClampedSortColumn(list->SortColumn, int32_t(columns.size()));
  }
}

void TRosterPage::FillStageEntryLists() {
  if (!FShownEvent)
    return;
  FBuilding = true;
  for (size_t i = 0; i < FLists.size(); ++i) {
    TKorvelListview* list = FLists[i];
    TStage* stage = FStages[i];
    list->BeginUpdate();
    list->ClearItems();
    for (TStageEntry* stageEntry : stage->StageEntries())
      if (stageEntry->Entry())
        list->AddItem({QString(), {}, false, stageEntry->Entry(), smallimages::Entry, -1});
    const TEntryColumnSet& columns = FColumns[i];
    const int32_t sortColumn = list->SortColumn;
    if (sortColumn >= 0 && size_t(sortColumn) < columns.size() &&
        !HasEntryRowRule(Program().Edition, columns[size_t(sortColumn)].ColumnID) && Program().Edition == edMVJX)
      WriteLog(QStringLiteral("Not Handled: Column with tag %1").arg(columns[size_t(sortColumn)].ColumnID));
    list->AlphaSort();
    list->EndUpdate();
    if (stage->SelectedEntry)
      for (int32_t row = 0; row < list->ItemCount(); ++row)
        if (list->Item(row).Data == stage->SelectedEntry) {
          list->SetSelected(row);
          list->scrollTo(list->model()->index(row, 0));
          break;
        }
  }
  FBuilding = false;
  UpdateStageTabCaptions();
  UpdateAcceptanceStatus();
}

void TRosterPage::UpdateAcceptanceStatus() {
  if (!IsFederationEdition())
    return;
  TEvent* event = RosterEvent();
  if (!event) {
    FAcceptance->clear();
    return;
  }
  const TStage* stage = HasActiveList() ? event->Stages().ItemByID(ActiveListTag()) : nullptr;
  if (!stage)
    return;
  const std::vector<TEntry*> entries = ListEntries();
  TAcceptanceInput input;
  input.Edition = Program().Edition;
  input.Event = event;
  input.Stage = stage;
  input.Entries.assign(entries.begin(), entries.end());
  FAcceptance->setHtml(AcceptanceStatusForView(BuildAcceptanceStatus(input)));
}

void TRosterPage::UpdateStageTabCaptions() {
  for (size_t i = 0; i < FStages.size() && int(i) < FTabs->count(); ++i)
    FTabs->setTabText(int(i), StageTabCaption(FStages[i]));
}

void TRosterPage::UpdateRosterCaption(int32_t tabIndex) {
  // The draws page shares the event trees; its caption stays its own.
  if (tabIndex == -1 || !FShownEvent || !SetCaption || FSession.ActivePage() != pgRoster)
    return;
  const TStage* stage = tabIndex < int32_t(FStages.size()) ? FStages[size_t(tabIndex)] : nullptr;
  QString caption = QStringLiteral("     Roster");
  if (stage)
    caption += QStringLiteral(" - ") + stage->Name;
  if (IsFederationEdition()) {
    const TKorvelListview* list = GetActiveEntryListview();
    const TEntryColumnSet* columns = ColumnsOf(list);
    if (list && columns && list->SortColumn >= 0 && size_t(list->SortColumn) < columns->size())
      caption += QStringLiteral("- Sorted on ") +
                 EntrySortKeyText(Program().Edition, (*columns)[size_t(list->SortColumn)].ColumnID);
  }
  SetCaption(caption);
}

int32_t TRosterPage::CompareRows(TKorvelListview* list, const TEntry* a, const TEntry* b) const {
  const TEntryColumnSet* columns = ColumnsOf(list);
  const TStage* stage = StageOf(list);
  if (!columns || !stage || list->SortColumn < 0 || size_t(list->SortColumn) >= columns->size())
    return 0;
  const TEntryRowContext context{Program().Edition, FShownEvent, stage, stage->ID()};
  const int32_t result = CompareEntryRows(a, b, (*columns)[size_t(list->SortColumn)].ColumnID, context);
  return list->SortAscending ? result : -result;
}

void TRosterPage::PaintRow(TKorvelListview* list, QPainter& painter, int32_t row, const QRect& rect, bool selected) {
  const TEntryColumnSet* columns = ColumnsOf(list);
  TStage* stage = StageOf(list);
  if (!columns || !stage || row < 0 || row >= list->ItemCount())
    return;
  const auto* entry = static_cast<const TEntry*>(list->Item(row).Data);
  // A row whose entry left the stage since the last fill (deleted elsewhere) is not painted:
  // its pointer may no longer be valid.
  const TStageEntryList& placed = stage->StageEntries();
  if (!entry || std::none_of(placed.begin(), placed.end(), [entry](const TStageEntry* item) {
        return item->Entry() == entry;
      }))
    return;
  TEntryRowPaint paint;
  paint.Entry = entry;
  paint.Context = {Program().Edition, FSession.Tournament().Organization(), FShownEvent, stage,
                   entry->StageEntries().FindStage(stage), row, smallimages::Entry};
  paint.Columns = columns;
  for (size_t c = 0; c < columns->size(); ++c)
    paint.Cells.emplace_back(list->header()->sectionViewportPosition(int(c)), rect.top(),
                             list->header()->sectionSize(int(c)), rect.height());
  paint.SortColumn = list->SortColumn;
  paint.Selected = selected;
  paint.Palette = list->palette();
  paint.SmallImage = [](int32_t index) { return smallimages::Image(index); };
  PaintEntryRow(painter, rect, paint);
}

void TRosterPage::ColumnClicked(TKorvelListview* list) {
  UpdateRosterCaption(FTabs->currentIndex());
  if (TStage* stage = SelectedStage())
    stage->LastSortColumn = list->SortColumn;
  FEntrySortColumn = list->SortColumn;
}

// ---- rows for the commands ------------------------------------------------------------------------

std::vector<TEntry*> TRosterPage::ListEntries() const {
  std::vector<TEntry*> rows;
  if (TKorvelListview* list = GetActiveEntryListview())
    for (int32_t row = 0; row < list->ItemCount(); ++row)
      rows.push_back(static_cast<TEntry*>(list->Item(row).Data));
  return rows;
}

std::vector<TEntry*> TRosterPage::SelectedEntries() const {
  std::vector<TEntry*> rows;
  TKorvelListview* list = GetActiveEntryListview();
  if (!list)
    return rows;
  std::vector<int> selected;
  for (const QModelIndex& index : list->selectionModel()->selectedRows())
    selected.push_back(index.row());
  std::sort(selected.begin(), selected.end());
  for (int row : selected)
    rows.push_back(static_cast<TEntry*>(list->Item(row).Data));
  return rows;
}

std::vector<int32_t> TRosterPage::ListColumnIDs() const {
  std::vector<int32_t> ids;
  if (const TEntryColumnSet* columns = ColumnsOf(GetActiveEntryListview()))
    for (const TEntryColumnDef& def : *columns)
      ids.push_back(def.ColumnID);
  return ids;
}

void TRosterPage::RemoveEntryRows(const TEntry* entry) {
  for (TKorvelListview* list : FLists)
    DropEntryRows(*list, entry);
}

void TRosterPage::RemoveActiveRow(const TEntry* entry) {
  if (TKorvelListview* list = GetActiveEntryListview())
    DropEntryRows(*list, entry);
}

bool TRosterPage::SelectEntryRow(const TEntry* entry) {
  TKorvelListview* list = GetActiveEntryListview();
  if (!list)
    return false;
  for (int32_t row = 0; row < list->ItemCount(); ++row)
    if (list->Item(row).Data == entry) {
      list->clearSelection();
      list->SetSelected(row);
      list->scrollTo(list->model()->index(row, 0));
      list->setFocus();
      return true;
    }
  return false;
}

TEntry* TRosterPage::StepEntry(int32_t delta) {
  TKorvelListview* list = GetActiveEntryListview();
  const int32_t row = list ? list->Selected() : -1;
  const int32_t next = row + delta;
  if (row < 0 || next < 0 || next >= list->ItemCount())
    return nullptr;
  list->clearSelection();
  list->SetSelected(next);
  list->scrollTo(list->model()->index(next, 0));
  return static_cast<TEntry*>(list->Item(next).Data);
}

void TRosterPage::SelectFocusedRow() {
  if (TKorvelListview* list = GetActiveEntryListview())
    if (list->currentIndex().isValid())
      list->SetSelected(list->currentIndex().row());
}

void TRosterPage::ResortActiveList() {
  if (TKorvelListview* list = GetActiveEntryListview()) {
    list->AlphaSort();
    list->viewport()->update();
  }
}

void TRosterPage::RepaintActiveList() {
  if (TKorvelListview* list = GetActiveEntryListview())
    list->viewport()->update();
}
