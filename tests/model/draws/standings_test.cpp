#include "model/draws/entrystats.h"
#include "model/events/stageentry.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/sportsetup.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>

namespace {

// A round-robin group whose results are set cell by cell, as winner processing would.
class Standings : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int32_t i = 0; i < t.Rules().Count(); ++i)
      t.Rules()[i]->Active = false;
    t.RuleList().Clear();
    t.PointsType = 0;
  }

  TDraw* Group(int32_t size, int32_t position = 1) {
    draw = b.RoundRobin(event, size);
    draw->SetStage(stage);
    draw->SetPosition(position);
    return draw;
  }
  TMatch* Line(int32_t n) const { return draw->EntryMatchByLineNr(n); }
  TEntryStats& Stats(int32_t n) const { return *Line(n)->EntryStats(); }

  // The match of lines `a` and `c` with the score from a's side ("6-4 4-6 7-6"); `winner`
  // 1 when a won, 2 when c won, 3 for a draw.
  void Result(int32_t a, int32_t c, const char* score, int32_t winner, int32_t status = 0) {
    const bool flip = a > c;
    TMatch* cell = draw->MatchByPlanning(std::min(a, c) * 1000 + std::max(a, c));
    ASSERT_NE(cell, nullptr);
    cell->Scores = TScore::Cleared();
    int32_t set = 1;
    for (const QString& part : QString::fromLatin1(score).split(' ', Qt::SkipEmptyParts)) {
      const QStringList sides = part.split('-');
      cell->Scores.Set(set, flip ? 2 : 1, sides[0].toInt());
      cell->Scores.Set(set, flip ? 1 : 2, sides[1].toInt());
      ++set;
    }
    cell->SetWinner(flip && winner != 3 ? 3 - winner : winner);
    cell->SetScoreStatus(status);
  }

  void UseRules(const char* ids) {
    for (int32_t i = 0; i < t.Rules().Count(); ++i)
      t.Rules()[i]->Active = false;
    t.RuleList().Clear();
    t.SetStandingRules(QString::fromLatin1(ids));
  }

  void SetStageStatus(int32_t line, int32_t status) {
    TStageEntry* item = t.StageEntries().Add();
    item->SetEntry(Line(line)->Entry());
    item->SetStage(stage);
    item->Status = status;
  }

  // The places of lines 1, 2, ... in line order.
  std::string Places() const {
    QStringList places;
    for (int32_t n = 1; n <= draw->DrawSize; ++n)
      places << QString::number(Line(n)->EntryStats()->GetRanking());
    return places.join(' ').toStdString();
  }
  // The ranking list as line numbers.
  std::string Order() const {
    QStringList order;
    for (TMatch* line : draw->RankingList())
      order << QString::number(line->Planning() / 1000);
    return order.join(' ').toStdString();
  }

  // Four lines: 1 and 2 level on two wins with 2 having beaten 1, 3 and 4 level on one win
  // with 4 having beaten 3; 1 has the better sets and games of the first pair, 3 of the
  // second.
  void LevelPairs() {
    Group(4);
    Result(1, 2, "6-4 4-6 6-7", 2);
    Result(1, 3, "6-0 6-0", 1);
    Result(1, 4, "6-0 6-0", 1);
    Result(2, 4, "6-7 6-4 7-6", 1);
    Result(3, 2, "6-4 6-4", 1);
    Result(3, 4, "4-6 6-4 6-7", 2);
  }

  TTournament t;
  TTournamentBuilder b{t};
  TEvent* event = b.Event();
  TStage* stage = b.Stage(event);
  TDraw* draw = nullptr;
};

