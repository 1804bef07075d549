#include "foundation/systeminfo.h"
#include "foundation/exceptions.h"
#include "foundation/fileutils.h"
#include "foundation/programcontext.h"
#include "tests/support/localepin.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>

namespace {
const QRegularExpression LowerGuid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");

class ScopedTestPaths {
 public:
  ScopedTestPaths() { QStandardPaths::setTestModeEnabled(true); }
  ~ScopedTestPaths() { QStandardPaths::setTestModeEnabled(false); }
};
}  // namespace

TEST(MachineGuid, AKeyedHashOfTheMachineIdNeverTheIdItself) {
  QTemporaryDir dir;
  QSettings settings(dir.filePath("s.ini"), QSettings::IniFormat);
  const QByteArray id = "0123456789abcdef0123456789abcdef";
  const QString guid = MachineGuidFrom(id, settings);
  EXPECT_TRUE(LowerGuid.match(guid).hasMatch()) << guid.toStdString();
  EXPECT_EQ(MachineGuidFrom(id, settings), guid);
  EXPECT_NE(QString(guid).remove('-'), QString::fromLatin1(id));
  EXPECT_NE(MachineGuidFrom("0123456789abcdef0123456789abcdee", settings), guid);
  EXPECT_TRUE(settings.allKeys().isEmpty());
}

TEST(MachineGuid, WithoutAMachineIdOneGeneratedGuidIsKept) {
  QTemporaryDir dir;
  QString guid;
  {
    QSettings settings(dir.filePath("s.ini"), QSettings::IniFormat);
    guid = MachineGuidFrom({}, settings);
    EXPECT_TRUE(LowerGuid.match(guid).hasMatch()) << guid.toStdString();
  }
  QSettings again(dir.filePath("s.ini"), QSettings::IniFormat);
  EXPECT_EQ(MachineGuidFrom({}, again), guid);
  EXPECT_TRUE(LowerGuid.match(GetMachineGuid()).hasMatch());
}

TEST(MachineGuid, AStoreThatCannotKeepItIsAnError) {
  QSettings settings("/proc/no/such/folder/s.ini", QSettings::IniFormat);
  EXPECT_THROW(MachineGuidFrom({}, settings), Exception);
}

TEST(SystemInfo, ErrorTextsAndNames) {
  const QString text = GetSystemErrorText(ENOENT, "x.jx");
  EXPECT_FALSE(text.isEmpty());
  EXPECT_FALSE(text.endsWith('.') || text.endsWith(' ') || text.endsWith('\n'));
  EXPECT_LE(GetComputerNameStr().size(), 256);
  EXPECT_LE(GetUserNameStr().size(), 256);
  TScopedProgramContext context;
  context->ProductTitle = "JX Tennis";
  EXPECT_EQ(GetApplicationTitle(), "JX Tennis");
}

TEST(Folders, SharedDataIsPerUser) {
  ScopedTestPaths paths;
  TScopedProgramContext context;
  context->ProductTitle = "JX Tennis";
  const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  const QString company = GetCompanyDataFolder();
  EXPECT_EQ(company, home + "/Korvelia/");
  EXPECT_TRUE(QDir(company).exists());
  EXPECT_EQ(GetCommonAppDataFolder(), company + "JX Tennis/");
  EXPECT_TRUE(QDir(company + "JX Tennis").exists());
  EXPECT_EQ(GetSpecialFolderPath(CSIDL_COMMON_APPDATA), home);
  EXPECT_FALSE(GetSpecialFolderPath(CSIDL_PERSONAL).isEmpty());
  EXPECT_EQ(GetSpecialFolderPath(26), "");
  EXPECT_TRUE(GetTempDirectory().endsWith('/'));
  QDir(company).removeRecursively();
}

TEST(CopyFileStream, CopiesInPiecesAndKeepsTheTargetOnFailure) {
  QTemporaryDir dir;
  QByteArray data(2 * 1048576 + 12345, '\0');
  for (qsizetype i = 0; i < data.size(); ++i)
    data[i] = static_cast<char>(i * 31 % 251);
  const QString source = dir.filePath("source.jx");
  const QString target = dir.filePath("target.jx");
  {
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents that are longer than nothing");
  }
  CopyFileStream(source, target);
  QFile copy(target);
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), data);
  copy.close();

  EXPECT_THROW(CopyFileStream(dir.filePath("missing.jx"), target), Exception);
  EXPECT_EQ(QFileInfo(target).size(), data.size());
  EXPECT_THROW(CopyFileStream(source, dir.filePath("no/folder/t.jx")), Exception);
}
