#pragma once

#include "controls/cellcollection.h"
#include "controls/celltypes.h"

#include <QColor>
#include <QString>
#include <cstdint>

class TCustomKorvelGrid;
class TKorvelGridCell;
class TKorvelGridCellItem;

using TKorvelGridCellItems = TCellCollection<TKorvelGridCellItem, TKorvelGridCell>;
using TKorvelGridCells = TCellCollection<TKorvelGridCell, TCustomKorvelGrid>;

// A text or image inside a grid cell.
class TKorvelGridCellItem : public TCellCollectionItem<TKorvelGridCellItems> {
 public:
  using TCellCollectionItem::TCellCollectionItem;

  int32_t ImageIndex = -1;  // into the grid's Images; -1 for none
  QString Text;
  int32_t Tag = 0;
  THorizontalAlignment HorizontalAlignment = haLeft;
  TVerticalAlignment VerticalAlignment = vaTop;
  int32_t FontRotation = 0;  // tenths of a degree
  bool FontBold = false;
  int32_t FontSize = 8;
  QColor FontColor = clBlack;
  bool MultiLine = true;
};

// A cell of the grid. Its place follows from its index in the grid's cells, row by row.
class TKorvelGridCell : public TCellCollectionItem<TKorvelGridCells> {
 public:
  explicit TKorvelGridCell(TKorvelGridCells* collection) : TCellCollectionItem(collection), FItems(this) {}

  bool FrameTop = false;
  bool FrameBottom = false;
  bool FrameRight = false;
  bool FrameLeft = false;
  QColor Color = clWindow;
  void* Data = nullptr;  // the object the cell shows; not owned
  int32_t Tag = 0;
  int32_t UserData1 = 0;
  int32_t UserData2 = 0;
  TPenStyle LeftPenStyle = psSolid;
  TPenStyle TopPenStyle = psSolid;
  TPenStyle BottomPenStyle = psSolid;
  TPenStyle RightPenStyle = psSolid;
  bool Indicator = false;   // red, top right
  bool Indicator2 = false;  // orange, top left
  bool Indicator3 = false;  // fuchsia, bottom right
  bool ShowBottomRightColor = false;
  QColor BottomRightColor = clWindow;

  TKorvelGridCellItems& Items() { return FItems; }
  const TKorvelGridCellItems& Items() const { return FItems; }
  int32_t Col() const;
  int32_t Row() const;
  // Copies nothing, as for the table's cells.
  void Assign(const TKorvelGridCell* source) {}

 private:
  TKorvelGridCellItems FItems;
};
