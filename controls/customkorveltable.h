#pragma once

#include "controls/celltypes.h"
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

// One scroll bar as the table sees it: a range, a page and a position, all in zoomed pixels
// of the scrolled area. The position stays inside Min..Max - (Page - 1), as the platform's
// scroll bars keep it.
struct TScrollBarState {
  int32_t Min = 0;
  int32_t Max = 0;
  int32_t Page = 0;
  int32_t Position = 0;
  // The bar counts as taking room whenever its range maximum differs from its page.
  bool InUse() const { return Max != Page; }
};

enum TScrollBarKind : int { sbHorizontal, sbVertical };
enum TScrollCode : int {
  scLineUp,
  scLineDown,
  scPageUp,
  scPageDown,
  scPosition,
  scTrack,
  scTop,
  scBottom,
  scEndScroll
};

// The owner-drawn table of rows whose cells each have their own width; the base of the draw
// view, the order of play and the event schedule. It holds no widget: its size, scroll bars
// and focus are what a view hands it, keys and clicks arrive as calls, and painting records
// the cells on a canvas (96 pixels per inch) that a view replays, scaled for the zoom, or
// that printing places on paper. Descendants lay out rows and cells once and fill the items
// from the model in UpdateCellInformation just before each cell is painted.
// Positions, sizes and sums use checked 32-bit arithmetic: an overflow raises EIntOverflow,
// a rounded value outside 32 bits ERangeError.
class TCustomKorvelTable {
 public:
  using TNotifyEvent = std::function<void(TCustomKorvelTable* Sender)>;
  using TMouseEvent = std::function<void(TCustomKorvelTable* Sender, Qt::MouseButton Button,
                                         Qt::KeyboardModifiers Shift, int32_t X, int32_t Y)>;
  using TKeyEvent = std::function<void(TCustomKorvelTable* Sender, int& Key, Qt::KeyboardModifiers Shift)>;
  using TDragOverEvent =
      std::function<void(TCustomKorvelTable* Sender, QObject* Source, int32_t X, int32_t Y, bool& Accept)>;
  using TDragDropEvent =
      std::function<void(TCustomKorvelTable* Sender, QObject* Source, int32_t X, int32_t Y)>;

  static constexpr int32_t ScreenDpi = 96;

  TCustomKorvelTable();
  virtual ~TCustomKorvelTable();
  TCustomKorvelTable(const TCustomKorvelTable&) = delete;
  TCustomKorvelTable& operator=(const TCustomKorvelTable&) = delete;

  // ---- rows and cells ----------------------------------------------------------------------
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

  // ---- geometry (unzoomed pixels of the painting canvas) -----------------------------------
  int32_t RowTop(int32_t ARow) const;
  // Scroll offsets in unzoomed pixels; 0 while printing or without a parent.
  int32_t HOffset() const;
  int32_t VOffset() const;
  TRect CellRect(int32_t ACol, int32_t ARow) const;
  // The cell under a client point; both edges of a row and of a cell count as inside, the
  // first match wins.
  TKorvelTableCell* ItemAt(int32_t X, int32_t Y) const;
  bool SelectCellAt(int32_t X, int32_t Y);

  // ---- the current cell ------------------------------------------------------------------------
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

  // ---- updates ---------------------------------------------------------------------------------
  void BeginUpdate();
  virtual void EndUpdate();
  void Change();
  int32_t UpdateCount() const { return FUpdateCount; }

