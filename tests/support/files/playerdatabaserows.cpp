#include "tests/support/files/playerdatabaserows.h"

#include "storage/playerdatabase.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QStringList>

int64_t AddPlayerDBRow(TPlayerDatabase& database,
                       const std::vector<std::pair<const char*, QVariant>>& values) {
  QStringList names, marks;
  for (const auto& [name, value] : values) {
    names << QString::fromLatin1(name);
    marks << QStringLiteral("?");
  }
  SQLite::Statement insert(database.Connection(), QStringLiteral("INSERT INTO players (%1) VALUES (%2)")
                                                      .arg(names.join(u','), marks.join(u','))
                                                      .toStdString());
  int index = 1;
  for (const auto& [name, value] : values) {
    if (value.typeId() == QMetaType::QString)
      insert.bind(index, value.toString().toStdString());
    else if (value.typeId() == QMetaType::Double)
      insert.bind(index, value.toDouble());
    else
      insert.bind(index, int64_t(value.toLongLong()));
    ++index;
  }
  insert.exec();
  return database.Connection().getLastInsertRowid();
}
