// The federation's sign-in sheets of a doubles event of 2,000 pairs (list built, sorted, laid
// out and written to PDF) beside the plain sample list report of the same number of pages;
// and the official statistics of 300 officials over about 10,000 matches beside a plain pass
// over the same matches counting each official's. Both in the same run; the ratios are
// printed at the end.
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "reports/printqorlistform.h"
#include "reports/reportpdf.h"
#include "reports/reportrunner.h"
#include "reports/reportsettings.h"
#include "results/qrofficialstatistics.h"
#include "bench/plainreport.h"
#include "tests/reports/samplereport.h"
#include "tests/support/largetournament.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <iostream>
#include <map>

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

// A men's doubles event of 2,000 pairs on its main draw list.
struct TSignInBench {
  TScopedProgramContext Context;
  std::unique_ptr<TTournament> Tournament;
  TEvent* Event = nullptr;
  TMemoryReportSettings Settings;
  TScriptedUserInterface UI;
  TBenchPdfRunner Runner;
  QTemporaryDir Dir;

  TSignInBench() {
    Context->Edition = edRERUD;
    Tournament = std::make_unique<TTournament>();
    TTournamentBuilder b(*Tournament);
    Event = b.Event("MD");
    Event->Gender = 1;
    Event->EventType = 2;
    TStage* main = b.Stage(Event, 1);
    for (int i = 0; i < 2000; ++i) {
      TEntry* entry = b.Entry(Event);
      for (int side = 0; side < 2; ++side) {
        TPlayer* player = b.Person(QStringLiteral("Player %1").arg(2 * i + side).toUtf8().constData(), 1);
        player->FirstName = QStringLiteral("First");
        side == 0 ? entry->SetPlayer1(player) : entry->SetPlayer2(player);
      }
      entry->QOROrder = (i * 7919) % 2000;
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

TSignInBench& SignIn() {
  static TSignInBench bench;
  return bench;
}

void BM_SignInSheetsOfTwoThousandPairs(benchmark::State& state) {
  int pages = 0;
  for (auto _ : state)
    pages = SignIn().Print();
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
// officials.
struct TStatisticsBench {
  TTournament Tournament;
  TLargeTournament Generator{Tournament, {.Events = 80, .DrawSize = 128, .Seed = 5}};
  TOfficialList Officials;
  std::vector<TMatch*> Matches;

  TStatisticsBench() {
    for (int i = 0; i < 300; ++i) {
      TOfficial* official = Tournament.Officials().Add();
      official->Name = QStringLiteral("Official %1").arg(i);
      Officials.Add(official);
    }
    int n = 0;
    for (TDraw* draw : Generator.Draws())
      for (TMatch* match : draw->Matches()) {
        if (!match->IsMatch() || Matches.size() == 10000)
          continue;
        match->SetOfficial1(Officials.Items(n % 300));
        match->SetOfficial2(Officials.Items((n * 7 + 1) % 300));
        Matches.push_back(match);
        ++n;
      }
    Officials.SortName();
  }
};

TStatisticsBench& Statistics() {
  static TStatisticsBench bench;
  return bench;
}

void BM_OfficialStatistics(benchmark::State& state) {
  int pages = 0;
  for (auto _ : state) {
    TqrOfficialStatistics report(sportBadminton);
    report.Init(&Statistics().Officials);
    pages = report.Prepare(TReportTarget::Pdf).PageCount();
    benchmark::DoNotOptimize(report.TotalUmpire);
  }
  state.counters["officials"] = Statistics().Officials.Count();
  state.counters["matches"] = double(Statistics().Matches.size());
  state.counters["pages"] = pages;
}
BENCHMARK(BM_OfficialStatistics)->Unit(benchmark::kMillisecond);

// Every match once: the counts of its two officials by kind of event, nothing printed.
void BM_PlainPassOverTheMatches(benchmark::State& state) {
  for (auto _ : state) {
    std::map<const TOfficial*, std::array<int32_t, 12>> counts;
    for (const TMatch* match : Statistics().Matches) {
      if (match->ScoreStatus() == 1 || match->ScoreStatus() == 4)
        continue;
      const TEvent* event = match->Draw() ? match->Draw()->Event() : nullptr;
      const int group = event ? TqrOfficialStatistics::GroupOf(event->MatchType()) : -1;
      ++counts[match->Official1()][size_t(group + 1)];
      ++counts[match->Official2()][size_t(group + 7)];
    }
    benchmark::DoNotOptimize(counts);
  }
  state.counters["matches"] = double(Statistics().Matches.size());
}
BENCHMARK(BM_PlainPassOverTheMatches)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration for the ratios.
class TQORRatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> Times;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration)
        Times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Ratio(const char* text, const char* a, const char* b) const {
    const auto x = Times.find(a), y = Times.find(b);
    if (x != Times.end() && y != Times.end() && y->second > 0)
      std::cout << text << x->second / y->second << '\n';
  }
};
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  Program().ProductTitle = QStringLiteral("Palvento");
  benchmark::Initialize(&argc, argv);
  TQORRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Ratio("sign-in sheets / sample report of the same pages: ", "BM_SignInSheetsOfTwoThousandPairs",
                 "BM_SampleReportSamePages");
  reporter.Ratio("official statistics / plain pass over the matches: ", "BM_OfficialStatistics",
                 "BM_PlainPassOverTheMatches");
  benchmark::Shutdown();
  return 0;
}
