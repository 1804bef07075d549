#include "foundation/checkdigits.h"
#include "foundation/phonenumbers.h"
#include "foundation/programcontext.h"
#include "tests/support/localepin.h"

#include <gtest/gtest.h>

TEST(MemberNumbers, RuleOfEachOrganization) {
  struct Case {
    int organization;
    const char* number;
    bool valid;
  } cases[] = {
      {1, "12345679", true},
      {1, "12345678", false},
      {1, "012345679", true},  // its integer has 8 digits
      {1, "1234567", false},
      {1, "-1234567", false},  // eight characters, but not eight digits
      {1, "abcdefgh", false},
      {104, "12345679", true},
      {21, "12345678", false},
      {17, "100000001", true},
      {17, "123456783", true},
      {17, "123456789", false},
      {17, "012345678", false},  // the integer has only 8 digits
      {17, "000000000", false},
      {31, "61123456789", true},
      {31, "66000000000", true},
      {31, "6112345678", false},
      {31, "62123456789", false},
      {65, "12345678", true},
      {65, "1234567x", false},
      {65, "123456789", false},
      {0, "", true},
      {99, "anything", true},
  };
  for (const Case& c : cases) {
    TScopedProgramContext context;
    context->Organization = c.organization;
    EXPECT_EQ(IsValidMemberID(QString::fromLatin1(c.number)), c.valid) << c.organization << " " << c.number;
  }
}

TEST(DutchBankAccount, ElevenTestOnNineOrTenDigits) {
  struct Case {
    QString account;
    bool valid;
  } cases[] = {
      {"1234567", true},
      {"1", true},
      {"", false},
      {"12345678", false},
      {"123456789", true},
      {"123456788", false},
      {" 123456789 ", true},
      {"12 34", false},
      {"0123456789", true},
      {"2147483648", true},   // ten digits above the 32-bit range are weighed as digits
      {"9999999990", false},  // would read as 0 through a 32-bit value and pass
      {"12345678901", false},
      {QString(100, u'0'), false},  // overlong numbers never pass
      {QString(120, u'1'), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsValidDutchBankAccount(c.account), c.valid) << c.account.toStdString();
}

TEST(PhoneNumbers, NormalisedToInternationalDigits) {
  struct Case {
    const char* number;
    const char* countryCode;
    const char* result;
  } cases[] = {
      {"+31 (0)6 12345678", "31", "0031612345678"},
      {"+31 (0)6 12345678", "44", "0031612345678"},
      {"+31 (0)6 12345678", "", "0031612345678"},
      {"06-12345678", "31", "0031612345678"},
      {"612345678", "31", "0031612345678"},
      {"0031 6 12345678", "", "0031612345678"},
      {"12", "31", "003112"},
      {"1", "31", ""},
      {"12", "", ""},
      {"0612345678", "", ""},  // no country code: a national number stays unknown
      {"   ", "31", ""},
      {"00123", "31", ""},  // fewer than 6 digits
  };
  for (const Case& c : cases)
    EXPECT_EQ(NormalizePhoneNumber(QString::fromLatin1(c.number), QString::fromLatin1(c.countryCode)),
              QString::fromLatin1(c.result))
        << c.number << " / " << c.countryCode;
}
