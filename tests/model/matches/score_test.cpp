#include "model/matches/score.h"

#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/stage.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

// "6-4 6-7(5) 10-8" as a score record; sets without a tie-break get -1.
TScore ScoreOf(const char* text) {
  TScore score = TScore::Cleared();
  int32_t s = 1;
  for (const QString& set : QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    QString games = set;
    if (const qsizetype open = set.indexOf(QLatin1Char('(')); open >= 0) {
      score.Set(s, 3, set.mid(open + 1, set.size() - open - 2).toInt());
      games = set.left(open);
    }
    const QStringList sides = games.split(QLatin1Char('-'));
    score.Set(s, 1, sides[0].toInt());
    score.Set(s, 2, sides[1].toInt());
    ++s;
  }
  return score;
}

QString SetsOf(const TScore& score) {
  QStringList sets;
  for (int32_t s = 1; s <= TScore::NumSets; ++s)
    if (score.HasScore(s))
      sets << QStringLiteral("%1-%2").arg(score.Side1(s)).arg(score.Side2(s));
  return sets.join(QLatin1Char(' '));
}

TScoreRules Rules(int32_t sport, int32_t numSets, int32_t setType, int32_t lastSetType,
                  int32_t defaultScore) {
  TScoreRules rules;
  rules.Sport = sport;
  rules.NumSets = numSets;
  rules.SetType = setType;
  rules.LastSetType = lastSetType;
  rules.DefaultScore = defaultScore;
  return rules;
}

// ---- the score record --------------------------------------------------------------------------

TEST(ScoreRecord, ClearedHasNoTieBreaksAndRangeErrorsOutsideSevenSetsOfThree) {
  const TScore score = TScore::Cleared();
  for (int32_t s = 1; s <= 7; ++s) {
    EXPECT_EQ(score.Get(s, 1), 0);
    EXPECT_EQ(score.Get(s, 3), -1);
    EXPECT_FALSE(score.HasScore(s));
  }
  for (auto [set, value] : {std::pair{0, 1}, {8, 1}, {1, 0}, {1, 4}, {-1, 2}})
    EXPECT_THROW(score.Get(set, value), ERangeError) << set << "," << value;
  TScore copy = score;
  EXPECT_THROW(copy.Set(8, 1, 3), ERangeError);
  EXPECT_EQ(copy, score);
}

// ---- finished sets per sport and set type ---------------------------------------------------------

struct SetCase {
  const char* name;
  int32_t sport;
  int32_t setType;
  int32_t setNr;
  int32_t value1, value2;
  bool complete;
  int32_t defaultScore = 0;
};

class SetComplete : public testing::TestWithParam<SetCase> {};

TEST_P(SetComplete, BySportAndSetType) {
  const SetCase& c = GetParam();
  // Five sets of the type, so set 5 is the last set and the last-set type is the same.
  const TScoreRules rules = Rules(c.sport, 5, c.setType, c.setType, c.defaultScore);
  EXPECT_EQ(IsSetComplete(rules, c.setNr, c.value1, c.value2), c.complete);
  EXPECT_EQ(IsSetComplete(rules, c.setNr, c.value2, c.value1), c.complete) << "either side may lead";
}

