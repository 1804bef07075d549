#include "reports/htmlreport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

namespace {
QStringList Texts(const THtmlReport::TRow& row) {
  QStringList texts;
  for (const THtmlReport::TFragment& fragment : row.Fragments)
    texts << fragment.Text;
  return texts;
}

TEST(HtmlReport, CellsOfATableRowShareALineInOrder) {
  const std::vector<THtmlReport::TRow> rows = THtmlReport::LayOut(
      QStringLiteral("<h1>Spring Open</h1><table><tr><td>Players</td><td>42</td></tr>"
                     "<tr><td><b>Events</b></td><td>7</td></tr></table>"),
      1900);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Texts(rows[0]), QStringList{QStringLiteral("Spring Open")});
  EXPECT_TRUE(rows[0].Fragments[0].Font.Bold);
  EXPECT_EQ(Texts(rows[1]), (QStringList{QStringLiteral("Players"), QStringLiteral("42")}));
  EXPECT_LT(rows[1].Fragments[0].Left, rows[1].Fragments[1].Left);
  EXPECT_TRUE(rows[2].Fragments[0].Font.Bold) << "the font of each run";
  EXPECT_FALSE(rows[2].Fragments[1].Font.Bold);
  for (const auto& row : rows)
    EXPECT_GT(row.Height, 0);
}

TEST(HtmlReport, PagesFollowTheTextAndStopAtTheLimit) {
  QString html;
  for (int i = 0; i < 400; ++i)
    html += QStringLiteral("<p>Line %1</p>").arg(i);
  struct {
    int maxPages;
    bool all;
  } cases[] = {{100, true}, {2, false}};
  for (const auto& c : cases) {
    THtmlReport report(html, QStringLiteral("Overview"));
    report.MaxPages = c.maxPages;
    const TDisplayList list = report.Prepare();
    ASSERT_GT(list.PageCount(), 0);
    EXPECT_LE(list.PageCount(), c.maxPages);
    EXPECT_TRUE(list.Pages[0].Texts().contains(QStringLiteral("Line 0")));
    EXPECT_EQ(list.Pages.back().Texts().contains(QStringLiteral("Line 399")), c.all) << c.maxPages;
  }
}

// The page's own pictures print at their place and size, each of a run of equal ones; a name
// without a picture leaves nothing, text after a picture keeps its place.
TEST(HtmlReport, PicturesThePageGivesPrintInTheirLine) {
  QImage tile(150, 70, QImage::Format_RGB32);
  tile.fill(Qt::red);
  const auto pictures = [&tile](const QString& source) {
    return source == QStringLiteral("stat:players") || source == QStringLiteral("images\\a.bmp") ? tile : QImage();
  };
  const std::vector<THtmlReport::TRow> rows = THtmlReport::LayOut(
      QStringLiteral("<p>Counts</p><p><img src=\"stat:players\" /><img src=\"stat:players\" /><img src=\"none\" />"
                     "<img src=\"images\\a.bmp\" /> Days</p>"),
      1900, pictures);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Texts(rows[0]), QStringList{QStringLiteral("Counts")});
  const std::vector<THtmlReport::TFragment>& line = rows[1].Fragments;
  ASSERT_EQ(line.size(), 4u);
  const QSize size(int(std::lround(150 * 254.0 / 96)), int(std::lround(70 * 254.0 / 96)));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(line[size_t(i)].Picture, tile) << i;
    EXPECT_EQ(line[size_t(i)].Size, size) << i;
    EXPECT_GE(line[size_t(i)].Top, 0) << i;
  }
  EXPECT_NEAR(line[1].Left - line[0].Left, size.width(), 1);
  EXPECT_EQ(line[3].Text.trimmed(), QStringLiteral("Days"));
  EXPECT_GE(line[3].Left, line[2].Left + size.width() - 1);
  EXPECT_GE(rows[1].Height, size.height());

  // A picture the page sets at the top of its line starts at the line's top.
  const std::vector<THtmlReport::TRow> topRows = THtmlReport::LayOut(
      QStringLiteral("<html><head><style>td { vertical-align: top; }</style></head><body><table><tr><td>"
                     "Tiles <img src=\"stat:players\" /></td></tr></table></body></html>"),
      1900, pictures);
  ASSERT_EQ(topRows.size(), 1u);
  ASSERT_EQ(topRows[0].Fragments.size(), 2u);
  EXPECT_EQ(topRows[0].Fragments[1].Top, 0);

  // Printed: the pictures are on the page.
  THtmlReport report(QStringLiteral("<p><img src=\"stat:players\" /></p>"), QString(), pictures);
  const TDisplayList list = report.Prepare();
  ASSERT_EQ(list.PageCount(), 1);
  int images = 0;
  for (const TDisplayItem& item : list.Pages[0].Items)
    images += item.Kind == TDisplayItem::Picture;
  EXPECT_EQ(images, 1);
}
}  // namespace
