// The players page with about 3,000 players: sorting by each column's Tag against sorting by
// name, one search keystroke against a plain scan of the last names, and the rating-section
// grouping of 1,000 entries against one pass that reads their average ratings. The ratios to
// the baselines of the same run are printed at the end.
#include "app/players/playerlistcolumns.h"
#include "bench/ratioreporter.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/rankings/ratingentry.h"
#include "people/ratingsectionsform.h"
#include "tests/support/largetournament.h"
#include "tests/support/scripteduserinterface.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

namespace {

// 94 events of 32 lines: about 3,000 players, with entries and fees.
struct TBenchPlayers {
  TTournament Tournament;
  TLargeTournament Generator{Tournament, {.Events = 94, .DrawSize = 32, .Seed = 5}};
  std::vector<TPlayer*> Original;

  TBenchPlayers() {
    for (TPlayer* player : Tournament.Players())
      player->CopyToPlayersList();
    Original = Tournament.PlayersList().Data();
  }
};

TBenchPlayers& Players() {
  static TBenchPlayers bench;
  return bench;
}

void BM_SortByTag(benchmark::State& state) {
  TPlayerList& list = Players().Tournament.PlayersList();
  for (auto _ : state) {
    list.Data() = Players().Original;
    SortPlayersByTag(list, int32_t(state.range(0)));
    benchmark::DoNotOptimize(list.First());
  }
  state.counters["players"] = list.Count();
}
BENCHMARK(BM_SortByTag)
    ->ArgName("tag")
    ->Arg(2)
    ->Arg(6)
    ->Arg(12)
    ->Arg(14)
    ->Arg(15)
    ->Arg(17)
    ->Arg(28)
    ->Arg(29)
    ->Arg(30)
    ->Arg(99)
    ->Arg(102)
    ->Unit(benchmark::kMillisecond);

void BM_SearchKeystroke(benchmark::State& state) {
  TPlayerList& list = Players().Tournament.PlayersList();
  list.Data() = Players().Original;
  list.SortName();
  // A beginning no name has: the walk goes through every row.
  for (auto _ : state)
    benchmark::DoNotOptimize(FindPlayerRow(list, QStringLiteral("ZZQ")));
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

void BM_PlainNameScan(benchmark::State& state) {
  const TPlayerList& list = Players().Tournament.PlayersList();
  const QString text = QStringLiteral("ZZQ");
  for (auto _ : state) {
    int32_t found = -1;
    for (int32_t i = 0; i < list.Count() && found < 0; ++i)
      if (list[i]->LastName.startsWith(text, Qt::CaseInsensitive))
        found = i;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_PlainNameScan)->Unit(benchmark::kMicrosecond);

// A rating event of 1,000 singles entries with ratings spread from 1 to 9.
struct TBenchRatings {
  TTournament Tournament;
  TEvent* Event = nullptr;
  TBenchRatings() {
    Event = Tournament.Events().Add();
    Event->Name = QStringLiteral("HE");
    Event->SubGrading = 105;
    for (int32_t i = 0; i < 1000; ++i) {
      TPlayer* player = Tournament.Players().Add();
      player->LastName = QStringLiteral("P%1").arg(i);
      TRatingEntry* rating = Tournament.RatingEntries().Add();
      rating->RatingType = 1;
      rating->Rating1 = 1.0 + (i * 7919 % 8000) / 1000.0;
      rating->SetPlayer(player);
      TEntry* entry = Tournament.Entries().Add();
      entry->SetEvent(Event);
      entry->SetPlayer1(player);
    }
  }
};

TBenchRatings& Ratings() {
  static TBenchRatings bench;
  return bench;
}

void BM_RatingGrouping(benchmark::State& state) {
  TScriptedUserInterface ui;
  TRatingSectionsForm form(Ratings().Tournament, ui, 3);
  for (auto _ : state)
    form.Auto();
  state.counters["sections"] = Ratings().Event->RatingSections().Count();
}
BENCHMARK(BM_RatingGrouping)->Unit(benchmark::kMillisecond);

void BM_OnePassOverEntries(benchmark::State& state) {
  for (auto _ : state) {
    double sum = 0;
    for (const TEntry* entry : Ratings().Event->Entries())
      sum += entry->AvgRating();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_OnePassOverEntries)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const char* tag : {"6", "12", "14", "15", "17", "28", "29", "30", "99", "102"})
    reporter.PrintRatio(std::string("sort by tag ") + tag + " / by name",
                        std::string("BM_SortByTag/tag:") + tag, "BM_SortByTag/tag:2");
  reporter.PrintRatio("search keystroke / plain scan", "BM_SearchKeystroke", "BM_PlainNameScan");
  reporter.PrintRatio("rating grouping of 1,000 entries / one pass", "BM_RatingGrouping",
                      "BM_OnePassOverEntries");
  benchmark::Shutdown();
  return 0;
}
