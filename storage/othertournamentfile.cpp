#include "storage/othertournamentfile.h"

#include "storage/databaseerror.h"
#include "storage/schema.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace str::storage {
inline constexpr TStringEntry OpenFileItself{
    0, "\"%1\" is the tournament file that is open; choose a copy or another tournament."};
}  // namespace str::storage

TOtherTournamentFile::TOtherTournamentFile(const QString& fileName, const QString& openFileName) {
  using namespace str::storage;
  const QString name = QDir::toNativeSeparators(fileName);
  const QFileInfo info(fileName);
  if (!info.isFile())
    throw EDatabaseError(LoadStr(FileNotFound).arg(name));
  if (!openFileName.isEmpty() && info.canonicalFilePath() == QFileInfo(openFileName).canonicalFilePath())
    throw EDatabaseError(LoadStr(OpenFileItself).arg(name));
  {
    QFile file(fileName);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(32) : QByteArray();
    const QByteArray engine = header.mid(4, 15);
    if (engine == "Standard Jet DB" || engine == "Standard ACE DB")
      throw EDatabaseError(LoadStr(OldFormatFile).arg(name));
    if (!header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
      throw EDatabaseError(LoadStr(NotATournamentFile).arg(name));
  }
  try {
    FDatabase =
        std::make_unique<SQLite::Database>(info.absoluteFilePath().toStdString(), SQLite::OPEN_READONLY);
    SQLite::Database& db = *FDatabase;
    db.exec("PRAGMA trusted_schema = OFF");
    db.exec("PRAGMA query_only = ON");
    SQLite::Statement check(db, "PRAGMA quick_check");
    if (check.executeStep() && check.getColumn(0).getString() != "ok")
      throw SQLite::Exception("integrity check failed", SQLITE_CORRUPT);
    for (const char* table : {"Settings", "SettingsMemo"}) {
      SQLite::Statement exists(
          db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
      exists.bind(1, table);
      if (!exists.executeStep())
        throw EDatabaseError(LoadStr(NotATournamentFile).arg(name));
    }
    SQLite::Statement version(db, "SELECT [Value] FROM [Settings] WHERE [name] = 'Version' COLLATE NOCASE");
    const int32_t stored = version.executeStep()
                               ? QString::fromStdString(version.getColumn(0).getString()).trimmed().toInt()
                               : 0;
    if (stored > CurrentStructureVersion)
      throw EDatabaseError(LoadStr(NewerVersionFile).arg(name).arg(stored).arg(CurrentStructureVersion));
    if (stored == CurrentStructureVersion) {
      const QStringList missing = MissingStructureVersionTables(db);
      if (!missing.isEmpty())
        throw EDatabaseError(LoadStr(MissingTables).arg(name, missing.join(QStringLiteral(", "))));
    }
  } catch (const SQLite::Exception& e) {
    FDatabase.reset();
    if (e.getErrorCode() == SQLITE_BUSY || e.getErrorCode() == SQLITE_LOCKED)
      throw EDatabaseError(LoadStr(FileInUse).arg(name));
    throw EDatabaseError(LoadStr(DamagedFile).arg(name, QString::fromUtf8(e.what())));
  }
}

TOtherTournamentFile::~TOtherTournamentFile() = default;

SQLite::Database& TOtherTournamentFile::Connection() const {
  return *FDatabase;
}

bool TOtherTournamentFile::HasColumn(const char* table, const char* column) const {
  SQLite::Statement info(Connection(), "SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE");
  info.bind(1, table);
  info.bind(2, column);
  return info.executeStep();
}
