#include "storage/backuprestore.h"

#include "foundation/archive.h"
#include "foundation/durablefile.h"
#include "foundation/sysarchive.h"
#include "storage/databaseerror.h"
#include "storage/dm.h"
#include "storage/scratchfile.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace str::backup {
inline constexpr TStringEntry NoFolder{0, "The folder of \"%1\" does not exist."};
inline constexpr TStringEntry NotWritten{0, "The backup \"%1\" could not be written (%2)."};
inline constexpr TStringEntry NotABackup{0, "\"%1\" is not a backup of one tournament file."};
inline constexpr TStringEntry NotATournament{0, "The member of \"%1\" is not a tournament file (%2)."};
inline constexpr TStringEntry TargetInUse{0, "\"%1\" is in use by another program."};
inline constexpr TStringEntry NotReplaced{0, "\"%1\" could not be replaced."};
inline constexpr TStringEntry NotOpened{0, "The restored file \"%1\" could not be opened."};
}  // namespace str::backup

namespace {
QString Shown(const QString& fileName) {
  return QDir::toNativeSeparators(fileName);
}

// The member's base name after either separator: the archive's names come from outside.
QString SafeMemberName(const QString& key) {
  const qsizetype slash = std::max(key.lastIndexOf(QLatin1Char('/')), key.lastIndexOf(QLatin1Char('\\')));
  const QString name = key.mid(slash + 1);
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
    return QString();
  return name;
}

// Another program holds the file when it cannot be locked for writing.
bool HeldByAnotherProgram(const QString& fileName) {
  try {
    SQLite::Database db(QFile::encodeName(fileName).toStdString(), SQLite::OPEN_READWRITE);
    db.exec("BEGIN IMMEDIATE");
    db.exec("ROLLBACK");
  } catch (const SQLite::Exception& e) {
    const int code = e.getErrorCode() & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
  }
  return false;
}
}  // namespace

void WriteBackup(TDM& dm, const QString& backupFileName) {
  const QFileInfo target(backupFileName);
  const QString folder = target.absolutePath();
  if (backupFileName.trimmed().isEmpty() || !QFileInfo(folder).isDir())
    throw EBackupError(LoadStr(str::backup::NoFolder).arg(Shown(backupFileName)));
  const QString member = QFileInfo(dm.FileName()).fileName();
  TScratchFile copy(ReserveScratchName(folder, QStringLiteral(".jx")));
  TScratchFile packed(ReserveScratchName(folder, QStringLiteral(".part")));
  if (copy.FileName().isEmpty() || packed.FileName().isEmpty())
    throw EBackupError(LoadStr(str::backup::NotWritten).arg(Shown(backupFileName), QStringLiteral("create")));
  try {
    // A compacted copy from the open connection: the tournament stays open throughout.
    SQLite::Statement vacuum(dm.Connection(), "VACUUM INTO ?");
    vacuum.bind(1, QFile::encodeName(copy.FileName()).toStdString());
    vacuum.exec();
    QFile source(copy.FileName());
    if (!source.open(QIODevice::ReadOnly))
      throw EBackupError(source.errorString());
    TArchive archive;
    archive.CompressMode = cmGZip;
    archive.New(packed.FileName());
    archive.AddFileStreamAndSave(QString(), member, source);
    archive.Close();
  } catch (const SQLite::Exception& e) {
    throw EBackupError(
        LoadStr(str::backup::NotWritten).arg(Shown(backupFileName), QString::fromUtf8(e.what())));
  } catch (const Exception& e) {
    throw EBackupError(LoadStr(str::backup::NotWritten).arg(Shown(backupFileName), e.Message()));
  } catch (const std::exception& e) {
    throw EBackupError(
        LoadStr(str::backup::NotWritten).arg(Shown(backupFileName), QString::fromUtf8(e.what())));
  }
  if (!SyncFileToDisk(packed.FileName()) || !RenameDurably(packed.FileName(), backupFileName))
    throw EBackupError(LoadStr(str::backup::NotWritten).arg(Shown(backupFileName), QStringLiteral("rename")));
  packed.Keep();
}

