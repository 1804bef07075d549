#pragma once

#include "storage/databaseerror.h"

#include <QString>

namespace SQLite {
class Database;
}
class TDM;

// One savepoint around a routine's writes: rolled back unless released, so a routine that
// fails half-way leaves the file as it found it. Nests inside an open transaction.
class TSavepoint {
 public:
  TSavepoint(TDM& dm, const char* name);
  ~TSavepoint();
  TSavepoint(const TSavepoint&) = delete;
  TSavepoint& operator=(const TSavepoint&) = delete;
  void Release();

 private:
  void Exec(const QString& sql);
  SQLite::Database& FDB;
  const char* FName;
  bool FOpen = true;
};

// A failure of the database library raised as EDatabaseError with its message.
[[noreturn]] void RaiseDatabaseError(const std::exception& e);

// Runs `write` inside a savepoint; any failure is rolled back. The program's own errors go on
// as they are, the database library's as EDatabaseError.
template <class Write>
void InSavepoint(TDM& dm, const char* name, Write write) {
  try {
    TSavepoint savepoint(dm, name);
    write();
    savepoint.Release();
  } catch (const Exception&) {
    throw;
  } catch (const std::exception& e) {
    RaiseDatabaseError(e);
  }
}
