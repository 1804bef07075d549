#pragma once

#include "foundation/datetime.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite
class TImportPlayer;

// The values of an import record for the player database's columns that its source gives,
// in the order of the list; a column the source does not give keeps its stored value.
std::vector<std::pair<const char*, QVariant>> PlayerDBImportValues(const TImportPlayer& record,
                                                                   const std::vector<const char*>& given);

// Writes import records into `players`: a row of the same member ID (ASCII case ignored, the
// first one stored) gets the changed values, a new member ID one prepared insert. The member
// IDs are read once into a hash, so a row costs no search of the table; rows added by this
// writer are found by later records of the same ID.
class TPlayerDBImportWriter {
 public:
  TPlayerDBImportWriter(SQLite::Database& db, std::vector<const char*> given, TDateTime updated);
  ~TPlayerDBImportWriter();
  TPlayerDBImportWriter(const TPlayerDBImportWriter&) = delete;
  TPlayerDBImportWriter& operator=(const TPlayerDBImportWriter&) = delete;

  // True when the record made a new row.
  bool Write(const TImportPlayer& record);

 private:
  SQLite::Database& FDB;
  std::vector<const char*> FGiven;
  TDateTime FUpdated;
  QHash<QString, int64_t> FIds;
  std::unique_ptr<SQLite::Statement> FInsert;
};
