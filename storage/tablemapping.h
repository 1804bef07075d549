#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "storage/recordwriter.h"
#include "storage/sectionrows.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace SQLite {
class Statement;
}
class TDM;
class TPlayer;
class TBulkCommit;
struct TTableDef;
class TKorvelQueryBuilder;

// Every row of one query, read before the loader acts on them: a loader may delete rows or
// write defaults while it goes through them. Columns are found by name without regard to
// case; a column the file lacks reads as NULL.
class TTableRows {
 public:
  // `progress`: walking Rows() reports the section's progress.
  TTableRows(TDM& dm, const char* sql, bool progress = true);

  // The row numbers from 0, each reported on the progress bar as it is reached. A second pass
  // over the same rows counts them itself.
  class TRowNumbers {
   public:
    class iterator {
     public:
      iterator(const TTableRows& rows, int32_t row) : FRows(rows), FRow(row) {}
      int32_t operator*() const { return FRow; }
      iterator& operator++() {
        FRows.Reached(++FRow);
        return *this;
      }
      bool operator!=(const iterator& other) const { return FRow != other.FRow; }

     private:
      const TTableRows& FRows;
      int32_t FRow;
    };
    explicit TRowNumbers(const TTableRows& rows) : FRows(rows) {}
    iterator begin() const {
      FRows.Reached(0);
      return {FRows, 0};
    }
    iterator end() const { return {FRows, FRows.Count()}; }

   private:
    const TTableRows& FRows;
  };
  TRowNumbers Rows() const { return TRowNumbers(*this); }

  int32_t Count() const { return FCount; }
  bool IsNull(int32_t row, const char* column) const { return Value(row, column).isNull(); }
  // NULL reads as 0, '' or false.
  int32_t Int(int32_t row, const char* column) const;
  QString Str(int32_t row, const char* column) const;
  bool Bool(int32_t row, const char* column) const { return Int(row, column) != 0; }
  double Float(int32_t row, const char* column) const;
  TDateTime Date(int32_t row, const char* column) const { return Float(row, column); }
  Currency Money(int32_t row, const char* column) const;

 private:
  // A column the file lacks reads as a null value.
  const QVariant& Value(int32_t row, const char* column) const;
  void Reached(int32_t row) const {
    if (row < Count())
      FProgress.Reached(row + 1);
  }

  QHash<QString, int> FColumns;  // lower-case name -> index
  TColumnCache FFound;
  TValueBlocks FValues;
  size_t FColumnCount = 0;
  int32_t FCount = 0;
  mutable TSectionProgress FProgress;
};

// How a model value is written: through which set-if-changed writer, and which storage form a
// bulk statement binds. A reference is an id, NULL for none (0 or below). A string is cut to
// its column's size, a memo never; a blob is replaced whole, compared or not.
enum class TFieldKind : uint8_t {
  String,
  Memo,
  Integer,
  Boolean,
  Float,
  DateTime,
  Currency,
  Reference,
  Blob
};

// One column of a table and the model value behind it: a QString, an int, a bool, a double,
// a currency's raw ten-thousandths, a referenced id or the bytes of a blob. `Set` gives a
// loaded value back to the model in the same form (a reference as the id, which the setter
// resolves through the item's tournament); a column without it is read by its section itself.
template <class T>
struct TFieldMap {
  const char* Name;
  TFieldKind Kind;
  std::function<QVariant(const T&)> Get;
  std::function<void(T&, const QVariant&)> Set = {};
};

// A column stored straight from a data member of the model class: a QString (text or memo),
// an int32_t, a bool or a double (floats and date-times).
template <class T, class V>
TFieldMap<T> MemberField(const char* name, TFieldKind kind, V T::*field) {
  static_assert(std::is_same_v<V, QString> || std::is_same_v<V, int32_t> || std::is_same_v<V, bool> ||
                std::is_same_v<V, double>);
  return {name, kind, [field](const T& item) { return QVariant(item.*field); },
          [field](T& item, const QVariant& v) { item.*field = v.value<V>(); }};
}

inline int32_t IdOf(const TEntity* entity) {
  return entity ? entity->ID() : 0;
}

// A reference as a bound value: 0 for none.
inline QVariant Id(const TEntity* entity) {
  return QVariant(IdOf(entity));
}

// Money as a bound value: ten-thousandths.
inline QVariant Money(const Currency& value) {
  return QVariant(qint64(value.Raw()));
}

// The item a loaded reference names: none for 0, NULL or an unsaved id.
template <class T>
T* ById(const TCollection<T>& collection, int32_t id) {
  return id > 0 ? collection.ItemByID(id) : nullptr;
}

