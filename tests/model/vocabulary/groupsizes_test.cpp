#include "model/vocabulary/groupsizes.h"

#include "foundation/datetime.h"
#include "foundation/exceptions.h"

#include <gtest/gtest.h>

TEST(CalculateGroupSizes, PinnedCases) {
  struct Case {
    const char* name;
    int method, entries, max;
    TGroupSizes expected;
  } cases[] = {
      {"maximum 0", 1, 10, 0, {0, 0, 0}},
      {"no entries", 1, 0, 4, {0, 0, 0}},
      {"a single entry makes a group of two", 1, 1, 4, {2, 1, 0}},
      {"five entries stay one group", 1, 5, 3, {5, 1, 0}},
      {"six entries, maximum 3", 1, 6, 3, {3, 2, 0}},
      {"entries within the maximum", 2, 8, 8, {8, 1, 0}},
      {"10 by 4, minimal", 1, 10, 4, {4, 1, 2}},
      {"10 by 4, even: 3 groups stay", 2, 10, 4, {4, 1, 2}},
      {"14 by 4, even", 2, 14, 4, {4, 2, 2}},
      {"13 by 5, even: a fourth group", 2, 13, 5, {4, 1, 3}},
      {"20 by 4, powers of two", 3, 20, 4, {5, 4, 0}},
      {"7 by 4, minimal", 1, 7, 4, {4, 1, 1}},
      {"31 by 4, minimal", 1, 31, 4, {4, 7, 1}},
      {"9 by 4, even: 9/4 below 3", 2, 9, 4, {3, 3, 0}},
      {"12 by 4, even", 2, 12, 4, {3, 4, 0}},
      {"17 by 4, even: 17/6 below 3", 2, 17, 4, {4, 2, 3}},
      {"18 by 4, even: six groups", 2, 18, 4, {3, 6, 0}},
      {"6 by 4, powers of two", 3, 6, 4, {3, 2, 0}},
      {"11 by 4, powers of two", 3, 11, 4, {6, 1, 1}},
      {"13 by 4, powers of two", 3, 13, 4, {4, 1, 3}},
      {"24 by 4, powers of two", 3, 24, 4, {3, 8, 0}},
      {"32 by 3, powers of two ignore the maximum", 3, 32, 3, {4, 8, 0}},
      {"200 by 4, powers of two", 3, 200, 4, {4, 8, 56}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CalculateGroupSizes(c.method, c.entries, c.max), c.expected) << c.name;
}

TEST(CalculateGroupSizes, GroupsAddUpToTheEntriesFor3To32) {
  for (int method = 1; method <= 3; ++method)
    for (int max = 3; max <= 8; ++max)
      for (int n = 3; n <= 32; ++n) {
        const TGroupSizes g = CalculateGroupSizes(method, n, max);
        SCOPED_TRACE(testing::Message() << "method " << method << " max " << max << " entries " << n);
        EXPECT_EQ(g.Full * g.Size + g.Short * (g.Size - 1), n);
        EXPECT_GE(g.Full, 1);
        if (method == 1 && n > 5) {
          EXPECT_LE(g.Size, max) << "minimal groups never exceed the maximum";
        }
        if (n > 5 && n > max) {
          EXPECT_GE(g.Size - 1, 2) << "no group shrinks below three";
        }
      }
}

TEST(NextPowerOfTwo, SmallestPowerNotBelow) {
  struct Case {
    int n, result;
  } cases[] = {{-7, 1}, {0, 1}, {1, 1}, {2, 2}, {5, 8}, {16, 16}, {17, 32}, {1 << 30, 1 << 30}};
  for (const Case& c : cases)
    EXPECT_EQ(NextPowerOfTwo(c.n), c.result) << c.n;
  EXPECT_THROW(NextPowerOfTwo((1 << 30) + 1), EIntOverflow);
}

TEST(GroupLetters, RepeatsTheLetterAndPadsToTheWidestName) {
  struct Case {
    int number, highest;
    const char* text;
  } cases[] = {{1, 1, "A"},   {26, 26, "Z"}, {27, 27, "AA"}, {28, 28, "BB"},  {53, 53, "AAA"},
               {1, 30, " A"}, {2, 27, " B"}, {1, 53, "  A"}, {27, 53, " AA"}, {0, 5, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(GroupLetters(c.number, c.highest).toStdString(), c.text) << c.number << "/" << c.highest;
}

TEST(CompareFinalPositions, OrdersByFirstThenLastPlace) {
  struct Case {
    int a1, a2, b1, b2, result;
  } cases[] = {{1, 1, 2, 2, -1}, {3, 4, 3, 4, 0}, {5, 8, 3, 4, 1}, {3, 4, 3, 3, 1}, {0, 0, 0, 1, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(CompareFinalPositions(c.a1, c.a2, c.b1, c.b2), c.result);
  EXPECT_THROW(CompareFinalPositions(30000, 0, 1, 1), EIntOverflow);
}

TEST(FullYearsBetween, AgeOnTheSecondDate) {
  struct Case {
    int y1, m1, d1, y2, m2, d2, years;
  } cases[] = {
      {2012, 2, 29, 2013, 2, 28, 0}, {2012, 2, 29, 2013, 3, 1, 1},  {2000, 6, 15, 2010, 6, 15, 10},
      {2000, 6, 15, 2010, 6, 14, 9}, {2000, 6, 15, 2000, 6, 15, 0}, {2000, 12, 31, 2001, 1, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FullYearsBetween(EncodeDate(c.y1, c.m1, c.d1), EncodeDate(c.y2, c.m2, c.d2)), c.years)
        << c.y1 << "-" << c.m1 << "-" << c.d1 << " to " << c.y2 << "-" << c.m2 << "-" << c.d2;
}

TEST(ConsolationAllowedWithPlayoff, RefusesPlayoffsOfTheWholeOrHalfTheDraw) {
  struct Case {
    int consolation, playOff, mainDraw;
    bool allowed;
  } cases[] = {
      {0, 32, 32, true},  {1, 32, 32, false}, {2, 32, 32, false}, {7, 32, 32, false},
      {2, 16, 32, false}, {5, 16, 32, false}, {1, 16, 32, true},  {3, 16, 32, true},
      {2, 8, 32, true},   {2, 8, 17, false},  {1, 0, 32, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConsolationAllowedWithPlayoff(c.consolation, c.playOff, 4, 3, c.mainDraw), c.allowed)
        << c.consolation << " " << c.playOff << " " << c.mainDraw;
}
