#include "draws/gui/entryexcludedialog.h"

#include "model/events/event.h"
#include "model/people/entry.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// A light orange behind a level that is not the event's maximum level.
const QColor OtherLevelColor(255, 224, 178);
}  // namespace

TfrmEntryExclude::TfrmEntryExclude(TTournament& tournament, QWidget* parent)
    : QDialog(parent), FForm(tournament) {
  using namespace str::entryexclude;
  setWindowTitle(LoadStr(Caption));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  FOrder = new QComboBox(this);
  FOrder->addItems(FForm.Orders);
  FEvent = new QComboBox(this);
  for (const TEvent* event : FForm.EventItems)
    FEvent->addItem(event ? event->FullName() : LoadStr(AllEvents));
  auto* exclude = new QPushButton(LoadStr(Exclude), this);
  FTotals = new QLabel(this);
  top->addWidget(FOrder);
  top->addWidget(FEvent);
  top->addWidget(exclude);
  top->addWidget(FTotals, 1);
  layout->addLayout(top);

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  FEntries = new QTableWidget(splitter);
  FEntries->setColumnCount(12);
  FEntries->setHorizontalHeaderLabels({QString(), QString(), LoadStr(Event), LoadStr(NotAvailable),
                                       LoadStr(Name), LoadStr(str::Level), LoadStr(Events),
                                       LoadStr(NumEvents), LoadStr(Name), LoadStr(str::Level),
                                       LoadStr(Events), LoadStr(NumEvents)});
  FEntries->setSelectionBehavior(QAbstractItemView::SelectRows);
  FEntries->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FEntries->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FEntries->verticalHeader()->hide();
  FEvents = new QTreeWidget(splitter);
  FEvents->setRootIsDecorated(false);
  FEvents->setHeaderLabels({LoadStr(Event), LoadStr(Entries), LoadStr(Excluded)});
  FEvents->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  splitter->setStretchFactor(0, 3);
  splitter->setSizes({700, 280});
  layout->addWidget(splitter, 1);
  auto* close = new QPushButton(LoadStr(Close), this);
  layout->addWidget(close, 0, Qt::AlignRight);

  connect(FOrder, &QComboBox::currentIndexChanged, this, [this](int index) {
    FForm.SetOrder(index);
    FillEntries();
  });
  connect(FEvent, &QComboBox::currentIndexChanged, this, [this](int index) {
    FForm.SetEventItem(index);
    FillEntries();
  });
  connect(exclude, &QPushButton::clicked, this, &TfrmEntryExclude::ExcludeSelected);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(FEvents, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    const int row = FEvents->indexOfTopLevelItem(item);
    if (row >= 0)
      FEvent->setCurrentIndex(row + 1);
  });
  connect(FEntries, &QTableWidget::cellDoubleClicked, this, [this](int row) {
    TEntry* entry = FForm.EntryList[row];
    FForm.EntryProperties(entry);
    FillEntries();
    const int again = FForm.EntryList.IndexOf(entry);
    if (again >= 0) {
      FEntries->selectRow(again);
      FEntries->scrollToItem(FEntries->item(again, 0));
    }
  });
  FillEvents();
  FillEntries();
  resize(980, 560);
}

void TfrmEntryExclude::FillEvents() {
  const int scroll = FEvents->verticalScrollBar()->value();
  const int current = FEvents->indexOfTopLevelItem(FEvents->currentItem());
  FEvents->clear();
  for (const TEntryExcludeForm::TEventRow& row : FForm.EventRows)
    new QTreeWidgetItem(FEvents, {row.Name, QString::number(row.Entries), QString::number(row.Excluded)});
  if (current >= 0 && current < FEvents->topLevelItemCount())
    FEvents->setCurrentItem(FEvents->topLevelItem(current));
  FEvents->verticalScrollBar()->setValue(scroll);
  FTotals->setText(FForm.Totals);
}

void TfrmEntryExclude::FillEntries() {
  FEntries->clearContents();
  FEntries->setRowCount(FForm.EntryList.Count());
  const auto set = [this](int row, int column, const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    FEntries->setItem(row, column, item);
    return item;
  };
  for (int row = 0; row < FForm.EntryList.Count(); ++row) {
    const TEntry* entry = FForm.EntryList[row];
    const bool excluded = TEntryExcludeForm::IsExcluded(entry);
    set(row, 0, QString::number(row + 1), Qt::AlignRight);
    QTableWidgetItem* mark = set(row, 1, excluded ? QStringLiteral("X") : QString(), Qt::AlignHCenter);
    mark->setCheckState(entry->Checked ? Qt::Checked : Qt::Unchecked);
    set(row, 2, TEntryExcludeForm::EventText(entry));
    set(row, 3, TEntryExcludeForm::NotAvailableText(entry));
    int column = 4;
    for (const TPlayer* player : {entry->Player1(), entry->Player2()}) {
      const TEntryExcludeForm::TPlayerColumns columns = TEntryExcludeForm::PlayerColumns(entry, player);
      set(row, column, columns.Name);
      QTableWidgetItem* level = set(row, column + 1, columns.Level);
      if (columns.OtherLevel)
        level->setBackground(OtherLevelColor);
      QTableWidgetItem* events = set(row, column + 2, columns.Events);
      if (excluded)
        events->setForeground(Qt::red);
      set(row, column + 3, player ? columns.NumEvents : QString());
      column += 4;
    }
  }
  FEntries->resizeColumnsToContents();
}

void TfrmEntryExclude::ExcludeSelected() {
  std::vector<TEntry*> selected;
  for (const QModelIndex& index : FEntries->selectionModel()->selectedRows())
    selected.push_back(FForm.EntryList[index.row()]);
  FForm.Exclude(selected);
  FillEvents();
  FillEntries();
}
