#include "draws/swissengine.h"

#include "model/kernel/alltournamentkinds.h"
#include "tests/support/tournamentbuilder.h"

#include "tests/support/localepin.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <map>
#include <random>
#include <set>

namespace {

// Participants of one pairing, with names for reading the result.
struct TSwissWorld {
  // Participants named A, B, C ... in pairing order.
  void Participants(int32_t count) {
    TEvent* event = FBuilder.Event();
    for (int32_t i = 0; i < count; ++i) {
      TSwissEntry* item = FList.Add();
      item->Entry = FBuilder.Entry(event);
      FNames[item->Entry] = QString(QChar('A' + i));
    }
  }

  void Met(const char* a, const char* b) { FEngine.PreviousMatches.AddMatch(ByName(a), ByName(b)); }

  TSwissEntry* ByName(const char* name) {
    for (int32_t i = 0; i < FList.Count(); ++i) {
      if (FNames[FList[i]->Entry] == QLatin1String(name))
        return FList[i];
    }
    return nullptr;
  }

  QString Pairing() const {
    QStringList pairs;
    for (int32_t i = 0; i < FEngine.CurrentMatches.Count(); ++i) {
      const TSwissMatch* m = FEngine.CurrentMatches[i];
      pairs << FNames.at(m->SwissEntry1->Entry) + FNames.at(m->SwissEntry2->Entry);
    }
    return pairs.join(' ');
  }

  TTournament FTournament;
  TTournamentBuilder FBuilder{FTournament};
  TSwissEntries FList;
  TSwissEngine FEngine;
  std::map<const TEntry*, QString> FNames;
};

class SwissEngineTest : public ::testing::Test, protected TSwissWorld {};

struct TPairingCase {
  const char* Name;
  int32_t Count;
  std::vector<std::pair<const char*, const char*>> Met;
  bool Found;
  const char* Pairing;
};

TEST(SwissEngine, PairsLaterUnmetParticipantsNearestFirst) {
  const TPairingCase cases[] = {
      {"no participants", 0, {}, true, ""},
      {"two who met", 2, {{"A", "B"}}, false, ""},
      {"A met B, C met D", 4, {{"A", "B"}, {"C", "D"}}, true, "AC BD"},
      {"A met B and C, B met D", 4, {{"A", "B"}, {"A", "C"}, {"B", "D"}}, true, "AD BC"},
      {"nobody met", 6, {}, true, "AB CD EF"},
      {"backtracks past two levels", 6, {{"A", "B"}, {"C", "D"}, {"E", "F"}, {"C", "E"}}, true, "AC BE DF"},
  };
  for (const TPairingCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TSwissWorld w;
    w.Participants(c.Count);
    for (const auto& [a, b] : c.Met)
      w.Met(a, b);
    w.FEngine.InitSwissEntries(w.FList);
    EXPECT_EQ(w.FEngine.GenerateMatches(), c.Found);
    if (c.Found) {
      EXPECT_EQ(w.Pairing(), QLatin1String(c.Pairing));
    }
  }
}

TEST_F(SwissEngineTest, CandidatesAreLaterUnmetParticipants) {
  Participants(4);
  Met("A", "C");
  FEngine.InitSwissEntries(FList);
  const auto names = [this](const TSwissEntry* e) {
    QStringList out;
    for (const TEntry* o : e->Opponents)
      out << FNames[o];
    return out.join(',');
  };
  EXPECT_EQ(names(FEngine.SwissEntries[0]), "B,D");
  EXPECT_EQ(names(FEngine.SwissEntries[2]), "D");
  EXPECT_EQ(names(FEngine.SwissEntries[3]), "");  // the last one only waits to be chosen
}

TEST_F(SwissEngineTest, SeedsSitBesideTheirUnseededFriends) {
  Participants(6);
  // A and D are seeds 1 and 2; random tags put the unseeded in the order F, B, E, C.
  const std::map<QString, std::pair<int32_t, int32_t>> seedTag = {
      {"A", {1, 50}}, {"B", {0, 20}}, {"C", {0, 40}}, {"D", {2, 10}}, {"E", {0, 30}}, {"F", {0, 5}}};
  for (int32_t i = 0; i < FList.Count(); ++i) {
    FList[i]->Seed1 = seedTag.at(FNames[FList[i]->Entry]).first;
    FList[i]->RandomTag = seedTag.at(FNames[FList[i]->Entry]).second;
  }
  FList.SortByeWinsSeedRandom();
  QStringList order;
  for (int32_t i = 0; i < FList.Count(); ++i)
    order << FNames[FList[i]->Entry];
  // Sorted by tag first: F D B E C A; the first unseeded (F, position 1) shadows seed 1,
  // the next (B, position 3) seed 2; within a seed and its friend the tag decides.
  EXPECT_EQ(order.join(' '), "F A D B E C");
  FEngine.InitSwissEntries(FList);
  ASSERT_TRUE(FEngine.GenerateMatches());
  EXPECT_EQ(Pairing(), "FA DB EC");
}

TEST_F(SwissEngineTest, ByeComesFirstWhateverItsWins) {
  Participants(3);
  ByName("A")->NumWins = 3;
  ByName("B")->HasByeInCurrentRound = true;
  ByName("C")->NumWins = 1;
  FList.SortByeWinsSeedRandom();
  EXPECT_EQ(FNames[FList[0]->Entry], "B");
  EXPECT_EQ(FNames[FList[1]->Entry], "A");
}

// The pairing a depth-first search over the order must give: each unpaired participant in
// order takes the first candidate that leaves a repeat-free pairing of the rest.
class TPairingChecker {
 public:
  TPairingChecker(int32_t n, const std::vector<std::vector<bool>>& met)
      : FN(n), FMet(met), FMemo(size_t(1) << n, -1) {}

