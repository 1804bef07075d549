// The player dialog and the select players dialog on a generated tournament of about 3,000
// players, 120 events and 400 clubs. Loading the player dialog's form for a player (its boxes
// of clubs, countries, levels and events, the player's pages) stands beside one plain pass
// over the same players, clubs, countries and events; "Select" with every page ticked stands
// beside one plain pass over the same players, clubs, stage entries and matches. The ratios
// are the figures to watch.
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "people/playerpropertiesform.h"
#include "people/selectplayersform.h"
#include "tests/support/fakes.h"
#include "tests/support/largetournament.h"
#include "tests/support/scripteduserinterface.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct TGenerated {
  TTournament Tournament;
  std::unique_ptr<TLargeTournament> Generator;
  TPlayer* Player = nullptr;
};

TGenerated& Generated() {
  static std::unique_ptr<TGenerated> generated;
  if (!generated) {
    Program().Edition = edJX;
    generated = std::make_unique<TGenerated>();
    TTournament& t = generated->Tournament;
    t.InitSport(0, ttRacquet);
    generated->Generator = std::make_unique<TLargeTournament>(
        t, TLargeTournament::TOptions{.Events = 120, .DrawSize = 32, .Seed = 57, .Courts = 24});
    while (t.Players().Count() < 3000) {
      TPlayer* player = t.Players().Add();
      player->LastName = QStringLiteral("Extra %1").arg(t.Players().Count());
      player->CopyToPlayersList();
    }
    for (int32_t i = 0; i < 400; ++i)
      t.Clubs().Add()->Name = QStringLiteral("Club %1").arg((i * 7919) % 400, 3, 10, QLatin1Char('0'));
    for (int32_t i = 0; i < 30; ++i) {
      TCountry* country = t.Countries().Add();
      country->Name = QStringLiteral("Country %1").arg(i);
    }
    int32_t index = 0;
    for (TPlayer* player : t.Players()) {
      player->SetClub(t.Clubs()[index % 400]);
      player->Country = t.Countries()[index % 30];
      player->Gender = 1 + index % 2;
      player->DateOfBirth = EncodeDate(1960 + index % 50, 1 + index % 12, 1);
      ++index;
    }
    if (t.TournamentDays().Count() == 0)
      for (int32_t day = 0; day < 5; ++day)
        t.TournamentDays().Add()->Date = EncodeDate(2025, 6, 2) + day;
    // The player with the most entries: the Events page and the partners have most to show.
    for (TPlayer* player : t.Players())
      if (!generated->Player || player->Entries().Count() > generated->Player->Entries().Count())
        generated->Player = player;
  }
  return *generated;
}

void Count(benchmark::State& state, const TTournament& t) {
  state.counters["players"] = t.Players().Count();
  state.counters["events"] = t.Events().Count();
  state.counters["clubs"] = t.Clubs().Count();
}

// ---- loading the player dialog's form -------------------------------------------------------------

void BM_PlainPlayerDataPass(benchmark::State& state) {
  TGenerated& g = Generated();
  for (auto _ : state) {
    int64_t sum = 0;
    for (const TClub* club : g.Tournament.Clubs())
      sum += club->Name.size();
    for (const TCountry* country : g.Tournament.Countries())
      sum += country->Name.size();
    for (const TEvent* event : g.Tournament.Events())
      sum += event->Name.size();
    for (const TPlayer* player : g.Tournament.Players())
      sum += player->LastName.size();
    for (const TEntry* entry : g.Player->Entries())
      sum += entry->Event() ? 1 : 0;
    benchmark::DoNotOptimize(sum);
  }
  Count(state, g.Tournament);
}
BENCHMARK(BM_PlainPlayerDataPass)->Unit(benchmark::kMicrosecond);

void BM_LoadPlayerForm(benchmark::State& state) {
  TGenerated& g = Generated();
  TFakeClock clock(45800.5);
  TScriptedUserInterface ui;
  for (auto _ : state) {
    TPlayerPropertiesForm form(g.Tournament, ui, clock);
    form.SetPlayer(g.Player);
    benchmark::DoNotOptimize(form.Club.Count() + form.Country.Count() + int32_t(form.Events.size()));
  }
  Count(state, g.Tournament);
  state.counters["entries"] = g.Player->Entries().Count();
}
BENCHMARK(BM_LoadPlayerForm)->Unit(benchmark::kMicrosecond);

// ---- "Select" with every page ticked ---------------------------------------------------------------

void BM_PlainSelectDataPass(benchmark::State& state) {
  TGenerated& g = Generated();
  TMatchList matches;
  for (auto _ : state) {
    int64_t sum = 0;
    for (const TPlayer* player : g.Tournament.Players())
      sum += (player->Club() ? 1 : 0) + (player->Country ? 1 : 0) + player->Email.size() + player->Gender;
    for (const TStageEntry* stageEntry : g.Tournament.StageEntries())
      sum += stageEntry->Entry() && stageEntry->Entry()->Player1() ? 1 : 0;
    for (const TTournamentDay* day : g.Tournament.TournamentDays()) {
      g.Tournament.GetMatchesPerDay(day, matches);
      sum += matches.Count();
    }
    benchmark::DoNotOptimize(sum);
  }
  Count(state, g.Tournament);
}
BENCHMARK(BM_PlainSelectDataPass)->Unit(benchmark::kMillisecond);

void BM_SelectEveryPageTicked(benchmark::State& state) {
  TGenerated& g = Generated();
  TScriptedUserInterface ui;
  for (auto _ : state) {
    state.PauseTiming();
    TSelectPlayersForm form(g.Tournament, ui);
    for (std::vector<TCheckRow>* rows :
         {&form.Clubs, &form.Countries, &form.Events, &form.Days, &form.Levels[0], &form.Levels[1], &form.Levels[2]})
      TSelectPlayersForm::CheckRows(*rows, true);
    for (TCheckField* box : {&form.Men, &form.WithEmail, &form.ManualEntries, &form.Paid, &form.Warned})
      box->Checked = true;
    form.MinAge.Text = QStringLiteral("18");
    state.ResumeTiming();
    form.Select();
    benchmark::DoNotOptimize(form.CheckedCount());
  }
  Count(state, g.Tournament);
}
BENCHMARK(BM_SelectEveryPageTicked)->Unit(benchmark::kMillisecond);

}  // namespace
