#include "foundation/textcompare.h"
#include "tests/support/localepin.h"

#include <gtest/gtest.h>

// Only a to z fold: accented letters, the Turkish dotless i and the like compare by code
// unit, whatever the locale says.
TEST(TextCompare, CompareTextAZ) {
  const TScopedLocale turkish(QLocale(QLocale::Turkish, QLocale::Turkey));
  struct Case {
    QString a, b;
    int sign;
  } cases[] = {
      {"Smith", "SMITH", 0}, {"", "", 0},   {"", "a", -1}, {"ab", "a", 1}, {"a", "B", -1},
      {"Z", "a", 1},         {"é", "É", 1}, {"_", "a", 1}, {"ı", "I", 1},  {"Müller", "MÜLLER", 1},
      {"Abc", "Abd", -1},
  };
  for (const Case& c : cases) {
    const int result = CompareTextAZ(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a.toStdString() << " " << c.b.toStdString();
    EXPECT_EQ(SameTextAZ(c.a, c.b), c.sign == 0) << c.a.toStdString() << " " << c.b.toStdString();
  }
}

TEST(TextCompare, TrimControl) {
  struct Case {
    QString in, out;
  } cases[] = {
      {" \t name\r\n", "name"},
      {QString(QChar(0x01)) + "a b" + QChar(0x1F), "a b"},
      {QString(QChar(0xA0)) + "x", QString(QChar(0xA0)) + "x"},  // the no-break space stays
      {"   ", ""},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TrimControl(c.in), c.out) << c.in.toStdString();
}
