#include "storage/playerdatabase.h"

#include "foundation/fileutils.h"
#include "foundation/programcontext.h"
#include "storage/databaseerror.h"
#include "storage/schema.h"
#include "storage/sqlvalues.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>

namespace {
constexpr QFileDevice::Permissions OwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions OwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The federation editions call it a playerlist.
QString CorruptedMessage() {
  switch (Edition()) {
    case edRERUD:
    case edDEZURA:
    case edRUREDI:
    case edZIVOVA:
    case edRURODE:
      return LoadStr(str::playerdb::CorruptedPlayerList);
    default:
      return LoadStr(str::playerdb::CorruptedPlayerDatabase);
  }
}

bool IsLockCode(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Damage is what the file's own bytes say; a file we may not read or write is not damaged.
bool IsDamageCode(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR ||
         primary == SQLITE_FORMAT;
}

// A name beside the file that no other file has.
QString AsideName(const QString& fileName) {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
  QString aside = fileName + QStringLiteral(".damaged-") + stamp;
  for (int n = 2; QFileInfo::exists(aside); ++n)
    aside = fileName + QStringLiteral(".damaged-") + stamp + QStringLiteral("-%1").arg(n);
  return aside;
}

void FoldFunction(sqlite3_context* context, int, sqlite3_value** values) {
  if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
  const int size = sqlite3_value_bytes(values[0]);
  // LIKE folds ASCII letters itself: plain ASCII text is handed back untouched, without a copy.
  bool ascii = true;
  for (int i = 0; i < size && ascii; ++i)
    ascii = static_cast<unsigned char>(text[i]) < 0x80;
  if (ascii) {
    sqlite3_result_value(context, values[0]);
    return;
  }
  const QByteArray folded = QString::fromUtf8(text, size).toCaseFolded().toUtf8();
  sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}
}  // namespace

void TPlayerDBRow::Set(const QString& column, const QVariant& value) {
  auto columns = std::make_shared<TPlayerDBColumns>(FColumns ? *FColumns : TPlayerDBColumns());
  const QByteArray name = column.toLatin1();
  if (const auto found = columns->constFind(name); found != columns->cend()) {
    FValues[size_t(*found)] = value;
  } else {
    columns->insert(name, int(FValues.size()));
    FValues.push_back(value);
  }
  FColumns = std::move(columns);
}

std::shared_ptr<const TPlayerDBColumns> PlayerDBColumns(SQLite::Statement& query) {
  auto columns = std::make_shared<TPlayerDBColumns>();
  for (int i = 0; i < query.getColumnCount(); ++i)
    columns->insert(QByteArray(query.getColumnName(i)).toLower(), i);
  return columns;
}

TPlayerDBRow ReadPlayerDBRow(SQLite::Statement& query,
                             const std::shared_ptr<const TPlayerDBColumns>& columns) {
  std::vector<QVariant> values;
  values.reserve(size_t(query.getColumnCount()));
  for (int i = 0; i < query.getColumnCount(); ++i)
    values.push_back(ColumnValue(query, i));
  TPlayerDBRow row;
  row.Assign(columns, std::move(values));
  row.ID = row.Value("id").toLongLong();
  return row;
}

TPlayerDBRow ReadPlayerDBRow(SQLite::Statement& query) {
  return ReadPlayerDBRow(query, PlayerDBColumns(query));
}

QString FoldText(const QString& text) {
  return text.toCaseFolded();
}

QString LikeLiteral(const QString& text) {
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar c : text) {
    if (c == u'\\' || c == u'%' || c == u'_')
      escaped += u'\\';
    escaped += c;
  }
  return escaped;
}

void RegisterFoldFunction(SQLite::Database& db) {
  const int result = sqlite3_create_function_v2(db.getHandle(), "jxfold", 1,
                                                SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                                nullptr, FoldFunction, nullptr, nullptr, nullptr);
  if (result != SQLITE_OK)
    throw SQLite::Exception(db.getHandle(), result);
}

TPlayerDatabase::TPlayerDatabase() = default;
TPlayerDatabase::~TPlayerDatabase() = default;

QString TPlayerDatabase::DefaultFileName() {
  return GetCommonAppDataFolder() + QStringLiteral("jx.pd");
}

SQLite::Database& TPlayerDatabase::Connection() const {
  if (!FDatabase)
    throw EDatabaseError(LoadStr(str::playerdb::NotOpen));
  return *FDatabase;
}

void TPlayerDatabase::Close() {
  FReadRow.reset();
  FDatabase.reset();
}

TPlayerDatabaseOpening TPlayerDatabase::Recreate() {
  const QString fileName = FFileName;
  Close();
  if (!fileName.isEmpty() && QFileInfo::exists(fileName) && !QFile::remove(fileName))
    throw EDatabaseError(LoadStr(str::playerdb::CannotOpen)
                             .arg(QDir::toNativeSeparators(fileName), QFile(fileName).errorString()));
  return Open(fileName);
}

void TPlayerDatabase::ConnectTo(const QString& fileName, bool create) {
  FDatabase = std::make_unique<SQLite::Database>(
      fileName.toStdString(), SQLite::OPEN_READWRITE | (create ? SQLite::OPEN_CREATE : 0), BusyTimeout);
  RegisterFoldFunction(*FDatabase);
}

