#include "scheduling/gui/frmplanmultiround.h"

#include "controls/formbinder.h"
#include "controls/listpictures.h"
#include "model/events/draw.h"
#include "model/venue/location.h"
#include "scheduling/gui/frmgenerateschedule.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The index of an item in the form's list; -1 for a group header.
constexpr int IndexRole = Qt::UserRole;

// A tree that takes drops from itself and its partner and hands them on as indexes.
class TPerDayTree : public QTreeWidget {
 public:
  using TDrop = std::function<void(QTreeWidget* source, const std::vector<int32_t>& rows, int32_t target)>;
  TPerDayTree(QWidget* parent, TDrop drop) : QTreeWidget(parent), FDrop(std::move(drop)) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    // A move within the list draws its own insertion line instead.
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setRootIsDecorated(false);
  }
  QTreeWidget* Partner = nullptr;
  // The viewport row at whose top edge a move within the list would land; -1 none.
  int InsertionMark() const { return FInsertionMark; }
  // Where a move within the list would land for a point of the viewport.
  void MarkInsertion(const QPoint& position) {
    const QTreeWidgetItem* item = itemAt(position);
    const int mark = item ? visualItemRect(item).top() : -1;
    if (mark != FInsertionMark) {
      FInsertionMark = mark;
      viewport()->update();
    }
  }
  void ClearInsertion() {
    if (FInsertionMark >= 0) {
      FInsertionMark = -1;
      viewport()->update();
    }
  }

  static std::vector<int32_t> SelectedRows(const QTreeWidget* tree) {
    std::vector<int32_t> rows;
    for (const QTreeWidgetItem* item : tree->selectedItems()) {
      const int32_t index = item->data(0, IndexRole).toInt();
      if (index >= 0)
        rows.push_back(index);
    }
    return rows;
  }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override { AcceptFrom(event); }
  void dragMoveEvent(QDragMoveEvent* event) override {
    AcceptFrom(event);
    if (event->source() == this)
      MarkInsertion(event->position().toPoint());
    else
      ClearInsertion();
  }
  void dragLeaveEvent(QDragLeaveEvent* event) override {
    ClearInsertion();
    QTreeWidget::dragLeaveEvent(event);
  }
  void paintEvent(QPaintEvent* event) override {
    QTreeWidget::paintEvent(event);
    if (FInsertionMark < 0)
      return;
    QPainter painter(viewport());
    painter.fillRect(QRect(0, FInsertionMark, viewport()->width(), 2), palette().color(QPalette::Text));
  }
  void dropEvent(QDropEvent* event) override {
    ClearInsertion();
    auto* source = qobject_cast<QTreeWidget*>(event->source());
    if (source != this && source != Partner)
      return;
    const QTreeWidgetItem* item = itemAt(event->position().toPoint());
    int32_t target = -1;
    if (item)
      target = item->data(0, IndexRole).toInt();
    if (item && target < 0 && item->childCount() > 0)
      target = item->child(0)->data(0, IndexRole).toInt();
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    const int32_t top = verticalScrollBar() ? verticalScrollBar()->value() : 0;
    FDrop(source, SelectedRows(source), target);
    if (verticalScrollBar())
      verticalScrollBar()->setValue(top);  // the top item stays where it was
  }

 private:
  template <class Event>
  void AcceptFrom(Event* event) {
    if (event->source() == this || event->source() == Partner)
      event->acceptProposedAction();
    else
      event->ignore();
  }
  TDrop FDrop;
  int FInsertionMark = -1;
};

}  // namespace

