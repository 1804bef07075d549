#include "controls/rowlist.h"

#include "controls/listpictures.h"

#include <QHeaderView>
#include <QSignalBlocker>

TRowList::TRowList(const QStringList& columns, QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setHeaderLabels(columns);
  setSelectionMode(QAbstractItemView::SingleSelection);
  header()->setSectionsClickable(true);
  // A column without a caption holds the row's picture only.
  for (int column = 0; column < columns.size(); ++column)
    setColumnWidth(column, columns[column].isEmpty() ? 28 : 110);
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (!FFilling && OnSelect)
      OnSelect(item ? indexOfTopLevelItem(item) : -1);
  });
  connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    if (OnDoubleClick)
      OnDoubleClick(indexOfTopLevelItem(item));
  });
  connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (OnHeaderClick)
      OnHeaderClick(column);
  });
  connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    if (FFilling || !Checkable || column != 0 || !OnCheck)
      return;
    OnCheck(indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
  });
}

void TRowList::ShowRows(const std::vector<TRow>& rows, int32_t selected) {
  FFilling = true;
  const bool same = rows.size() == FShown.size() &&
                    std::equal(rows.begin(), rows.end(), FShown.begin(), [](const TRow& a, const TRow& b) {
                      return a.Captions == b.Captions && a.Picture == b.Picture && a.Checked == b.Checked;
                    });
  if (!same) {
    setUpdatesEnabled(false);
    clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(rows.size()));
    for (const TRow& row : rows) {
      auto* item = new QTreeWidgetItem(row.Captions);
      if (row.Picture >= 0)
        item->setIcon(0, listpictures::Icon(row.Picture));
      if (Checkable)
        item->setCheckState(0, row.Checked ? Qt::Checked : Qt::Unchecked);
      items << item;
    }
    addTopLevelItems(items);
    FShown = rows;
    setUpdatesEnabled(true);
  }
  QTreeWidgetItem* current = selected >= 0 && selected < topLevelItemCount() ? topLevelItem(selected) : nullptr;
  if (currentItem() != current || (current && !current->isSelected())) {
    setCurrentItem(current);
    if (!current)
      clearSelection();
  }
  if (current)
    scrollToItem(current);
  FFilling = false;
}

int32_t TRowList::SelectedRow() const {
  const QTreeWidgetItem* item = currentItem();
  return item && item->isSelected() ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
}
