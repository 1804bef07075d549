#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "foundation/exceptions.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "foundation/randomsource.h"
#include "foundation/win1252.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>
#include <QDateTime>

#include <random>

TEST(Round, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double in;
    int64_t out;
  } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, 0},     {-1.5, -2},
               {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {1e15 + 0.5, 1000000000000000}};
  for (const Case& c : cases)
    EXPECT_EQ(Round(c.in), c.out) << c.in;
}

TEST(Round, OverflowIsAnError) {
  EXPECT_THROW(Round(1e19), EIntOverflow);
  EXPECT_THROW(Round(std::numeric_limits<double>::quiet_NaN()), EIntOverflow);
  EXPECT_THROW(RoundInt(2147483647.6), EIntOverflow);
  EXPECT_EQ(RoundInt(-2147483648.4), INT32_MIN);
  EXPECT_THROW(CheckedAdd(INT32_MAX, 1), EIntOverflow);
  EXPECT_THROW(CheckedSub(INT32_MIN, 1), EIntOverflow);
  EXPECT_THROW(CheckedMul(65536, 32768), EIntOverflow);
  EXPECT_EQ(CheckedMul(-65536, 32768), INT32_MIN);
}

TEST(DateTime, EncodesAndDecodesAroundDayZero) {
  struct Case {
    int y, m, d;
    double days;
    int dayOfWeek;
  } cases[] = {{1899, 12, 30, 0, 7},    {1899, 12, 29, -1, 6},    {1900, 1, 1, 2, 2},
               {2000, 2, 29, 36585, 3}, {2026, 12, 13, 46369, 1}, {1, 1, 1, -693593, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.days);
    int y, m, d;
    DecodeDate(ComposeDateTime(c.days, 0.75), y, m, d);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(d, c.d);
    EXPECT_EQ(DayOfWeek(c.days), c.dayOfWeek) << c.days;
  }
  EXPECT_THROW(EncodeDate(2025, 2, 29), EConvertError);
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
}

TEST(DateTime, SplitsRoundToTheMillisecond) {
  int h, n, s, ms;
  DecodeTime(10.0 / 24.0, h, n, s, ms);
  EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + ms, 100000000);
  // Just below midnight rounds up into the next day.
  TDateTime almost = EncodeDate(2026, 1, 1) + (MSecsPerDay - 0.4) / MSecsPerDay;
  EXPECT_EQ(DateOf(almost), EncodeDate(2026, 1, 2));
  EXPECT_EQ(TimeOf(almost), 0.0);
  // Before day zero the fraction still counts forward from midnight.
  EXPECT_EQ(ToQDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
  EXPECT_EQ(ComposeDateTime(-1, 0.25), -1.25);
  TDateTime t = ComposeDateTime(EncodeDate(2024, 7, 1), EncodeTime(13, 45, 12, 345));
  EXPECT_EQ(ToQDateTime(t), QDateTime(QDate(2024, 7, 1), QTime(13, 45, 12, 345)));
  EXPECT_DOUBLE_EQ(FromQDateTime(ToQDateTime(t)), t);
  EXPECT_EQ(FromQDate(QDate()), 0.0);
}

TEST(Currency, ParsesDecimalsExactly) {
  struct Case {
    const char* text;
    bool ok;
    int64_t raw;
  } cases[] = {
      {"12.3456", true, 123456},
      {"-0.5", true, -5000},
      {"0,1", true, 1000},
      {" 7 ", true, 70000},
      {"1.23455", true, 12346},
      {"1.23445", true, 12344},
      {"1.234451", true, 12345},
      {"+3", true, 30000},
      {".5", true, 5000},
      {"", false, 0},
      {"-", false, 0},
      {"1.2.3", false, 0},
      {"12a", false, 0},
      {"922337203685477.5807", true, INT64_MAX},
      {"922337203685477.5808", false, 0},
  };
  for (const Case& c : cases) {
    Currency v;
    EXPECT_EQ(Currency::TryParse(QString::fromUtf8(c.text), v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v.Raw(), c.raw) << c.text;
    }
  }
  EXPECT_THROW(Currency::Parse(QStringLiteral("x")), EConvertError);
}

TEST(Currency, FormatsAndAddsWithoutDrift) {
  Currency sum;
  for (int i = 0; i < 1000; ++i)
    sum += Currency::Parse(QStringLiteral("0.10"));
  EXPECT_EQ(sum.ToString(), QStringLiteral("100.00"));
  EXPECT_EQ(Currency::FromRaw(12345).ToString(3), QStringLiteral("1.234"));  // half to even
  EXPECT_EQ(Currency::FromRaw(12355).ToString(3), QStringLiteral("1.236"));
  EXPECT_EQ(Currency::FromRaw(-5000).ToString(0), QStringLiteral("0"));
  EXPECT_EQ(Currency::FromRaw(-15000).ToString(0), QStringLiteral("-2"));
  EXPECT_EQ(Currency::FromDouble(19.99).Raw(), 199900);
  EXPECT_THROW(Currency::FromRaw(INT64_MAX) + Currency::FromRaw(1), EIntOverflow);
}

