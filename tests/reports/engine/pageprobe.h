#pragma once

#include "foundation/gui/displaylist.h"
#include "foundation/gui/reportcanvas.h"
#include "reports/engine/report.h"
#include "reports/engine/reportprintable.h"

#include <QStringList>
#include <optional>
#include <vector>

// Looks up what a printed form recorded on its page: lines, rectangles and texts at the
// positions the layout tables give, relative to an origin.
class TPageProbe {
 public:
  explicit TPageProbe(const TDisplayPage& page, QPoint origin = {}) : Page(page), Origin(origin) {}
  const TDisplayPage& Page;
  QPoint Origin;

  // A line between the two points, in either direction; width -1: any.
  bool HasLine(int x1, int y1, int x2, int y2, int width = -1) const {
    const QPoint a = Origin + QPoint(x1, y1), b = Origin + QPoint(x2, y2);
    for (const TDisplayItem& item : Page.Items)
      if (item.Kind == TDisplayItem::Line && (width < 0 || item.PenWidth == width) &&
          ((item.From == a && item.To == b) || (item.From == b && item.To == a)))
        return true;
    return false;
  }
  // An outlined rectangle (left, top)-(right, bottom); width -1: any.
  bool HasRect(int left, int top, int right, int bottom, int width = -1) const {
    return RectItem(left, top, right, bottom, width) != nullptr;
  }
  const TDisplayItem* RectItem(int left, int top, int right, int bottom, int width = -1) const {
    const QRect box(Origin.x() + left, Origin.y() + top, right - left, bottom - top);
    for (const TDisplayItem& item : Page.Items)
      if (item.Kind == TDisplayItem::Rectangle && item.Box == box && (width < 0 || item.PenWidth == width))
        return &item;
    return nullptr;
  }
  const TDisplayItem* FillItem(int left, int top, int right, int bottom) const {
    const QRect box(Origin.x() + left, Origin.y() + top, right - left, bottom - top);
    for (const TDisplayItem& item : Page.Items)
      if (item.Kind == TDisplayItem::Fill && item.Box == box)
        return &item;
    return nullptr;
  }
  // The first text item with exactly this text.
  const TDisplayItem* Text(const QString& text) const {
    for (const TDisplayItem& item : Page.Items)
      if (item.Kind == TDisplayItem::Text && item.TextValue == text)
        return &item;
    return nullptr;
  }
  // The text's box relative to the origin.
  std::optional<QRect> TextBox(const QString& text) const {
    if (const TDisplayItem* item = Text(text))
      return item->Box.translated(-Origin);
    return std::nullopt;
  }
  int CountTexts(const QString& text) const {
    int count = 0;
    for (const TDisplayItem& item : Page.Items)
      count += item.Kind == TDisplayItem::Text && item.TextValue == text;
    return count;
  }
  int Count(TDisplayItem::TKind kind) const {
    int count = 0;
    for (const TDisplayItem& item : Page.Items)
      count += item.Kind == kind;
    return count;
  }
  // Lines whose both ends have this y (relative), in drawing order.
  std::vector<const TDisplayItem*> HorizontalLinesAt(int y) const {
    std::vector<const TDisplayItem*> lines;
    for (const TDisplayItem& item : Page.Items)
      if (item.Kind == TDisplayItem::Line && item.From.y() == Origin.y() + y && item.To.y() == Origin.y() + y)
        lines.push_back(&item);
    return lines;
  }
};

// A report that only lends its canvas: a printable draws on one page as in a run.
struct TCanvasRun {
  TReport Report;
  TDisplayPage Page;
  TCanvasRun() { Report.Canvas().SetPage(&Page); }
  // The control drawn at the band offsets.
  void Print(TReportPrintable& control, int ofsX = 0, int ofsY = 0) { control.Print(Report, ofsX, ofsY); }
};
