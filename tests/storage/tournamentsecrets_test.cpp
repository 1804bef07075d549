#include "storage/backuprestore.h"
#include "storage/settings.h"
#include "storagefixture.h"

#include <SQLiteCpp/Database.h>

#include <QDir>
#include <QFileInfo>
#include <functional>

namespace {
// The restore's view of the main window: closing and opening go to the data module.
class TModuleServices final : public IBackupServices {
 public:
  explicit TModuleServices(TDM& dm) : FDM(dm) {}
  void CloseTournament() override { FDM.Close(); }
  bool OpenFile(const QString& fileName) override {
    FDM.Open(fileName);
    return true;
  }

 private:
  TDM& FDM;
};

// A tournament's secrets follow its file wherever the file goes, and only that tournament's.
class TournamentSecretsTest : public StorageTest {
 protected:
  TSettings& S() { return FDM->Settings(); }
  QString Secret(TDM& dm, const char* name) {
    return dm.Settings().GetSettingString(QLatin1String(name), QStringLiteral("(none)"));
  }
  void SetAll(TDM& dm, const QString& suffix) {
    for (const char* name : {"MCPassword", "OnlineResultsPassword", "PaypalCertificate"})
      dm.Settings().SetSettingString(QLatin1String(name), QLatin1String(name) + suffix);
  }
  void ExpectAll(TDM& dm, const QString& suffix) {
    for (const char* name : {"MCPassword", "OnlineResultsPassword", "PaypalCertificate"})
      EXPECT_EQ(Secret(dm, name), QLatin1String(name) + suffix) << name;
  }
};

TEST_F(TournamentSecretsTest, SecretsReadBackWhereverTheFileGoes) {
  struct TCase {
    const char* Name;
    // Takes the open file (in `folder`) somewhere and returns the file that is then opened.
    std::function<QString(TDM& dm, const QString& folder)> Travel;
  } cases[] = {
      {"copied to another folder",
       [](TDM& dm, const QString& folder) {
         const QString original = dm.FileName();
         dm.Close();
         QDir(folder).mkpath(QStringLiteral("copies"));
         const QString copy = folder + QStringLiteral("/copies/test.jx");
         EXPECT_TRUE(QFile::copy(original, copy));
         return copy;
       }},
      {"moved and renamed",
       [](TDM& dm, const QString& folder) {
         const QString original = dm.FileName();
         dm.Close();
         const QString moved = folder + QStringLiteral("/Renamed Open.jx");
         EXPECT_TRUE(QFile::rename(original, moved));
         return moved;
       }},
      {"backed up and restored under another name",
       [](TDM& dm, const QString& folder) {
         const QString backup = folder + QStringLiteral("/test.JXBackup");
         WriteBackup(dm, backup);
         TModuleServices services(dm);
         const QString restored = folder + QStringLiteral("/restored.jx");
         RestoreBackupFile(dm, services, backup, restored);
         dm.Close();
         return restored;
       }},
      {"saved as a new tournament with a code of its own",
       [](TDM& dm, const QString& folder) {
         const QString original = dm.FileName();
         const QString copy = folder + QStringLiteral("/Copy.jx");
         dm.Close();
         EXPECT_TRUE(QFile::copy(original, copy));
         dm.Open(copy);
         dm.Settings().SetSettingString(QStringLiteral("UniCode"), QStringLiteral("202607011200001234"));
         dm.Close();
         return copy;
       }},
  };
  int index = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString folder = Path(QStringLiteral("case%1").arg(++index));
    QDir().mkpath(folder);
    TDM::CreateFile(folder + QStringLiteral("/test.jx"));
    TDM dm(&FSecrets);
    dm.Open(folder + QStringLiteral("/test.jx"));
    SetAll(dm, QStringLiteral("-secret"));
    const QString fileName = c.Travel(dm, folder);
    ASSERT_NE(QFileInfo(fileName).absoluteFilePath(),
              QFileInfo(folder + QStringLiteral("/test.jx")).absoluteFilePath());
    TDM other(&FSecrets);
    other.Open(fileName);
    ExpectAll(other, QStringLiteral("-secret"));
  }
}

TEST_F(TournamentSecretsTest, EachTournamentKeepsItsOwnSecrets) {
  SetAll(*FDM, QStringLiteral("-first"));
  const QString second = Path(QStringLiteral("second.jx"));
  TDM::CreateFile(second);
  TDM other(&FSecrets);
  other.Open(second);
  EXPECT_EQ(Secret(other, "MCPassword"), QStringLiteral("(none)"));
  SetAll(other, QStringLiteral("-second"));
  ExpectAll(*FDM, QStringLiteral("-first"));
  ExpectAll(other, QStringLiteral("-second"));

  // A code taken over from another tournament (a platform download) brings no secrets over
  // that tournament's own.
  other.Settings().SetSettingString(QStringLiteral("UniCode"), S().TournamentIdentity());
  ExpectAll(*FDM, QStringLiteral("-first"));
}

