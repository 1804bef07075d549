#include "foundation/displayformat.h"
#include "foundation/currency.h"
#include "foundation/datenames.h"
#include "foundation/programcontext.h"
#include "tests/support/localepin.h"

#include <gtest/gtest.h>

namespace {
class DisplayFormat : public ::testing::Test {
 protected:
  DisplayFormat() : FLocale(EnglishUS()) { FContext->Edition = edJX; }
  ~DisplayFormat() override {
    SetDateDisplayStyle(0);
    SetTimeDisplayStyle(0);
    ResetLocalizedDateNames();
  }

  TScopedProgramContext FContext;
  TScopedLocale FLocale;
};

// Thursday 25 December 2025, 14:05:09.007
const TDateTime Christmas = EncodeDate(2025, 12, 25) + EncodeTime(14, 5, 9, 7);
}  // namespace

TEST_F(DisplayFormat, DateStylesUnderAnEnglishLocale) {
  struct Case {
    uint8_t style;
    const char* text;
  } cases[] = {{0, "Thu 12/25/25"}, {1, "Thu"}, {2, "12/25/25"}, {3, "25 Dec 2025"}, {200, "Thu 12/25/25"}};
  for (const Case& c : cases) {
    SetDateDisplayStyle(c.style);
    EXPECT_EQ(FormatDateDisplay(Christmas), QString::fromUtf8(c.text)) << int(c.style);
    EXPECT_EQ(FormatDateDisplay(0), QString()) << int(c.style);
  }
}

TEST_F(DisplayFormat, TimeStylesAndMidnight) {
  const QString localeShortTime = QLocale().toString(QTime(14, 5), QLocale::ShortFormat);
  struct Case {
    uint8_t style;
    QString text;
  } cases[] = {{0, localeShortTime}, {1, "14:05"}, {2, "02:05 PM"}, {3, "14:05"}, {9, localeShortTime}};
  for (const Case& c : cases) {
    SetTimeDisplayStyle(c.style);
    EXPECT_EQ(FormatTimeDisplay(Christmas), c.text) << int(c.style);
    EXPECT_EQ(FormatTimeDisplay(EncodeDate(2025, 12, 25)), QString()) << int(c.style);
  }
  SetTimeDisplayStyle(2);
  EXPECT_EQ(FormatTimeDisplay(EncodeDate(2025, 12, 25) + EncodeTime(0, 30, 0, 0)), "12:30 AM");
}

TEST_F(DisplayFormat, DateTimeDisplayKeepsTheBlankWhenOnePartIsEmpty) {
  SetDateDisplayStyle(3);
  SetTimeDisplayStyle(1);
  EXPECT_EQ(FormatDateTimeDisplay(Christmas), "25 Dec 2025 14:05");
  EXPECT_EQ(FormatDateTimeDisplay(EncodeDate(2025, 12, 25)), "25 Dec 2025 ");
}

TEST_F(DisplayFormat, FixedRoutines) {
  EXPECT_EQ(FormatDayDate(Christmas), "Thu 12/25/25");
  EXPECT_EQ(FormatDayDate(0), "");
  EXPECT_EQ(FormatLongDayDate(Christmas), "Thursday 12/25/25");
  EXPECT_EQ(FormatLongDayDate(0), "");
  EXPECT_EQ(FormatShortDayName(0), "Sat");  // day 0 is 30 December 1899
  EXPECT_EQ(FormatShortTime(0), "00:00");
  EXPECT_EQ(FormatShortTime(Christmas), "14:05");
}

TEST_F(DisplayFormat, PatternTokens) {
  struct Case {
    const char* pattern;
    const char* text;
  } cases[] = {
      {"yyyy/mm/dd hh:nn:ss.zzz", "2025/12/25 14:05:09.007"},
      {"hh:mm", "14:05"},  // m right after an hour is minutes
      {"d-m-yy", "25-12-25"},
      {"mmmm dddd", "December Thursday"},
      {"dd-MMM-yyyy", "25-Dec-2025"},
      {"h AM/PM", "2 PM"},
      {"hh am/pm", "02 pm"},
      {"\"day\" d 'at' h", "day 25 at 14"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.pattern), Christmas), QString::fromUtf8(c.text))
        << c.pattern;
}

