#include "reports/draws/drawprinter.h"
#include "foundation/gui/displaylist.h"
#include "reports/engine/reportpdf.h"
#include "tests/reports/draws/fakeprintview.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

// The page model is an A4 sheet at 254 dpi with no unprintable edge and half-inch margins:
// 1846 x 2716 printable pixels. A view header of 690 x 100 is 268 high on the page, the
// one-pixel footer strip 3.
namespace {
constexpr int PW = 1846, PL = 2716, HH = 268, FH = 3;

struct TPrinterFixture {
  TDrawPrinter printer;
  std::vector<std::unique_ptr<TFakePrintView>> views;

  TPrintDraw* Add(int w, int h, int zoom = 100) {
    views.push_back(std::make_unique<TFakePrintView>(w, h));
    TPrintDraw* d = printer.Add(views.back().get());
    d->SetZoom(zoom);
    return d;
  }
  TqrDrawPrinter& Lay() {
    TqrDrawPrinter& q = printer.qrDraw;
    q.Page.UseFixedPaper = true;
    q.DrawList.clear();
    for (auto& d : printer.Draws)
      q.AddDraw(d.get());
    q.PreparePreview();
    return q;
  }
};

QRect BoxOf(const TDisplayPage& page, size_t item) {
  return page.Items.at(item).Box;
}
}  // namespace

TEST(DrawPrinterLayout, PageModelWithoutPrinterIsA4At254Dpi) {
  TPage page;
  page.UseFixedPaper = true;
  page.Init();
  EXPECT_EQ(page.PrintableWidth(), PW);
  EXPECT_EQ(page.PrintableLength(), PL);
  EXPECT_EQ(page.XPos(96), 254);
  page.SetOrientation(poLandscape);
  page.Init();
  EXPECT_EQ(page.PrintableWidth(), 2970 - 254);
}

TEST(DrawPrinterLayout, ABodyTwoAndAHalfPagesWideGivesThreePagesLeftToRight) {
  TPrinterFixture f;
  f.Add(1744, 200);
  TqrDrawPrinter& q = f.Lay();
  EXPECT_EQ(q.NrXPages, 3);
  EXPECT_EQ(q.NrYPages, 1);
  ASSERT_EQ(q.NrPages, 3);
  for (int p = 1; p <= 3; ++p) {
    auto page = q.PageToMetaFile(p);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Width, PW);
    EXPECT_EQ(page->Height, PL);
    // Header, body and footer, each a window onto the whole area.
    ASSERT_EQ(page->Items.size(), 3u);
    EXPECT_EQ(BoxOf(*page, 1).topLeft(), QPoint(-PW * (p - 1), HH)) << p;
  }
}

TEST(DrawPrinterLayout, PagesAreNumberedRowByRow) {
  TPrinterFixture f;
  f.Add(1000, 1500);
  TqrDrawPrinter& q = f.Lay();
  ASSERT_EQ(q.NrXPages, 2);
  ASSERT_EQ(q.NrYPages, 2);
  // Page 3 is the lower-left quarter.
  auto page = q.PageToMetaFile(3);
  EXPECT_EQ(BoxOf(*page, 0).topLeft(), QPoint(0, -PL));
  EXPECT_EQ(BoxOf(*page, 1).topLeft(), QPoint(0, HH - PL));
  EXPECT_EQ(BoxOf(*page, 2).topLeft(), QPoint(0, HH + 3969 - PL));  // the footer right below the body
  EXPECT_EQ(BoxOf(*q.PageToMetaFile(2), 1).topLeft(), QPoint(-PW, HH));
}

TEST(DrawPrinterLayout, FitToPageShrinksATallBodyOntoOnePage) {
  TPrinterFixture f;
  f.Add(400, 4000)->FitToPage = true;
  TqrDrawPrinter& q = f.Lay();
  EXPECT_EQ(q.NrPages, 1);
  EXPECT_EQ(q.SrcRect.Height(), PL - HH - FH);
  EXPECT_EQ(q.SrcRect.Width(), 244);
}

TEST(DrawPrinterLayout, CentringANarrowBodyKeepsItLeftAndTakesTheFooterOffTheRoom) {
  TPrinterFixture f;
  f.Add(300, 300)->Center = true;
  TqrDrawPrinter& q = f.Lay();
  EXPECT_EQ(q.SrcRect, (TRect{0, 825, 794, 1619}));
  auto page = q.PageToMetaFile(1);
  EXPECT_EQ(BoxOf(*page, 0).topLeft(), QPoint(0, 825));  // the header follows the body down
  // The footer still ends on the page.
  EXPECT_LE(BoxOf(*page, 2).top() + FH, PL);
}

TEST(DrawPrinterLayout, AViewWithoutFooterPicturePrintsHeaderAndBodyOnly) {
  TPrinterFixture f;
  f.views.push_back(std::make_unique<TFakePrintView>(300, 300, 690, 100, 0, 0));
  f.printer.Add(f.views.back().get());
  TqrDrawPrinter& q = f.Lay();
  EXPECT_EQ(q.FooterRect.Height(), 0);
  EXPECT_EQ(q.PageToMetaFile(1)->Items.size(), 2u);
}

TEST(DrawPrinterLayout, AViewOfNoSizeIsLeftOut) {
  TPrinterFixture f;
  f.Add(0, 0);
  TqrDrawPrinter& q = f.Lay();
  EXPECT_TRUE(q.DrawList.empty());
  EXPECT_EQ(q.PageToMetaFile(1), nullptr);
  f.Add(300, 200);
  EXPECT_EQ(f.Lay().DrawList.size(), 1u);
}