bool TestBackupFile(const QString& backupFileName) {
  try {
    return VerifyArchive(backupFileName);
  } catch (...) {
    // An archive that does not even open fails the test like a damaged member.
    return false;
  }
}

QString BackupMemberName(const QString& backupFileName) {
  try {
    TArchive archive;
    archive.Open(backupFileName);
    if (archive.FAT().Count() != 1)
      return QString();
    return SafeMemberName(archive.FAT().GetFATEntry(0)->Key());
  } catch (...) {
    return QString();
  }
}

void RestoreBackupFile(TDM& dm, IBackupServices& services, const QString& backupFileName,
                       const QString& targetFileName) {
  const QFileInfo target(targetFileName);
  const QString folder = target.absolutePath();
  const QString targetPath = target.absoluteFilePath();
  if (!QFileInfo(folder).isDir())
    throw EBackupError(LoadStr(str::backup::NoFolder).arg(Shown(targetFileName)));
  if (BackupMemberName(backupFileName).isEmpty())
    throw EBackupError(LoadStr(str::backup::NotABackup).arg(Shown(backupFileName)));
  const QString current = dm.Connected() ? dm.FileName() : QString();
  const bool targetIsCurrent = !current.isEmpty() && QFileInfo(current) == target;
  if (target.exists() && !targetIsCurrent && HeldByAnotherProgram(targetPath))
    throw ETargetInUse(LoadStr(str::backup::TargetInUse).arg(Shown(targetFileName)));

  // The member is written beside the target and tested before anything in place changes.
  TScratchFile extracted(ReserveScratchName(folder, QStringLiteral(".jx")));
  if (extracted.FileName().isEmpty())
    throw EBackupError(LoadStr(str::backup::NotWritten).arg(Shown(targetFileName), QStringLiteral("create")));
  try {
    TArchive archive;
    archive.Open(backupFileName);
    QFile out(extracted.FileName());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
      throw EBackupError(out.errorString());
    archive.ExtractFileToStream(out, 0);
    out.close();
  } catch (const Exception& e) {
    throw EBackupError(LoadStr(str::backup::NotABackup).arg(Shown(backupFileName)) + QLatin1Char(' ') +
                       e.Message());
  } catch (const std::exception&) {
    throw EBackupError(LoadStr(str::backup::NotABackup).arg(Shown(backupFileName)));
  }
  try {
    TDM probe;
    probe.Open(extracted.FileName());
    probe.Close();
  } catch (const EDatabaseError& e) {
    throw EBackupError(LoadStr(str::backup::NotATournament).arg(Shown(backupFileName), e.Message()));
  }
  if (!SyncFileToDisk(extracted.FileName()))
    throw EBackupError(LoadStr(str::backup::NotWritten).arg(Shown(targetFileName), QStringLiteral("sync")));

  services.CloseTournament();
  // The file in place is kept aside until the restored one opens.
  TScratchFile previous(target.exists() ? ReserveScratchName(folder, QStringLiteral(".old")) : QString());
  auto reopenCurrent = [&] {
    if (!current.isEmpty())
      services.OpenFile(current);
  };
  if (!previous.FileName().isEmpty() && !RenameDurably(targetPath, previous.FileName())) {
    reopenCurrent();
    throw EBackupError(LoadStr(str::backup::NotReplaced).arg(Shown(targetFileName)));
  }
  auto putBack = [&] {
    if (!previous.FileName().isEmpty()) {
      RenameDurably(previous.FileName(), targetPath);
      previous.Keep();
    } else {
      QFile::remove(targetPath);
    }
  };
  if (!RenameDurably(extracted.FileName(), targetPath)) {
    putBack();
    reopenCurrent();
    throw EBackupError(LoadStr(str::backup::NotReplaced).arg(Shown(targetFileName)));
  }
  extracted.Keep();
  if (!services.OpenFile(targetPath)) {
    if (dm.Connected())
      services.CloseTournament();
    putBack();
    reopenCurrent();
    throw EBackupError(LoadStr(str::backup::NotOpened).arg(Shown(targetFileName)));
  }
}
