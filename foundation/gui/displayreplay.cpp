#include "foundation/gui/displayreplay.h"

#include "foundation/gui/displaylist.h"
#include "foundation/gui/reportfonts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace {
constexpr double kDash = 2.0;  // 0.2 mm on and 0.2 mm off

QPen MakePen(const TDisplayItem& item) {
  // A device pen of width 0 is still one pixel wide; Qt would draw a hairline instead.
  double width = item.PenWidth < 1 ? 1 : item.PenWidth;
  QPen pen(item.Color, width);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  switch (item.PenStyle) {
    case TPenStyle::Dash:
      pen.setCapStyle(Qt::FlatCap);
      pen.setDashPattern({kDash / width, kDash / width});  // Qt counts dashes in pen widths
      break;
    case TPenStyle::Dot:
      pen.setStyle(Qt::DotLine);
      break;
    case TPenStyle::DashDot:
      pen.setStyle(Qt::DashDotLine);
      break;
    case TPenStyle::DashDotDot:
      pen.setStyle(Qt::DashDotDotLine);
      break;
    case TPenStyle::Clear:
      pen.setStyle(Qt::NoPen);
      break;
    case TPenStyle::Alternate:
      pen.setDashPattern({1, 1});
      break;
    default:
      break;
  }
  if (item.OpenEnd)
    pen.setCapStyle(Qt::FlatCap);
  return pen;
}

// Zero-length dashes three pen widths apart: one dot of the pen's width at each step.
void DrawDottedLine(QPainter& painter, const TDisplayItem& item) {
  int width = item.PenWidth < 1 ? 1 : item.PenWidth;
  QLineF line(item.From, item.To);
  double length = line.length();
  double step = 3.0 * width;
  for (double at = 0; at < length || (!item.OpenEnd && at <= length); at += step) {
    QPointF p = line.pointAt(length > 0 ? at / length : 0);
    painter.fillRect(QRectF(p.x() - (width - 1) / 2.0, p.y() - (width - 1) / 2.0, width, width), item.Color);
  }
}

// Black where x + y is even, clear elsewhere: drawn over a picture it darkens every other point.
const QBrush& CheckerBrush() {
  static QBrush brush = [] {
    QImage pattern(8, 8, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        pattern.setPixel(x, y, (x + y) % 2 == 0 ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0));
    return QBrush(pattern);
  }();
  return brush;
}

// Pages repeat one font for many texts; the last one made is kept.
class TFontCache {
 public:
  const QFont& Get(const TReportFont& font, double pointSize) {
    if (!FValid || !(FFont == font) || FPointSize != pointSize) {
      FQFont = MakeQFont(font, pointSize);
      FFont = font;
      FPointSize = pointSize;
      FValid = true;
    }
    return FQFont;
  }

 private:
  bool FValid = false;
  TReportFont FFont;
  double FPointSize = 0;
  QFont FQFont;
};

// Pages draw runs of lines in one pen, and their texts in that pen's colour: the painter's pen
// is set only when what it draws with changes, so a PDF gets no pen state between them.
class TPenState {
 public:
  // The pen of a line, rectangle or polygon.
  void Outline(QPainter& painter, const TDisplayItem& item) {
    if (FKind == kOutline && FWidth == item.PenWidth && FStyle == item.PenStyle && FOpenEnd == item.OpenEnd &&
        FColor == item.Color)
      return;
    painter.setPen(MakePen(item));
    FKind = kOutline;
    FWidth = item.PenWidth;
    FStyle = item.PenStyle;
    FOpenEnd = item.OpenEnd;
    FColor = item.Color;
  }
  // Glyphs are filled with the pen's colour and nothing else of it; only an underline or a
  // strike-out line draws with the pen's own width, so those get the text pen.
  void Text(QPainter& painter, const TDisplayItem& item) {
    const bool decorated = item.Font.Underline || item.Font.StrikeOut;
    if (FColor == item.Color &&
        (FKind == kText || (FKind == kOutline && !decorated && FStyle != TPenStyle::Clear)))
      return;
    painter.setPen(item.Color);
    FKind = kText;
    FColor = item.Color;
  }
  // After a restore the painter's pen is no longer known.
  void Forget() { FKind = kUnknown; }

