#pragma once

#include "foundation/stringtable.h"
#include "reports/exportitem.h"

#include <QString>
#include <vector>

namespace str::reportexport {
inline constexpr TStringEntry WorkbookFailed{0, "The workbook %1 could not be written"};
}

// The preview's exports, built from the items that labels and the header hand over in an
// exporting run; every file is UTF-8. Each raises an Exception when the file cannot be written.

// Plain text: one line per row, each cell starting at its position in 2.5 mm steps.
void ExportToText(const std::vector<TExportItem>& items, const QString& fileName);
// Comma-separated, every cell quoted.
void ExportToCsv(const std::vector<TExportItem>& items, const QString& fileName);
// One HTML table, every text escaped.
void ExportToHtml(const std::vector<TExportItem>& items, const QString& fileName, const QString& title);
// Minimal RTF: one paragraph per row, cells separated by tabs.
void ExportToRtf(const std::vector<TExportItem>& items, const QString& fileName);
// An .xlsx workbook of one sheet. Plain numbers become number cells; everything else is a
// text cell, so a name starting with "=", "+", "-" or "@" never becomes a formula.
void ExportToXlsx(const std::vector<TExportItem>& items, const QString& fileName);

// Whether a cell text is a plain decimal number.
bool IsPlainNumber(const QString& text, double* value = nullptr);
