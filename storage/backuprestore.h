#pragma once

#include "foundation/exceptions.h"

#include <QString>

class TDM;

// A backup or restore that did not happen; the message says why for the log, the wizards
// show their own texts.
class EBackupError : public Exception {
 public:
  using Exception::Exception;
};

// The file a restore would replace is held by another program.
class ETargetInUse : public EBackupError {
 public:
  using EBackupError::EBackupError;
};

// What the restore needs of the main window: closing the open tournament and opening a file as
// the current tournament.
class IBackupServices {
 public:
  virtual ~IBackupServices() = default;
  virtual void CloseTournament() = 0;
  // True when the file is open as the current tournament afterwards.
  virtual bool OpenFile(const QString& fileName) = 0;
};

// Writes a backup of the open tournament file: a compacted copy from the open connection,
// packed as the archive's one member under the file's own name, written beside `backupFileName`
// and renamed onto it only when complete. The tournament stays open; on any failure nothing is
// left at `backupFileName` that was not there before. Raises EBackupError.
void WriteBackup(TDM& dm, const QString& backupFileName);

// True when the archive opens and every member extracts with its recorded size.
bool TestBackupFile(const QString& backupFileName);

// The file name a backup's one member may be restored under: its base name, or empty when the
// archive does not open, has not exactly one member, or the name is empty, "." or "..".
QString BackupMemberName(const QString& backupFileName);

// Restores the backup's member onto `targetFileName` and opens it. The member is extracted
// into the target's folder first and must open as a tournament file; only then is the current
// tournament closed and the file put in place. A target held by another program is refused.
// On any failure the target and the open tournament are as they were. Raises EBackupError.
void RestoreBackupFile(TDM& dm, IBackupServices& services, const QString& backupFileName,
                       const QString& targetFileName);
