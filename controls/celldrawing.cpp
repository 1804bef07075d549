#include "controls/celldrawing.h"

#include "foundation/gui/reportcanvas.h"
#include "foundation/numeric.h"

#include <QImage>
#include <algorithm>

QColor BlendColorToWhite(const QColor& Color, int32_t Percent) {
  Percent = std::min(Percent, 100);
  auto blend = [Percent](int c) { return int(c + Round((255 - c) * double(Percent) / 100)) & 0xFF; };
  return QColor(blend(Color.red()), blend(Color.green()), blend(Color.blue()));
}

TReportFont CreateRotatedFont(const TReportFont& Font, int32_t Angle) {
  TReportFont rotated;
  rotated.Family = Font.Family;
  rotated.Size = Font.Size;
  rotated.Color = Font.Color;
  rotated.Rotation = Angle / 10;
  return rotated;
}

void StretchDrawDIB(TReportCanvas& Canvas, const TRect& DestRect, const QImage& Bitmap,
                    const QRect& SourceRect) {
  if (Bitmap.isNull() || SourceRect.isEmpty())
    return;
  Canvas.DrawImage(DestRect.Q(), SourceRect == Bitmap.rect() ? Bitmap : Bitmap.copy(SourceRect));
}

void PlaceTextBox(TRect& box, int& flags, int32_t textHeight, THorizontalAlignment horizontal,
                  TVerticalAlignment vertical) {
  if (vertical == vaBottom)
    box.Top = box.Bottom - textHeight;
  else if (vertical == vaCenter)
    box.Top = box.Top + (box.Height() - textHeight) / 2;
  switch (horizontal) {
    case haRight:
      flags |= dtRight;
      break;
    case haCenter:
      flags |= dtCenter;
      break;
    case haLeftHalf:
      box.Right = box.Left + box.Width() / 2;
      flags |= dtCenter;
      break;
    case haRightHalf:
      box.Left = box.Right - box.Width() / 2;
      flags |= dtCenter;
      break;
    default:
      break;
  }
}
