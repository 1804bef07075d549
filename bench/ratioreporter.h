#pragma once

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <string>

// The console reporter that also keeps each benchmark's time per iteration, so a benchmark can
// print its figure as a ratio to the baseline measured in the same run.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> Times;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration)
        Times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // "caption: measured / baseline" when both ran.
  void PrintRatio(const std::string& caption, const std::string& measured,
                  const std::string& baseline) const {
    const auto m = Times.find(measured);
    const auto b = Times.find(baseline);
    if (m != Times.end() && b != Times.end() && b->second > 0)
      std::cout << caption << ": " << m->second / b->second << '\n';
  }
};
