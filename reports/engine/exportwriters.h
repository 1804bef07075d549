#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/exportitem.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace str::reportexport {
inline constexpr TStringEntry WorkbookFailed{0, "The workbook %1 could not be written"};
inline constexpr TStringEntry CellsCut{
    0, "These cells held more text than a workbook cell can take and were cut to %1 characters: %2"};
}

// The preview's exports, built from the items that labels and the header hand over in an
// exporting run; every file is UTF-8. Each raises an Exception when the file cannot be written.

// Plain text: one line per row, each cell starting at its position in 2.5 mm steps.
void ExportToText(const std::vector<TExportItem>& items, const QString& fileName);
// Comma-separated, every cell quoted; a cell a spreadsheet would take for a formula starts
// with an apostrophe.
void ExportToCsv(const std::vector<TExportItem>& items, const QString& fileName);
// One HTML table, every text escaped.
void ExportToHtml(const std::vector<TExportItem>& items, const QString& fileName, const QString& title);
// Minimal RTF: one paragraph per row, cells separated by tabs.
void ExportToRtf(const std::vector<TExportItem>& items, const QString& fileName);
// An .xlsx workbook of one sheet. Numbers that read back as typed become number cells;
// everything else is a text cell, so a name starting with "=", "+", "-" or "@" never becomes a
// formula and "007" keeps its zeros. Characters XML cannot hold become U+FFFD; a text longer
// than a cell holds is cut at the limit. Returns the names of the cut cells ("B12").
QStringList ExportToXlsx(const std::vector<TExportItem>& items, const QString& fileName);

// Whether a cell text is a plain decimal number.
bool IsPlainNumber(const QString& text, double* value = nullptr);

// How the spreadsheet exports write a cell.
enum class TExportCellKind {
  Empty,
  Number,       // a plain number that reads back as typed
  Text,
  FormulaLike,  // starts with =, +, -, @, tab or carriage return and is no number
};
TExportCellKind ClassifyExportCell(const QString& text, double* value = nullptr);

// The most characters a workbook cell holds.
inline constexpr qsizetype MaxWorkbookCellText = 32767;
