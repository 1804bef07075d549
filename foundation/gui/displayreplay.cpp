#include "foundation/gui/displayreplay.h"

#include "foundation/gui/displaylist.h"
#include "foundation/gui/reportfonts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace {
constexpr double kUnitsPerInch = 254.0;
constexpr double kDash = 2.0;  // 0.2 mm on and 0.2 mm off

QPen MakePen(const TDisplayItem& item) {
  // A device pen of width 0 is still one pixel wide; Qt would draw a hairline instead.
  double width = item.PenWidth < 1 ? 1 : item.PenWidth;
  QPen pen(item.Color, width);
  if (item.PenStyle == TPenStyle::Dash) {
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({kDash / width, kDash / width});  // Qt counts dashes in pen widths
  } else {
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
  }
  return pen;
}

void ReplayItems(QPainter& painter, const TDisplayPage& page, double deviceDpi) {
  for (const TDisplayItem& item : page.Items) {
    switch (item.Kind) {
      case TDisplayItem::Line:
        painter.setPen(MakePen(item));
        painter.drawLine(item.From, item.To);
        break;
      case TDisplayItem::Rectangle:
        painter.setPen(MakePen(item));
        painter.setBrush(item.Filled ? QBrush(item.FillColor) : QBrush(Qt::NoBrush));
        painter.drawRect(item.Box);
        painter.setBrush(Qt::NoBrush);
        break;
      case TDisplayItem::Fill:
        painter.fillRect(item.Box, item.Color);
        break;
      case TDisplayItem::Text: {
        // Point sizes are meant for the 254-dpi page; the painter's scale does the rest.
        QFont font = MakeQFont(item.Font, item.Font.Size * kUnitsPerInch / deviceDpi);
        painter.setFont(font);
        painter.setPen(item.Color);
        if (item.Font.Rotation != 0) {
          painter.save();
          painter.translate(item.Box.topLeft());
          painter.rotate(-item.Font.Rotation);
          painter.drawText(QPointF(0, QFontMetricsF(font, painter.device()).ascent()), item.TextValue);
          painter.restore();
        } else {
          int flags = ReportQtTextFlags(item.Flags);
          if (item.Flags & dtNoClip)
            flags |= Qt::TextDontClip;
          painter.drawText(QRectF(item.Box), flags, item.TextValue);
        }
        break;
      }
      case TDisplayItem::Picture:
        painter.drawImage(QRectF(item.Box), item.Image);
        break;
      case TDisplayItem::SubPage: {
        if (!item.Page || item.Page->Width <= 0 || item.Page->Height <= 0)
          break;
        painter.save();
        painter.translate(item.Box.topLeft());
        painter.scale(double(item.Box.width()) / item.Page->Width,
                      double(item.Box.height()) / item.Page->Height);
        ReplayItems(painter, *item.Page, deviceDpi);
        painter.restore();
        break;
      }
    }
  }
}
}  // namespace

void ReplayPage(QPainter& painter, const TDisplayPage& page) {
  double dpi = painter.device() ? painter.device()->logicalDpiY() : kUnitsPerInch;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (dpi != kUnitsPerInch)
    painter.scale(dpi / kUnitsPerInch, dpi / kUnitsPerInch);
  ReplayItems(painter, page, dpi);
  painter.restore();
}
