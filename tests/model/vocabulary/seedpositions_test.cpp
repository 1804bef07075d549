#include "model/vocabulary/seedpositions.h"

#include "foundation/exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace {

std::vector<int> Table(int size) {
  return SeedPositionTable(size);
}

bool Lower(int line, int size) {
  return line <= size / 2;
}

}  // namespace

TEST(SeedPositionTables, EveryTableIsAPermutationObeyingTheMirrorAndByeRules) {
  for (int size : SeedPositionTableSizes) {
    SCOPED_TRACE(size);
    const std::vector<int> t = Table(size);
    ASSERT_EQ(int(t.size()), size);
    std::vector<int> sorted = t;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(size);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(sorted, expected);
    for (int k = 1; k <= size / 2; ++k) {
      const int first = t[k - 1];
      const int partner = first % 2 == 1 ? first + 1 : first - 1;
      EXPECT_EQ(t[size - k], partner) << "bye rule at " << k;
      if (k % 2 == 0) {
        EXPECT_EQ(t[k - 1], size + 1 - t[k - 2]) << "mirror rule at " << k;
      }
    }
  }
}

TEST(SeedPositionTables, ReproduceThePrintedFullTables) {
  struct Case {
    int size;
    std::vector<int> order;
  } cases[] = {
      {2, {1, 2}},
      {4, {1, 4, 3, 2}},
      {8, {1, 8, 6, 3, 4, 5, 7, 2}},
      {16, {1, 16, 5, 12, 7, 10, 14, 3, 4, 13, 9, 8, 11, 6, 15, 2}},
      {32, {1, 32, 9,  24, 16, 17, 8,  25, 6,  27, 19, 14, 11, 22, 30, 3,
            4, 29, 21, 12, 13, 20, 28, 5,  26, 7,  18, 15, 23, 10, 31, 2}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Table(c.size), c.order) << c.size;
}

TEST(SeedPositionTables, OddPlacesOfTheFirstHalfAreTheSeedValues) {
  // Spot checks of the larger sizes against their printed seed values.
  struct Case {
    int size;
    std::vector<int> firstSeedValues;
    std::vector<int> lastSeedValues;
  } cases[] = {
      {64, {1, 17, 32, 16}, {35, 19, 62}},
      {128, {1, 33, 64, 32, 17}, {67, 35, 126}},
      {256, {1, 192, 97, 224}, {158, 67, 254}},
      {512, {1, 384, 193, 448}, {318, 131, 510}},
  };
  for (const Case& c : cases) {
    const std::vector<int> t = Table(c.size);
    std::vector<int> seeds;
    for (int place = 1; place < c.size / 2; place += 2)
      seeds.push_back(t[place - 1]);
    ASSERT_EQ(int(seeds.size()), c.size / 4) << c.size;
    EXPECT_TRUE(std::equal(c.firstSeedValues.begin(), c.firstSeedValues.end(), seeds.begin())) << c.size;
    EXPECT_TRUE(std::equal(c.lastSeedValues.rbegin(), c.lastSeedValues.rend(), seeds.rbegin())) << c.size;
  }
}

TEST(SeedPositionLine, LooksUpTheTableAndGivesOneForOtherSizes) {
  EXPECT_EQ(SeedPositionLine(8, 3), 6);
  EXPECT_EQ(SeedPositionLine(8, 8), 2);
  EXPECT_EQ(SeedPositionLine(512, 2), 512);
  EXPECT_EQ(SeedPositionLine(12, 1), 1);
  EXPECT_EQ(SeedPositionLine(0, 5), 1);
}

TEST(SeedPositionLine, PlaceOutsideTheTableIsARangeError) {
  EXPECT_THROW(SeedPositionLine(8, 0), ERangeError);
  EXPECT_THROW(SeedPositionLine(8, 9), ERangeError);
}

TEST(SeedPositionIndex, CountsFromTheEndOfTheFillOrder) {
  struct Case {
    int size, line, index;
  } cases[] = {{16, 2, 1}, {16, 1, 16}, {16, 16, 15}, {8, 6, 6}, {24, 1, 0}, {16, 17, 0}, {16, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(SeedPositionIndex(c.size, c.line), c.index) << c.size << " " << c.line;
}

TEST(SeedPositionIndex, InvertsSeedPositionLine) {
  for (int size : SeedPositionTableSizes)
    for (int n = 1; n <= size; ++n)
      ASSERT_EQ(SeedPositionIndex(size, SeedPositionLine(size, n)), size + 1 - n);
}

TEST(GroupQualifierLines, ReproducesTheWorkedResults) {
  struct Case {
    int groups;
    std::vector<int> lines;
  } cases[] = {
      {1, {1, 2}},
      {2, {1, 4, 2, 3}},
      {3, {1, 8, 6, 3, 4, 5}},
      {4, {1, 8, 6, 3, 7, 2, 4, 5}},
      {8, {1, 16, 5, 12, 7, 10, 14, 3, 15, 2, 6, 11, 8, 9, 4, 13}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GroupQualifierLines(c.groups), c.lines) << c.groups;
}

TEST(GroupQualifierLines, RunnersUpFaceTheOtherHalfForEveryGroupCount) {
  for (int n = 1; n <= 128; ++n) {
    SCOPED_TRACE(n);
    const std::vector<int> lines = GroupQualifierLines(n);
    ASSERT_EQ(int(lines.size()), 2 * n);
    int size = 2;
    while (size < 2 * n)
      size *= 2;
    EXPECT_EQ(std::set<int>(lines.begin(), lines.end()).size(), lines.size()) << "lines not distinct";
    for (int line : lines)
      EXPECT_TRUE(line >= 1 && line <= size) << line;
    for (int group = 1; group <= n; ++group) {
      const int winner = lines[group - 1];
      const int runnerUp = lines[2 * n - group];
      EXPECT_NE(Lower(winner, size), Lower(runnerUp, size)) << "group " << group;
    }
    // The winners take the first n places of the fill order.
    for (int group = 1; group <= n; ++group)
      EXPECT_EQ(lines[group - 1], SeedPositionLine(size, group));
  }
}

TEST(GroupQualifierLines, GroupCountOutsideTheTablesIsARangeError) {
  EXPECT_THROW(GroupQualifierLines(0), ERangeError);
  EXPECT_THROW(GroupQualifierLines(129), ERangeError);
}

TEST(SeedPositionStubs, NeverTreatAPositionAsSpecial) {
  EXPECT_EQ(EmptyHandler(32, 1, 5), nullptr);
  int32_t out = 77;
  EXPECT_FALSE(FalseHandler(32, 1, 5, out));
  EXPECT_EQ(out, 77);
}
