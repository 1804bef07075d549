// The model kernel at load and bulk-change scale: every figure is reported per item, so the
// 5,000 and 20,000 rows of one run compare directly (the kernel should stay linear).
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "tests/support/tournamentbuilder.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int32_t LinesPerDraw = 64;  // 127 nodes per draw

int32_t DrawsFor(int64_t matches) {
  return static_cast<int32_t>(matches / (2 * LinesPerDraw - 1));
}

struct TRow {  // one match row as the file holds it: references by draw id and planning
  int32_t ID, Draw, Planning, WinnerTo, LoserTo, Source1, Source2, Entry;
};

std::vector<TRow> Rows(TTournament& t) {
  std::vector<TRow> rows;
  auto planning = [](TMatch* m) { return m ? m->Planning() : 0; };
  for (TMatch* m : t.Matches())
    rows.push_back({m->ID(), m->Draw()->ID(), m->Planning(), planning(m->WinnerTo()), planning(m->LoserTo()),
                    planning(m->Source1()), planning(m->Source2()), m->Entry() ? m->Entry()->ID() : 0});
  return rows;
}

// Builds a tournament, then loads its rows into a second one and resolves every reference
// by id and by (draw, planning), as the storage does.
void BM_LoadAndResolve(benchmark::State& state) {
  TTournament source;
  TTournamentBuilder builder(source);
  TEvent* event = builder.Event();
  for (int32_t i = 0; i < DrawsFor(state.range(0)); ++i)
    builder.KnockOut(event, LinesPerDraw);
  builder.AssignIDs();
  const std::vector<TRow> rows = Rows(source);
  std::vector<int32_t> drawIds, entryIds;
  for (TDraw* d : source.Draws())
    drawIds.push_back(d->ID());
  for (TEntry* e : source.Entries())
    entryIds.push_back(e->ID());

  for (auto _ : state) {
    auto owned = std::make_unique<TTournament>();
    TTournament& t = *owned;
    for (int32_t id : drawIds)
      t.Draws().Add()->SetID(id);
    for (int32_t id : entryIds)
      t.Entries().Add()->SetID(id);
    for (const TRow& row : rows) {
      TMatch* m = t.Matches().Add();
      m->SetID(row.ID);
      m->SetPlanning(row.Planning);
      m->SetDraw(t.Draws().ItemByID(row.Draw));
    }
    for (const TRow& row : rows) {
      TMatch* m = t.Matches().MatchByDrawPlanning(row.Draw, row.Planning);
      m->SetWinnerTo(t.Matches().MatchByDrawPlanning(row.Draw, row.WinnerTo));
      m->SetLoserTo(t.Matches().MatchByDrawPlanning(row.Draw, row.LoserTo));
      m->SetSource1(t.Matches().MatchByDrawPlanning(row.Draw, row.Source1));
      m->SetSource2(t.Matches().MatchByDrawPlanning(row.Draw, row.Source2));
      if (row.Entry)
        m->SetEntry(t.Entries().ItemByID(row.Entry));
      benchmark::DoNotOptimize(t.Matches().ItemByID(row.ID));
    }
    state.PauseTiming();  // closing the file is not part of the load
    owned.reset();
    state.ResumeTiming();
  }
  state.counters["matches"] = static_cast<double>(rows.size());
  state.counters["per_match"] =
      benchmark::Counter(static_cast<double>(rows.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadAndResolve)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// One bulk change: every match saved into the queue, then half the draws deleted (their
// matches leave the save list and queue their ids), then the commit.
void BM_BulkSaveAndDelete(benchmark::State& state) {
  int64_t items = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto t = std::make_unique<TTournament>();
    TTournamentBuilder builder(*t);
    TEvent* event = builder.Event();
    for (int32_t i = 0; i < DrawsFor(state.range(0)); ++i)
      builder.KnockOut(event, LinesPerDraw);
    builder.AssignIDs();
    t->OnCommitTransaction = [&t] {
      t->Transaction().MatchListSave.Clear();
      t->Transaction().MatchListDelete.Clear();
      t->Transaction().DrawListDelete.Clear();
    };
    std::vector<TMatch*> matches(t->Matches().begin(), t->Matches().end());
    std::vector<TDraw*> draws(t->Draws().begin(), t->Draws().end());
    state.ResumeTiming();

    t->Transaction().BeginTransaction();
    for (TMatch* m : matches)
      m->Save();
    int64_t deleted = 0;
    for (size_t i = 0; i < draws.size(); i += 2) {
      deleted += draws[i]->Matches().Count();
      draws[i]->Delete();
    }
    t->Transaction().Commit();
    items = static_cast<int64_t>(matches.size()) + deleted;

    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
  state.counters["items"] = static_cast<double>(items);
  state.counters["per_item"] =
      benchmark::Counter(static_cast<double>(items),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BulkSaveAndDelete)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Baseline of the same run: allocating and indexing the same number of bare objects.
void BM_BaselineAllocateAndIndex(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::unique_ptr<TRow>> rows;
    std::unordered_map<int32_t, TRow*> index;
    for (int32_t i = 1; i <= state.range(0); ++i) {
      rows.push_back(std::make_unique<TRow>(TRow{i, 0, 0, 0, 0, 0, 0, 0}));
      index.emplace(i, rows.back().get());
    }
    benchmark::DoNotOptimize(index.size());
  }
  state.counters["per_item"] =
      benchmark::Counter(static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BaselineAllocateAndIndex)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
}  // namespace
