#include "foundation/gui/startpagedrawing.h"

#include "foundation/numeric.h"

#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double DegreesToRadians = std::numbers::pi / 180.0;

// The texts of the start page: dark grey Helvetica.
const QColor TextColor(80, 80, 80);
const QColor RingRestColor(233, 233, 233);

// The pictures have fixed sizes in pixels, so their texts are sized as on a 96 dpi screen
// whatever the device says: a screen at 144 dpi would blow the tile's value over its caption.
QFont StartPageFont(const QPaintDevice* device, int points, bool bold) {
  QFont font(QStringLiteral("Helvetica"));
  const int dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
  font.setPointSizeF(points * 96.0 / dpi);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// The point at a radius and an angle counted clockwise from the positive x axis (y down).
QPoint RoundedPolar(double cx, double cy, double radius, double degrees) {
  const double a = degrees * DegreesToRadians;
  return {RoundInt(cx + radius * std::cos(a)), RoundInt(cy + radius * std::sin(a))};
}
}  // namespace

QColor LightenColor(const QColor& color, int percentage) {
  const double p = std::min(percentage, 100) / 100.0;
  auto lighten = [p](int value) { return RoundInt(value + p * (255 - value)); };
  return QColor(lighten(color.red()), lighten(color.green()), lighten(color.blue()));
}

void DrawPie(QPainter& canvas, QPoint centre, int radius, double firstAngle, double secondAngle) {
  // The slice runs between the rounded end points, so lines drawn to them meet its edges.
  auto endPoint = [&](double degrees) {
    const double a = degrees * DegreesToRadians;
    return QPoint(RoundInt(centre.x() + radius * std::sin(a)), RoundInt(centre.y() - radius * std::cos(a)));
  };
  // Qt counts angles counter-clockwise from three o'clock with y up.
  auto qtAngle = [&](QPoint p) {
    return std::atan2(double(centre.y() - p.y()), double(p.x() - centre.x())) / DegreesToRadians;
  };
  const double start = qtAngle(endPoint(firstAngle));
  const double end = qtAngle(endPoint(secondAngle));
  double sweep = std::fmod(start - end + 720.0, 360.0);
  if (sweep == 0)
    sweep = 360;
  const QRectF bounds(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius);
  QPainterPath path(centre);
  path.arcTo(bounds, start, -sweep);
  path.closeSubpath();
  canvas.drawPath(path);
}

void DrawRingSegment(QPainter& canvas, int centreX, int centreY, int outerRadius, int innerRadius,
                     double startAngle, double sweepAngle, const QColor& color) {
  canvas.save();
  canvas.setRenderHint(QPainter::Antialiasing, true);
  const QRectF outer(centreX - outerRadius, centreY - outerRadius, 2.0 * outerRadius, 2.0 * outerRadius);
  const QRectF inner(centreX - innerRadius, centreY - innerRadius, 2.0 * innerRadius, 2.0 * innerRadius);
  if (sweepAngle != 0) {
    // Clockwise on screen is a negative angle for Qt.
    QPainterPath path;
    path.arcMoveTo(outer, -startAngle);
    path.arcTo(outer, -startAngle, -sweepAngle);
    path.arcTo(inner, -(startAngle + sweepAngle), sweepAngle);
    path.closeSubpath();
    canvas.fillPath(path, QColor(color.red(), color.green(), color.blue()));
  }
  canvas.setPen(QPen(Qt::white, 3));
  for (double angle : {startAngle, startAngle + sweepAngle})
    canvas.drawLine(RoundedPolar(centreX, centreY, innerRadius - 2, angle),
                    RoundedPolar(centreX, centreY, outerRadius + 3, angle));
  canvas.restore();
}

TProgressPieFigures ProgressPieFigures(int value, int total) {
  if (total == 0)
    return {};
  TProgressPieFigures figures;
  figures.Angle = RoundInt(double(value) * 360.0 / total);
  figures.Percentage = RoundInt(double(value) * 100.0 / total);
  if (figures.Percentage == 100 && value < total)
    figures.Percentage = 99;
  return figures;
}

void DrawProgressPie(QImage& bitmap, int value, int total, const TProgressPieStyle& style) {
  const TProgressPieFigures figures = ProgressPieFigures(value, total);
  const int centreX = bitmap.width() / 2;
  const int centreY = style.OuterRadius;
  const int innerRadius = style.OuterRadius - style.Thickness;
  QPainter canvas(&bitmap);
  DrawRingSegment(canvas, centreX, centreY, style.OuterRadius, innerRadius, 270, figures.Angle, style.Color);
  DrawRingSegment(canvas, centreX, centreY, style.OuterRadius, innerRadius, 270 + figures.Angle,
                  360 - figures.Angle, RingRestColor);

  canvas.setRenderHint(QPainter::TextAntialiasing, true);
  canvas.setPen(TextColor);
  const int square = 2 * style.OuterRadius;
  canvas.setFont(StartPageFont(&bitmap, 18, true));
  canvas.drawText(QRect(0, 0, bitmap.width(), square), Qt::AlignCenter,
                  QStringLiteral("%1%").arg(figures.Percentage));
  canvas.setFont(StartPageFont(&bitmap, 12, false));
  canvas.drawText(QRect(0, square, bitmap.width(), bitmap.height() - square), Qt::AlignCenter, style.Caption);
}

void DrawInfoTile(QPainter& canvas, const QRect& rect, const QString& caption, const QString& value,
                  const QColor& color) {
  canvas.save();
  canvas.setRenderHint(QPainter::Antialiasing, true);
  canvas.setRenderHint(QPainter::TextAntialiasing, true);
  canvas.fillRect(QRect(5, 0, 5, rect.height()), QColor(color.red(), color.green(), color.blue()));
  const QRect text(17, 2, rect.width() - 10, rect.height() - 9);
  canvas.setPen(TextColor);
  canvas.setFont(StartPageFont(canvas.device(), 32, true));
  canvas.drawText(text, Qt::AlignLeft | Qt::AlignTop, value);
  canvas.setFont(StartPageFont(canvas.device(), 12, false));
  canvas.drawText(text, Qt::AlignLeft | Qt::AlignBottom, caption);
  canvas.restore();
}
