#pragma once

// What the list-report benchmarks share: the plain sample report filled to a page count as
// their baseline, and the reporter that prints the ratio of two benchmarks of the run.
#include "bench/ratioreporter.h"
#include "reports/engine/reportpdf.h"
#include "tests/reports/engine/samplereport.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

#include <vector>

inline std::vector<TSampleRecord> SampleRows(int rows) {
  std::vector<TSampleRecord> records;
  for (int i = 1; i <= rows; ++i)
    records.push_back(
        {QStringLiteral("Event %1").arg(i / 100), QStringLiteral("Player number %1").arg(i), {}});
  return records;
}

// The sample report's rows that fill exactly `pages` pages.
inline int SampleRowsForPages(int pages) {
  int rows = pages * 40;
  for (;;) {
    TSampleReport report(SampleRows(rows));
    report.KeepGroupsTogether = false;
    if (report.Prepare(TReportTarget::Pdf).PageCount() >= pages)
      return rows;
    rows += 10;
  }
}

// The baseline: the sample report of the rows that fill `pages` pages, laid out and written to
// PDF on every iteration.
inline void SampleReportToPdf(benchmark::State& state, int pages) {
  QTemporaryDir dir;
  const int rows = SampleRowsForPages(pages);
  TSampleReport report(SampleRows(rows));
  report.KeepGroupsTogether = false;
  int printed = 0;
  for (auto _ : state) {
    TDisplayList list = report.Prepare(TReportTarget::Pdf);
    SaveDisplayListPdf(list, dir.filePath(QStringLiteral("sample.pdf")));
    printed = list.PageCount();
  }
  state.counters["rows"] = rows;
  state.counters["pages"] = printed;
}
