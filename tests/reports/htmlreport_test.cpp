#include "reports/htmlreport.h"

#include <gtest/gtest.h>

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
}  // namespace
