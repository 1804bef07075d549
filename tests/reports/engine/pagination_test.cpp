#include "foundation/programcontext.h"
#include "samplereport.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

namespace {
// Page geometry of the sample report on portrait A4 in the general edition.
constexpr int kColumnTop = 127 + 201;                                           // below the page header
constexpr int kFirstBandTop = kColumnTop + TSampleReport::kColumnHeaderHeight;  // below the captions
constexpr int kBodyBottom = 2970 - 127 - TSampleReport::kFooterHeight;

std::vector<TSampleRecord> Group(const QString& event, int count, int partners = 0) {
  std::vector<TSampleRecord> records;
  for (int i = 1; i <= count; ++i) {
    TSampleRecord r{event, QStringLiteral("%1 player %2").arg(event).arg(i), {}};
    for (int p = 1; p <= partners; ++p)
      r.Partners << QStringLiteral("%1 partner %2.%3").arg(event).arg(i).arg(p);
    records.push_back(r);
  }
  return records;
}

std::vector<TSampleRecord> Concat(std::initializer_list<std::vector<TSampleRecord>> groups) {
  std::vector<TSampleRecord> all;
  for (const auto& g : groups)
    all.insert(all.end(), g.begin(), g.end());
  return all;
}

class ReportPagination : public ::testing::Test {
 protected:
  TScopedProgramContext Context;
  // The footer prints the time: a fixed clock keeps two runs comparable however slow they are.
  TFakeClock Clock{EncodeDate(2025, 7, 5) + EncodeTime(14, 30, 15, 0)};
  void SetUp() override {
    Context->Edition = edJX;
    Context->ProductTitle = QStringLiteral("Palvento Test");
    Context->Clock = &Clock;
  }
};

TEST_F(ReportPagination, GroupThatDoesNotFitMovesToTheNextPage) {
  // A fills 60 + 50 × 40 = 2060 of 2391; B needs 60 + 8 × 40 = 380, more than the 331 left.
  TSampleReport report(Concat({Group("A", 50), Group("B", 8)}));
  TDisplayList list = report.Prepare();
  ASSERT_EQ(list.PageCount(), 2);
  auto lastOfA = FindText(list, "A player 50");
  auto headerB = FindText(list, "B");
  ASSERT_TRUE(lastOfA && headerB);
  EXPECT_EQ(lastOfA->Page, 1);
  EXPECT_EQ(lastOfA->Box.top(), kFirstBandTop + 60 + 49 * 40);
  EXPECT_EQ(headerB->Page, 2);
  EXPECT_EQ(headerB->Box.top(), kFirstBandTop);
}

TEST_F(ReportPagination, KeepTogetherComparesWithGreaterOrEqual) {
  const struct {
    int shortBy;
    int page;
  } cases[] = {{0, 2}, {1, 1}};
  for (const auto& c : cases) {
    TSampleReport report(Concat({Group("A", 10), Group("B", 2)}));
    report.Group->OnBeforePrint = [&](TReportBand&, bool&) {
      if (report.GroupKey == "B")
        report.KeepTogether(report.AvailableSpace() - c.shortBy);
    };
    EXPECT_EQ(FindText(report.Prepare(), "B")->Page, c.page) << "short by " << c.shortBy;
  }
}

TEST_F(ReportPagination, TwoColumnsFillTheSecondColumnBeforeANewPage) {
  TSampleReport report(Concat({Group("A", 50), Group("B", 8)}), 2);
  TDisplayList list = report.Prepare();
  const int columnWidth = (2100 - 254 - 50) / 2;
  auto headerB = FindText(list, "B");
  ASSERT_TRUE(headerB);
  EXPECT_EQ(list.PageCount(), 1);
  EXPECT_EQ(headerB->Page, 1);
  EXPECT_EQ(headerB->Box.left(), 127 + columnWidth + 50);
  EXPECT_EQ(headerB->Box.top(), kFirstBandTop);
  // The column captions repeat at the top of the second column.
  int captions = 0;
  for (const auto& item : list.Pages[0].Items)
    if (item.Kind == TDisplayItem::Text && item.TextValue.trimmed() == "Name")
      ++captions;
  EXPECT_EQ(captions, 2);
}

TEST_F(ReportPagination, GroupLongerThanAPageStartsAFreshPageAndContinues) {
  TSampleReport report(Concat({Group("A", 5), Group("B", 70)}));
  TDisplayList list = report.Prepare();
  auto headerB = FindText(list, "B");
  ASSERT_TRUE(headerB);
  EXPECT_EQ(headerB->Page, 2);
  EXPECT_EQ(headerB->Box.top(), kFirstBandTop);
  // 2391 - 60 = 2331 leaves room for 58 lines on page 2; line 59 opens page 3.
  EXPECT_EQ(FindText(list, "B player 58")->Page, 2);
  auto line59 = FindText(list, "B player 59");
  EXPECT_EQ(line59->Page, 3);
  EXPECT_EQ(line59->Box.top(), kFirstBandTop);
  EXPECT_EQ(list.PageCount(), 3);
}

TEST_F(ReportPagination, LongGroupAtTheTopLeavesNoEmptyPage) {
  TSampleReport report(Group("A", 70));
  TDisplayList list = report.Prepare();
  EXPECT_EQ(FindText(list, "A")->Page, 1);
  EXPECT_EQ(list.PageCount(), 2);
}

TEST_F(ReportPagination, SubDetailLinesFollowTheirRecord) {
  TSampleReport report(Concat({Group("A", 2, 2)}));
  TDisplayList list = report.Prepare();
  auto player = FindText(list, "A player 1");
  auto first = FindText(list, "A partner 1.1");
  auto second = FindText(list, "A partner 1.2");
  auto next = FindText(list, "A player 2");
  ASSERT_TRUE(player && first && second && next);
  EXPECT_EQ(first->Box.top(), player->Box.top() + 40);
  EXPECT_EQ(second->Box.top(), first->Box.top() + 35);
  EXPECT_EQ(next->Box.top(), second->Box.top() + 35);
  EXPECT_EQ(first->Box.left(), 127 + 100);
}

TEST_F(ReportPagination, GroupHeadersPrintOnKeyChangesOnly) {
  struct Case {
    const char* name;
    std::vector<QString> events;
    int headers;
  };
  const Case cases[] = {
      {"one key for all records", {"X", "X", "X"}, 1},
      {"empty key still opens the first group", {"", "", ""}, 1},
      {"key returns after another", {"X", "Y", "X"}, 3},
      {"empty then a key", {"", "Y"}, 2},
  };
  for (const Case& c : cases) {
    std::vector<TSampleRecord> records;
    for (const QString& e : c.events)
      records.push_back({e, "n", {}});
    TSampleReport report(records);
    int headers = 0;
    auto keep = report.Group->OnBeforePrint;
    report.Group->OnBeforePrint = [&](TReportBand& band, bool& print) {
      ++headers;
      keep(band, print);
    };
    report.Prepare();
    EXPECT_EQ(headers, c.headers) << c.name;
  }
}

TEST_F(ReportPagination, EmptyListPrintsOnePageWithHeaderAndFooter) {
  TSampleReport report({});
  TDisplayList list = report.Prepare();
  ASSERT_EQ(list.PageCount(), 1);
  EXPECT_TRUE(FindText(list, "Players"));
  EXPECT_TRUE(list.Pages[0].Texts().join("|").contains("Page 1"));
  EXPECT_EQ(list.Title, "Palvento Test");
}

TEST_F(ReportPagination, SecondRunPrintsTheSamePages) {
  TSampleReport report(Concat({Group("A", 30, 1), Group("B", 40)}));
  TDisplayList first = report.Prepare(TReportTarget::Preview);
  TDisplayList second = report.Prepare(TReportTarget::Printer);
  ASSERT_EQ(first.PageCount(), second.PageCount());
  for (int p = 0; p < first.PageCount(); ++p) {
    ASSERT_EQ(first.Pages[p].Items.size(), second.Pages[p].Items.size());
    for (size_t i = 0; i < first.Pages[p].Items.size(); ++i) {
      EXPECT_EQ(first.Pages[p].Items[i].TextValue, second.Pages[p].Items[i].TextValue);
      EXPECT_EQ(first.Pages[p].Items[i].Box, second.Pages[p].Items[i].Box);
    }
  }
}

TEST_F(ReportPagination, BandHandlersSuppressAndResize) {
  TSampleReport report(Group("A", 4));
  report.DetailBand()->OnBeforePrint = [&](TReportBand& band, bool& print) {
    band.Height = report.NameLabel->Caption == "A player 2" ? 100 : TSampleReport::kDetailHeight;
    print = report.NameLabel->Caption != "A player 3";
  };
  TDisplayList list = report.Prepare();
  EXPECT_FALSE(FindText(list, "A player 3"));
  EXPECT_EQ(FindText(list, "A player 4")->Box.top(), FindText(list, "A player 2")->Box.top() + 100);
}

TEST_F(ReportPagination, ForcedNewColumnAndTargetVisibleToHandlers) {
  TSampleReport report(Group("A", 4), 2);
  std::vector<TReportTarget> seen;
  report.DetailBand()->OnBeforePrint = [&](TReportBand&, bool&) {
    seen.push_back(report.Target());
    if (report.NameLabel->Caption == "A player 3")
      report.NewColumn();
  };
  TDisplayList list = report.Prepare(TReportTarget::Pdf);
  EXPECT_EQ(FindText(list, "A player 3")->Box.top(), kFirstBandTop);
  EXPECT_GT(FindText(list, "A player 3")->Box.left(), 1000);
  EXPECT_EQ(seen, std::vector<TReportTarget>(4, TReportTarget::Pdf));
}

TEST_F(ReportPagination, ExportRunHandsOverItemsWithoutPageFooters) {
  TSampleReport report(Concat({Group("A", 2), Group("B", 1)}));
  std::vector<TExportItem> items;
  TDisplayList list = report.Prepare(TReportTarget::Export, &items);
  EXPECT_FALSE(list.Pages[0].Texts().join("|").contains("Page 1"));
  QStringList texts;
  for (const auto& item : items)
    texts << item.Text;
  EXPECT_EQ(texts, QStringList({"Players", "Name", "A", "A player 1", "A player 2", "B", "B player 1"}));
}
}  // namespace
