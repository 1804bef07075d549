#pragma once

#include "foundation/gui/reportcanvas.h"
#include "foundation/gui/reportrect.h"

#include <QColor>
#include <QString>

// The canvas of a hand-drawn printed form: the report canvas with the form's origin, so a
// layout writes its positions in tenths of a millimetre from the form's top left as the
// layout tables give them. Pens are geometric, their widths in tenths of a millimetre.
class TFormCanvas {
 public:
  TFormCanvas(TReportCanvas& canvas, int originX, int originY) : C(canvas), X0(originX), Y0(originY) {}

  TReportCanvas& C;
  const int X0, Y0;

  TRect R(int left, int top, int right, int bottom) const {
    return {X0 + left, Y0 + top, X0 + right, Y0 + bottom};
  }
  // A solid pen with square ends (style 0), or the dashed pen (style 1).
  void Pen(int width, int style = 0);
  void Font(int size, bool bold = false);
  void Line(int x1, int y1, int x2, int y2) { C.Line(X0 + x1, Y0 + y1, X0 + x2, Y0 + y2); }
  void Rect(int left, int top, int right, int bottom) { C.Rectangle(R(left, top, right, bottom).Q()); }
  // Filled with a colour, no outline; the brush is clear again afterwards.
  void Fill(int left, int top, int right, int bottom, const QColor& color);
  // The text's top left at the point, not clipped.
  void Text(int x, int y, const QString& text) { C.TextOut(X0 + x, Y0 + y, text); }
  void Draw(int left, int top, int right, int bottom, const QString& text, int flags) {
    C.DrawText(R(left, top, right, bottom).Q(), text, flags);
  }
  // DrawTextFit: the font shrinks a point at a time until the text fits the width.
  void Fit(int left, int top, int right, int bottom, const QString& text, int flags);
  int TextWidth(const QString& text) const { return C.TextWidth(text); }
  int TextHeight() const { return C.TextHeight(QStringLiteral("0")); }
};
