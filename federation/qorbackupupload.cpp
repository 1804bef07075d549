// The backup upload that ends a successful results submission.
#include "federation/backupupload.h"
#include "federation/qorresultsform.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "online/offmainthread.h"

#include <QTemporaryDir>

namespace str::qorbackup {
inline constexpr TStringEntry UploadBackupTask{0, "Upload backup"};
inline constexpr TStringEntry NoTemporaryFolder{0, "No temporary folder could be made for the backup."};
}  // namespace str::qorbackup

bool TQORResultsForm::UploadBackup() {
  AddTask(LoadStr(str::qorbackup::UploadBackupTask));
  StartTask();
  const QString remoteName = BackupRemoteName(
      FTournament.MensInformation ? FTournament.MensInformation->TournamentID : QString(),
      FTournament.WomensInformation ? FTournament.WomensInformation->TournamentID : QString());
  if (remoteName.isEmpty()) {
    // Nothing to store it under; the line must not stay "executing" after the run.
    TaskFailed();
    return false;
  }
  QString error;
  bool failed = false;
  {
    TBusyCursor busy(FUI);
    try {
      // The copy of the tournament lives only in a folder of this user, removed afterwards.
      QTemporaryDir folder;
      if (!folder.isValid())
        throw Exception(LoadStr(str::qorbackup::NoTemporaryFolder));
      const QString localFile = folder.filePath(QStringLiteral("~backup"));
      FServices.WriteBackup(localFile);
      RunOffMainThread([&] { FServices.PutBackup(localFile, remoteName); });
    } catch (const Exception& e) {
      failed = true;
      error = e.Message();
    } catch (const std::exception& e) {
      failed = true;
      error = QString::fromUtf8(e.what());
    }
  }
  if (!failed) {
    TaskDone();
    return true;
  }
  TaskFailed();
  FUI.ShowMessage(TMessageKind::Information, BackupFailedMessage(FServices.BackupHost, error));
  return false;
}
