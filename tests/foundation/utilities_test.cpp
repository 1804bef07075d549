#include "foundation/utilities.h"
#include "foundation/datetime.h"
#include "foundation/fileversion.h"
#include "foundation/version.h"
#include "tests/support/localepin.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QRegularExpression>

TEST(Utilities, CompareDateTimeEndOfDay) {
  const TDateTime day = EncodeDate(2025, 6, 1);
  struct Case {
    TDateTime a, b;
    int result;
  } cases[] = {
      {day, day + EncodeTime(18, 0, 0, 0), 1},  // midnight counts as 23:59:59
      {day + EncodeTime(18, 0, 0, 0), day, -1},
      {day, day + EncodeTime(23, 59, 59, 0), 0},
      {day, day + EncodeTime(23, 59, 59, 1), -1},
      {day + EncodeTime(0, 0, 30, 5), day + EncodeTime(23, 59, 59, 5), 0},  // milliseconds kept
      {day + EncodeTime(0, 1, 0, 0), day + EncodeTime(0, 2, 0, 0), -1},
      {day, day + 1, -1},
      {day, day, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompareDateTimeEndOfDay(c.a, c.b), c.result) << c.a << " " << c.b;
}

TEST(Utilities, QorClassificationCodes) {
  struct Case {
    int number;
    const char* code;
  } cases[] = {{0, ""},   {1, "M"},         {29, "PP11"}, {59, "CHR"}, {100, "KOPO"}, {105, "PP15-17"},
               {106, ""}, {107, "PP10-12"}, {108, ""},    {-1, ""},    {91, "PP17"},  {70, "PPO"}};
  for (const Case& c : cases)
    EXPECT_EQ(GetQorClassificationCode(c.number), QString::fromLatin1(c.code)) << c.number;
}

TEST(Utilities, EventStatusImages) {
  const int expected[] = {118, 114, 120, 116, 115, 117, 119};
  for (int status = 0; status < 7; ++status)
    EXPECT_EQ(GetEventStatusImageIndex(status), expected[status]);
  EXPECT_EQ(GetEventStatusImageIndex(7), -1);
  EXPECT_EQ(GetEventStatusImageIndex(-1), -1);
}

TEST(Utilities, NewGuidString) {
  const QString a = NewGuidString();
  EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
                  .match(a)
                  .hasMatch())
      << a.toStdString();
  EXPECT_NE(a, NewGuidString());
}

TEST(FileVersion, BuildDateAndVersionText) {
  TScopedLocale pin(EnglishUS());
  TVSFixedFileInfo info;
  info.FileVersionMS = 2025u << 16 | 3u;
  info.FileVersionLS = 9132u << 16 | 21600u;
  EXPECT_EQ(FormatBuildDate(info), "01-Jan-2025 12:00");
  EXPECT_EQ(FormatFileVersion(info), "2025.3.9132.21600");
  EXPECT_EQ(HiWordOf(0xFFFF0001u), 0xFFFF);
  EXPECT_EQ(LoWordOf(0xFFFF0001u), 1);
}

TEST(FileVersion, TheProgramHasVersionInformationOtherFilesNone) {
  TVSFixedFileInfo info;
  ASSERT_TRUE(GetFileFixedVersionInfo(QCoreApplication::applicationFilePath(), info));
  EXPECT_EQ(HiWordOf(info.FileVersionMS), ProgramVersionMajor);
  EXPECT_EQ(LoWordOf(info.FileVersionMS), ProgramVersionMinor);
  TScopedLocale pin(EnglishUS());
  const QDate built = QDate::fromString(QString::fromLatin1(ProgramBuildDate), Qt::ISODate);
  EXPECT_EQ(FormatBuildDate(info), QLocale().toString(built, "dd-MMM-yyyy") + " 00:00");

  EXPECT_FALSE(GetFileFixedVersionInfo(QString::fromLatin1(JX_TEST_DATA_DIR) + "/utilities_test.cpp", info));
  EXPECT_EQ(info.FileVersionMS, 0u);
  EXPECT_EQ(info.FileVersionLS, 0u);
}
