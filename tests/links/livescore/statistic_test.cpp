#include "links/livescore/statistic.h"

#include "links/livescore/court.h"
#include "tests/links/livescore/livescorefixture.h"

#include <gtest/gtest.h>

// Inside the namespace rather than a using-directive, so the livescore types win over the
// model's types of the same names wherever this file is compiled.
namespace livescore {
using namespace lsfixture;

namespace {

struct TEntry {
  int32_t action = 3;
  int32_t service = 0;
  bool second = false;
  int32_t rallyType = 0;
  bool gamePoint1 = false, gamePoint2 = false;
  int32_t start = 0, end = 0;
  std::vector<std::pair<int, const char*>> situations = {};
};

// A game of entries as the controller reported them (no processing), its court's sport given.
TGame* AddGame(TCourt& court, int32_t gameType, const std::vector<TEntry>& entries) {
  TSet* set = court.Sets().Count() ? court.Sets().Last() : court.Sets().Add();
  TGame* game = set->Games().Add();
  game->GameType = gameType;
  for (const TEntry& e : entries) {
    TScore* score = game->Scores().Add();
    score->Action = e.action;
    score->Service = e.service;
    score->SecondService = e.second;
    score->RallyType = e.rallyType;
    score->Team1GamePoint = e.gamePoint1;
    score->Team2GamePoint = e.gamePoint2;
    score->StartSeconds = e.start;
    score->EndSeconds = e.end;
    for (const auto& [index, text] : e.situations)
      score->Situation(index) = QString::fromUtf8(text);
  }
  return game;
}

std::vector<TEntry> Actions(std::initializer_list<int32_t> actions) {
  std::vector<TEntry> entries;
  for (int32_t action : actions)
    entries.push_back({action});
  return entries;
}

// A statistic whose counters all differ, so that a read-out of the wrong counter shows.
TStatistic Distinct() {
  TStatistic s;
  s.NumServes = 40;
  s.LongServes = 12;
  s.ShortServes = 20;
  s.ServiceErrors = 3;
  s.NumRallies = 70;
  s.RalliesWon = 28;
  s.SmashWinners = 9;
  s.NetWinners = 7;
  s.ClearWinners = 6;
  s.Other = 5;
  s.ScoringRun = 8;
  s.GamePoints = 11;
  s.SecondsPlayed = 2345;
  s.ReceivingPointsWon = 13;
  s.BreakPoints = 4;
  s.BreakPointsWon = 1;
  s.PointsWonOn1stService = 19;
  s.PointsWonOn2ndService = 9;
  s.Aces = 2;
  s.DoubleFaults = 10;
  s.FirstService = 25;
  s.ChallengesUsed = 8;
  s.ChallengesWon = 2;
  s.ChallengesLost = 5;
  s.ChallengesNoDecision = 1;
  return s;
}

void ExpectReading(const TStatisticReading& r, int32_t number, int32_t total, double percentage,
                   int32_t code) {
  EXPECT_EQ(r.Number, number) << code;
  EXPECT_EQ(r.Total, total) << code;
  EXPECT_DOUBLE_EQ(r.Percentage, percentage) << code;
}

}  // namespace

TEST(LivescoreStatistic, ScoringRunsPerGameAndAcrossGames) {
  TCourt court;
  court.BestOfSets = 3;
  AddGame(court, 1, Actions({3, 3, 4, 3, 3, 3}));
  AddGame(court, 1, Actions({3, 99, 3, 0, 4, 3}));
  court.CalculateStats();
  const TSet& set = *court.Sets().Items(0);
  EXPECT_EQ(set.Games().Items(0)->Team1Stats.ScoringRun, 3);
  EXPECT_EQ(set.Games().Items(0)->Team2Stats.ScoringRun, 1);
  // Situations and other actions neither break nor extend a run.
  EXPECT_EQ(set.Games().Items(1)->Team1Stats.ScoringRun, 2);
  EXPECT_EQ(court.Team1ScoringRun(), 5);
  EXPECT_EQ(court.Team2ScoringRun(), 1);
  EXPECT_EQ(court.Team1Stats.ScoringRun, 5);
  EXPECT_EQ(court.Team2Stats.ScoringRun, 1);
  // Runs do not add up over the set.
  EXPECT_EQ(set.Team1Stats.ScoringRun, 0);
  EXPECT_EQ(set.Team1Stats.NumRallies, 10);
  EXPECT_EQ(court.Team1Stats.NumRallies, 10);
}

TEST(LivescoreStatistic, EmptyLevelsCountNothing) {
  TCourt court;
  court.Team1Stats.Aces = 4;
  court.Sets().Add();
  court.CalculateStats();
  EXPECT_EQ(court.Team1Stats, TStatistic());
  EXPECT_EQ(court.Sets().Items(0)->Team2Stats, TStatistic());
  EXPECT_EQ(TStatistic::Percent(5, 0), 0.0);
  EXPECT_EQ(TStatistic::Percent(1, 8), 12.5);
}

TEST(LivescoreStatistic, ChallengesCountOncePerTeamAndOutcome) {
  const struct {
    const char* what;
    std::vector<std::pair<int, const char*>> situations;
    int32_t action;
    TStatistic team1, team2;
  } cases[] = {
      {"two players of team 1 won it",
       {{0, "CW"}, {1, "CW"}},
       99,
       [] {
         TStatistic s;
         s.ChallengesUsed = 1;
         s.ChallengesWon = 1;
         return s;
       }(),
       {}},
      {"won and lost on one entry",
       {{0, "CW"}, {2, "CL"}},
       99,
       [] {
         TStatistic s;
         s.ChallengesUsed = 2;
         s.ChallengesWon = 1;
         s.ChallengesLost = 1;
         return s;
       }(),
       {}},
      {"team 2 without decision",
       {{5, "CN"}},
       99,
       {},
       [] {
         TStatistic s;
         s.ChallengesUsed = 1;
         s.ChallengesNoDecision = 1;
         return s;
       }()},
      {"only situations count", {{3, "CL"}}, 0, {}, {}},
      {"a time-out is no challenge", {{0, "T"}}, 99, {}, {}},
  };
  for (const auto& c : cases) {
    TCourt court;
    TEntry entry;
    entry.action = c.action;
    entry.situations = c.situations;
    TGame* game = AddGame(court, 1, {entry});
    game->CalculateStats();
    EXPECT_EQ(game->Team1Stats, c.team1) << c.what;
    EXPECT_EQ(game->Team2Stats, c.team2) << c.what;
  }
}

TEST(LivescoreStatistic, BreakPointsOutsideTieBreaks) {
  const struct {
    const char* what;
    int32_t gameType;
    std::vector<TEntry> entries;
    int32_t bp1, won1, bp2, won2;
  } cases[] = {
      {"converted", 1, {{3, 21, false, 0, true}, {3, 21}}, 1, 1, 0, 0},
      {"saved", 1, {{3, 21, false, 0, true}, {4, 21}}, 1, 0, 0, 0},
      {"last entry", 2, {{4, 22, false, 0, true}}, 1, 0, 0, 0},
      {"own service is no break point", 1, {{3, 11, false, 0, true}, {3, 11}}, 0, 0, 0, 0},
      {"team 2 against team 1's server", 1, {{4, 12, false, 0, false, true}, {4, 12}}, 0, 0, 1, 1},
      {"a situation in between", 1, {{3, 21, false, 0, true}, {99, 21}}, 1, 0, 0, 0},
      {"none in a tie-break", 3, {{3, 21, false, 0, true}, {3, 21}}, 0, 0, 0, 0},
      {"none in a long tie-break", 4, {{4, 11, false, 0, false, true}, {4, 11}}, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    TCourt court;
    TGame* game = AddGame(court, c.gameType, c.entries);
    game->CalculateStats();
    EXPECT_EQ(game->Team1Stats.BreakPoints, c.bp1) << c.what;
    EXPECT_EQ(game->Team1Stats.BreakPointsWon, c.won1) << c.what;
    EXPECT_EQ(game->Team2Stats.BreakPoints, c.bp2) << c.what;
    EXPECT_EQ(game->Team2Stats.BreakPointsWon, c.won2) << c.what;
  }
}

TEST(LivescoreStatistic, GamePointsAndPlayingTime) {
  TCourt court;
  TEntry point{3, 11, false, 0, true, false, 10, 25};
  TEntry both{4, 11, false, 0, true, true, 30, 31};
  TEntry situation{99, 11, false, 0, false, true, 40, 100};
  TGame* game = AddGame(court, 2, {point, both, situation});
  game->CalculateStats();
  EXPECT_EQ(game->Team1Stats.GamePoints, 2);
  EXPECT_EQ(game->Team2Stats.GamePoints, 2);
  // Situations take no playing time.
  EXPECT_EQ(game->Team1Stats.SecondsPlayed, 16);
  EXPECT_EQ(game->Team2Stats.SecondsPlayed, 16);
}

TEST(LivescoreStatistic, ServiceCounts) {
  const struct {
    const char* what;
    TEntry entry;
    TStatistic team1, team2;
  } cases[] = {
      {"team 1 wins on a first service",
       {3, 11},
       [] {
         TStatistic s;
         s.NumRallies = 1;
         s.RalliesWon = 1;
         s.NumServes = 1;
         s.FirstService = 1;
         s.PointsWonOn1stService = 1;
         return s;
       }(),
       [] {
         TStatistic s;
         s.NumRallies = 1;
         return s;
       }()},
      {"team 1 wins on a second service",
       {3, 12, true},
       [] {
         TStatistic s;
         s.NumRallies = 1;
         s.RalliesWon = 1;
         s.NumServes = 1;
         s.PointsWonOn2ndService = 1;
         return s;
       }(),
       [] {
         TStatistic s;
         s.NumRallies = 1;
         return s;
       }()},
      {"team 1 loses on a first service",
       {4, 13},
       [] {
         TStatistic s;
         s.NumRallies = 1;
         s.NumServes = 1;
         s.FirstService = 1;
         return s;
       }(),
       [] {
         TStatistic s;
         s.NumRallies = 1;
         s.ReceivingPointsWon = 1;
         return s;
       }()},
      {"team 2 loses on a second service",
       {3, 22, true},
       [] {
         TStatistic s;
         s.NumRallies = 1;
         s.ReceivingPointsWon = 1;
         return s;
       }(),
       [] {
         TStatistic s;
         s.NumRallies = 1;
         s.NumServes = 1;
         return s;
       }()},
      {"nobody serves",
       {3, 0},
       [] {
         TStatistic s;
         s.NumRallies = 1;
         return s;
       }(),
       [] {
         TStatistic s;
         s.NumRallies = 1;
         return s;
       }()},
      {"a situation is no service", {99, 11}, {}, {}},
  };
  for (const auto& c : cases) {
    TCourt court;
    TGame* game = AddGame(court, 5, {c.entry});
    game->CalculateStats();
    // The point also starts its side's run.
    TStatistic team1 = c.team1, team2 = c.team2;
    team1.ScoringRun = c.entry.action == 3 ? 1 : 0;
    team2.ScoringRun = c.entry.action == 4 ? 1 : 0;
    EXPECT_EQ(game->Team1Stats, team1) << c.what;
    EXPECT_EQ(game->Team2Stats, team2) << c.what;
  }
}

TEST(LivescoreStatistic, RallyTypes) {
  const struct {
    int32_t rallyType;
    int team;
    int32_t TStatistic::*counter;
  } cases[] = {
      {101, 1, &TStatistic::SmashWinners},
      {102, 1, &TStatistic::NetWinners},
      {103, 1, &TStatistic::ClearWinners},
      {111, 1, &TStatistic::Aces},
      {112, 1, &TStatistic::DoubleFaults},
      {199, 1, &TStatistic::Other},
      {1103, 1, &TStatistic::ServiceErrors},
      {301, 2, &TStatistic::SmashWinners},
      {302, 2, &TStatistic::NetWinners},
      {303, 2, &TStatistic::ClearWinners},
      {311, 2, &TStatistic::Aces},
      {312, 2, &TStatistic::DoubleFaults},
      {399, 2, &TStatistic::Other},
      {1303, 2, &TStatistic::ServiceErrors},
      {104, 0, nullptr},
      {201, 0, nullptr},
      {0, 0, nullptr},
      {1203, 0, nullptr},
  };
  for (const auto& c : cases) {
    TCourt court;
    TEntry entry{99};
    entry.rallyType = c.rallyType;
    TGame* game = AddGame(court, 1, {entry});
    game->CalculateStats();
    TStatistic team1, team2;
    if (c.team == 1)
      team1.*c.counter = 1;
    if (c.team == 2)
      team2.*c.counter = 1;
    EXPECT_EQ(game->Team1Stats, team1) << c.rallyType;
    EXPECT_EQ(game->Team2Stats, team2) << c.rallyType;
  }
}

TEST(LivescoreStatistic, BadmintonCountsServicesAsShortPlusLong) {
  for (int32_t sport : {0, 1, 2, 3}) {
    TCourt court;
    court.SportID = sport;
    AddGame(court, 5, {{3, 11}, {3, 11}, {4, 21}});
    court.CalculateStats();
    EXPECT_EQ(court.Team1Stats.NumServes, sport == 2 ? 0 : 2) << sport;
    EXPECT_EQ(court.Team2Stats.NumServes, sport == 2 ? 0 : 1) << sport;
    EXPECT_EQ(court.Team1Stats.RalliesWon, 2) << sport;
  }
}

TEST(LivescoreStatistic, ReadStatisticByCode) {
  const TStatistic s = Distinct();
  const struct {
    int32_t code, number, total;
    double percentage;
  } cases[] = {
      {101, 9, 9, 0},
      {102, 7, 7, 0},
      {103, 6, 6, 0},
      {111, 2, 2, 0},
      {112, 10, 10, 0},
      {121, 8, 8, 0},
      {122, 2, 8, 25},
      {123, 5, 8, 62.5},
      {124, 1, 8, 12.5},
      {151, 8, 8, 0},
      {152, 11, 11, 0},
      {153, 70, 70, 0},
      {154, 28, 28, 0},
      {161, 13, 30, 130.0 / 3},
      {162, 1, 4, 25},
      {164, 19, 25, 76},
      {165, 9, 15, 60},
      {166, 25, 40, 62.5},
      {199, 5, 5, 0},
      // Unknown codes read nothing.
      {100, 0, 0, 0},
      {113, 0, 0, 0},
      {163, 0, 0, 0},
      {200, 0, 0, 0},
      {1103, 0, 0, 0},
      {-1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    ExpectReading(s.ReadStatistic(c.code), c.number, c.total, c.percentage, c.code);
    // Team 2's codes read the same statistic.
    if (c.code >= 100 && c.code <= 199)
      ExpectReading(s.ReadStatistic(c.code + 200), c.number, c.total, c.percentage, c.code + 200);
  }
  TStatistic none;
  ExpectReading(none.ReadStatistic(166), 0, 0, 0, 166);
}

TEST(LivescoreStatistic, SetAndMatchReadOuts) {
  TStatistic team1 = Distinct();
  TStatistic team2;
  team2.NumServes = 10;
  team2.ShortServes = 4;
  team2.LongServes = 5;
  team2.SmashWinners = 3;
  team2.ServiceErrors = 1;
  team2.ChallengesUsed = 2;
  team2.ChallengesLost = 2;
  TCourt court;
  TSet* set = court.Sets().Add();
  set->Team1Stats = team1;
  set->Team2Stats = team2;
  court.Team1Stats = team1;
  court.Team2Stats = team2;
  const struct {
    int32_t code;
    bool service;  // SetServiceStat / MatchServiceStat, else the rally read-outs
    int32_t number, total;
    double percentage;
    bool matchReadsNothing;  // MatchRallyStat leaves out the challenges
  } cases[] = {
      {101, true, 20, 40, 50, false}, {102, true, 12, 40, 30, false},  {301, true, 4, 10, 40, false},
      {302, true, 5, 10, 50, false},  {103, true, 0, 0, 0, false},     {1103, true, 0, 0, 0, false},
      {101, false, 9, 9, 0, false},   {102, false, 7, 7, 0, false},    {103, false, 6, 6, 0, false},
      {199, false, 5, 5, 0, false},   {151, false, 8, 8, 0, false},    {152, false, 11, 11, 0, false},
      {153, false, 70, 70, 0, false}, {154, false, 28, 28, 0, false},  {1103, false, 3, 40, 7.5, false},
      {301, false, 3, 3, 0, false},   {1303, false, 1, 10, 10, false}, {121, false, 8, 8, 0, true},
      {122, false, 2, 8, 25, true},   {123, false, 5, 8, 62.5, true},  {124, false, 1, 8, 12.5, true},
      {321, false, 2, 2, 0, true},    {323, false, 2, 2, 100, true},   {111, false, 0, 0, 0, false},
      {166, false, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    if (c.service) {
      ExpectReading(set->SetServiceStat(c.code), c.number, c.total, c.percentage, c.code);
      ExpectReading(court.MatchServiceStat(c.code), c.number, c.total, c.percentage, c.code);
    } else {
      ExpectReading(set->SetRallyStat(c.code), c.number, c.total, c.percentage, c.code);
      if (c.matchReadsNothing)
        ExpectReading(court.MatchRallyStat(c.code), 0, 0, 0, c.code);
      else
        ExpectReading(court.MatchRallyStat(c.code), c.number, c.total, c.percentage, c.code);
    }
  }
}

TEST(LivescoreStatistic, FunnyStatsWhenOneKindOfWinnerDominates) {
  const struct {
    int team;
    int32_t smash, net, clear, other;
    bool funny;
  } cases[] = {
      {1, 9, 1, 0, 0, true}, {1, 8, 1, 1, 0, false}, {1, 0, 0, 0, 0, false},  {2, 0, 0, 0, 5, true},
      {1, 1, 0, 0, 0, true}, {2, 1, 9, 0, 0, true},  {2, 17, 1, 1, 1, false}, {1, 18, 1, 1, 0, true},
  };
  for (const auto& c : cases) {
    TCourt court;
    TStatistic& s = c.team == 1 ? court.Team1Stats : court.Team2Stats;
    s.SmashWinners = c.smash;
    s.NetWinners = c.net;
    s.ClearWinners = c.clear;
    s.Other = c.other;
    s.Aces = 50;  // aces are no winners of a kind
    EXPECT_EQ(court.FunnyStats(), c.funny) << c.smash << "/" << c.net << "/" << c.clear << "/" << c.other;
  }
}

TEST(LivescoreStatistic, MatchAddsUpItsSetsAndGames) {
  TCourt court;
  ScriptTennisSingles(court);
  TStatistic games1, games2;
  int32_t points1 = 0, points2 = 0;
  for (const auto& set : court.Sets())
    for (const auto& game : set->Games()) {
      games1.AddCounts(game->Team1Stats);
      games2.AddCounts(game->Team2Stats);
      for (const auto& score : game->Scores())
        (score->Action == 3 ? points1 : points2) += 1;
    }
  games1.ScoringRun = court.Team1ScoringRun();
  games2.ScoringRun = court.Team2ScoringRun();
  EXPECT_EQ(court.Team1Stats, games1);
  EXPECT_EQ(court.Team2Stats, games2);
  EXPECT_EQ(court.Team1Stats.NumRallies, points1 + points2);
  EXPECT_EQ(court.Team1Stats.RalliesWon + court.Team2Stats.ReceivingPointsWon + court.Team2Stats.RalliesWon +
                court.Team1Stats.ReceivingPointsWon,
            points1 + points2);
  // The fourth game of set 1 was won against the server: one break point, converted.
  EXPECT_EQ(court.Sets().Items(0)->Team1Stats.BreakPoints, 1);
  EXPECT_EQ(court.Sets().Items(0)->Team1Stats.BreakPointsWon, 1);
}

}  // namespace livescore
