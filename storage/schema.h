#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace SQLite {
class Database;
}

// The structure version this build writes into the setting `Version`.
inline constexpr int32_t CurrentStructureVersion = 202501;
// Declared size of a text column unless the table says otherwise.
inline constexpr int32_t DefaultTextSize = 255;

// Logical column types and their SQLite storage: texts and memos TEXT, date-times and
// floats REAL day numbers, money INTEGER ten-thousandths, booleans INTEGER, binary BLOB.
enum class TColumnType : uint8_t { Integer, Text, Memo, Boolean, Float, DateTime, Currency, Blob };

// How a table keys its rows.
enum class TKeyKind : uint8_t {
  Auto,                 // id INTEGER PRIMARY KEY AUTOINCREMENT, never reused
  Program,              // id chosen by the program, still the primary key
  ProgramNoPrimaryKey,  // id chosen by the program, unique only with another column
  None                  // no id column at all
};

// One-letter column types for the declarative table lists. A function that lists tables
// brings them in with a using-directive of its own, so they never leak into other files.
namespace schemacolumns {
constexpr TColumnType I = TColumnType::Integer, S = TColumnType::Text, M = TColumnType::Memo,
                      B = TColumnType::Boolean, F = TColumnType::Float, D = TColumnType::DateTime,
                      C = TColumnType::Currency, X = TColumnType::Blob;
}  // namespace schemacolumns

struct TColumnDef {
  const char* Name;
  TColumnType Type;
  int32_t Size = 0;  // texts: characters; 0 takes DefaultTextSize
  bool NoCase = false;  // compared and indexed without regard to ASCII case
  int32_t TextSize() const { return Size > 0 ? Size : DefaultTextSize; }
};

struct TIndexDef {
  const char* Name;
  std::vector<const char*> Columns;
  bool Unique = false;
};

struct TTableDef {
  const char* Name;
  TKeyKind Key;
  std::vector<TColumnDef> Columns;  // without id
  std::vector<TIndexDef> Indexes = {};
  bool NameNoCase = false;  // the settings tables: `name` compares without case

  bool HasID() const { return Key != TKeyKind::None; }
  // Case-insensitive, like the names of the file; id included.
  const TColumnDef* FindColumn(const QString& name) const;
};

// The tournament file's tables in a fixed order.
const std::vector<TTableDef>& TournamentSchema();
// The 68 tables every file of the current structure version has; the schema may hold more,
// which the structure update adds where a file lacks them.
const std::vector<const char*>& StructureVersionTables();
// Those of them the open file lacks, as the list names them.
QStringList MissingStructureVersionTables(SQLite::Database& db);
// Case-insensitive; null when the schema has no such table.
const TTableDef* FindSchemaTable(const QString& name);
// The table that must exist, or ESchemaError.
const TTableDef& SchemaTable(const QString& name);

// The statements that create a table and its indexes in a new file.
QString CreateTableSql(const TTableDef& table);
QStringList CreateIndexSql(const TTableDef& table);
// The declared SQLite type of a column of that logical type.
const char* SqlTypeName(TColumnType type);

// Creates every table and index in an empty database, and writes the version.
void CreateTournamentSchema(SQLite::Database& db);
// Adds the tables, columns and indexes of `tables` that the database lacks; changes and
// deletes nothing. Columns added here are nullable and not unique, as existing rows get no
// value. The caller holds the transaction. Returns the number of tables, columns and indexes
// added.
int32_t UpdateSchema(SQLite::Database& db, const std::vector<TTableDef>& tables);
// The same for the tournament file's tables.
int32_t UpdateTournamentSchema(SQLite::Database& db);

// Table groups, in schema order.
std::vector<TTableDef> SettingsAndPlayerTables();
std::vector<TTableDef> DrawAndScheduleTables();
std::vector<TTableDef> PeopleAndAdministrationTables();
std::vector<TTableDef> TeamTables();
