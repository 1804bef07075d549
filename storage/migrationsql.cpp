#include "storage/migrationsql.h"

#include "storage/dm.h"
#include "storage/sqlvalues.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

void Exec(TDM& dm, const QString& sql, std::initializer_list<QVariant> values) {
  SQLite::Statement statement(dm.Connection(), sql.toStdString());
  int index = 1;
  for (const QVariant& value : values)
    BindValue(statement, index++, value);
  statement.exec();
}

bool GuardedExec(TDM& dm, const char* sql, std::initializer_list<QVariant> values) {
  try {
    Exec(dm, sql, values);
    return true;
  } catch (const SQLite::Exception&) {
    // A single statement that fails changes nothing, so the row is left as it was.
    return false;
  }
}

qint64 Insert(TDM& dm, const char* sql, std::initializer_list<QVariant> values) {
  Exec(dm, sql, values);
  return dm.Connection().getLastInsertRowid();
}
