#include "controls/customkorvelgrid.h"

#include "controls/imagelist.h"
#include "foundation/gui/reportcanvas.h"
#include "foundation/numeric.h"

#include <QPolygon>
#include <algorithm>

namespace {
const QColor kFrameColor(0xE0, 0xE0, 0xE0);
const QColor kIndicator2Color = ColorFromBGR(0x0087DB);

void Triangle(TReportCanvas& canvas, const QColor& color, QPoint a, QPoint b, QPoint c) {
  canvas.PenColor = color;
  canvas.PenStyle = psSolid;
  canvas.BrushClear = false;
  canvas.BrushColor = color;
  canvas.Polygon(QPolygon({a, b, c}));
}
}  // namespace

TDisplayPage TCustomKorvelGrid::PaintClient(const QRect&) {
  TDisplayPage page;
  if (!StartClientPage(page))
    return page;
  TReportCanvas canvas(&page);
  PrepareCanvas(canvas);
  canvas.BrushClear = false;
  canvas.BrushColor = clWindow;
  canvas.FillRect(QRect(0, 0, ClientWidth(), ClientHeight()));
  canvas.BrushClear = true;
  PaintToCanvas(canvas, BorderWidth(), BorderWidth(), Width() - 2 * BorderWidth(),
                Height() - 2 * BorderWidth());
  return page;
}

// Fixed rows (their fixed, then their visible scrolled columns), scrolled rows by fixed
// columns, then the scrolled cells; the selection's shade goes over all of them.
void TCustomKorvelGrid::PaintToCanvas(TReportCanvas& ACanvas, int32_t X, int32_t Y, int32_t AWidth,
                                      int32_t AHeight) {
  ACanvas.PenColor = clBlack;
  ACanvas.PenStyle = psSolid;
  const TVisibleRange range = GetVisibleRange();
  auto paint = [&](int32_t c, int32_t r) {
    const int32_t left = ColLeft(c);
    const int32_t top = RowTop(r);
    DrawCell(ACanvas, TRect{left, top, CheckedAdd(left, ColWidth(c)), CheckedAdd(top, RowHeight(r))}, c, r);
  };
  for (int32_t r = 0; r <= range.LastFixedRow; ++r) {
    for (int32_t c = 0; c <= range.LastFixedCol; ++c)
      paint(c, r);
    for (int32_t c = FLeftCol; c <= range.LastCol; ++c)
      paint(c, r);
  }
  for (int32_t r = FTopRow; r <= range.LastRow; ++r)
    for (int32_t c = 0; c <= range.LastFixedCol; ++c)
      paint(c, r);
  for (int32_t r = FTopRow; r <= range.LastRow; ++r)
    for (int32_t c = FLeftCol; c <= range.LastCol; ++c)
      paint(c, r);
  if (DrawSelection())
    PaintSelection(ACanvas);
}

// Every other point of the selected cells turns black; the shade starts no further left
// than the first scrolled column and no higher than the first scrolled row. A rectangle
// without a pen leaves out its right and bottom edge.
void TCustomKorvelGrid::PaintSelection(TReportCanvas& Canvas) {
  const int32_t c1 = std::min(Selection.Left, Selection.Right);
  const int32_t c2 = std::max(Selection.Left, Selection.Right);
  const int32_t r1 = std::min(Selection.Top, Selection.Bottom);
  const int32_t r2 = std::max(Selection.Top, Selection.Bottom);
  const int32_t left = std::max(ColLeft(c1), ColLeft(FLeftCol));
  const int32_t top = std::max(RowTop(r1), RowTop(FTopRow));
  const int32_t right = CheckedAdd(ColLeft(c2), ColWidth(c2));
  const int32_t bottom = CheckedAdd(RowTop(r2), RowHeight(r2));
  if (right - 1 > left && bottom - 1 > top)
    Canvas.Checkerboard(QRect(left, top, right - 1 - left, bottom - 1 - top));
}

