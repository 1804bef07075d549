#include "scheduling/planoopengine.h"

#include "model/kernel/alltournamentkinds.h"
#include "tests/support/largetournament.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <random>
#include <unordered_set>
#include <vector>

namespace {

constexpr int32_t kCourts = 6;
constexpr int32_t kRounds = 40;

// A generated tournament whose players also partner entries of other events (so many stand in
// two to four events), and one day's order of play on six courts. A seventh court, first in
// the table's order, has an id the cell key cannot hold: its key for a round names court 1's cell
// of the next round, so a search that used it would put a match where its rest was never
// checked.
struct TFilledDay {
  TTournament t;
  TLargeTournament big;
  TOrderOfPlay* oop = nullptr;
  TCourt* aliasing = nullptr;

  explicit TFilledDay(uint32_t seed)
      : big(t, {.Events = 8, .DrawSize = 16, .Seed = seed, .PlannedPercent = 0, .Courts = kCourts + 1}) {
    std::mt19937 random(seed);
    std::vector<TEntry*> entries(t.Entries().begin(), t.Entries().end());
    for (TEntry* entry : entries) {
      if (random() % 2 == 0)
        continue;
      TEntry* other = entries[random() % entries.size()];
      if (other->Event() != entry->Event() && other->Player1() != entry->Player1())
        entry->SetPlayer2(other->Player1());
    }
    TTournamentDay* day = t.TournamentDays().Add();
    day->Date = EncodeDate(2025, 6, 3);
    day->SetID(1);
    oop = t.OrderOfPlays().Add();
    oop->TournamentDay = day;
    oop->SetID(1);
    oop->NumRounds = kRounds;
    for (int32_t i = 0; i < kCourts; ++i) {
      TCourt* court = t.Courts()[i];
      court->SetID(i + 1);
      oop->Courts().Add(court);
    }
    aliasing = t.Courts()[kCourts];
    aliasing->SetID(OOPCourtIdLimit + 1);
    aliasing->Name = QStringLiteral("0");
    oop->Courts().Add(aliasing);
    for (int32_t round = 1; round <= kRounds; ++round)
      for (int32_t i = 0; i < kCourts; ++i) {
        TOrderOfPlayItem* cell = t.OrderOfPlayItems().Add();
        cell->SetOrderOfPlay(oop);
        cell->SetCourtRound(oop->Courts()[i], round);
      }
  }

  static void Put(TMatch* match, TOrderOfPlayItem* cell) {
    cell->SetMatch(match);
    match->SetPlayTimeFromOOP();
    cell->Save();
  }

  // One match in eight is first put by hand into a random free cell of a later round, so the
  // day has matches beyond the rounds being filled. Then the rest, draw by draw and round by
  // round, one fresh engine a match, placed as the callers place. Returns the engine's cells.
  std::unordered_set<const TOrderOfPlayItem*> Fill(int32_t restRounds, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<TMatch*> queue;
    for (TDraw* draw : big.Draws()) {
      std::vector<TMatch*> matches;
      for (TMatch* match : draw->Matches())
        if (match->IsMatch() && match->IsPlayable() && match->Winner() == 0)
          matches.push_back(match);
      std::stable_sort(matches.begin(), matches.end(),
                       [](const TMatch* a, const TMatch* b) { return a->RoundNr < b->RoundNr; });
      for (TMatch* match : matches) {
        TOrderOfPlayItem* cell =
            oop->OrderOfPlayItems().ItemByCourtRound(oop->Courts()[static_cast<int32_t>(random() % kCourts)],
                                                     2 + static_cast<int32_t>(random() % (kRounds - 1)));
        if (random() % 8 == 0 && !cell->Match())
          Put(match, cell);
        else
          queue.push_back(match);
      }
    }
    std::unordered_set<const TOrderOfPlayItem*> placed;
    for (TMatch* match : queue) {
      TPlanOOPEngine engine;
      engine.SetTournament(&t);
      engine.SetOrderOfPlay(oop);
      engine.SetMatch(match);
      engine.SetLocation(nullptr);
      engine.SetRestRounds(restRounds);
      if (!engine.GotoFirstAvailableTime())
        continue;
      TOrderOfPlayItem* cell = engine.SelectedOOPItem;
      EXPECT_EQ(cell->Match(), nullptr);
      if (!cell->Match())
        Put(match, cell);
      placed.insert(cell);
    }
    return placed;
  }
};

std::vector<const TPlayer*> DecidedPlayers(const TMatch* match) {
  std::vector<const TPlayer*> players;
  for (const TEntry* entry : {match->Entry1(), match->Entry2()})
    if (entry)
      for (const TPlayer* player : {entry->Player1(), entry->Player2()})
        if (player)
          players.push_back(player);
  return players;
}

TEST(PlanOOPEngineProperty, NoCellItFillsSharesADecidedPlayerWithinTheRestRounds) {
  for (uint32_t seed : {1u, 2u, 3u, 4u})
    for (int32_t rest : {1, 2}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", rest rounds " << rest);
      TFilledDay day(seed);
      int32_t mostEvents = 0;
      for (const TPlayer* player : day.t.Players())
        mostEvents = std::max(mostEvents, player->Entries().Count());
      EXPECT_GE(mostEvents, 3);
      const std::unordered_set<const TOrderOfPlayItem*> placed = day.Fill(rest, seed);
      std::vector<const TOrderOfPlayItem*> filled;
      for (const TOrderOfPlayItem* cell : day.oop->OrderOfPlayItems())
        if (cell->Match())
          filled.push_back(cell);
      // Enough placed by the engine for the check to mean something.
      EXPECT_GT(static_cast<int32_t>(placed.size()), kCourts * kRounds / 4);
      int32_t sharingApart = 0;
      for (size_t i = 0; i < filled.size(); ++i)
        for (size_t j = i + 1; j < filled.size(); ++j) {
          // Cells put by hand may sit as close as they like; the engine's must keep clear.
          if (!placed.contains(filled[i]) && !placed.contains(filled[j]))
            continue;
          const std::vector<const TPlayer*> a = DecidedPlayers(filled[i]->Match());
          const std::vector<const TPlayer*> b = DecidedPlayers(filled[j]->Match());
          const bool share = std::any_of(a.begin(), a.end(), [&](const TPlayer* p) {
            return std::find(b.begin(), b.end(), p) != b.end();
          });
          if (!share)
            continue;
          const int32_t apart = std::abs(filled[i]->RoundNr() - filled[j]->RoundNr());
          EXPECT_GT(apart, rest) << filled[i]->Name().toStdString() << " and "
                                 << filled[j]->Name().toStdString();
          ++sharingApart;
        }
      EXPECT_GT(sharingApart, 0);  // players did meet again later in the day
    }
}

}  // namespace
