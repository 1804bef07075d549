#pragma once

#include "controls/cellcollection.h"
#include "controls/celltypes.h"

#include <QColor>
#include <QString>
#include <cstdint>

class QImage;
class TCustomKorvelTable;
class TKorvelTableCell;
class TKorvelTableCellItem;
class TKorvelTableRow;

using TKorvelTableCellItems = TCellCollection<TKorvelTableCellItem, TKorvelTableCell>;
using TKorvelTableCells = TCellCollection<TKorvelTableCell, TKorvelTableRow>;
using TKorvelTableRows = TCellCollection<TKorvelTableRow, TCustomKorvelTable>;

// One text, image, state image or picture inside a cell, with its own font and placement.
class TKorvelTableCellItem : public TCellCollectionItem<TKorvelTableCellItems> {
 public:
  using TCellCollectionItem::TCellCollectionItem;

  int32_t ImageIndex = -1;  // into the table's Images; -1 for none
  QString Text;             // an empty text draws nothing
  int32_t Tag = 0;
  THorizontalAlignment HorizontalAlignment = haLeft;
  TVerticalAlignment VerticalAlignment = vaTop;
  int32_t FontRotation = 0;  // tenths of a degree
  bool FontBold = false;
  int32_t FontSize = 8;  // points
  int32_t ItemType = 0;  // the descendant's kind of content; 1 is a match's first line
  TItemAlignment ItemAlignment = iaFull;
  QColor FontColor = clBlack;
  bool MultiLine = true;
  QColor BackColor = clNone;  // clNone: transparent
  bool FontItalic = false;
  bool ShrinkToFit = false;
  int32_t StateIndex = -1;  // into the table's StateImages; -1 for none
  THorizontalAlignment HorizontalImageAlignment = haCenter;
  const QImage* Picture = nullptr;  // not owned: the descendant keeps it alive
};

// A cell of a row: its own width, colour, frames, marks and items. Col and Row are its
// place; the table's rows may each be cut into cells differently.
class TKorvelTableCell : public TCellCollectionItem<TKorvelTableCells> {
 public:
  explicit TKorvelTableCell(TKorvelTableCells* collection);

  bool FrameTop = false;
  bool FrameBottom = false;
  bool FrameRight = false;
  bool FrameLeft = false;
  QColor Color = clWindow;
  void* Data = nullptr;  // the object the cell shows; not owned
  int32_t Tag = 0;       // the cell's block; 0 for none
  TPenStyle LeftPenStyle = psSolid;
  TPenStyle TopPenStyle = psSolid;
  TPenStyle BottomPenStyle = psSolid;
  TPenStyle RightPenStyle = psSolid;
  bool Visible = true;
  bool ReplaceColorWhenPrinting = false;  // printed as a cross instead of its background
  bool Indicator = false;                 // red corner mark on screen
  QColor HeaderColor = clBlack;
  THeaderStatus HeaderStatus = hsNotVisible;
  int32_t Progress = 0;  // percentage of the height shaded from the top

  TKorvelTableCellItems& Items() { return FItems; }
  const TKorvelTableCellItems& Items() const { return FItems; }
  // Pixels at zoom 100; an invisible cell is 0 wide everywhere.
  int32_t Width() const { return Visible ? FWidth : 0; }
  void SetWidth(int32_t value) { FWidth = value; }
  int32_t Col() const { return Index(); }
  int32_t Row() const;
  // Copies nothing: cells are laid out by their table, never copied from one another.
  void Assign(const TKorvelTableCell* source) {}

 private:
  int32_t FWidth = 30;
  TKorvelTableCellItems FItems;
};

// A row of cells with one height.
class TKorvelTableRow : public TCellCollectionItem<TKorvelTableRows> {
 public:
  explicit TKorvelTableRow(TKorvelTableRows* collection);

  int32_t Height = 20;

  TKorvelTableCells& KorvelTableCells() { return FKorvelTableCells; }
  const TKorvelTableCells& KorvelTableCells() const { return FKorvelTableCells; }
  // Sum of the cells' widths (invisible cells count 0).
  int32_t Width() const;
  int32_t Cols() const { return FKorvelTableCells.Count(); }
  // Deletes cells from the end, or appends new ones with their defaults.
  void SetCols(int32_t value);
  // Left edge of a cell on the painting canvas: fixed cells stay, the others move with the
  // horizontal scroll position.
  int32_t ColLeft(int32_t aCol) const;

 private:
  TKorvelTableCells FKorvelTableCells;
};
