#include "foundation/gui/displaylist.h"
#include "foundation/gui/displayreplay.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

namespace {
TDisplayItem ReplayLine(int width, TPenStyle style, QColor color) {
  TDisplayItem item;
  item.Kind = TDisplayItem::Line;
  item.From = QPoint(10, 10);
  item.To = QPoint(290, 10);
  item.PenWidth = width;
  item.PenStyle = style;
  item.Color = color;
  return item;
}

TDisplayItem ReplayText(const QString& text, QColor color) {
  TDisplayItem item;
  item.Kind = TDisplayItem::Text;
  item.Box = QRect(10, 40, 280, 50);
  item.Font.Size = 12;
  item.Color = color;
  item.TextValue = text;
  item.Flags = dtSingleLine;
  return item;
}

// A page at 96 dpi drawn at scale 1 on a white image.
QImage Replayed(const std::vector<std::vector<TDisplayItem>>& pages) {
  QImage image(300, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (const auto& items : pages) {
    TDisplayPage page;
    page.Dpi = 96;
    page.Width = 300;
    page.Height = 100;
    page.Items = items;
    ReplayPage(painter, page);
  }
  return image;
}

// Replay keeps the painter's pen from one item to the next where it can: a text after a line
// must still look exactly as it does replayed on its own.
TEST(DisplayReplay, TextAfterAnOutlineLooksAsOnItsOwn) {
  TDisplayItem underlined = ReplayText(QStringLiteral("Under"), Qt::black);
  underlined.Font.Underline = true;
  TDisplayItem struck = ReplayText(QStringLiteral("Struck"), Qt::black);
  struck.Font.StrikeOut = true;
  TDisplayItem blankOnColour = ReplayText(QStringLiteral("   "), Qt::black);
  blankOnColour.BackColor = Qt::yellow;
  TDisplayItem blankUnderlined = ReplayText(QStringLiteral("   "), Qt::black);
  blankUnderlined.Font.Underline = true;
  TDisplayItem clearRectangle;
  clearRectangle.Kind = TDisplayItem::Rectangle;
  clearRectangle.Box = QRect(5, 5, 20, 20);
  clearRectangle.PenStyle = TPenStyle::Clear;
  const struct {
    const char* name;
    TDisplayItem before, text;
  } cases[] = {
      {"dashed line, text of its colour", ReplayLine(1, TPenStyle::Dash, Qt::black), ReplayText("Name", Qt::black)},
      {"thick line, text of its colour", ReplayLine(8, TPenStyle::Solid, Qt::black), ReplayText("Name", Qt::black)},
      {"red line, black text", ReplayLine(3, TPenStyle::Solid, Qt::red), ReplayText("Name", Qt::black)},
      {"thick line, underlined text", ReplayLine(8, TPenStyle::Solid, Qt::black), underlined},
      {"dashed line, struck-out text", ReplayLine(1, TPenStyle::Dash, Qt::black), struck},
      {"clear pen, text of its colour", clearRectangle, ReplayText("Name", Qt::black)},
      {"line, blanks on a background", ReplayLine(3, TPenStyle::Solid, Qt::black), blankOnColour},
      {"line, underlined blanks", ReplayLine(3, TPenStyle::Solid, Qt::black), blankUnderlined},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage together = Replayed({{c.before, c.text}});
    const QImage apart = Replayed({{c.before}, {c.text}});
    EXPECT_EQ(together, apart);
    EXPECT_NE(apart, Replayed({{c.before}}));  // the text itself shows
  }
}

// Blanks with nothing under or behind them draw nothing and leave the next item's pen alone.
TEST(DisplayReplay, PlainBlanksDrawNothing) {
  const TDisplayItem line = ReplayLine(3, TPenStyle::Dash, Qt::blue);
  TDisplayItem second = line;
  second.From = QPoint(10, 60);
  second.To = QPoint(290, 60);
  EXPECT_EQ(Replayed({{line, ReplayText(QStringLiteral("  "), Qt::red), second}}), Replayed({{line, second}}));
}
}  // namespace
