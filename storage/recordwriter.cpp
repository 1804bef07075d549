#include "storage/recordwriter.h"

#include "foundation/textutils.h"
#include "storage/databaseerror.h"
#include "storage/dm.h"
#include "storage/schema.h"
#include "storage/sqlvalues.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QStringList>
#include <cmath>

TRecordWriter::TRecordWriter(TDM& dm, const TTableDef& table, int32_t id,
                             const std::vector<const char*>& columns)
    : TRecordWriter(dm, table, id > 0 ? QStringLiteral("[id] = @id") : QString(),
                    id > 0 ? TParams{{"@id", QVariant(qint64(id))}} : TParams{}, columns) {}

TRecordWriter::TRecordWriter(TDM& dm, const TTableDef& table, const QString& condition, const TParams& params,
                             const std::vector<const char*>& columns)
    : FDM(&dm), FTable(table) {
  Init(condition, params, columns);
}

TRecordWriter::TRecordWriter(SQLite::Database& db, const TTableDef& table, const QString& condition,
                             const TParams& params, const std::vector<const char*>& columns)
    : FDB(&db), FTable(table) {
  Init(condition, params, columns);
}

SQLite::Database& TRecordWriter::Database() const {
  return FDB ? *FDB : FDM->Connection();
}

void TRecordWriter::Init(const QString& condition, const TParams& params, const std::vector<const char*>& columns) {
  QStringList names;
  if (columns.empty())
    for (const TColumnDef& column : FTable.Columns)
      names << QString::fromLatin1(column.Name);
  else
    for (const char* column : columns)
      names << QString::fromLatin1(Column(column).Name);
  for (const QString& name : names)
    FNames.push_back(name.toLower());
  FValues.resize(FNames.size());
  if (!condition.isEmpty())
    Read(condition, params);
}

