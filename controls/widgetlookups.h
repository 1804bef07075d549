#pragma once

#include <QVariant>
#include <cstdint>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class TKorvelComboBoxEx;

// The first item of the tree, in pre-order over all its items, whose data (column 0,
// Qt::UserRole) equals `data`; none when no item carries it.
QTreeWidgetItem* FindTreeNodeByData(const QTreeWidget* tree, const QVariant& data);

// The integer stored with the selected item (Qt::UserRole), or `fallback` when nothing is
// selected.
int32_t GetSelectedComboObject(const QComboBox* combo, int32_t fallback);
int32_t GetSelectedComboExObject(const TKorvelComboBoxEx* combo, int32_t fallback);
