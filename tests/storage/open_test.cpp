#include "storage/databaseerror.h"
#include "storagefixture.h"

#include <SQLiteCpp/Database.h>

namespace {
using OpenTest = StorageTest;

void WriteBytes(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QString OpenError(TDM& dm, const QString& fileName, bool readOnly = false) {
  try {
    dm.Open(fileName, readOnly);
  } catch (const EDatabaseError& e) {
    return e.Message();
  }
  return QString();
}

TEST_F(OpenTest, BadFilesGetTheirMessageAndStayUnchanged) {
  // Fill the file so a truncated copy loses table pages.
  for (int i = 0; i < 200; ++i)
    FDM->Settings().SetSettingString(QStringLiteral("Name%1").arg(i), QString(200, QLatin1Char('x')));
  FDM->Close();
  QFile whole(FFileName);
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  const QByteArray bytes = whole.readAll();
  whole.close();

  const QString truncated = Path(QStringLiteral("truncated.jx"));
  WriteBytes(truncated, bytes.left(bytes.size() / 2));
  const QString text = Path(QStringLiteral("notes.jx"));
  WriteBytes(text, "Players for Saturday\r\nSmith, Jones\r\n");
  const QString jet = Path(QStringLiteral("old.jx"));
  WriteBytes(jet, QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2048, '\0'));
  const QString empty = Path(QStringLiteral("empty.jx"));
  WriteBytes(empty, QByteArray());

  struct TCase {
    const char* Name;
    QString File;
    const char* Expected;
  } cases[] = {
      {"missing", Path(QStringLiteral("none.jx")), "does not exist"},
      {"truncated", truncated, "is damaged"},
      {"text file", text, "is not a tournament file"},
      {"empty file", empty, "is not a tournament file"},
      {"old format", jet, "old format"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QByteArray before = FileHash(c.File);
    TDM dm(&FSecrets);
    EXPECT_TRUE(OpenError(dm, c.File).contains(QLatin1String(c.Expected)))
        << OpenError(dm, c.File).toStdString();
    EXPECT_FALSE(dm.Connected());
    EXPECT_EQ(FileHash(c.File), before);
  }
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("none.jx"))));  // opening never creates
}

TEST_F(OpenTest, ReadOnlyFileIsRefused) {
  FDM->Close();
  const QByteArray before = FileHash(FFileName);
  TDM dm(&FSecrets);
  EXPECT_TRUE(OpenError(dm, FFileName, true).contains(QLatin1String("read-only")));
  EXPECT_FALSE(dm.Connected());
  EXPECT_EQ(FileHash(FFileName), before);
}

TEST_F(OpenTest, FileHeldByAnotherProgramIsInUse) {
  FDM->Settings().SetSettingString(QStringLiteral("Referee"), QStringLiteral("Ann"));
  const QByteArray before = FileHash(FFileName);
  TDM other(&FSecrets);
  EXPECT_TRUE(OpenError(other, FFileName).contains(QLatin1String("in use")));
  EXPECT_EQ(FileHash(FFileName), before);
  // The holder goes on working; after it closes the file opens again with the same content.
  FDM->Settings().SetSettingString(QStringLiteral("Referee"), QStringLiteral("Bob"));
  FDM->Close();
  other.Open(FFileName);
  EXPECT_EQ(other.Settings().GetSettingString(QStringLiteral("Referee"), QString()), QStringLiteral("Bob"));
}

TEST_F(OpenTest, CloseAndOpenAgainKeepsTheFile) {
  FDM->Settings().SetSettingInteger(QStringLiteral("MaxEntries"), 12);
  FDM->Close();
  EXPECT_THROW(FDM->Settings().GetSettingInteger(QStringLiteral("MaxEntries"), 0), EDatabaseError);
  FDM->Open(FFileName);
  EXPECT_EQ(FDM->Settings().GetSettingInteger(QStringLiteral("MaxEntries"), 0), 12);
  EXPECT_EQ(FDM->Connection().execAndGet("PRAGMA journal_mode").getString(), "delete");
}
}  // namespace
