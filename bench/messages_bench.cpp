// Messages to players on a generated tournament of about 8,000 matches: composing a
// "%matches%" message for each of 2,500 players (the page with its match block, the message,
// its match links and the warnings), and filling the list of players not warned (every open
// match's warnings brought up to date, then the rows), each beside one plain pass over the
// same players' matches. The ratios are the figures to watch.
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "online/mailplayersform.h"
#include "online/messageconfirmations.h"
#include "online/playernotwarnedform.h"
#include "tests/online/mapmessagesettings.h"
#include "tests/support/largetournament.h"
#include "tests/support/scripteduserinterface.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int32_t kPlayers = 2500;

struct TGenerated {
  TTournament Tournament;
  std::unique_ptr<TLargeTournament> Generator;
  TPlayerList Players;  // the 2,500 written to
  TScriptedUserInterface UI;
  TMapMessageSettings Settings;
};

TGenerated& Generated() {
  static std::unique_ptr<TGenerated> generated;
  if (!generated) {
    Program().Edition = edJX;
    generated = std::make_unique<TGenerated>();
    TTournament& t = generated->Tournament;
    t.InitSport(0, ttRacquet);
    // Every draw kind in turn; the round robins and consolations give more matches a player.
    generated->Generator = std::make_unique<TLargeTournament>(
        t, TLargeTournament::TOptions{.Events = 140, .DrawSize = 32, .Seed = 77, .PlannedPercent = 60, .Courts = 24});
    for (TPlayer* player : t.Players()) {
      if (generated->Players.Count() == kPlayers)
        break;
      player->Email = QStringLiteral("p%1@example.org").arg(player->ID());
      player->Mobile = QStringLiteral("06%1").arg(10000000 + player->ID());
      generated->Players.Add(player);
    }
  }
  return *generated;
}

int32_t MatchCount(const TTournament& t) {
  int32_t count = 0;
  for (const TMatch* match : t.Matches())
    count += match->IsMatch() ? 1 : 0;
  return count;
}

void Count(benchmark::State& state, const TGenerated& g) {
  state.counters["players"] = g.Players.Count();
  state.counters["matches"] = MatchCount(g.Tournament);
}

// Leaves the tournament without messages and warnings, as before the first composing.
void ForgetMessages(TTournament& t) {
  while (!t.TournamentMessages().IsEmpty())
    t.TournamentMessages()[0]->Delete();
  while (!t.MatchWarnings().IsEmpty())
    t.MatchWarnings()[0]->Delete();
}

// ---- the baseline: one plain pass over the players' matches ----------------------------------

void BM_PlainPlayersMatchesPass(benchmark::State& state) {
  TGenerated& g = Generated();
  for (auto _ : state) {
    int64_t sum = 0;
    for (const TPlayer* player : g.Players)
      for (const TEntry* entry : player->Entries())
        for (const TMatch* match : entry->Matches())
          sum += (match->PlayTime() != 0 ? 1 : 0) + (match->Winner() != 0 ? 2 : 0) + match->Planning();
    benchmark::DoNotOptimize(sum);
  }
  Count(state, g);
}
BENCHMARK(BM_PlainPlayersMatchesPass)->Unit(benchmark::kMillisecond);

// ---- composing ---------------------------------------------------------------------------------

void BM_ComposeMatchesMessages(benchmark::State& state) {
  TGenerated& g = Generated();
  ForgetMessages(g.Tournament);
  TMailPlayersForm::TServices services;
  services.Tournament = &g.Tournament;
  services.Settings = &g.Settings;
  services.UI = &g.UI;
  services.CountryCode = QStringLiteral("31");
  services.Now = [] { return EncodeDate(2025, 6, 1); };
  // The markers of the shipped page, without its style sheet.
  services.PageTemplate = [] {
    return QStringList{QStringLiteral("<html>"),
                       QStringLiteral("<body background=\"mailback.png\">"),
                       QStringLiteral("<img src=\"mailheader.png\" alt=\"\">"),
                       QStringLiteral("<h2><TAG:TOURNAMENTNAME></h2>"),
                       QStringLiteral("<TAG:PAGEHEADER>"),
                       QStringLiteral("<TAG:BODY>"),
                       QStringLiteral("<TAG:PAGEFOOTER>"),
                       QStringLiteral("<TAG:CONFIRMATION>"),
                       QStringLiteral("</body>"),
                       QStringLiteral("</html>")};
  };
  int32_t made = 0;
  int32_t links = 0;
  for (auto _ : state) {
    TMailPlayersForm form(services);
    form.SetPlayerList(g.Players);
    form.ShowSummary = false;
    form.SetBody(QStringLiteral("Dear %firstname%,\n%matches%\nSee you at %tournament%."));
    made = form.CreateMessages();
    state.PauseTiming();
    links = g.Tournament.MessageMatches().Count();
    ForgetMessages(g.Tournament);
    state.ResumeTiming();
  }
  Count(state, g);
  state.counters["messages"] = made;
  state.counters["links"] = links;
}
BENCHMARK(BM_ComposeMatchesMessages)->Unit(benchmark::kMillisecond);

// ---- the players not warned --------------------------------------------------------------------

void BM_FillNotWarned(benchmark::State& state) {
  TGenerated& g = Generated();
  ForgetMessages(g.Tournament);
  // Every third planned match was told to its players and has moved since; the rest were
  // never told.
  int32_t index = 0;
  for (TMatch* match : g.Tournament.Matches()) {
    if (!match->IsMatch() || match->Completed() || match->PlayTime() == 0 || index++ % 3 != 0)
      continue;
    for (TPlayer* player : {match->Player1(), match->Player2(), match->Player3(), match->Player4()})
      SetMatchPlayerWarned(match, player);
    match->SetPlayTime(match->PlayTime() + 1.0 / 24);
  }
  TPlayerNotWarnedForm form({&g.Tournament, &g.UI, QStringLiteral("31"), nullptr});
  for (auto _ : state) {
    form.Activate();
    benchmark::DoNotOptimize(form.Rows.size());
  }
  Count(state, g);
  state.counters["rows"] = double(form.Rows.size());
  state.counters["warnings"] = g.Tournament.MatchWarnings().Count();
}
BENCHMARK(BM_FillNotWarned)->Unit(benchmark::kMillisecond);

}  // namespace