TEST_F(Standings, StatisticsFromTheLinesSide) {
  LevelPairs();
  t.BonusPointsWon = 10;
  t.BonusPointsLost = 100;
  t.ShootoutBonus = 1000;
  draw->MatchByPlanning(1002)->ShootOutWinner = 2;             // line 2, seen from its second side
  draw->MatchByPlanning(1003)->Team1PenaltyPoints = 5;         // line 1
  draw->MatchByPlanning(1003)->Team2PenaltyPointsRubbers = 2;  // line 3
  UseRules("1");
  draw->CalculateRanking();

  const TEntryStats& a = Stats(1);
  EXPECT_EQ(a.FMatchesWon, 2);
  EXPECT_EQ(a.FMatchesLost, 1);
  EXPECT_EQ(a.FNumPlayed, 3);
  EXPECT_EQ(a.FSetsFor, 5);
  EXPECT_EQ(a.FSetsAgainst, 2);
  EXPECT_EQ(a.FSetSaldo, 3);
  EXPECT_EQ(a.FGamesFor, 40);
  EXPECT_EQ(a.FGamesAgainst, 17);
  EXPECT_EQ(a.FGameSaldo, 23);
  EXPECT_DOUBLE_EQ(a.FSetRatio, 2.5);
  EXPECT_DOUBLE_EQ(a.FSetPercentage, 5.0 / 7.0);
  EXPECT_DOUBLE_EQ(a.FMatchPercentage, 2.0 / 3.0);
  EXPECT_EQ(a.FPenaltyPoints, -5);
  // Two wins of 3 points and 10 bonus, one loss of 100 bonus, 5 penalty points.
  EXPECT_EQ(a.FMatchPoints, 2 * 13 + 100 - 5);
  // Opponents' wins: line 2 has two, lines 3 and 4 one each.
  EXPECT_EQ(a.FBHZ, 4);

  const TEntryStats& second = Stats(2);
  EXPECT_EQ(second.FSetsFor, 4);
  EXPECT_EQ(second.FSetsAgainst, 4);
  EXPECT_EQ(second.FGamesFor, 44);
  EXPECT_EQ(second.FGamesAgainst, 45);
  EXPECT_EQ(second.FMatchPoints, 2 * 13 + 100 + 1000);

  EXPECT_EQ(Stats(3).FPenaltyPointsRubbers, -2);
  EXPECT_EQ(Stats(3).FGamesFor, 28 - 2);
}

TEST_F(Standings, FixedSequencesOfThePointsTypes) {
  // Head to head decides first where the sequence puts it right after the points; the
  // others rank 1 and 3 by their sets and games. Points type 104 scores the first set.
  struct TCase {
    int32_t PointsType;
    const char* Places;
  } cases[] = {
      {2, "2 1 4 3"},   {3, "2 1 4 3"},   {10, "2 1 4 3"},  {12, "2 1 4 3"},  {13, "2 1 4 3"},
      {15, "2 1 4 3"},  {16, "2 1 4 3"},  {17, "2 1 4 3"},  {18, "2 1 4 3"},  {100, "2 1 4 3"},
      {101, "1 2 3 4"}, {102, "2 1 4 3"}, {103, "1 2 3 4"}, {104, "1 2 4 3"}, {109, "2 1 4 3"},
      {300, "2 1 4 3"}, {301, "2 1 4 3"}, {400, "2 1 4 3"}, {401, "2 1 4 3"}, {600, "2 1 4 3"},
  };
  LevelPairs();
  for (const TCase& c : cases) {
    t.PointsType = static_cast<uint16_t>(c.PointsType);
    draw->CalculateRanking();
    EXPECT_EQ(Places(), c.Places) << "points type " << c.PointsType;
  }
}

TEST_F(Standings, EachRuleAfterMatchPoints) {
  // After match points lines 1 and 2 share place 1, lines 3 and 4 place 3. Relative rules
  // see only the pair's own match, which the second line of each pair won.
  struct TCase {
    const char* Rules;
    const char* Places;
  } cases[] = {
      {"1", "1 1 3 3"},    {"1,16", "1 1 3 3"}, {"1,18", "2 1 4 3"}, {"1,2", "1 2 3 4"},  {"1,17", "1 2 3 3"},
      {"1,3", "1 2 3 4"},  {"1,4", "2 1 4 3"},  {"1,5", "2 1 4 3"},  {"1,15", "2 1 4 3"}, {"1,13", "1 2 3 4"},
      {"1,14", "1 2 3 4"}, {"1,6", "2 1 4 3"},  {"1,7", "2 1 4 3"},  {"1,8", "1 2 3 4"},  {"1,9", "1 2 3 4"},
      {"1,11", "1 2 3 4"}, {"1,12", "2 1 4 3"}, {"1,22", "1 2 3 4"}, {"1,23", "2 1 4 3"}, {"1,24", "2 1 4 3"},
      {"1,25", "1 1 3 3"}, {"1,26", "1 1 3 3"}, {"1,10", "1 1 3 3"}, {"1,19", "1 1 3 3"}, {"16,2", "1 2 3 4"},
      {"15", "1 1 1 1"},   {"5", "1 1 3 3"},    {"", "1 1 1 1"},
  };
  LevelPairs();
  for (const TCase& c : cases) {
    UseRules(c.Rules);
    draw->CalculateRanking();
    EXPECT_EQ(Places(), c.Places) << "rules " << c.Rules;
  }
}

