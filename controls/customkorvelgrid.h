#pragma once

#include "controls/cellcontrol.h"
#include "controls/celldrawing.h"
#include "controls/integerlist.h"
#include "controls/korvelgridcell.h"
#include "foundation/gui/displaylist.h"
#include "foundation/gui/reportrect.h"

#include <QColor>
#include <cstdint>
#include <functional>
#include <initializer_list>

class QObject;
class TImageList;
class TReportCanvas;

// The owner-drawn regular grid of the planning views: a fixed number of columns and rows, one
// width per column and one height per row, a cell at every crossing. It scrolls by whole
// columns and rows, paints only what is visible and keeps a rectangular selection that a
// drag extends, shaded as a checkerboard. Like the cell table it holds no widget: a view
// hands it size, scroll bars, keys, clicks and focus and replays what it paints.
class TCustomKorvelGrid : public TCellControl {
 public:
  using TNotifyEvent = std::function<void(TCustomKorvelGrid* Sender)>;
  using TMouseEvent = std::function<void(TCustomKorvelGrid* Sender, Qt::MouseButton Button,
                                         Qt::KeyboardModifiers Shift, int32_t X, int32_t Y)>;
  using TDragOverEvent =
      std::function<void(TCustomKorvelGrid* Sender, QObject* Source, int32_t X, int32_t Y, bool& Accept)>;
  using TDragDropEvent =
      std::function<void(TCustomKorvelGrid* Sender, QObject* Source, int32_t X, int32_t Y)>;

  TCustomKorvelGrid();
  ~TCustomKorvelGrid() override;

  // ---- columns, rows and cells --------------------------------------------------------------
  int32_t Columns() const { return FColumns; }
  int32_t Rows() const { return FRows; }
  // Each recreates every cell empty; the width and height lists only grow.
  void SetColumns(int32_t value);
  void SetRows(int32_t value);
  // Nil beyond the grid; a negative index raises ERangeError.
  TKorvelGridCell* GetCell(int32_t C, int32_t R) const;
  TKorvelGridCell* Cells(int32_t C, int32_t R) const { return GetCell(C, R); }
  void SetCell(int32_t C, int32_t R, const TKorvelGridCell* Value);
  const TKorvelGridCells& KorvelGridCells() const { return FKorvelGridCells; }
  int32_t ColWidth(int32_t Index) const;
  int32_t RowHeight(int32_t Index) const;
  void SetColWidth(int32_t Index, int32_t Value);
  void SetRowHeight(int32_t Index, int32_t Value);
  const TIntegerList& ColWidths() const { return FColWidths; }
  const TIntegerList& RowHeights() const { return FRowHeights; }
  int32_t DefaultColWidth() const { return FDefaultColWidth; }
  void SetDefaultColWidth(int32_t value);
  int32_t DefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(int32_t value) { FDefaultRowHeight = value; }
  int32_t FixedCols() const { return FFixedCols; }
  int32_t FixedRows() const { return FFixedRows; }
  void SetFixedCols(int32_t value);
  void SetFixedRows(int32_t value);
  // The planning grids' layout: the columns and rows, the widths and heights of the leading
  // ones (then the common width and height), and in every cell one item and a right and a
  // bottom frame line.
  void LayOutCells(int32_t columns, int32_t rows, std::initializer_list<int32_t> leadingWidths, int32_t width,
                   std::initializer_list<int32_t> leadingHeights, int32_t height);
  int32_t TotalColWidth() const;
  int32_t TotalRowHeight() const;

  // ---- geometry (client pixels) -------------------------------------------------------------
  int32_t ColLeft(int32_t C) const;
  int32_t RowTop(int32_t R) const;
  // The visible fixed and scrolled columns and rows, by their last index.
  struct TVisibleRange {
    int32_t LastFixedCol = -1;
    int32_t LastCol = -1;  // scrolled columns run from LeftCol to LastCol
    int32_t LastFixedRow = -1;
    int32_t LastRow = -1;
  };
  TVisibleRange GetVisibleRange() const;
  // The cell under a client point (right and bottom edges outside); never one of the fixed
  // corner.
  TKorvelGridCell* ItemAt(int32_t X, int32_t Y) const;
  // The first visible row whose top and bottom edges enclose Y; -1 for none.
  int32_t RowAt(int32_t Y) const;

