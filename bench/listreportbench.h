#pragma once

// What the list-report benchmarks share: the plain sample report filled to a page count as
// their baseline, and a reporter that prints the ratio of two benchmarks of the run.
#include "reports/reportpdf.h"
#include "tests/reports/samplereport.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

#include <iostream>
#include <map>
#include <string>
#include <vector>

inline std::vector<TSampleRecord> SampleRows(int rows) {
  std::vector<TSampleRecord> records;
  for (int i = 1; i <= rows; ++i)
    records.push_back({QStringLiteral("Event %1").arg(i / 100), QStringLiteral("Player number %1").arg(i), {}});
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

// Keeps each benchmark's time per iteration for the ratios.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> Times;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration)
        Times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // Prints "what: a / b" when both ran.
  void Ratio(const char* what, const std::string& a, const std::string& b) const {
    const auto x = Times.find(a), y = Times.find(b);
    if (x != Times.end() && y != Times.end() && y->second > 0)
      std::cout << what << ": " << x->second / y->second << '\n';
  }
};
