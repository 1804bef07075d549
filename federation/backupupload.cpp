#include "federation/backupupload.h"

#include "federation/qorresultsform.h"

#include "foundation/inifile.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "foundation/stringtable.h"
#include "storage/backuprestore.h"

namespace str::backupupload {
inline constexpr TStringEntry Failed{0,
                                     "The automatic upload of a back-up file of your tournament to the QOR "
                                     "failed.\r\n\r\nPlease check that your PC "
                                     "and any firewall or security software is configured to allow FTP "
                                     "traffic to %1.\r\n\r\nPlease note: This "
                                     "notification on its own does not indicate a problem with any results "
                                     "upload, it just means that a current "
                                     "copy of your tournament file could not be saved off-site at this time. "
                                     "Please try again later.\r\n\r\n%2"};
}  // namespace str::backupupload

namespace {
// Blanks and control characters off both ends.
QString TrimBackupKey(const QString& key) {
  qsizetype first = 0;
  qsizetype last = key.size();
  while (first < last && key[first] <= u' ')
    ++first;
  while (last > first && key[last - 1] <= u' ')
    --last;
  return key.mid(first, last - first);
}

QString BackupUserKey(int32_t edition) {
  switch (edition) {
    case edRERUD:
      return QStringLiteral("BackupUserProfessional");
    case edDEZURA:
      return QStringLiteral("BackupUserJuniors");
    case edRUREDI:
      return QStringLiteral("BackupUserMasters");
    case edZIVOVA:
      return QStringLiteral("BackupUserWheelchair");
    case edRURODE:
      return QStringLiteral("BackupUserBeach");
    default:
      return {};
  }
}
}  // namespace

QString BackupPasswordKey(const QString& userName) {
  return QStringLiteral("QOR/Backup/") + userName;
}

TFileUpload BackupUploadTarget(const QString& iniFileName, int32_t edition, SecretStore& secrets) {
  const TIniFile ini(iniFileName);
  const QString section = QStringLiteral("QOR");
  TFileUpload upload;
  upload.Protocol = TFileUpload::TProtocol::Sftp;
  upload.Host = ini.ReadString(section, QStringLiteral("BackupHost"), QString()).trimmed();
  upload.Port = ini.ReadInteger(section, QStringLiteral("BackupPort"), 22);
  upload.HostKeySha256 = ini.ReadString(section, QStringLiteral("BackupHostKeySHA256"), QString()).trimmed();
  const QString userKey = BackupUserKey(edition);
  if (!userKey.isEmpty())
    upload.UserName = ini.ReadString(section, userKey, QString()).trimmed();
  if (!upload.UserName.isEmpty())
    upload.Password = secrets.Get(BackupPasswordKey(upload.UserName)).value_or(QString());
  return upload;
}

QString BackupRemoteName(const QString& mensKey, const QString& womensKey) {
  const QString mens = TrimBackupKey(mensKey);
  const QString womens = TrimBackupKey(womensKey);
  QString name = mens;
  if (!womens.isEmpty() && womens != mens) {
    if (!name.isEmpty())
      name += u'_';
    name += womens;
  }
  if (name.isEmpty())
    return {};
  return name + QStringLiteral(".JXBACKUP");
}

QString BackupFailedMessage(const QString& host, const QString& error) {
  return LoadStr(str::backupupload::Failed).arg(host, error);
}

void SetBackupServices(TQORResultsServices& services, TDM& dm, const TFileUpload& target) {
  services.BackupHost = target.Host;
  services.WriteBackup = [&dm](const QString& fileName) { WriteBackup(dm, fileName); };
  services.PutBackup = [target](const QString& localFile, const QString& remoteName) {
    TFileUpload upload = target;
    upload.RemoteName = remoteName;
    UploadFile(upload, localFile);
  };
}
