#include "scheduling/gui/frmjudoplanning.h"

#include "controls/cellcontrolview.h"
#include "controls/korveleventschedule.h"
#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/formats/league.h"
#include "model/kernel/tournament.h"
#include "model/venue/eventpart.h"
#include "model/venue/eventschedule.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/eventscheduleitem.h"
#include "model/venue/tournamentday.h"
#include "scheduling/gui/judodialogs.h"
#include "scheduling/judomatplanning.h"
#include "scheduling/judoplanning.h"
#include "storage/settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr char kJudoItemDrag[] = "application/x-jx-judo-item";

template <class T>
T* RowData(const QTreeWidgetItem* item) {
  return item ? static_cast<T*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

QTreeWidget* JudoPlanningList(QWidget* parent, const char* name, const QStringList& columns) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QLatin1String(name));
  list->setRootIsDecorated(false);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setHeaderLabels(columns);
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  return list;
}

}  // namespace

TFrame_JudoPlanning::TFrame_JudoPlanning(TTournament& tournament, IUserInterface& ui, TJudoPlanningServices services,
                                         QWidget* parent)
    : QWidget(parent), FTournament(tournament), FUI(ui), FServices(std::move(services)) {
  setObjectName(QStringLiteral("Frame_JudoPlanning"));
  pgJudoPlanning = new QTabWidget(this);
  pgJudoPlanning->setObjectName(QStringLiteral("pgJudoPlanning"));
  auto* settings = new QWidget;
  settings->setObjectName(QStringLiteral("tabSettings"));
  pgJudoPlanning->addTab(settings, QStringLiteral("Settings"));

  cbJudoCalculationType = new QComboBox(settings);
  cbJudoCalculationType->setObjectName(QStringLiteral("cbJudoCalculationType"));
  cbJudoCalculationType->addItem(QStringLiteral("Based on entered players"), 0);
  cbJudoCalculationType->addItem(QStringLiteral("Based on approved players"), 1);
  edtCalcMats = new QSpinBox(settings);
  edtCalcMats->setObjectName(QStringLiteral("edtCalcMats"));
  edtCalcMats->setRange(1, 999);
  edtCalcWithdrawal = new QSpinBox(settings);
  edtCalcWithdrawal->setObjectName(QStringLiteral("edtCalcWithdrawal"));
  edtCalcWithdrawal->setRange(0, 100);
  cbCategoryFilter = new QComboBox(settings);
  cbCategoryFilter->setObjectName(QStringLiteral("cbCategoryFilter"));
  auto* header = new QHBoxLayout;
  header->addWidget(cbJudoCalculationType);
  header->addWidget(new QLabel(QStringLiteral("Mats:"), settings));
  header->addWidget(edtCalcMats);
  header->addWidget(new QLabel(QStringLiteral("Withdrawals (%):"), settings));
  header->addWidget(edtCalcWithdrawal);
  header->addStretch(1);
  header->addWidget(cbCategoryFilter);

  lvBlocks = JudoPlanningList(settings, "lvBlocks",
                              {QStringLiteral("Block"), QStringLiteral("Day"), QStringLiteral("Total Duration"),
                               QStringLiteral("Duration"), QStringLiteral("Start"), QStringLiteral("End"),
                               QStringLiteral("Weigh-In")});
  lvBlocks->setAcceptDrops(true);
  lvBlocks->viewport()->installEventFilter(this);
  lvEvent = JudoPlanningList(settings, "lvEvent",
                             {QStringLiteral("Event"), QStringLiteral("Block"), QStringLiteral("Start"),
                              QStringLiteral("End"), QStringLiteral("Contest Time"), QStringLiteral("Players"),
                              QStringLiteral("Approved"), QStringLiteral("# Matches"), QStringLiteral("Duration"),
                              QStringLiteral("Location")});
  lvEvent->setDragEnabled(true);
  lvEvent->setDragDropMode(QAbstractItemView::DragOnly);
  lvEvent->installEventFilter(this);
  auto* add = new QPushButton(QStringLiteral("Add"), settings);
  add->setObjectName(QStringLiteral("btnAddBlock"));
  auto* remove = new QPushButton(QStringLiteral("Delete"), settings);
  remove->setObjectName(QStringLiteral("btnDeleteBlock"));
  auto* location = new QPushButton(QStringLiteral("Set location"), settings);
  location->setObjectName(QStringLiteral("btnLeagueLocation"));
  auto* blockButtons = new QVBoxLayout;
  blockButtons->addWidget(add);
  blockButtons->addWidget(remove);
  blockButtons->addStretch(1);
  blockButtons->addWidget(location);
  auto* blocks = new QHBoxLayout;
  blocks->addWidget(lvBlocks, 1);
  blocks->addLayout(blockButtons);
  auto* settingsLayout = new QVBoxLayout(settings);
  settingsLayout->addLayout(header);
  settingsLayout->addLayout(blocks, 1);
  settingsLayout->addWidget(lvEvent, 2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pgJudoPlanning);

  connect(add, &QPushButton::clicked, this, [this] { AddBlock(); });
  connect(remove, &QPushButton::clicked, this, [this] { DeleteBlock(); });
  connect(location, &QPushButton::clicked, this, [this] {
    TfrmLeagueLocation dialog(FTournament, FUI, this);
    dialog.exec();
    RefreshEvents();
  });
  connect(lvBlocks, &QTreeWidget::itemDoubleClicked, this, [this] { lvBlockProperties(); });
  connect(lvBlocks, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (popupBlock)
      popupBlock->popup(lvBlocks->viewport()->mapToGlobal(at));
  });
  connect(lvEvent, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (popupEvent)
      popupEvent->popup(lvEvent->viewport()->mapToGlobal(at));
  });
  connect(cbCategoryFilter, &QComboBox::currentIndexChanged, this, [this] {
    if (!FFilling)
      RefreshEvents();
  });
  connect(pgJudoPlanning, &QTabWidget::currentChanged, this, [this] {
    if (!FFilling)
      RefreshEvents();
  });
  connect(cbJudoCalculationType, &QComboBox::currentIndexChanged, this, [this] {
    if (FFilling)
      return;
    const int type = cbJudoCalculationType->currentIndex() >= 0 ? cbJudoCalculationType->currentData().toInt() : -1;
    FTournament.JudoCalculationType = type;
    if (FServices.Settings)
      FServices.Settings->SetSettingInteger(QStringLiteral("JudoCalculationType"), type);
    RefreshEvents();
  });
  connect(edtCalcMats, &QSpinBox::valueChanged, this, [this](int mats) {
    if (FFilling)
      return;
    if (FServices.Settings)
      FServices.Settings->SetSettingInteger(QStringLiteral("JudoCalcMats"), mats);
    RefreshBlocks();
  });
  connect(edtCalcWithdrawal, &QSpinBox::valueChanged, this, [this](int percent) {
    if (FFilling)
      return;
    if (FServices.Settings)
      FServices.Settings->SetSettingInteger(QStringLiteral("JudoCalcWithdrawals"), percent);
    FTournament.JudoCalculationWithDrawals = percent;
    RefreshEvents();
  });
}