void TPlayerDatabase::Prepare() {
  SQLite::Database& db = *FDatabase;
  db.exec("PRAGMA synchronous = FULL");
  // Missing tables, columns and indexes in one go, the version last; a second program that
  // opens the same file meanwhile waits for it.
  db.exec("BEGIN IMMEDIATE");
  try {
    UpdateSchema(db, PlayerDatabaseSchema());
    if (db.execAndGet("PRAGMA user_version").getInt() < PlayerDatabaseVersion)
      db.exec("PRAGMA user_version = " + std::to_string(PlayerDatabaseVersion));
    db.exec("COMMIT");
  } catch (...) {
    db.tryExec("ROLLBACK");
    throw;
  }
}

TPlayerDatabaseOpening TPlayerDatabase::Open(const QString& fileName) {
  Close();
  FMessage.clear();
  FDamagedFileName.clear();
  FFileName = QFileInfo(fileName.isEmpty() ? DefaultFileName() : fileName).absoluteFilePath();
  const QString folder = QFileInfo(FFileName).absolutePath();
  QDir().mkpath(folder);
  QFile::setPermissions(folder, OwnerOnlyFolder);

  const auto failed = [this](const QString& reason) {
    Close();
    FMessage = LoadStr(str::playerdb::CannotOpen).arg(QDir::toNativeSeparators(FFileName), reason);
    return TPlayerDatabaseOpening::Failed;
  };
  const auto locked = [this] {
    Close();
    FMessage = LoadStr(str::playerdb::InUse).arg(QDir::toNativeSeparators(FFileName));
    return TPlayerDatabaseOpening::Locked;
  };

  TPlayerDatabaseOpening outcome = TPlayerDatabaseOpening::Created;
  if (QFileInfo::exists(FFileName)) {
    QFile::setPermissions(FFileName, OwnerOnlyFile);
    bool damaged = false;
    try {
      ConnectTo(FFileName, false);
      SQLite::Statement check(*FDatabase, "PRAGMA quick_check");
      damaged = !check.executeStep() || check.getColumn(0).getString() != "ok";
      if (!damaged)
        FDatabase->execAndGet("SELECT count(*) FROM sqlite_master");
    } catch (const SQLite::Exception& e) {
      if (IsLockCode(e.getErrorCode()) || IsLockCode(e.getExtendedErrorCode()))
        return locked();
      if (!IsDamageCode(e.getErrorCode()))
        return failed(QString::fromUtf8(e.what()));
      damaged = true;
    }
    if (!damaged) {
      try {
        Prepare();
        return TPlayerDatabaseOpening::Opened;
      } catch (const SQLite::Exception& e) {
        if (IsLockCode(e.getErrorCode()))
          return locked();
        return failed(QString::fromUtf8(e.what()));
      }
    }
    // Kept aside rather than deleted: what it still holds may be read by other means.
    Close();
    const QString aside = AsideName(FFileName);
    if (!QFile::rename(FFileName, aside))
      return failed(QFile(FFileName).errorString());
    FDamagedFileName = aside;
    FMessage = CorruptedMessage();
    outcome = TPlayerDatabaseOpening::Replaced;
  }

  // A new file, private from its first byte; a program that made it first wins the race.
  {
    QFile file(FFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnlyFile) && !QFileInfo::exists(FFileName))
      return failed(file.errorString());
  }
  try {
    ConnectTo(FFileName, false);
    FDatabase->exec("PRAGMA journal_mode = DELETE");
    Prepare();
  } catch (const SQLite::Exception& e) {
    if (IsLockCode(e.getErrorCode()))
      return locked();
    return failed(QString::fromUtf8(e.what()));
  }
  return outcome;
}

std::optional<TPlayerDBRow> TPlayerDatabase::ReadRow(int64_t id) const {
  try {
    if (!FReadRow) {
      FReadRow = std::make_unique<SQLite::Statement>(Connection(), "SELECT * FROM [players] WHERE [id] = ?");
      FReadColumns = PlayerDBColumns(*FReadRow);
    }
    SQLite::Statement& query = *FReadRow;
    query.reset();
    query.bind(1, id);
    std::optional<TPlayerDBRow> row;
    if (query.executeStep())
      row = ReadPlayerDBRow(query, FReadColumns);
    query.reset();
    return row;
  } catch (const SQLite::Exception& e) {
    FReadRow.reset();
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}

std::optional<TPlayerDBRow> TPlayerDatabase::FindMemberID(const QString& memberId) const {
  if (memberId.trimmed().isEmpty())
    return std::nullopt;
  try {
    SQLite::Statement query(
        Connection(), "SELECT * FROM [players] WHERE [memberid] = ? COLLATE NOCASE ORDER BY [id] LIMIT 1");
    query.bind(1, memberId.toStdString());
    if (query.executeStep())
      return ReadPlayerDBRow(query);
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
  return std::nullopt;
}

void TPlayerDatabase::DeletePlayer(int64_t id) {
  try {
    SQLite::Statement statement(Connection(), "DELETE FROM [players] WHERE [id] = ?");
    statement.bind(1, id);
    statement.exec();
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}

void TPlayerDatabase::Clear() {
  try {
    Connection().exec("DELETE FROM [players]");
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}

int64_t TPlayerDatabase::Count() const {
  try {
    return Connection().execAndGet("SELECT count(*) FROM [players]").getInt64();
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}
