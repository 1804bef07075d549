#pragma once

#include "foundation/worksheetcell.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// One worksheet of a workbook read into memory: its name and its cells, kept sparse per
// row. Emptiness and the last used row and column count only cells that hold a value, so a
// formatted but empty cell (or a sheet's stated dimension) changes neither.
class TXLSWorksheet final : public IWorksheet {
 public:
  explicit TXLSWorksheet(QString name = {}) : FName(std::move(name)) {}

  const QString& Name() const { return FName; }
  bool IsEmpty() const { return FLastRow < 0; }
  // Zero-based; -1 on an empty sheet.
  int32_t LastRow() const { return FLastRow; }
  int32_t LastCol() const { return FLastCol; }
  // The number of cells stored, blank ones included.
  int64_t CellCount() const { return FCellCount; }

  TCellValue Cell(int32_t column, int32_t row) const override;
  // The cell as text: texts as stored, numbers without a needless ".0" (member IDs stay
  // "12345"), dates as yyyy-MM-dd (with the time when it has one), Booleans TRUE or FALSE,
  // errors as their code; empty for anything else.
  QString CellAsString(int32_t column, int32_t row) const;

  // Readers fill the sheet; a later cell at the same place replaces the earlier one.
  void SetCell(int32_t column, int32_t row, TCellValue value);

 private:
  using TRow = std::vector<std::pair<int32_t, TCellValue>>;
  QString FName;
  std::vector<TRow> FRows;
  int32_t FLastRow = -1;
  int32_t FLastCol = -1;
  int64_t FCellCount = 0;
};

// The text form of one cell value, as TXLSWorksheet.CellAsString gives it.
QString CellValueText(const TCellValue& value);
