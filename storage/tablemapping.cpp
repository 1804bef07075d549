#include "storage/tablemapping.h"

#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "storage/bulkcommit.h"
#include "storage/databaseerror.h"
#include "storage/dm.h"
#include "storage/querybuilder.h"
#include "storage/recordwriter.h"
#include "storage/schema.h"
#include "storage/sqlvalues.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cmath>

TTableRows::TTableRows(TDM& dm, const char* sql, bool progress) : FProgress(dm, 0, progress) {
  try {
    SQLite::Statement query(dm.Connection(), sql);
    const int count = query.getColumnCount();
    FColumnCount = static_cast<size_t>(count);
    for (int i = 0; i < count; ++i)
      FColumns.insert(QString::fromUtf8(query.getColumnName(i)).toLower(), i);
    while (query.executeStep()) {
      for (int i = 0; i < count; ++i)
        FValues.Append(ColumnValue(query, i));
      ++FCount;
    }
    FProgress.SetCount(Count());
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}

const QVariant& TTableRows::Value(int32_t row, const char* column) const {
  static const QVariant none;
  const int index = FFound.Index(column, [&](const char* name) {
    return FColumns.value(QString::fromLatin1(name).toLower(), -1);
  });
  if (index < 0)
    return none;
  return FValues[static_cast<size_t>(row) * FColumnCount + static_cast<size_t>(index)];
}

int32_t TTableRows::Int(int32_t row, const char* column) const {
  const QVariant& value = Value(row, column);
  if (value.isNull())
    return 0;
  if (value.typeId() == QMetaType::Double)
    return static_cast<int32_t>(std::llround(value.toDouble()));
  return static_cast<int32_t>(value.toLongLong());
}

QString TTableRows::Str(int32_t row, const char* column) const {
  return Value(row, column).toString();
}

double TTableRows::Float(int32_t row, const char* column) const {
  const QVariant& value = Value(row, column);
  return value.isNull() ? 0.0 : value.toDouble();
}

Currency TTableRows::Money(int32_t row, const char* column) const {
  return Currency::FromRaw(LoadedValue(TFieldKind::Currency, Value(row, column)).toLongLong());
}

QVariant BulkValue(TFieldKind kind, const QVariant& value) {
  switch (kind) {
    case TFieldKind::Reference:
      return value.toInt() > 0 ? QVariant(qint64(value.toInt())) : QVariant();
    case TFieldKind::Boolean:
      return QVariant(qint64(value.toBool() ? 1 : 0));
    case TFieldKind::Integer:
    case TFieldKind::Currency:
      return QVariant(value.toLongLong());
    case TFieldKind::Float:
    case TFieldKind::DateTime:
      return QVariant(value.toDouble());
    case TFieldKind::String:
    case TFieldKind::Memo:
      return QVariant(value.toString());
    case TFieldKind::Blob:
      return QVariant(value.toByteArray());
  }
  return value;
}

QVariant LoadedValue(TFieldKind kind, const QVariant& stored) {
  switch (kind) {
    case TFieldKind::String:
    case TFieldKind::Memo:
      return QVariant(stored.toString());
    case TFieldKind::Blob:
      return QVariant(stored.toByteArray());
    case TFieldKind::Boolean:
      return QVariant(!stored.isNull() && stored.toDouble() != 0);
    case TFieldKind::Float:
    case TFieldKind::DateTime:
      return QVariant(stored.isNull() ? 0.0 : stored.toDouble());
    case TFieldKind::Currency:
      if (stored.typeId() == QMetaType::Double)  // a REAL put there by hand is an amount
        return QVariant(qint64(std::llround(stored.toDouble() * Currency::Scale)));
      return QVariant(qint64(stored.toLongLong()));
    case TFieldKind::Integer:
    case TFieldKind::Reference:
      if (stored.typeId() == QMetaType::Double)
        return QVariant(int32_t(std::llround(stored.toDouble())));
      return QVariant(int32_t(stored.toLongLong()));
  }
  return stored;
}

void WriteField(TRecordWriter& writer, const char* name, TFieldKind kind, const QVariant& value) {
  switch (kind) {
    case TFieldKind::String:
      writer.SetFieldString(name, value.toString());
      break;
    case TFieldKind::Memo:
      writer.SetFieldText(name, value.toString());
      break;
    case TFieldKind::Blob:
      writer.SetFieldBlob(name, value.toByteArray());
      break;
    case TFieldKind::Integer:
      writer.SetFieldInteger(name, value.toInt());
      break;
    case TFieldKind::Boolean:
      writer.SetFieldBoolean(name, value.toBool());
      break;
    case TFieldKind::Float:
      writer.SetFieldFloat(name, value.toDouble());
      break;
    case TFieldKind::DateTime:
      writer.SetFieldDateTime(name, value.toDouble());
      break;
    case TFieldKind::Currency:
      writer.SetFieldCurrency(name, Currency::FromRaw(value.toLongLong()));
      break;
    case TFieldKind::Reference:
      writer.SetFieldReference(name, value.toInt());
      break;
  }
}

const TTableDef& Table(const char* name) {
  return SchemaTable(QLatin1String(name));
}

TPlayer* PlayerOf(const TEntity& item, const QVariant& id) {
  return ById(item.Tournament()->Players(), id.toInt());
}

int32_t LastInsertId(TDM& dm) {
  return static_cast<int32_t>(dm.Connection().getLastInsertRowid());
}

void BindBulkValue(SQLite::Statement& statement, const QString& name, const QVariant& value) {
  BindValue(statement, name, value);
}

void ExecuteBulk(SQLite::Statement& statement) {
  statement.exec();
  statement.reset();
}

SQLite::Statement* PrepareBulk(TBulkCommit& commit, const char* table,
                               const std::vector<const char*>& columns, bool update) {
  TKorvelQueryBuilder builder;
  builder.SetTable(&SchemaTable(QLatin1String(table)));
  for (const char* name : columns)
    builder.AddParam(QLatin1String(name));
  if (update)
    builder.AddWhere(QStringLiteral("id"));
  return &commit.Prepared(update ? builder.UpdateCommand() : builder.InsertCommand());
}
