#include "foundation/inifile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

TEST(IniFile, NamesCompareWithoutCaseAndMissingValuesGiveTheDefault) {
  QTemporaryDir dir;
  QFile file(dir.filePath("jx.ini"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "; comment\r\n[main]\r\nsplashtime = 500\r\nSplashTime=900\r\n[KORVEL]\r\nTestversion=1\r\n"
      "Tempserver=true\r\ndev_version=nonsense\r\nList=a,b,c\r\n");
  file.close();
  const TIniFile ini(dir.filePath("jx.ini"));
  EXPECT_EQ(ini.ReadInteger("MAIN", "SplashTime", 3000), 500);  // the first of two equal keys
  EXPECT_TRUE(ini.ReadBool("korvel", "TESTVERSION", false));
  EXPECT_TRUE(ini.ReadBool("KORVEL", "Tempserver", false));
  EXPECT_TRUE(ini.ReadBool("KORVEL", "dev_version", true));  // not a Boolean: the default
  EXPECT_FALSE(ini.ReadBool("KORVEL", "dev_version", false));
  EXPECT_EQ(ini.ReadString("KORVEL", "List", QString()), QStringLiteral("a,b,c"));
  EXPECT_EQ(ini.ReadInteger("KORVEL", "List", 7), 7);
  EXPECT_EQ(ini.ReadString("Other", "Key", QStringLiteral("x")), QStringLiteral("x"));
  const TIniFile missing(dir.filePath("none.ini"));
  EXPECT_EQ(missing.ReadInteger("MAIN", "SplashTime", 3000), 3000);
}
