#include "foundation/daylog.h"
#include "tests/support/localepin.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {
QByteArray ReadAll(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

TEST(DayLog, WritesNothingBeforeItStarts) {
  TFakeClock clock(EncodeDate(2025, 6, 1));
  TDayLog log(&clock);
  log.Write("lost");
  EXPECT_FALSE(log.IsOn());
  EXPECT_TRUE(log.FileName().isEmpty());
}

TEST(DayLog, OneStampedLinePerCallInTheDaysFile) {
  TScopedLocale pin(EnglishUS());
  QTemporaryDir dir;
  TFakeClock clock(EncodeDate(2025, 6, 1) + EncodeTime(9, 5, 3, 7));
  TDayLog log(&clock);
  log.Start(dir.filePath("Log"));
  EXPECT_EQ(log.FileName(), dir.filePath("Log/20250601.log"));

  log.Write("JX Tennis Started");
  clock.Set(EncodeDate(2025, 6, 2) + EncodeTime(0, 0, 1, 0));
  log.Write("Court 1: café");  // past midnight the same file is kept
  EXPECT_EQ(ReadAll(log.FileName()), QByteArray("2025/06/01 09:05:03.007: JX Tennis Started\r\n"
                                                "2025/06/02 00:00:01.000: Court 1: caf\xE9\r\n"));
}

TEST(DayLog, AnUnwritableFileLosesTheLineQuietly) {
  QTemporaryDir dir;
  TFakeClock clock(EncodeDate(2025, 6, 1));
  TDayLog log(&clock);
  log.Start(dir.filePath("Log"));
  ASSERT_TRUE(QDir().mkpath(log.FileName()));  // a folder where the file should be
  EXPECT_NO_THROW(log.Write("lost"));
}
