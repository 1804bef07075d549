#include "app/commands/compact.h"

#include "foundation/durablefile.h"
#include "storage/databaseerror.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
  if (!SyncFileToDisk(temporary)) {
    QFile::remove(temporary);
    throw EDatabaseError(LoadStr(str::compact::Failed).arg(shown, QStringLiteral("sync")));
  }
  const bool replaced = replace ? replace(temporary, fileName) : RenameDurably(temporary, fileName);
  if (!replaced) {
    QFile::remove(temporary);
    throw EDatabaseError(LoadStr(str::compact::NotReplaced).arg(QDir::toNativeSeparators(temporary), shown));
  }
}
