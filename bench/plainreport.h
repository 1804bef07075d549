#pragma once

#include "foundation/gui/displaylist.h"
#include "reports/engine/reportpdf.h"
#include "tests/reports/engine/samplereport.h"

#include <QString>
#include <vector>

// The rows of the print benchmarks' baseline: a plain list, a hundred rows an event.
inline std::vector<TSampleRecord> PlainReportRows(int rows) {
  std::vector<TSampleRecord> list;
  for (int i = 1; i <= rows; ++i)
    list.push_back({QStringLiteral("Event %1").arg(i / 100), QStringLiteral("Player number %1").arg(i), {}});
  return list;
}

// How many baseline rows, groups not kept together, fill at least `pages` pages.
inline int PlainReportRowsForPages(int pages) {
  int rows = pages * 40;
  for (;;) {
    TSampleReport report(PlainReportRows(rows));
    report.KeepGroupsTogether = false;
    if (report.Prepare(TReportTarget::Pdf).PageCount() >= pages)
      return rows;
    rows += 10;
  }
}

// The baseline of the print benchmarks: a plain list report of `rows` lines written to a PDF
// file; its page count.
inline int PlainReport(int rows, const QString& file) {
  TSampleReport report(PlainReportRows(rows));
  TDisplayList pages = report.Prepare(TReportTarget::Pdf);
  SaveDisplayListPdf(pages, file);
  return pages.PageCount();
}
