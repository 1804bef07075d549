#include "reports/applyprinter.h"
#include "reports/drawprinter.h"
#include "reports/report.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

TEST(ApplyPrinterToReport, NoPrinterGivesA4) {
  TReport report;
  report.PaperWidth = 2159;  // letter, left from an earlier printer
  report.PaperHeight = 2794;
  ApplyPrinterToReport(report, QPrinterInfo());
  EXPECT_EQ(report.PaperWidth, 2100);
  EXPECT_EQ(report.PaperHeight, 2970);
}

// The current printer gives its paper, however it is turned; the report keeps its orientation.
TEST(ApplyCurrentPrinterToReport, GivesThePaperAndKeepsTheReportsOrientation) {
  struct Case {
    const char* name;
    QPageSize::PageSizeId paper;
    QPageLayout::Orientation printer;
    bool reportLandscape;
    int width, height;
  } cases[] = {
      {"portrait A4, portrait report", QPageSize::A4, QPageLayout::Portrait, false, 2100, 2970},
      {"portrait A4, landscape report", QPageSize::A4, QPageLayout::Portrait, true, 2100, 2970},
      {"landscape Letter, portrait report", QPageSize::Letter, QPageLayout::Landscape, false, 2159, 2794},
      {"landscape Letter, landscape report", QPageSize::Letter, QPageLayout::Landscape, true, 2159, 2794},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(c.paper));
    printer.setPageOrientation(c.printer);
    SetCurrentPrinter(&printer);
    TReport report;
    report.Landscape = c.reportLandscape;
    ApplyCurrentPrinterToReport(report);
    SetCurrentPrinter(nullptr);
    EXPECT_EQ(report.Landscape, c.reportLandscape);
    EXPECT_EQ(report.PaperWidth, c.width);
    EXPECT_EQ(report.PaperHeight, c.height);
    EXPECT_EQ(report.PaperPageWidth(), c.reportLandscape ? c.height : c.width);
  }
}

}  // namespace
