#pragma once

#include "foundation/currency.h"

#include <QString>
#include <QVariant>
#include <cstdint>

namespace SQLite {
class Statement;
}
struct TColumnDef;

// Conversions between model values and the storage form of a column, chosen by the
// column's logical type (money is INTEGER ten-thousandths, booleans 0 or 1, date-times and
// floats REAL). A null QVariant is SQL NULL.
QVariant ToStorage(const TColumnDef& column, const QString& value);
QVariant ToStorage(const TColumnDef& column, int32_t value);
QVariant ToStorage(const TColumnDef& column, bool value);
QVariant ToStorage(const TColumnDef& column, double value);
QVariant ToStorage(const TColumnDef& column, Currency value);

// A stored value read in a writer's type; NULL reads as 0.
int64_t StoredAsInteger(const TColumnDef& column, const QVariant& stored);
double StoredAsFloat(const TColumnDef& column, const QVariant& stored);
int64_t StoredAsCurrency(const TColumnDef& column, const QVariant& stored);  // ten-thousandths

// Column `index` (0-based) of the current row.
QVariant ColumnValue(SQLite::Statement& statement, int index);
// Binds by name ("@name"); a null QVariant binds NULL.
void BindValue(SQLite::Statement& statement, const QString& name, const QVariant& value);
void BindValue(SQLite::Statement& statement, int index, const QVariant& value);
