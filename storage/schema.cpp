#include "storage/schema.h"

#include "storage/databaseerror.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <QSet>
#include <QStringList>

const TColumnDef* TTableDef::FindColumn(const QString& name) const {
  static const TColumnDef idColumn{"id", TColumnType::Integer};
  if (HasID() && name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
    return &idColumn;
  for (const TColumnDef& column : Columns)
    if (name.compare(QLatin1String(column.Name), Qt::CaseInsensitive) == 0)
      return &column;
  return nullptr;
}

const std::vector<TTableDef>& TournamentSchema() {
  static const std::vector<TTableDef> schema = [] {
    std::vector<TTableDef> tables;
    for (auto group :
         {SettingsAndPlayerTables, DrawAndScheduleTables, PeopleAndAdministrationTables, TeamTables})
      for (TTableDef& table : group())
        tables.push_back(std::move(table));
    return tables;
  }();
  return schema;
}

const TTableDef* FindSchemaTable(const QString& name) {
  for (const TTableDef& table : TournamentSchema())
    if (name.compare(QLatin1String(table.Name), Qt::CaseInsensitive) == 0)
      return &table;
  return nullptr;
}

const TTableDef& SchemaTable(const QString& name) {
  if (const TTableDef* table = FindSchemaTable(name))
    return *table;
  throw EDatabaseError(LoadStr(str::storage::UnknownTable).arg(name));
}

const char* SqlTypeName(TColumnType type) {
  switch (type) {
    case TColumnType::Text:
    case TColumnType::Memo:
      return "TEXT";
    case TColumnType::Float:
    case TColumnType::DateTime:
      return "REAL";
    case TColumnType::Blob:
      return "BLOB";
    case TColumnType::Integer:
    case TColumnType::Boolean:
    case TColumnType::Currency:
      break;
  }
  return "INTEGER";
}

namespace {
QString ColumnSql(const TTableDef& table, const TColumnDef& column) {
  QString sql =
      QStringLiteral("[%1] %2").arg(QLatin1String(column.Name), QLatin1String(SqlTypeName(column.Type)));
  if (column.NoCase || (table.NameNoCase && qstricmp(column.Name, "name") == 0))
    sql += QLatin1String(" COLLATE NOCASE");
  return sql;
}

QSet<QString> ExistingNames(SQLite::Database& db, const char* sql) {
  QSet<QString> names;
  SQLite::Statement query(db, sql);
  while (query.executeStep())
    names.insert(QString::fromUtf8(query.getColumn(0).getText()).toLower());
  return names;
}
}  // namespace

QString CreateTableSql(const TTableDef& table) {
  QStringList parts;
  switch (table.Key) {
    case TKeyKind::Auto:
      parts << QStringLiteral("[id] INTEGER PRIMARY KEY AUTOINCREMENT");
      break;
    case TKeyKind::Program:
      parts << QStringLiteral("[id] INTEGER PRIMARY KEY");
      break;
    case TKeyKind::ProgramNoPrimaryKey:
      parts << QStringLiteral("[id] INTEGER");
      break;
    case TKeyKind::None:
      break;
  }
  for (const TColumnDef& column : table.Columns)
    parts << ColumnSql(table, column);
  return QStringLiteral("CREATE TABLE [%1] (%2)")
      .arg(QLatin1String(table.Name), parts.join(QLatin1String(", ")));
}

QStringList CreateIndexSql(const TTableDef& table) {
  QStringList statements;
  for (const TIndexDef& index : table.Indexes) {
    QStringList columns;
    for (const char* column : index.Columns)
      columns << QStringLiteral("[%1]").arg(QLatin1String(column));
    statements << QStringLiteral("CREATE %1INDEX IF NOT EXISTS [%2] ON [%3] (%4)")
                      .arg(index.Unique ? QStringLiteral("UNIQUE ") : QString(), QLatin1String(index.Name),
                           QLatin1String(table.Name), columns.join(QLatin1String(", ")));
  }
  return statements;
}

void CreateTournamentSchema(SQLite::Database& db) {
  SQLite::Transaction transaction(db);
  for (const TTableDef& table : TournamentSchema()) {
    db.exec(CreateTableSql(table).toStdString());
    for (const QString& index : CreateIndexSql(table))
      db.exec(index.toStdString());
  }
  SQLite::Statement version(db, "INSERT INTO [Settings] ([name], [Value]) VALUES ('Version', ?)");
  version.bind(1, QString::number(CurrentStructureVersion).toStdString());
  version.exec();
  transaction.commit();
}

int32_t UpdateTournamentSchema(SQLite::Database& db) {
  return UpdateSchema(db, TournamentSchema());
}

int32_t UpdateSchema(SQLite::Database& db, const std::vector<TTableDef>& schema) {
  int32_t added = 0;
  const QSet<QString> tables = ExistingNames(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
  const QSet<QString> indexes = ExistingNames(db, "SELECT name FROM sqlite_master WHERE type = 'index'");
  for (const TTableDef& table : schema) {
    if (!tables.contains(QString::fromLatin1(table.Name).toLower())) {
      db.exec(CreateTableSql(table).toStdString());
      ++added;
    } else {
      const QString info = QStringLiteral("PRAGMA table_info([%1])").arg(QLatin1String(table.Name));
      const QSet<QString> columns = [&] {
        QSet<QString> names;
        SQLite::Statement query(db, info.toStdString());
        while (query.executeStep())
          names.insert(QString::fromUtf8(query.getColumn(1).getText()).toLower());
        return names;
      }();
      for (const TColumnDef& column : table.Columns)
        if (!columns.contains(QString::fromLatin1(column.Name).toLower())) {
          // Nullable and without constraints: SQLite adds such a column to existing rows at once.
          db.exec(QStringLiteral("ALTER TABLE [%1] ADD COLUMN %2")
                      .arg(QLatin1String(table.Name), ColumnSql(table, column))
                      .toStdString());
          ++added;
        }
    }
    for (qsizetype i = 0; i < qsizetype(table.Indexes.size()); ++i)
      if (!indexes.contains(QString::fromLatin1(table.Indexes[i].Name).toLower())) {
        db.exec(CreateIndexSql(table).at(i).toStdString());
        ++added;
      }
  }
  return added;
}
