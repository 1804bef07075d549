// The order-of-play table at its largest: 40 rounds on 30 courts, every cell holding a match of
// a generated tournament. CheckConflicts compares every pair of cells; beside it, in the same
// run, a hashed count of the players that stand in more than one cell, the least any conflict
// check has to do. Painting the table into an image is set beside plain fills of the same
// cells with a text each. The urgent-matches list over 2,000 unscheduled matches (priorities,
// players' matches to the final memoised per fill, sorted) is set beside one pass that only
// asks each match for its two entries. The ratios are the figures to watch.
#include "bench/ratioreporter.h"
#include "controls/korvelorderofplay.h"
#include "foundation/gui/displayreplay.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "scheduling/gui/matchprioritiesform.h"
#include "scheduling/orderofplaylayout.h"
#include "tests/support/plantournament.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <memory>

namespace {

constexpr int32_t Rounds = 40, CourtCount = 30;

struct TFullOrderOfPlay {
  TFullOrderOfPlay() {
    Plan = std::make_unique<TPlanTournament>(
        Tournament, TPlanTournament::TOptions{.Matches = 2000, .Seed = 11, .Days = 1, .Courts = CourtCount});
    TTournamentDay* day = Tournament.TournamentDays()[0];
    Oop = Tournament.OrderOfPlays().Add();
    Oop->TournamentDay = day;
    Oop->SetID(1);
    Oop->NumRounds = Rounds;
    int32_t courtId = 0;
    for (TCourt* court : Tournament.Courts()) {
      // The cell keys need the courts' ids.
      if (court->ID() <= 0)
        court->SetID(++courtId);
      Oop->Courts().Add(court);
    }
    TOrderOfPlayLayout(Tournament, *Oop, nullptr);
    const std::vector<TMatch*> matches = Plan->PlanOrder();
    size_t next = 0;
    for (TOrderOfPlayItem* cell : Oop->OrderOfPlayItems())
      if (next < matches.size())
        cell->SetMatch(matches[next++]);
    Tournament.ClassifyAllMatches();
    for (const TOrderOfPlayItem* cell : Oop->OrderOfPlayItems())
      Filled += cell->Match() ? 1 : 0;
  }
  int32_t Filled = 0;
  TTournament Tournament;
  std::unique_ptr<TPlanTournament> Plan;
  TOrderOfPlay* Oop = nullptr;
};

TFullOrderOfPlay& Full() {
  static TFullOrderOfPlay full;
  return full;
}

void BM_CheckConflicts(benchmark::State& state) {
  TOrderOfPlay& oop = *Full().Oop;
  for (auto _ : state)
    TOrderOfPlayLayout::CheckConflicts(oop);
  state.counters["cells"] = double(Full().Filled);
}
BENCHMARK(BM_CheckConflicts)->Unit(benchmark::kMicrosecond);

void BM_HashedSharedPlayers(benchmark::State& state) {
  TOrderOfPlay& oop = *Full().Oop;
  for (auto _ : state) {
    QHash<const TPlayer*, int32_t> seen;
    for (const TOrderOfPlayItem* cell : oop.OrderOfPlayItems())
      if (cell->Match()) {
        TPlayerList players;
        cell->Match()->GetPotentialPlayers(players);
        for (const TPlayer* player : players)
          ++seen[player];
      }
    int32_t shared = 0;
    for (int32_t count : seen)
      shared += count > 1 ? 1 : 0;
    benchmark::DoNotOptimize(shared);
  }
}
BENCHMARK(BM_HashedSharedPlayers)->Unit(benchmark::kMicrosecond);

void BM_PaintTable(benchmark::State& state) {
  TKorvelOrderOfPlay view(Full().Tournament);
  view.SetOrderOfPlay(Full().Oop);
  view.InitOrderOfPlay();
  view.SetBounds(100 + 200 * CourtCount, 32 + 19 * 8 * Rounds);
  QImage image(1600, 1200, QImage::Format_RGB32);
  for (auto _ : state) {
    const TDisplayPage page = view.Paint();
    QPainter painter(&image);
    ReplayPage(painter, page);
  }
}
BENCHMARK(BM_PaintTable)->Unit(benchmark::kMicrosecond);

void BM_PlainCellFills(benchmark::State& state) {
  QImage image(1600, 1200, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    for (int32_t round = 0; round < Rounds; ++round)
      for (int32_t court = 0; court < CourtCount; ++court) {
        const QRect cell(100 + court * 200, 32 + round * 152, 200, 152);
        painter.fillRect(cell, Qt::white);
        painter.drawText(cell, Qt::AlignCenter, QString::number(round * 1000 + court));
      }
  }
}
BENCHMARK(BM_PlainCellFills)->Unit(benchmark::kMicrosecond);

void BM_UrgentMatches(benchmark::State& state) {
  TMatchPrioritiesForm form(Full().Tournament);
  for (auto _ : state) {
    form.Fill();
    benchmark::DoNotOptimize(form.Rows.size());
  }
  state.counters["listed"] = double(form.Rows.size());
}
BENCHMARK(BM_UrgentMatches)->Unit(benchmark::kMicrosecond);

void BM_OnePassOverUnscheduled(benchmark::State& state) {
  const TMatchList& unscheduled = Full().Tournament.UnscheduledMatches();
  for (auto _ : state) {
    int32_t ready = 0;
    for (const TMatch* match : unscheduled)
      ready += match->Entry1() && match->Entry2() ? 1 : 0;
    benchmark::DoNotOptimize(ready);
  }
}
BENCHMARK(BM_OnePassOverUnscheduled)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("conflicts / hashed shared players", "BM_CheckConflicts", "BM_HashedSharedPlayers");
  reporter.PrintRatio("table painted / plain cell fills", "BM_PaintTable", "BM_PlainCellFills");
  reporter.PrintRatio("urgent list / one pass", "BM_UrgentMatches", "BM_OnePassOverUnscheduled");
  benchmark::Shutdown();
  return 0;
}
