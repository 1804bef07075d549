#include "people/playerdatabasemodel.h"

#include "controls/listpictures.h"

#include <algorithm>

TPlayerDatabaseTableModel::TPlayerDatabaseTableModel(QStringList columns, std::function<int32_t()> count,
                                                     TRowSource row, QObject* parent)
    : QAbstractTableModel(parent),
      FColumns(std::move(columns)),
      FCount(std::move(count)),
      FRow(std::move(row)) {}

void TPlayerDatabaseTableModel::Reset() {
  beginResetModel();
  FLast.reset();
  endResetModel();
}

void TPlayerDatabaseTableModel::SetColumns(const QStringList& columns) {
  beginResetModel();
  FColumns = columns;
  FLast.reset();
  endResetModel();
}

int TPlayerDatabaseTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : FCount();
}

int TPlayerDatabaseTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(FColumns.size());
}

const TPlayerDBListRow& TPlayerDatabaseTableModel::RowAt(int32_t row) const {
  if (!FLast || FLast->first != row)
    FLast.emplace(row, FRow(row));
  return FLast->second;
}

QVariant TPlayerDatabaseTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= FCount())
    return {};
  const TPlayerDBListRow& row = RowAt(index.row());
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      if (column == 0)
        return row.Caption;
      return column - 1 < row.SubItems.size() ? row.SubItems[column - 1] : QString();
    case Qt::DecorationRole:
      if (column == 0 && row.Picture >= 0)
        return listpictures::Icon(row.Picture);
      break;
    case Qt::ToolTipRole:
      if (column == 0 && !row.Tip.trimmed().isEmpty())
        return row.Tip.trimmed();
      break;
    case Qt::BackgroundRole:
      if (std::find(row.RedCells.begin(), row.RedCells.end(), column) != row.RedCells.end())
        return QColor(255, 128, 128);
      break;
    case Qt::TextAlignmentRole:
      if (size_t(column) < Alignments.size())
        return int(Alignments[size_t(column)] | Qt::AlignVCenter);
      break;
    case Qt::UserRole:
      return qlonglong(row.ID);
    default:
      break;
  }
  return {};
}

QVariant TPlayerDatabaseTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < FColumns.size())
    return FColumns[section];
  return QAbstractTableModel::headerData(section, orientation, role);
}
