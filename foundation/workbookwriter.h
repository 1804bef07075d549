#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace str::workbookwriter {
inline constexpr TStringEntry CannotWrite{0, "The workbook %1 could not be written: %2"};
inline constexpr TStringEntry CellFailed{0, "Cell %1 could not be written: %2"};
}  // namespace str::workbookwriter

// How a cell is shown; the flags combine.
enum TCellStyle : uint32_t {
  csPlain = 0,
  csBold = 1,
  csBottomBorder = 2,  // a thin line under the cell
  csDate = 4,          // a day number shown as a date
  csTime = 8,          // a day fraction shown as a time
  csDateTime = csDate | csTime,
  csWrap = 16,  // the text wraps inside the cell's width
  csLeftBorder = 32,  // a thin line left of the cell
  // The text turned 90 degrees clockwise (reading downwards), at the cell's top, centred.
  csRotateDown = 64,
  csFillRed = 128,  // the cell filled red
  csMoney = 1u << 16,  // a number shown as "#,##0.00"
  csTopBorder = 1u << 17,    // a thin line over the cell
  csRightBorder = 1u << 18,  // a thin line right of the cell
  csAlignLeft = 1u << 19,
  csAlignCenter = 1u << 20,
  csAlignRight = 1u << 21,
};

// A font size in points, combined with the other style flags (csBold | CellFontSize(12)).
// 0 keeps the workbook's default size.
constexpr uint32_t CellFontSize(int points) {
  return (uint32_t(points) & 0xFFu) << 8;
}

class TWorkbookWriter;

// One sheet of a workbook being written. Rows and columns count from 0. Each write raises
// Exception with the library's message when the cell cannot be written.
class TWorkbookSheet {
 public:
  // The most UTF-16 units a cell holds.
  static constexpr qsizetype MaxCellText = 32767;

  // A data text, always a text cell (never a number or a formula, whatever it looks like),
  // that reads back as typed ("_x0041_" too). Control characters other than tab, line feed
  // and carriage return are dropped. A text longer than a cell holds is cut at a whole
  // character to MaxCellText (shorter only where its "_x" escapes would not fit);
  // true when it was cut.
  bool WriteText(int32_t row, int32_t column, const QString& text, uint32_t style = csPlain);
  void WriteNumber(int32_t row, int32_t column, double value, uint32_t style = csPlain);
  void WriteInteger(int32_t row, int32_t column, int64_t value, uint32_t style = csPlain);
  // A day number (days since 30 December 1899); without a date or time style it is shown as
  // date and time.
  void WriteDateTime(int32_t row, int32_t column, double value, uint32_t style = csDateTime);
  // A formula the program composed itself ("=SUM(B2:B9)"); never outside text.
  void WriteFormula(int32_t row, int32_t column, const QString& formula, uint32_t style = csPlain);
  void SetColumnWidth(int32_t column, double width);
  // Sets each column of the range as wide as its widest text line written so far (there is
  // no autofit in the library).
  void FitColumns(int32_t first, int32_t last);
  // Leaves the sheet's gridlines out, on screen and on paper.
  void HideGridlines();

 private:
  friend class TWorkbookWriter;
  TWorkbookSheet(TWorkbookWriter& owner, lxw_worksheet* sheet) : FOwner(owner), FSheet(sheet) {}
  void Check(int error, int32_t row, int32_t column) const;
  void Measure(int32_t column, const QString& text);

  TWorkbookWriter& FOwner;
  lxw_worksheet* FSheet;
  std::map<int32_t, double> FWidths;
};

// One .xlsx workbook written through libxlsxwriter. It is written to a temporary file
// beside the target and renamed over it by Save, so a failed write keeps the old file.
class TWorkbookWriter {
 public:
  explicit TWorkbookWriter(const QString& fileName);
  ~TWorkbookWriter();
  TWorkbookWriter(const TWorkbookWriter&) = delete;
  TWorkbookWriter& operator=(const TWorkbookWriter&) = delete;

  // The name is cleaned of what workbooks refuse, cut to 31 units at a whole character,
  // kept off the reserved "History" and made unique, so adding a sheet never fails on its
  // name.
  TWorkbookSheet& AddSheet(const QString& name);
  // Writes the file (with one empty sheet when none was added) and puts it in place.
  void Save();

  // The name AddSheet gives a sheet, given the names taken so far.
  static QString SheetName(const QString& wanted, const std::vector<QString>& taken);

 private:
  friend class TWorkbookSheet;
  lxw_format* Format(uint32_t style);

  QString FFileName;
  QString FTemporary;
  lxw_workbook* FWorkbook = nullptr;
  std::vector<std::unique_ptr<TWorkbookSheet>> FSheets;
  std::vector<QString> FNames;
  std::map<uint32_t, lxw_format*> FFormats;
  bool FSaved = false;
};

// The widest line of a text as a column width, in characters (255 at most).
double TextColumnWidth(const QString& text);