TEST_F(DisplayFormat, SeparatorsAndNamesFollowTheLocale) {
  TScopedLocale german(GermanGermany());
  SetDateDisplayStyle(3);
  EXPECT_EQ(FormatDateDisplay(Christmas),
            QLocale().monthName(12, QLocale::ShortFormat).prepend("25 ") + " 2025");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy", Christmas), "25.12.2025");
  TScopedLocale finnish(QLocale(QLocale::Finnish, QLocale::Finland));
  EXPECT_EQ(FormatShortTime(Christmas), "14.05");
}

TEST_F(DisplayFormat, FederationEditionsUseEnglishNamesWhateverTheLocale) {
  TScopedLocale german(GermanGermany());
  SetDateDisplayStyle(3);
  for (int edition : {edRERUD, edDEZURA, edMVJX, edRUREDI, edZIVOVA, edRURODE}) {
    TScopedProgramContext context;
    context->Edition = edition;
    EXPECT_EQ(FormatDateDisplay(Christmas), "25 Dec 2025") << edition;
    EXPECT_EQ(FormatDateTime("dddd mmmm", Christmas), "Thursday December") << edition;
  }
  EXPECT_NE(FormatDateDisplay(Christmas), "25 Dec 2025");  // back in the general edition
}

TEST_F(DisplayFormat, LoadedDateNamesHoldUntilReset) {
  TScopedLocale german(GermanGermany());
  LoadLocalizedDateNames();
  EXPECT_EQ(FormatDateTime("ddd dd mmm", Christmas), "Thu 25 Dec");
  ResetLocalizedDateNames();
  EXPECT_EQ(FormatDateTime("ddd", Christmas), QLocale().dayName(4, QLocale::ShortFormat));
}

