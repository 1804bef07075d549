#include "controls/customkorveltable.h"

#include "controls/cellmath.h"
#include "controls/imagelist.h"
#include "foundation/gui/reportcanvas.h"

#include <QImage>
#include <QPolygon>
#include <algorithm>

namespace {
constexpr int32_t kMinShrinkFontSize = 4;  // shrinking text stops here, even when it never fits
const QColor kScreenFrameColor = clSilver;
const QColor kShadeColor(0, 0, 0, 66);  // the progress shade: black at alpha 66 of 255

// The box of an item: the whole cell or its upper or lower half.
TRect ItemBox(const TRect& cell, TItemAlignment alignment) {
  TRect box = cell;
  if (alignment == iaTopHalf)
    box.Bottom = box.Top + cell.Height() / 2;
  else if (alignment == iaBottomHalf)
    box.Top = box.Bottom - cell.Height() / 2;
  return box;
}

QRect ToQRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return QRect(left, top, right - left, bottom - top);
}
}  // namespace

// Largest size with the picture's proportions that fits the box (the computed side cut to
// whole pixels), centred with half the spare room on each side.
void TCustomKorvelTable::DrawPictureScaled(TReportCanvas& Canvas, const QImage* Picture, const TRect& box) {
  if (!Picture || Picture->isNull())
    return;
  const int32_t boxWidth = box.Width();
  const int32_t boxHeight = box.Height();
  const double pictureWidth = Picture->width();
  const double pictureHeight = Picture->height();
  int32_t width = boxWidth;
  int32_t height = int32_t(boxWidth * pictureHeight / pictureWidth);
  if (height > boxHeight) {
    height = boxHeight;
    width = int32_t(boxHeight * pictureWidth / pictureHeight);
  }
  const int32_t left = box.Left + (boxWidth - width) / 2;
  const int32_t top = box.Top + (boxHeight - height) / 2;
  StretchDrawDIB(Canvas, TRect{left, top, left + width, top + height}, *Picture, Picture->rect());
}

// ---- the client area ------------------------------------------------------------------------

TDisplayPage TCustomKorvelTable::PaintClient(const QRect& exposed) {
  TDisplayPage page;
  if (!StartClientPage(page))
    return page;
  TReportCanvas canvas(&page);
  PrepareCanvas(canvas);
  canvas.BrushClear = false;
  if (FZoom == 100) {
    canvas.BrushColor = clWindow;
    canvas.FillRect(QRect(0, 0, ClientWidth(), ClientHeight()));
  } else {
    // Beyond the stretched body the client shows white; the page is in unzoomed pixels.
    canvas.BrushColor = clWhite;
    canvas.FillRect(QRect(0, 0, Unzoomed(ClientWidth()) + 1, Unzoomed(ClientHeight()) + 1));
    const QRect body(0, 0, TotalColWidth(), TotalRowHeight());
    canvas.BrushColor = clWindow;
    if (!body.isEmpty())
      canvas.FillRect(body);
  }
  canvas.BrushClear = true;
  FPaintClip = exposed;
  BmpOffScreen = &canvas;
  try {
    PaintToCanvas(canvas, BorderWidth(), BorderWidth(), Width() - 2 * BorderWidth(),
                  Height() - 2 * BorderWidth());
  } catch (...) {
    BmpOffScreen = nullptr;
    FPaintClip = QRect();
    throw;
  }
  BmpOffScreen = nullptr;
  FPaintClip = QRect();
  return page;
}