  bool Solvable(uint32_t used) {
    if (used == (1u << FN) - 1)
      return true;
    int8_t& memo = FMemo[used];
    if (memo >= 0)
      return memo == 1;
    int32_t i = 0;
    while (used & (1u << i))
      ++i;
    bool ok = false;
    for (int32_t j = i + 1; j < FN && !ok; ++j) {
      if (!(used & (1u << j)) && !FMet[i][j])
        ok = Solvable(used | (1u << i) | (1u << j));
    }
    memo = ok ? 1 : 0;
    return ok;
  }

  // Pairs of positions, or empty when none exists.
  std::vector<std::pair<int32_t, int32_t>> Pairing() {
    std::vector<std::pair<int32_t, int32_t>> pairs;
    if (!Solvable(0))
      return pairs;
    uint32_t used = 0;
    for (int32_t i = 0; i < FN; ++i) {
      if (used & (1u << i))
        continue;
      for (int32_t j = i + 1; j < FN; ++j) {
        const uint32_t next = used | (1u << i) | (1u << j);
        if (!(used & (1u << j)) && !FMet[i][j] && Solvable(next)) {
          pairs.emplace_back(i, j);
          used = next;
          break;
        }
      }
    }
    return pairs;
  }

 private:
  int32_t FN;
  std::vector<std::vector<bool>> FMet;
  std::vector<int8_t> FMemo;
};

// Plays a ladder of `players` (a bye place holder added when odd) for `rounds` rounds with
// random results, checking every round against the checker. Returns the rounds paired.
int32_t PlayLadder(int32_t players, int32_t rounds, uint32_t seed, bool check) {
  TTournament tournament;
  TTournamentBuilder builder(tournament);
  TEvent* event = builder.Event();
  std::mt19937 random(seed);
  // One lasting participant per entry holds the wins; the previous matches point at them.
  TSwissEntries everyone;
  for (int32_t i = 0; i < players; ++i)
    everyone.Add()->Entry = builder.Entry(event);
  if (players % 2 == 1)
    everyone.Add();  // the bye place holder
  std::vector<std::pair<TSwissEntry*, TSwissEntry*>> played;
  std::set<std::pair<const TEntry*, const TEntry*>> seen;
  for (int32_t round = 1; round <= rounds; ++round) {
    TSwissEntries order;
    for (int32_t i = 0; i < everyone.Count(); ++i) {
      TSwissEntry* item = order.Add();
      item->Entry = everyone[i]->Entry;
      item->NumWins = everyone[i]->NumWins;
      item->HasByeInCurrentRound = item->Entry == nullptr;
      item->RandomTag = std::uniform_int_distribution<int32_t>(1, 10000)(random);
    }
    order.SortByeWinsSeedRandom();
    TSwissEngine engine;
    for (const auto& [a, b] : played)
      engine.PreviousMatches.AddMatch(a, b);
    engine.InitSwissEntries(order);
    const bool found = engine.GenerateMatches();
    if (check) {
      const int32_t n = order.Count();
      std::vector<std::vector<bool>> met(n, std::vector<bool>(n, false));
      for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j)
          met[i][j] = engine.PreviousMatches.FindMatchBetween(order[i], order[j]);
      TPairingChecker checker(n, met);
      const auto expected = checker.Pairing();
      EXPECT_EQ(found, !expected.empty() || n == 0) << "round " << round;
      if (found) {
        EXPECT_EQ(engine.CurrentMatches.Count(), static_cast<int32_t>(expected.size()));
        for (size_t k = 0; k < expected.size() && k < size_t(engine.CurrentMatches.Count()); ++k) {
          EXPECT_EQ(engine.SwissEntries.IndexOf(engine.CurrentMatches[int32_t(k)]->SwissEntry1),
                    expected[k].first);
          EXPECT_EQ(engine.SwissEntries.IndexOf(engine.CurrentMatches[int32_t(k)]->SwissEntry2),
                    expected[k].second);
        }
      }
    }
    if (!found)
      return round - 1;
    std::set<const TEntry*> once;
    for (int32_t k = 0; k < engine.CurrentMatches.Count(); ++k) {
      TSwissEntry* a = everyone.FindEntry(engine.CurrentMatches[k]->SwissEntry1->Entry);
      TSwissEntry* b = everyone.FindEntry(engine.CurrentMatches[k]->SwissEntry2->Entry);
      EXPECT_TRUE(once.insert(a->Entry).second);
      EXPECT_TRUE(once.insert(b->Entry).second);
      EXPECT_TRUE(seen.insert(std::minmax<const TEntry*>(a->Entry, b->Entry)).second)
          << "a repeat in round " << round;
      played.emplace_back(a, b);
      TSwissEntry* winner = !a->Entry ? b : (!b->Entry ? a : (random() % 2 ? a : b));
      ++winner->NumWins;
    }
    EXPECT_EQ(static_cast<int32_t>(once.size()), everyone.Count());
  }
  return rounds;
}

TEST(SwissLadder, EveryRoundIsTheFirstRepeatFreePairingInOrder) {
  for (int32_t players = 4; players <= 20; ++players) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(::testing::Message() << players << " players, seed " << seed);
      const int32_t rounds = PlayLadder(players, 8, seed, true);
      // Four players have met everyone after three rounds.
      if (players == 4) {
        EXPECT_EQ(rounds, 3);
      }
    }
  }
}

TEST(SwissLadder, HundredPlayersPlayEightRoundsWithoutRepeats) {
  EXPECT_EQ(PlayLadder(100, 8, 7, false), 8);
}

}  // namespace