  // ---- the current cell and the selection ---------------------------------------------------
  int32_t Col() const { return FCol; }
  int32_t Row() const { return FRow; }
  void SetCol(int32_t Value);
  void SetRow(int32_t Value);
  int32_t LeftCol() const { return FLeftCol; }
  int32_t TopRow() const { return FTopRow; }
  void SetLeftCol(int32_t Value);
  void SetTopRow(int32_t Value);
  void SelectCell(TKorvelGridCell* Cell);
  TRect Selection{1, 1, 1, 1};  // anchor column, anchor row, other column, other row
  bool MultiSelect = false;
  bool RightClickSelect = true;  // any button selects, else only the left one

  // ---- settings -----------------------------------------------------------------------------
  // ---- the window it is shown in ------------------------------------------------------------
  // The bars' positions follow LeftCol and TopRow.
  void UpdateScrollPos();
  // Lines are one column or row; the clamped position becomes LeftCol or TopRow.
  void ScrollMessage(TScrollBarKind bar, TScrollCode code, int32_t trackPosition = 0) override;

  // ---- input --------------------------------------------------------------------------------
  // No key is passed on: the grid has no OnKeyDown.
  void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
  void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) override;
  void MouseMove(Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) override;
  void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) override;
  void DblClick() override;
  bool MouseWheel(int32_t WheelDelta) override;
  void DragOver(QObject* Source, int32_t X, int32_t Y, bool& Accept) override;
  void DragDrop(QObject* Source, int32_t X, int32_t Y) override;
  bool MouseIsDown() const { return FMouseIsDown; }

  // ---- painting -----------------------------------------------------------------------------
  // The visible cells over the client's background, then the shaded selection.
  TDisplayPage PaintClient(const QRect& exposed) override;
  TDisplayPage Paint() { return PaintClient(QRect()); }

  // ---- hooks --------------------------------------------------------------------------------
  TNotifyEvent OnChange;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;

 protected:
  void ChangeEvent() override;
  void ComputeScrollRanges(bool horizontal, bool vertical) override;
  virtual void DrawCell(TReportCanvas& ACanvas, const TRect& ARect, int32_t ACol, int32_t ARow);
  virtual bool CanSelectCell(TKorvelGridCell* Cell) { return true; }
  virtual void PaintToCanvas(TReportCanvas& ACanvas, int32_t X, int32_t Y, int32_t AWidth, int32_t AHeight);
  virtual void UpdateCellInformation(TKorvelGridCell* KorvelGridCell) {}
  virtual bool IsCellSelected(TKorvelGridCell* KorvelGridCell);
  void MoveUp() override;
  void MoveDown() override;
  void MoveLeft() override;
  void MoveRight() override;

 private:
  void RebuildCells();
  void DrawItemText(TReportCanvas& Canvas, const TKorvelGridCellItem& item, const TRect& ARect);
  void PaintSelection(TReportCanvas& Canvas);
  bool MoveBarsToLeftTop();
  int32_t AvailableWidth(int32_t border) const;  // control width less border and vertical bar

  TKorvelGridCells FKorvelGridCells;
  int32_t FColumns = 10;
  int32_t FRows = 10;
  int32_t FRow = 1;
  int32_t FCol = 1;
  int32_t FTopRow = 1;
  int32_t FLeftCol = 1;
  bool FMouseIsDown = false;
  TIntegerList FColWidths;
  TIntegerList FRowHeights;
  int32_t FDefaultColWidth = 30;
  int32_t FDefaultRowHeight = 20;
  int32_t FFixedCols = 1;
  int32_t FFixedRows = 1;
};