// Scrolled rows first, then the fixed rows; in each row the scrolled cells first, then the
// fixed ones, so that fixed cells end up on top. Positions run along as RowTop and ColLeft
// give them.
void TCustomKorvelTable::PaintToCanvas(TReportCanvas& ACanvas, int32_t X, int32_t Y, int32_t AWidth,
                                       int32_t AHeight) {
  ACanvas.PenColor = clBlack;
  ACanvas.PenStyle = psSolid;
  const int32_t rows = Rows();
  const int32_t fixedRows = std::min(FFixedRows, rows);
  const int32_t hOffset = HOffset();
  int32_t fixedHeight = 0;
  for (int32_t r = 0; r < fixedRows; ++r)
    fixedHeight = CheckedAdd(fixedHeight, FKorvelTableRows.At(r)->Height);

  auto paintRow = [&](int32_t r, int32_t top) {
    const TKorvelTableRow* row = FKorvelTableRows.At(r);
    const int32_t bottom = CheckedAdd(top, row->Height);
    const TKorvelTableCells& cells = row->KorvelTableCells();
    const int32_t count = cells.Count();
    const int32_t fixedCols = std::min(FFixedCols, count);
    int32_t fixedWidth = 0;
    for (int32_t c = 0; c < fixedCols; ++c)
      fixedWidth = CheckedAdd(fixedWidth, cells.At(c)->Width());
    auto paintCell = [&](int32_t c, int32_t left) {
      const int32_t right = CheckedAdd(left, cells.At(c)->Width());
      const TRect rect{left, top, right, bottom};
      if (FPaintClip.isNull() || FPaintClip.intersects(ToQRect(left, top, right + 1, bottom + 1)))
        DrawCell(ACanvas, rect, c, r);
      return right;
    };
    int32_t left = CheckedSub(fixedWidth, hOffset);
    for (int32_t c = fixedCols; c < count; ++c)
      left = paintCell(c, left);
    left = 0;
    for (int32_t c = 0; c < fixedCols; ++c)
      left = paintCell(c, left);
  };

  int32_t top = CheckedSub(fixedHeight, VOffset());
  for (int32_t r = fixedRows; r < rows; ++r) {
    paintRow(r, top);
    top = CheckedAdd(top, FKorvelTableRows.At(r)->Height);
  }
  top = 0;
  for (int32_t r = 0; r < fixedRows; ++r) {
    paintRow(r, top);
    top = CheckedAdd(top, FKorvelTableRows.At(r)->Height);
  }
}

// ---- one cell -------------------------------------------------------------------------------

void TCustomKorvelTable::DrawCell(TReportCanvas& ACanvas, const TRect& ARect, int32_t ACol, int32_t ARow) {
  TKorvelTableCell* cell = GetCell(ACol, ARow);
  if (!cell || cell->Width() == 0)
    return;
  ACanvas.PenColor = clBlack;
  ACanvas.PenStyle = psSolid;
  UpdateCellInformation(cell, &ACanvas);
  const bool selected = IsCellSelected(cell);

  if (!IsPrinting) {
    ACanvas.BrushClear = false;
    if (selected) {
      ACanvas.BrushColor = FSelectionColor;
    } else {
      ACanvas.BrushColor = cell->Color;
      ACanvas.Font.Color = clWindowText;
    }
    ACanvas.FillRect(ARect.Q());
    if (cell->Indicator) {
      ACanvas.PenColor = clRed;
      ACanvas.PenStyle = psSolid;
      ACanvas.BrushColor = clRed;
      ACanvas.Polygon(QPolygon({QPoint(ARect.Right - 6, ARect.Top), QPoint(ARect.Right - 2, ARect.Top),
                                QPoint(ARect.Right - 2, ARect.Top + 4), QPoint(ARect.Right - 6, ARect.Top)}));
    }
  } else if (cell->ReplaceColorWhenPrinting) {
    ACanvas.Line(ARect.Left, ARect.Top, ARect.Right - 1, ARect.Bottom - 1);
    ACanvas.Line(ARect.Right, ARect.Top, ARect.Left - 1, ARect.Bottom - 1);
  } else {
    // Without colours the paper stays white: a brush left by the previous cell's text
    // background or header bar must not fill this one.
    ACanvas.BrushClear = false;
    ACanvas.BrushColor = PrintColor ? cell->Color : clWhite;
    ACanvas.Font.Color = clWindowText;
    ACanvas.FillRect(ARect.Q());
  }
  ACanvas.BrushClear = true;

  const TKorvelTableCellItems& items = cell->Items();
  for (int32_t i = 0; i < items.Count(); ++i)
    DrawItem(ACanvas, *cell, *items.At(i), ARect);

  ACanvas.PenStyle = psSolid;
  ACanvas.PenWidth = 1;
  ACanvas.PenColor = IsPrinting ? clBlack : kScreenFrameColor;
  if (cell->FrameLeft) {
    ACanvas.PenStyle = cell->LeftPenStyle;
    DrawVertLine(ACanvas, ARect.Left, ARect.Top, ARect.Bottom);
  }
  if (cell->FrameRight) {
    ACanvas.PenStyle = cell->RightPenStyle;
    DrawVertLine(ACanvas, ARect.Right - 1, ARect.Top, ARect.Bottom);
  }
  if (cell->FrameTop) {
    ACanvas.PenStyle = cell->TopPenStyle;
    DrawHorzLine(ACanvas, ARect.Left, ARect.Right, ARect.Top);
  }
  if (cell->FrameBottom) {
    // The user-defined style is a pen of zero-length dashes three widths apart: dots.
    ACanvas.PenStyle = cell->BottomPenStyle == psUserStyle ? TPenStyle::Dotted : cell->BottomPenStyle;
    DrawHorzLine(ACanvas, ARect.Left, ARect.Right, ARect.Bottom - 1);
  }

  if (cell->Progress > 0) {
    const int32_t shaded = RoundRange(double(CheckedMul(ARect.Height(), cell->Progress)) / 100);
    const bool brushClear = ACanvas.BrushClear;
    const QColor brushColor = ACanvas.BrushColor;
    ACanvas.BrushColor = kShadeColor;
    ACanvas.FillRect(ToQRect(ARect.Left, ARect.Top, ARect.Right, ARect.Top + shaded));
    ACanvas.BrushClear = brushClear;
    ACanvas.BrushColor = brushColor;
  }

  if (cell->HeaderStatus == hsVisible) {
    ACanvas.PenColor = cell->HeaderColor;
    ACanvas.PenStyle = psSolid;
    ACanvas.BrushClear = false;
    ACanvas.BrushColor = cell->HeaderColor;
    ACanvas.FillRect(ToQRect(ARect.Left, ARect.Top + 1, ARect.Right - 1, ARect.Top + 4));
  }
}

