#include "storage/schema.h"
#include "storage/databaseerror.h"
#include "storage/settings.h"
#include "storagefixture.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QSet>

namespace {
using SchemaTest = StorageTest;

struct TActualColumn {
  QString Type;
  bool PrimaryKey = false;
};

std::map<QString, TActualColumn> ActualColumns(SQLite::Database& db, const char* table) {
  std::map<QString, TActualColumn> columns;
  SQLite::Statement info(db,
                         QStringLiteral("PRAGMA table_info([%1])").arg(QLatin1String(table)).toStdString());
  while (info.executeStep())
    columns[QString::fromStdString(info.getColumn(1).getString()).toLower()] = {
        QString::fromStdString(info.getColumn(2).getString()), info.getColumn(5).getInt() > 0};
  return columns;
}

TEST_F(SchemaTest, ANewFileHasEveryTableWithItsColumnsAndTypes) {
  ASSERT_EQ(TournamentSchema().size(), 74u);
  SQLite::Database& db = FDM->Connection();
  for (const TTableDef& table : TournamentSchema()) {
    SCOPED_TRACE(table.Name);
    const auto actual = ActualColumns(db, table.Name);
    ASSERT_EQ(actual.size(), table.Columns.size() + (table.HasID() ? 1 : 0));
    for (const TColumnDef& column : table.Columns) {
      auto it = actual.find(QString::fromLatin1(column.Name).toLower());
      ASSERT_NE(it, actual.end()) << column.Name;
      EXPECT_EQ(it->second.Type, QLatin1String(SqlTypeName(column.Type))) << column.Name;
    }
    if (table.HasID()) {
      EXPECT_EQ(actual.at(QStringLiteral("id")).PrimaryKey, table.Key != TKeyKind::ProgramNoPrimaryKey);
    }
  }
  EXPECT_EQ(db.execAndGet("PRAGMA integrity_check").getString(), "ok");
  EXPECT_EQ(FDM->Settings().GetSettingInteger(QStringLiteral("Version"), 0), CurrentStructureVersion);
}

TEST_F(SchemaTest, EveryTableOfTheCurrentVersionIsInTheSchema) {
  // Otherwise a new file would be refused as damaged on its first opening.
  ASSERT_EQ(StructureVersionTables().size(), 68u);
  for (const char* table : StructureVersionTables())
    EXPECT_NE(FindSchemaTable(QLatin1String(table)), nullptr) << table;
  EXPECT_TRUE(MissingStructureVersionTables(FDM->Connection()).isEmpty());
  FDM->Connection().exec("DROP TABLE notes");
  FDM->Connection().exec("DROP TABLE [Official]");
  EXPECT_EQ(MissingStructureVersionTables(FDM->Connection()),
            (QStringList{QStringLiteral("notes"), QStringLiteral("Official")}));
}

TEST_F(SchemaTest, SchemaExceptionsAreKept) {
  EXPECT_EQ(SchemaTable(QStringLiteral("orderofplaycourt")).Key, TKeyKind::None);
  EXPECT_EQ(SchemaTable(QStringLiteral("usagelog")).Key, TKeyKind::Auto);
  EXPECT_EQ(SchemaTable(QStringLiteral("paraclass")).Key, TKeyKind::Program);
  EXPECT_GE(SchemaTable(QStringLiteral("playermatch")).FindColumn(QStringLiteral("code"))->TextSize(), 36);
  EXPECT_GE(SchemaTable(QStringLiteral("message")).FindColumn(QStringLiteral("guid"))->TextSize(), 38);
  // Two level lists may both have a level 3, but not twice in one list.
  SQLite::Database& db = FDM->Connection();
  db.exec("INSERT INTO playerlevel (id, leveltype, name) VALUES (3, 1, 'A'), (3, 2, 'B')");
  EXPECT_THROW(db.exec("INSERT INTO playerlevel (id, leveltype, name) VALUES (3, 1, 'C')"),
               SQLite::Exception);
  // Ids are never reused.
  db.exec("INSERT INTO club (name) VALUES ('a'), ('b')");
  db.exec("DELETE FROM club WHERE id = 2");
  db.exec("INSERT INTO club (name) VALUES ('c')");
  EXPECT_EQ(db.execAndGet("SELECT max(id) FROM club").getInt(), 3);
}

TEST_F(SchemaTest, UpdateAddsMissingTablesColumnsAndIndexesAndKeepsRows) {
  const QString old = Path(QStringLiteral("old.jx"));
  {
    SQLite::Database db(old.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("CREATE TABLE Settings (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, Value TEXT)");
    db.exec("CREATE TABLE SettingsMemo (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, Value TEXT)");
    db.exec("CREATE TABLE player (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, OldColumn TEXT)");
    db.exec("INSERT INTO Settings (name, Value) VALUES ('Version', '201001')");
    db.exec("INSERT INTO player (name, OldColumn) VALUES ('Smith', 'kept')");
  }
  TDM dm(&FSecrets);
  dm.Open(old);  // a file without SettingsFloat opens
  EXPECT_THROW(dm.Settings().GetSettingFloat(QStringLiteral("LastBackup"), 1), EDatabaseError);
  EXPECT_GT(dm.UpdateStructure(), 60);
  EXPECT_EQ(dm.Settings().GetSettingInteger(QStringLiteral("Version"), 0), CurrentStructureVersion);
  SQLite::Database& db = dm.Connection();
  for (const TTableDef& table : TournamentSchema())
    for (const TColumnDef& column : table.Columns) {
      EXPECT_TRUE(ActualColumns(db, table.Name).count(QString::fromLatin1(column.Name).toLower()))
          << table.Name << "." << column.Name;
    }
  EXPECT_EQ(db.execAndGet("SELECT OldColumn || name FROM player").getString(), "keptSmith");
  EXPECT_EQ(db.execAndGet("SELECT count(*) FROM sqlite_master WHERE name = 'playermatch_draw'").getInt(), 1);
  EXPECT_EQ(dm.UpdateStructure(), 0);  // a second run finds nothing to add
  EXPECT_EQ(db.execAndGet("PRAGMA integrity_check").getString(), "ok");
}

TEST_F(SchemaTest, CreatingOverAnExistingFileNeedsOverwrite) {
  try {
    TDM::CreateFile(FFileName);
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("File exists"));
  }
}
}  // namespace
