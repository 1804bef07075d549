// A report laid out for A4 on the current printer's paper: where the paper is narrower than
// A4 in the report's orientation, the page is laid out at A4's width in the paper's
// proportions and goes onto the paper shrunk, whole.
#include "foundation/gui/displaylist.h"
#include "reports/korvellabel.h"
#include "reports/report.h"

#include <gtest/gtest.h>

namespace {

// One line whose caption spans the whole band, so that its right edge is the margin's.
class TWideLine : public TReport {
 public:
  explicit TWideLine(bool landscape) {
    Landscape = landscape;
    Label = AddBand(TBandKind::Detail, 50)->Add<TQRKorvelLabel>();
    Label->Caption = QStringLiteral("Balance");
  }
  TQRKorvelLabel* Label = nullptr;

 protected:
  void BeforePrint(bool&) override {
    FDone = false;
    Label->Width = ColumnWidth();
  }
  void NeedData(bool& more) override {
    more = !FDone;
    FDone = true;
  }

 private:
  bool FDone = false;
};

// The right edge of the caption on the sheet, in the paper's units.
int CaptionRight(const TDisplayPage& sheet) {
  const TDisplayPage* page = &sheet;
  double scale = 1;
  if (sheet.Items.size() == 1 && sheet.Items[0].Kind == TDisplayItem::SubPage) {
    page = sheet.Items[0].Page.get();
    scale = double(sheet.Items[0].Box.width()) / page->Width;
  }
  for (const TDisplayItem& item : page->Items)
    if (item.Kind == TDisplayItem::Text && item.TextValue.trimmed() == QStringLiteral("Balance"))
      return int(item.Box.right() * scale);
  return -1;
}

TEST(ReportPaper, ANarrowerPaperTakesThePageShrunkAnAsWideOneAsItIs) {
  struct Case {
    const char* name;
    int paperWidth, paperHeight;
    bool landscape;
    int sheetWidth, sheetHeight;
    int layoutWidth, layoutHeight;  // 0: laid out on the paper itself
  } cases[] = {
      {"A4, landscape", 2100, 2970, true, 2970, 2100, 0, 0},
      {"A4, portrait", 2100, 2970, false, 2100, 2970, 0, 0},
      {"Letter, landscape: shrunk", 2159, 2794, true, 2794, 2159, 2970, 2295},
      {"Letter, portrait: wider than A4", 2159, 2794, false, 2159, 2794, 0, 0},
      {"A5, portrait: shrunk", 1480, 2100, false, 1480, 2100, 2100, 2980},
      {"A3, landscape", 2970, 4200, true, 4200, 2970, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TWideLine report(c.landscape);
    report.PaperWidth = c.paperWidth;
    report.PaperHeight = c.paperHeight;
    const TDisplayList list = report.Prepare();
    ASSERT_EQ(list.PageCount(), 1);
    const TDisplayPage& sheet = list.Pages[0];
    EXPECT_EQ(sheet.Width, c.sheetWidth);
    EXPECT_EQ(sheet.Height, c.sheetHeight);
    EXPECT_EQ(sheet.Landscape, c.landscape);
    const bool shrunk = c.layoutWidth > 0;
    ASSERT_EQ(sheet.Items.size() == 1 && sheet.Items[0].Kind == TDisplayItem::SubPage, shrunk);
    if (shrunk) {
      EXPECT_EQ(sheet.Items[0].Box, QRect(0, 0, c.sheetWidth, c.sheetHeight)) << "the whole sheet";
      EXPECT_EQ(sheet.Items[0].Page->Width, c.layoutWidth);
      EXPECT_EQ(sheet.Items[0].Page->Height, c.layoutHeight);
      EXPECT_EQ(sheet.Items[0].Page->Landscape, c.landscape);
    }
    const int right = CaptionRight(sheet);
    EXPECT_GT(right, 0);
    EXPECT_LE(right, c.sheetWidth - 127 * c.sheetWidth / (shrunk ? c.layoutWidth : c.sheetWidth))
        << "inside the right margin";
  }
}

}  // namespace
