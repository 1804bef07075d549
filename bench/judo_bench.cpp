#include "bench/plainreport.h"
#include "foundation/gui/displaylist.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "reports/engine/reportpdf.h"
#include "reports/forms/judoreports.h"
#include "scheduling/judomatplanning.h"
#include "tests/scheduling/judofixture.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// 150 weight classes of 15 categories with 1,500 weighed players.
struct TJudoBenchTournament {
  TJudoBenchTournament() {
    T.TournamentInformation = T.TournamentInformations().Add();
    T.TournamentInformation->TournamentName = QStringLiteral("Judo Bench Open");
    for (int league = 0; league < 15; ++league) {
      TLeague* category = F.League(QStringLiteral("Category %1").arg(league).toUtf8().constData(), 1, league, league);
      for (int w = 0; w < 10; ++w)
        Events.push_back(F.WeightClass(category, 40 + 5 * w, 45 + 5 * w, F.Block));
    }
    for (int i = 0; i < 1500; ++i) {
      TEvent* event = Events[size_t(i % 150)];
      TPlayer* player = F.Player(QStringLiteral("Player %1").arg(i).toUtf8().constData(), event, 42 + (i % 50));
      player->WeightChecked = i % 3 != 0;
    }
  }

  TScopedProgramContext Context;
  TTournament T;
  TJudoFixture F{T};
  std::vector<TEvent*> Events;
};

// The refresh of the mat planning's events list: every class's expected matches and minutes,
// beside a plain pass that only reads each class's numbers of entries and approvals.
void BM_JudoRefreshEvents(benchmark::State& state) {
  TJudoBenchTournament b;
  double refresh = 0, plain = 0;
  int64_t sum = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    for (TEvent* event : b.T.Events()) {
      CalculateJudoEvent(event, 10);
      benchmark::DoNotOptimize(JudoEventRow(*event));
    }
    refresh = timer.nsecsElapsed() / 1e9;
    timer.restart();
    for (TEvent* event : b.T.Events())
      sum += event->NumCompleteTeams() + event->NumWeightChecked();
    plain = timer.nsecsElapsed() / 1e9;
  }
  benchmark::DoNotOptimize(sum);
  state.counters["refresh_s"] = refresh;
  state.counters["plain_s"] = plain;
  state.counters["ratio_to_plain"] = plain > 0 ? refresh / plain : 0;
}
BENCHMARK(BM_JudoRefreshEvents)->Unit(benchmark::kMillisecond)->Iterations(3);

// 2,000 weigh cards to PDF beside a plain list report of as many pages.
void BM_JudoWeighCardsToPdf(benchmark::State& state) {
  TJudoBenchTournament b;
  for (int i = 1500; i < 2000; ++i)
    b.F.Player(QStringLiteral("Extra %1").arg(i).toUtf8().constData(), b.Events[size_t(i % 150)], 50);
  std::vector<TEntry*> entries;
  for (TEvent* event : b.T.Events())
    for (TEntry* entry : event->Entries())
      entries.push_back(entry);
  QTemporaryDir dir;
  int pages = 0, plainPages = 0, rows = 0;
  double cards = 0, plain = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    TqrWeighCards report(b.T);
    report.Init(&entries);
    const TDisplayList list = report.Prepare(TReportTarget::Pdf);
    SaveDisplayListPdf(list, dir.filePath(QStringLiteral("cards.pdf")));
    pages = list.PageCount();
    cards = timer.nsecsElapsed() / 1e9;
    if (rows == 0)
      rows = PlainReportRowsForPages(pages);
    timer.restart();
    plainPages = PlainReport(rows, dir.filePath(QStringLiteral("plain.pdf")));
    plain = timer.nsecsElapsed() / 1e9;
  }
  state.counters["cards"] = double(entries.size());
  state.counters["pages"] = pages;
  state.counters["plain_pages"] = plainPages;
  state.counters["cards_s"] = cards;
  state.counters["plain_s"] = plain;
  state.counters["ratio_to_plain"] = plain > 0 ? cards / plain : 0;
}
BENCHMARK(BM_JudoWeighCardsToPdf)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