void TCustomKorvelGrid::DrawCell(TReportCanvas& ACanvas, const TRect& ARect, int32_t ACol, int32_t ARow) {
  ACanvas.PenColor = clBlack;
  ACanvas.PenStyle = psSolid;
  TKorvelGridCell* cell = GetCell(ACol, ARow);
  if (!cell)
    return;
  UpdateCellInformation(cell);
  const bool selected = IsCellSelected(cell);
  ACanvas.BrushClear = false;
  if (selected) {
    ACanvas.BrushColor = FSelectionColor;
  } else {
    ACanvas.BrushColor = cell->Color;
    ACanvas.Font.Color = clWindowText;
  }
  ACanvas.FillRect(ARect.Q());
  const int32_t L = ARect.Left, T = ARect.Top, R = ARect.Right, B = ARect.Bottom;
  if (cell->ShowBottomRightColor)
    Triangle(ACanvas, cell->BottomRightColor, {R - 1, T}, {L, B - 1}, {R - 1, B - 1});
  if (cell->Indicator)
    Triangle(ACanvas, clRed, {R - 6, T}, {R - 2, T}, {R - 2, T + 4});
  if (cell->Indicator2)
    Triangle(ACanvas, kIndicator2Color, {L, T}, {L + 4, T}, {L, T + 4});
  if (cell->Indicator3)
    Triangle(ACanvas, clFuchsia, {R - 6, B - 2}, {R - 2, B - 2}, {R - 2, B - 6});
  ACanvas.BrushClear = true;

  const TKorvelGridCellItems& items = cell->Items();
  for (int32_t i = 0; i < items.Count(); ++i) {
    const TKorvelGridCellItem& item = *items.At(i);
    if (!item.Text.isEmpty())
      DrawItemText(ACanvas, item, ARect);
    if (FImageList && item.ImageIndex != -1) {
      const int32_t w = FImageList->Width;
      const int32_t h = FImageList->Height;
      int32_t x = L;
      if (item.HorizontalAlignment == haRight)
        x = R - w - 1;
      else if (item.HorizontalAlignment == haCenter)
        x = L + (ARect.Width() - w) / 2;
      int32_t y = T;
      if (item.VerticalAlignment == vaBottom)
        y = B - h;
      else if (item.VerticalAlignment == vaCenter)
        y = T + (ARect.Height() - h) / 2;
      FImageList->Draw(ACanvas, x, y, item.ImageIndex);
    }
  }

  ACanvas.PenStyle = psSolid;
  ACanvas.PenWidth = 1;
  ACanvas.PenColor = kFrameColor;
  if (cell->FrameLeft) {
    ACanvas.PenStyle = cell->LeftPenStyle;
    ACanvas.Line(L, T, L, B);
  }
  if (cell->FrameRight) {
    ACanvas.PenStyle = cell->RightPenStyle;
    ACanvas.Line(R - 1, T, R - 1, B);
  }
  if (cell->FrameTop) {
    ACanvas.PenStyle = cell->TopPenStyle;
    ACanvas.Line(L, T, R, T);
  }
  if (cell->FrameBottom) {
    ACanvas.PenStyle = cell->BottomPenStyle;
    ACanvas.Line(L, B - 1, R, B - 1);
  }
}

void TCustomKorvelGrid::DrawItemText(TReportCanvas& Canvas, const TKorvelGridCellItem& item,
                                     const TRect& ARect) {
  Canvas.Font.Size = item.FontSize;
  Canvas.Font.Bold = item.FontBold;
  Canvas.Font.Italic = false;
  Canvas.Font.Color = item.FontColor;
  if (item.FontRotation != 0) {
    const TReportFont previous = Canvas.Font;
    Canvas.Font = CreateRotatedFont(previous, item.FontRotation);
    Canvas.TextOut(ARect.Left + Canvas.TextHeight(QStringLiteral("0")), ARect.Top + 2, item.Text);
    Canvas.Font = previous;
    return;
  }
  int flags = dtNoPrefix | (item.MultiLine ? dtWordBreak : dtSingleLine);
  TRect box{ARect.Left + 1, ARect.Top + 1, ARect.Right - 1, ARect.Bottom - 1};
  const int32_t h = Canvas.DrawText(box.Q(), item.Text, flags | dtCalcRect).height();
  PlaceTextBox(box, flags, h, item.HorizontalAlignment, item.VerticalAlignment);
  Canvas.DrawText(box.Q(), item.Text, flags);
}
