#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <utility>
#include <vector>

class TDM;
namespace SQLite {
class Database;
}
struct TTableDef;
struct TColumnDef;

// Writes one row: selects it by id, inserts it when it is missing and reads the new id back,
// and writes only the columns whose value changed. A NULL column reads as 0, '' or false, so
// writing that value leaves it NULL. Values are stored by the column's type, whatever the
// writer: money is INTEGER ten-thousandths also when it arrives as a float.
class TRecordWriter {
 public:
  // `columns` are the columns the caller may write (all of the table's when empty); the row
  // with that id is read at once (none for an id of 0 or below).
  TRecordWriter(TDM& dm, const TTableDef& table, int32_t id, const std::vector<const char*>& columns = {});
  // The first row that the condition selects, for tables whose rows are found by other keys
  // than the id. The condition is the program's own text; every value in it is a bound
  // parameter ("@name", value).
  using TParams = std::vector<std::pair<const char*, QVariant>>;
  TRecordWriter(TDM& dm, const TTableDef& table, const QString& condition, const TParams& params,
                const std::vector<const char*>& columns = {});
  // The same on another connection (the player database).
  TRecordWriter(SQLite::Database& db, const TTableDef& table, const QString& condition, const TParams& params,
                const std::vector<const char*>& columns = {});

  // The set-if-changed writers.
  void SetFieldString(const char* column, const QString& value);  // cut to the column's size
  void SetFieldText(const char* column, const QString& value);    // uncut
  void SetFieldInteger(const char* column, int32_t value);
  void SetFieldLargeInteger(const char* column, int64_t value);
  void SetFieldBoolean(const char* column, bool value);
  void SetFieldFloat(const char* column, double value);
  void SetFieldDateTime(const char* column, TDateTime value);
  void SetFieldCurrency(const char* column, Currency value);
  void SetFieldBlob(const char* column, const QByteArray& value);
  // A reference: the id, or NULL for none (id 0 or below).
  void SetFieldReference(const char* column, int32_t id);
  // NULL, when the column holds a value.
  void SetFieldNull(const char* column);
  // Written whatever the stored value, NULL included (columns the save always assigns).
  void AssignFieldBoolean(const char* column, bool value);

  bool IsNew() const { return !FFound; }
  // Inserts or updates the changed columns; returns the row's id (its row number, which is the
  // id where the database gives the ids). An unchanged row is not written.
  int32_t Post();
  int32_t ChangedCount() const { return static_cast<int32_t>(FChanges.size()); }

 private:
  struct TChange {
    const TColumnDef* Column;
    QVariant Value;  // null: NULL
  };
  void Init(const QString& condition, const TParams& params, const std::vector<const char*>& columns);
  void Read(const QString& condition, const TParams& params);
  const TColumnDef& Column(const char* name) const;
  // The stored value in the storage form of its column (invalid QVariant for NULL).
  QVariant Stored(const TColumnDef& column) const;
  void Change(const TColumnDef& column, QVariant value);

  SQLite::Database& Database() const;

  TDM* FDM = nullptr;
  SQLite::Database* FDB = nullptr;  // when not the data module's
  const TTableDef& FTable;
  int64_t FRowID = 0;
  bool FFound = false;
  std::vector<QString> FNames;    // lower-case names of the columns read
  std::vector<QVariant> FValues;  // their stored values
  std::vector<TChange> FChanges;
};

// Deletes the row with that id; a missing row is no error.
void DeleteRecord(TDM& dm, const TTableDef& table, int32_t id);
