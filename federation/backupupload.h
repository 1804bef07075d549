#pragma once

#include "federation/fileupload.h"

#include <QString>
#include <cstdint>

class SecretStore;
class TDM;
struct TQORResultsServices;

// The federation's SFTP account for the tournament backup of an edition, read from the ini
// file's section QOR: "BackupHost", "BackupPort", "BackupHostKeySHA256" and the user name of the
// edition's circuit ("BackupUserProfessional", "BackupUserJuniors", "BackupUserMasters",
// "BackupUserWheelchair", "BackupUserBeach"). The password is the secret "QOR/Backup/<user>".
// Nothing is built in: missing values make the upload fail with a message that says so.
TFileUpload BackupUploadTarget(const QString& iniFileName, int32_t edition, SecretStore& secrets);

// The secret key of an account's password.
QString BackupPasswordKey(const QString& userName);

// The stored name of the backup: the men's key, "_" and the women's key when that one differs
// and is not empty, then ".JXBACKUP"; keys without surrounding blanks and control characters.
// Empty when both keys are.
QString BackupRemoteName(const QString& mensKey, const QString& womensKey);

// The information shown when the backup could not be stored off-site.
QString BackupFailedMessage(const QString& host, const QString& error);

// Sets the backup hooks of the results submission: the open tournament of `dm` packed by
// WriteBackup, sent to `target` under the remote name the submission gives.
void SetBackupServices(TQORResultsServices& services, TDM& dm, const TFileUpload& target);
