// The federation's sign-in sheets of a doubles event of 2,000 pairs (list built, sorted, laid
// out and written to PDF) beside the plain sample list report of the same number of pages;
// and the official statistics of 300 officials over about 10,000 matches beside a plain pass
// over the same matches counting each official's. The data of each is made before its timing.
// The ratios are printed at the end, and the *Over* and *Growth* benchmarks time each path and
// its baseline (or the same path on half the work) pair by pair in turn and report the median
// ratio of the pairs, which holds still on a shared machine.
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "reports/federation/printqorlistform.h"
#include "reports/engine/reportpdf.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportsettings.h"
#include "results/qrofficialstatistics.h"
#include "bench/plainreport.h"
#include "bench/ratioreporter.h"
#include "tests/reports/engine/samplereport.h"
#include "tests/support/largetournament.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <chrono>
#include <iostream>
#include <map>
#include <memory>

namespace {
// Lays a report out and writes it to a PDF file, as the preview's export would.
class TBenchPdfRunner final : public IReportRunner {
 public:
  QString FileName;
  int Pages = 0;
  bool Run(TReport& report, TReportRun) override {
    TDisplayList list = report.Prepare(TReportTarget::Pdf);
    SaveDisplayListPdf(list, FileName);
    Pages = list.PageCount();
    return true;
  }
};

// A men's doubles event of `pairs` pairs on its main draw list.
struct TSignInBench {
  TScopedProgramContext Context;
  std::unique_ptr<TTournament> Tournament;
  TEvent* Event = nullptr;
  TMemoryReportSettings Settings;
  TScriptedUserInterface UI;
  TBenchPdfRunner Runner;
  QTemporaryDir Dir;

  explicit TSignInBench(int pairs) {
    Context->Edition = edRERUD;
    Tournament = std::make_unique<TTournament>();
    TTournamentBuilder b(*Tournament);
    Event = b.Event("MD");
    Event->Gender = 1;
    Event->EventType = 2;
    TStage* main = b.Stage(Event, 1);
    for (int i = 0; i < pairs; ++i) {
      TEntry* entry = b.Entry(Event);
      for (int side = 0; side < 2; ++side) {
        TPlayer* player = b.Person(QStringLiteral("Player %1").arg(2 * i + side).toUtf8().constData(), 1);
        player->FirstName = QStringLiteral("First");
        side == 0 ? entry->SetPlayer1(player) : entry->SetPlayer2(player);
      }
      entry->QOROrder = (i * 7919) % pairs;
      entry->AddToStage(main);
    }
    Runner.FileName = Dir.filePath(QStringLiteral("signin.pdf"));
  }
  // The sign-in sheets as Preview prints them: list, order, columns, report, PDF.
  int Print() {
    TPrintQORListForm form({*Tournament, Settings, Runner, UI, {}});
    form.Create();
    form.PrintEntryList(true, qlMainSignIn, Event);
    return Runner.Pages;
  }
};

TSignInBench& SignIn(int pairs = 2000) {
  static std::map<int, std::unique_ptr<TSignInBench>> benches;
  auto& bench = benches[pairs];
  if (!bench)
    bench = std::make_unique<TSignInBench>(pairs);
  return *bench;
}

void BM_SignInSheetsOfTwoThousandPairs(benchmark::State& state) {
  TSignInBench& bench = SignIn();  // made before the timing
  int pages = 0;
  for (auto _ : state)
    pages = bench.Print();
  state.counters["pairs"] = 2000;
  state.counters["pages"] = pages;
}
BENCHMARK(BM_SignInSheetsOfTwoThousandPairs)->Unit(benchmark::kMillisecond);

// Of the above, the list alone: entries, the federation order and the columns.
void BM_SignInListBuiltOnly(benchmark::State& state) {
  TSignInBench& bench = SignIn();
  TPrintQORListForm form({*bench.Tournament, bench.Settings, bench.Runner, bench.UI, {}});
  form.Create();
  for (auto _ : state) {
    form.BuildList(bench.Event, qlMainSignIn);
    benchmark::DoNotOptimize(form.EntryList.Count());
  }
}
BENCHMARK(BM_SignInListBuiltOnly)->Unit(benchmark::kMillisecond);

void BM_SampleReportSamePages(benchmark::State& state) {
  QTemporaryDir dir;
  static const int rows = PlainReportRowsForPages(SignIn().Print());
  TSampleReport report(PlainReportRows(rows));
  report.KeepGroupsTogether = false;
  int pages = 0;
  for (auto _ : state) {
    TDisplayList list = report.Prepare(TReportTarget::Pdf);
    SaveDisplayListPdf(list, dir.filePath("sample.pdf"));
    pages = list.PageCount();
  }
  state.counters["rows"] = rows;
  state.counters["pages"] = pages;
}
BENCHMARK(BM_SampleReportSamePages)->Unit(benchmark::kMillisecond);

// 80 knock-outs of 128 lines, whose first 10,000 matches are each officiated by two of 300
// officials; or twice as many of each.
struct TStatisticsBench {
  TTournament Tournament;
  TLargeTournament Generator;
  TOfficialList Officials;
  std::vector<TMatch*> Matches;

