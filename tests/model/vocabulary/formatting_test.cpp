#include "model/vocabulary/formatting.h"

#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "model/vocabulary/organization.h"
#include "tests/support/localepin.h"

#include <gtest/gtest.h>
#include <QLocale>

namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

// Sets the organization and its profile for one test.
class TScopedOrganization {
 public:
  explicit TScopedOrganization(int organization) : FProfile(OrganizationProfile()) {
    FContext->Organization = organization;
    InitOrganization();
  }
  ~TScopedOrganization() { OrganizationProfile() = FProfile; }

 private:
  TScopedProgramContext FContext;
  TOrganizationProfile FProfile;
};

}  // namespace

TEST(FloatToStrF, FormatsInTheFiveFloatFormats) {
  TScopedLocale locale(English);
  struct Case {
    double value;
    TFloatFormat format;
    int precision, digits;
    const char* text;
  } cases[] = {
      {1234.5, ffGeneral, 15, 0, "1234.5"},
      {1e20, ffGeneral, 15, 0, "1E20"},
      {1.5e-10, ffGeneral, 15, 0, "1.5E-10"},
      {0.0001, ffGeneral, 15, 0, "0.0001"},
      {0.00001, ffGeneral, 15, 0, "1E-5"},
      {123456, ffGeneral, 4, 2, "1.235E05"},
      {-2.5, ffGeneral, 15, 0, "-2.5"},
      {0, ffGeneral, 15, 0, "0"},
      {1234.56, ffExponent, 4, 2, "1.235E+03"},
      {-0.0123, ffExponent, 3, 0, "-1.23E-2"},
      {3.14159, ffFixed, 15, 2, "3.14"},
      {-3.456, ffFixed, 15, 2, "-3.46"},
      {-0.001, ffFixed, 15, 2, "0.00"},
      {42, ffFixed, 15, 0, "42"},
      {99999.4, ffFixed, 5, 1, "99999.4"},
      {123456.7, ffFixed, 5, 1, "1.2346E5"},
      {1234567.891, ffNumber, 15, 2, "1,234,567.89"},
      {-1234.5, ffNumber, 15, 1, "-1,234.5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Std(FloatToStrF(c.value, c.format, c.precision, c.digits)), c.text) << c.value;
}

TEST(FloatToStrF, UsesTheLocalesSeparators) {
  TScopedLocale locale(German);
  EXPECT_EQ(Std(FloatToStrF(1234567.891, ffNumber, 15, 2)), "1.234.567,89");
  EXPECT_EQ(Std(FloatToStrF(3.5, ffFixed, 15, 2)), "3,50");
  EXPECT_EQ(Std(FloatToStrF(123456.7, ffFixed, 5, 1)), "1,2346E5");
  EXPECT_EQ(Std(FormatFloatOrEmpty(ffFixed, 15, 2, 0)), "");
  EXPECT_EQ(Std(FormatFloatOrEmpty(ffFixed, 15, 2, 0.5)), "0,50");
}

TEST(NumberFormatting, PointsRankingsWeightsZRPAndUTR) {
  TScopedLocale locale(English);
  TScopedOrganization general(0);
  struct Case {
    const char* name;
    QString text;
    const char* expected;
  } cases[] = {
      {"points", FormatPoints(12.5), "12.50"},
      {"no points", FormatPoints(0), ""},
      {"points above the precision", FormatPoints(123456789.0), "1.2345679E8"},
      {"ranking", FormatRanking(999998), "999998"},
      {"no ranking", FormatRanking(999999), ""},
      {"beyond no ranking", FormatRanking(1000000), ""},
      {"weight", FormatDecimal1(72.25), "72.3"},
      {"no weight", FormatDecimal1(0), ""},
      {"ZRP", FormatZRP(3.27), "3.27"},
      {"ZRP above the precision", FormatZRP(12345.6), "1.235E4"},
      {"UTR", FormatUTR(16.5), "16.50"},
      {"no UTR", FormatUTR(0), ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Std(c.text), c.expected) << c.name;
}

TEST(NumberFormatting, OrganizationDecimals) {
  TScopedLocale locale(English);
  {
    TScopedOrganization org(69);
    EXPECT_EQ(Std(FormatPoints(12.5)), "12.5000");
  }
  for (int org : {17, 72}) {
    TScopedOrganization scoped(org);
    EXPECT_EQ(Std(FormatZRP(3.27)), "3.3") << org;
  }
}

TEST(FormatRating, PerOrganization) {
  TScopedLocale locale(English);
  struct Case {
    int organization;
    double rating;
    const char* text;
  } cases[] = {
      {0, 0, ""},        {0, 4.5, "4.5000"}, {89, 4.5, "4.50"}, {0, 123456.5, "1.2346E5"},
      {17, 4.1, "4.1"},  {17, 10.2, "10.2"}, {17, 11.0, "G1*"}, {17, 11.2, "G2"},
      {17, 12.0, "O1*"}, {17, 12.4, "O4"},   {17, 13.1, "R1"},  {17, 13.4, "R4"},
      {17, 13.0, ""},    {17, 11.5, ""},     {17, 1e12, ""},    {17, 0, ""},
  };
  for (const Case& c : cases) {
    TScopedOrganization org(c.organization);
    EXPECT_EQ(Std(FormatRating(c.rating)), c.text) << c.organization << " " << c.rating;
  }
}

TEST(ParseRating, AcceptsEitherSeparatorAndTheLetterCodes) {
  struct Case {
    int organization;
    const char* text;
    double value;
  } cases[] = {
      {0, "4.5", 4.5},    {0, "4,5", 4.5},   {0, " 4.5\t", 4.5}, {0, "abc", 0},     {0, "", 0},
      {0, "G2", 0},       {0, "1.234,5", 0}, {17, "g3", 11.3},   {17, "G1*", 11.0}, {17, "O1*", 12.0},
      {17, "R3", 13.3},   {17, "G5", 0},     {17, "X1", 0},      {17, "G", 0},      {17, "Gx", 0},
      {17, " o4 ", 12.4}, {17, "4.5", 4.5},
  };
  for (const QLocale& l : {English, German}) {
    TScopedLocale locale(l);
    for (const Case& c : cases) {
      TScopedOrganization org(c.organization);
      EXPECT_DOUBLE_EQ(ParseRating(QString::fromUtf8(c.text)), c.value)
          << c.organization << " '" << c.text << "'";
    }
  }
}

TEST(ParseRating, LetterCodesRoundTripExceptRWithAStar) {
  TScopedLocale locale(English);
  TScopedOrganization org(17);
  for (const char* text : {"G1*", "G1", "G4", "O1*", "O2", "R1", "R4"})
    EXPECT_EQ(Std(FormatRating(ParseRating(QString::fromUtf8(text)))), text);
  EXPECT_EQ(Std(FormatRating(ParseRating(QStringLiteral("R1*")))), "");
}

TEST(LTARatingOrdinal, OrdersTheRatingsByStrength) {
  struct Case {
    double rating;
    int ordinal;
  } cases[] = {{1.1, 1},   {1.2, 2},   {2.1, 3},   {2.2, 4},   {10.1, 19}, {10.2, 20},
               {11.0, 21}, {11.4, 25}, {12.0, 26}, {12.4, 30}, {13.1, 31}, {13.4, 34},
               {1.3, 0},   {13.0, 0},  {0, 0},     {11.5, 0},  {1e300, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(LTARatingOrdinal(c.rating), c.ordinal) << c.rating;
}

TEST(FormatZeroPadded, PadsToTheReferencesWidth) {
  struct Case {
    int value, reference;
    const char* text;
  } cases[] = {{5, 12, "05"},     {5, 100, "005"}, {7, 1000, "0007"}, {1234, 12, "1234"},
               {-5, 100, "-005"}, {5, -12, "005"}, {0, 9, "0"}};
  for (const Case& c : cases)
    EXPECT_EQ(Std(FormatZeroPadded(c.value, c.reference)), c.text) << c.value << " " << c.reference;
}

TEST(FormatDisplayDate, FederationPatternOrTheLocalesShortDate) {
  TScopedLocale locale(English);
  TScopedProgramContext context;
  const TDateTime date = EncodeDate(2024, 3, 5);
  struct Case {
    int edition;
    TDateTime date;
    const char* text;
  } cases[] = {
      {edDEZURA, date, "05 Mar 2024"},
      {edMVJX, date, "05 Mar 2024"},
      {edRURODE, date + 0.75, "05 Mar 2024"},
      {edJX, date, "3/5/24"},
      {edJX, 0, ""},
      {edDEZURA, 0, ""},
  };
  for (const Case& c : cases) {
    context->Edition = c.edition;
    EXPECT_EQ(Std(FormatDisplayDate(c.date)), c.text) << c.edition;
  }
}
