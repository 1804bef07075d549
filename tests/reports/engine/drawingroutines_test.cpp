#include "reports/engine/drawingroutines.h"
#include "reports/engine/korvelframe.h"
#include "reports/engine/korvelimage.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/report.h"
#include "reports/engine/reportunits.h"

#include <gtest/gtest.h>

namespace {
// A report that only lends its canvas, recording into one page.
struct TCanvasFixture {
  TReport Report;
  TDisplayPage Page;
  TCanvasFixture() { Report.Canvas().SetPage(&Page); }
  std::vector<TDisplayItem> Of(TDisplayItem::TKind kind) const {
    std::vector<TDisplayItem> result;
    for (const auto& item : Page.Items)
      if (item.Kind == kind)
        result.push_back(item);
    return result;
  }
};

TEST(ReportUnits, ScreenScalingAndMillimetres) {
  EXPECT_EQ(ScaleToScreenDPI(16, 96), 16);
  EXPECT_EQ(ScaleToScreenDPI(16, 120), 20);
  EXPECT_EQ(ScaleToScreenDPI(16, 144), 24);
  EXPECT_EQ(ScaleFromScreenDPI(24, 144), 16);
  EXPECT_DOUBLE_EQ(PixelsToMM(96), 25.4);
  EXPECT_NEAR(PixelsToMM(76), 20.108333, 1e-6);
}

TEST(DrawPictureFit, FitsAndCentresWithTruncation) {
  const struct {
    const char* name;
    QSize picture, box;
    QRect drawn;
  } cases[] = {
      {"wide into square", {200, 100}, {100, 100}, {0, 25, 100, 50}},
      {"tall into square", {100, 200}, {100, 100}, {25, 0, 50, 100}},
      {"square into wide", {50, 50}, {100, 40}, {30, 0, 40, 40}},
      {"wide but box wider still", {300, 100}, {1000, 100}, {350, 0, 300, 100}},
      {"truncates, never rounds", {3, 2}, {100, 100}, {0, 17, 100, 66}},
      {"wide banner in a 184 x 12.7 mm band", {2000, 100}, {1840, 127}, {0, 17, 1840, 92}},
  };
  for (const auto& c : cases) {
    TCanvasFixture f;
    QImage picture(c.picture, QImage::Format_RGB32);
    picture.fill(Qt::red);
    DrawPictureFit(f.Report.Canvas(), picture, 0, 0, c.box.width(), c.box.height());
    auto pictures = f.Of(TDisplayItem::Picture);
    ASSERT_EQ(pictures.size(), 1u) << c.name;
    EXPECT_EQ(pictures[0].Box, c.drawn) << c.name;
  }
  TCanvasFixture empty;
  DrawPictureFit(empty.Report.Canvas(), QImage(), 0, 0, 100, 100);
  EXPECT_TRUE(empty.Page.Items.empty());
}

TEST(KorvelFrame, DrawsOnlySidesWithAWidth) {
  TCanvasFixture f;
  TQRKorvelFrame frame;
  frame.Bottom.Width = 5;
  frame.Bottom.Color = Qt::red;  // sides take the pen's colour, not their own
  frame.PaintToCanvas(f.Report.Canvas(), TRect{100, 200, 500, 300});
  auto lines = f.Of(TDisplayItem::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].From, QPoint(500, 300));
  EXPECT_EQ(lines[0].To, QPoint(100, 300));
  EXPECT_EQ(lines[0].PenWidth, 5);
  EXPECT_EQ(lines[0].Color, QColor(Qt::black));
}

TEST(KorvelFrame, SidesInOrderWithTheirStyles) {
  TCanvasFixture f;
  TQRKorvelFrame frame;
  frame.Top.Width = 1;
  frame.Right.Width = 2;
  frame.Right.Style = 1;
  frame.Left.Width = 3;
  frame.PaintToCanvas(f.Report.Canvas(), TRect{0, 0, 100, 50});
  auto lines = f.Of(TDisplayItem::Line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].From, QPoint(0, 0));
  EXPECT_EQ(lines[0].To, QPoint(99, 0));
  EXPECT_EQ(lines[1].PenStyle, TPenStyle::Dash);
  EXPECT_EQ(lines[1].To, QPoint(100, 49));
  EXPECT_EQ(lines[2].From, QPoint(0, 49));
  EXPECT_EQ(lines[2].PenStyle, TPenStyle::Solid);
}

TEST(SetGeometricPen, StylesAndWidths) {
  TReportCanvas canvas;
  SetGeometricPen(canvas, 1, -4);
  EXPECT_EQ(canvas.PenWidth, 4);
  EXPECT_EQ(canvas.PenStyle, TPenStyle::Dash);
  SetGeometricPen(canvas, 7, 9);  // unknown style: pen unchanged
  EXPECT_EQ(canvas.PenWidth, 4);
  EXPECT_EQ(canvas.PenStyle, TPenStyle::Dash);
}

