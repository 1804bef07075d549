// The backup that ends a results submission, from a real open tournament file to an SFTP
// server on this machine (tests/support/sftppeer.py).
#include "tests/app/realdesk.h"

#include "federation/backupupload.h"
#include "federation/qorresultsform.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "storage/backuprestore.h"
#include "storage/dm.h"
#include "tests/support/linkpeerprocess.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
QByteArray FileHash(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}
}  // namespace

TEST_F(TRealDeskTest, TheBackupOfTheOpenFileReachesTheFederationOrLeavesItAsItWas) {
  QTemporaryDir root;
  TLinkPeerProcess peer(QStringLiteral(JX_TRANSFERPEER_DIR "/sftppeer.py"),
                        {root.path(), QStringLiteral("MastersUploads"), QStringLiteral("abcdefgh")});
  ASSERT_TRUE(peer.Started()) << qPrintable(peer.Error());
  const auto key = peer.Next(QStringLiteral("HOSTKEY"));
  ASSERT_TRUE(key.has_value());

  TMainProgram& program = StartWith(SmallFile(QStringLiteral("backup.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  TTournament& tournament = program.Tournament();
  tournament.MensInformation = tournament.TournamentInformations().Add();
  tournament.MensInformation->TournamentID = QStringLiteral("M123");
  tournament.WomensInformation = tournament.TournamentInformations().Add();
  tournament.WomensInformation->TournamentID = QStringLiteral("W456");
  TDM& dm = program.Session().DM();
  const QString fileName = dm.FileName();

  TFileUpload target;
  target.Host = QStringLiteral("127.0.0.1");
  target.Port = peer.Port();
  target.HostKeySha256 = key->value(0);
  target.UserName = QStringLiteral("MastersUploads");
  target.Password = QStringLiteral("abcdefgh");
  target.TimeoutMs = 15000;
  TQORResultsServices services;
  SetBackupServices(services, dm, target);
  {
    TQORResultsForm form(tournament, UI, services);
    ASSERT_TRUE(form.UploadBackup()) << qPrintable(UI.Messages.join(u'\n'));
  }
  const QString stored = root.filePath(QStringLiteral("M123_W456.JXBACKUP"));
  EXPECT_TRUE(TestBackupFile(stored));
  EXPECT_EQ(BackupMemberName(stored), QFileInfo(fileName).fileName());

  // A refused login: the message, and the tournament still open and as it was.
  const QByteArray before = FileHash(fileName);
  target.Password = QStringLiteral("wrong");
  SetBackupServices(services, dm, target);
  TQORResultsForm form(tournament, UI, services);
  EXPECT_FALSE(form.UploadBackup());
  EXPECT_EQ(form.Tasks[0].State, TQORResultsForm::TTaskState::Failed);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("allow FTP traffic to 127.0.0.1.")))
      << qPrintable(UI.Messages[0]);
  EXPECT_TRUE(program.Session().IsOpen());
  EXPECT_EQ(FileHash(fileName), before);
}