// A copy saved as a new tournament starts with the original's secrets; a change to them in
// the copy leaves the original's as they were.
TEST_F(TournamentSecretsTest, ACopyGivenANewCodeGoesItsOwnWay) {
  SetAll(*FDM, QStringLiteral("-first"));
  const QString copy = Path(QStringLiteral("copy.jx"));
  FDM->Close();
  ASSERT_TRUE(QFile::copy(FFileName, copy));
  FDM->Open(FFileName);
  TDM other(&FSecrets);
  other.Open(copy);
  other.Settings().SetSettingString(QStringLiteral("UniCode"), QStringLiteral("202607011200009999"));
  ExpectAll(other, QStringLiteral("-first"));
  other.Settings().SetSettingString(QStringLiteral("MCPassword"), QStringLiteral("changed"));
  EXPECT_EQ(Secret(other, "MCPassword"), QStringLiteral("changed"));
  EXPECT_EQ(Secret(*FDM, "MCPassword"), QStringLiteral("MCPassword-first"));
}

TEST_F(TournamentSecretsTest, AFileWithoutACodeIsGivenOne) {
  struct TCase {
    const char* Name;
    const char* Stored;  // nullptr: no row
  } cases[] = {{"no row", nullptr},
               {"empty", ""},
               {"nine characters", "123456789"},
               {"ten blanks", "          "},
               {"blanks, tabs and a line break", " \t \t \r\n    \t "},
               {"nine characters among blanks", "   123456789   "}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FDM->Connection().exec("DELETE FROM Settings WHERE name = 'UniCode'");
    if (c.Stored)
      S().SetSettingString(QStringLiteral("UniCode"), QLatin1String(c.Stored));
    S().SetSettingString(QStringLiteral("MCPassword"), QStringLiteral("pw"));
    const QString code = S().GetSettingString(QStringLiteral("UniCode"), QString());
    EXPECT_EQ(code.size(), 18);
    EXPECT_EQ(S().TournamentIdentity(), code);
    EXPECT_EQ(FSecrets.Get(QStringLiteral("tournament:%1:mcpassword").arg(code)), QStringLiteral("pw"));
  }
  // A code of ten characters or more is the file's own and stays.
  S().SetSettingString(QStringLiteral("UniCode"), QStringLiteral("0123456789"));
  EXPECT_EQ(S().TournamentIdentity(), QStringLiteral("0123456789"));
}

// Two files whose code is blank (copies of one damaged file, say) are each given a code of
// their own with their first secret, so neither reads the other's passwords.
TEST_F(TournamentSecretsTest, FilesWithABlankCodeNeverShareTheirSecrets) {
  QStringList codes;
  for (const char* name : {"first.jx", "second.jx"}) {
    SCOPED_TRACE(name);
    const QString file = Path(QString::fromLatin1(name));
    TDM::CreateFile(file);
    {
      SQLite::Database db(file.toStdString(), SQLite::OPEN_READWRITE);
      db.exec("INSERT INTO Settings (name, value) VALUES ('UniCode', '            ')");
    }
    TDM dm(&FSecrets);
    dm.Open(file);
    dm.Settings().SetSettingString(QStringLiteral("MCPassword"), QLatin1String(name));
    const QString code = dm.Settings().GetSettingString(QStringLiteral("UniCode"), QString());
    EXPECT_EQ(code.size(), 18) << code.toStdString();
    codes << code;
  }
  EXPECT_NE(codes[0], codes[1]);
  TDM first(&FSecrets);
  first.Open(Path(QStringLiteral("first.jx")));
  EXPECT_EQ(Secret(first, "MCPassword"), QStringLiteral("first.jx"));
  EXPECT_EQ(first.Settings().TournamentIdentity(), codes[0]);
}

// An earlier build kept a tournament's secrets under its file's path: the first read moves
// them under the tournament's code; a deleted secret does not come back from there.
TEST_F(TournamentSecretsTest, SecretsUnderTheFilesPathMoveToTheCode) {
  const QString pathKey = QStringLiteral("tournament:%1:mcpassword").arg(FDM->FileName());
  FSecrets.Set(pathKey, QStringLiteral("kept-by-path"));
  EXPECT_EQ(Secret(*FDM, "MCPassword"), QStringLiteral("kept-by-path"));
  EXPECT_EQ(FSecrets.Get(pathKey), std::nullopt);
  EXPECT_EQ(FSecrets.Get(QStringLiteral("tournament:%1:mcpassword").arg(S().TournamentIdentity())),
            QStringLiteral("kept-by-path"));

  FSecrets.Set(pathKey, QStringLiteral("stale"));
  S().DeleteSetting(QStringLiteral("MCPassword"));
  EXPECT_EQ(Secret(*FDM, "MCPassword"), QStringLiteral("(none)"));
}

}  // namespace
