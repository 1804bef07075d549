#include "foundation/gui/displaylist.h"
#include "tests/reports/engine/samplereport.h"

#include <gtest/gtest.h>

namespace {
// A page gone leaves its item storage to the next page of the thread: the new list is empty,
// has the room asked for, and a report printed again gives the same pages.
TEST(DisplayPage, ANewPageTakesOverTheStorageOfAPageGoneEmpty) {
  const TDisplayItem* storage = nullptr;
  {
    TDisplayPage page;
    page.Items.resize(500);
    storage = page.Items.data();
  }
  std::vector<TDisplayItem> items = TDisplayPage::RecycledItems(300);
  EXPECT_EQ(items.data(), storage);
  EXPECT_TRUE(items.empty());
  EXPECT_GE(items.capacity(), 300u);
  EXPECT_GE(TDisplayPage::RecycledItems(2000).capacity(), 2000u) << "more than any page left";
}

TEST(DisplayPage, AReportPreparedAgainInRecycledStorageIsTheSame) {
  std::vector<TSampleRecord> rows;
  for (int i = 0; i < 300; ++i)
    rows.push_back({QStringLiteral("Event %1").arg(i / 40), QStringLiteral("Player %1").arg(i), {}});
  TSampleReport report(rows);
  std::vector<QStringList> first;
  {
    const TDisplayList list = report.Prepare();
    for (const TDisplayPage& page : list.Pages)
      first.push_back(page.Items.size() == 1 && page.Items[0].Page ? page.Items[0].Page->Texts() : page.Texts());
  }
  const TDisplayList again = report.Prepare();
  ASSERT_EQ(again.Pages.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    const TDisplayPage& page = again.Pages[i];
    EXPECT_EQ(page.Items.size() == 1 && page.Items[0].Page ? page.Items[0].Page->Texts() : page.Texts(), first[i]);
  }
}
}  // namespace
