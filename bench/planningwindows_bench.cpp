// The planning windows' costly steps, each beside a baseline of the same data in the same run:
// - the planning dialog's SetMatch with swap candidates in a tournament of about 2,000
//   scheduled matches on 40 courts (seven days of 24 half-hour slots), beside one PlanningValid
//   sweep over every cell of the same grid;
// - the court planner recolouring a day of 400 matches against the selected one, beside a
//   hashed count of the players the same matches share.
// The ratios are the figures to watch.
#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "model/kernel/alltournamentkinds.h"
#include "scheduling/courtplannerboard.h"
#include "scheduling/gui/planform.h"
#include "storage/dm.h"
#include "storage/settings.h"
#include "tests/support/fakes.h"
#include "tests/support/plantournament.h"
#include "tests/support/scripteduserinterface.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <unordered_map>

namespace {
constexpr int32_t Courts = 40, Slots = 24;

double Milliseconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// The matches dealt over the cells in plan order, one a cell in turn, so every slot keeps
// courts free and most matches can be swapped with or shifted.
void Schedule(TTournament& t, const std::vector<TMatch*>& order, int32_t days) {
  const int32_t cells = days * Slots;
  int32_t next = 0;
  for (TMatch* match : order) {
    const int32_t cell = next++ % cells;
    match->SetPlayTime(t.TournamentDays()[cell / Slots]->TournamentTimes()[cell % Slots]->DateTime());
  }
  t.ClassifyAllMatches();
}

// A tournament of about that many matches over that many days, all scheduled.
struct TScheduled {
  TScheduled(int32_t matches, int32_t days) {
    scope->Clock = &clock;
    plan = std::make_unique<TPlanTournament>(tournament, TPlanTournament::TOptions{.Matches = matches,
                                                                                   .Seed = 23,
                                                                                   .Days = days,
                                                                                   .SlotsPerDay = Slots,
                                                                                   .Courts = Courts,
                                                                                   .DrawSize = 32,
                                                                                   .Year = 2027});
    order = plan->PlanOrder();
    Schedule(tournament, order, days);
  }
  TScopedProgramContext scope;
  TFakeClock clock{EncodeDate(2027, 1, 1)};
  TTournament tournament;
  std::unique_ptr<TPlanTournament> plan;
  std::vector<TMatch*> order;
};

// A tournament file for the dialog's settings.
struct TSettingsOfFile {
  TSettingsOfFile() : dm(&secrets) {
    const QString file = dir.filePath(QStringLiteral("bench.jx"));
    TDM::CreateFile(file);
    dm.Open(file);
  }
  QTemporaryDir dir;
  TMemorySecretStore secrets;
  TDM dm;
};

void BM_PlanFormSetMatch(benchmark::State& state) {
  TScheduled built(2000, 7);
  TTournament& t = built.tournament;
  t.CheckSwapMatches = true;
  TSettingsOfFile file;
  TConfiguration configuration(file.secrets);
  TScriptedUserInterface ui;
  // The first match of the first knock-out, in the first slot: every match dealt before its
  // next one may swap with it.
  TMatch* match = built.order.front();
  double formMs = 0, sweepMs = 0;
  int64_t candidates = 0, cells = 0;
  for (auto _ : state) {
    TPlanForm form(t, file.dm.Settings(), configuration, ui, built.clock);
    const auto start = std::chrono::steady_clock::now();
    form.SetMatch(match);
    const double ms = Milliseconds(std::chrono::steady_clock::now() - start);
    formMs += ms;
    state.SetIterationTime(ms / 1000);
    candidates = 0;
    for (const auto& day : form.Grid.PlanEngine().SwapDays)
      for (const auto& time : day->SwapTimes)
        candidates += int64_t(time->SwapMatches.size());

    TPlanEngine& engine = form.Grid.PlanEngine();
    const QPoint kept = engine.Selection;
    const auto sweep = std::chrono::steady_clock::now();
    int64_t valid = 0;
    cells = 0;
    for (int32_t y = 0; y < t.TournamentDays().Count(); ++y)
      for (int32_t x = 0; x < Slots; ++x) {
        engine.Selection = QPoint(x, y);
        valid += engine.PlanningValid();
        ++cells;
      }
    benchmark::DoNotOptimize(valid);
    sweepMs += Milliseconds(std::chrono::steady_clock::now() - sweep);
    engine.Selection = kept;
    form.Closed(false);
  }
  const double runs = double(state.iterations());
  state.counters["scheduled"] = double(t.ScheduledMatches().Count());
  state.counters["swap_candidates"] = double(candidates);
  state.counters["cells"] = double(cells);
  state.counters["setmatch_ms"] = formMs / runs;
  state.counters["sweep_ms"] = sweepMs / runs;
  state.counters["setmatch_per_sweep"] = sweepMs > 0 ? formMs / sweepMs : 0;
}
BENCHMARK(BM_PlanFormSetMatch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The players of the matches that more than one of them share, counted through a hash.
int64_t SharedPlayers(const std::vector<TMatch*>& matches) {
  std::unordered_map<const TPlayer*, int32_t> counts;
  for (const TMatch* match : matches) {
    TPlayerList players;
    match->FindMatchPlayers(players);
    for (const TPlayer* player : players)
      ++counts[player];
  }
  int64_t shared = 0;
  for (const auto& [player, count] : counts)
    shared += count > 1;
  return shared;
}

void BM_CourtPlannerRecolour(benchmark::State& state) {
  // One day of 24 slots and 40 courts holding the first 400 matches, about 17 a slot.
  TScheduled built(400, 1);
  TTournament& t = built.tournament;
  std::vector<TMatch*> day(built.order.begin(),
                           built.order.begin() + std::min<size_t>(400, built.order.size()));
  TCourtPlannerBoard board(t);
  board.SetTournamentDay(t.TournamentDays()[0]);
  board.Current = board.FindMatch(day[day.size() / 2]);
  double recolourMs = 0, hashMs = 0;
  int64_t shared = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    board.Recalculate();
    const double ms = Milliseconds(std::chrono::steady_clock::now() - start);
    recolourMs += ms;
    state.SetIterationTime(ms / 1000);
    const auto hash = std::chrono::steady_clock::now();
    shared = SharedPlayers(day);
    benchmark::DoNotOptimize(shared);
    hashMs += Milliseconds(std::chrono::steady_clock::now() - hash);
  }
  int64_t onBoard = 0, tagged = 0;
  for (int32_t row = 1; row < board.Rows(); ++row)
    for (int32_t col = 1; col < board.Columns(); ++col) {
      onBoard += board.MatchAt(col, row) != nullptr;
      tagged += board.Cell(col, row).Tag != 0;
    }
  const double runs = double(state.iterations());
  state.counters["on_board"] = double(onBoard);
  state.counters["tagged"] = double(tagged);
  state.counters["shared_players"] = double(shared);
  state.counters["recolour_ms"] = recolourMs / runs;
  state.counters["hashcount_ms"] = hashMs / runs;
  state.counters["recolour_per_hashcount"] = hashMs > 0 ? recolourMs / hashMs : 0;
}
BENCHMARK(BM_CourtPlannerRecolour)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
