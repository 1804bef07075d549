#pragma once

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
inline constexpr TStringEntry DtdRefused{0, "The workbook holds a document type declaration (%1)."};
inline constexpr TStringEntry Protected{0, "The workbook is protected by a password."};
inline constexpr TStringEntry CannotOpen{0, "The file cannot be opened: %1"};
}  // namespace str::workbook

// Limits a hostile or damaged workbook runs into before it can exhaust memory.
struct TWorkbookLimits {
  // Bytes one member of an .xlsx may inflate to; counted while inflating, as the zip
  // headers may lie.
  qint64 MaxMemberBytes = qint64(512) * 1024 * 1024;
  // Inflated bytes per compressed byte, checked once a member passed MinRatioCheckBytes.
  qint64 MaxRatio = 1000;
  qint64 MinRatioCheckBytes = qint64(1) * 1024 * 1024;
  // Cells of the whole workbook, blank ones included.
  qint64 MaxCells = 5'000'000;
};

// A workbook read whole: its worksheets in workbook order. .xlsx files are read by our own
// reader, .xls files through FreeXL; the file's first bytes decide, not its extension.
// Loading raises Exception with the reason (the caller adds "This file cannot be read.").
class TXLSWorkbook {
 public:
  static TXLSWorkbook FromFile(const QString& fileName, const TWorkbookLimits& limits = {});
  static TXLSWorkbook FromBytes(const QByteArray& bytes, const TWorkbookLimits& limits = {});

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
