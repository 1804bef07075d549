#include "storage/sectionrows.h"

#include "foundation/numeric.h"
#include "storage/dm.h"
#include "storage/sqlvalues.h"
#include "storage/tablemapping.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cmath>

void TSectionProgress::Reached(int32_t row) {
  if (!FReport || !FDM.OnProgressPosition)
    return;
  const int32_t position = SectionProgress(row, FCount);
  if (position == FPosition)
    return;
  FPosition = position;
  FDM.OnProgressPosition(position);
}

TSectionRows::TSectionRows(TDM& dm, const QString& sql, bool progress) : FProgress(dm, 0, progress) {
  SQLite::Statement query(dm.Connection(), sql.toStdString());
  Read(query);
}

TSectionRows::TSectionRows(TDM& dm, SQLite::Statement& query, bool progress) : FProgress(dm, 0, progress) {
  Read(query);
}

void TSectionRows::Read(SQLite::Statement& query) {
  const int columns = query.getColumnCount();
  for (int i = 0; i < columns; ++i)
    FNames << QString::fromUtf8(query.getColumnName(i)).toLower();
  while (query.executeStep()) {
    for (int i = 0; i < columns; ++i)
      FValues.Append(ColumnValue(query, i));
    ++FCount;
  }
  FProgress.SetCount(FCount);
}

bool TSectionRows::Next() {
  if (FRow + 1 >= FCount) {
    FRow = FCount;
    return false;
  }
  ++FRow;
  FProgress.Reached(FRow + 1);
  return true;
}

const QVariant& TSectionRows::Value(const char* column) const {
  const qsizetype index = FFound.Index(
      column, [&](const char* name) { return int(FNames.indexOf(QString::fromLatin1(name).toLower())); });
  if (index < 0)
    throw EDataSetError(LoadStr(str::storage::UnknownField).arg(QLatin1String(column)));
  if (FRow < 0 || FRow >= FCount)
    throw EDataSetError(LoadStr(str::storage::NoCurrentRow));
  return FValues[size_t(FRow) * size_t(FNames.size()) + size_t(index)];
}

int32_t TSectionRows::Integer(const char* column) const {
  const QVariant& value = Value(column);
  if (value.isNull())
    return 0;
  if (value.typeId() == QMetaType::Double)
    return static_cast<int32_t>(std::llround(value.toDouble()));
  return static_cast<int32_t>(value.toLongLong());
}

Currency TSectionRows::Money(const char* column) const {
  return Currency::FromRaw(LoadedValue(TFieldKind::Currency, Value(column)).toLongLong());
}

double TSectionRows::Float(const char* column) const {
  const QVariant& value = Value(column);
  return value.isNull() ? 0.0 : value.toDouble();
}

int32_t SectionProgress(int32_t i, int32_t n) {
  return n > 0 ? static_cast<int32_t>(Round(double(int64_t(i) * 100) / n)) : 0;
}

int32_t SectionRowCount(TDM& dm, const char* sql) {
  return dm.Connection().execAndGet(std::string("SELECT count(*) FROM (") + sql + ")").getInt();
}