TfrmPlanMultiRound::TfrmPlanMultiRound(TTournament& tournament, TSettings& settings, IUserInterface& ui,
                                       IRandomSource& random, bool useOrderOfPlay, QWidget* parent)
    : QDialog(parent),
      FForm(tournament, settings, ui, random, useOrderOfPlay),
      FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmPlanMultiRound"));
  setWindowTitle(LoadStr(str::planmultiround::Caption));
  auto* day = new QComboBox(this);
  day->setObjectName(QStringLiteral("cbDay"));
  auto* type = new QComboBox(this);
  type->setObjectName(QStringLiteral("cbScheduleType"));
  FBinder->Bind(FForm.Day, day);
  FBinder->Bind(FForm.ScheduleType, type);
  FBinder->OnChange(day, [this] {
    FForm.DayChanged();
    ShowLists();
  });
  FBinder->OnChange(type, [this] {
    FForm.ScheduleTypeChanged();
    ShowRows();
  });

  FRoundNames = new QListWidget(this);
  FRoundNames->setObjectName(QStringLiteral("lvRoundName"));
  connect(FRoundNames, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (FFilling)
      return;
    FForm.SetRoundNameChecked(FRoundNames->row(item), item->checkState() == Qt::Checked);
    // Not inside the list's own signal: refilling deletes the item it reports.
    QMetaObject::invokeMethod(this, [this] { ShowLists(); }, Qt::QueuedConnection);
  });

  auto* rounds = new TPerDayTree(this, [this](QTreeWidget* source, const std::vector<int32_t>& rows, int32_t) {
    if (source == FSchedule)
      FBinder->Run([this, rows] { FForm.DropOnRounds(rows); });
    ShowLists();
  });
  rounds->setObjectName(QStringLiteral("lvRound"));
  rounds->setHeaderLabels({QStringLiteral("Round"), QStringLiteral("Size"), QStringLiteral("Matches")});
  auto* schedule =
      new TPerDayTree(this, [this](QTreeWidget* source, const std::vector<int32_t>& rows, int32_t target) {
        const auto from = source == FRounds ? TPlanMultiRoundForm::TDropSource::Rounds
                                            : TPlanMultiRoundForm::TDropSource::Schedule;
        FBinder->Run([this, from, rows, target] { FForm.DropOnSchedule(from, rows, target); });
        ShowLists();
      });
  schedule->setObjectName(QStringLiteral("lvTournamentSchedule"));
  schedule->setHeaderLabels(
      {QStringLiteral("Draw"), QStringLiteral("Round"), QStringLiteral("Scheduled"), QStringLiteral("Filter")});
  rounds->Partner = schedule;
  schedule->Partner = rounds;
  FRounds = rounds;
  FSchedule = schedule;
  connect(FSchedule, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    const int32_t index = item->data(0, IndexRole).toInt();
    FBinder->Run([this, index] { FForm.EditRow(index); });
    ShowLists();
  });
  FForm.ShowProperties = [this, &ui](TTournamentSchedule& row) {
    TfrmTournamentScheduleProperties dialog(ui, this);
    dialog.SetTournamentSchedule(&row);
    dialog.exec();
  };
  FForm.ShowGenerate = [this, &tournament, &settings, &ui, &random](TGenerateTournamentScheduleForm& generate) {
    TfrmGenerateTournamentSchedule dialog(tournament, settings, ui, random, this);
    dialog.Form().SetTournamentDay(generate.TournamentDay());
    dialog.Form().SetScheduleType(generate.ScheduleType());
    dialog.exec();
  };

  auto* clear = new QPushButton(QStringLiteral("Clear"), this);
  clear->setObjectName(QStringLiteral("btnClear"));
  auto* run = new QPushButton(QStringLiteral("Schedule"), this);
  run->setObjectName(QStringLiteral("btnSchedule"));
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("btnClose"));
  FBinder->OnClick(clear, [this] {
    FForm.Clear();
    ShowLists();
  });
  FBinder->OnClick(run, [this] {
    FForm.Schedule();
    ShowLists();
  });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* top = new QFormLayout;
  top->addRow(QStringLiteral("Day:"), day);
  auto* lists = new QHBoxLayout;
  lists->addWidget(FRoundNames, 1);
  lists->addWidget(FRounds, 2);
  lists->addWidget(FSchedule, 3);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(QStringLiteral("Schedule:"), this));
  bottom->addWidget(type);
  bottom->addStretch();
  bottom->addWidget(clear);
  bottom->addWidget(run);
  bottom->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(lists, 1);
  layout->addLayout(bottom);
  resize(980, 560);
  FBinder->Refresh();
  ShowLists();
}

TfrmPlanMultiRound::~TfrmPlanMultiRound() = default;

void TfrmPlanMultiRound::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FBinder->Refresh();
  ShowLists();
}

void TfrmPlanMultiRound::done(int result) {
  FForm.SaveSettings();
  QDialog::done(result);
}

void TfrmPlanMultiRound::ShowLists() {
  ShowRoundNames();
  ShowRounds();
  ShowRows();
}

void TfrmPlanMultiRound::ShowRoundNames() {
  FFilling = true;
  FRoundNames->clear();
  for (const TPlanMultiRoundForm::TRoundName& name : FForm.RoundNames) {
    auto* item = new QListWidgetItem(name.Text, FRoundNames);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(name.Checked ? Qt::Checked : Qt::Unchecked);
  }
  FFilling = false;
}

namespace {

// The group item of the tree for that key, made on first use.
QTreeWidgetItem* GroupItem(QTreeWidget* tree, std::vector<std::pair<const void*, QTreeWidgetItem*>>& groups,
                           const void* key, const QString& header) {
  for (const auto& [groupKey, item] : groups)
    if (groupKey == key)
      return item;
  auto* item = new QTreeWidgetItem(tree, {header});
  item->setData(0, IndexRole, -1);
  item->setFirstColumnSpanned(true);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsDropEnabled);
  QFont bold = item->font(0);
  bold.setBold(true);
  item->setFont(0, bold);
  item->setExpanded(true);
  groups.emplace_back(key, item);
  return item;
}

}  // namespace

void TfrmPlanMultiRound::ShowRounds() {
  FRounds->clear();
  std::vector<std::pair<const void*, QTreeWidgetItem*>> groups;
  for (size_t i = 0; i < FForm.RoundItems.size(); ++i) {
    const TPlanMultiRoundForm::TRoundItem& round = FForm.RoundItems[i];
    QTreeWidgetItem* group =
        GroupItem(FRounds, groups, round.Group, round.Group ? round.Group->FullDrawName() : QString());
    auto* item = new QTreeWidgetItem(group, {round.Caption, round.Size, round.Matches});
    item->setData(0, IndexRole, int(i));
    item->setIcon(0, listpictures::Icon(round.Icon));
  }
  FRounds->expandAll();
}

void TfrmPlanMultiRound::ShowRows() {
  FSchedule->clear();
  std::vector<std::pair<const void*, QTreeWidgetItem*>> groups;
  for (const TPlanMultiRoundForm::TGroup& group : FForm.Groups)
    GroupItem(FSchedule, groups, group.Location, group.Header);
  for (size_t i = 0; i < FForm.ScheduleItems.size(); ++i) {
    const TPlanMultiRoundForm::TScheduleItem& row = FForm.ScheduleItems[i];
    QTreeWidgetItem* group =
        GroupItem(FSchedule, groups, row.Group, row.Group ? row.Group->Name : QStringLiteral("-"));
    auto* item = new QTreeWidgetItem(group, {row.Draw, row.Round, row.Scheduled, row.Filter});
    item->setData(0, IndexRole, int(i));
    if (row.Row)
      item->setIcon(0, listpictures::Icon(row.Icon));
    item->setFirstColumnSpanned(!row.Row);  // the placeholder's text runs across
  }
  FSchedule->expandAll();
}
