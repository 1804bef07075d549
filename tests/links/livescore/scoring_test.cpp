#include "links/livescore/court.h"

#include "tests/links/livescore/livescorefixture.h"
#include "tests/support/localepin.h"

#include <gtest/gtest.h>

// Inside the namespace rather than a using-directive, so the livescore types win over the
// model's types of the same names wherever this file is compiled.
namespace livescore {
using namespace lsfixture;

namespace {

// An entry exactly as entered, not processed: the start of a game.
TScore* Entered(TGame& game, int32_t action, int32_t t1, int32_t t2, int32_t service, int32_t receiver,
                int32_t right1 = 0, int32_t right2 = 0) {
  TScore* score = game.Scores().Add();
  score->Action = action;
  score->Team1Score = t1;
  score->Team2Score = t2;
  score->Service = service;
  score->Receiver = receiver;
  score->RightPlayerTeam1 = right1;
  score->RightPlayerTeam2 = right2;
  return score;
}

// A rally of a tie-break: who won it; the scoreboard enters no service of its own.
TScore* Rally(TGame& game, char winner) {
  TScore* score = game.Scores().Add();
  score->Action = winner == '1' ? 3 : 4;
  score->Process();
  return score;
}

struct TServiceRow {
  int32_t sum, server, receiver, right1, right2;
  bool swap;
};

// Plays the rallies after the game's entries so far and checks each new entry's service.
void ExpectTieBreakService(TGame& game, const char* rallies, const std::vector<TServiceRow>& rows) {
  size_t row = 0;
  for (const char* r = rallies; *r; ++r) {
    const TScore* score = Rally(game, *r);
    ASSERT_LT(row, rows.size());
    const TServiceRow& want = rows[row++];
    const std::string where = "score sum " + std::to_string(want.sum);
    EXPECT_EQ(score->Team1Score + score->Team2Score, want.sum) << where;
    EXPECT_EQ(score->Service, want.server) << where;
    EXPECT_EQ(score->Receiver, want.receiver) << where;
    EXPECT_EQ(score->RightPlayerTeam1, want.right1) << where;
    EXPECT_EQ(score->RightPlayerTeam2, want.right2) << where;
    EXPECT_EQ(score->SwapTeams, want.swap) << where;
  }
  EXPECT_EQ(row, rows.size());
}

}  // namespace

TEST(LivescoreScore, PointTexts) {
  const struct {
    int32_t gameType, t1, t2;
    const char *text1, *text2;
  } cases[] = {
      {1, 0, 0, "0", "0"},  {1, 1, 2, "15", "30"}, {1, 3, 3, "40", "40"}, {1, 4, 3, "A", "40"},
      {1, 3, 4, "40", "A"}, {1, 4, 4, "40", "40"}, {1, 5, 3, "40", "40"}, {1, 7, 6, "A", "40"},
      {2, 4, 3, "A", "40"}, {2, 2, 0, "30", "0"},  {3, 6, 5, "6", "5"},   {4, 10, 8, "10", "8"},
      {5, 21, 3, "", ""},   {0, 1, 0, "", ""},
  };
  for (const auto& c : cases) {
    TCourt court;
    TGame* game = court.Sets().Add()->Games().Add();
    game->GameType = c.gameType;
    TScore* score = Entered(*game, 3, c.t1, c.t2, 11, 21);
    const std::string where =
        std::to_string(c.gameType) + ": " + std::to_string(c.t1) + "-" + std::to_string(c.t2);
    EXPECT_EQ(score->Team1PointsAsString(), QString::fromUtf8(c.text1)) << where;
    EXPECT_EQ(score->Team2PointsAsString(), QString::fromUtf8(c.text2)) << where;
  }
}

TEST(LivescoreScore, ScoreForServerPutsTheHigherFirst) {
  const struct {
    int32_t t1, t2;
    const char* text;
  } cases[] = {{3, 5, "5-3"}, {5, 3, "5-3"}, {2, 2, "2-2"}, {0, 11, "11-0"}};
  for (const auto& c : cases) {
    TCourt court;
    TScore* score = Entered(*court.Sets().Add()->Games().Add(), 3, c.t1, c.t2, 0, 0);
    EXPECT_EQ(score->ScoreForServer(), QString::fromUtf8(c.text));
  }
}

// A game's single entry at the given score: its game points, whether the game is over and
// who won it.
TEST(LivescoreScore, GamePointsAndCompletionPerGameType) {
  const struct {
    int32_t gameType, t1, t2;
    bool point1, point2, finished;
  } cases[] = {
      {1, 3, 3, false, false, false},  {1, 4, 3, true, false, false},  {1, 5, 3, false, false, true},
      {1, 3, 0, true, false, false},   {1, 4, 2, false, false, true},  {1, 2, 3, false, true, false},
      {1, 4, 5, false, true, false},   {1, 3, 5, false, false, true},  {2, 3, 3, true, true, false},
      {2, 4, 3, false, false, true},   {2, 3, 1, true, false, false},  {2, 0, 4, false, false, true},
      {3, 6, 5, true, false, false},   {3, 7, 6, true, false, false},  {3, 8, 6, false, false, true},
      {3, 6, 6, false, false, false},  {3, 7, 5, false, false, true},  {3, 5, 7, false, false, true},
      {4, 9, 8, true, false, false},   {4, 10, 8, false, false, true}, {4, 10, 9, true, false, false},
      {4, 11, 10, true, false, false}, {4, 9, 9, false, false, false}, {5, 21, 3, false, false, false},
      {0, 30, 0, false, false, false},
  };
  for (const auto& c : cases) {
    TCourt court;
    TGame* game = court.Sets().Add()->Games().Add();
    game->GameType = c.gameType;
    TScore* score = Entered(*game, 3, c.t1, c.t2, 11, 21);
    score->Process();
    const std::string where =
        std::to_string(c.gameType) + ": " + std::to_string(c.t1) + "-" + std::to_string(c.t2);
    EXPECT_EQ(score->Team1GamePoint, c.point1) << where;
    EXPECT_EQ(score->Team2GamePoint, c.point2) << where;
    EXPECT_EQ(game->Finished(), c.finished) << where;
    EXPECT_EQ(game->Winner, c.finished ? (c.t1 > c.t2 ? 1 : 2) : 0) << where;
  }
}

TEST(LivescoreSet, CompletionPerSetType) {
  const struct {
    int32_t setType, games1, games2, winner;
  } cases[] = {
      {1, 6, 5, 0},   {1, 7, 5, 1},   {1, 7, 6, 1},   {1, 6, 4, 1},   {1, 5, 7, 2},   {1, 6, 6, 0},
      {1, 8, 6, 0},   {1, 4, 6, 2},   {104, 4, 3, 0}, {104, 5, 4, 1}, {104, 4, 2, 1}, {104, 3, 4, 0},
      {104, 2, 4, 2}, {105, 7, 6, 0}, {105, 8, 6, 1}, {105, 6, 4, 1}, {105, 6, 5, 0}, {105, 9, 11, 2},
      {101, 1, 0, 1}, {101, 0, 1, 2}, {101, 2, 0, 0}, {103, 1, 0, 1}, {102, 6, 0, 0}, {0, 6, 0, 0},
  };
  for (const auto& c : cases) {
    TCourt court;
    court.BestOfSets = 5;
    TSet* earlier = court.Sets().Add();
    earlier->Team1Points = 1;
    earlier->Team2Points = 1;
    TSet* set = court.Sets().Add();
    set->SetType = c.setType;
    TGame* game = set->Games().Add();
    game->Team1Points = c.games1;
    game->Team2Points = c.games2;
    set->CheckWinnerStatus();
    const std::string where =
        std::to_string(c.setType) + ": " + std::to_string(c.games1) + "-" + std::to_string(c.games2);
    EXPECT_EQ(set->Winner, c.winner) << where;
    // The set's figures become the sets won so far.
    EXPECT_EQ(set->Team1Points, 1 + (c.winner == 1)) << where;
    EXPECT_EQ(set->Team2Points, 1 + (c.winner == 2)) << where;
  }
}

TEST(LivescoreSet, WinnersRunFromGameToSetToMatch) {
  TCourt court;
  ScriptTennisSingles(court);
  ASSERT_EQ(court.Sets().Count(), 2);
  const TSet& set1 = *court.Sets().Items(0);
  const TSet& set2 = *court.Sets().Items(1);
  const int32_t games1[][3] = {{1, 1, 0}, {2, 1, 1}, {1, 2, 1}, {1, 3, 1}, {1, 4, 1}};
  ASSERT_EQ(set1.Games().Count(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(set1.Games().Items(i)->Winner, games1[i][0]) << "game " << i + 1;
    EXPECT_EQ(set1.Games().Items(i)->Team1Points, games1[i][1]) << "game " << i + 1;
    EXPECT_EQ(set1.Games().Items(i)->Team2Points, games1[i][2]) << "game " << i + 1;
  }
  EXPECT_EQ(set1.Team1Games(), 4);
  EXPECT_EQ(set1.Team2Games(), 1);
  EXPECT_EQ(set1.Winner, 1);
  EXPECT_EQ(set1.Team1Points, 1);
  EXPECT_EQ(set1.Team2Points, 0);
  const TGame& tieBreak = *set2.LastGame();
  EXPECT_EQ(tieBreak.LastScore()->Team1Score, 7);
  EXPECT_EQ(tieBreak.LastScore()->Team2Score, 5);
  EXPECT_EQ(tieBreak.Winner, 1);
  EXPECT_EQ(tieBreak.Team1Points, 5);
  EXPECT_EQ(tieBreak.Team2Points, 4);
  EXPECT_EQ(set2.Winner, 1);
  EXPECT_EQ(set2.Team1Points, 2);
  EXPECT_EQ(set2.Team2Points, 0);
  EXPECT_EQ(court.Winner, 1);
  EXPECT_EQ(court.Sets().AsString(0), u"1-0 2-0 "_qs);

  // A further game starts from the running counts: it decides nothing and takes nothing back.
  TGame* extra = court.Sets().Items(1)->Games().Add();
  TScore* point = AddPoint(*extra, 4, {21, 11, 11, 21});
  EXPECT_EQ(point->Team2Score, 1);
  EXPECT_EQ(extra->Winner, 0);
  EXPECT_EQ(extra->Team1Points, 5);
  EXPECT_EQ(extra->Team2Points, 4);
  EXPECT_EQ(court.Sets().Items(1)->Winner, 1);
  EXPECT_EQ(court.Winner, 1);
}

// Singles in a set's tie-break: f and e serve the first points of the set's first two games.
TEST(LivescoreTieBreak, SinglesServersAndEnds) {
  TCourt court;
  court.SetEventType(1);
  TSet* set = court.Sets().Add();
  Entered(*set->Games().Add(), 3, 1, 0, 11, 21);
  Entered(*set->Games().Add(), 3, 1, 0, 21, 11);
  TGame* game = set->Games().Add();
  game->GameType = 3;
  Entered(*game, 0, 0, 0, 11, 21, 11, 21);
  // A situation at 0-0 is the entry of sum 0.
  TScore* start = game->Scores().Add();
  start->Action = 99;
  start->Process();
  EXPECT_EQ(start->Service, 11);
  EXPECT_EQ(start->Receiver, 21);
  ExpectTieBreakService(*game, "12121212121222",
                        {
                            {1, 21, 11, 12, 22, false},
                            {2, 21, 11, 11, 21, false},
                            {3, 11, 21, 12, 22, false},
                            {4, 11, 21, 11, 21, false},
                            {5, 21, 11, 12, 22, false},
                            {6, 21, 11, 11, 21, true},
                            {7, 11, 21, 12, 22, true},
                            {8, 11, 21, 11, 21, true},
                            {9, 21, 11, 12, 22, true},
                            {10, 21, 11, 11, 21, true},
                            {11, 11, 21, 12, 22, true},
                            {12, 11, 21, 11, 21, false},
                            {13, 21, 11, 12, 22, false},
                            {14, 21, 11, 11, 21, false},
                        });
  EXPECT_EQ(game->Winner, 2);
}

// A set that is itself the tie-break: the first two entries give f and e; in singles e is
// always f's opponent.
TEST(LivescoreTieBreak, MatchTieBreakSingles) {
  TCourt court;
  court.SetEventType(1);
  TSet* set = court.Sets().Add();
  set->SetType = 101;
  TGame* game = set->Games().Add();
  game->GameType = 4;
  Entered(*game, 0, 0, 0, 21, 11);
  // The scoreboard names the wrong server here; the rule puts the opponent in.
  TScore* first = game->Scores().Add();
  first->Action = 4;
  first->Service = 22;
  first->Process();
  EXPECT_EQ(first->Team2Score, 1);
  EXPECT_EQ(first->Service, 11);
  EXPECT_EQ(first->Receiver, 21);
  ExpectTieBreakService(*game, "22",
                        {
                            {2, 11, 21, 11, 21, false},
                            {3, 21, 11, 12, 22, false},
                        });
}

// Doubles in a match tie-break: a and b are the partners of f and e; the right-court
// receivers come from who received the first two entries.
TEST(LivescoreTieBreak, MatchTieBreakDoubles) {
  TCourt court;
  court.SetDoubleEvent(true);
  TSet* set = court.Sets().Add();
  set->SetType = 103;
  TGame* game = set->Games().Add();
  game->GameType = 4;
  Entered(*game, 0, 0, 0, 11, 21, 11, 21);
  TScore* second = game->Scores().Add();
  second->Action = 3;
  second->Service = 21;
  second->Receiver = 12;
  second->Process();
  EXPECT_EQ(second->Service, 21);
  EXPECT_EQ(second->Receiver, 12);
  EXPECT_EQ(second->RightPlayerTeam1, 11);
  EXPECT_EQ(second->RightPlayerTeam2, 22);
  ExpectTieBreakService(*game, "1111111",
                        {
                            {2, 21, 11, 11, 21, false},
                            {3, 12, 22, 11, 21, false},
                            {4, 12, 21, 12, 21, false},
                            {5, 22, 12, 11, 21, false},
                            {6, 22, 11, 11, 22, true},
                            {7, 11, 22, 12, 21, true},
                            {8, 11, 21, 11, 21, true},
                        });
}

// Doubles in a set's tie-break: f, e, a and b serve the first points of games 1 to 4.
TEST(LivescoreTieBreak, SetTieBreakDoublesServesInTheSetsOrder) {
  TCourt court;
  court.SetDoubleEvent(true);
  TSet* set = court.Sets().Add();
  Entered(*set->Games().Add(), 3, 1, 0, 11, 21);
  Entered(*set->Games().Add(), 3, 1, 0, 21, 12);
  Entered(*set->Games().Add(), 3, 1, 0, 12, 22);
  Entered(*set->Games().Add(), 3, 1, 0, 22, 11);
  TGame* game = set->Games().Add();
  game->GameType = 3;
  Entered(*game, 0, 0, 0, 11, 21, 11, 21);
  ExpectTieBreakService(*game, "21212121",
                        {
                            {1, 21, 11, 12, 22, false},
                            {2, 21, 12, 12, 21, false},
                            {3, 12, 22, 11, 21, false},
                            {4, 12, 21, 12, 21, false},
                            {5, 22, 11, 12, 21, false},
                            {6, 22, 12, 12, 22, true},
                            {7, 11, 22, 12, 21, true},
                            {8, 11, 21, 11, 21, true},
                        });
}

// Service outside tie-breaks: one previous entry as entered, one new entry processed.
TEST(LivescoreScore, ServiceAndPositionsOutsideTieBreaks) {
  struct Entry {
    int32_t action;
    bool serviceOver;
    int32_t t1, t2, server, receiver, right1, right2;
  };
  const struct {
    const char* what;
    int32_t eventType, gameFormat;
    const char* order;
    Entry previous, entered, expected;
  } cases[] = {
      {"singles keeps server and receiver",
       1,
       1,
       "",
       {3, false, 1, 0, 11, 21, 12, 22},
       {4, false, 0, 0, 0, 0, 0, 0},
       {4, false, 1, 1, 11, 21, 11, 21}},
      {"singles at an odd sum",
       1,
       1,
       "",
       {3, false, 1, 1, 21, 11, 11, 21},
       {3, false, 0, 0, 0, 0, 0, 0},
       {3, false, 2, 1, 21, 11, 12, 22}},
      {"doubles point to the server's side",
       2,
       1,
       "",
       {3, false, 1, 0, 11, 21, 12, 21},
       {3, false, 0, 0, 0, 0, 0, 0},
       {3, false, 2, 0, 11, 22, 11, 21}},
      {"doubles point to team 2 serving",
       2,
       1,
       "",
       {4, false, 0, 1, 22, 12, 11, 21},
       {4, false, 0, 0, 0, 0, 0, 0},
       {4, false, 0, 2, 22, 11, 11, 22}},
      {"service over to team 1 at an even score",
       2,
       1,
       "",
       {4, false, 2, 1, 21, 12, 12, 21},
       {3, true, 0, 0, 0, 0, 0, 0},
       {3, true, 2, 1, 12, 21, 12, 22}},
      {"service over to team 1 at an odd score",
       2,
       1,
       "",
       {4, false, 3, 1, 21, 12, 12, 21},
       {3, true, 0, 0, 0, 0, 0, 0},
       {3, true, 3, 1, 11, 22, 12, 22}},
      {"service over to team 2 at an odd score",
       2,
       1,
       "",
       {3, false, 2, 1, 11, 22, 12, 21},
       {4, true, 0, 0, 0, 0, 0, 0},
       {4, true, 2, 1, 22, 11, 11, 21}},
      {"fixed order: the entry after the server",
       2,
       308,
       "11,21,12,22,13,23",
       {3, false, 1, 0, 21, 11, 11, 21},
       {3, true, 0, 0, 0, 14, 0, 0},
       {3, true, 1, 0, 12, 14, 11, 22}},
      {"fixed order cycles over four",
       2,
       308,
       "11,21,12,22,13,23",
       {3, false, 1, 0, 22, 11, 11, 21},
       {4, true, 0, 0, 0, 12, 0, 0},
       {4, true, 1, 0, 11, 12, 11, 22}},
      {"fixed order without the server starts over",
       2,
       308,
       "11,21,12,22,13,23",
       {3, false, 1, 0, 13, 21, 11, 21},
       {4, true, 0, 0, 0, 0, 0, 0},
       {4, true, 1, 0, 11, 0, 12, 21}},
      {"fixed order too short starts over",
       2,
       308,
       "22,21",
       {3, false, 1, 0, 21, 11, 11, 21},
       {4, true, 0, 0, 0, 0, 0, 0},
       {4, true, 1, 0, 22, 0, 11, 22}},
      {"fixed order empty keeps the entered server",
       2,
       308,
       "",
       {3, false, 1, 0, 21, 11, 11, 21},
       {4, true, 0, 0, 12, 22, 0, 0},
       {4, true, 1, 0, 12, 22, 11, 22}},
      {"triples pass the service in order",
       3,
       1,
       "11,21,12,22,13,23",
       {3, false, 1, 0, 13, 22, 11, 21},
       {4, true, 0, 0, 0, 12, 0, 0},
       {4, true, 1, 0, 23, 12, 0, 0}},
      {"triples cycle over six",
       3,
       1,
       "11,21,12,22,13,23",
       {3, false, 1, 0, 23, 12, 11, 21},
       {3, true, 0, 0, 0, 21, 0, 0},
       {3, true, 1, 0, 11, 21, 0, 0}},
      {"triples with a short order start over",
       3,
       1,
       "12,21,11,22",
       {3, false, 1, 0, 22, 13, 11, 21},
       {3, true, 0, 0, 0, 21, 0, 0},
       {3, true, 1, 0, 12, 21, 0, 0}},
      {"triples order entries that are no number",
       3,
       1,
       "11,x,12,22,13,23",
       {3, false, 1, 0, 11, 21, 11, 21},
       {4, true, 0, 0, 0, 21, 0, 0},
       {4, true, 1, 0, 0, 21, 0, 0}},
      {"triples keep the server without a service over",
       3,
       1,
       "11,21,12,22,13,23",
       {3, false, 1, 0, 12, 22, 11, 21},
       {3, false, 0, 0, 0, 0, 0, 0},
       {3, false, 2, 0, 12, 22, 0, 0}},
      {"a situation keeps what was entered",
       2,
       1,
       "",
       {3, false, 1, 0, 11, 21, 12, 21},
       {99, false, 0, 0, 0, 0, 0, 0},
       {99, false, 1, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    TCourt court;
    court.SetEventType(c.eventType);
    court.GameFormat = c.gameFormat;
    court.TripleServiceOrder = QString::fromUtf8(c.order);
    TGame* game = court.Sets().Add()->Games().Add();
    const Entry& p = c.previous;
    TScore* previous = Entered(*game, p.action, p.t1, p.t2, p.server, p.receiver, p.right1, p.right2);
    previous->ServiceOver = p.serviceOver;
    const Entry& e = c.entered;
    TScore* score = Entered(*game, e.action, e.t1, e.t2, e.server, e.receiver, e.right1, e.right2);
    score->ServiceOver = e.serviceOver;
    score->Process();
    const Entry& x = c.expected;
    EXPECT_EQ(score->Team1Score, x.t1) << c.what;
    EXPECT_EQ(score->Team2Score, x.t2) << c.what;
    EXPECT_EQ(score->Service, x.server) << c.what;
    EXPECT_EQ(score->Receiver, x.receiver) << c.what;
    EXPECT_EQ(score->RightPlayerTeam1, x.right1) << c.what;
    EXPECT_EQ(score->RightPlayerTeam2, x.right2) << c.what;
  }
}

TEST(LivescoreScore, EndsAreCopiedOutsideTieBreaks) {
  TCourt court;
  TGame* game = court.Sets().Add()->Games().Add();
  Entered(*game, 3, 1, 0, 11, 21)->SwapTeams = true;
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(Rally(*game, '2')->SwapTeams);
}

TEST(LivescoreScore, UmpireAndCameraPositions) {
  const struct {
    int32_t player;
    bool swap;
    int32_t right1, right2;
    TCameraPosition camera;
    const char *umpire, *cameraSide;
  } cases[] = {
      {11, false, 11, 21, cpLeft, "L", "R"}, {12, false, 11, 21, cpLeft, "L", "L"},
      {21, false, 11, 21, cpLeft, "R", "L"}, {22, false, 11, 21, cpLeft, "R", "R"},
      {11, true, 11, 21, cpLeft, "R", "L"},  {12, true, 11, 21, cpLeft, "R", "R"},
      {21, true, 11, 21, cpLeft, "L", "R"},  {11, false, 11, 21, cpRight, "L", "L"},
      {22, true, 11, 22, cpRight, "L", "L"}, {13, false, 11, 21, cpLeft, "L", "L"},
      {0, false, 11, 21, cpRight, "", "R"},  {31, true, 11, 21, cpLeft, "", "L"},
  };
  for (const auto& c : cases) {
    TCourt court;
    TScore* score = Entered(*court.Sets().Add()->Games().Add(), 3, 0, 0, 11, 21, c.right1, c.right2);
    score->SwapTeams = c.swap;
    EXPECT_EQ(score->PlayerPositionUmpire(c.player), QString::fromUtf8(c.umpire))
        << c.player << " " << c.swap;
    EXPECT_EQ(score->PlayerPositionCamera(c.player, c.camera), QString::fromUtf8(c.cameraSide))
        << c.player << " " << c.swap << " camera " << c.camera;
  }
}

TEST(LivescoreScore, FirstSecondService) {
  const bool second[] = {true, true, false, true, false, false, true};
  const bool first[] = {true, false, false, true, false, false, true};
  TCourt court;
  TGame* game = court.Sets().Add()->Games().Add();
  for (bool s : second)
    game->Scores().Add()->SecondService = s;
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(game->Scores().Items(i)->IsFirstSecondService(), first[i]) << i;
}

TEST(LivescoreScore, ChallengeSituations) {
  const struct {
    int index;
    const char* text;
    bool challenge, any;
  } cases[] = {{0, "", false, false}, {5, "CN", true, true}, {2, "CW", true, true},
               {3, "CL", true, true}, {1, "T", false, true}, {4, "cw", false, true}};
  for (const auto& c : cases) {
    TCourt court;
    TScore* score = court.Sets().Add()->Games().Add()->Scores().Add();
    score->Situation(c.index) = QString::fromUtf8(c.text);
    EXPECT_EQ(score->IsChallengeSituation(), c.challenge) << c.text;
    EXPECT_EQ(score->HasChallengeSituation(), c.any) << c.text;
  }
  TCourt court;
  TScore* score = court.Sets().Add()->Games().Add()->Scores().Add();
  score->Team1ChallengesRemaining = 1;
  score->Team2ChallengesRemaining = 3;
  score->UpdateCourtsChallenges();
  EXPECT_EQ(court.Team1ChallengesRemaining, 1);
  EXPECT_EQ(court.Team2ChallengesRemaining, 3);
}

TEST(LivescoreSet, ExtensionSettings) {
  const struct {
    int32_t start;
    bool asked;  // use AskedVerlengen, else Verlengen
    int32_t value, settingID, verlengen, askedVerlengen;
  } cases[] = {
      {0, false, 1, 2, 1, 1}, {0, false, 0, 1, 0, 1}, {0, false, 7, 1, 0, 1}, {2, false, 0, 1, 0, 1},
      {2, true, 0, 0, 0, 0},  {2, true, 1, 2, 1, 1},  {1, true, 5, 1, 0, 1},  {0, true, 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    TCourt court;
    TSet* set = court.Sets().Add();
    set->SettingID = c.start;
    if (c.asked)
      set->SetAskedVerlengen(c.value);
    else
      set->SetVerlengen(c.value);
    EXPECT_EQ(set->SettingID, c.settingID) << c.start << (c.asked ? " asked " : " granted ") << c.value;
    EXPECT_EQ(set->Verlengen(), c.verlengen);
    EXPECT_EQ(set->AskedVerlengen(), c.askedVerlengen);
  }
}

TEST(LivescoreSets, AsString) {
  TCourt tennis;
  for (auto [t1, t2] : {std::pair{6, 4}, {3, 2}}) {
    TSet* set = tennis.Sets().Add();
    set->Team1Points = t1;
    set->Team2Points = t2;
  }
  EXPECT_EQ(tennis.Sets().AsString(0), u"6-4 3-2 "_qs);

  TCourt badminton;
  TSet* set = badminton.Sets().Add();
  TGame* first = set->Games().Add();
  first->Winner = 1;
  first->Team1Points = 1;
  TGame* second = set->Games().Add();
  Entered(*second, 3, 10, 8, 11, 21);
  second->Team1Points = 1;
  EXPECT_EQ(badminton.Sets().AsString(2), u"1-0 (10-8)"_qs);

  // Fewer than two games read 0-0; a last game without entries adds no brackets.
  TSet* onlyOne = badminton.Sets().Add();
  Entered(*onlyOne->Games().Add(), 4, 3, 5, 21, 11);
  badminton.Sets().Add()->Games().Add();
  EXPECT_EQ(badminton.Sets().AsString(1), u"1-0 (10-8)0-0 (3-5)0-0 "_qs);
  EXPECT_EQ(TCourt().Sets().AsString(0), QString());
}

}  // namespace livescore