INSTANTIATE_TEST_SUITE_P(
    Table, SetComplete,
    testing::Values(
        // tennis and padel
        SetCase{"tennis_6_4", 0, 0, 1, 6, 4, true}, SetCase{"tennis_6_5", 0, 0, 1, 6, 5, false},
        SetCase{"tennis_7_5", 0, 0, 1, 7, 5, true}, SetCase{"tennis_7_6", 0, 0, 1, 7, 6, true},
        SetCase{"tennis_7_4", 0, 0, 1, 7, 4, false}, SetCase{"tennis_8_6", 0, 0, 1, 8, 6, false},
        SetCase{"padel_7_6", 15, 100, 1, 7, 6, true}, SetCase{"mtb_10_8", 0, 101, 1, 10, 8, true},
        SetCase{"mtb_10_9", 0, 101, 1, 10, 9, false}, SetCase{"mtb_12_10", 0, 101, 1, 12, 10, true},
        SetCase{"mtb_12_9", 0, 101, 1, 12, 9, false}, SetCase{"mini_mtb_11_9", 0, 106, 1, 11, 9, true},
        SetCase{"record_1_0", 0, 102, 1, 1, 0, true}, SetCase{"record_2_0", 0, 102, 1, 2, 0, false},
        SetCase{"tb7_7_5", 0, 103, 1, 7, 5, true}, SetCase{"tb7_7_6", 0, 103, 1, 7, 6, false},
        SetCase{"tb7_9_7", 0, 107, 1, 9, 7, true}, SetCase{"short_4_2", 0, 104, 1, 4, 2, true},
        SetCase{"short_5_4", 0, 104, 1, 5, 4, true}, SetCase{"short_5_2", 0, 104, 1, 5, 2, false},
        SetCase{"short_4_3", 0, 104, 1, 4, 3, false}, SetCase{"long_8_6", 0, 105, 1, 8, 6, true},
        SetCase{"long_7_6", 0, 105, 1, 7, 6, false}, SetCase{"pro_9_8", 0, 108, 1, 9, 8, true},
        SetCase{"pro_8_7", 0, 108, 1, 8, 7, false}, SetCase{"fast4_4_3", 0, 109, 1, 4, 3, true},
        SetCase{"first4_5_3", 0, 111, 1, 5, 3, false}, SetCase{"t114_4_3", 0, 114, 1, 4, 3, true},
        SetCase{"fast4_mtb_10_9", 0, 110, 1, 10, 9, true}, SetCase{"fast4_mtb_11_9", 0, 110, 1, 11, 9, false},
        SetCase{"tb_first7_7_6", 0, 112, 1, 7, 6, true}, SetCase{"mtb15_15_13", 0, 113, 1, 15, 13, true},
        SetCase{"mtb15_17_15", 0, 113, 1, 17, 15, true}, SetCase{"mtb15_15_14", 0, 113, 1, 15, 14, false},
        SetCase{"tennis_custom_any", 0, 999, 1, 1, 1, true},
        // squash
        SetCase{"squash_11_10", 1, 0, 1, 11, 10, true, 11},
        SetCase{"squash_12_10", 1, 0, 1, 12, 10, true, 11},
        SetCase{"squash_12_11", 1, 0, 1, 12, 11, true, 11},
        SetCase{"squash_12_12", 1, 0, 1, 12, 12, false, 11},
        SetCase{"squash_14_11", 1, 0, 1, 14, 11, false, 11},
        SetCase{"squash_10_8", 1, 0, 1, 10, 8, false, 11},
        SetCase{"squash_other_target", 1, 0, 1, 3, 2, true, 15},
        SetCase{"squash204_10_9", 1, 204, 1, 10, 9, true}, SetCase{"squash204_10_7", 1, 204, 1, 10, 7, false},
        SetCase{"squash206_11_10", 1, 206, 1, 11, 10, true}, SetCase{"racketlon_any", 1, 299, 1, 3, 3, true},
        // badminton
        SetCase{"bad_21_19", 2, 0, 1, 21, 19, true, 21}, SetCase{"bad_21_20", 2, 0, 1, 21, 20, false, 21},
        SetCase{"bad_29_27", 2, 0, 1, 29, 27, true, 21}, SetCase{"bad_29_28", 2, 0, 1, 29, 28, false, 21},
        SetCase{"bad_30_29", 2, 300, 1, 30, 29, true, 21}, SetCase{"bad_30_28", 2, 0, 1, 30, 28, true, 21},
        SetCase{"bad_31_29", 2, 0, 1, 31, 29, false, 21}, SetCase{"bad301_11_10", 2, 301, 1, 11, 10, true},
        SetCase{"bad302_set5_3_0", 2, 302, 5, 3, 0, true}, SetCase{"bad302_set5_4_1", 2, 302, 5, 4, 1, true},
        SetCase{"bad302_set5_4_2", 2, 302, 5, 4, 2, false}, SetCase{"bad302_set5_5_4", 2, 302, 5, 5, 4, true},
        SetCase{"bad302_set1_9_8", 2, 302, 1, 9, 8, true}, SetCase{"bad302_set1_5_0", 2, 302, 1, 5, 0, false},
        SetCase{"bad303_15_14", 2, 303, 1, 15, 14, true}, SetCase{"bad304_11_10", 2, 304, 1, 11, 10, false},
        SetCase{"bad304_13_11", 2, 304, 1, 13, 11, true}, SetCase{"bad304_15_14", 2, 304, 1, 15, 14, true},
        SetCase{"bad304_16_14", 2, 304, 1, 16, 14, false}, SetCase{"bad305_13_10", 2, 305, 1, 13, 10, true},
        SetCase{"bad305_12_10", 2, 305, 1, 12, 10, false}, SetCase{"bad307_22_3", 2, 307, 1, 22, 3, true},
        SetCase{"bad307_0_0", 2, 307, 1, 0, 0, true}, SetCase{"bad307_12_3", 2, 307, 1, 12, 3, false},
        SetCase{"bad308_30_1", 2, 308, 1, 30, 1, true}, SetCase{"bad310_18_2", 2, 310, 1, 18, 2, true},
        SetCase{"bad309_12_10", 2, 309, 1, 12, 10, true}, SetCase{"bad309_13_11", 2, 309, 1, 13, 11, true},
        SetCase{"bad309_12_11", 2, 309, 1, 12, 11, false}, SetCase{"bad311_12_10", 2, 311, 1, 12, 10, true},
        SetCase{"bad311_13_12", 2, 311, 1, 13, 12, true}, SetCase{"bad311_13_11", 2, 311, 1, 13, 11, false},
        SetCase{"bad351_18_16", 2, 351, 1, 18, 16, true}, SetCase{"bad_other_type", 2, 306, 1, 1, 0, true},
        // table tennis
        SetCase{"tt_11_9", 3, 0, 1, 11, 9, true, 11}, SetCase{"tt_11_10", 3, 0, 1, 11, 10, false, 11},
        SetCase{"tt_13_11", 3, 0, 1, 13, 11, true, 11}, SetCase{"tt_other_target", 3, 0, 1, 2, 1, true, 21},
        // volleyball, judo, other sports
        SetCase{"volley1101_17_15", 4, 1101, 1, 17, 15, true},
        SetCase{"volley1102_25_24", 4, 1102, 1, 25, 24, false}, SetCase{"volley_other", 4, 0, 1, 1, 1, true},
        SetCase{"judo_10_0", 13, 0, 1, 10, 0, true}, SetCase{"judo_7_0", 13, 0, 1, 7, 0, true},
        SetCase{"judo_5_1", 13, 0, 1, 5, 1, false}, SetCase{"judo_3_0", 13, 0, 1, 3, 0, false},
        SetCase{"soccer_any", 5, 0, 1, 2, 2, true},
        // pickleball: beyond the target only a lead of exactly two
        SetCase{"pb11_11_9", 16, 1601, 1, 11, 9, true, 11},
        SetCase{"pb11_11_10", 16, 1601, 1, 11, 10, false, 11},
        SetCase{"pb11_12_10", 16, 1601, 1, 12, 10, true, 11},
        SetCase{"pb11_12_12", 16, 1601, 1, 12, 12, false, 11},
        SetCase{"pb11_13_12", 16, 1601, 1, 13, 12, false, 11},
        SetCase{"pb15_17_15", 16, 1602, 1, 17, 15, true}, SetCase{"pb21_21_19", 16, 1603, 1, 21, 19, true},
        SetCase{"pb21_22_21", 16, 1603, 1, 22, 21, false}),
    [](const testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

TEST(SetCompleteLastSet, TheLastSetUsesTheLastSetType) {
  // Best of three, set type 0, last set a match tie-break: 7-6 finishes set 2, not set 3.
  const TScoreRules rules = Rules(0, 3, 0, 101, 6);
  EXPECT_TRUE(IsSetComplete(rules, 2, 7, 6));
  EXPECT_FALSE(IsSetComplete(rules, 3, 7, 6));
  EXPECT_TRUE(IsSetComplete(rules, 3, 10, 8));
}

// ---- set targets ---------------------------------------------------------------------------------

TEST(SetTarget, PerSetType) {
  struct Row {
    int32_t setType, expected;
  } rows[] = {{0, 6},    {101, 10}, {102, 1},  {103, 7},  {104, 4}, {105, 6}, {106, 10},
              {107, 7},  {108, 8},  {109, 4},  {110, 10}, {111, 4}, {112, 7}, {113, 15},
              {114, 4},  {204, 9},  {206, 11}, {299, 21}, {301, 6}, {304, 6}, {351, 16},
              {1601, 6}, {999, 9},  {1000, 0}, {555, 6}};
  for (const Row& row : rows)
    EXPECT_EQ(SetTargetOf(row.setType, 9, 6), row.expected) << row.setType;
}

// ---- calculated scores -------------------------------------------------------------------------------

struct CompleteCase {
  const char* name;
  int32_t sport, edition, pointsType;
  int32_t numSets, setType, lastSetType, defaultScore;
  int32_t status, winner;
  const char* entered;
  const char* expected;
};

class CalculatedScores : public testing::TestWithParam<CompleteCase> {};

TEST_P(CalculatedScores, CompleteForTheWinner) {
  const CompleteCase& c = GetParam();
  TScoreRules rules = Rules(c.sport, c.numSets, c.setType, c.lastSetType, c.defaultScore);
  rules.Edition = c.edition;
  rules.PointsType = c.pointsType;
  rules.CustomScore = 11;
  const TScore entered = ScoreOf(c.entered);
  TScore calc;
  CompleteCalculatedScores(rules, c.status, c.winner, calc, entered);
  EXPECT_EQ(SetsOf(calc).toStdString(), c.expected);
  for (int32_t s = 1; s <= 7; ++s)
    EXPECT_EQ(calc.TieBreak(s), entered.TieBreak(s)) << "tie-breaks are copied";
}

INSTANTIATE_TEST_SUITE_P(
    Table, CalculatedScores,
    testing::Values(
        CompleteCase{"retired_tennis", 0, 0, 0, 3, 0, 101, 6, 2, 1, "6-4 2-1", "6-4 6-1"},
        CompleteCase{"retired_at_5_all_goes_to_7", 0, 0, 0, 3, 0, 101, 6, 2, 2, "4-6 5-5", "4-6 5-7"},
        CompleteCase{"retired_in_match_tiebreak", 0, 0, 0, 3, 0, 101, 6, 2, 1, "6-4 4-6 9-9", "6-4 4-6 11-9"},
        CompleteCase{"retired_mtb_far_behind", 0, 0, 0, 3, 0, 101, 6, 8, 1, "6-4 4-6 3-5", "6-4 4-6 10-5"},
        CompleteCase{"retired_no_games_best_of_3", 0, 0, 0, 3, 0, 101, 6, 11, 2, "", "0-6 0-6"},
        CompleteCase{"retired_after_decided", 0, 0, 0, 3, 0, 101, 6, 10, 1, "6-4 6-4", "6-4 6-4"},
        CompleteCase{"loser_took_finished_set", 0, 0, 0, 3, 0, 0, 6, 2, 1, "4-6 1-0", "4-6 6-0 6-0"},
        CompleteCase{"record_1_0_set", 0, 0, 0, 3, 0, 102, 6, 2, 1, "6-4 4-6", "6-4 4-6 1-0"},
        CompleteCase{"fast4", 0, 0, 0, 3, 109, 110, 4, 2, 1, "4-2 2-3", "4-2 4-3"},
        // 12-10 is no finished 11-point set, so the third set is filled as well.
        CompleteCase{"badminton_11_points", 2, 0, 0, 3, 301, 301, 21, 2, 1, "11-5 10-10", "11-5 12-10 11-0"},
        CompleteCase{"badminton_11_points_low", 2, 0, 0, 3, 301, 301, 21, 2, 1, "11-5 3-8", "11-5 11-8"},
        CompleteCase{"custom_target", 3, 0, 0, 3, 999, 999, 11, 2, 1, "", "11-0 11-0"},
        CompleteCase{"walkover_best_of_3", 0, 0, 0, 3, 0, 101, 6, 1, 2, "", "0-6 0-6"},
        CompleteCase{"walkover_medical_best_of_5", 1, 0, 0, 5, 0, 0, 11, 15, 1, "", "11-0 11-0 11-0"},
        CompleteCase{"walkover_overwrites_entered", 0, 0, 0, 3, 0, 0, 6, 1, 1, "3-2", "6-0 6-0"},
        CompleteCase{"walkover_mtb_single_set", 0, 0, 0, 1, 0, 101, 6, 1, 1, "", "10-0"},
        CompleteCase{"no_winner_copies", 0, 0, 0, 3, 0, 0, 6, 2, 0, "6-4 2-1", "6-4 2-1"},
        CompleteCase{"draw_copies", 0, 0, 0, 3, 0, 0, 6, 2, 3, "6-4 2-1", "6-4 2-1"},
        CompleteCase{"disqualified_copies", 0, 0, 0, 3, 0, 0, 6, 3, 1, "6-4 2-1", "6-4 2-1"},
        CompleteCase{"volleyball_general_copies", 4, 0, 0, 3, 1102, 1102, 25, 1, 1, "", ""},
        CompleteCase{"volleyball_federation_edition", 4, 2, 0, 3, 1102, 1102, 25, 1, 1, "", "25-0 25-0"},
        CompleteCase{"volleyball_no_fill_rule", 4, 2, 0, 3, 1102, 1102, 25, 2, 1, "25-20 3-1", "25-20 3-1"},
        CompleteCase{"darts_points_type_10", 11, 0, 10, 3, 0, 0, 6, 1, 1, "", "6-0 6-0"},
        CompleteCase{"darts_points_type_300", 11, 0, 300, 3, 0, 0, 6, 1, 2, "", "0-6 0-6"},
        CompleteCase{"darts_general_copies", 11, 0, 0, 3, 0, 0, 6, 1, 1, "", ""},
        CompleteCase{"darts_federation_edition", 11, 1, 0, 3, 0, 0, 6, 1, 1, "", "6-0 6-0"}),
    [](const testing::TestParamInfo<CompleteCase>& info) { return std::string(info.param.name); });

TEST(MatchDecided, CountsOnlyFinishedSets) {
  const TScoreRules rules = Rules(0, 3, 0, 101, 6);
  EXPECT_TRUE(MatchDecidedBySets(rules, ScoreOf("6-4 7-6")));
  EXPECT_FALSE(MatchDecidedBySets(rules, ScoreOf("6-4 6-5")));
  EXPECT_TRUE(MatchDecidedBySets(rules, ScoreOf("4-6 6-3 8-10")));
  EXPECT_TRUE(MatchDecidedBySets(Rules(0, 1, 0, 0, 6), ScoreOf("6-2")));
}

// ---- winners -------------------------------------------------------------------------------------------

TEST(Winner, FromSets) {
  struct Row {
    const char* name;
    int32_t numSets, setType;
    const char* score;
    int32_t expected;
  } rows[] = {
      {"two sets to love", 3, 0, "6-4 6-3", 1},
      {"one set each is a draw", 3, 0, "6-4 4-6", 3},
      {"one set is not enough", 3, 0, "6-4", 0},
      {"side 2 in three", 3, 0, "6-4 3-6 2-6", 2},
      {"unfinished sets count", 3, 0, "3-2 2-1", 1},
      {"best of five needs three", 5, 0, "11-5 11-5", 0},
      {"no sets", 3, 0, "", 0},
      {"equal games in a set are no set won", 3, 0, "5-5", 3},
      {"racketlon by total points", 4, 299, "21-10 15-21 21-19", 1},
      {"racketlon equal totals", 4, 299, "21-19 19-21", 3},
      {"racketlon side 2", 4, 299, "21-19 10-21", 2},
  };
  for (const Row& row : rows)
    EXPECT_EQ(WinnerFromSets(Rules(0, row.numSets, row.setType, row.setType, 6), ScoreOf(row.score)),
              row.expected)
        << row.name;
}

TEST(Winner, FromSetTotals) {
  struct Row {
    const char* score;
    int32_t expected, total1, total2;
  } rows[] = {{"21-19 10-21", 2, 31, 40}, {"21-10 5-6", 1, 26, 16}, {"3-4 4-3", 3, 7, 7}, {"", 0, 0, 0}};
  for (const Row& row : rows) {
    int32_t total1 = -1, total2 = -1;
    EXPECT_EQ(WinnerFromSetTotals(ScoreOf(row.score), total1, total2), row.expected) << row.score;
    EXPECT_EQ(total1, row.total1);
    EXPECT_EQ(total2, row.total2);
  }
}

TEST(Winner, FromScoreUsesTotalsForPointsType2) {
  TScoreRules rules = Rules(0, 3, 0, 0, 6);
  const TScore score = ScoreOf("6-0 0-6 1-6");
  EXPECT_EQ(WinnerFromScore(rules, score), 2);
  const TScore games = ScoreOf("6-0 4-6 5-7");  // sets 1-2, games 15-13
  EXPECT_EQ(WinnerFromScore(rules, games), 2);
  rules.PointsType = 2;
  EXPECT_EQ(WinnerFromScore(rules, games), 1);
}

// ---- totals and event status -------------------------------------------------------------------------

TEST(ScoreTotals, SetsCountedAsWinsGiveOneGame) {
  const TScoreRules rules = Rules(0, 3, 0, 101, 6);
  const TScoreTotals totals = ScoreTotalsOf(rules, ScoreOf("6-4 3-6 10-8"));
  EXPECT_EQ(totals.GamesFor, 10);
  EXPECT_EQ(totals.GamesAgainst, 10);
  EXPECT_EQ(totals.SetsFor, 2);
  EXPECT_EQ(totals.SetsAgainst, 1);
  EXPECT_EQ(totals.ScoreDifference, 2 - 3 + 1);
}

TEST(EventStatus, FromDrawStats) {
  struct Row {
    const char* name;
    TDrawStatsCounters stats;
    int32_t expected;
  } rows[] = {
      {"nobody in the draw", {.NumMatches = 3, .NumEntriesInDraw = 0, .NumResults = 3}, 2},
      {"finished", {.NumMatches = 3, .NumEntriesInDraw = 4, .NumResults = 3}, 6},
      {"no schedule", {.NumMatches = 3, .NumEntriesInDraw = 4, .NumNotScheduled = 3}, 3},
      {"scheduled", {.NumMatches = 3, .NumEntriesInDraw = 4, .NumResults = 1, .NumScheduled = 2}, 5},
      {"partial",
       {.NumMatches = 3, .NumEntriesInDraw = 4, .NumResults = 1, .NumScheduled = 0, .NumNotScheduled = 2},
       4},
      {"entries without draws", {.NumEntries = 5, .NumDraws = 0}, 1},
      {"entries with empty draws", {.NumEntries = 5, .NumDraws = 2}, 2},
      {"nothing", {}, 0},
  };
  for (const Row& row : rows)
    EXPECT_EQ(EventStatusFromDrawStats(row.stats), row.expected) << row.name;
}

// ---- result texts
// ------------------------------------------------------------------------------------------

struct TextCase {
  const char* name;
  int32_t sport;
  int32_t numSets, setType, lastSetType;
  int32_t status, winner;
  bool roundRobin;
  bool show0_0;
  const char* entered;
  const char* calculated;  // null: the entered score
  const char* score;
  const char* reverse;
};

class ResultTexts : public testing::TestWithParam<TextCase> {};

TEST_P(ResultTexts, BothViews) {
  const TextCase& c = GetParam();
  TResultTextInput input;
  input.Rules = Rules(c.sport, c.numSets, c.setType, c.lastSetType, 6);
  input.Rules.Show0_0 = c.show0_0;
  input.Scores = ScoreOf(c.entered);
  input.CalcScores = ScoreOf(c.calculated ? c.calculated : c.entered);
  input.ScoreStatus = c.status;
  input.Winner = c.winner;
  input.RoundRobin = c.roundRobin;
  input.Elimination = !c.roundRobin;
  EXPECT_EQ(ResultText(input, false).toStdString(), c.score);
  EXPECT_EQ(ResultText(input, true).toStdString(), c.reverse);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResultTexts,
    testing::Values(
        TextCase{"plain_trailing_blank", 0, 3, 0, 0, 0, 1, false, false, "6-4 6-3", nullptr, "6-4 6-3 ",
                 "4-6 3-6 "},
        TextCase{"bracketed_match_tiebreak", 0, 3, 0, 101, 0, 1, false, false, "6-4 3-6 10-8", nullptr,
                 "6-4 3-6 [10-8] ", "4-6 6-3 [8-10] "},
        TextCase{"tiebreak_in_brackets", 0, 3, 0, 101, 0, 1, false, false, "6-4 6-7(5) 10-8", nullptr,
                 "6-4 6-7(5) [10-8] ", "4-6 7-6(5) [8-10] "},
        TextCase{"tiebreak_zero_shown", 0, 3, 0, 0, 0, 1, false, false, "7-6(0) 6-0", nullptr, "7-6(0) 6-0 ",
                 "6-7(0) 0-6 "},
        TextCase{"only_last_set_bracketed", 0, 3, 101, 101, 0, 1, false, false, "10-8 8-10 10-5", nullptr,
                 "10-8 8-10 [10-5] ", "8-10 10-8 [5-10] "},
        TextCase{"last_set_not_played", 0, 3, 0, 101, 0, 1, false, false, "6-4 6-4", nullptr, "6-4 6-4 ",
                 "4-6 4-6 "},
        TextCase{"table_tennis", 3, 5, 0, 0, 0, 1, false, false, "11-5 9-11 11-7 11-8", nullptr,
                 "3-1 (5 -9 7 8)", "1-3 (-5 9 -7 -8)"},
        TextCase{"table_tennis_retired", 3, 5, 0, 0, 2, 2, false, false, "11-5 3-1", nullptr, "2-0 (5 1)Ret.",
                 "0-2 (-5 -1)Ret."},
        TextCase{"table_tennis_nothing", 3, 5, 0, 0, 2, 1, false, false, "", nullptr, "0-0 Ret.", "0-0 Ret."},
        TextCase{"walkover", 0, 3, 0, 0, 1, 2, false, false, "", "0-6 0-6", "w.o.", "w.o."},
        TextCase{"walkover_round_robin", 0, 3, 0, 0, 1, 2, true, false, "", "0-6 0-6", "w.o. Lost",
                 "w.o. Won"},
        TextCase{"walkover_unacceptable", 0, 3, 0, 0, 6, 1, true, false, "6-1", nullptr, "w.o. Won",
                 "w.o. Lost"},
        TextCase{"walkover_medical", 0, 3, 0, 0, 15, 3, true, false, "", nullptr, "w.o. Medical Draw",
                 "w.o. Medical Draw"},
        TextCase{"no_match", 0, 3, 0, 0, 4, 0, true, true, "6-4", nullptr, "No Match", "No Match"},
        TextCase{"retired", 0, 3, 0, 101, 2, 1, false, false, "6-4 2-1", "6-4 6-1", "6-4 2-1 Ret.",
                 "4-6 1-2 Ret."},
        TextCase{"retired_no_games", 0, 3, 0, 101, 2, 1, false, false, "", "6-0 6-0", "0-0 Ret.", "0-0 Ret."},
        TextCase{"retired_round_robin", 0, 3, 0, 0, 2, 1, true, false, "6-4 2-1", "6-4 6-1",
                 "6-4 2-1 Ret. Won", "4-6 1-2 Ret. Lost"},
        TextCase{"disqualified_no_sets", 0, 3, 0, 0, 3, 1, false, false, "", nullptr, "Dis.", "Dis."},
        TextCase{"penalties", 5, 1, 0, 0, 5, 1, false, false, "2-2", nullptr, "2-2 Penalties",
                 "2-2 Penalties"},
        TextCase{"abandoned_draw_rr", 0, 3, 0, 0, 7, 3, true, false, "3-3", nullptr, "3-3 Abandoned Draw",
                 "3-3 Abandoned Draw"},
        TextCase{"default", 0, 3, 0, 0, 8, 1, false, false, "1-1", "6-1 6-0", "1-1 Def.", "1-1 Def."},
        TextCase{"default_misconduct", 0, 3, 0, 0, 10, 1, false, false, "1-1", nullptr, "1-1 Def.",
                 "1-1 Def."},
        TextCase{"default_other", 0, 3, 0, 0, 11, 1, false, false, "1-1", nullptr, "1-1 Def.", "1-1 Def."},
        TextCase{"not_played", 0, 3, 0, 0, 9, 0, false, false, "", nullptr, "Not Played", "Not Played"},
        TextCase{"withdrawal", 0, 3, 0, 0, 12, 1, false, false, "", nullptr, "Withdrawal", "Withdrawal"},
        TextCase{"no_show", 0, 3, 0, 0, 13, 1, false, false, "", nullptr, "No Show", "No Show"},
        TextCase{"extra_time", 5, 1, 0, 0, 14, 1, false, false, "3-2", nullptr, "3-2 Extra Time",
                 "2-3 Extra Time"},
        TextCase{"promoted", 0, 3, 0, 0, 21, 1, false, false, "", nullptr, "Promoted", "Promoted"},
        TextCase{"resy_adds_nothing", 0, 3, 0, 0, 16, 1, true, false, "6-4 6-4", nullptr, "6-4 6-4 ",
                 "4-6 4-6 "},
        TextCase{"show_0_0", 0, 3, 0, 0, 0, 1, false, true, "", nullptr, "0-0", "0-0"},
        TextCase{"show_0_0_needs_winner", 0, 3, 0, 0, 0, 0, false, true, "", nullptr, "", ""},
        TextCase{"racketlon_round_robin", 1, 4, 299, 299, 0, 1, true, false, "21-15 21-15", nullptr,
                 "+12 (21-15 21-15)", "-12 (15-21 15-21)"},
        TextCase{"racketlon_elimination", 1, 4, 299, 299, 0, 1, false, false, "21-15 21-15", nullptr,
                 "+12 (21-15 21-15)", "+12 (15-21 15-21)"},
        TextCase{"racketlon_behind_rr", 1, 4, 299, 299, 0, 2, true, false, "15-21 21-19", nullptr,
                 "-4 (15-21 21-19)", "+4 (21-15 19-21)"},
        TextCase{"racketlon_empty", 1, 4, 299, 299, 1, 1, false, false, "", nullptr, "w.o.", "w.o."}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// ---- the match
// -------------------------------------------------------------------------------------------------

class MatchScores : public testing::Test {
 protected:
  MatchScores() {
    FContext->Sport = 0;
    FTournament.SetSport(0);
    FTournament.NumSets = 3;
    FTournament.DefaultScore = 6;
    FTournament.OnSaveScoringFormat = [this](TScoringFormat*) { ++FFormatSaves; };
    FTournament.OnSaveDraw = [this](TDraw*) { ++FDrawSaves; };
    FMatch = FTournament.Matches().Add();
  }

  TScoringFormat* Format(int32_t numSets, int32_t setType, int32_t lastSetType) {
    TScoringFormat* format = FTournament.ScoringFormats().Add();
    format->NumSets = numSets;
    format->SetType = setType;
    format->LastSetType = lastSetType;
    return format;
  }

  void Enter(const char* score, int32_t status, int32_t winner) {
    FMatch->Scores = ScoreOf(score);
    FMatch->SetScoreStatus(status);
    FMatch->SetWinner(winner);
    FMatch->InitCalcSore();
  }

  TScopedProgramContext FContext;
  TTournament FTournament;
  TMatch* FMatch;
  int32_t FFormatSaves = 0;
  int32_t FDrawSaves = 0;
};

TEST_F(MatchScores, NewMatchHasNoTieBreaksEnteredAndZerosCalculated) {
  EXPECT_EQ(FMatch->Scores, TScore::Cleared());
  EXPECT_EQ(FMatch->CalcScores, TScore());
}

TEST_F(MatchScores, AccessChecksRangesAndMarksTheDrawOnAChange) {
  TDraw* draw = FTournament.Draws().Add();
  FMatch->SetDraw(draw);
  EXPECT_THROW(FMatch->GetScores(8, 1), ERangeError);
  EXPECT_THROW(FMatch->GetCalcScores(1, 4), ERangeError);
  EXPECT_THROW(FMatch->SetScores(0, 1, 3), ERangeError);
  FMatch->SetScores(1, 3, -1);
  EXPECT_FALSE(draw->PrintModified()) << "same value";
  FMatch->SetScores(2, 1, 6);
  EXPECT_EQ(FMatch->GetScores(2, 1), 6);
  EXPECT_TRUE(draw->PrintModified());
  EXPECT_EQ(FDrawSaves, 1);
  FMatch->SetCalcScores(9, 1, 5);  // ignored, no fault
  FMatch->SetCalcScores(7, 3, 5);
  EXPECT_EQ(FMatch->GetCalcScores(7, 3), 5);
}

TEST_F(MatchScores, RetirementCalculatesAndShowsTheEnteredSets) {
  Format(3, 0, 101)->IsDefault = true;
  Enter("6-4 2-1", 2, 1);
  EXPECT_EQ(FMatch->Score(), "6-4 2-1 Ret.");
  EXPECT_EQ(SetsOf(FMatch->CalcScores), "6-4 6-1");
  EXPECT_EQ(FMatch->SetsFor(), 2);
  EXPECT_EQ(FMatch->GamesFor(), 12);
  EXPECT_EQ(FMatch->GamesAgainst(), 5);
  EXPECT_EQ(FMatch->SetsDifference(), 2);
  EXPECT_TRUE(FMatch->HasScore());
  EXPECT_EQ(FMatch->SetCount(), 2);
  EXPECT_TRUE(FMatch->SetPlayed(2));
  EXPECT_FALSE(FMatch->SetPlayed(3));
  EXPECT_FALSE(FMatch->SetPlayed(8));
}

TEST_F(MatchScores, WalkoverInARoundRobin) {
  TDraw* draw = FTournament.Draws().Add();
  draw->DrawType = 2;
  FMatch->SetDraw(draw);
  Format(3, 0, 101);
  Enter("", 1, 2);
  EXPECT_EQ(SetsOf(FMatch->CalcScores), "0-6 0-6");
  EXPECT_EQ(FMatch->Score(), "w.o. Lost");
  EXPECT_EQ(FMatch->ReverseScore(), "w.o. Won");
}

TEST_F(MatchScores, NoMatchIsCompletedWithoutAWinner) {
  Enter("", 4, 0);
  EXPECT_EQ(FMatch->Score(), "No Match");
  EXPECT_TRUE(FMatch->Completed());
}

TEST_F(MatchScores, ZeroZeroForAWinnerWithoutSets) {
  FTournament.Show0_0 = true;
  Enter("", 0, 1);
  EXPECT_EQ(FMatch->Score(), "0-0");
  EXPECT_EQ(FMatch->SetCount(), 1);
  FTournament.Show0_0 = false;
  EXPECT_EQ(FMatch->SetCount(), 0);
  EXPECT_FALSE(FMatch->HasScore());
}

TEST_F(MatchScores, CalculatedScoresOnlyForTheListedSportsEditionsAndPointsTypes) {
  FContext->Edition = 0;
  FTournament.SetSport(4);  // volleyball
  Enter("", 1, 1);
  EXPECT_EQ(SetsOf(FMatch->CalcScores), "");
  FTournament.PointsType = 102;
  FMatch->InitCalcSore();
  EXPECT_EQ(SetsOf(FMatch->CalcScores), "6-0 6-0");
}

TEST_F(MatchScores, ScoringFormatOfTheMatchStageOrDefault) {
  TStage* stage = FTournament.Stages().Add();
  TDraw* draw = FTournament.Draws().Add();
  draw->DrawType = 1;
  draw->SetStage(stage);
  FMatch->SetDraw(draw);
  FMatch->SetPlanning(1001);

  EXPECT_EQ(FTournament.ScoringFormats().Count(), 0);
  TScoringFormat* fallback = FMatch->GetMatchScoringFormat();
  ASSERT_NE(fallback, nullptr);
  EXPECT_TRUE(fallback->IsDefault);
  EXPECT_EQ(fallback->Name, "Default");
  EXPECT_EQ(FFormatSaves, 1);

  TScoringFormat* main = Format(3, 0, 0);
  TScoringFormat* cons = Format(3, 0, 101);
  main->Stages().Add(stage);  // as the stage's setters keep them
  EXPECT_EQ(FMatch->GetMatchScoringFormat(), main);

  // A consolation node without a consolation format takes the tournament's default.
  FMatch->SetPlanning(100000 + 1001);
  EXPECT_EQ(FMatch->GetMatchScoringFormat(), fallback);
  cons->ConsStages().Add(stage);
  EXPECT_EQ(FMatch->GetMatchScoringFormat(), cons);

  // A play-off node: the consolation format when set, else the main one.
  FMatch->SetPlanning(2003);
  EXPECT_EQ(FMatch->MatchDrawType(), 1);
  EXPECT_EQ(FMatch->GetMatchScoringFormat(), cons);
  cons->ConsStages().Clear();
  EXPECT_EQ(FMatch->GetMatchScoringFormat(), main);

  TScoringFormat* own = Format(1, 0, 0);
  FMatch->SetScoringFormat(own);
  EXPECT_EQ(FMatch->GetMatchScoringFormat(), own);
  EXPECT_EQ(FFormatSaves, 1);
}

// ---- standings points
// --------------------------------------------------------------------------------------

struct PointsCase {
  const char* name;
  int32_t pointsType;
  const char* score;
  int32_t status, winner;
  int32_t side1, side2;
  bool noLoserPointsWalkover = false;
};

class MatchPointsTable : public MatchScores, public testing::WithParamInterface<PointsCase> {};

TEST_P(MatchPointsTable, PerPointsType) {
  const PointsCase& c = GetParam();
  FTournament.PointsType = static_cast<uint16_t>(c.pointsType);
  FTournament.NoLoserPointsWalkover = c.noLoserPointsWalkover;
  FTournament.PointsMatchWon = 30;
  FTournament.PointsMatchDraw = 20;
  FTournament.PointsMatchLost = 10;
  FTournament.PointsSetWon3 = 103;
  FTournament.PointsSetWon2 = 102;
  FTournament.PointsSetWon1 = 101;
  FTournament.PointsSetDraw = 100;
  FTournament.PointsSetLost1 = 91;
  FTournament.PointsSetLost2 = 92;
  FTournament.PointsSetLost3 = 93;
  FTournament.SetsDifferenceWon3 = 13;
  FTournament.SetsDifferenceWon2 = 12;
  FTournament.SetsDifferenceWon1 = 11;
  FTournament.SetsDifferenceDraw = 10;
  FTournament.SetsDifferenceLost1 = 1;
  FTournament.SetsDifferenceLost2 = 2;
  FTournament.SetsDifferenceLost3 = 3;
  for (int32_t k = 0; k < 8; ++k) {
    FTournament.MatchPointsDifferenceWon[k] = 200 + k + 1;
    FTournament.MatchPointsDifferenceLost[k] = 300 + k + 1;
  }
  FTournament.MatchPointsDifferenceDraw = 250;
  Format(3, 0, 0);
  Enter(c.score, c.status, c.winner);
  EXPECT_EQ(FMatch->MatchPoints(false), c.side1);
  EXPECT_EQ(FMatch->MatchPoints(true), c.side2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MatchPointsTable,
    testing::Values(
        PointsCase{"per_match", 0, "6-4 6-4", 0, 1, 30, 10},
        PointsCase{"per_match_draw", 0, "6-4", 0, 3, 20, 20},
        PointsCase{"per_match_no_winner", 0, "6-4", 0, 0, 0, 0},
        PointsCase{"walkover_loser_gets_nothing", 0, "", 1, 1, 30, 0, true},
        PointsCase{"unacceptable_walkover_loser", 0, "", 6, 2, 0, 30, true},
        PointsCase{"medical_walkover_loser", 0, "", 15, 2, 0, 30, true},
        PointsCase{"walkover_loser_without_setting", 0, "", 1, 1, 30, 10, false},
        PointsCase{"retirement_loser_keeps_points", 0, "6-4 2-1", 2, 1, 30, 10, true},
        PointsCase{"per_set", 1, "6-0 4-6 3-3 6-5", 0, 1, 103 + 92 + 100 + 101, 93 + 102 + 100 + 91},
        PointsCase{"two_one_nought", 2, "", 0, 2, 0, 2},
        PointsCase{"two_one_nought_draw", 17, "", 0, 3, 1, 1}, PointsCase{"type_103", 103, "", 0, 1, 2, 0},
        PointsCase{"one_for_a_win", 3, "", 0, 1, 1, 0}, PointsCase{"one_for_a_win_600", 600, "", 0, 2, 0, 1},
        PointsCase{"one_for_a_win_no_draw", 10, "", 0, 3, 0, 0},
        PointsCase{"per_game", 4, "6-4 3-6 7-6(4)", 0, 1, 16, 16},
        PointsCase{"set_difference", 14, "6-4 6-4 6-4", 0, 1, 13, 3},
        PointsCase{"set_difference_one", 14, "6-4 4-6 6-4", 0, 1, 11, 1},
        PointsCase{"set_difference_none", 14, "", 0, 1, 10, 10},
        PointsCase{"first_set_value", 50, "7-3", 0, 1, 7, 3},
        PointsCase{"first_set_difference", 51, "7-3", 0, 1, 204, 304},
        PointsCase{"first_set_difference_capped", 51, "12-1", 0, 1, 208, 308},
        PointsCase{"first_set_difference_draw", 51, "4-4", 0, 3, 250, 250},
        PointsCase{"first_set_difference_none", 51, "", 0, 1, 0, 0},
        PointsCase{"type_104_4_3", 104, "4-3", 0, 1, 2, 1},
        PointsCase{"type_104_7_2", 104, "7-2", 0, 1, 3, 0},
        PointsCase{"type_104_8_5", 104, "8-5", 0, 1, 0, 3}, PointsCase{"type_300", 300, "", 0, 1, 2, 1},
        PointsCase{"type_300_draw", 301, "", 0, 3, 0, 0},
        PointsCase{"type_300_walkover", 300, "", 1, 1, 2, 0},
        PointsCase{"type_301_retired", 301, "", 2, 2, 0, 2}, PointsCase{"type_501", 501, "", 0, 1, 4, 1},
        PointsCase{"type_501_draw", 501, "", 0, 3, 3, 3},
        PointsCase{"type_501_penalties_side1", 501, "", 5, 1, 3, 2},
        PointsCase{"type_501_penalties_side2", 501, "", 5, 2, 1, 3},
        PointsCase{"type_501_penalties_draw", 501, "", 5, 3, 2, 3},
        PointsCase{"unknown_type", 7, "6-0", 0, 1, 0, 0}),
    [](const testing::TestParamInfo<PointsCase>& info) { return std::string(info.param.name); });

}  // namespace
