#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "model/kernel/entity.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <vector>

namespace SQLite {
class Statement;
}
class TDM;
class TRecordWriter;
class TBulkCommit;
class TKorvelQueryBuilder;

// Every row of one query, read before the loader acts on them: a loader may delete rows or
// write defaults while it goes through them. Columns are found by name without regard to
// case; a column the file lacks reads as NULL.
class TTableRows {
 public:
  TTableRows(TDM& dm, const char* sql);

  int32_t Count() const { return static_cast<int32_t>(FRows.size()); }
  bool IsNull(int32_t row, const char* column) const { return Value(row, column).isNull(); }
  // NULL reads as 0, '' or false.
  int32_t Int(int32_t row, const char* column) const;
  QString Str(int32_t row, const char* column) const;
  bool Bool(int32_t row, const char* column) const { return Int(row, column) != 0; }
  double Float(int32_t row, const char* column) const;
  TDateTime Date(int32_t row, const char* column) const { return Float(row, column); }
  Currency Money(int32_t row, const char* column) const;

 private:
  QVariant Value(int32_t row, const char* column) const;

  QHash<QString, int> FColumns;  // lower-case name -> index
  std::vector<std::vector<QVariant>> FRows;
};

// How a model value is written: through which set-if-changed writer, and which storage form a
// bulk statement binds. A reference is an id, NULL for none (0 or below).
enum class TFieldKind : uint8_t { String, Integer, Boolean, Float, DateTime, Currency, Reference };

// One column of a table and the model value behind it: a QString, an int, a bool, a double,
// a currency's raw ten-thousandths or a referenced id.
template <class T>
struct TFieldMap {
  const char* Name;
  TFieldKind Kind;
  std::function<QVariant(const T&)> Get;
};

inline int32_t IdOf(const TEntity* entity) {
  return entity ? entity->ID() : 0;
}

// The value a bulk statement binds for the column (references of none as NULL).
QVariant BulkValue(TFieldKind kind, const QVariant& value);
// Writes the value through the writer of its kind.
void WriteField(TRecordWriter& writer, const char* name, TFieldKind kind, const QVariant& value);

template <class T>
const TFieldMap<T>& FindField(const std::vector<TFieldMap<T>>& fields, const char* name) {
  for (const TFieldMap<T>& field : fields)
    if (qstrcmp(field.Name, name) == 0)
      return field;
  return fields.front();  // the column lists below are checked by the tests
}

// Writes the named columns of the item, in that order, with the set-if-changed writers.
template <class T>
void WriteFields(TRecordWriter& writer, const std::vector<TFieldMap<T>>& fields,
                 const std::vector<const char*>& columns, const T& item) {
  for (const char* name : columns) {
    const TFieldMap<T>& field = FindField(fields, name);
    WriteField(writer, field.Name, field.Kind, field.Get(item));
  }
}

// A prepared INSERT (or UPDATE by id) of the named columns, bound from an item.
template <class T>
class TBulkStatement {
 public:
  // Prepares once per connection; an empty column list prepares nothing.
  void Prepare(TBulkCommit& commit, const char* table, const std::vector<TFieldMap<T>>& fields,
               const std::vector<const char*>& columns, bool update);
  bool Prepared() const { return FStatement != nullptr; }
  void Execute(const T& item, int32_t id);

 private:
  SQLite::Statement* FStatement = nullptr;
  std::vector<std::pair<const TFieldMap<T>*, QString>> FParams;
  bool FUpdate = false;
};

// Binds by name; split out so the template needs no SQLite header.
void BindBulkValue(SQLite::Statement& statement, const QString& name, const QVariant& value);
void ExecuteBulk(SQLite::Statement& statement);
SQLite::Statement* PrepareBulk(TBulkCommit& commit, const char* table,
                               const std::vector<const char*>& columns, bool update);

template <class T>
void TBulkStatement<T>::Prepare(TBulkCommit& commit, const char* table,
                                const std::vector<TFieldMap<T>>& fields,
                                const std::vector<const char*>& columns, bool update) {
  FUpdate = update;
  FParams.clear();
  for (const char* name : columns)
    FParams.emplace_back(&FindField(fields, name), QStringLiteral("@%1").arg(QLatin1String(name)));
  FStatement = columns.empty() ? nullptr : PrepareBulk(commit, table, columns, update);
}

template <class T>
void TBulkStatement<T>::Execute(const T& item, int32_t id) {
  for (const auto& [field, param] : FParams)
    BindBulkValue(*FStatement, param, BulkValue(field->Kind, field->Get(item)));
  if (FUpdate)
    BindBulkValue(*FStatement, QStringLiteral("@id"), QVariant(qint64(id)));
  ExecuteBulk(*FStatement);
}
