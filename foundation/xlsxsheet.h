#pragma once

#include "foundation/stringtable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace str::xlsx {
inline constexpr TStringEntry NotAWorkbook{0, "The file is not an Excel workbook (.xlsx)."};
inline constexpr TStringEntry DamagedWorkbook{0, "The Excel workbook is damaged (%1)."};
}  // namespace str::xlsx

// The cells of the first worksheet of an .xlsx workbook, as the texts the workbook stores:
// shared and inline strings as text, numbers and Booleans as written ("5", "1.5", "1").
// Rows and columns count from 0; a row or cell the sheet lacks reads as empty.
class TXlsxSheet {
 public:
  // Reads the workbook's bytes; raises Exception for anything that is no readable workbook.
  static TXlsxSheet FromBytes(const QByteArray& workbook);
  static TXlsxSheet FromFile(const QString& fileName);

  // The number of rows up to the last one that holds a cell; -1 for an empty sheet.
  int32_t LastUsedRow() const { return int32_t(FRows.size()) - 1; }
  QString Cell(int32_t row, int32_t column) const;
  const QStringList& Row(int32_t row) const;

 private:
  std::vector<QStringList> FRows;
};
