#include "federation/soapvalues.h"

#include <gtest/gtest.h>

TEST(SoapDateTime, ReadsEveryZoneFormAndWritesItBack) {
  struct TCase {
    const char* Text;
    const char* Written;
    TSoapDateTime::TZone Zone;
    int Offset;
  } cases[] = {
      {"2024-05-01T10:00:00", "2024-05-01T10:00:00", TSoapDateTime::TZone::None, 0},
      {"2024-05-01T10:00:00Z", "2024-05-01T10:00:00Z", TSoapDateTime::TZone::Utc, 0},
      {"2024-05-01T10:00:00+02:00", "2024-05-01T10:00:00+02:00", TSoapDateTime::TZone::Offset, 120},
      {"2024-05-01T23:59:59-05:30", "2024-05-01T23:59:59-05:30", TSoapDateTime::TZone::Offset, -330},
      {"2024-05-01T10:00:00+14:00", "2024-05-01T10:00:00+14:00", TSoapDateTime::TZone::Offset, 840},
      {"2024-05-01T10:00:00.1234567Z", "2024-05-01T10:00:00.123Z", TSoapDateTime::TZone::Utc, 0},
      {"2024-05-01T10:00:00.5", "2024-05-01T10:00:00.5", TSoapDateTime::TZone::None, 0},
      {"2024-05-01T10:00:00.000", "2024-05-01T10:00:00", TSoapDateTime::TZone::None, 0},
      {" \n2024-05-01T10:00:00Z\t", "2024-05-01T10:00:00Z", TSoapDateTime::TZone::Utc, 0},
      {"0001-01-01T00:00:00", "0001-01-01T00:00:00", TSoapDateTime::TZone::None, 0},
      {"2024-02-29T00:00:00", "2024-02-29T00:00:00", TSoapDateTime::TZone::None, 0},
  };
  for (const TCase& c : cases) {
    TSoapDateTime value;
    ASSERT_TRUE(TSoapDateTime::TryParse(QString::fromLatin1(c.Text), value)) << c.Text;
    EXPECT_EQ(value.Zone, c.Zone) << c.Text;
    EXPECT_EQ(value.OffsetMinutes, c.Offset) << c.Text;
    EXPECT_EQ(value.ToXml().toStdString(), c.Written) << c.Text;
  }
}

TEST(SoapDateTime, RefusesWhatIsNoDateTime) {
  const char* texts[] = {"",
                         "2024-05-01",
                         "2024-05-01T10:00",
                         "2024-13-01T00:00:00",
                         "2024-02-30T00:00:00",
                         "2023-02-29T00:00:00",
                         "2024-05-01T24:00:00",
                         "2024-05-01T10:60:00",
                         "2024-05-01 10:00:00",
                         "2024-05-01T10:00:00.Z",
                         "2024-05-01T10:00:00+15:00",
                         "2024-05-01T10:00:00+0200",
                         "2024-05-01T10:00:00ZZ",
                         "-2024-05-01T10:00:00",
                         "12024-05-01T10:00:00",
                         "0000-01-01T00:00:00",
                         "2024-05-01T10:00:00\u0660"};
  for (const char* text : texts) {
    TSoapDateTime value;
    EXPECT_FALSE(TSoapDateTime::TryParse(QString::fromUtf8(text), value)) << text;
  }
}

TEST(SoapDateTime, DayNumbersKeepTheirWallClockAndUtcMovesByTheOffset) {
  const TDateTime local = EncodeDate(2025, 6, 1) + EncodeTime(14, 3, 9, 250);
  const TSoapDateTime utc = TSoapDateTime::Utc(local);
  EXPECT_EQ(utc.ToXml(), QStringLiteral("2025-06-01T14:03:09.25Z"));
  EXPECT_EQ(utc.AsDateTime(), local);

  TSoapDateTime offset;
  ASSERT_TRUE(TSoapDateTime::TryParse(u"2025-06-01T01:30:00+02:00", offset));
  EXPECT_EQ(offset.AsDateTime(), EncodeDate(2025, 6, 1) + EncodeTime(1, 30, 0, 0));
  EXPECT_NEAR(offset.AsUtc(), EncodeDate(2025, 5, 31) + EncodeTime(23, 30, 0, 0), 1e-9);
  // An unset value is the service's least date.
  EXPECT_EQ(TSoapDateTime().ToXml(), QStringLiteral("0001-01-01T00:00:00"));
}

TEST(SoapDecimal, KeepsTheExactTextItRead) {
  struct TCase {
    const char* Text;
    const char* Kept;
  } cases[] = {{"12.50", "12.50"}, {"-0.0001", "-0.0001"},
               {"+3", "+3"},       {".5", ".5"},
               {"5.", "5."},       {" 7 ", "7"},
               {"0", "0"},         {"123456789012345678901234.5", "123456789012345678901234.5"}};
  for (const TCase& c : cases) {
    TSoapDecimal value;
    ASSERT_TRUE(TSoapDecimal::TryParse(QString::fromLatin1(c.Text), value)) << c.Text;
    EXPECT_EQ(value.Text().toStdString(), c.Kept);
  }
  for (const char* text : {"", " ", "-", ".", "1e3", "1,5", "1.2.3", "NaN", "INF", "0x10", "1 2"}) {
    TSoapDecimal value;
    EXPECT_FALSE(TSoapDecimal::TryParse(QString::fromLatin1(text), value)) << text;
  }
}

TEST(SoapDecimal, AmountsTravelWithoutBinaryRounding) {
  struct TCase {
    const char* Amount;
    const char* Text;
  } cases[] = {
      {"12.5", "12.5"}, {"-3", "-3"}, {"0.0001", "0.0001"}, {"0", "0"}, {"1234567.8901", "1234567.8901"}};
  for (const TCase& c : cases)
    EXPECT_EQ(TSoapDecimal::FromCurrency(Currency::Parse(QString::fromLatin1(c.Amount))).Text().toStdString(),
              c.Text);
  EXPECT_EQ(TSoapDecimal::FromDouble(0.1).Text(), QStringLiteral("0.1"));
  EXPECT_EQ(TSoapDecimal::FromDouble(-2.5).Text(), QStringLiteral("-2.5"));
  EXPECT_EQ(TSoapDecimal::FromDouble(1e20).Text(), QStringLiteral("100000000000000000000"));

  TSoapDecimal read;
  ASSERT_TRUE(TSoapDecimal::TryParse(u"12.34565", read));
  EXPECT_EQ(read.AsCurrency(), Currency::Parse(QStringLiteral("12.3456")));  // half to even
  EXPECT_DOUBLE_EQ(read.AsDouble(), 12.34565);
}
