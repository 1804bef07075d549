#pragma once

#include "foundation/gui/displaylist.h"

#include <QRect>
#include <memory>

class QFontMetricsF;

// The canvas that report controls, printed forms and the screen's cell controls draw on: it
// keeps a current font, pen and brush like a device canvas, measures text at its resolution
// (254 dpi unless set, so one pixel is 0.1 mm) and records every operation into a display
// page. Measuring works without a page.
class TReportCanvas {
 public:
  TReportCanvas() = default;
  explicit TReportCanvas(TDisplayPage* page, int dpi = 254) : Dpi(dpi), FPage(page) {}

  void SetPage(TDisplayPage* page) { FPage = page; }
  TDisplayPage* Page() const { return FPage; }

  int Dpi = 254;  // the resolution text is measured at
  TReportFont Font;
  int PenWidth = 1;
  TPenStyle PenStyle = TPenStyle::Solid;
  QColor PenColor = Qt::black;
  bool BrushClear = true;  // text and rectangles leave the background as it is
  QColor BrushColor = Qt::white;
  bool OpenLineEnds = false;  // lines leave out their end point, as a screen device's do

  int TextWidth(const QString& text) const;
  int TextHeight(const QString& text) const;
  // The box DrawText would fill; rect's left, top and width are kept.
  QRect MeasureText(const QRect& rect, const QString& text, int flags) const;

  void Line(int x1, int y1, int x2, int y2);
  void Rectangle(const QRect& r);        // outline with the pen, inside with the brush unless clear
  void FillRect(const QRect& r);         // with the brush colour
  void Polygon(const QPolygon& points);  // outline with the pen, inside with the brush unless clear
  // Darkens every other point of r, those whose x + y is even, to black.
  void Checkerboard(const QRect& r);
  void TextOut(int x, int y, const QString& text);
  // Like the device routine: with dtCalcRect it only measures and returns the box.
  QRect DrawText(const QRect& rect, const QString& text, int flags);
  void DrawImage(const QRect& dest, const QImage& image);
  void DrawPage(const QRect& dest, std::shared_ptr<const TDisplayPage> page);

 private:
  TDisplayItem& Add(TDisplayItem::TKind kind);
  TDisplayItem& AddOutlined(TDisplayItem::TKind kind);  // with the pen and the brush
  const QFontMetricsF& Metrics() const;

  TDisplayPage* FPage = nullptr;
  mutable std::shared_ptr<QFontMetricsF> FMetrics;
  mutable TReportFont FMetricsFont;
  mutable int FMetricsDpi = 0;
};
