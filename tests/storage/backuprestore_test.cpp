#include "storage/backuprestore.h"

#include "foundation/archive.h"
#include "foundation/configuration.h"
#include "foundation/secretstore.h"
#include "storage/backupwizardform.h"
#include "storage/dm.h"
#include "storage/restorewizardform.h"
#include "storage/settings.h"
#include "storage/sqlvalues.h"
#include "tests/support/fakes.h"
#include "tests/support/files/tournamentfile.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// Every table's rows, sorted, so two files with the same data compare equal.
QString DumpFile(const QString& fileName) {
  SQLite::Database db(fileName.toStdString(), SQLite::OPEN_READONLY);
  QStringList dump;
  SQLite::Statement tables(
      db,
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' "
      "ORDER BY name");
  while (tables.executeStep()) {
    const std::string name = tables.getColumn(0).getString();
    SQLite::Statement rows(db, "SELECT * FROM [" + name + "]");
    QStringList lines;
    while (rows.executeStep()) {
      QStringList values;
      for (int i = 0; i < rows.getColumnCount(); ++i) {
        const QVariant value = ColumnValue(rows, i);
        values << (value.isNull() ? QStringLiteral("NULL") : value.toString());
      }
      lines << values.join(QLatin1Char('|'));
    }
    lines.sort();
    dump << QString::fromStdString(name) + QLatin1Char(':') + QString::number(lines.size());
    dump << lines;
  }
  return dump.join(QLatin1Char('\n'));
}

QByteArray ReadAll(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// An archive with the given members (name, bytes), packed as a backup is.
void WriteArchive(const QString& fileName, const std::vector<std::pair<QString, QByteArray>>& members) {
  TArchive archive;
  archive.CompressMode = cmGZip;
  archive.New(fileName);
  for (const auto& [name, bytes] : members) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    archive.AddFileStreamAndSave(QString(), name, buffer);
  }
  archive.Close();
}

// The main window as the restore sees it: closing and opening go to the data module.
class TFakeServices final : public IBackupServices {
 public:
  explicit TFakeServices(TDM& dm) : FDM(dm) {}
  void CloseTournament() override {
    Calls << QStringLiteral("Close");
    FDM.Close();
  }
  bool OpenFile(const QString& fileName) override {
    Calls << QStringLiteral("Open ") + QFileInfo(fileName).fileName();
    try {
      FDM.Open(fileName);
    } catch (const Exception&) {
      return false;
    }
    return true;
  }
  QStringList Calls;

 private:
  TDM& FDM;
};

class BackupRestoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    QDir(FDir.path()).mkpath(QStringLiteral("backups"));
    QDir(FDir.path()).mkpath(QStringLiteral("tournaments"));
    FTournamentFile = FDir.filePath(QStringLiteral("tournaments/Club Open.jx"));
    WriteOpenedLargeTournamentFile(FTournamentFile, 64);
    FDM.Open(FTournamentFile);
    FConfiguration.BackupFolder = FDir.filePath(QStringLiteral("backups"));
    FConfiguration.TournamentFolder = FDir.filePath(QStringLiteral("restored"));
    QDir(FDir.path()).mkpath(QStringLiteral("restored"));
    FClock.Set(46000.5);
  }
  QString Backup() {
    const QString backup = FDir.filePath(QStringLiteral("backups/b.JXBackup"));
    WriteBackup(FDM, backup);
    return backup;
  }
  // The open tournament file's rows, read while it is closed.
  QString Dump() {
    FDM.Close();
    const QString dump = DumpFile(FTournamentFile);
    FDM.Open(FTournamentFile);
    return dump;
  }
  QStringList FolderFiles(const QString& folder) const {
    return QDir(FDir.filePath(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }

  QTemporaryDir FDir;
  QString FTournamentFile;
  TMemorySecretStore FSecrets;
  TDM FDM{&FSecrets};
  TConfiguration FConfiguration{FSecrets};
  TFakeClock FClock;
  TScriptedUserInterface FUI;
};

TEST_F(BackupRestoreTest, BackupThenRestoreReproducesEveryTable) {
  const QString original = Dump();
  const QString backup = Backup();
  EXPECT_TRUE(FDM.Connected());  // the tournament stays open
  EXPECT_TRUE(TestBackupFile(backup));
  EXPECT_EQ(BackupMemberName(backup), QStringLiteral("Club Open.jx"));
  EXPECT_EQ(FolderFiles(QStringLiteral("backups")), QStringList{QStringLiteral("b.JXBackup")});

  TFakeServices services(FDM);
  const QString target = FDir.filePath(QStringLiteral("restored/Club Open.jx"));
  RestoreBackupFile(FDM, services, backup, target);
  EXPECT_EQ(services.Calls, (QStringList{"Close", "Open Club Open.jx"}));
  EXPECT_EQ(FDM.FileName(), QFileInfo(target).absoluteFilePath());
  FDM.Close();
  EXPECT_EQ(DumpFile(target).toStdString(), original.toStdString());
  EXPECT_EQ(FolderFiles(QStringLiteral("restored")), QStringList{QStringLiteral("Club Open.jx")});
}

TEST_F(BackupRestoreTest, RestoringOverTheOpenTournamentReplacesIt) {
  const QString original = Dump();
  const QString backup = Backup();
  FDM.Connection().exec("DELETE FROM player");
  TFakeServices services(FDM);
  RestoreBackupFile(FDM, services, backup, FTournamentFile);
  EXPECT_TRUE(FDM.Connected());
  FDM.Close();
  EXPECT_EQ(DumpFile(FTournamentFile).toStdString(), original.toStdString());
  EXPECT_EQ(FolderFiles(QStringLiteral("tournaments")), QStringList{QStringLiteral("Club Open.jx")});
}

struct TBadBackupCase {
  const char* Title;
  // Makes the backup file from a good backup's bytes and the tournament file's bytes.
  std::function<void(const QString& backup, const QByteArray& good, const QByteArray& tournament)> Make;
  bool PassesTest;       // VerifyArchive passes
  const char* Proposed;  // the member name the restore would use, or "" for none
  bool Restores;         // RestoreBackupFile succeeds
};

const TBadBackupCase BadBackupCases[] = {
    {"truncated archive",
     [](const QString& b, const QByteArray& good, const QByteArray&) {
       WriteAll(b, good.left(good.size() / 2));
     },
     false, "Club Open.jx", false},
    {"two members",
     [](const QString& b, const QByteArray&, const QByteArray& t) {
       WriteArchive(b, {{QStringLiteral("a.jx"), t}, {QStringLiteral("b.jx"), t}});
     },
     true, "", false},
    {"member ..\\..\\x.jx: restored in the folder as x.jx",
     [](const QString& b, const QByteArray&, const QByteArray& t) {
       WriteArchive(b, {{QStringLiteral("..\\..\\x.jx"), t}});
     },
     true, "x.jx", true},
    {"a text file as member",
     [](const QString& b, const QByteArray&, const QByteArray&) {
       WriteArchive(b, {{QStringLiteral("notes.jx"), QByteArray("just some text\r\n")}});
     },
     true, "notes.jx", false},
    {"not an archive at all",
     [](const QString& b, const QByteArray&, const QByteArray&) { WriteAll(b, QByteArray("hello")); }, false,
     "", false},
};

class BadBackupTest : public BackupRestoreTest, public ::testing::WithParamInterface<TBadBackupCase> {};

TEST_P(BadBackupTest, IsRefusedWithoutWritingOutsideTheFolderOrChangingTheTarget) {
  const TBadBackupCase& c = GetParam();
  const QByteArray good = ReadAll(Backup());
  FDM.Close();
  const QByteArray tournament = ReadAll(FTournamentFile);
  FDM.Open(FTournamentFile);
  const QString backup = FDir.filePath(QStringLiteral("backups/bad.JXBackup"));
  c.Make(backup, good, tournament);
  EXPECT_EQ(TestBackupFile(backup), c.PassesTest);
  EXPECT_EQ(BackupMemberName(backup).toStdString(), c.Proposed);

  const QString target = FDir.filePath(QStringLiteral("restored/target.jx"));
  WriteAll(target, QByteArray("the file in place"));
  TFakeServices services(FDM);
  if (c.Restores) {
    RestoreBackupFile(FDM, services, backup, target);
    EXPECT_NE(ReadAll(target), QByteArray("the file in place"));
  } else {
    EXPECT_THROW(RestoreBackupFile(FDM, services, backup, target), EBackupError);
    EXPECT_EQ(ReadAll(target), QByteArray("the file in place"));
    EXPECT_TRUE(FDM.Connected());
    EXPECT_EQ(FDM.FileName(), QFileInfo(FTournamentFile).absoluteFilePath());
  }
  EXPECT_EQ(FolderFiles(QStringLiteral("restored")), QStringList{QStringLiteral("target.jx")});
  EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadBackupTest, ::testing::ValuesIn(BadBackupCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(BackupRestoreTest, ATargetHeldByAnotherProgramIsRefused) {
  const QString backup = Backup();
  const QString target = FDir.filePath(QStringLiteral("restored/held.jx"));
  TDM::CreateFile(target);
  const QByteArray before = ReadAll(target);
  TDM other(&FSecrets);
  other.Open(target);  // holds its file with an exclusive lock
  TFakeServices services(FDM);
  EXPECT_THROW(RestoreBackupFile(FDM, services, backup, target), ETargetInUse);
  EXPECT_TRUE(services.Calls.isEmpty());
  other.Close();
  EXPECT_EQ(ReadAll(target), before);
}

TEST_F(BackupRestoreTest, ARestoredFileThatDoesNotOpenPutsEverythingBack) {
  const QString backup = Backup();
  const QString target = FDir.filePath(QStringLiteral("restored/target.jx"));
  WriteAll(target, QByteArray("the file in place"));
  struct TRefusing final : IBackupServices {
    TDM& DM;
    QStringList Calls;
    explicit TRefusing(TDM& dm) : DM(dm) {}
    void CloseTournament() override { DM.Close(); }
    bool OpenFile(const QString& fileName) override {
      Calls << QFileInfo(fileName).fileName();
      if (Calls.size() == 1)
        return false;
      DM.Open(fileName);
      return true;
    }
  } services(FDM);
  EXPECT_THROW(RestoreBackupFile(FDM, services, backup, target), EBackupError);
  EXPECT_EQ(services.Calls, (QStringList{"target.jx", "Club Open.jx"}));
  EXPECT_EQ(ReadAll(target), QByteArray("the file in place"));
  EXPECT_EQ(FDM.FileName(), QFileInfo(FTournamentFile).absoluteFilePath());
  EXPECT_EQ(FolderFiles(QStringLiteral("restored")), QStringList{QStringLiteral("target.jx")});
}

// ---- the wizards' forms -------------------------------------------------------------------------

TEST_F(BackupRestoreTest, TheBackupWizardProposesANameAndRecordsTheBackup) {
  TBackupWizardForm form(FDM, FConfiguration, FUI, FClock, QStringLiteral("Club \"Open\": 2026/A?"));
  form.Load();
  EXPECT_EQ(form.PageIndex(), 0);
  EXPECT_EQ(form.Page().NextCaption, QStringLiteral("Finish"));
  EXPECT_FALSE(form.Page().BackEnabled);
  const QString proposed =
      FConfiguration.BackupFolder + QStringLiteral("/Backup of Club Open 2026A-20251209-1200.JXBackup");
  EXPECT_EQ(form.BackupFileBox, proposed);
  EXPECT_FALSE(form.Next());
  EXPECT_EQ(form.PageIndex(), 2);
  EXPECT_EQ(form.ResultText, QStringLiteral("Finished!"));
  EXPECT_EQ(form.Page().NextCaption, QStringLiteral("Close"));
  EXPECT_FALSE(form.Page().CancelVisible);
  EXPECT_TRUE(TestBackupFile(proposed));
  EXPECT_DOUBLE_EQ(FDM.Settings().GetSettingFloat(QStringLiteral("LastBackup"), 0), 46000.5);
  EXPECT_TRUE(form.Next());
  EXPECT_TRUE(FUI.Messages.isEmpty());
}

TEST_F(BackupRestoreTest, TheBackupWizardTellsAFailureAndKeepsTheLastBackup) {
  FDM.Settings().SetSettingFloat(QStringLiteral("LastBackup"), 45000);
  TBackupWizardForm form(FDM, FConfiguration, FUI, FClock, QStringLiteral("x"));
  form.Load();
  form.BackupFileBox = QStringLiteral(" \t");
  EXPECT_FALSE(form.Next());
  EXPECT_EQ(form.PageIndex(), 0);
  EXPECT_TRUE(form.FocusBackupBox);
  form.BackupFileBox = FDir.filePath(QStringLiteral("missing/b.JXBackup"));
  form.Next();
  EXPECT_EQ(form.PageIndex(), 2);
  EXPECT_EQ(form.ResultText, QStringLiteral("Error"));
  EXPECT_TRUE(form.ResultIsError);
  EXPECT_EQ(
      FUI.Messages,
      (QStringList{"Error: This is not a valid filename",
                   "Error: An error occurred during the backup.\r\nThe disk might be full or corrupt."}));
  EXPECT_DOUBLE_EQ(FDM.Settings().GetSettingFloat(QStringLiteral("LastBackup"), 0), 45000);
  EXPECT_TRUE(FDM.Connected());
}

TEST_F(BackupRestoreTest, TheRestoreWizardTestsProposesAsksAndRestores) {
  const QString backup = Backup();
  TFakeServices services(FDM);
  TRestoreWizardForm form(FDM, FConfiguration, FUI, services);
  form.Load();
  EXPECT_FALSE(form.Next());  // no backup chosen
  EXPECT_EQ(form.PageIndex(), 0);
  FUI.ExpectOpenFile(backup);
  form.BrowseBackup();
  EXPECT_EQ(FUI.FileChoices.back().Folder, FConfiguration.BackupFolder);
  EXPECT_FALSE(form.Next());
  EXPECT_EQ(form.PageIndex(), 2);
  const QString target = FConfiguration.TournamentFolder + QStringLiteral("/Club Open.jx");
  EXPECT_EQ(form.TournamentFileBox, target);
  EXPECT_EQ(form.Page().NextCaption, QStringLiteral("Finish"));
  // An existing target: No keeps everything and stays on the page.
  WriteAll(target, QByteArray("keep me"));
  FUI.ExpectYesNo(QStringLiteral("already exists.\r\nDo you want to replace it?"), false);
  EXPECT_FALSE(form.Next());
  EXPECT_EQ(form.PageIndex(), 2);
  EXPECT_EQ(ReadAll(target), QByteArray("keep me"));
  EXPECT_TRUE(services.Calls.isEmpty());
  FUI.ExpectYesNo(QStringLiteral("already exists"), true);
  EXPECT_TRUE(form.Next());
  EXPECT_EQ(services.Calls, (QStringList{"Close", "Open Club Open.jx"}));
  EXPECT_EQ(FUI.Messages, QStringList{"Error: This is not a valid filename"});
  EXPECT_TRUE(FUI.AllUsed());
}

TEST_F(BackupRestoreTest, TheRestoreWizardTellsEachBadInputItsMessage) {
  TFakeServices services(FDM);
  const QString truncated = FDir.filePath(QStringLiteral("backups/t.JXBackup"));
  WriteAll(truncated, ReadAll(Backup()).left(100));
  const QString twoMembers = FDir.filePath(QStringLiteral("backups/two.JXBackup"));
  WriteArchive(twoMembers, {{QStringLiteral("a.jx"), "x"}, {QStringLiteral("b.jx"), "y"}});
  const QString text = FDir.filePath(QStringLiteral("backups/text.JXBackup"));
  WriteArchive(text, {{QStringLiteral("text.jx"), "plain text"}});
  struct TCase {
    QString Backup;
    QStringList Messages;
    int32_t Page;
  };
  const TCase cases[] = {
      {truncated,
       {"Error: This file cannot does not contain a valid backup. The tournament will not be restored."},
       0},
      {twoMembers, {"Error: This is not a valid tournament backup."}, 2},
      {text, {"Error: This is not a valid tournament backup."}, 3},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Backup.toStdString());
    FUI.Messages.clear();
    TRestoreWizardForm form(FDM, FConfiguration, FUI, services);
    form.Load(c.Backup);
    form.Next();
    if (form.PageIndex() == 2 && !form.TournamentFileBox.isEmpty())
      form.Next();
    EXPECT_EQ(form.PageIndex(), c.Page);
    EXPECT_EQ(FUI.Messages, c.Messages);
    EXPECT_TRUE(FDM.Connected());
  }
  EXPECT_EQ(FolderFiles(QStringLiteral("restored")), QStringList());
}

TEST_F(BackupRestoreTest, WithoutATournamentFolderNothingIsProposed) {
  const QString backup = Backup();
  FConfiguration.TournamentFolder.clear();
  TFakeServices services(FDM);
  TRestoreWizardForm form(FDM, FConfiguration, FUI, services);
  form.Load(backup);
  form.Next();
  EXPECT_EQ(form.PageIndex(), 2);
  EXPECT_TRUE(form.TournamentFileBox.isEmpty());
  EXPECT_FALSE(form.Next());
  EXPECT_EQ(FUI.Messages, QStringList{"Error: This is not a valid filename"});
}
}  // namespace