TFrame_JudoPlanning::~TFrame_JudoPlanning() {
  // The day widgets go with their pages; the views must not be painted after that.
  for (TCellControlView* widget : FDayWidgets)
    widget->SetControl(nullptr);
}

// ---- pages ----------------------------------------------------------------------------------

void TFrame_JudoPlanning::Init() {
  FFilling = true;
  pgJudoPlanning->setCurrentIndex(0);
  for (TCellControlView* widget : FDayWidgets)
    widget->SetControl(nullptr);
  FDayWidgets.clear();
  while (pgJudoPlanning->count() > 1) {
    QWidget* page = pgJudoPlanning->widget(pgJudoPlanning->count() - 1);
    pgJudoPlanning->removeTab(pgJudoPlanning->count() - 1);
    delete page;
  }
  // Views of schedules that are gone go too.
  for (auto it = FViews.begin(); it != FViews.end();)
    it = FTournament.EventSchedules().IndexOf(it->first) < 0 ? FViews.erase(it) : std::next(it);
  for (TEventSchedule* schedule : EnsureDaySchedules(FTournament)) {
    auto* widget = new TCellControlView;
    widget->setObjectName(QStringLiteral("EventSchedule%1").arg(pgJudoPlanning->count()));
    widget->setAcceptDrops(true);
    widget->viewport()->installEventFilter(this);
    TKorvelEventSchedule* view = ViewOf(schedule);
    widget->SetControl(view);
    view->Init();
    FDayWidgets.push_back(widget);
    pgJudoPlanning->addTab(widget, FormatDayDate(schedule->TournamentDay->Date));
  }
  cbCategoryFilter->clear();
  cbCategoryFilter->addItem(QStringLiteral("All"));
  for (TLeague* league : FTournament.Leagues())
    cbCategoryFilter->addItem(league->Name, QVariant::fromValue<void*>(league));
  cbCategoryFilter->setCurrentIndex(0);
  const int32_t type = FServices.Settings ? FServices.Settings->GetSettingInteger(QStringLiteral("JudoCalculationType"), 0)
                                          : FTournament.JudoCalculationType;
  cbJudoCalculationType->setCurrentIndex(type >= 0 && type < 2 ? type : -1);
  edtCalcMats->setValue(FServices.Settings ? FServices.Settings->GetSettingInteger(QStringLiteral("JudoCalcMats"), 10)
                                           : 10);
  edtCalcWithdrawal->setValue(FTournament.JudoCalculationWithDrawals);
  FFilling = false;
  RefreshBlocks();
}