void TCustomKorvelTable::DrawItem(TReportCanvas& Canvas, const TKorvelTableCell& cell,
                                  const TKorvelTableCellItem& item, const TRect& ARect) {
  const TRect box = ItemBox(ARect, item.ItemAlignment);

  if (FImageList && item.ImageIndex != -1) {
    const int32_t w = FImageList->Width;
    const int32_t h = FImageList->Height;
    int32_t x = box.Left;
    if (item.HorizontalImageAlignment == haRight)
      x = box.Right - w - 2;
    else if (item.HorizontalImageAlignment == haCenter)
      x = box.Left + (box.Width() - w) / 2;
    int32_t y = box.Top;
    if (item.VerticalAlignment == vaTop)
      y = box.Top + 1;
    else if (item.VerticalAlignment == vaBottom)
      y = box.Bottom - h - 1;
    else if (item.VerticalAlignment == vaCenter)
      y = box.Top + (box.Height() - h) / 2;
    DrawImage(Canvas, TRect{x, y, x + w, y + h}, item.ImageIndex);
  }

  if (FStateImages && item.StateIndex != -1) {
    const int32_t left = box.Right - FStateImages->Width - 1;
    const int32_t top = box.Top + 1;
    DrawStateImage(Canvas, TRect{left, top, left + FStateImages->Width, top + FStateImages->Height},
                   item.StateIndex);
  }

  if (item.Picture)
    DrawItemPicture(Canvas, item, box);

  if (!item.Text.isEmpty())
    DrawItemText(Canvas, cell, item, box);
}

