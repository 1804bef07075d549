#pragma once

#include "storage/playerdatabase.h"
#include "tests/people/peoplefixture.h"
#include "tests/support/files/playerdatabaserows.h"
#include "tests/support/localepin.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QTemporaryDir>
#include <QVariant>

#include <utility>
#include <vector>

// The people forms' tournament beside a player database in a temporary folder, in the US
// locale (the date boxes read its dates).
class PlayerDBTest : public PeopleTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(DB.Open(Dir.filePath(QStringLiteral("jx.pd"))), TPlayerDatabaseOpening::Created);
    InitDefaultCountries(T);
  }
  // A row with these columns; returns its id.
  int64_t Row(const std::vector<std::pair<const char*, QVariant>>& values) {
    return AddPlayerDBRow(DB, values);
  }
  // A column of a row as text; "NULL" for none.
  QString Column(const char* column, int64_t id) {
    SQLite::Statement query(DB.Connection(),
                            std::string("SELECT IFNULL([") + column + "], 'NULL') FROM players WHERE id = ?");
    query.bind(1, id);
    return query.executeStep() ? QString::fromStdString(query.getColumn(0).getString())
                               : QStringLiteral("no row");
  }

  TScopedLocale Locale{EnglishUS()};
  QTemporaryDir Dir;
  TPlayerDatabase DB;
};
