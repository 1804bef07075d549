#include "finance/sepachecks.h"
#include "foundation/exceptions.h"
#include "tests/support/localepin.h"

#include <gtest/gtest.h>

namespace {
struct TTextCase {
  const char* Name;
  const char* Text;
  bool Valid;
};

TEST(SepaChecks, IBAN) {
  const TTextCase cases[] = {
      {"Belgian, 16 characters", "BE68539007547034", true},
      {"Norwegian, 15 characters", "NO9386011117947", true},
      {"Dutch", "NL91ABNA0417164300", true},
      {"German", "DE89370400440532013000", true},
      {"British", "GB29NWBK60161331926819", true},
      {"Spanish", "ES9121000418450200051332", true},
      {"French, a letter inside, 27 characters", "FR1420041010050500013M02606", true},
      {"Italian, 27 characters", "IT60X0542811101000000123456", true},
      {"Maltese, 31 characters", "MT84MALT011000012345MTLCAST001S", true},
      {"Saint Lucian, 32 characters", "LC55HEMM000100010012001200023015", true},
      {"one digit changed", "NL91ABNA0417164301", false},
      {"check digits changed", "NL92ABNA0417164300", false},
      {"groups of four with blanks", "NL91 ABNA 0417 1643 00", false},
      {"lower-case bank code", "NL91abna0417164300", false},
      {"lower-case country", "nl91ABNA0417164300", false},
      {"leading blank", " NL91ABNA0417164300", false},
      {"14 characters", "NO938601111794", false},
      {"35 characters", "LC55HEMM000100010012001200023015123", false},
      {"letters for check digits", "NLAAABNA0417164300", false},
      {"other characters", "NL91ABNA04171643-0", false},
      {"empty", "", false},
  };
  for (const TTextCase& c : cases)
    EXPECT_EQ(IsValidIBAN(QString::fromLatin1(c.Text)), c.Valid) << c.Name;
}

TEST(SepaChecks, Modulo97CountsLettersAsTwoDigits) {
  EXPECT_EQ(TestModulo97(QString()), 0);
  EXPECT_EQ(TestModulo97(QStringLiteral("97")), 0);
  EXPECT_EQ(TestModulo97(QStringLiteral("98")), 1);
  // A is 10: "1A" is the number 110.
  EXPECT_EQ(TestModulo97(QStringLiteral("1A")), 110 % 97);
  EXPECT_EQ(TestModulo97(QStringLiteral("ABNA0417164300232191")), 1);
  try {
    TestModulo97(QStringLiteral("12 a"));
    ADD_FAILURE() << "no error for a blank and a lower-case letter";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), QStringLiteral("TestModulo97(12 a): invalid data"));
  }
}

TEST(SepaChecks, CountryLettersToDigits) {
  EXPECT_EQ(CountryLettersToDigits(QStringLiteral("NL")), QStringLiteral("2321"));
  EXPECT_EQ(CountryLettersToDigits(QStringLiteral("AZ")), QStringLiteral("1035"));
  EXPECT_EQ(CountryLettersToDigits(QStringLiteral("N1-l")), QStringLiteral("23"));
}

TEST(SepaChecks, BIC) {
  const TTextCase cases[] = {
      {"leading blank, 8 characters", " ABNANL2A", true},
      {"11 characters with branch", "DEUTDEFF500", true},
      {"trailing tab", "RABONL2U\t", true},
      {"10 characters", "ABNANL2AXX", false},
      {"digits only", "12345678", false},
      {"lower case", "abnanl2a", false},
      {"location starting with 1", "ABNANL1A", false},
      {"location ending with O", "ABNANL2O", false},
      {"blank inside", "ABNA NL2A", false},
      {"empty", "", false},
  };
  for (const TTextCase& c : cases)
    EXPECT_EQ(IsValidBIC(QString::fromLatin1(c.Text)), c.Valid) << c.Name;
}

TEST(SepaChecks, CreditorID) {
  const TTextCase cases[] = {
      {"Dutch", "NL69ZZZ123456780000", true},
      {"other business code", "NL69ABC123456780000", true},
      {"trailing blank", "NL69ZZZ123456780000 ", true},
      {"check digits 00", "NL00ZZZ123456780000", false},
      {"national id changed", "NL69ZZZ123456780001", false},
      {"German, 18 characters", "DE98ZZZ09999999999", false},
      {"leading blank", " NL69ZZZ123456780000", false},
      {"lower case inside the id", "NL69ZZZ12345678000a", false},
      {"20 characters", "NL69ZZZ1234567800000", false},
  };
  for (const TTextCase& c : cases)
    EXPECT_EQ(IsValidCreditorID(QString::fromLatin1(c.Text)), c.Valid) << c.Name;
}

TEST(SepaChecks, SepaText) {
  const struct {
    const char* Name;
    const char* Text;  // UTF-8
    const char* Expected;
  } cases[] = {
      {"umlaut", "Müller", "Muller"},
      {"acute and cedilla", "José François", "Jose Francois"},
      {"ampersand leaves both blanks", "Jansen & Zn", "Jansen  Zn"},
      {"apostrophe dropped", "O'Neil", "ONeil"},
      {"sharp s dropped", "Straße", "Strae"},
      {"allowed punctuation stays", "A(1)+b,c-d./e:f?", "A(1)+b,c-d./e:f?"},
      {"other punctuation dropped", "a;b=c!d\"e*", "abcde"},
      {"only non-Latin letters", "東京", ""},
      {"Cyrillic dropped", "Иван Ivan", " Ivan"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SepaText(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Expected)) << c.Name;
}
}  // namespace
