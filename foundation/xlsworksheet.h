#pragma once

#include "foundation/worksheetcell.h"

#include <QString>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

// The largest worksheet a workbook can hold: columns A to XFD, rows 1 to 1,048,576.
inline constexpr int32_t MaxSheetColumns = 16384;
inline constexpr int32_t MaxSheetRows = 1048576;

// One worksheet of a workbook read into memory: its name and its cells. Emptiness and the
// last used row and column count only cells that hold a value, so a formatted but empty cell
// (or a sheet's stated dimension) changes neither.
//
// Storage grows with the cells present, never with the highest row or column: a sheet with
// one cell at row 1,000,000 holds one cell. Cells are kept compact (16 bytes, texts apart)
// in a deque, which grows without copying what it holds, so a workbook near the reader's
// cell limit needs no second copy of its cells while it is read.
class TXLSWorksheet final : public IWorksheet {
 public:
  explicit TXLSWorksheet(QString name = {}) : FName(std::move(name)) {}

  const QString& Name() const { return FName; }
  bool IsEmpty() const { return FLastRow < 0; }
  // Zero-based; -1 on an empty sheet.
  int32_t LastRow() const { return FLastRow; }
  int32_t LastCol() const { return FLastCol; }
  // The number of cells stored, blank ones included.
  int64_t CellCount() const { return int64_t(FCells.size()); }

  TCellValue Cell(int32_t column, int32_t row) const override;
  // The cell as text: texts as stored, numbers without a needless ".0" (member IDs stay
  // "12345"), dates as yyyy-MM-dd (with the time when it has one), Booleans TRUE or FALSE,
  // errors as their code; empty for anything else.
  QString CellAsString(int32_t column, int32_t row) const;

  // Readers fill the sheet; a later cell at the same place replaces the earlier one. Only
  // what belongs to the cell's kind is kept (a number's Text, say, is not). Places outside
  // the largest worksheet are ignored; readers refuse them before they come here.
  void SetCell(int32_t column, int32_t row, TCellValue value);
  // Orders cells that came out of row and column order, once the sheet is full. Cells come
  // in order from every honest workbook, and then this does nothing; sorting once keeps a
  // sheet written backwards from costing a move of every cell per cell.
  void Seal();

 private:
  struct TStoredCell {
    int32_t Row;
    uint16_t Column;
    uint8_t Kind;   // TCellKind
    uint8_t Flags;  // FlagBoolean, FlagDate
    union {
      double Number;
      uint64_t Text;  // index into FTexts
    };
  };
  static_assert(sizeof(TStoredCell) == 16);
  // Where a row's cells begin in FCells.
  struct TRowStart {
    int32_t Row;
    uint32_t First;
  };
  static constexpr uint8_t FlagBoolean = 1;
  static constexpr uint8_t FlagDate = 2;
  // Kinds whose value is a text: the text is kept in FTexts, the number is not.
  static bool KeepsText(TCellKind kind);
  static bool Before(const TStoredCell& a, const TStoredCell& b) {
    return a.Row < b.Row || (a.Row == b.Row && a.Column < b.Column);
  }
  TStoredCell Store(int32_t column, int32_t row, TCellValue&& value);
  TCellValue Load(const TStoredCell& cell) const;
  const TStoredCell* Find(int32_t column, int32_t row) const;
  void IndexRows();

  QString FName;
  std::deque<TStoredCell> FCells;
  std::deque<QString> FTexts;
  std::vector<TRowStart> FRows;
  // While cells come in order, FRows is kept up to date as they come; otherwise Seal
  // sorts and indexes them.
  bool FOrdered = true;
  int32_t FLastRow = -1;
  int32_t FLastCol = -1;
};

// The text form of one cell value, as TXLSWorksheet.CellAsString gives it.
QString CellValueText(const TCellValue& value);