TEST_F(Standings, RelativePercentageIsStoredWithoutSplitting) {
  LevelPairs();
  UseRules("1,25");
  draw->CalculateRanking();
  // Line 1 took one set of three from line 2.
  EXPECT_DOUBLE_EQ(Stats(1).FSetPercentage, 1.0 / 3.0);
  EXPECT_DOUBLE_EQ(Stats(2).FSetPercentage, 2.0 / 3.0);
  EXPECT_EQ(Places(), "1 1 3 3");
}

TEST_F(Standings, HeadToHeadOnlyForExactlyTwo) {
  // Lines 1-3 beat each other in a circle and line 4; set percentage decides.
  Group(4);
  Result(1, 2, "6-0 6-0", 1);
  Result(2, 3, "6-0 0-6 6-0", 1);
  Result(3, 1, "6-0 0-6 6-0", 1);
  for (int32_t n = 1; n <= 3; ++n)
    Result(n, 4, "6-0 6-0", 1);
  t.PointsType = 3;
  draw->CalculateRanking();
  // Set percentages 5/7, 4/7 and 5/8.
  EXPECT_EQ(Places(), "1 3 2 4");
  EXPECT_EQ(Order(), "1 3 2 4");
}

TEST_F(Standings, LinesLevelOnEverythingShareAPlace) {
  Group(4);
  Result(1, 2, "6-0 6-0", 1);
  Result(2, 3, "6-0 6-0", 1);
  Result(3, 1, "6-0 6-0", 1);
  for (int32_t n = 1; n <= 3; ++n)
    Result(n, 4, "6-0 6-0", 1);
  t.PointsType = 3;
  draw->CalculateRanking();
  EXPECT_EQ(Places(), "1 1 1 4");
  EXPECT_FALSE(draw->IsRankingUnique());
}

TEST_F(Standings, PlayOffGroupWithEmptyAndDisqualifiedLines) {
  Group(4, 5);
  Line(4)->SetEntry(nullptr);
  SetStageStatus(3, entryStatusDisqualified);
  Result(1, 2, "6-0 6-0", 1);
  Result(3, 1, "6-0 6-0", 1);  // counts for nobody
  Result(3, 2, "6-0 6-0", 1);
  t.PointsType = 3;
  draw->CalculateRanking();
  EXPECT_EQ(Places(), "5 6 8 8");
  EXPECT_EQ(Stats(1).FMatchesLost, 0);
  EXPECT_EQ(Stats(1).FNumPlayed, 1);
  EXPECT_EQ(Stats(3).FMatchesWon, 0);
  EXPECT_EQ(draw->RankingList().Count(), 4);
  // Sharing the last place is no tie that the links must wait for.
  EXPECT_TRUE(draw->IsRankingUnique());

  // Sets for count the disqualified line's matches too and split it from the empty line,
  // but no place goes beyond the last.
  t.PointsType = 0;
  UseRules("1,17");
  draw->CalculateRanking();
  EXPECT_EQ(Places(), "5 6 8 8");
  EXPECT_EQ(Order(), "1 2 3 4");
}

