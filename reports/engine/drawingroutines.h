#pragma once

#include "foundation/gui/reportrect.h"

#include <QImage>
#include <QList>
#include <QString>

class TReportCanvas;
struct TReportFont;

// Drawing routines of reports and printed forms. All lengths are tenths of a millimetre:
// the report canvas is a 254-dpi device, so its positions and sizes need no conversion.

// The smallest size that shrinking text goes down to; a box too narrow for any text
// must not loop.
inline constexpr int MinShrinkFontSize = 4;

TReportFont CreateVerticalFont(const TReportFont& font);
void DrawVerticalText(TReportCanvas& canvas, const QString& text, const TRect& rect);
void DrawTextFit(TReportCanvas& canvas, const QString& text, const TRect& rect, int flags);

// Style 0 solid (square ends, mitred joins), 1 dashed 0.2 mm on and off; any other style
// leaves the pen as it is. The width is in tenths of a millimetre.
void SetGeometricPen(TReportCanvas& canvas, int style, int width);

void StretchDrawBitmap(TReportCanvas& canvas, const TRect& dest, const QImage& bitmap, const QRect& src);
// Fits the picture into the box with its aspect ratio kept, centred.
void DrawPictureFit(TReportCanvas& canvas, const QImage& picture, int left, int top, int width, int height);
void DrawImageListImageFit(TReportCanvas& canvas, const QList<QImage>* images, int index, const TRect& rect);
// The box DrawPictureFit draws into (empty for an empty picture).
TRect PictureFitRect(const QSize& picture, int left, int top, int width, int height);