TEST(DrawPrinterLayout, StackedDrawsShareAPageTwelvePixelsApart) {
  TPrinterFixture f;
  for (int i = 0; i < 3; ++i)
    f.Add(300, 200);
  TqrDrawPrinter& q = f.Lay();
  EXPECT_EQ(q.NrPages, 1);
  auto page = q.PageToMetaFile(1);
  ASSERT_EQ(page->Items.size(), 9u);
  EXPECT_EQ(BoxOf(*page, 1), QRect(0, HH, 794, 529));
  EXPECT_EQ(BoxOf(*page, 3).top(), HH + 529 + FH + 12);
  EXPECT_EQ(BoxOf(*page, 6).top(), 2 * (HH + 529 + FH + 12));
}

TEST(DrawPrinterLayout, AStackedDrawThatWouldCrossOrMeetThePageBottomStartsTheNextPage) {
  struct TCase {
    const char* name;
    std::vector<int> heights;
    std::vector<int> pages;
  };
  const TCase cases[] = {
      {"fourth of four crosses", {200, 200, 200, 200}, {1, 1, 1, 2}},
      {"second ends exactly at the bottom", {201, 616}, {1, 2}},
      {"second ends three pixels above it", {201, 615}, {1, 1}},
  };
  for (const TCase& c : cases) {
    TPrinterFixture f;
    for (int h : c.heights)
      f.Add(300, h);
    TqrDrawPrinter& q = f.Lay();
    std::vector<int> pages;
    for (auto& d : f.printer.Draws)
      pages.push_back(d->PrintPage);
    EXPECT_EQ(pages, c.pages) << c.name;
    EXPECT_EQ(q.NrPages, pages.back()) << c.name;
  }
}

TEST(DrawPrinterLayout, AStackedDrawTallerThanAPageIsShrunkToFit) {
  TPrinterFixture f;
  f.Add(300, 200);
  f.Add(300, 2000);
  f.Lay();
  EXPECT_EQ(f.printer.Draws[1]->PrintSizeRect, (TRect{0, 0, 367, PL - HH - FH}));
  EXPECT_EQ(f.printer.Draws[1]->PrintPage, 2);
}

TEST(DrawPrinterZoom, OnlyTwoToTwoThousandIsTaken) {
  const struct {
    int value;
    int expected;
  } cases[] = {{1, 100}, {2, 2}, {2000, 2000}, {2001, 100}, {-5, 100}};
  for (const auto& c : cases) {
    TPrintDraw d;
    d.SetZoom(c.value);
    EXPECT_EQ(d.Zoom, c.expected) << c.value;
  }
  TPrintDraw d;
  d.SetZoom(1995);
  d.ZoomIn();
  EXPECT_EQ(d.Zoom, 1995);
  d.SetZoom(5);
  d.ZoomOut();
  EXPECT_EQ(d.Zoom, 5);
}

TEST(DrawPrinterOutput, PrinterSheetsPlaceEachPageWithinTheMargins) {
  TPrinterFixture f;
  f.Add(300, 200);
  f.printer.qrDraw.Page.UseFixedPaper = true;
  TDisplayList sheets;
  f.printer.qrDraw.DrawList = {f.printer.Draws[0].get()};
  f.printer.qrDraw.Print(sheets);
  ASSERT_EQ(sheets.PageCount(), 1);
  const TDisplayItem& item = sheets.Pages[0].Items.at(0);
  EXPECT_EQ(item.Box, QRect(127, 127, PW, PL));
}

TEST(DrawPrinterOutput, PdfPagesAreA4LaidOutWithTheirOwnMarginsAndPlacedOneToOne) {
  TPrinterFixture f;
  TPrintDraw* d = f.Add(2000, 700);
  d->PaperOrientation = poLandscape;
  TDisplayList pdf;
  f.printer.PrintPDF(pdf);
  ASSERT_EQ(pdf.PageCount(), 4);
  for (const TDisplayPage& page : pdf.Pages) {
    EXPECT_TRUE(page.Landscape);
    EXPECT_EQ(page.Width, 2970);
    EXPECT_EQ(page.Height, 2100);
    ASSERT_EQ(page.Items.size(), 1u);
    EXPECT_EQ(page.Items[0].Box, QRect(95, 95, 2970 - 190, 2100 - 190));
    EXPECT_EQ(page.Items[0].Page->Width, 2970 - 190);
  }

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("draw.pdf"));
  SaveDisplayListPdf(pdf, file);
  const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  ASSERT_FALSE(pdfinfo.isEmpty()) << "poppler-utils is part of the build's packages";
  QProcess p;
  p.start(pdfinfo, {file});
  ASSERT_TRUE(p.waitForFinished());
  const QString info = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4")))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts \\(A4\\)")))) << info.toStdString();
}

TEST(DrawPrinterOutput, NothingToPrintWithoutDraws) {
  TDrawPrinter printer;
  TDisplayList pdf;
  printer.PrintPDF(pdf);
  EXPECT_EQ(pdf.PageCount(), 0);
  bool sent = false;
  auto saved = TDrawPrinter::SendToPrinter;
  TDrawPrinter::SendToPrinter = [&](const TDisplayList&) { sent = true; };
  printer.Print();
  TDrawPrinter::SendToPrinter = saved;
  EXPECT_FALSE(sent);
}

TEST(DrawPrinterOutput, APdfDocumentCanBeWrittenIntoADevice) {
  TPrinterFixture f;
  f.Add(300, 200);
  TDisplayList pdf;
  f.printer.PrintPDF(pdf);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  SaveDisplayListPdf(pdf, buffer);
  EXPECT_TRUE(buffer.data().startsWith("%PDF"));
}
