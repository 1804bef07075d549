#pragma once

#include "controls/korvellistview.h"

#include <QStyledItemDelegate>
#include <cstdint>
#include <functional>
#include <vector>

class TTournament;

// The list columns of entry column ids, each with the caption, width and alignment of the
// tournament's entry column (a column the tournament lacks keeps an empty caption).
std::vector<TListColumn> EntryListColumns(const TTournament& tournament, const std::vector<int32_t>& ids);

// Gives the rows of an owner-drawn entry list their height: 33 pixels for doubles, 16 for
// singles.
class TEntryRowDelegate : public QStyledItemDelegate {
 public:
  TEntryRowDelegate(int32_t height, QObject* parent) : QStyledItemDelegate(parent), FHeight(height) {}
  void SetHeight(int32_t height) { FHeight = height; }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  int32_t FHeight;
};

// An owner-drawn list of entries with the columns of the ids, rows 16 pixels high until
// `rows` says otherwise.
TKorvelListview* NewEntryList(QWidget* parent, const TTournament& tournament, const std::vector<int32_t>& ids,
                              TEntryRowDelegate*& rows);

// The text of one cell on one line (0 the first player, 1 the second).
using TEntryCellText = std::function<QString(int32_t columnIndex, int32_t line)>;

// Paints one row of an entry list column by column, each column ending where the next
// begins: the first line, and for doubles the second `lineOffset` pixels lower. Selected rows
// take the highlight colours, others the window colours.
void PaintEntryRow(QPainter& canvas, TKorvelListview& list, const QRect& rect, bool selected, int32_t lines,
                   int32_t lineOffset, const TEntryCellText& text);
