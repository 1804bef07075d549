#pragma once

#include "app/roster/entrycells.h"
#include "app/roster/entrycolumnsets.h"

#include <QImage>
#include <QPalette>
#include <QRect>
#include <functional>
#include <vector>

class QPainter;

// What painting one roster row needs besides the painter: the row's entry and cell context,
// its list's columns with the cell rectangles, the sort column and the pictures.
struct TEntryRowPaint {
  const TEntry* Entry = nullptr;
  TEntryCellContext Context;
  const TEntryColumnSet* Columns = nullptr;
  std::vector<QRect> Cells;  // one per column, in column order
  int32_t SortColumn = 0;
  bool Selected = false;
  QPalette Palette;
  std::function<QImage(int32_t)> SmallImage;
  std::function<QImage(int32_t)> FlagImage;
};

// Paints one row of an entry list: background, sort shade, each column's one or two player
// lines with their marks, icons, flags and texts, and the partner line of a doubles entry
// without partner. Nothing for a row without entry, player 1 or stage entry.
void PaintEntryRow(QPainter& painter, const QRect& row, const TEntryRowPaint& paint);
