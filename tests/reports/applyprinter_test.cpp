#include "reports/applyprinter.h"
#include "reports/report.h"

#include <gtest/gtest.h>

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

}  // namespace
