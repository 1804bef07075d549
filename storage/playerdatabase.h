#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "foundation/stringtable.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite
struct TTableDef;

namespace str::playerdb {
inline constexpr TStringEntry CorruptedPlayerList{
    0,
    "Your playerlist file has been corrupted.\r\nA new empty playerlist file will be automatically created."};
inline constexpr TStringEntry CorruptedPlayerDatabase{
    0,
    "Your player database file has been corrupted.\r\nA new empty player database will be automatically "
    "created."};
inline constexpr TStringEntry InUse{
    0,
    "The player database \"%1\" is in use by another program. It is not available "
    "until the program is started again."};
inline constexpr TStringEntry CannotOpen{0, "The player database \"%1\" could not be opened (%2)."};
inline constexpr TStringEntry NotOpen{0, "The player database is not available."};
}  // namespace str::playerdb

// The structure version the player database's user_version carries.
inline constexpr int32_t PlayerDatabaseVersion = 1;

// The player database's tables: `players` with the columns the desk and the master-list
// lookups read; the federation downloads add their tables to this list.
const std::vector<TTableDef>& PlayerDatabaseSchema();
const TTableDef& PlayerDatabaseTable();

// The columns of a statement's rows by their lower-case names, shared by every row it reads.
using TPlayerDBColumns = QHash<QByteArray, int>;

// One row of `players`, read whole; a missing or NULL column reads as empty, 0 or false.
class TPlayerDBRow {
 public:
  int64_t ID = 0;
  QVariant Value(const char* column) const {
    if (!FColumns)
      return {};
    const auto found = FColumns->constFind(QByteArray::fromRawData(column, qsizetype(qstrlen(column))));
    return found == FColumns->cend() ? QVariant() : FValues[size_t(*found)];
  }
  QString Text(const char* column) const { return Value(column).toString(); }
  int32_t Integer(const char* column) const { return Value(column).toInt(); }
  double Float(const char* column) const { return Value(column).toDouble(); }
  bool Boolean(const char* column) const { return Value(column).toLongLong() != 0; }
  TDateTime Date(const char* column) const { return Value(column).toDouble(); }
  Currency Money(const char* column) const { return Currency::FromRaw(Value(column).toLongLong()); }
  // A value of a lower-case column name, for rows a test or a caller makes by hand.
  void Set(const QString& column, const QVariant& value);
  // A row read from a statement with these columns.
  void Assign(std::shared_ptr<const TPlayerDBColumns> columns, std::vector<QVariant> values) {
    FColumns = std::move(columns);
    FValues = std::move(values);
  }

 private:
  std::shared_ptr<const TPlayerDBColumns> FColumns;
  std::vector<QVariant> FValues;
};

// The statement's columns, for reading its rows.
std::shared_ptr<const TPlayerDBColumns> PlayerDBColumns(SQLite::Statement& query);
// The statement's current row (a `SELECT *` of players); the columns made once per statement.
TPlayerDBRow ReadPlayerDBRow(SQLite::Statement& query,
                             const std::shared_ptr<const TPlayerDBColumns>& columns);
TPlayerDBRow ReadPlayerDBRow(SQLite::Statement& query);

// How opening the player database went.
enum class TPlayerDatabaseOpening {
  Opened,    // an existing file, brought to the current structure
  Created,   // there was none: a new empty one
  Replaced,  // the file was damaged: renamed aside, a new empty one made
  Locked,    // another program holds it: nothing changed, no database this run
  Failed     // no database this run (the folder or the new file could not be made)
};

// The user's own player database "jx.pd": a second SQLite connection kept open for the whole
// run beside the tournament file. One per user and per sport and edition (the application
// title names its folder); the folder is private to the user (0700), the file too (0600).
// Opening never loses a readable file: a damaged one is renamed aside, a locked one is left
// alone. Every value of every statement is bound.
class TPlayerDatabase {
 public:
  TPlayerDatabase();
  ~TPlayerDatabase();
  TPlayerDatabase(const TPlayerDatabase&) = delete;
  TPlayerDatabase& operator=(const TPlayerDatabase&) = delete;

  // GetCommonAppDataFolder() + "jx.pd".
  static QString DefaultFileName();

  // Opens the file (the default one for an empty name), making it when missing and replacing
  // it when damaged; every opening adds the tables, columns and indexes the file lacks, in one
  // transaction, the version last. Message() tells what the user must hear (empty: nothing).
  TPlayerDatabaseOpening Open(const QString& fileName = {});
  void Close();
  // Deletes the open file and opens a new empty one in its place (a file of a structure that
  // cannot be brought up to date).
  TPlayerDatabaseOpening Recreate();
  bool IsOpen() const { return FDatabase != nullptr; }
  const QString& FileName() const { return FFileName; }
  // Where the damaged file went after Replaced.
  const QString& DamagedFileName() const { return FDamagedFileName; }
  const QString& Message() const { return FMessage; }
  // The open connection; EDatabaseError when none is open.
  SQLite::Database& Connection() const;
  // How long a statement waits for another program's lock, in milliseconds.
  int32_t BusyTimeout = 3000;

  // ---- rows --------------------------------------------------------------------------------
  std::optional<TPlayerDBRow> ReadRow(int64_t id) const;
  // The first row (lowest id) of that member ID, case ignored; none for a blank ID.
  std::optional<TPlayerDBRow> FindMemberID(const QString& memberId) const;
  void DeletePlayer(int64_t id);
  // Every row of `players`.
  void Clear();
  int64_t Count() const;

 private:
  // Checks and updates the open connection; false when the file is damaged.
  void Prepare();
  void ConnectTo(const QString& fileName, bool create);

  std::unique_ptr<SQLite::Database> FDatabase;
  QString FFileName;
  QString FDamagedFileName;
  QString FMessage;
  // Prepared once; finalized before the connection closes.
  mutable std::unique_ptr<SQLite::Statement> FReadRow;
  mutable std::shared_ptr<const TPlayerDBColumns> FReadColumns;
};

// Registers "jxfold(text)" on a connection: text with letters beyond ASCII case-folded (ü, É,
// ...); plain ASCII text as it is, since LIKE folds those letters itself. With a folded
// pattern, "jxfold(column) LIKE ?" compares without regard to case as the desk expects.
void RegisterFoldFunction(SQLite::Database& db);
// A search text folded for such a comparison.
QString FoldText(const QString& text);
// A LIKE pattern matching the text literally ('\' escapes %, _ and itself).
QString LikeLiteral(const QString& text);
