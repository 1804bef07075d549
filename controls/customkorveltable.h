#pragma once

#include "controls/cellcontrol.h"
#include "controls/celldrawing.h"
#include "controls/korveltablecell.h"
#include "foundation/gui/displaylist.h"
#include "foundation/gui/reportrect.h"

#include <QPoint>
#include <QRect>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QObject;
class TImageList;
class TReportCanvas;

// The owner-drawn table of rows whose cells each have their own width; the base of the draw
// view, the order of play and the event schedule. It holds no widget: its size, scroll bars
// and focus are what a view hands it, keys and clicks arrive as calls, and painting records
// the cells on a canvas (96 pixels per inch) that a view replays, scaled for the zoom, or
// that printing places on paper. Descendants lay out rows and cells once and fill the items
// from the model in UpdateCellInformation just before each cell is painted.
// Positions, sizes and sums use checked 32-bit arithmetic: an overflow raises EIntOverflow,
// a rounded value outside 32 bits ERangeError.
class TCustomKorvelTable : public TCellControl {
 public:
  using TNotifyEvent = std::function<void(TCustomKorvelTable* Sender)>;
  using TMouseEvent = std::function<void(TCustomKorvelTable* Sender, Qt::MouseButton Button,
                                         Qt::KeyboardModifiers Shift, int32_t X, int32_t Y)>;
  using TKeyEvent = std::function<void(TCustomKorvelTable* Sender, int& Key, Qt::KeyboardModifiers Shift)>;
  using TDragOverEvent =
      std::function<void(TCustomKorvelTable* Sender, QObject* Source, int32_t X, int32_t Y, bool& Accept)>;
  using TDragDropEvent =
      std::function<void(TCustomKorvelTable* Sender, QObject* Source, int32_t X, int32_t Y)>;

  TCustomKorvelTable();
  ~TCustomKorvelTable() override;

  // ---- rows and cells -----------------------------------------------------------------------
  TKorvelTableRows& KorvelTableRows() { return FKorvelTableRows; }
  const TKorvelTableRows& KorvelTableRows() const { return FKorvelTableRows; }
  int32_t Rows() const { return FKorvelTableRows.Count(); }
  // A negative number counts as 0; new rows are 20 high and have no cells.
  void SetRows(int32_t value);
  // Nil outside the table.
  TKorvelTableCell* GetCell(int32_t C, int32_t R) const;
  TKorvelTableCell* Cells(int32_t C, int32_t R) const { return GetCell(C, R); }
  // Assigns into the existing cell, which copies nothing.
  void SetCell(int32_t C, int32_t R, const TKorvelTableCell* Value);
  // Always one fixed cell at the start of each row; assigning changes nothing.
  int32_t FixedCols() const { return FFixedCols; }
  void SetFixedCols(int32_t value) {}
  int32_t FixedRows() const { return FFixedRows; }
  // Taken only when it differs, is not negative and is at most the number of rows.
  void SetFixedRows(int32_t value);
  int32_t TotalColWidth() const;  // the widest row
  int32_t TotalRowHeight() const;

  // ---- geometry (unzoomed pixels of the painting canvas) ------------------------------------
  int32_t RowTop(int32_t ARow) const;
  // Scroll offsets in unzoomed pixels; 0 while printing or without a parent.
  int32_t HOffset() const;
  int32_t VOffset() const;
  TRect CellRect(int32_t ACol, int32_t ARow) const;
  // The cell under a client point; both edges of a row and of a cell count as inside, the
  // first match wins.
  TKorvelTableCell* ItemAt(int32_t X, int32_t Y) const;
  bool SelectCellAt(int32_t X, int32_t Y);

  // ---- the current cell ---------------------------------------------------------------------
  int32_t Col() const { return FCol; }
  int32_t Row() const { return FRow; }
  virtual void SetCol(int32_t Value);
  virtual void SetRow(int32_t Value);
  const TRect& Selection() const { return FSelection; }
  void ResetRowCol();
  void InitCursor();
  void DoHome();
  void DoEnd();
  void ScrollCellBlockIntoView();

  // ---- settings -----------------------------------------------------------------------------
  int32_t Zoom() const override { return FZoom; }
  void SetZoom(int32_t value);  // clamped to 10..100
  int32_t PrintZoom() const { return FPrintZoom; }
  void SetPrintZoom(int32_t Value) { FPrintZoom = Value; }
  TImageList* StateImages() const { return FStateImages; }
  void SetStateImages(TImageList* value) { FStateImages = value; }
  bool Center = false;
  bool FitToPage = false;
  TPrinterOrientation PaperOrientation = poPortrait;
  bool PrintColor = false;  // print cell colours and item font colours

  // ---- the window it is shown in ------------------------------------------------------------
  // A scroll bar's action: lines are 16 pixels, pages the bar's page; the result is clamped.
  void ScrollMessage(TScrollBarKind bar, TScrollCode code, int32_t trackPosition = 0) override;