TKorvelEventSchedule* TFrame_JudoPlanning::ViewOf(TEventSchedule* schedule) {
  std::unique_ptr<TKorvelEventSchedule>& view = FViews[schedule];
  if (!view) {
    view = std::make_unique<TKorvelEventSchedule>(FTournament);
    view->SetEventSchedule(schedule);
    view->FitToPage = true;
    InstallHooks(view.get());
  }
  return view.get();
}

void TFrame_JudoPlanning::InstallHooks(TKorvelEventSchedule* view) {
  view->OnChange = [this](TCustomKorvelTable*) { UpdateStatusBar(); };
  view->OnMouseDown = [this, view](TCustomKorvelTable*, Qt::MouseButton button, Qt::KeyboardModifiers, int32_t x,
                                   int32_t y) {
    if (button != Qt::RightButton || !popupEventSchedule)
      return;
    const TEventScheduleItem* item = view->SelectedEventScheduleItem();
    for (QAction* action : popupEventSchedule->actions())
      if (action->objectName() == QLatin1String("actJudoSplitItem"))
        action->setEnabled(item && item->EventParts().Count() > 1);
    for (TCellControlView* widget : FDayWidgets)
      if (widget->Control() == view)
        popupEventSchedule->popup(widget->viewport()->mapToGlobal(QPoint(x, y)));
  };
  view->OnDragOver = [view](TCustomKorvelTable*, QObject*, int32_t x, int32_t y, bool& accept) {
    accept = view->CourtAt(x, y) != nullptr && view->MinutesAt(x, y) > 0;
  };
  view->OnDragDrop = [this, view](TCustomKorvelTable*, QObject* source, int32_t x, int32_t y) {
    ScheduleDrop(view, source, x, y);
  };
  view->OnShowDraw = [this](TKorvelEventSchedule*, TEvent* event) {
    if (FServices.ShowEventDraws && event)
      FServices.ShowEventDraws(event);
  };
}

bool TFrame_JudoPlanning::IsDayPage() const {
  return pgJudoPlanning->currentIndex() > 0;
}

TKorvelEventSchedule* TFrame_JudoPlanning::ActiveScheduleView() const {
  const int index = pgJudoPlanning->currentIndex();
  if (index <= 0 || index > int(FDayWidgets.size()))
    return nullptr;
  return static_cast<TKorvelEventSchedule*>(FDayWidgets[size_t(index - 1)]->Control());
}

TEventSchedule* TFrame_JudoPlanning::ActiveSchedule() const {
  const TKorvelEventSchedule* view = ActiveScheduleView();
  return view ? view->EventSchedule() : nullptr;
}

// ---- lists ----------------------------------------------------------------------------------