// On screen the picture is stretched over a bitmap a little taller than the box and half of
// it shown; on paper the picture keeps its size and the other half is printed.
void TCustomKorvelTable::DrawItemPicture(TReportCanvas& Canvas, const TKorvelTableCellItem& item,
                                         const TRect& box) {
  const QImage& picture = *item.Picture;
  if (picture.isNull())
    return;
  const bool topHalf = item.VerticalAlignment == vaTopHalf;
  const bool bottomHalf = item.VerticalAlignment == vaBottomHalf;
  if (!IsPrinting) {
    const int32_t width = box.Width() - 1;
    const int32_t height = box.Height() + (bottomHalf ? 19 : 20);
    if (width <= 0 || height <= 0 || !(topHalf || bottomHalf))
      return;
    const QImage bitmap = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRect source =
        topHalf ? QRect(0, 0, width, height / 2) : QRect(0, height / 2, width, height - height / 2);
    StretchDrawDIB(Canvas, box, bitmap, source);
    return;
  }
  const int32_t width = picture.width();
  const int32_t height = picture.height();
  if (topHalf)
    StretchDrawDIB(Canvas, TRect{box.Left, box.Top, box.Right - 1, box.Bottom}, picture,
                   QRect(0, height / 2, width, height - height / 2));
  else if (bottomHalf)
    StretchDrawDIB(Canvas, TRect{box.Left, box.Top, box.Right - 1, box.Bottom - 1}, picture,
                   QRect(0, 0, width, height / 2));
}

void TCustomKorvelTable::DrawItemText(TReportCanvas& Canvas, const TKorvelTableCell& cell,
                                      const TKorvelTableCellItem& item, const TRect& box) {
  Canvas.Font.Size = item.FontSize;
  Canvas.Font.Color = IsPrinting && !PrintColor ? clBlack : item.FontColor;
  Canvas.Font.Bold = item.FontBold;
  Canvas.Font.Italic = item.FontItalic;
  // The text background stays on the canvas for what follows, as a brush does.
  if (item.BackColor.isValid()) {
    Canvas.BrushClear = false;
    Canvas.BrushColor = item.BackColor;
  } else {
    Canvas.BrushClear = true;
  }

  if (item.FontRotation != 0) {
    const TReportFont previous = Canvas.Font;
    Canvas.Font = CreateRotatedFont(previous, item.FontRotation);
    Canvas.TextOut(box.Left + Canvas.TextHeight(QStringLiteral("0")), box.Top + 2, item.Text);
    Canvas.Font = previous;
    return;
  }

  TRect text{box.Left + 1, box.Top, box.Right - 1, box.Bottom};
  if (cell.FrameLeft)
    ++text.Left;
  if (cell.FrameRight)
    --text.Right;
  if (cell.FrameTop)
    ++text.Top;
  if (cell.FrameBottom)
    --text.Bottom;
  int flags = dtNoPrefix | (item.MultiLine ? dtWordBreak : 0);
  auto measure = [&] { return Canvas.DrawText(text.Q(), item.Text, flags | dtCalcRect).height(); };
  int32_t h = measure();
  if (item.ShrinkToFit && item.MultiLine) {
    while (text.Height() <= h && Canvas.Font.Size > kMinShrinkFontSize) {
      --Canvas.Font.Size;
      h = measure();
    }
  }
  PlaceTextBox(text, flags, h, item.HorizontalAlignment, item.VerticalAlignment);
  if (item.ShrinkToFit && !item.MultiLine) {
    while (Canvas.TextWidth(item.Text) > text.Width() && Canvas.Font.Size > kMinShrinkFontSize)
      --Canvas.Font.Size;
  }
  Canvas.DrawText(text.Q(), item.Text, flags);
}

void TCustomKorvelTable::DrawImage(TReportCanvas& Canvas, const TRect& Rect, int32_t Index) {
  if (FImageList)
    FImageList->Draw(Canvas, Rect.Left, Rect.Top, Index);
}

void TCustomKorvelTable::DrawStateImage(TReportCanvas& Canvas, const TRect& Rect, int32_t Index) {
  if (FStateImages)
    FStateImages->Draw(Canvas, Rect.Left, Rect.Top, Index);
}

// Printed lines move one pixel left (horizontal) or up (vertical).
void TCustomKorvelTable::DrawHorzLine(TReportCanvas& Canvas, int32_t X1, int32_t X2, int32_t Y) {
  if (IsPrinting)
    Canvas.Line(X1 - 1, Y, X2 - 1, Y);
  else
    Canvas.Line(X1, Y, X2, Y);
}

void TCustomKorvelTable::DrawVertLine(TReportCanvas& Canvas, int32_t X, int32_t Y1, int32_t Y2) {
  if (IsPrinting)
    Canvas.Line(X, Y1 - 1, X, Y2 - 1);
  else
    Canvas.Line(X, Y1, X, Y2);
}