TEST_F(Standings, ExcludedLines) {
  // Line 2 lost its match with line 1 by the status given; line 3 beat line 1.
  struct TCase {
    const char* Name;
    int32_t PointsType;
    const char* Rules;
    int32_t ScoreStatus;
    int32_t StageStatus;
    bool Excluded;
  } cases[] = {
      {"retired, results of retired players used", 0, "1", scoreRetired, 0, false},
      {"retired, rule 10", 0, "1,10", scoreRetired, 0, true},
      {"walkover, rule 10", 0, "1,10", scoreWalkover, 0, true},
      {"walkover, points type 3", 3, "", scoreWalkover, 0, true},
      {"default, points type 3", 3, "", scoreDefaultOther, 0, true},
      {"walkover, points type 13", 13, "", scoreWalkover, 0, false},
      {"retired, points type 10", 10, "", scoreRetired, 0, false},
      {"walkover, points type 10", 10, "", scoreWalkoverMedical, 0, true},
      {"withdrawn, rule 19", 0, "1,19", 0, entryStatusWithdrawn, true},
      {"withdrawn, no rule 19", 0, "1", 0, entryStatusWithdrawn, false},
      {"withdrawn, points type 12", 12, "", 0, entryStatusWithdrawn, true},
      {"disqualified, any points type", 13, "", 0, entryStatusDisqualified, true},
  };
  for (const TCase& c : cases) {
    Group(3);
    Result(1, 2, "6-0 3-0", 1, c.ScoreStatus);
    Result(2, 3, "6-0 6-0", 1);
    Result(3, 1, "6-0 6-0", 1);
    if (c.StageStatus)
      SetStageStatus(2, c.StageStatus);
    t.PointsType = static_cast<uint16_t>(c.PointsType);
    UseRules(c.Rules);
    draw->CalculateRanking();
    if (c.Excluded) {
      // Line 2 goes last and its matches count for nobody: line 3's win over line 1 decides.
      EXPECT_EQ(Places(), "2 3 1") << c.Name;
      EXPECT_EQ(Stats(1).FNumPlayed, 1) << c.Name;
      EXPECT_EQ(Stats(3).FNumPlayed, 1) << c.Name;
    } else {
      EXPECT_EQ(Stats(2).FNumPlayed, 2) << c.Name;
      EXPECT_EQ(Stats(2).FMatchesLost, 1) << c.Name;
      EXPECT_EQ(Stats(1).FMatchesWon, 1) << c.Name;
    }
  }
}

TEST_F(Standings, RatiosRankUnbeatenLinesFirst) {
  // Line 1 won sets (games) and lost none, 2 and 3 have ratios 2 and 0.5, line 4 won none,
  // line 5 played nothing: no sets either way count as ratio 0.
  struct TCase {
    const char* Rules;
  } cases[] = {{"8"}, {"9"}, {"23"}, {"24"}, {"1,8"}};
  for (const TCase& c : cases) {
    Group(5);
    Result(1, 4, "6-0 6-0", 1);
    Result(2, 3, "6-0 0-6 6-0", 3);  // a draw keeps the match points level
    t.PointsMatchWon = t.PointsMatchLost = t.PointsMatchDraw = 0;
    UseRules(c.Rules);
    draw->CalculateRanking();
    EXPECT_EQ(Places(), "1 2 3 4 4") << "rules " << c.Rules;
  }
  // The ratio shown keeps its marker for "no sets lost".
  EXPECT_DOUBLE_EQ(Stats(1).FSetRatio, 999999.0);
  EXPECT_DOUBLE_EQ(Stats(5).FSetRatio, 999999.0);
}

TEST_F(Standings, PercentagesRoundHalvesToEven) {
  // Game percentages 1/32 (312.5 of 10000) and 31/995 (311.56) both count as 312; 31/32
  // (9687.5) and 964/995 (9688.4) as 9688.
  Group(4);
  Result(1, 3, "1-31", 2);
  Result(2, 4, "31-964", 2);
  UseRules("14");
  draw->CalculateRanking();
  EXPECT_EQ(Places(), "3 3 1 1");
}

TEST_F(Standings, AllMatchesWon) {
  Group(3);
  Result(1, 2, "6-0 6-0", 1);
  Result(1, 3, "6-0 6-0", 1);
  UseRules("21");
  draw->CalculateRanking();
  // Line 1 won both it plays; lines 2 and 3 have not played both yet.
  EXPECT_EQ(Places(), "1 2 2");
  Result(2, 3, "6-0 6-0", 1);
  draw->CalculateRanking();
  EXPECT_EQ(Places(), "1 2 3");
}