 private:
  enum TKind { kUnknown, kOutline, kText };
  TKind FKind = kUnknown;
  int FWidth = 0;
  TPenStyle FStyle = TPenStyle::Solid;
  bool FOpenEnd = false;
  QColor FColor;
};

// A text of blanks only draws nothing unless it fills its background or is underlined or
// struck out.
bool DrawsNothing(const TDisplayItem& item) {
  if (item.BackColor.isValid() || item.Font.Underline || item.Font.StrikeOut)
    return false;
  for (QChar c : item.TextValue)
    if (c != u' ')
      return false;
  return true;
}

void ReplayItems(QPainter& painter, const TDisplayPage& page, double deviceDpi, TFontCache& fonts, TPenState& pen) {
  for (const TDisplayItem& item : page.Items) {
    switch (item.Kind) {
      case TDisplayItem::Line:
        if (item.PenStyle == TPenStyle::Dotted) {
          DrawDottedLine(painter, item);
        } else {
          pen.Outline(painter, item);
          painter.drawLine(item.From, item.To);
        }
        break;
      case TDisplayItem::Polygon:
        pen.Outline(painter, item);
        painter.setBrush(item.Filled ? QBrush(item.FillColor) : QBrush(Qt::NoBrush));
        painter.drawPolygon(item.Points);
        painter.setBrush(Qt::NoBrush);
        break;
      case TDisplayItem::Checkerboard:
        painter.fillRect(item.Box, CheckerBrush());
        break;
      case TDisplayItem::Rectangle:
        pen.Outline(painter, item);
        painter.setBrush(item.Filled ? QBrush(item.FillColor) : QBrush(Qt::NoBrush));
        painter.drawRect(item.Box);
        painter.setBrush(Qt::NoBrush);
        break;
      case TDisplayItem::Fill:
        painter.fillRect(item.Box, item.Color);
        break;
      case TDisplayItem::Text: {
        if (DrawsNothing(item)) {
          painter.setBackgroundMode(Qt::TransparentMode);
          break;
        }
        // Point sizes are meant for the page's resolution; the painter's scale does the rest.
        const QFont& font = fonts.Get(item.Font, item.Font.Size * page.Dpi / deviceDpi);
        painter.setFont(font);
        pen.Text(painter, item);
        if (item.BackColor.isValid()) {
          painter.setBackgroundMode(Qt::OpaqueMode);
          painter.setBackground(item.BackColor);
        }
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
        painter.setBackgroundMode(Qt::TransparentMode);
        break;
      }
      case TDisplayItem::Picture:
        painter.drawImage(QRectF(item.Box), item.Image);
        break;
      case TDisplayItem::SubPage: {
        if (!item.Page || item.Page->Width <= 0 || item.Page->Height <= 0)
          break;
        painter.save();
        // A sub-page is a window: what lies outside its own page is not drawn.
        painter.setClipRect(item.Box, Qt::IntersectClip);
        painter.translate(item.Box.topLeft());
        painter.scale(double(item.Box.width()) / item.Page->Width,
                      double(item.Box.height()) / item.Page->Height);
        ReplayItems(painter, *item.Page, deviceDpi, fonts, pen);
        painter.restore();
        pen.Forget();
        break;
      }
    }
  }
}
}  // namespace

void ReplayPage(QPainter& painter, const TDisplayPage& page) {
  double dpi = painter.device() ? painter.device()->logicalDpiY() : page.Dpi;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (dpi != page.Dpi)
    painter.scale(dpi / page.Dpi, dpi / page.Dpi);
  TFontCache fonts;
  TPenState pen;
  ReplayItems(painter, page, dpi, fonts, pen);
  painter.restore();
}
