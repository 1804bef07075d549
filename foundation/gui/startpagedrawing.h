#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class QImage;
class QPainter;

// The colour moved towards white by a percentage (above 100 counts as 100), each channel
// value + percentage / 100 × (255 − value), halves to the even neighbour.
QColor LightenColor(const QColor& color, int percentage);

// The pie slice running clockwise from the first angle to the second, angles in degrees
// clockwise from twelve o'clock, with the painter's pen and brush. The arc's end points are
// taken to whole pixels before the slice is drawn; equal angles give the whole circle.
void DrawPie(QPainter& canvas, QPoint centre, int radius, double firstAngle, double secondAngle);

// One segment of a ring between two radii, angles in degrees clockwise from the positive x
// axis (270 is the top), with white 3-pixel edge lines that part it from its neighbours.
void DrawRingSegment(QPainter& canvas, int centreX, int centreY, int outerRadius, int innerRadius,
                     double startAngle, double sweepAngle, const QColor& color);

// How a progress ring looks.
struct TProgressPieStyle {
  QColor Color;
  QString Caption;
  int Thickness = 8;
  int OuterRadius = 42;
};

// The ring's angle and the percentage it shows: both rounded, both 0 without a total, and
// 99 rather than 100 while the value is still below the total.
struct TProgressPieFigures {
  int Angle = 0;
  int Percentage = 0;
};
TProgressPieFigures ProgressPieFigures(int value, int total);

// A progress ring from the top, the rest of the ring light grey, the percentage in its middle
// and the caption below.
void DrawProgressPie(QImage& bitmap, int value, int total, const TProgressPieStyle& style);

// A statistics tile drawn from the canvas origin (the rectangle gives only its size): a
// coloured bar at the left, the value large at the top and the caption at the bottom.
void DrawInfoTile(QPainter& canvas, const QRect& rect, const QString& caption, const QString& value,
                  const QColor& color);
