#pragma once

#include "foundation/gui/displaylist.h"
#include "reports/reportpdf.h"
#include "tests/reports/samplereport.h"

#include <QString>
#include <vector>

// The baseline of the print benchmarks: a plain list report of `rows` lines written to a PDF
// file; its page count.
inline int PlainReport(int rows, const QString& file) {
  std::vector<TSampleRecord> list;
  for (int i = 1; i <= rows; ++i)
    list.push_back({QStringLiteral("Event %1").arg(i / 100), QStringLiteral("Player number %1").arg(i), {}});
  TSampleReport report(std::move(list));
  TDisplayList pages = report.Prepare(TReportTarget::Pdf);
  SaveDisplayListPdf(pages, file);
  return pages.PageCount();
}
