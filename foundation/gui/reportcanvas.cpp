#include "foundation/gui/reportcanvas.h"

#include "foundation/gui/reportfonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <cmath>

namespace {
QImage MakeMetricsDevice(int dpi) {
  QImage image(1, 1, QImage::Format_RGB32);
  int dotsPerMeter = int(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  return image;
}

// A device of exactly the canvas's resolution; 254 dpi is 10000 dots per metre.
const QPaintDevice* MetricsDevice(int dpi) {
  static QImage printDevice = MakeMetricsDevice(254);
  static QImage screenDevice = MakeMetricsDevice(96);
  if (dpi == 254)
    return &printDevice;
  if (dpi == 96)
    return &screenDevice;
  thread_local QImage other;
  if (other.isNull() || other.logicalDpiY() != dpi)
    other = MakeMetricsDevice(dpi);
  return &other;
}

int QtTextFlags(int flags) {
  int result = 0;
  result |= (flags & dtCenter) ? Qt::AlignHCenter : (flags & dtRight) ? Qt::AlignRight : Qt::AlignLeft;
  if (flags & dtSingleLine)
    result |= (flags & dtBottom) ? Qt::AlignBottom : (flags & dtVCenter) ? Qt::AlignVCenter : Qt::AlignTop;
  else
    result |= Qt::AlignTop;
  if (flags & dtWordBreak)
    result |= Qt::TextWordWrap;
  if (flags & dtSingleLine)
    result |= Qt::TextSingleLine;
  if (flags & dtExpandTabs)
    result |= Qt::TextExpandTabs;
  return result;
}
}  // namespace

int TReportCanvas::TextWidth(const QString& text) const {
  const QFontMetricsF& fm = Metrics();
  return int(std::ceil(fm.horizontalAdvance(text) - 0.01));
}

int TReportCanvas::TextHeight(const QString&) const {
  const QFontMetricsF& fm = Metrics();
  return int(std::lround(fm.height()));
}

namespace {
// A measured text by everything its box depends on. Reports measure the same few texts in the
// same cells row after row (blanks, numbers, headings), and laying a text out is the costly
// part of a cell.
struct TMeasureKey {
  TReportFont Font;
  int Dpi = 0;
  int Width = 0;
  int Flags = 0;
  QString Text;
  bool operator==(const TMeasureKey&) const = default;
};

size_t qHash(const TMeasureKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.Font.Family, key.Font.Size, key.Font.Bold, key.Font.Italic, key.Font.Underline,
                    key.Font.StrikeOut, key.Font.Rotation, key.Dpi, key.Width, key.Flags, key.Text);
}

constexpr qsizetype kMeasuredTextsKept = 8192;
constexpr qsizetype kLongestMeasuredTextKept = 128;
}  // namespace

QRect TReportCanvas::MeasureText(const QRect& rect, const QString& text, int flags) const {
  thread_local QHash<TMeasureKey, QSize> measured;
  const bool keep = text.size() <= kLongestMeasuredTextKept;
  TMeasureKey key;
  if (keep) {
    key = {Font, Dpi, rect.width(), flags, text};
    const auto it = measured.constFind(key);
    if (it != measured.constEnd())
      return QRect(rect.topLeft(), it.value());
  }
  const QFontMetricsF& fm = Metrics();
  QRectF bounds = fm.boundingRect(QRectF(rect.left(), rect.top(), rect.width(), 1e6),
                                  QtTextFlags(flags & ~(dtVCenter | dtBottom | dtCenter | dtRight)),
                                  text.isEmpty() ? QStringLiteral(" ") : text);
  int width = int(std::ceil(bounds.width() - 0.01));
  int height = int(std::lround(std::max(bounds.height(), fm.height())));
  const QSize size(!(flags & dtWordBreak) || width < rect.width() ? width : rect.width(), height);
  if (keep) {
    if (measured.size() >= kMeasuredTextsKept)
      measured.clear();
    measured.insert(std::move(key), size);
  }
  return QRect(rect.topLeft(), size);
}

// Measuring runs for every text drawn; the metrics of the last font and resolution are kept.
const QFontMetricsF& TReportCanvas::Metrics() const {
  if (!FMetrics || FMetricsFont != Font || FMetricsDpi != Dpi) {
    FMetrics = std::make_shared<QFontMetricsF>(MakeQFont(Font), MetricsDevice(Dpi));
    FMetricsFont = Font;
    FMetricsDpi = Dpi;
  }
  return *FMetrics;
}

TDisplayItem& TReportCanvas::Add(TDisplayItem::TKind kind) {
  static TDisplayItem discard;
  if (!FPage) {
    discard = TDisplayItem{};
    return discard;
  }
  TDisplayItem& item = FPage->Items.emplace_back();
  item.Kind = kind;
  return item;
}

TDisplayItem& TReportCanvas::AddOutlined(TDisplayItem::TKind kind) {
  TDisplayItem& item = Add(kind);
  item.PenWidth = PenWidth;
  item.PenStyle = PenStyle;
  item.Color = PenColor;
  item.Filled = !BrushClear;
  item.FillColor = BrushColor;
  return item;
}

void TReportCanvas::Line(int x1, int y1, int x2, int y2) {
  TDisplayItem& item = AddOutlined(TDisplayItem::Line);
  item.From = QPoint(x1, y1);
  item.To = QPoint(x2, y2);
  item.OpenEnd = OpenLineEnds;
  item.Filled = false;
}

void TReportCanvas::Rectangle(const QRect& r) {
  AddOutlined(TDisplayItem::Rectangle).Box = r;
}

void TReportCanvas::FillRect(const QRect& r) {
  TDisplayItem& item = Add(TDisplayItem::Fill);
  item.Box = r;
  item.Color = BrushColor;
}

void TReportCanvas::Polygon(const QPolygon& points) {
  AddOutlined(TDisplayItem::Polygon).Points = points;
}

void TReportCanvas::Checkerboard(const QRect& r) {
  TDisplayItem& item = Add(TDisplayItem::Checkerboard);
  item.Box = r;
  item.Color = Qt::black;
}

void TReportCanvas::TextOut(int x, int y, const QString& text) {
  if (text.isEmpty())
    return;
  TDisplayItem& item = Add(TDisplayItem::Text);
  item.Box = QRect(x, y, TextWidth(text), TextHeight(text));
  item.Font = Font;
  item.Color = Font.Color;
  if (!BrushClear)
    item.BackColor = BrushColor;
  item.TextValue = text;
  item.Flags = dtSingleLine | dtNoClip | dtNoPrefix;
}

QRect TReportCanvas::DrawText(const QRect& rect, const QString& text, int flags) {
  if (flags & dtCalcRect)
    return MeasureText(rect, text, flags);
  if (text.isEmpty())
    return rect;
  TDisplayItem& item = Add(TDisplayItem::Text);
  item.Box = rect;
  item.Font = Font;
  item.Color = Font.Color;
  if (!BrushClear)
    item.BackColor = BrushColor;
  item.TextValue = text;
  item.Flags = flags;
  return rect;
}

void TReportCanvas::DrawImage(const QRect& dest, const QImage& image) {
  if (image.isNull() || dest.isEmpty())
    return;
  TDisplayItem& item = Add(TDisplayItem::Picture);
  item.Box = dest;
  item.Image = image;
}

void TReportCanvas::DrawPage(const QRect& dest, std::shared_ptr<const TDisplayPage> page) {
  if (!page)
    return;
  TDisplayItem& item = Add(TDisplayItem::SubPage);
  item.Box = dest;
  item.Page = std::move(page);
}

int ReportQtTextFlags(int flags) {
  return QtTextFlags(flags);
}
