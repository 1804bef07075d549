#pragma once

#include "app/matchlists/matchlistrules.h"

#include <QAbstractTableModel>
#include <vector>

class TMatch;
class TTournament;

// One column of a match list; painting goes by the tag, not by the place.
struct TMatchColumn {
  QString Caption;
  int32_t Width = 0;
  int32_t Tag = 0;
  bool Fixed = false;
  bool RightAligned = false;
};
// The columns of list 1 for the sport; lists 2 and 3 copy them, and list 3 adds the score,
// the duration and, for badminton, the shuttles.
std::vector<TMatchColumn> MatchColumns(int32_t sport, TMatchListKind kind);

// The plain text of a column for a match (the sides give their full Team texts).
QString MatchCellText(const TMatch& match, int32_t tag, bool showMatchID);

// A match list over one of the tournament's filtered lists: it keeps a row count and reads
// each row's match from the list when asked, so thousands of matches cost nothing until shown.
// The rows are the list's order; the model neither copies nor sorts.
class TMatchListModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  static constexpr int MatchRole = Qt::UserRole + 1;
  static constexpr int TagRole = Qt::UserRole + 2;

  TMatchListModel(TTournament& tournament, TMatchListKind kind, QObject* parent = nullptr);

  TMatchListKind Kind() const { return FKind; }
  const std::vector<TMatchColumn>& Columns() const { return FColumns; }
  void SetColumns(std::vector<TMatchColumn> columns);
  // Takes the list's count anew and repaints; a row beyond the list has no match until then.
  void Refresh();
  TMatch* MatchAt(int row) const;
  // The row of the match, searched from the first; -1 when the list does not hold it.
  int RowOf(const TMatch* match) const;
  bool ShowMatchID = false;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // The scheduled list's rows can be dragged onto the court strip.
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  TTournament& FTournament;
  TMatchListKind FKind;
  std::vector<TMatchColumn> FColumns;
  int FRowCount = 0;
};
