// The tournament backup after a results submission: its remote name, its account, and the
// upload itself against an SFTP server on this machine (tests/support/sftppeer.py).
#include "federation/backupupload.h"
#include "federation/fileupload.h"
#include "federation/qorresultsform.h"

#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"

#include "tests/support/linkpeerprocess.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(BackupUpload, RemoteNameFromTheKeys) {
  const struct {
    const char* Mens;
    const char* Womens;
    const char* Name;
  } cases[] = {
      {"M123", "W456", "M123_W456.JXBACKUP"},
      {"M123", "M123", "M123.JXBACKUP"},
      {"", "W456", "W456.JXBACKUP"},
      {" M123\t", "\x01W456 ", "M123_W456.JXBACKUP"},  // blanks and control characters trimmed
      {"M123", "  ", "M123.JXBACKUP"},
      {"  ", "", ""},  // nothing to store it under
      {"A&B", "", "A&B.JXBACKUP"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BackupRemoteName(QString::fromLatin1(c.Mens), QString::fromLatin1(c.Womens)),
              QString::fromLatin1(c.Name))
        << c.Mens << "|" << c.Womens;
}

TEST(BackupUpload, OnlyPlainFileNamesAreSent) {
  for (const char* name : {"M1.JXBACKUP", "a b&c.JXBACKUP"})
    EXPECT_TRUE(IsPlainRemoteFileName(QString::fromLatin1(name))) << name;
  for (const char* name : {"", ".", "..", "../M1.JXBACKUP", "a/b", "a\\b", "a\nb"})
    EXPECT_FALSE(IsPlainRemoteFileName(QString::fromLatin1(name))) << name;
}

TEST(BackupUpload, AccountPerEditionFromTheIniFileAndTheSecretStore) {
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("jx.ini"));
  QFile file(ini);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "[QOR]\nBackupHost=files.example.test\nBackupHostKeySHA256=SHA256:abc\n"
      "BackupUserJuniors=JuniorsUploads\nBackupUserBeach=BeachUploads\n");
  file.close();
  TMemorySecretStore secrets;
  secrets.Set(BackupPasswordKey(QStringLiteral("JuniorsUploads")), QStringLiteral("pw1"));

  const TFileUpload juniors = BackupUploadTarget(ini, edDEZURA, secrets);
  EXPECT_EQ(juniors.Host, u"files.example.test"_qs);
  EXPECT_EQ(juniors.Port, 22);
  EXPECT_EQ(juniors.HostKeySha256, u"SHA256:abc"_qs);
  EXPECT_EQ(juniors.UserName, u"JuniorsUploads"_qs);
  EXPECT_EQ(juniors.Password, u"pw1"_qs);
  const TFileUpload beach = BackupUploadTarget(ini, edRURODE, secrets);
  EXPECT_EQ(beach.UserName, u"BeachUploads"_qs);
  EXPECT_TRUE(beach.Password.isEmpty());
  EXPECT_TRUE(BackupUploadTarget(ini, edRERUD, secrets).UserName.isEmpty());
  EXPECT_TRUE(BackupUploadTarget(ini, edJX, secrets).UserName.isEmpty());
}

