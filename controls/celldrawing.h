#pragma once

#include "controls/celltypes.h"
#include "foundation/gui/displaylist.h"
#include "foundation/gui/reportrect.h"

#include <QColor>
#include <QRect>
#include <cstdint>

class QImage;
class TReportCanvas;

// Drawing routines the cell controls and the views built on them share.

// Each channel moved toward white by Percent (above 100 counts as 100).
QColor BlendColorToWhite(const QColor& Color, int32_t Percent);
// The font turned by Angle tenths of a degree, in its face and size, not bold nor italic.
TReportFont CreateRotatedFont(const TReportFont& Font, int32_t Angle);
// The source rectangle of the picture painted stretched into the destination.
void StretchDrawDIB(TReportCanvas& Canvas, const TRect& DestRect, const QImage& Bitmap,
                    const QRect& SourceRect);

// Places a text of height `textHeight` in its box: vaBottom and vaCenter move the box's top,
// the horizontal alignment adds its flag, and the two half values narrow the box to its left
// or right half and centre the text there.
void PlaceTextBox(TRect& box, int& flags, int32_t textHeight, THorizontalAlignment horizontal,
                  TVerticalAlignment vertical);
