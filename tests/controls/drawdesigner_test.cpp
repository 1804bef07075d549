#include "controls/drawdesigner.h"
#include "foundation/programcontext.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using TSlots = std::vector<std::pair<int32_t, int32_t>>;  // planning, row

TSlots Slots(const TDrawDesigner& d, int32_t column) {
  TSlots result;
  for (const auto& line : d.Columns.GetItem(column - 1)->DrawLines)
    result.emplace_back(line->Planning, line->Row);
  return result;
}

std::vector<int32_t> Counts(const TDrawDesigner& d) {
  std::vector<int32_t> counts;
  for (const auto& column : d.Columns)
    counts.push_back(column->NumLinesInColumn());
  return counts;
}

// A line's flags as one short text: s score, o source, r right frame, l left frame.
QString Flags(const TDrawLine* line) {
  QString text;
  if (line->ShowScore)
    text += u's';
  if (line->ShowSource)
    text += u'o';
  if (line->FrameRight)
    text += u'r';
  if (line->FrameLeft)
    text += u'l';
  return text;
}

QStringList ColumnFlags(const TDrawDesigner& d, int32_t column) {
  QStringList flags;
  for (const auto& line : d.Columns.GetItem(column - 1)->DrawLines)
    flags << Flags(line.get());
  return flags;
}

class DrawBracketTest : public ::testing::Test {
 protected:
  DrawBracketTest() { Context->Edition = edJX; }
  void Standard(TDrawDesigner& d, int32_t offset, int32_t size, int32_t ends = 0,
                const QString& caption = {}) {
    d.DrawBracket(offset, false, size, ends, btStandard, true, 1, false, false, 0, caption);
  }
  TScopedProgramContext Context;
};

TEST_F(DrawBracketTest, EightLinesThenThirdPlaceBracketBelow) {
  TDrawDesigner d;
  Standard(d, 0, 8);
  ASSERT_EQ(d.Columns.Count(), 4);
  EXPECT_EQ(
      Slots(d, 1),
      (TSlots{{4001, 2}, {4002, 4}, {4003, 6}, {4004, 8}, {4005, 10}, {4006, 12}, {4007, 14}, {4008, 16}}));
  EXPECT_EQ(ColumnFlags(d, 1), (QStringList{"r", "", "r", "", "r", "", "r", ""}));
  EXPECT_EQ(Slots(d, 2), (TSlots{{3001, 3}, {3002, 7}, {3003, 11}, {3004, 15}}));
  EXPECT_EQ(ColumnFlags(d, 2), (QStringList{"sr", "s", "sr", "s"}));
  EXPECT_EQ(Slots(d, 3), (TSlots{{2001, 5}, {2002, 13}}));
  EXPECT_EQ(Slots(d, 4), (TSlots{{1001, 9}}));
  EXPECT_EQ(ColumnFlags(d, 4), (QStringList{"s"}));
  EXPECT_EQ(d.MaxRow(), 16);

  Standard(d, 2, 2, 1, QStringLiteral("Position 3-4"));
  ASSERT_EQ(d.Columns.Count(), 4);
  EXPECT_EQ(Slots(d, 3), (TSlots{{2001, 5}, {2002, 13}, {2003, 18}, {2004, 20}}));
  EXPECT_EQ(Slots(d, 4), (TSlots{{1001, 9}, {1003, 19}}));
  const TDrawLines& third = d.Columns.GetItem(2)->DrawLines;
  EXPECT_EQ(third.GetItem(2)->CaptionLeft, QStringLiteral("Position 3-4"));
  EXPECT_EQ(third.GetItem(3)->CaptionLeft, QString());
  EXPECT_EQ(third.GetItem(2)->BracketID, 2);
  EXPECT_EQ(d.BracketID, 2);
  EXPECT_EQ(d.Columns.GetItem(2)->NumLinesOfBracket(1), 2);
}

TEST_F(DrawBracketTest, WrappedPlayOffEndsOneColumnFurtherLeftWithTheSameRounds) {
  TDrawDesigner d;
  d.WrapLastColumn = true;
  Standard(d, 0, 8);  // no offset: never wrapped
  Standard(d, 2, 2, 1);
  EXPECT_EQ(Slots(d, 2).back(), std::make_pair(2004, 20));
  EXPECT_EQ(Slots(d, 3).back(), std::make_pair(1003, 19));
}