  // ---- settings ----------------------------------------------------------------------------------
  int32_t Zoom() const { return FZoom; }
  void SetZoom(int32_t value);  // clamped to 10..100
  int32_t PrintZoom() const { return FPrintZoom; }
  void SetPrintZoom(int32_t Value) { FPrintZoom = Value; }
  QColor SelectionColor() const { return FSelectionColor; }
  void SetSelectionColor(const QColor& value);
  bool DrawSelection() const { return FDrawSelection; }
  void SetDrawSelection(bool value);
  TImageList* Images() const { return FImageList; }
  void SetImages(TImageList* value);
  TImageList* StateImages() const { return FStateImages; }
  void SetStateImages(TImageList* value) { FStateImages = value; }
  int32_t BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int32_t value);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);

  TReportFont Font;  // the control's font; Tahoma 8 pt
  bool TabStop = false;
  bool Center = false;
  bool FitToPage = false;
  TPrinterOrientation PaperOrientation = poPortrait;
  bool PrintColor = false;  // print cell colours and item font colours

  // ---- the window it is shown in ---------------------------------------------------------------
  // The whole control (border and scroll bars included) and its client area.
  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  int32_t ClientWidth() const { return FClientWidth; }
  int32_t ClientHeight() const { return FClientHeight; }
  void SetBounds(int32_t width, int32_t height, int32_t clientWidth, int32_t clientHeight);
  void SetBounds(int32_t width, int32_t height) { SetBounds(width, height, width, height); }
  bool Visible = true;
  bool HasParent() const { return FHasParent; }
  void SetHasParent(bool value) { FHasParent = value; }
  bool Showing() const { return FShowing && Visible; }
  void SetShowing(bool value);
  int32_t ScrollBarSize = 17;  // width of the vertical bar, height of the horizontal one
  const TScrollBarState& HorzScrollBar() const { return FHorz; }
  const TScrollBarState& VertScrollBar() const { return FVert; }
  void UpdateScrollRange();
  // A scroll bar's action: lines are 16 pixels, pages the bar's page; the result is clamped.
  void ScrollMessage(TScrollBarKind bar, TScrollCode code, int32_t trackPosition = 0);

  // ---- input -------------------------------------------------------------------------------------
  // Key codes are Qt's; the digits of the main keyboard set the zoom, the keypad's do not.
  virtual void KeyDown(int& Key, Qt::KeyboardModifiers Shift);
  virtual void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y);
  virtual void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y);
  // Reported handled.
  bool MouseWheel(int32_t WheelDelta);
  void MouseLeave();
  void DoEnter();
  void DoExit();
  bool Focused() const { return FFocused; }
  bool HintVisible = false;  // the base never shows a hint; leaving hides one

  // ---- painting ----------------------------------------------------------------------------------
  // What the client area shows: the cells that meet `exposed` (client pixels at zoom 100)
  // over the background; a view replays it scaled by Zoom / 100.
  TDisplayPage Paint(const QRect& exposed);
  TDisplayPage Paint() { return Paint(QRect()); }
  // The canvas of the paint in progress; null otherwise.
  TReportCanvas* BmpOffScreen = nullptr;
  bool Exporting = false;   // true while AsHTML runs
  bool IsPrinting = false;  // true while PaintToMetaFile runs

  // ---- printing and export (customkorveltable_export.cpp) --------------------------------------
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

  // ---- hooks ------------------------------------------------------------------------------------
  TNotifyEvent OnChange;
  TMouseEvent OnMouseDown;
  TKeyEvent OnKeyDown;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  // For the view: repaint, and the scroll bars changed.
  std::function<void()> OnInvalidate;
  std::function<void()> OnScrollBarsChanged;

 protected:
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
  virtual void MoveUp();
  virtual void MoveDown();
  virtual void MoveLeft();
  virtual void MoveRight();
  // X is a column, Y a row.
  virtual QPoint GetEndCell();
  virtual QPoint GetHomeCell();

  void Invalidate();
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
  void SetScrollPosition(TScrollBarState& bar, int32_t position);
  void SetScrollInfo(TScrollBarState& bar, int32_t min, int32_t max, int32_t page);
  void ScrollBarsChanged();
  std::shared_ptr<TDisplayPage> NewPrintPage(int32_t width, int32_t height) const;

  TKorvelTableRows FKorvelTableRows;
  TScrollStyle FScrollBars = ssBoth;
  TBorderStyle FBorderStyle = bsSingle;
  int32_t FBorderWidth = 5;
  int32_t FRow = 1;
  int32_t FCol = 1;
  TRect FSelection{1, 1, 1, 1};
  TImageList* FImageList = nullptr;
  bool FMouseIsDown = false;
  int32_t FFixedCols = 1;
  int32_t FFixedRows = 1;
  QColor FSelectionColor = ColorFromBGR(0xEFD3B7);
  bool FDrawSelection = false;
  int32_t FPrintZoom = 100;
  int32_t FZoom = 100;
  TImageList* FStateImages = nullptr;
  int32_t FUpdateCount = 0;

  int32_t FWidth = 100;
  int32_t FHeight = 100;
  int32_t FClientWidth = 100;
  int32_t FClientHeight = 100;
  bool FHasParent = false;
  bool FShowing = false;
  bool FFocused = false;
  TScrollBarState FHorz;
  TScrollBarState FVert;
  QRect FPaintClip;  // cells outside it are not painted; null: all
};

// Each channel moved toward white by Percent (above 100 counts as 100).
QColor BlendColorToWhite(const QColor& Color, int32_t Percent);
// The font turned by Angle tenths of a degree, in its face and size, not bold nor italic.
TReportFont CreateRotatedFont(const TReportFont& Font, int32_t Angle);
// The source rectangle of the picture painted stretched into the destination.
void StretchDrawDIB(TReportCanvas& Canvas, const TRect& DestRect, const QImage& Bitmap,
                    const QRect& SourceRect);
