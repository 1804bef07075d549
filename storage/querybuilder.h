#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct TTableDef;
struct TColumnDef;

// Builds the INSERT and UPDATE texts of the bulk writers. Text parameters are cut to their
// column's size by the database (substr), so no prepared statement is refused for length.
class TKorvelQueryBuilder {
 public:
  void SetTable(const TTableDef* table) { FTable = table; }
  const TTableDef* Table() const { return FTable; }
  // Adds a column of the table; EDatabaseError when the table has none of that name.
  void AddParam(const QString& column);
  void AddWhere(const QString& column) { FWhere << column; }
  const std::vector<const TColumnDef*>& Params() const { return FParams; }

  // Empty without a table.
  QString InsertCommand() const;
  // Empty without a table or without a WHERE column.
  QString UpdateCommand() const;

 private:
  QString Value(const TColumnDef& column) const;

  const TTableDef* FTable = nullptr;
  std::vector<const TColumnDef*> FParams;
  QStringList FWhere;
};