TEST_F(DrawBracketTest, FirstMatchConsolation) {
  TDrawDesigner d;
  d.DrawBracket(100000, false, 8, 0, btFirstMatch, true, 1, false, true, 0, QString());
  EXPECT_EQ(Counts(d), (std::vector<int32_t>{8, 8, 4, 2, 1}));
  EXPECT_EQ(Slots(d, 1).front(), std::make_pair(105001, 2));
  EXPECT_EQ(Slots(d, 1)[1], std::make_pair(105002, 6));
  EXPECT_EQ(ColumnFlags(d, 1), (QStringList{"or", "o", "or", "o", "or", "o", "or", "o"}));
  // The fed-in losers of the main draw stand on the even lines of the second column.
  EXPECT_EQ(ColumnFlags(d, 2), (QStringList{"sr", "o", "sr", "o", "sr", "o", "sr", "o"}));
  EXPECT_EQ(Slots(d, 2).front(), std::make_pair(104001, 4));
  EXPECT_EQ(Slots(d, 3).front(), std::make_pair(103001, 6));
  EXPECT_EQ(Slots(d, 5), (TSlots{{101001, 18}}));
}

TEST_F(DrawBracketTest, QualifyingEndsAndRightCaptions) {
  struct TCase {
    const char* Name;
    int Edition;
    bool IsQualification, IsConsolation;
    int32_t Position;
    QStringList Captions;
  } cases[] = {
      {"qualifying draw", edJX, true, false, 1, {"Q1", "Q2", "Q3", "Q4"}},
      {"places from the draw's position", edJX, false, false, 1, {"1.", "3.", "5.", "7."}},
      {"places shifted by position 9", edJX, false, false, 9, {"9.", "11.", "13.", "15."}},
      {"consolation", edJX, false, true, 1, {"", "", "", ""}},
      {"federation edition", edDEZURA, true, false, 1, {"", "", "", ""}},
      {"federation edition, places", edRURODE, false, false, 1, {"", "", "", ""}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Context->Edition = c.Edition;
    TDrawDesigner d;
    d.DrawBracket(0, false, 16, 4, btStandard, true, c.Position, c.IsQualification, c.IsConsolation, 0,
                  QString());
    ASSERT_EQ(Counts(d), (std::vector<int32_t>{16, 8, 4}));
    EXPECT_EQ(d.Columns.GetItem(0)->LastPlanning(), 5016);
    EXPECT_EQ(d.Columns.GetItem(2)->LastPlanning(), 3004);
    QStringList captions;
    for (const auto& line : d.Columns.GetItem(2)->DrawLines)
      captions << line->CaptionRight;
    EXPECT_EQ(captions, c.Captions);
    for (const auto& line : d.Columns.GetItem(1)->DrawLines)
      EXPECT_EQ(line->CaptionRight, QString());
  }
}

TEST_F(DrawBracketTest, LineCountsByBracketType) {
  struct TCase {
    const char* Name;
    int32_t Size;
    TBracketType Type;
    int32_t LastFeedInRound;
    std::vector<int32_t> Counts;
  } cases[] = {
      {"size 12 halves with truncation", 12, btStandard, 0, {12, 6, 3, 1, 0}},
      {"size 20 rounds up to five rounds", 20, btStandard, 0, {20, 10, 5, 2, 1, 0}},
      {"repechage is laid out as standard", 8, btRepechage, 0, {8, 4, 2, 1}},
      {"AMT 32 feeds the second and fourth columns", 32, btAMT, 0, {32, 16, 16, 8, 8, 4, 2, 1}},
      {"AMT 64 feeds the third and fifth columns", 64, btAMT, 0, {64, 32, 16, 16, 8, 8, 4, 2, 1}},
      {"AMT of another size feeds nothing", 16, btAMT, 0, {16, 8, 4, 2, 1, 0, 0}},
      {"full feed-in to the last round", 8, btFullFeedin, 2, {8, 8, 4, 4, 2, 2, 1}},
      {"full feed-in to round 8", 8, btFullFeedin, 8, {8, 8, 4, 2, 1}},
      {"full feed-in round of the first column", 8, btFullFeedin, 16, {8, 4, 2, 1}},
      // A last feed-in round beyond the bracket feeds nothing and keeps every round.
      {"full feed-in round beyond the bracket", 8, btFullFeedin, 32, {8, 4, 2, 1}},
      {"full feed-in round far beyond the bracket", 2, btFullFeedin, 64, {2, 1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDrawDesigner d;
    d.DrawBracket(100000, false, c.Size, 0, c.Type, true, 1, false, true, c.LastFeedInRound, QString());
    EXPECT_EQ(Counts(d), c.Counts);
    // Whatever the type, a last column with a line holds the final's result.
    const TDrawDesignerColumn* last = d.Columns.GetItem(d.Columns.Count() - 1);
    if (last->NumLinesInColumn() > 0) {
      EXPECT_EQ(last->LastPlanning(), 101001);
    }
  }
}

TEST_F(DrawBracketTest, AutoIncreasePlanningContinuesEachColumn) {
  TDrawDesigner d;
  Standard(d, 0, 16);
  d.DrawBracket(2, true, 2, 0, btStandard, true, 1, false, false, 0, QString());
  // The one-line last column skips a number: 1002 is the final's loser.
  EXPECT_EQ(Slots(d, 4).back().first, 2004);
  EXPECT_EQ(Slots(d, 5), (TSlots{{1001, 17}, {1003, 35}}));
  d.DrawBracket(4, true, 8, 0, btFirstMatch, true, 1, false, true, 0, QString());
  EXPECT_EQ(Slots(d, 1).back().first, 5024);
  EXPECT_EQ(Slots(d, 3).back().first, 3008);
  EXPECT_EQ(Slots(d, 5).back().first, 1005);
}

TEST_F(DrawBracketTest, DoubleEliminationLosersBracketCountsRoundsFromBothBrackets) {
  TDrawDesigner d;
  d.SetDrawType(18);
  d.DrawBracket(100000, false, 4, 0, btFullFeedin, true, 1, false, true, 2, QString());
  EXPECT_EQ(Counts(d), (std::vector<int32_t>{4, 4, 2, 2, 1}));
  EXPECT_EQ(Slots(d, 1).front().first, 105001);
  EXPECT_EQ(Slots(d, 5).front().first, 101001);
}

TEST_F(DrawBracketTest, FailuresLeaveEarlierBracketsAlone) {
  struct TCase {
    const char* Name;
    int32_t Size;
    TBracketType Type;
    int32_t LastFeedInRound;
    int32_t MinColumns;
  } cases[] = {
      {"size 0", 0, btStandard, 0, 0},
      {"negative size", -4, btStandard, 0, 0},
      {"full feed-in without a last round", 8, btFullFeedin, 0, 0},
      {"full feed-in with last round 1", 8, btFullFeedin, 1, 0},
      {"twenty columns", 1 << 19, btStandard, 0, 0},
      {"right-aligned into column 20", 2, btStandard, 0, 20},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDrawDesigner d;
    Standard(d, 0, 4);
    d.SetMinColumns(c.MinColumns);
    const QString before = d.Dump();
    EXPECT_THROW(
        d.DrawBracket(2, false, c.Size, 0, c.Type, true, 1, false, true, c.LastFeedInRound, QString()),
        EDrawLayoutError);
    EXPECT_EQ(d.Dump(), before);
    EXPECT_EQ(d.BracketID, 1);
  }
  TDrawDesigner d;
  d.SetMinColumns(19);
  Standard(d, 2, 2);  // ends in column 19, the last one a bracket may use
  EXPECT_EQ(d.Columns.GetItem(18)->LastPlanning(), 1003);
}

TEST(SpecialBrackets, MatchPlayMirrorsTwoHalves) {
  TDrawDesigner d;
  d.DrawMatchPlay(8);
  EXPECT_EQ(Counts(d), (std::vector<int32_t>{2, 4, 8, 4, 2}));
  EXPECT_EQ(Slots(d, 3).front(), std::make_pair(5001, 2));
  EXPECT_EQ(ColumnFlags(d, 3).mid(0, 2), (QStringList{"rl", ""}));
  EXPECT_EQ(Slots(d, 4), (TSlots{{4001, 3}, {4002, 7}, {4003, 11}, {4004, 15}}));
  EXPECT_EQ(ColumnFlags(d, 4), (QStringList{"sr", "s", "sr", "s"}));
  EXPECT_EQ(Slots(d, 2), (TSlots{{104001, 3}, {104002, 7}, {104003, 11}, {104004, 15}}));
  EXPECT_EQ(ColumnFlags(d, 2), (QStringList{"sl", "s", "sl", "s"}));
  EXPECT_EQ(Slots(d, 1), (TSlots{{103001, 5}, {103002, 13}}));
  EXPECT_EQ(Slots(d, 5), (TSlots{{3001, 5}, {3002, 13}}));
  EXPECT_EQ(d.BracketID, 0);
}

TEST(SpecialBrackets, RepechageColumns) {
  struct TCase {
    const char* Name;
    bool Full;
    int32_t Size;
    std::vector<int32_t> Counts;
  } cases[] = {
      {"semi-finalists, 8", false, 8, {4, 4, 2}},
      {"semi-finalists, 32", false, 32, {8, 8, 4, 4, 2}},
      {"all rounds, 8", true, 8, {4, 4, 2}},
      {"all rounds, 16", true, 16, {8, 8, 4, 4, 2}},
      {"all rounds, 128", true, 128, {64, 64, 32, 32, 16, 16, 8, 8, 4, 4, 2}},
      // The same rule past the sizes of the table: a feed column beside every plain one.
      {"all rounds, 256", true, 256, {128, 128, 64, 64, 32, 32, 16, 16, 8, 8, 4, 4, 2}},
      {"all rounds, 12", true, 12, {6, 6, 3, 3}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDrawDesigner d;
    if (c.Full)
      d.DrawFullRepechage(100000, c.Size);
    else
      d.DrawRepechage(100000, c.Size);
    EXPECT_EQ(Counts(d), c.Counts);
    EXPECT_EQ(Slots(d, 1).front(), std::make_pair(100000 + int32_t(c.Counts.size()) * 1000 + 1, 2));
    EXPECT_EQ(Slots(d, 1)[1].second, 6);
    EXPECT_EQ(ColumnFlags(d, 1).front(), QStringLiteral("or"));
    EXPECT_EQ(ColumnFlags(d, 2).mid(0, 2), (QStringList{"sr", "o"}));
  }
  TDrawDesigner d;
  EXPECT_THROW(d.DrawRepechage(100000, 1), EDrawLayoutError);
  EXPECT_THROW(d.DrawFullRepechage(100000, 1), EDrawLayoutError);
  EXPECT_EQ(d.Columns.Count(), 0);
}

TEST(SpecialBrackets, DoubleEliminationWinnersBracket) {
  TDrawDesigner d;
  d.DrawDoubleElimination(8);
  EXPECT_EQ(Counts(d), (std::vector<int32_t>{8, 4, 2, 2, 2, 1}));
  EXPECT_EQ(Slots(d, 3), (TSlots{{4001, 5}, {4002, 13}}));
  EXPECT_EQ(Slots(d, 4), (TSlots{{3001, 9}, {3002, 15}}));
  EXPECT_EQ(ColumnFlags(d, 4), (QStringList{"sr", "o"}));
  EXPECT_EQ(Slots(d, 5), (TSlots{{2001, 12}, {2002, 17}}));
  EXPECT_EQ(Slots(d, 6), (TSlots{{1001, 14}}));
  EXPECT_EQ(ColumnFlags(d, 1).front(), QStringLiteral("r"));
  EXPECT_THROW(d.DrawDoubleElimination(0), EDrawLayoutError);
  EXPECT_THROW(d.DrawDoubleElimination(1 << 18), EDrawLayoutError);
}

TEST(DrawDesignerQueries, EmptyValuesAndIndexErrors) {
  TDrawDesigner d;
  EXPECT_EQ(d.MaxRow(), 0);
  EXPECT_EQ(d.Q1, 1);
  EXPECT_EQ(d.Q2, 1);
  EXPECT_FALSE(d.WrapLastColumn);
  d.SetMinColumns(3);
  d.SetMinColumns(2);
  ASSERT_EQ(d.Columns.Count(), 3);
  TDrawDesignerColumn* column = d.Columns.GetItem(0);
  EXPECT_EQ(column->LastPlanning(), 0);
  EXPECT_EQ(column->Width, 160);
  EXPECT_EQ(d.MaxRow(), 0);
  EXPECT_THROW(d.Columns.GetItem(3), ERangeError);
  EXPECT_THROW(d.Columns.GetItem(-1), ERangeError);
  EXPECT_THROW(column->DrawLines.GetItem(0), ERangeError);

  TDrawLine* line = column->DrawLines.Add();
  EXPECT_EQ(line->Planning, 0);
  EXPECT_FALSE(line->ShowScore || line->ShowSource || line->FrameLeft || line->FrameRight);
  EXPECT_TRUE(line->CaptionLeft.isEmpty() && line->CaptionRight.isEmpty());
  EXPECT_EQ(column->GetPercentage(0), 0.0);  // MaxRow 0
  line->Row = 5;
  d.Columns.GetItem(2)->DrawLines.Add()->Row = 20;
  EXPECT_EQ(d.MaxRow(), 20);
  EXPECT_DOUBLE_EQ(column->Percentage(0), 0.25);
}

}  // namespace
