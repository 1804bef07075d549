#include "storage/sqlvalues.h"

#include "storage/schema.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <cmath>

namespace {
bool IsIntegerColumn(const TColumnDef& column) {
  return column.Type == TColumnType::Integer || column.Type == TColumnType::Boolean;
}
bool IsTextColumn(const TColumnDef& column) {
  return column.Type == TColumnType::Text || column.Type == TColumnType::Memo;
}
}  // namespace

QVariant ToStorage(const TColumnDef& column, const QString& value) {
  if (IsTextColumn(column) || column.Type == TColumnType::Blob)
    return value;
  bool ok = false;
  const double number = value.toDouble(&ok);
  return ToStorage(column, ok ? number : 0.0);
}

QVariant ToStorage(const TColumnDef& column, int32_t value) {
  if (column.Type == TColumnType::Currency)
    return QVariant(qint64(value) * Currency::Scale);
  if (IsTextColumn(column))
    return QString::number(value);
  if (column.Type == TColumnType::Float || column.Type == TColumnType::DateTime)
    return QVariant(double(value));
  return QVariant(qint64(value));
}

QVariant ToStorage(const TColumnDef& column, bool value) {
  if (IsTextColumn(column))
    return value ? QStringLiteral("-1") : QStringLiteral("0");
  return ToStorage(column, int32_t(value ? 1 : 0));
}

QVariant ToStorage(const TColumnDef& column, double value) {
  if (column.Type == TColumnType::Currency)
    return QVariant(qint64(std::llround(value * Currency::Scale)));
  if (IsIntegerColumn(column))
    return QVariant(qint64(std::llround(value)));
  if (IsTextColumn(column))
    return QString::number(value, 'g', 17);
  return QVariant(value);
}

QVariant ToStorage(const TColumnDef& column, Currency value) {
  if (column.Type == TColumnType::Currency)
    return QVariant(qint64(value.Raw()));
  return ToStorage(column, value.ToDouble());
}

int64_t StoredAsInteger(const TColumnDef& column, const QVariant& stored) {
  if (stored.isNull())
    return 0;
  if (column.Type == TColumnType::Currency)
    return std::llround(double(stored.toLongLong()) / Currency::Scale);
  if (stored.typeId() == QMetaType::Double)
    return std::llround(stored.toDouble());
  return stored.toLongLong();
}

double StoredAsFloat(const TColumnDef& column, const QVariant& stored) {
  if (stored.isNull())
    return 0;
  if (column.Type == TColumnType::Currency)
    return double(stored.toLongLong()) / Currency::Scale;
  return stored.toDouble();
}

int64_t StoredAsCurrency(const TColumnDef& column, const QVariant& stored) {
  if (stored.isNull())
    return 0;
  if (column.Type == TColumnType::Currency)
    return stored.toLongLong();
  return std::llround(stored.toDouble() * Currency::Scale);
}

QVariant ColumnValue(SQLite::Statement& statement, int index) {
  const SQLite::Column column = statement.getColumn(index);
  switch (column.getType()) {
    case SQLITE_INTEGER:
      return QVariant(qint64(column.getInt64()));
    case SQLITE_FLOAT:
      return QVariant(column.getDouble());
    case SQLITE_TEXT:
      return QString::fromUtf8(column.getText(), column.getBytes());
    case SQLITE_BLOB:
      return QByteArray(static_cast<const char*>(column.getBlob()), column.getBytes());
    default:
      return QVariant();
  }
}

void BindValue(SQLite::Statement& statement, int index, const QVariant& value) {
  if (value.isNull()) {
    statement.bind(index);
    return;
  }
  switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool:
      statement.bind(index, int64_t(value.toLongLong()));
      break;
    case QMetaType::Double:
      statement.bind(index, value.toDouble());
      break;
    case QMetaType::QByteArray: {
      const QByteArray bytes = value.toByteArray();
      statement.bind(index, bytes.constData(), int(bytes.size()));
      break;
    }
    default: {
      const QByteArray text = value.toString().toUtf8();
      statement.bind(index, std::string(text.constData(), size_t(text.size())));
      break;
    }
  }
}

void BindValue(SQLite::Statement& statement, const QString& name, const QVariant& value) {
  BindValue(statement, statement.getIndex(name.toUtf8().constData()), value);
}
