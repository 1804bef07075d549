#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <cstdint>

// What a workbook reader reports for one cell: its kind and the value that goes with it.
// A formula cell carries the result the workbook stored for it.
enum class TCellKind {
  None,  // no cell at that place
  Blank,
  Boolean,
  Error,
  Text,
  Number,
  NumericFormula,
  TextFormula,
  BooleanFormula,
  ErrorFormula,
};

struct TCellValue {
  TCellKind Kind = TCellKind::None;
  double Number = 0;  // Number, NumericFormula
  QString Text;       // Text, TextFormula; the error text of Error and ErrorFormula
  bool Boolean = false;
  bool Date = false;  // a number the workbook formats as a date or time

  static TCellValue OfNumber(double value) { return {TCellKind::Number, value, {}, false}; }
  static TCellValue OfText(const QString& text) { return {TCellKind::Text, 0, text, false}; }
  bool IsNumeric() const { return Kind == TCellKind::Number || Kind == TCellKind::NumericFormula; }
};

// One worksheet as a workbook reader gives it; columns and rows count from 0 (column 0 is A).
class IWorksheet {
 public:
  virtual ~IWorksheet() = default;
  // A place the sheet does not hold reads as kind None.
  virtual TCellValue Cell(int32_t column, int32_t row) const = 0;
};

// Typed readers of one cell. None raises: an empty or unsuitable cell gives 0.
// A numeric cell as a day number (whole days since 30 December 1899, the time as fraction).
TDateTime GetCellAsDateTime(const IWorksheet& sheet, int32_t column, int32_t row);
// A numeric cell, or a text cell holding a number in the locale's decimal notation.
double GetCellAsFloat(const IWorksheet& sheet, int32_t column, int32_t row);
// A numeric cell rounded half to even, or a text cell holding a whole decimal number.
int32_t GetCellAsInteger(const IWorksheet& sheet, int32_t column, int32_t row);

// The text as a worksheet name: without * . / ? [ \ ] and :, which workbooks refuse in sheet
// names, and at most 31 characters long.
QString RemoveInvalidSheetNameChars(const QString& text);
