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

// ---- interleaved ratios --------------------------------------------------------------------
// A shared machine slows whole stretches of a run down: a path and its baseline timed one after
// the other, alternately first, meet the same load, and the median of their ratios over several
// pairs holds still where separate timings do not. Each function times its own part and
// returns seconds, so set-up stays outside.

#include <algorithm>
#include <chrono>
#include <vector>

struct TRatioStats {
  double Median = 0, Low = 0, High = 0;
};

inline double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class Measured, class Baseline>
TRatioStats InterleavedRatio(int pairs, const Measured& measured, const Baseline& baseline) {
  std::vector<double> ratios;
  for (int i = 0; i < pairs; ++i) {
    double m = 0, b = 0;
    if (i % 2 == 0) {
      m = measured();
      b = baseline();
    } else {
      b = baseline();
      m = measured();
    }
    if (b > 0)
      ratios.push_back(m / b);
  }
  TRatioStats stats;
  if (ratios.empty())
    return stats;
  std::sort(ratios.begin(), ratios.end());
  stats.Median = ratios.size() % 2 ? ratios[ratios.size() / 2]
                                   : (ratios[ratios.size() / 2 - 1] + ratios[ratios.size() / 2]) / 2;
  stats.Low = ratios.front();
  stats.High = ratios.back();
  return stats;
}

// The ratio as the benchmark's counters: the median and the range of the pairs.
inline void SetRatioCounters(benchmark::State& state, const TRatioStats& stats) {
  state.counters["median ratio"] = stats.Median;
  state.counters["lowest"] = stats.Low;
  state.counters["highest"] = stats.High;
}