  // ---- input --------------------------------------------------------------------------------
  // The digits of the main keyboard set the zoom, the keypad's do not.
  void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
  void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) override;
  void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) override;
  bool MouseWheel(int32_t WheelDelta) override;
  void DragOver(QObject* Source, int32_t X, int32_t Y, bool& Accept) override;
  void DragDrop(QObject* Source, int32_t X, int32_t Y) override;

  // ---- painting -----------------------------------------------------------------------------
  // What the client area shows: the cells that meet `exposed` (client pixels at zoom 100)
  // over the background; a view replays it scaled by Zoom / 100.
  TDisplayPage PaintClient(const QRect& exposed) override;
  TDisplayPage Paint() { return PaintClient(QRect()); }
  // The canvas of the paint in progress; null otherwise.
  TReportCanvas* BmpOffScreen = nullptr;
  bool Exporting = false;   // true while AsHTML runs
  bool IsPrinting = false;  // true while PaintToMetaFile runs
  // Fills a cell's items from the model, as an export reads them.
  void FillCellForExport(TKorvelTableCell* cell) { UpdateCellInformation(cell, nullptr); }

  // ---- printing and export (customkorveltable_export.cpp) -----------------------------------
  // The whole body from its top-left corner at zoom 100; empty and of no size when the
  // control is hidden or has no size.
  std::shared_ptr<const TDisplayPage> PaintToMetaFile();
  std::shared_ptr<const TDisplayPage> PaintHeaderToMetaFile();  // 690 x 100
  std::shared_ptr<const TDisplayPage> PaintFooterToMetaFile();  // 690 x 1, always empty
  // Appends the table as HTML tables, a new one whenever the cell widths of a row change.
  void AsHTML(QStringList* HTML);
  // Appends the layout as rows of an XSL template. A row too short for the completion of a
  // match block raises ERangeError; the lines the list held stay.
  void AsXSL(QStringList* HTML);

  void DrawPictureScaled(TReportCanvas& Canvas, const QImage* Picture, const TRect& box);

  // ---- hooks --------------------------------------------------------------------------------
  TNotifyEvent OnChange;
  TMouseEvent OnMouseDown;
  TKeyEvent OnKeyDown;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;

 protected:
  void ChangeEvent() override;
  void ComputeScrollRanges(bool horizontal, bool vertical) override;
  virtual void SetColRow(int32_t ACol, int32_t ARow);
  virtual void DrawCell(TReportCanvas& ACanvas, const TRect& ARect, int32_t ACol, int32_t ARow);
  virtual bool CanSelectCell(TKorvelTableCell* Cell) { return true; }
  virtual void PaintToCanvas(TReportCanvas& ACanvas, int32_t X, int32_t Y, int32_t AWidth, int32_t AHeight);
  // aCanvas is null while exporting.
  virtual void UpdateCellInformation(TKorvelTableCell* KorvelTableCell, TReportCanvas* aCanvas) {}
  virtual bool IsCellSelected(TKorvelTableCell* KorvelTableCell);
  virtual void PaintToMetaFileCanvas(TReportCanvas& aCanvas, int32_t Xoffset, int32_t Yoffset, int32_t AWidth,
                                     int32_t AHeight) {}
  virtual void PaintHeaderToCanvas(TReportCanvas& ACanvas, int32_t Xoffset, int32_t Yoffset, int32_t AWidth,
                                   int32_t AHeight);
  virtual void PaintFooterToCanvas(TReportCanvas& ACanvas, int32_t Xoffset, int32_t Yoffset, int32_t AWidth,
                                   int32_t AHeight);
  void MoveUp() override;
  void MoveDown() override;
  void MoveLeft() override;
  void MoveRight() override;
  // X is a column, Y a row.
  virtual QPoint GetEndCell();
  virtual QPoint GetHomeCell();

  void SelectCell(TKorvelTableCell* Cell);
  int32_t Zoomed(int32_t pixels) const;    // Round(pixels x Zoom / 100)
  int32_t Unzoomed(int32_t pixels) const;  // Round(pixels x 100 / Zoom)
  int32_t CellCount(int32_t ARow) const;   // 0 for a row that does not exist

 private:
  void DrawImage(TReportCanvas& Canvas, const TRect& Rect, int32_t Index);
  void DrawStateImage(TReportCanvas& Canvas, const TRect& Rect, int32_t Index);
  void DrawHorzLine(TReportCanvas& Canvas, int32_t X1, int32_t X2, int32_t Y);
  void DrawVertLine(TReportCanvas& Canvas, int32_t X, int32_t Y1, int32_t Y2);
  void DrawItem(TReportCanvas& Canvas, const TKorvelTableCell& cell, const TKorvelTableCellItem& item,
                const TRect& ARect);
  void DrawItemPicture(TReportCanvas& Canvas, const TKorvelTableCellItem& item, const TRect& box);
  void DrawItemText(TReportCanvas& Canvas, const TKorvelTableCell& cell, const TKorvelTableCellItem& item,
                    const TRect& box);
  int32_t ZoomedCellWidths(int32_t ARow, int32_t from, int32_t to) const;  // cells from..to-1
  int32_t ZoomedRowHeights(int32_t from, int32_t to) const;                // rows from..to-1
  std::shared_ptr<TDisplayPage> NewPrintPage(int32_t width, int32_t height) const;

  TKorvelTableRows FKorvelTableRows;
  int32_t FRow = 1;
  int32_t FCol = 1;
  TRect FSelection{1, 1, 1, 1};
  bool FMouseIsDown = false;
  int32_t FFixedCols = 1;
  int32_t FFixedRows = 1;
  int32_t FPrintZoom = 100;
  int32_t FZoom = 100;
  TImageList* FStateImages = nullptr;

  QRect FPaintClip;  // cells outside it are not painted; null: all
};