// The table of the schema that every tournament file has.
const TTableDef& Table(const char* name);

// The player a loaded player reference names.
TPlayer* PlayerOf(const TEntity& item, const QVariant& id);

// The value a bulk statement binds for the column (references of none as NULL).
QVariant BulkValue(TFieldKind kind, const QVariant& value);
// A stored value in the model form of its kind; NULL reads as 0, '' or false.
QVariant LoadedValue(TFieldKind kind, const QVariant& stored);
// Writes the value through the writer of its kind.
void WriteField(TRecordWriter& writer, const char* name, TFieldKind kind, const QVariant& value);

template <class T>
std::vector<const char*> FieldNames(const std::vector<TFieldMap<T>>& fields) {
  std::vector<const char*> names;
  for (const TFieldMap<T>& field : fields)
    names.push_back(field.Name);
  return names;
}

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

// Points the save and delete hooks of a kind at the routines Save<Kind> and Delete<Kind>.
#define JX_CONNECT_HOOKS(tournament, dm, Kind)                                   \
  (tournament).OnSave##Kind = [m = &(dm)](auto* item) { Save##Kind(*m, item); }; \
  (tournament).OnDelete##Kind = [m = &(dm)](auto* item) { Delete##Kind(*m, item); }

// ---- the three users of one field list: the single save, the bulk writer and the loader ----

// The id of the row the last INSERT of the connection made.
int32_t LastInsertId(TDM& dm);

// Writes the named columns of the item into its row (found by id, appended when missing) and
// returns the row's id.
template <class T>
int32_t SaveFields(TDM& dm, const TTableDef& table, const std::vector<TFieldMap<T>>& fields,
                   const std::vector<const char*>& columns, const T& item) {
  TRecordWriter writer(dm, table, item.ID(), columns);
  WriteFields(writer, fields, columns, item);
  return writer.Post();
}

// The single save of an item with every column of its list; the item takes the row's id.
template <class T>
void SaveItem(TDM& dm, const char* table, const std::vector<TFieldMap<T>>& fields, T* item) {
  item->SetID(SaveFields(dm, Table(table), fields, FieldNames(fields), *item));
}

// The bulk writer of one queue: new items (id 0 or below) are inserted with one column set and
// get their ids, the others updated by id with another.
template <class T, class Queue>
void BatchSaveFields(TDM& dm, TBulkCommit& commit, const char* table, const std::vector<TFieldMap<T>>& fields,
                     const std::vector<const char*>& insertColumns,
                     const std::vector<const char*>& updateColumns, const Queue& queue) {
  TBulkStatement<T> insert, update;
  for (T* item : queue) {
    if (item->ID() <= 0) {
      if (!insert.Prepared())
        insert.Prepare(commit, table, fields, insertColumns, false);
      insert.Execute(*item, 0);
      item->SetID(LastInsertId(dm));
    } else {
      if (!update.Prepared())
        update.Prepare(commit, table, fields, updateColumns, true);
      update.Execute(*item, item->ID());
    }
  }
}

// The same with one column set for both.
template <class T, class Queue>
void BatchSaveFields(TDM& dm, TBulkCommit& commit, const char* table, const std::vector<TFieldMap<T>>& fields,
                     const std::vector<const char*>& columns, const Queue& queue) {
  BatchSaveFields(dm, commit, table, fields, columns, columns, queue);
}

// Gives the current row's columns to the item, in the order of the list, through each
// field's Set; fields without one are left to the caller.
template <class T>
void ReadFields(const TSectionRows& rows, const std::vector<TFieldMap<T>>& fields, T& item) {
  for (const TFieldMap<T>& field : fields)
    if (field.Set)
      field.Set(item, LoadedValue(field.Kind, rows.Value(field.Name)));
}

// A section of the opening in the common shape: every row of the query becomes a new item of
// the collection with the row's id, then its columns through the fields' Set, then `finish`
// (for what a setter cannot do alone).
template <class T, class Collection, class Finish>
void LoadRows(TDM& dm, const QString& sql, Collection& collection, const std::vector<TFieldMap<T>>& fields,
              Finish finish, bool progress = true) {
  TSectionRows rows(dm, sql, progress);
  while (rows.Next()) {
    T* item = collection.Add();
    item->SetID(rows.Integer("id"));
    ReadFields(rows, fields, *item);
    finish(*item, rows);
  }
}

template <class T, class Collection>
void LoadRows(TDM& dm, const QString& sql, Collection& collection, const std::vector<TFieldMap<T>>& fields) {
  LoadRows(dm, sql, collection, fields, [](T&, const TSectionRows&) {});
}