TEST(Win1252, RoundTripsEveryByte) {
  QByteArray all;
  for (int b = 0; b < 256; ++b)
    all.append(static_cast<char>(b));
  QString text = FromWin1252(all);
  EXPECT_EQ(text[0x80], QChar(0x20AC));
  EXPECT_EQ(text[0x81], QChar(0x81));
  EXPECT_EQ(text[0x9F], QChar(0x178));
  EXPECT_EQ(text[0xE9], QChar(0xE9));
  EXPECT_EQ(ToWin1252(text), all);
  EXPECT_EQ(ToWin1252(QString::fromUtf8("a\u0107\u20AC")), QByteArray("a?\x80"));
  EXPECT_FALSE(IsWin1252Encodable(QString::fromUtf8("\u0107")));
}

TEST(RandomBetween, StaysInRangeAndRejectsHugeRanges) {
  TScriptedRandom random{0, 11, 99};
  EXPECT_EQ(RandomBetween(random, 5, 5), 5);
  EXPECT_EQ(RandomBetween(random, -3, 3), 1);   // -3 + 11 % 7
  EXPECT_EQ(RandomBetween(random, 1, 10), 10);  // 1 + 99 % 10
  TRandomSource seeded(42);
  for (int i = 0; i < 1000; ++i) {
    int v = RandomBetween(seeded, -2, 2);
    EXPECT_GE(v, -2);
    EXPECT_LE(v, 2);
  }
  EXPECT_THROW(RandomBetween(seeded, INT32_MIN, INT32_MAX), EIntOverflow);
}

// A logged seed must replay a draw on any platform: the mapping onto a range is our own.
TEST(RandomSource, ASeedGivesTheSameNumbersEverywhere) {
  TRandomSource seeded(42);
  std::vector<uint32_t> values;
  for (int i = 0; i < 6; ++i)
    values.push_back(seeded.Below(1000));
  EXPECT_EQ(values, (std::vector<uint32_t>{755, 639, 752, 136, 903, 94}));
  TRandomSource other(7);
  EXPECT_EQ(other.Below(2), 1u);
  EXPECT_EQ(other.Below(0xFFFFFFFFu), 4077217619u);
  EXPECT_EQ(other.Below(999), 117u);
  EXPECT_EQ(other.Below(0), 0u);
}

// The generator is the standard's 64-bit Mersenne twister: its words for a seed, across
// several renewals of its state, and the same again when seeded anew in place, alone or four
// at once.
TEST(RandomSource, TheTwisterGivesTheStandardWordsAndReseedsInPlace) {
  for (uint64_t seed : {uint64_t(0), uint64_t(1), uint64_t(5489), uint64_t(0xFFFFFFFFu), ~uint64_t(0)}) {
    std::mt19937_64 standard(seed);
    TMersenneTwister64 ours(seed);
    for (int i = 0; i < 1000; ++i)
      ASSERT_EQ(ours(), standard()) << "seed " << seed << ", word " << i;
  }
  TRandomSource reseeded(1);
  for (int i = 0; i < 700; ++i)
    reseeded.Below(999);
  reseeded.Reseed(42);
  TRandomSource fresh(42);
  for (int i = 0; i < 700; ++i)
    ASSERT_EQ(reseeded.Below(1000 + i), fresh.Below(1000 + i)) << i;
  // Four seeded at once, one of them used before, are four seeded one by one.
  TRandomSource a(3), b(4), c(5), d(6);
  for (int i = 0; i < 400; ++i)
    b.Below(999);
  const uint64_t seeds[4] = {0, 42, 5489, ~uint64_t(0)};
  TRandomSource* const four[4] = {&a, &b, &c, &d};
  TRandomSource::ReseedFour(four, seeds);
  for (int g = 0; g < 4; ++g) {
    TRandomSource alone(seeds[g]);
    for (int i = 0; i < 700; ++i)
      ASSERT_EQ(four[g]->Below(999), alone.Below(999)) << "seed " << seeds[g] << ", draw " << i;
  }
}

TEST(ProgramContext, ScopedContextRestoresTheEdition) {
  int before = Edition();
  {
    TScopedProgramContext scope;
    scope->Edition = edMVJX;
    EXPECT_EQ(EditionCode(), QStringLiteral("MVJX"));
    EXPECT_TRUE(IsFederationEdition());
    scope->Edition = 3;
    EXPECT_EQ(EditionCode(), QStringLiteral("JX"));
    EXPECT_FALSE(IsFederationEdition());
  }
  EXPECT_EQ(Edition(), before);
  EXPECT_NE(Program().Clock, nullptr);
}
