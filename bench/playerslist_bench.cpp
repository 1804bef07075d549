// The players list of about 2,000 players, every field ticked and each player's events below
// the player, laid out and written to PDF, beside the plain sample list report of the same
// number of pages in the same run. The ratio of the two is printed at the end.
#include "bench/listreportbench.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "reports/engine/reportpdf.h"
#include "reports/lists/playerfields.h"
#include "reports/lists/qrplayers.h"
#include "tests/support/largetournament.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {
// 62 events of 32 lines: about 2,000 players.
struct TBenchTournament {
  TTournament Tournament;
  TLargeTournament Generator{Tournament, {.Events = 62, .DrawSize = 32, .Seed = 11}};
  TPlayerList Players;
  std::vector<TPlayerField> Fields;

  TBenchTournament() {
    for (TPlayer* player : Tournament.Players())
      Players.Add(player);
    Players.SortName();
    Fields = PlayerFieldRows(TPlayerFieldSettings::Of(Tournament));
  }
};

TBenchTournament& Bench() {
  static TBenchTournament bench;
  return bench;
}

int PlayersListPages() {
  TqrPlayers report(Bench().Tournament);
  report.BuildColumns(Bench().Fields);
  report.Init(&Bench().Players);
  return report.Prepare(TReportTarget::Pdf).PageCount();
}

void BM_PlayersListToPdf(benchmark::State& state) {
  QTemporaryDir dir;
  int pages = 0;
  for (auto _ : state) {
    TqrPlayers report(Bench().Tournament);
    report.BuildColumns(Bench().Fields);
    report.Init(&Bench().Players);
    TDisplayList list = report.Prepare(TReportTarget::Pdf);
    SaveDisplayListPdf(list, dir.filePath("players.pdf"));
    pages = list.PageCount();
  }
  state.counters["players"] = Bench().Players.Count();
  state.counters["pages"] = pages;
}
BENCHMARK(BM_PlayersListToPdf)->Unit(benchmark::kMillisecond);

void BM_SampleReportSamePages(benchmark::State& state) {
  static const int pages = PlayersListPages();
  SampleReportToPdf(state, pages);
}
BENCHMARK(BM_SampleReportSamePages)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  Program().ProductTitle = QStringLiteral("Palvento");
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("players list / sample report of the same pages", "BM_PlayersListToPdf",
                      "BM_SampleReportSamePages");
  benchmark::Shutdown();
  return 0;
}
