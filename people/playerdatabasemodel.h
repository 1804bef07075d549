#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// One row of a list of the player database (or of the tournament's players) as a form makes
// it: its caption (the first column), the other columns, its picture (a listpictures number,
// -1 none) and what the row stands for.
struct TPlayerDBListRow {
  QString Caption;
  QStringList SubItems;
  int32_t Picture = -1;
  int64_t ID = 0;
  const void* Object = nullptr;
  QString Tip;                    // shown over the first column
  std::vector<int32_t> RedCells;  // columns filled light red
};

// A virtual list over a form's rows: it keeps only the count and asks the form for a row when
// the view paints it, so a database of many thousands of players lists at once.
class TPlayerDatabaseTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using TRowSource = std::function<TPlayerDBListRow(int32_t row)>;
  TPlayerDatabaseTableModel(QStringList columns, std::function<int32_t()> count, TRowSource row,
                            QObject* parent = nullptr);

  // The form's rows changed: the view asks again.
  void Reset();
  void SetColumns(const QStringList& columns);
  std::vector<Qt::Alignment> Alignments;  // per column; left when not given

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const TPlayerDBListRow& RowAt(int32_t row) const;

  QStringList FColumns;
  std::function<int32_t()> FCount;
  TRowSource FRow;
  // The row asked for last: a view asks for every role of every cell in turn.
  mutable std::optional<std::pair<int32_t, TPlayerDBListRow>> FLast;
};