void TFrame_JudoPlanning::RefreshBlocks() {
  RefreshEvents();
  FTournament.EventScheduleBlocks().Sort();
  lvBlocks->clear();
  int32_t position = 0;
  for (TEventScheduleBlock* block : FTournament.EventScheduleBlocks()) {
    const TJudoBlockRow row = JudoBlockRow(*block, ++position, edtCalcMats->value());
    auto* item = new QTreeWidgetItem(
        lvBlocks, {row.Caption, row.Day, row.TotalDuration, row.Duration, row.Start, row.End, row.WeighIn});
    item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(block));
  }
}

void TFrame_JudoPlanning::RefreshEvents() {
  const TLeague* category = static_cast<TLeague*>(cbCategoryFilter->currentData().value<void*>());
  TEvent* selected = RowData<TEvent>(lvEvent->currentItem());
  TEvent* top = RowData<TEvent>(lvEvent->itemAt(0, 0));
  lvEvent->clear();
  QTreeWidgetItem *selectedItem = nullptr, *topItem = nullptr;
  for (TEvent* event : FTournament.Events()) {
    CalculateJudoEvent(event, FTournament.JudoCalculationWithDrawals);
    if (category && event->League() != category)
      continue;
    const TJudoEventRow row = JudoEventRow(*event);
    auto* item = new QTreeWidgetItem(lvEvent, {row.Caption, row.Block, row.Start, row.End, row.ContestTime,
                                               row.Players, row.Approved, row.Matches, row.Duration, row.Location});
    item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(event));
    if (event == selected)
      selectedItem = item;
    if (event == top)
      topItem = item;
  }
  if (topItem)
    lvEvent->scrollToItem(topItem, QAbstractItemView::PositionAtTop);
  if (selectedItem)
    lvEvent->setCurrentItem(selectedItem);
}

std::vector<TEvent*> TFrame_JudoPlanning::SelectedEvents() const {
  std::vector<TEvent*> events;
  for (int i = 0; i < lvEvent->topLevelItemCount(); ++i)
    if (lvEvent->topLevelItem(i)->isSelected())
      events.push_back(RowData<TEvent>(lvEvent->topLevelItem(i)));
  return events;
}

void TFrame_JudoPlanning::DropEventsOnBlock(int blockRow) {
  TEventScheduleBlock* block = RowData<TEventScheduleBlock>(lvBlocks->topLevelItem(blockRow));
  if (!block)
    return;
  AssignEventsToBlock(SelectedEvents(), block);
  RefreshBlocks();
}

TEventScheduleBlock* TFrame_JudoPlanning::SelectedBlock() const {
  return RowData<TEventScheduleBlock>(lvBlocks->currentItem());
}

int TFrame_JudoPlanning::EditBlock(TEventScheduleBlock* block) {
  const int result = EditJudoBlock(FTournament, FUI, block, this);
  RefreshBlocks();
  return result;
}

void TFrame_JudoPlanning::AddBlock() {
  TEventScheduleBlock* block = AddJudoBlock(FTournament);
  if (!block) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::judomat::NoDays));
    return;
  }
  if (EditBlock(block) != QDialog::Accepted)
    block->Delete();
  RefreshBlocks();
}

void TFrame_JudoPlanning::DeleteBlock() {
  TEventScheduleBlock* block = SelectedBlock();
  if (!block || !FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::judomat::DeleteBlock)))
    return;
  block->Delete();
  RefreshBlocks();
}

void TFrame_JudoPlanning::lvBlockProperties() {
  if (TEventScheduleBlock* block = SelectedBlock())
    EditBlock(block);
}

// ---- commands -------------------------------------------------------------------------------

std::vector<TEvent*> TFrame_JudoPlanning::ItemEvents() const {
  std::vector<TEvent*> events;
  if (const TKorvelEventSchedule* view = ActiveScheduleView())
    if (const TEventScheduleItem* item = view->SelectedEventScheduleItem())
      for (const TEventPart* part : item->EventParts())
        if (part->Event() && std::find(events.begin(), events.end(), part->Event()) == events.end())
          events.push_back(part->Event());
  return events;
}

void TFrame_JudoPlanning::ShowEvent() {
  if (TKorvelEventSchedule* view = ActiveScheduleView()) {
    view->ShowDraw();
    return;
  }
  const std::vector<TEvent*> events = SelectedEvents();
  if (events.empty()) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::judomat::SelectEvent));
    return;
  }
  if (FServices.ShowEventDraws)
    FServices.ShowEventDraws(events.front());
}

