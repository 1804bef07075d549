#pragma once

#include "foundation/exceptions.h"
#include "foundation/stringtable.h"
#include "foundation/xlsworksheet.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace str::workbook {
inline constexpr TStringEntry CannotRead{0, "This file cannot be read."};
inline constexpr TStringEntry NoWorkbook{0, "The file is no .xls or .xlsx workbook."};
inline constexpr TStringEntry Damaged{0, "The workbook is damaged (%1)."};
inline constexpr TStringEntry TooLarge{0, "The workbook unpacks to more than the program reads (%1)."};
inline constexpr TStringEntry TooManyCells{0, "The workbook holds more cells than the program reads."};
inline constexpr TStringEntry CellOutside{0, "A cell lies outside the largest worksheet (%1)."};
inline constexpr TStringEntry RowOutside{0, "A row lies outside the largest worksheet (%1)."};
inline constexpr TStringEntry TooManySheets{0, "The workbook holds more than %1 sheets."};
inline constexpr TStringEntry TooManyStrings{0, "The workbook holds more than %1 shared strings."};
inline constexpr TStringEntry StringsTooLong{
    0, "The shared strings of the workbook hold more than %1 characters."};
inline constexpr TStringEntry TooDeep{0, "The workbook nests elements deeper than %1 levels (%2)."};
inline constexpr TStringEntry TooManyAttributes{
    0, "An element of the workbook holds more than %1 attributes (%2)."};
inline constexpr TStringEntry DtdRefused{0, "The workbook holds a document type declaration (%1)."};
inline constexpr TStringEntry Protected{0, "The workbook is protected by a password."};
inline constexpr TStringEntry CannotOpen{0, "The file cannot be opened: %1"};
// The workbook's name, then the reason.
inline constexpr TStringEntry Refused{0, "%1: %2"};
}  // namespace str::workbook

// Limits a hostile or damaged workbook runs into before it can exhaust memory or time; each
// lies far beyond what a real workbook holds. With the defaults a workbook under 1 MB is
// read or refused within 256 MB, in time that grows with what it unpacks to.
struct TWorkbookLimits {
  // Bytes all parts of an .xlsx may inflate to together, counted as they stream out of the
  // inflater against the package's own size; the sizes the zip directory states are never
  // used, as it may lie. At most MaxRatio per byte of the package, at least
  // MinInflatedBytes whatever its size, and never more than MaxInflatedBytes. Honest parts
  // deflate by 5 to 15 to one; a zip bomb by up to a thousand.
  qint64 MaxRatio = 32;
  qint64 MinInflatedBytes = qint64(32) * 1024 * 1024;
  qint64 MaxInflatedBytes = qint64(1024) * 1024 * 1024;
  // Cells of the whole workbook, blank ones included.
  qint64 MaxCells = 5'000'000;
  int32_t MaxSheets = 4096;
  // Shared strings, and their characters together. A workbook cannot refer to more strings
  // than its cells, nor hold a text longer than 32,767 characters in one cell.
  qint64 MaxSharedStrings = 4'194'304;
  qint64 MaxSharedChars = qint64(128) * 1024 * 1024;
  // The XML parser keeps every open element and compares each attribute of an element with
  // the others before the reader sees it; SpreadsheetML nests about ten deep and gives an
  // element at most a few dozen attributes.
  int32_t MaxDepth = 256;
  int32_t MaxAttributes = 64;
};

// A workbook the readers refuse: which workbook and why.
class EWorkbookError : public Exception {
 public:
  EWorkbookError(QString workbook, QString reason);
  const QString& Workbook() const { return FWorkbook; }
  const QString& Reason() const { return FReason; }

 private:
  QString FWorkbook;
  QString FReason;
};

// A workbook read whole: its worksheets in workbook order. .xlsx files are read by our own
// reader, .xls files through FreeXL; the file's first bytes decide, not its extension.
// Loading raises EWorkbookError with the workbook's file name and the reason (the caller
// adds "This file cannot be read."); FromBytes names the workbook by the name it is given.
class TXLSWorkbook {
 public:
  static TXLSWorkbook FromFile(const QString& fileName, const TWorkbookLimits& limits = {});
  static TXLSWorkbook FromBytes(const QByteArray& bytes, const QString& name = {},
                                const TWorkbookLimits& limits = {});

  int32_t Count() const { return int32_t(FSheets.size()); }
  // Owned by the workbook; valid while it lives.
  TXLSWorksheet* Sheet(int32_t index) const {
    return index >= 0 && index < Count() ? FSheets[size_t(index)].get() : nullptr;
  }
  // Whether dates count from 1904 (a flag of the file; dates are read back as 1900 serials).
  bool Date1904() const { return FDate1904; }

  TXLSWorksheet& AddSheet(const QString& name);
  void SetDate1904(bool value) { FDate1904 = value; }

 private:
  std::vector<std::unique_ptr<TXLSWorksheet>> FSheets;
  bool FDate1904 = false;
};

// The two readers behind TXLSWorkbook; each raises Exception with the reason.
void ReadXlsxWorkbook(const QByteArray& bytes, TXLSWorkbook& workbook, const TWorkbookLimits& limits);
void ReadXlsWorkbook(const QString& fileName, TXLSWorkbook& workbook, const TWorkbookLimits& limits);
