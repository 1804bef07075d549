#include "reports/engine/drawingroutines.h"

#include "foundation/gui/reportcanvas.h"

TReportFont CreateVerticalFont(const TReportFont& font) {
  TReportFont vertical;
  vertical.Family = font.Family;
  vertical.Size = font.Size;
  vertical.Color = font.Color;
  vertical.Rotation = 270;
  return vertical;
}

void DrawVerticalText(TReportCanvas& canvas, const QString& text, const TRect& rect) {
  TReportFont previous = canvas.Font;
  canvas.Font = CreateVerticalFont(previous);
  int h = canvas.TextHeight(QStringLiteral("0"));
  canvas.TextOut(rect.Left + 2 * h, rect.Top + 2, text);
  canvas.Font = previous;
}

void DrawTextFit(TReportCanvas& canvas, const QString& text, const TRect& rect, int flags) {
  if (text.isEmpty())
    return;
  int size = canvas.Font.Size;
  while (canvas.TextWidth(text) > rect.Width() && canvas.Font.Size > MinShrinkFontSize)
    --canvas.Font.Size;
  canvas.DrawText(rect.Q(), text, flags);
  canvas.Font.Size = size;
}

void SetGeometricPen(TReportCanvas& canvas, int style, int width) {
  if (style != 0 && style != 1)
    return;
  canvas.PenWidth = width < 0 ? -width : width;
  canvas.PenStyle = style == 0 ? TPenStyle::Solid : TPenStyle::Dash;
}

void StretchDrawBitmap(TReportCanvas& canvas, const TRect& dest, const QImage& bitmap, const QRect& src) {
  if (bitmap.isNull())
    return;
  canvas.DrawImage(dest.Q(), src == bitmap.rect() ? bitmap : bitmap.copy(src));
}

TRect PictureFitRect(const QSize& picture, int left, int top, int W, int H) {
  if (picture.width() <= 0 || picture.height() <= 0)
    return {};
  double r = double(picture.width()) / picture.height();
  int w, h;
  if (picture.width() > picture.height()) {
    w = W;
    h = int(W / r);
    if (h > H) {
      h = H;
      w = int(r * H);
    }
  } else {
    h = H;
    w = int(r * H);
    if (w > W) {
      w = W;
      h = int(W / r);
    }
  }
  int x = left + (W - w) / 2;
  int y = top + (H - h) / 2;
  return {x, y, x + w, y + h};
}

void DrawPictureFit(TReportCanvas& canvas, const QImage& picture, int left, int top, int width, int height) {
  if (picture.isNull() || picture.width() == 0 || picture.height() == 0)
    return;
  StretchDrawBitmap(canvas, PictureFitRect(picture.size(), left, top, width, height), picture,
                    picture.rect());
}

void DrawImageListImageFit(TReportCanvas& canvas, const QList<QImage>* images, int index, const TRect& rect) {
  if (!images || index < 0 || index >= images->size())
    return;
  DrawPictureFit(canvas, images->at(index), rect.Left, rect.Top, rect.Width(), rect.Height());
}
