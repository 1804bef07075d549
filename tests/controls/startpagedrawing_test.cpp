#include "foundation/gui/startpagedrawing.h"
#include "controls/korvelcomboboxex.h"
#include "controls/widgetlookups.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTreeWidget>
#include <cmath>
#include <numbers>

namespace {

const QColor StartPageRed(207, 32, 20);
const QColor RingGrey(233, 233, 233);

QImage Blank(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

void Keep(const QImage& image, const QString& name) {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.mkpath(QStringLiteral("artifacts"));
  image.save(dir.filePath(QStringLiteral("artifacts/%1.png").arg(name)));
}

// The pixel in the middle of the ring at an angle clockwise from twelve o'clock.
QColor RingPixel(const QImage& image, double degrees, const TProgressPieStyle& style) {
  const double a = degrees * std::numbers::pi / 180;
  const double r = style.OuterRadius - style.Thickness / 2.0;
  return image.pixelColor(int(std::lround(image.width() / 2 + r * std::sin(a))),
                          int(std::lround(style.OuterRadius - r * std::cos(a))));
}

TEST(LightenColor, ChannelsMoveTowardsWhiteHalvesToEven) {
  struct Case {
    const char* name;
    QColor color;
    int percentage;
    QColor expected;
  } cases[] = {
      {"black at 50: 127.5 goes to the even 128", Qt::black, 50, QColor(128, 128, 128)},
      {"nothing at 0", QColor(10, 20, 30), 0, QColor(10, 20, 30)},
      {"above 100 counts as 100", QColor(10, 20, 30), 150, QColor(255, 255, 255)},
      {"channels apart: 1 + 0.5 x 254 = 128, 2 + 0.5 x 253 = 128.5 -> 128", QColor(1, 2, 3), 50,
       QColor(128, 128, 129)},
      {"the start page's red at 25", StartPageRed, 25, QColor(219, 88, 79)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LightenColor(c.color, c.percentage), c.expected) << c.name;
}

TEST(DrawPie, SliceRunsClockwiseFromTwelve) {
  // Quadrants sampled half-way out: north-east, south-east, south-west, north-west.
  const QPoint samples[] = {{70, 30}, {70, 70}, {30, 70}, {30, 30}};
  struct Case {
    const char* name;
    double first, second;
    bool filled[4];
  } cases[] = {
      {"twelve to three", 0, 90, {true, false, false, false}},
      {"three to nine through six", 90, 270, {false, true, true, false}},
      {"nine to three through twelve", 270, 90, {true, false, false, true}},
      {"equal angles: the whole circle", 45, 45, {true, true, true, true}},
  };
  for (const Case& c : cases) {
    QImage image = Blank(100, 100);
    {
      QPainter canvas(&image);
      canvas.setPen(Qt::NoPen);
      canvas.setBrush(Qt::black);
      DrawPie(canvas, {50, 50}, 40, c.first, c.second);
    }
    for (int q = 0; q < 4; ++q)
      EXPECT_EQ(image.pixelColor(samples[q]) == Qt::black, c.filled[q]) << c.name << ", quadrant " << q;
  }
}

TEST(ProgressPie, FiguresRoundAndStopShortOfAHundred) {
  struct Case {
    int value, total, angle, percentage;
  } cases[] = {
      {199, 200, 358, 99},  // 99.5 rounds to 100 but the work is not done
      {200, 200, 360, 100}, {0, 0, 0, 0}, {1, 3, 120, 33}, {1, 8, 45, 12},  // 12.5 to the even 12
  };
  for (const Case& c : cases) {
    const TProgressPieFigures f = ProgressPieFigures(c.value, c.total);
    EXPECT_EQ(f.Angle, c.angle) << c.value << "/" << c.total;
    EXPECT_EQ(f.Percentage, c.percentage) << c.value << "/" << c.total;
  }
}

TEST(ProgressPie, RingPixels) {
  const TProgressPieStyle style{StartPageRed, QStringLiteral("Completed"), 8, (150 - 65) / 2};
  struct Case {
    const char* name;
    int value, total;
    // Ring colours at three, six and nine o'clock.
    QColor atThree, atSix, atNine;
  } cases[] = {
      {"all done", 200, 200, StartPageRed, StartPageRed, StartPageRed},
      {"199 of 200", 199, 200, StartPageRed, StartPageRed, StartPageRed},
      {"half done", 1, 2, StartPageRed, RingGrey, RingGrey},
      {"no total: grey", 0, 0, RingGrey, RingGrey, RingGrey},
  };
  for (const Case& c : cases) {
    QImage image = Blank(150, 110);
    DrawProgressPie(image, c.value, c.total, style);
    Keep(image, QStringLiteral("progresspie_%1_%2").arg(c.value).arg(c.total));
    EXPECT_EQ(RingPixel(image, 90, style), c.atThree) << c.name;
    EXPECT_EQ(RingPixel(image, 200, style), c.atSix) << c.name;
    EXPECT_EQ(RingPixel(image, 270, style), c.atNine) << c.name;
    // The white gap at the top parts the two segments; the centre holds dark text or white.
    EXPECT_EQ(RingPixel(image, 0, style), QColor(Qt::white)) << c.name;
  }
}

TEST(InfoTile, BarAtTheLeftAndTextInGrey) {
  QImage image = Blank(150, 70);
  {
    QPainter canvas(&image);
    DrawInfoTile(canvas, QRect(40, 40, 150, 70), QStringLiteral("Players"), QStringLiteral("128"),
                 StartPageRed);
  }
  Keep(image, QStringLiteral("infotile"));
  // The rectangle gives only the size: the bar runs from x 5 to 9 over the whole height.
  for (int y : {0, 35, 69}) {
    EXPECT_EQ(image.pixelColor(5, y), StartPageRed) << y;
    EXPECT_EQ(image.pixelColor(9, y), StartPageRed) << y;
    EXPECT_EQ(image.pixelColor(4, y), QColor(Qt::white)) << y;
    EXPECT_EQ(image.pixelColor(10, y), QColor(Qt::white)) << y;
  }
  // Some text was drawn in the text area, in grey, nothing else coloured there.
  int textPixels = 0;
  for (int y = 0; y < 70; ++y)
    for (int x = 17; x < 150; ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel != QColor(Qt::white)) {
        ++textPixels;
        EXPECT_EQ(pixel.red(), pixel.green()) << x << "," << y;
      }
    }
  EXPECT_GT(textPixels, 100);
}

TEST(WidgetLookups, TreeNodeInPreOrderAndComboObjects) {
  QTreeWidget tree;
  auto* a = new QTreeWidgetItem(&tree, {QStringLiteral("a")});
  auto* a1 = new QTreeWidgetItem(a, {QStringLiteral("a1")});
  auto* b = new QTreeWidgetItem(&tree, {QStringLiteral("b")});
  a->setData(0, Qt::UserRole, 1);
  a1->setData(0, Qt::UserRole, 7);
  b->setData(0, Qt::UserRole, 7);
  EXPECT_EQ(FindTreeNodeByData(&tree, 7), a1);  // the child comes before the next top node
  EXPECT_EQ(FindTreeNodeByData(&tree, 1), a);
  EXPECT_EQ(FindTreeNodeByData(&tree, 9), nullptr);

  TKorvelComboBoxEx combo;
  EXPECT_EQ(GetSelectedComboExObject(&combo, -5), -5);
  combo.AddItem(QStringLiteral("Austria"), -1, 43);
  combo.AddItem(QStringLiteral("Belgium"), -1, 32);
  combo.setCurrentIndex(1);
  EXPECT_EQ(GetSelectedComboExObject(&combo, -5), 32);
  combo.setCurrentIndex(-1);
  EXPECT_EQ(GetSelectedComboObject(&combo, 0), 0);
}

}  // namespace

namespace {
QImage AtDpi(int width, int height, int dpi) {
  QImage image = Blank(width, height);
  image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
  image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
  return image;
}

// The rows of the tile's text area that hold text, as runs of rows.
int TextRuns(const QImage& tile) {
  int runs = 0;
  bool inRun = false;
  for (int y = 0; y < tile.height(); ++y) {
    bool text = false;
    for (int x = 17; x < tile.width() && !text; ++x)
      text = tile.pixelColor(x, y).lightness() < 200;
    runs += text && !inRun;
    inRun = text;
  }
  return runs;
}
}  // namespace

// The pictures have their sizes in pixels, so their texts are the same on every screen: on a
// screen of 144 dpi the value would otherwise run over its caption.
TEST(InfoTile, TheSamePictureOnEveryScreen) {
  QImage tiles[2] = {AtDpi(150, 70, 96), AtDpi(150, 70, 144)};
  QImage rings[2] = {AtDpi(150, 110, 96), AtDpi(150, 110, 144)};
  for (int i = 0; i < 2; ++i) {
    QPainter canvas(&tiles[i]);
    DrawInfoTile(canvas, tiles[i].rect(), QStringLiteral("Players"), QStringLiteral("12"), StartPageRed);
    canvas.end();
    DrawProgressPie(rings[i], 3, 4, {StartPageRed, QStringLiteral("Completed"), 8, 42});
  }
  Keep(tiles[1], QStringLiteral("infotile_144dpi"));
  EXPECT_EQ(tiles[1], tiles[0]);
  EXPECT_EQ(rings[1], rings[0]);
  // The value and the caption, with blank rows between them.
  EXPECT_EQ(TextRuns(tiles[0]), 2);
}