void TRecordWriter::Read(const QString& condition, const TParams& params) {
  QStringList selected;
  for (const QString& name : FNames)
    selected << QStringLiteral("[%1]").arg(name);
  const QString sql = QStringLiteral("SELECT rowid%1%2 FROM [%3] WHERE %4 LIMIT 1")
                          .arg(selected.isEmpty() ? QString() : QStringLiteral(", "),
                               selected.join(QStringLiteral(", ")), QLatin1String(FTable.Name), condition);
  try {
    SQLite::Statement query(Database(), sql.toStdString());
    for (const auto& [name, value] : params)
      BindValue(query, QString::fromLatin1(name), value);
    if (query.executeStep()) {
      FFound = true;
      FRowID = query.getColumn(0).getInt64();
      for (size_t i = 0; i < FNames.size(); ++i)
        FValues[i] = ColumnValue(query, static_cast<int>(i) + 1);
    }
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}

const TColumnDef& TRecordWriter::Column(const char* name) const {
  const TColumnDef* column = FTable.FindColumn(QString::fromLatin1(name));
  if (!column)
    throw EDatabaseError(
        LoadStr(str::storage::UnknownColumn).arg(QLatin1String(FTable.Name), QLatin1String(name)));
  return *column;
}

QVariant TRecordWriter::Stored(const TColumnDef& column) const {
  const QString name = QString::fromLatin1(column.Name).toLower();
  for (size_t i = 0; i < FNames.size(); ++i)
    if (FNames[i] == name)
      return FValues[i];
  throw EDatabaseError(LoadStr(str::storage::UnknownColumn).arg(QLatin1String(FTable.Name), name));
}

void TRecordWriter::Change(const TColumnDef& column, QVariant value) {
  for (TChange& change : FChanges)
    if (change.Column == &column) {
      change.Value = std::move(value);
      return;
    }
  FChanges.push_back({&column, std::move(value)});
}

// Each writer compares in its own type, reading NULL as that type's empty value, and
// stores in the column's type.
void TRecordWriter::SetFieldString(const char* name, const QString& value) {
  const TColumnDef& column = Column(name);
  if (Stored(column).toString() != value)
    Change(column, ToStorage(column, LeftWholeCharacters(value, column.TextSize())));
}

void TRecordWriter::SetFieldText(const char* name, const QString& value) {
  const TColumnDef& column = Column(name);
  if (Stored(column).toString() != value)
    Change(column, ToStorage(column, value));
}

void TRecordWriter::SetFieldInteger(const char* name, int32_t value) {
  const TColumnDef& column = Column(name);
  if (StoredAsInteger(column, Stored(column)) != value)
    Change(column, ToStorage(column, value));
}

void TRecordWriter::SetFieldLargeInteger(const char* name, int64_t value) {
  const TColumnDef& column = Column(name);
  if (StoredAsInteger(column, Stored(column)) != value)
    Change(column, QVariant(qint64(value)));
}

void TRecordWriter::SetFieldBoolean(const char* name, bool value) {
  const TColumnDef& column = Column(name);
  if ((StoredAsInteger(column, Stored(column)) != 0) != value)
    Change(column, ToStorage(column, value));
}

void TRecordWriter::SetFieldFloat(const char* name, double value) {
  const TColumnDef& column = Column(name);
  if (StoredAsFloat(column, Stored(column)) != value)
    Change(column, ToStorage(column, value));
}

void TRecordWriter::SetFieldDateTime(const char* name, TDateTime value) {
  SetFieldFloat(name, value);
}

void TRecordWriter::SetFieldCurrency(const char* name, Currency value) {
  const TColumnDef& column = Column(name);
  if (StoredAsCurrency(column, Stored(column)) != value.Raw())
    Change(column, ToStorage(column, value));
}

void TRecordWriter::SetFieldBlob(const char* name, const QByteArray& value) {
  const TColumnDef& column = Column(name);
  if (Stored(column).toByteArray() != value)
    Change(column, QVariant(value));
}

void TRecordWriter::SetFieldReference(const char* name, int32_t id) {
  if (id > 0)
    SetFieldInteger(name, id);
  else
    SetFieldNull(name);
}

void TRecordWriter::SetFieldNull(const char* name) {
  const TColumnDef& column = Column(name);
  if (!Stored(column).isNull())
    Change(column, QVariant());
}

void TRecordWriter::AssignFieldBoolean(const char* name, bool value) {
  const TColumnDef& column = Column(name);
  const QVariant stored = Stored(column);
  if (stored.isNull() || (StoredAsInteger(column, stored) != 0) != value)
    Change(column, ToStorage(column, value));
}

int32_t TRecordWriter::Post() {
  if (FFound && FChanges.empty())
    return static_cast<int32_t>(FRowID);
  QStringList names, params;
  for (const TChange& change : FChanges) {
    names << QStringLiteral("[%1]").arg(QLatin1String(change.Column->Name));
    params << QStringLiteral("@%1").arg(QLatin1String(change.Column->Name));
  }
  QString sql;
  if (FFound) {
    QStringList sets;
    for (qsizetype i = 0; i < names.size(); ++i)
      sets << names[i] + QStringLiteral(" = ") + params[i];
    sql = QStringLiteral("UPDATE [%1] SET %2 WHERE rowid = @rowid")
              .arg(QLatin1String(FTable.Name), sets.join(QStringLiteral(", ")));
  } else if (names.isEmpty()) {
    sql = QStringLiteral("INSERT INTO [%1] DEFAULT VALUES").arg(QLatin1String(FTable.Name));
  } else {
    sql = QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
              .arg(QLatin1String(FTable.Name), names.join(QStringLiteral(", ")),
                   params.join(QStringLiteral(", ")));
  }
  SQLite::Database& db = Database();
  try {
    SQLite::Statement statement(db, sql.toStdString());
    for (const TChange& change : FChanges)
      BindValue(statement, QStringLiteral("@%1").arg(QLatin1String(change.Column->Name)), change.Value);
    if (FFound)
      statement.bind("@rowid", int64_t(FRowID));
    statement.exec();
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
  if (!FFound)
    FRowID = db.getLastInsertRowid();
  FFound = true;
  for (const TChange& change : FChanges)
    for (size_t i = 0; i < FNames.size(); ++i)
      if (FNames[i] == QString::fromLatin1(change.Column->Name).toLower())
        FValues[i] = change.Value;
  FChanges.clear();
  return static_cast<int32_t>(FRowID);
}

void DeleteRecord(TDM& dm, const TTableDef& table, int32_t id) {
  try {
    SQLite::Statement statement(
        dm.Connection(),
        QStringLiteral("DELETE FROM [%1] WHERE [id] = @id").arg(QLatin1String(table.Name)).toStdString());
    statement.bind("@id", id);
    statement.exec();
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}