  explicit TStatisticsBench(int scale)
      : Generator(Tournament, {.Events = 80 * scale, .DrawSize = 128, .Seed = 5}) {
    const int officials = 300 * scale;
    const size_t matches = 10000 * size_t(scale);
    for (int i = 0; i < officials; ++i) {
      TOfficial* official = Tournament.Officials().Add();
      official->Name = QStringLiteral("Official %1").arg(i);
      Officials.Add(official);
    }
    int n = 0;
    for (TDraw* draw : Generator.Draws())
      for (TMatch* match : draw->Matches()) {
        if (!match->IsMatch() || Matches.size() == matches)
          continue;
        match->SetOfficial1(Officials.Items(n % officials));
        match->SetOfficial2(Officials.Items((n * 7 + 1) % officials));
        Matches.push_back(match);
        ++n;
      }
    Officials.SortName();
  }
};

TStatisticsBench& Statistics(int scale = 1) {
  static std::map<int, std::unique_ptr<TStatisticsBench>> benches;
  auto& bench = benches[scale];
  if (!bench)
    bench = std::make_unique<TStatisticsBench>(scale);
  return *bench;
}

int PrintOfficialStatistics(TStatisticsBench& bench) {
  TqrOfficialStatistics report(sportBadminton);
  report.Init(&bench.Officials);
  const int pages = report.Prepare(TReportTarget::Pdf).PageCount();
  benchmark::DoNotOptimize(report.TotalUmpire);
  return pages;
}

void BM_OfficialStatistics(benchmark::State& state) {
  TStatisticsBench& bench = Statistics();  // made before the timing
  int pages = 0;
  for (auto _ : state)
    pages = PrintOfficialStatistics(bench);
  state.counters["officials"] = bench.Officials.Count();
  state.counters["matches"] = double(bench.Matches.size());
  state.counters["pages"] = pages;
}
BENCHMARK(BM_OfficialStatistics)->Unit(benchmark::kMillisecond);

// Every match once: the counts of its two officials by kind of event, nothing printed.
void PlainPassOverTheMatches(const TStatisticsBench& bench) {
  std::map<const TOfficial*, std::array<int32_t, 12>> counts;
  for (const TMatch* match : bench.Matches) {
    if (match->ScoreStatus() == 1 || match->ScoreStatus() == 4)
      continue;
    const TEvent* event = match->Draw() ? match->Draw()->Event() : nullptr;
    const int group = event ? TqrOfficialStatistics::GroupOf(event->MatchType()) : -1;
    ++counts[match->Official1()][size_t(group + 1)];
    ++counts[match->Official2()][size_t(group + 7)];
  }
  benchmark::DoNotOptimize(counts);
}

void BM_PlainPassOverTheMatches(benchmark::State& state) {
  TStatisticsBench& bench = Statistics();
  for (auto _ : state)
    PlainPassOverTheMatches(bench);
  state.counters["matches"] = double(bench.Matches.size());
}
BENCHMARK(BM_PlainPassOverTheMatches)->Unit(benchmark::kMillisecond);

// ---- interleaved ratios: each path beside its baseline, pair by pair ----------------------------

template <class Work>
double TimedSeconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return SecondsSince(start);
}

double SampleReportSeconds(int rows, const QString& file) {
  TSampleReport report(PlainReportRows(rows));
  report.KeepGroupsTogether = false;
  return TimedSeconds([&] { SaveDisplayListPdf(report.Prepare(TReportTarget::Pdf), file); });
}

void BM_SignInOverSampleReport(benchmark::State& state) {
  QTemporaryDir dir;
  TSignInBench& bench = SignIn();
  const int rows = PlainReportRowsForPages(bench.Print());
  for (auto _ : state)
    SetRatioCounters(state, InterleavedRatio(5, [&] { return TimedSeconds([&] { bench.Print(); }); },
                                             [&] { return SampleReportSeconds(rows, dir.filePath("s.pdf")); }));
}
BENCHMARK(BM_SignInOverSampleReport)->Iterations(1)->Unit(benchmark::kMillisecond);

// From 1,000 to 2,000 pairs.
void BM_SignInGrowthWhenDoubled(benchmark::State& state) {
  TSignInBench& small = SignIn(1000);
  TSignInBench& large = SignIn(2000);
  for (auto _ : state)
    SetRatioCounters(state, InterleavedRatio(5, [&] { return TimedSeconds([&] { large.Print(); }); },
                                             [&] { return TimedSeconds([&] { small.Print(); }); }));
}
BENCHMARK(BM_SignInGrowthWhenDoubled)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OfficialStatisticsOverPlainPass(benchmark::State& state) {
  TStatisticsBench& bench = Statistics();
  for (auto _ : state)
    SetRatioCounters(state, InterleavedRatio(9, [&] { return TimedSeconds([&] { PrintOfficialStatistics(bench); }); },
                                             [&] { return TimedSeconds([&] { PlainPassOverTheMatches(bench); }); }));
}
BENCHMARK(BM_OfficialStatisticsOverPlainPass)->Iterations(1)->Unit(benchmark::kMillisecond);

// From 300 officials over 10,000 matches to 600 over 20,000.
void BM_OfficialStatisticsGrowthWhenDoubled(benchmark::State& state) {
  TStatisticsBench& small = Statistics(1);
  TStatisticsBench& large = Statistics(2);
  for (auto _ : state)
    SetRatioCounters(state, InterleavedRatio(9, [&] { return TimedSeconds([&] { PrintOfficialStatistics(large); }); },
                                             [&] { return TimedSeconds([&] { PrintOfficialStatistics(small); }); }));
}
BENCHMARK(BM_OfficialStatisticsGrowthWhenDoubled)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  Program().ProductTitle = QStringLiteral("Palvento");
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("sign-in sheets / sample report of the same pages", "BM_SignInSheetsOfTwoThousandPairs",
                      "BM_SampleReportSamePages");
  reporter.PrintRatio("official statistics / plain pass over the matches", "BM_OfficialStatistics",
                      "BM_PlainPassOverTheMatches");
  benchmark::Shutdown();
  return 0;
}