TEST(DrawTextFit, ShrinksButStopsAtFourPoints) {
  const struct {
    int width;
    bool shrinks, floor;
  } cases[] = {{5000, false, false}, {300, true, false}, {0, true, true}};
  for (const auto& c : cases) {
    TCanvasFixture f;
    f.Report.Canvas().Font.Size = 12;
    DrawTextFit(f.Report.Canvas(), "A rather long player name", TRect{0, 0, c.width, 50}, dtLeft);
    auto texts = f.Of(TDisplayItem::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Font.Size < 12, c.shrinks) << c.width;
    EXPECT_EQ(texts[0].Font.Size == 4, c.floor) << c.width;
    EXPECT_EQ(f.Report.Canvas().Font.Size, 12);
  }
}

TEST(KorvelLabel, BlanksAndComputedCentring) {
  const struct {
    TTextAlignment alignment;
    QString printed;
  } cases[] = {
      {TTextAlignment::Left, " abc"}, {TTextAlignment::Right, "abc "}, {TTextAlignment::Center, "abc"}};
  for (const auto& c : cases) {
    TCanvasFixture f;
    TQRKorvelLabel label;
    label.Left = 10;
    label.Top = 20;
    label.Width = 600;
    label.Height = 40;
    label.Caption = "abc";
    label.Alignment = c.alignment;
    label.Print(f.Report, 100, 200);
    auto texts = f.Of(TDisplayItem::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].TextValue, c.printed);
    if (c.alignment == TTextAlignment::Center) {
      const int measured =
          f.Report.Canvas().MeasureText(QRect(110, 220, 600, 40), "abc", dtExpandTabs).width();
      EXPECT_EQ(texts[0].Box.left(), 110 + (600 - measured) / 2);
      EXPECT_EQ(texts[0].Flags & dtCenter, 0);
    } else {
      EXPECT_EQ(texts[0].Box.left(), 110);
    }
  }
}

TEST(KorvelLabel, LayoutsPlaceTheLineVertically) {
  TCanvasFixture probe;
  const int lineHeight = probe.Report.Canvas().MeasureText(QRect(0, 0, 500, 10), " x", dtExpandTabs).height();
  const int height = 3 * lineHeight;
  const struct {
    TTextLayout layout;
    int top;
  } cases[] = {{TTextLayout::Top, 0},
               {TTextLayout::Center, (height - lineHeight) / 2},
               {TTextLayout::Bottom, height - lineHeight}};
  for (const auto& c : cases) {
    TCanvasFixture f;
    TQRKorvelLabel label;
    label.Width = 500;
    label.Height = height;
    label.Caption = "x";
    label.Layout = c.layout;
    label.Print(f.Report, 0, 0);
    EXPECT_EQ(f.Of(TDisplayItem::Text).at(0).Box.top(), c.top);
  }
}

TEST(KorvelLabel, OnPrintChangesThePrintNotTheCaption) {
  TCanvasFixture f;
  TQRKorvelLabel label;
  label.Caption = "raw";
  label.Transparent = false;
  label.Color = Qt::yellow;
  label.KorvelFrame.Top.Width = 2;
  label.OnPrint = [](TQRKorvelLabel&, QString& caption) { caption = "shown"; };
  label.Print(f.Report, 0, 0);
  EXPECT_EQ(f.Of(TDisplayItem::Fill).size(), 1u);
  EXPECT_EQ(f.Of(TDisplayItem::Text).at(0).TextValue, " shown");
  EXPECT_EQ(f.Of(TDisplayItem::Line).size(), 1u);
  EXPECT_EQ(label.Caption, "raw");
}
}  // namespace

namespace {
TEST(KorvelImage, PrintsFittedAndCentredWhateverTheScreenFlags) {
  const struct {
    QSize picture;
    QRect drawn;
  } cases[] = {{{2000, 100}, {100, 217, 1840, 92}}, {{100, 200}, {100 + (1840 - 127) / 2, 200, 127, 254}}};
  for (const auto& c : cases)
    for (bool stretch : {false, true}) {
      TCanvasFixture f;
      TQRKorvelImage image;
      QImage picture(c.picture, QImage::Format_RGB32);
      picture.fill(Qt::blue);
      image.SetPicture(picture);
      image.Stretch = stretch;
      image.Width = 1840;
      image.Height = c.picture.width() > c.picture.height() ? 127 : 254;
      image.Print(f.Report, 100, 200);
      auto pictures = f.Of(TDisplayItem::Picture);
      ASSERT_EQ(pictures.size(), 1u);
      EXPECT_EQ(pictures[0].Box, c.drawn) << stretch;
    }
  TCanvasFixture f;
  TQRKorvelImage empty;
  empty.Print(f.Report, 0, 0);
  EXPECT_TRUE(f.Page.Items.empty());
}
}  // namespace
