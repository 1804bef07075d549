#include "controls/widgetlookups.h"

#include "controls/korvelcomboboxex.h"

#include <QComboBox>
#include <QTreeWidget>

namespace {
QTreeWidgetItem* FindBelow(QTreeWidgetItem* item, const QVariant& data) {
  if (item->data(0, Qt::UserRole) == data)
    return item;
  for (int i = 0; i < item->childCount(); ++i)
    if (QTreeWidgetItem* found = FindBelow(item->child(i), data))
      return found;
  return nullptr;
}
}  // namespace

QTreeWidgetItem* FindTreeNodeByData(const QTreeWidget* tree, const QVariant& data) {
  if (!tree)
    return nullptr;
  for (int i = 0; i < tree->topLevelItemCount(); ++i)
    if (QTreeWidgetItem* found = FindBelow(tree->topLevelItem(i), data))
      return found;
  return nullptr;
}

int32_t GetSelectedComboObject(const QComboBox* combo, int32_t fallback) {
  if (!combo || combo->currentIndex() < 0)
    return fallback;
  return combo->currentData(Qt::UserRole).toInt();
}

int32_t GetSelectedComboExObject(const TKorvelComboBoxEx* combo, int32_t fallback) {
  return GetSelectedComboObject(combo, fallback);
}
