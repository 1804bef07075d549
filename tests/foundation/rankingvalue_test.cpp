#include "foundation/rankingvalue.h"

#include <gtest/gtest.h>

#include <limits>

TEST(RankingValue, OnlyPlainNumbersWithinTheRangeAreRead) {
  const struct {
    const char* Text;
    bool Whole;
    bool Read;
    double Value;
  } cases[] = {
      {"", true, true, 0},
      {"  ", false, true, 0},
      {"12", true, true, 12},
      {" 007 ", true, true, 7},
      {"2147483647", true, true, 2147483647},
      {"2147483648", true, false, 0},
      {"99999999999", true, false, 0},
      {"99999999999", false, false, 0},
      {"-5", true, false, 0},
      {"-5", false, false, 0},
      {"+5", true, false, 0},
      {"1e308", false, false, 0},
      {"1E3", false, false, 0},
      {"NaN", false, false, 0},
      {"INF", false, false, 0},
      {"12.5", false, true, 12.5},
      {"12,5", false, true, 12.5},
      {"12.5", true, false, 0},
      {"1.2.3", false, false, 0},
      {".5", false, false, 0},
      {"5.", false, false, 0},
      {"1 000", false, false, 0},
      {"0x10", true, false, 0},
      {"١٢", true, false, 0},  // Arabic-Indic digits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Text) + (c.Whole ? " (whole)" : ""));
    double value = -1;
    EXPECT_EQ(ReadRankingValue(QString::fromUtf8(c.Text), c.Whole, value), c.Read);
    EXPECT_EQ(value, c.Value);
  }
}

TEST(RankingValue, WorkbookNumbers) {
  EXPECT_TRUE(CheckRankingNumber(0, true));
  EXPECT_TRUE(CheckRankingNumber(12, true));
  EXPECT_FALSE(CheckRankingNumber(12.5, true));
  EXPECT_TRUE(CheckRankingNumber(12.5, false));
  EXPECT_FALSE(CheckRankingNumber(-1, false));
  EXPECT_FALSE(CheckRankingNumber(2147483648.0, true));
  EXPECT_FALSE(CheckRankingNumber(1e308, false));
  EXPECT_FALSE(CheckRankingNumber(std::numeric_limits<double>::quiet_NaN(), false));
  EXPECT_FALSE(CheckRankingNumber(std::numeric_limits<double>::infinity(), false));
  EXPECT_EQ(RankingValueRefusal(QStringLiteral("the rank"), QStringLiteral("-5"), true),
            QStringLiteral("the rank \"-5\" is no whole number from 0 to 2147483647"));
}