TEST_F(DisplayFormat, DateRanges) {
  struct Case {
    TDateTime first, last;
    const char* text;
  } cases[] = {
      {EncodeDate(2025, 7, 3), EncodeDate(2025, 7, 3), "03 Jul 2025"},
      {EncodeDate(2025, 7, 3), EncodeDate(2025, 7, 5), "03 - 05 Jul 2025"},
      {EncodeDate(2025, 6, 30), EncodeDate(2025, 7, 2), "30 Jun - 02 Jul 2025"},
      {EncodeDate(2025, 12, 30), EncodeDate(2026, 1, 2), "30 Dec 2025 - 02 Jan 2026"},
      {EncodeDate(2024, 7, 3), EncodeDate(2025, 7, 3), "03 Jul 2024 - 03 Jul 2025"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatDateRange(c.first, c.last), QString::fromUtf8(c.text)) << c.text;
}

TEST_F(DisplayFormat, MoneyAmounts) {
  struct Case {
    QLocale locale;
    const char* amount;
    const char* currency;
    const char* fixed;
  } cases[] = {
      {EnglishUS(), "1234567.5", "$1,234,567.50", "1234567.50"},
      {EnglishUS(), "0.015", "$0.02", "0.02"},  // exact halves go to even, no binary drift
      {EnglishUS(), "0.025", "$0.02", "0.02"},
      {EnglishUS(), "-0.001", "$0.00", "0.00"},
      {GermanGermany(), "1234567.5", "1.234.567,50\u00a0€", "1234567,50"},
      {GermanGermany(), "-12.5", "-12,50\u00a0€", "-12,50"},
      {QLocale(QLocale::Japanese, QLocale::Japan), "1234.5", "￥1,234", "1234"},
  };
  for (const Case& c : cases) {
    TScopedLocale pin(c.locale);
    const Currency amount = Currency::Parse(QString::fromUtf8(c.amount));
    EXPECT_EQ(FormatCurrencyAmount(amount), QString::fromUtf8(c.currency))
        << c.amount << " " << c.locale.name().toStdString();
    EXPECT_EQ(FormatFixedAmount(amount), QString::fromUtf8(c.fixed))
        << c.amount << " " << c.locale.name().toStdString();
  }
}

TEST(LongTimeDisplay, CarriesNoTimeZone) {
  for (const QLocale& locale :
       {EnglishUS(), GermanGermany(), QLocale(QLocale::English, QLocale::UnitedKingdom)}) {
    TScopedLocale pin(locale);
    const QString text = FormatDateTime(QStringLiteral("tt"), EncodeTime(14, 30, 15, 0));
    EXPECT_TRUE(text.contains(QStringLiteral("30:15"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("UTC")) || text.contains(QStringLiteral("GMT")) ||
                 text.contains(QStringLiteral("Time")))
        << text.toStdString();
  }
}

TEST(ShortDateParsing, ReadsWhatTheDisplayShowsTheLocalesShortDateAndIso) {
  const int thisYear = QDate::currentDate().year();
  const QString nextYearShort = QStringLiteral("%1").arg((thisYear + 1) % 100, 2, 10, QLatin1Char('0'));
  const QLocale c = QLocale::c();  // "d MMM yyyy": a desk whose system sets no language
  const QLocale britain(QLocale::English, QLocale::UnitedKingdom);
  struct TCase {
    QLocale Locale;
    QString Text;
    TDateTime Expected;  // 0: no date
  };
  const TCase cases[] = {
      {GermanGermany(), QStringLiteral("17.03.1990"), EncodeDate(1990, 3, 17)},
      {GermanGermany(), QStringLiteral(" 1.2.2003 "), EncodeDate(2003, 2, 1)},
      {GermanGermany(), QStringLiteral("17.03.05"), EncodeDate(2005, 3, 17)},
      {GermanGermany(), QStringLiteral("17.03.") + nextYearShort, EncodeDate(thisYear + 1 - 100, 3, 17)},
      {GermanGermany(), QStringLiteral("17. März 1990"), EncodeDate(1990, 3, 17)},
      {GermanGermany(), QStringLiteral("31.02.2001"), 0},
      {GermanGermany(), QStringLiteral("17.13.1990"), 0},
      {c, QStringLiteral("5 Mar 2010"), EncodeDate(2010, 3, 5)},
      {c, QStringLiteral("5 march 2010"), EncodeDate(2010, 3, 5)},
      {c, QStringLiteral("Fri 5 Mar 2010"), EncodeDate(2010, 3, 5)},
      {c, QStringLiteral("05/03/2010"), EncodeDate(2010, 3, 5)},
      {c, QStringLiteral("5-3-10"), EncodeDate(2010, 3, 5)},
      {c, QStringLiteral("5 Mar"), 0},
      {c, QStringLiteral("5 Foo 2010"), 0},
      {c, QStringLiteral("5 Mar Apr 2010"), 0},
      {c, QStringLiteral("5 Mar 210"), 0},
      {britain, QStringLiteral("05/03/2010"), EncodeDate(2010, 3, 5)},
      {EnglishUS(), QStringLiteral("05/03/2010"), EncodeDate(2010, 5, 3)},
      {EnglishUS(), QStringLiteral("3/17/90"), EncodeDate(1990, 3, 17)},
      {EnglishUS(), QStringLiteral("Mar 17, 1990"), EncodeDate(1990, 3, 17)},
      {EnglishUS(), QStringLiteral("2010-03-05"), EncodeDate(2010, 3, 5)},
      {EnglishUS(), QStringLiteral("2010-3-5"), EncodeDate(2010, 3, 5)},
      {EnglishUS(), QStringLiteral("abc"), 0},
      {EnglishUS(), QStringLiteral(""), 0},
  };
  for (const TCase& k : cases) {
    TScopedLocale locale(k.Locale);
    const std::optional<TDateTime> date = ParseShortDate(k.Text);
    const std::string where = Std(k.Locale.name() + QStringLiteral(": ") + k.Text);
    if (k.Expected == 0) {
      EXPECT_FALSE(date) << where;
      continue;
    }
    ASSERT_TRUE(date) << where;
    EXPECT_EQ(*date, k.Expected) << where;
  }
  // What the display writes reads back, with the locale's month names or the string table's.
  TScopedProgramContext context;
  for (const int edition : {edJX, edDEZURA})
    for (const QLocale& locale :
         {c, britain, EnglishUS(), GermanGermany(), QLocale(QLocale::French, QLocale::France)}) {
      context->Edition = edition;
      TScopedLocale pin(locale);
      const QString shown = FormatDateTime(QStringLiteral("ddddd"), EncodeDate(1987, 11, 5));
      EXPECT_EQ(ParseShortDate(shown), EncodeDate(1987, 11, 5)) << Std(locale.name() + u' ' + shown);
      const QString day = FormatDayDate(EncodeDate(1987, 11, 5));
      EXPECT_EQ(ParseShortDate(day), EncodeDate(1987, 11, 5)) << Std(locale.name() + u' ' + day);
    }
}
