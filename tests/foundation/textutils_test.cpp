#include "foundation/textutils.h"
#include "foundation/emailaddress.h"
#include "tests/support/localepin.h"

#include <gtest/gtest.h>

TEST(TextUtils, CapitalizeWords) {
  struct Case {
    QString in, out;
  } cases[] = {
      {"o'NEIL-smith van DER berg", "O'Neil-Smith Van Der Berg"},
      {"ÉLODIE müller", "Élodie Müller"},
      {"2nd round", "2Nd Round"},  // a digit is no letter, so the next one is upper case
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CapitalizeWords(c.in), c.out);
}

TEST(TextUtils, RemoveDiacritics) {
  struct Case {
    QString in, out;
  } cases[] = {
      {"Müller", "Muller"},     {"Šárka", "Sarka"}, {"Straße", "Straße"}, {"Søren", "Søren"},
      {"Ångström", "Angstrom"}, {"", ""},           {"plain", "plain"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RemoveDiacritics(c.in), c.out);
}

TEST(TextUtils, CompareTextIgnoreAccents) {
  EXPECT_EQ(CompareTextIgnoreAccents("Müller", "MULLER"), 0);
  EXPECT_EQ(CompareTextIgnoreAccents("zoë", "ZOE"), 0);
  EXPECT_LT(CompareTextIgnoreAccents("abc", "abd"), 0);
  EXPECT_GT(CompareTextIgnoreAccents("abcd", "ABC"), 0);
  EXPECT_NE(CompareTextIgnoreAccents("ø", "o"), 0);  // no decomposition
}

TEST(TextUtils, RemoveInvalidFileNameChars) {
  EXPECT_EQ(RemoveInvalidFileNameChars("a/b:c.txt"), "abc.txt");
  EXPECT_EQ(RemoveInvalidFileNameChars("\"'*/:;<=>?\\|"), "");
  EXPECT_EQ(RemoveInvalidFileNameChars(QString("x\ty..z")), QString("x\ty..z"));
}

TEST(TextUtils, StrToFloatAnySeparatorUnderEitherLocale) {
  for (const QLocale& locale : {EnglishUS(), GermanGermany()}) {
    TScopedLocale pin(locale);
    EXPECT_DOUBLE_EQ(StrToFloatAnySeparator("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(StrToFloatAnySeparator("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(StrToFloatAnySeparator("-20"), -20.0);
    EXPECT_DOUBLE_EQ(StrToFloatAnySeparator("abc"), 0.0);
    EXPECT_DOUBLE_EQ(StrToFloatAnySeparator(""), 0.0);
    EXPECT_DOUBLE_EQ(StrToFloatAnySeparator("1.234,5"), 0.0);  // two separators: no number
  }
}

TEST(TextUtils, IntToStrOrEmpty) {
  EXPECT_EQ(IntToStrOrEmpty(0), "");
  EXPECT_EQ(IntToStrOrEmpty(-3), "-3");
  EXPECT_EQ(IntToStrOrEmpty(42), "42");
}

TEST(TextUtils, LeftWholeCharactersEndsAtAWholeCluster) {
  const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xBE");  // one character, two UTF-16 units
  const QString a254(254, u'a');
  const QString accented = QStringLiteral("e\u0301");                                        // 2 units
  const QString flag = QString::fromUtf8("\xF0\x9F\x87\xB3\xF0\x9F\x87\xB1");                // NL, 4 units
  const QString family = QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");  // 5 units
  const QString zalgo = QStringLiteral("a") + QString(300, QChar(0x0301));
  struct TCase {
    const char* Name;
    QString Text;
    qsizetype Size;
    QString Expected;
  } cases[] = {
      {"pair across the limit is dropped whole", a254 + emoji, 255, a254},
      {"pair ending at the limit stays", QString(253, u'a') + emoji, 255, QString(253, u'a') + emoji},
      {"short text unchanged", QStringLiteral("abc"), 255, QStringLiteral("abc")},
      {"plain text cut at the limit", QStringLiteral("abcdef"), 4, QStringLiteral("abcd")},
      {"pair at the very start of a one-unit cut", emoji + QStringLiteral("x"), 1, QString()},
      {"lone high surrogate at the end is kept", QString(3, u'a') + QChar(0xD83C), 4,
       QString(3, u'a') + QChar(0xD83C)},
      {"size 0", QStringLiteral("abc"), 0, QString()},
      {"combining accent across the limit goes with its letter", a254 + accented, 255, a254},
      {"combining accent ending at the limit stays", QString(253, u'a') + accented + QStringLiteral("b"), 255,
       QString(253, u'a') + accented},
      {"flag across the limit goes whole", QString(253, u'a') + flag, 255, QString(253, u'a')},
      {"two flags: the second goes whole", QString(249, u'a') + flag + flag, 255, QString(249, u'a') + flag},
      {"joined emoji across the limit goes whole", QString(252, u'a') + family, 255, QString(252, u'a')},
      {"joined emoji ending at the limit stays", QString(250, u'a') + family + QStringLiteral("b"), 255,
       QString(250, u'a') + family},
      {"one cluster longer than the limit is cut at a code point", zalgo, 255, zalgo.left(255)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString cut = LeftWholeCharacters(c.Text, c.Size);
    EXPECT_EQ(cut, c.Expected);
    EXPECT_LE(cut.size(), c.Size);
  }
}

TEST(EmailAddress, Syntax) {
  struct Case {
    QString address;
    bool valid;
  } cases[] = {
      {"a@b.cd", true},
      {"first.last+tag@sub.example-domain.org", true},
      {"a@b-c.de", true},
      {"a@b--c.de", true},
      {"a@b.c", false},  // last label of one character
      {"a@b", false},    // one label
      {"a@b.cd.", false},
      {"a@-b.cd", false},
      {"a@b-.cd", false},
      {"a@b.c-", false},
      {"a@b..cd", false},
      {"a..b@c.de", false},
      {".a@b.cd", false},
      {"a.@b.cd", false},
      {"", false},
      {"@b.cd", false},
      {"a@@b.cd", false},
      {"a b@c.de", false},
      {"\"a\\\"b\"@c.de", true},  // quoted local part with an escaped quotation mark
      {"\"a b\".c@d.ef", true},
      {"\"ab\"c@d.ef", false},
      {"\"ab@c.de", false},
      {"\"a\rb\"@c.de", false},
      {"é@b.cd", true},
      {QString(QChar(0x0100)) + "@b.cd", false},
      {"a@b.c1", true},
      {"a@bé.cd", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsValidEmailAddress(c.address), c.valid) << c.address.toStdString();
}