// An SFTP server with one account, its files under Root.
class SftpBackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Root.isValid());
    Peer = std::make_unique<TLinkPeerProcess>(QStringLiteral(JX_TRANSFERPEER_DIR "/sftppeer.py"),
                                              QStringList{Root.path(), User, Password});
    ASSERT_TRUE(Peer->Started()) << qPrintable(Peer->Error());
    const auto key = Peer->Next(QStringLiteral("HOSTKEY"));
    ASSERT_TRUE(key.has_value());
    Upload.Host = QStringLiteral("127.0.0.1");
    Upload.Port = Peer->Port();
    Upload.HostKeySha256 = key->value(0);
    Upload.UserName = User;
    Upload.Password = Password;
    Upload.TimeoutMs = 15000;
    Local = Work.filePath(QStringLiteral("~backup"));
    QFile file(Local);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Content);
  }

  QByteArray Stored(const QString& name) const {
    QFile file(QDir(Root.path()).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  const QString User = QStringLiteral("JuniorsUploads");
  const QString Password = QStringLiteral("abcdef12");
  const QByteArray Content = QByteArrayLiteral("packed tournament\0bytes");
  QTemporaryDir Root, Work;
  std::unique_ptr<TLinkPeerProcess> Peer;
  TFileUpload Upload;
  QString Local;
};

TEST_F(SftpBackupTest, StoresTheFileUnderItsNameInTheHomeFolder) {
  Upload.RemoteName = QStringLiteral("M123_W456.JXBACKUP");
  UploadFile(Upload, Local);
  EXPECT_EQ(Stored(Upload.RemoteName), Content);
  // A later submission replaces the copy.
  QFile file(Local);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("newer");
  file.close();
  UploadFile(Upload, Local);
  EXPECT_EQ(Stored(Upload.RemoteName), QByteArray("newer"));
}

TEST_F(SftpBackupTest, RefusalsComeBeforeAnythingIsStored) {
  Upload.RemoteName = QStringLiteral("M1.JXBACKUP");
  const struct {
    const char* What;
    std::function<void(TFileUpload&)> Change;
  } cases[] = {
      {"wrong password", [](TFileUpload& u) { u.Password = QStringLiteral("wrong"); }},
      {"other host key",
       [](TFileUpload& u) { u.HostKeySha256 = QStringLiteral("SHA256:") + QString(43, u'A'); }},
      {"no host key", [](TFileUpload& u) { u.HostKeySha256.clear(); }},
      {"no account", [](TFileUpload& u) { u.UserName.clear(); }},
  };
  for (const auto& c : cases) {
    TFileUpload upload = Upload;
    c.Change(upload);
    try {
      UploadFile(upload, Local);
      ADD_FAILURE() << c.What << ": no failure";
    } catch (const EFileUploadError& e) {
      EXPECT_EQ(e.Stage, TUploadStage::Connect) << c.What << ": " << qPrintable(e.Message());
      EXPECT_FALSE(e.Message().isEmpty()) << c.What;
    }
  }
  EXPECT_TRUE(QDir(Root.path()).entryList(QDir::Files).isEmpty());
}

// The submission's last task line, with the real upload behind it.
TEST_F(SftpBackupTest, TheTaskLineFollowsTheUploadAndAFailureIsExplained) {
  TScopedProgramContext context;
  TTournament tournament;
  tournament.MensInformation = tournament.TournamentInformations().Add();
  tournament.MensInformation->TournamentID = QStringLiteral("M123");
  tournament.WomensInformation = tournament.TournamentInformations().Add();
  tournament.WomensInformation->TournamentID = QStringLiteral("W456");
  TScriptedUserInterface ui;
  TQORResultsServices services;
  services.BackupHost = QStringLiteral("files.example.test");
  services.WriteBackup = [this](const QString& fileName) {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Content);
  };
  services.PutBackup = [this](const QString& localFile, const QString& remoteName) {
    TFileUpload upload = Upload;
    upload.RemoteName = remoteName;
    UploadFile(upload, localFile);
  };
  {
    TQORResultsForm form(tournament, ui, services);
    EXPECT_TRUE(form.UploadBackup());
    ASSERT_EQ(form.Tasks.size(), 1u);
    EXPECT_EQ(form.Tasks[0].Text, u"Upload backup"_qs);
    EXPECT_EQ(form.Tasks[0].State, TQORResultsForm::TTaskState::Done);
    EXPECT_EQ(Stored(QStringLiteral("M123_W456.JXBACKUP")), Content);
    EXPECT_TRUE(ui.Messages.isEmpty());
  }
  Upload.Password = QStringLiteral("wrong");
  {
    TQORResultsForm form(tournament, ui, services);
    EXPECT_FALSE(form.UploadBackup());
    EXPECT_EQ(form.Tasks[0].State, TQORResultsForm::TTaskState::Failed);
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_TRUE(ui.Messages[0].contains(u"allow FTP traffic to files.example.test."_qs))
        << qPrintable(ui.Messages[0]);
    EXPECT_TRUE(ui.Messages[0].contains(u"Please try again later.\r\n\r\n"_qs));
    EXPECT_FALSE(ui.Messages[0].endsWith(u"\r\n"_qs));  // the library's own text ends it
  }
  // Without keys there is nothing to store it under: no upload, no message.
  ui.Messages.clear();
  tournament.MensInformation->TournamentID.clear();
  tournament.WomensInformation->TournamentID = QStringLiteral(" ");
  TQORResultsForm form(tournament, ui, services);
  EXPECT_FALSE(form.UploadBackup());
  EXPECT_EQ(form.Tasks[0].State, TQORResultsForm::TTaskState::Failed);
  EXPECT_TRUE(ui.Messages.isEmpty());
}

}  // namespace
