#include "foundation/gui/splashpicture.h"
#include "foundation/programcontext.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(SplashPicture, TheVersionIsDrawnInItsRectangle) {
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::copy(JX_SYSARCHIVE_FILE, dir.filePath("JXSYS.DAT")));
  TScopedProgramContext context;
  context->ProgramFolder = dir.path() + '/';
  EXPECT_EQ(SplashVersionText(), QStringLiteral("Version 2025.3"));
  const QImage picture = SplashPicture();
  ASSERT_FALSE(picture.isNull());
  QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
  picture.save(QStringLiteral(JX_ARTIFACTS_DIR "/splash.png"));
  ASSERT_GE(picture.width(), 242);
  ASSERT_GE(picture.height(), 280);
  // Black text lands inside (9, 260)-(242, 280) and nowhere else in the strip around it.
  int inside = 0;
  for (int y = 260; y < 280; ++y)
    for (int x = 9; x < 242; ++x)
      if (qGray(picture.pixel(x, y)) < 40)
        ++inside;
  EXPECT_GT(inside, 20);
  for (int x = 0; x < picture.width(); ++x)
    EXPECT_GE(qGray(picture.pixel(x, 258)), 40) << "column " << x;
}

TEST(SplashPicture, AMissingArchiveRaisesItsError) {
  QTemporaryDir dir;
  TScopedProgramContext context;
  context->ProgramFolder = dir.path() + '/';
  // Start-up ends with the archive's error rather than showing an empty splash.
  EXPECT_ANY_THROW(SplashPicture());
}