void TFrame_JudoPlanning::MakeEvent() {
  if (TKorvelEventSchedule* view = ActiveScheduleView()) {
    MultiMakeEvent(ItemEvents());
    view->InitBlocks();
    return;
  }
  const std::vector<TEvent*> events = SelectedEvents();
  if (events.empty()) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::judomat::SelectEvent));
    return;
  }
  MultiMakeEvent(events);
}

void TFrame_JudoPlanning::MultiMakeEvent(const std::vector<TEvent*>& events) {
  if (!FServices.DM || !FServices.Random)
    return;
  TfrmSelectJudoEvents dialog(FTournament, FServices.Settings, this);
  TJudoPlanning planning(FTournament, *FServices.DM, *FServices.Random, FUI, FServices.Settings);
  planning.MultiMakeEvent(events, dialog, [this](TEvent* event) {
    if (FServices.PrintEventDraws)
      FServices.PrintEventDraws(event, false);
  });
  RefreshEvents();
}

bool TFrame_JudoPlanning::ConfirmDeleteDraws(TEvent* event) {
  if (event->Draws().IsEmpty())
    return false;
  if (!FUI.AskYesNo(TMessageKind::Confirmation, JudoText(str::judomat::DeleteDraws, {event->FullName()})))
    return false;
  const std::vector<TDraw*> draws(event->Draws().begin(), event->Draws().end());
  for (TDraw* draw : draws)
    draw->Delete();
  return true;
}

void TFrame_JudoPlanning::DeleteEventDraws() {
  if (TKorvelEventSchedule* view = ActiveScheduleView()) {
    for (TEvent* event : ItemEvents())
      ConfirmDeleteDraws(event);
    view->InitBlocks();
    return;
  }
  const std::vector<TEvent*> events = SelectedEvents();
  if (events.empty()) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::judomat::SelectEvent));
    return;
  }
  ConfirmDeleteDraws(events.front());
  RefreshEvents();
}

void TFrame_JudoPlanning::PrintEvent(bool preview) {
  if (!FServices.PrintEventDraws)
    return;
  if (ActiveScheduleView()) {
    for (TEvent* event : ItemEvents())
      FServices.PrintEventDraws(event, preview);
    return;
  }
  const std::vector<TEvent*> events = SelectedEvents();
  if (events.empty()) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::judomat::SelectEvent));
    return;
  }
  for (TEvent* event : events) {
    if (event->Draws().IsEmpty())
      FUI.ShowMessage(TMessageKind::Information, JudoText(str::judomat::NoDraws, {event->FullName()}));
    else
      FServices.PrintEventDraws(event, preview);
  }
}

void TFrame_JudoPlanning::SplitESItem() {
  TKorvelEventSchedule* view = ActiveScheduleView();
  TEventScheduleItem* item = view ? view->SelectedEventScheduleItem() : nullptr;
  if (!item)
    return;
  item->Split();
  PushLaterItems(item);
  view->InitBlocks();
  UpdateStatusBar();
}

void TFrame_JudoPlanning::GenerateSchedule() {
  TKorvelEventSchedule* view = ActiveScheduleView();
  TEventSchedule* schedule = view ? view->EventSchedule() : nullptr;
  if (!schedule)
    return;
  if (schedule->IsUsed() && !FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::judomat::Generate)))
    return;
  schedule->NumCourts = edtCalcMats->value();
  schedule->Save();
  const int32_t maxDuration =
      FServices.Settings ? FServices.Settings->GetSettingInteger(QStringLiteral("JudoMaxDuration"), 90) : 90;
  for (TEventScheduleBlock* block : schedule->Blocks()) {
    block->MaxDuration = maxDuration;
    for (TEvent* event : block->Events())
      CalculateJudoEvent(event, FTournament.JudoCalculationWithDrawals);
  }
  TfrmGenerateScheduleJudo dialog(FTournament, FServices.Settings, this);
  dialog.SetEventSchedule(schedule);
  dialog.exec();
  view->Init();
}

