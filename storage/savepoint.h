#pragma once

#include "storage/databaseerror.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <QString>

class TDM;

// One savepoint around a routine's writes: rolled back unless released. Savepoints nest, so
// a routine that keeps its writes together may run inside another that does the same.
class TSavepoint {
 public:
  TSavepoint(SQLite::Database& db, const char* name)
      : FDB(db), FName(name), FOutermost(sqlite3_get_autocommit(db.getHandle()) != 0) {
    Exec(QStringLiteral("SAVEPOINT %1").arg(QLatin1String(FName)));
  }
  TSavepoint(TDM& dm, const char* name);
  ~TSavepoint() { Rollback(); }
  TSavepoint(const TSavepoint&) = delete;
  TSavepoint& operator=(const TSavepoint&) = delete;

  void Release() {
    Exec(QStringLiteral("RELEASE %1").arg(QLatin1String(FName)));
    FOpen = false;
  }
  // Takes back every write since the savepoint; what fails here is left to the file's
  // journal, which the next opening rolls back. The outermost savepoint ends its transaction
  // with a rollback: releasing it would still count a change in the file's header.
  void Rollback() {
    if (!FOpen)
      return;
    FOpen = false;
    if (FOutermost) {
      FDB.tryExec("ROLLBACK");
      return;
    }
    FDB.tryExec(QStringLiteral("ROLLBACK TO %1").arg(QLatin1String(FName)).toStdString());
    FDB.tryExec(QStringLiteral("RELEASE %1").arg(QLatin1String(FName)).toStdString());
  }

 private:
  void Exec(const QString& sql) { FDB.exec(sql.toStdString()); }
  SQLite::Database& FDB;
  const char* FName;
  bool FOutermost;
  bool FOpen = true;
};

// Runs `write` inside a savepoint; any failure is rolled back. The program's own errors go on
// as they are, the database library's as EDatabaseError.
template <class Write>
void InSavepoint(TDM& dm, const char* name, Write write) {
  try {
    TSavepoint savepoint(dm, name);
    write();
    savepoint.Release();
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}
