#include "app/commands/compact.h"

#include "storage/databaseerror.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>

namespace {
// The copy's bytes reach the disk before the rename makes it the file.
bool SyncFile(const QString& fileName) {
  const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY);
  if (fd < 0)
    return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

bool RenameOver(const QString& from, const QString& to) {
  return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}
}  // namespace

void CompactTournamentFile(const QString& fileName, const TReplaceFile& replace) {
  const QString temporary = fileName + QStringLiteral(".tmp");
  const QString shown = QDir::toNativeSeparators(fileName);
  QFile::remove(temporary);
  try {
    SQLite::Database db(QFile::encodeName(fileName).toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement vacuum(db, "VACUUM INTO ?");
    vacuum.bind(1, QFile::encodeName(temporary).toStdString());
    vacuum.exec();
  } catch (const SQLite::Exception& e) {
    QFile::remove(temporary);
    throw EDatabaseError(LoadStr(str::compact::Failed).arg(shown, QString::fromUtf8(e.what())));
  }
  if (!SyncFile(temporary)) {
    QFile::remove(temporary);
    throw EDatabaseError(LoadStr(str::compact::Failed).arg(shown, QStringLiteral("sync")));
  }
  const bool replaced = replace ? replace(temporary, fileName) : RenameOver(temporary, fileName);
  if (!replaced) {
    QFile::remove(temporary);
    throw EDatabaseError(LoadStr(str::compact::NotReplaced).arg(QDir::toNativeSeparators(temporary), shown));
  }
  // The folder entry of the rename is made durable as well.
  const int dir = ::open(QFile::encodeName(QFileInfo(fileName).absolutePath()).constData(), O_RDONLY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}