void TFrame_JudoPlanning::ClearSchedule() {
  TKorvelEventSchedule* view = ActiveScheduleView();
  TEventSchedule* schedule = view ? view->EventSchedule() : nullptr;
  if (!schedule)
    return;
  const QString day = pgJudoPlanning->tabText(pgJudoPlanning->currentIndex());
  if (!FUI.AskYesNo(TMessageKind::Confirmation, JudoText(str::judomat::ClearDay, {day})))
    return;
  schedule->Clear();
  view->Init();
}

void TFrame_JudoPlanning::ScheduleProperties() {
  TEventSchedule* schedule = ActiveSchedule();
  if (!schedule)
    return;
  TfrmEventScheduleProperties dialog(FTournament, FUI, this);
  dialog.SetEventSchedule(schedule);
  dialog.exec();
  if (TKorvelEventSchedule* view = ActiveScheduleView())
    view->Init();
  RefreshBlocks();
}

// ---- the day views --------------------------------------------------------------------------

void TFrame_JudoPlanning::UpdateStatusBar() {
  if (!FServices.SetStatusText)
    return;
  const TKorvelEventSchedule* view = ActiveScheduleView();
  const TEventScheduleItem* item = view ? view->SelectedEventScheduleItem() : nullptr;
  FServices.SetStatusText(item ? JudoItemStatus(*item) : QString());
}

void TFrame_JudoPlanning::ScheduleDrop(TKorvelEventSchedule* view, QObject* source, int32_t x, int32_t y) {
  TKorvelEventSchedule* from = nullptr;
  for (TCellControlView* widget : FDayWidgets)
    if (widget == source)
      from = static_cast<TKorvelEventSchedule*>(widget->Control());
  TEventScheduleItem* dragged = from ? from->SelectedEventScheduleItem() : nullptr;
  if (!dragged)
    return;
  TCourt* mat = view->CourtAt(x, y);
  const int32_t minutes = view->MinutesAt(x, y);
  TEventScheduleItem* target = view->EventScheduleItemAt(x, y);
  const bool merge = QApplication::keyboardModifiers() & Qt::ControlModifier;
  const bool merged = merge && target && target != dragged;
  if (DropScheduleItem(dragged, mat, minutes / MinutesPerDay, target, merge, FUI))
    view->SelectItem(merged ? target : dragged);
  view->InitBlocks();
  if (from != view)
    from->InitBlocks();
  UpdateStatusBar();
}

bool TFrame_JudoPlanning::eventFilter(QObject* watched, QEvent* event) {
  // Rows of the events list dropped on a block.
  if (watched == lvBlocks->viewport()) {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      drag->setAccepted(drag->source() == lvEvent);
      return true;
    }
    if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      if (drop->source() == lvEvent)
        if (QTreeWidgetItem* item = lvBlocks->itemAt(drop->position().toPoint()))
          DropEventsOnBlock(lvBlocks->indexOfTopLevelItem(item));
      drop->acceptProposedAction();
      return true;
    }
  }
  if (watched == lvEvent && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_A && key->modifiers() & Qt::ControlModifier) {
      lvEvent->selectAll();
      return true;
    }
  }
  // Items of a day view dragged after the mouse moved 5 pixels.
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    for (TCellControlView* widget : FDayWidgets)
      if (widget->viewport() == watched && mouse->button() == Qt::LeftButton) {
        FPressView = widget;
        FPressPoint = mouse->position().toPoint();
      }
  } else if (event->type() == QEvent::MouseButtonRelease) {
    FPressView = nullptr;
  } else if (event->type() == QEvent::MouseMove && FPressView && FPressView->viewport() == watched) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    auto* view = static_cast<TKorvelEventSchedule*>(FPressView->Control());
    const TEventScheduleItem* item = view ? view->SelectedEventScheduleItem() : nullptr;
    if (item && item->Block() && (mouse->buttons() & Qt::LeftButton) &&
        (mouse->position().toPoint() - FPressPoint).manhattanLength() >= 5) {
      TCellControlView* source = FPressView;
      FPressView = nullptr;
      auto* drag = new QDrag(source);
      auto* data = new QMimeData;
      data->setData(QString::fromLatin1(kJudoItemDrag), QByteArray());
      drag->setMimeData(data);
      drag->exec(Qt::MoveAction);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}