TEST_F(Standings, FewerMatchesPlayedFirstUnderPointsType15) {
  Group(4);
  Result(1, 3, "6-0 6-0", 1);
  Result(4, 1, "6-0 6-0", 1);
  Result(2, 4, "6-0 6-0", 1);
  t.PointsType = 15;
  draw->CalculateRanking();
  // Lines 1, 2 and 4 have a win each; 2 played once; 4 beat 1.
  EXPECT_EQ(Places(), "3 1 4 2");
}

TEST_F(Standings, ManualOrderWhenTheTopLineHasOne) {
  Group(4);
  Line(3)->SetEntry(nullptr);
  Result(1, 2, "6-0 6-0", 1);
  Result(1, 4, "6-0 6-0", 1);
  Result(2, 4, "6-0 6-0", 1);
  t.PointsType = 3;
  draw->CalculateRanking();
  EXPECT_EQ(Order(), "1 2 4 3");

  // A manual place below the top changes nothing.
  Stats(4).FManualRanking = 1;
  draw->CalculateRanking();
  EXPECT_EQ(Order(), "1 2 4 3");
  EXPECT_EQ(Places(), "1 2 4 1");

  Stats(1).FManualRanking = 3;
  Stats(2).FManualRanking = 2;
  draw->CalculateRanking();
  EXPECT_TRUE(t.Services().HasManualRanking(draw->RankingList().First()));
  EXPECT_FALSE(draw->IsCalculated());
  EXPECT_EQ(Order(), "4 2 1 3");
  EXPECT_EQ(Places(), "3 2 4 1");
}

TEST_F(Standings, SwissLadderCountsByesAsWins) {
  // Four lines; line 1 beat 2 and 3 and had a bye, line 4 beat 2.
  TDraw* swiss = t.Draws().Add();
  swiss->DrawType = drawTypeSwissLadder;
  swiss->DrawSize = 4;
  swiss->SetEvent(event);
  std::vector<TMatch*> lines;
  for (int32_t n = 1; n <= 4; ++n) {
    TMatch* line = t.Matches().Add();
    line->SetPlanning(n * 1000);
    line->SetDraw(swiss);
    line->SetEntry(b.Entry(event));
    lines.push_back(line);
  }
  auto play = [&](int32_t planning, int32_t first, int32_t second, int32_t winner) {
    TMatch* match = t.Matches().Add();
    match->SetPlanning(planning);
    match->SetDraw(swiss);
    match->SetSource1(lines[first - 1]);
    if (second)
      match->SetSource2(lines[second - 1]);
    match->Scores = TScore::Cleared();
    match->Scores.Set(1, winner == 1 ? 1 : 2, 6);
    match->SetWinner(winner);
  };
  play(1001, 1, 2, 1);
  play(1002, 1, 3, 1);
  play(1003, 1, 0, 0);  // bye
  play(2001, 2, 4, 2);
  draw = swiss;
  swiss->CalculateRanking();
  EXPECT_EQ(Stats(1).FMatchesWon, 3);
  EXPECT_EQ(Stats(1).FNumPlayed, 2);
  EXPECT_EQ(Stats(1).FMatchPoints, 2 * 3);  // the bye brings no points
  // Line 2 met lines 1 (three won) and 4 (one), line 3 only line 1.
  EXPECT_EQ(Stats(1).FBHZ, 0);
  EXPECT_EQ(Stats(2).FBHZ, 3 + 1);
  EXPECT_EQ(Stats(3).FBHZ, 3);
  // Matches won, then BHZ splits lines 2 and 3.
  EXPECT_EQ(Places(), "1 3 4 2");
}

TEST_F(Standings, KnockOutDrawsOnlyRefillCalculatedScores) {
  TDraw* knockOut = b.KnockOut(event, 4);
  TMatch* semi = knockOut->MatchByPlanning(2001);
  semi->Scores = TScore::Cleared();
  semi->Scores.Set(1, 1, 6);
  semi->Scores.Set(1, 2, 3);
  semi->SetWinner(1);
  knockOut->CalculateRanking();
  EXPECT_EQ(semi->CalcScores.Side1(1), 6);
  EXPECT_EQ(semi->CalcScores.Side2(1), 3);
  EXPECT_TRUE(knockOut->RankingList().IsEmpty());
  EXPECT_EQ(knockOut->MatchByPlanning(3001)->EntryStats(), nullptr);
}

}  // namespace
