#include "reports/lists/chosencolumns.h"
#include "foundation/programcontext.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/korvelmemo.h"
#include "reports/engine/report.h"
#include "tests/reports/engine/samplereport.h"

#include <gtest/gtest.h>

namespace {
// Columns laid out at run time: a new line where the next column would pass the band's
// width; partner copies carry the tag + 1000.
TEST(ChosenColumns, ColumnsWrapAndPartnerCopiesCarryTheTagPlus1000) {
  TReportBand header(TBandKind::ColumnHeader, 40), detail(TBandKind::SubDetail, 40),
      partner(TBandKind::SubDetail, 40);
  TChosenColumnsLayout layout;
  layout.StartX = 80;
  layout.Step = 40;
  layout.BandWidth = 1000;
  layout.HeadingGap = 10;
  layout.HasPartner = [](int32_t tag) { return tag < 200; };
  const std::vector<TChosenColumn> columns = {
      {4, "Name", 500},
      {9, "Level", 300},
      {204, "Team", 300, TTextAlignment::Right},
      {3, "Note", 800, {}, true},
  };
  const TChosenColumnControls made = BuildChosenColumns(header, detail, &partner, columns, layout);
  EXPECT_EQ(made.Lines, 3);
  EXPECT_EQ(header.Height, 120);
  EXPECT_EQ(detail.Height, 120);
  EXPECT_EQ(partner.Height, 40) << "the partner band is the caller's";
  EXPECT_TRUE(detail.FrameBottom);
  const struct { int Left, Top; } places[] = {{80, 0}, {580, 0}, {0, 40}, {0, 80}};
  ASSERT_EQ(made.Values.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(made.Values[i]->Left, places[i].Left) << i;
    EXPECT_EQ(made.Values[i]->Top, places[i].Top) << i;
    EXPECT_EQ(made.Headings[i]->Left, places[i].Left) << i;
    EXPECT_EQ(made.Headings[i]->Width, columns[i].Width - 10);
    EXPECT_TRUE(made.Headings[i]->Font.Bold);
    EXPECT_EQ(made.Values[i]->Tag, columns[i].Tag);
  }
  EXPECT_NE(dynamic_cast<TQRKorvelMemo*>(made.Values[3]), nullptr) << "a note is a memo";
  EXPECT_EQ(dynamic_cast<TQRKorvelLabel*>(made.Values[2])->Alignment, TTextAlignment::Right);
  ASSERT_EQ(made.PartnerValues.size(), 3u) << "the entry's own column prints once";
  EXPECT_EQ(made.PartnerValues[0]->Tag, 1004);
  EXPECT_EQ(made.PartnerValues[2]->Tag, 1003);
}

TEST(ChosenColumns, ColumnsThatFitStayOnOneLine) {
  TReportBand header(TBandKind::ColumnHeader, 40), detail(TBandKind::Detail, 40);
  TChosenColumnsLayout layout;
  layout.Step = 40;
  layout.BandWidth = 1000;
  const TChosenColumnControls made =
      BuildChosenColumns(header, detail, nullptr, {{1, "No.", 500}, {2, "Name", 500}}, layout);
  EXPECT_EQ(made.Lines, 1);
  EXPECT_EQ(detail.Height, 40);
  EXPECT_FALSE(detail.FrameBottom);
  EXPECT_TRUE(made.PartnerValues.empty());
}

// A report of memos, one per record: each band grows to hold its memo's lines.
class TMemoReport : public TReport {
 public:
  explicit TMemoReport(QStringList texts) : FTexts(std::move(texts)) {
    TReportBand* detail = AddBand(TBandKind::Detail, 40);
    Memo = detail->Add<TQRKorvelMemo>();
    Memo->Width = 300;
    Memo->Height = 40;
    Memo->OnPrint = [this](TQRKorvelMemo&, QString& text) { text = FTexts[FIndex - 1]; };
    auto* after = detail->Add<TQRKorvelLabel>();
    after->Left = 400;
    after->Caption = QStringLiteral("row");
  }
  TQRKorvelMemo* Memo;

 protected:
  void BeforePrint(bool&) override { FIndex = 0; }
  void NeedData(bool& more) override {
    more = FIndex < FTexts.size();
    if (more)
      ++FIndex;
  }

 private:
  QStringList FTexts;
  qsizetype FIndex = 0;
};

TEST(KorvelMemo, ABandGrowsWithItsMemo) {
  TScopedProgramContext context;
  const QString long_text =
      QStringLiteral("a long note that needs several lines in a narrow column of the list");
  TMemoReport report({QStringLiteral("short"), long_text, QStringLiteral("short")});
  const TDisplayList list = report.Prepare();
  std::vector<int> rows;
  for (const TDisplayItem& item : list.Pages[0].Items)
    if (item.Kind == TDisplayItem::Text && item.TextValue.trimmed() == "row")
      rows.push_back(item.Box.top());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1] - rows[0], 40) << "a one-line memo keeps the band's height";
  EXPECT_GT(rows[2] - rows[1], 80) << "the long memo pushes the next row down";

  report.Memo->Stretch = false;
  const TDisplayList fixed = report.Prepare();
  rows.clear();
  for (const TDisplayItem& item : fixed.Pages[0].Items)
    if (item.Kind == TDisplayItem::Text && item.TextValue.trimmed() == "row")
      rows.push_back(item.Box.top());
  EXPECT_EQ(rows[2] - rows[1], 40);
}
}  // namespace
