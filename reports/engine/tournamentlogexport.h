#pragma once

#include "foundation/stringtable.h"

#include <QString>

class TDM;

namespace str::tournamentlogexport {
inline constexpr TStringEntry SheetName{0, "Log"};
inline constexpr TStringEntry DateTime{0, "Date-Time"};
inline constexpr TStringEntry Category{0, "Category"};
inline constexpr TStringEntry Action{0, "Action"};
inline constexpr TStringEntry Details{0, "Details"};
inline constexpr TStringEntry CellFailed{0, "Row %1 of the log could not be written to the workbook (%2)."};
}  // namespace str::tournamentlogexport

// Writes the activity log of the open tournament file to an .xlsx workbook: one sheet "Log"
// with a bold header over a thin line, then one row per record, newest first (time, category,
// action, details; the entity id is left out), the columns as wide as their texts. When
// reading the log or writing a cell fails, the rows so far are still written to the file and
// the failure is raised afterwards.
void ExportTournamentLogToExcel(const QString& fileName, TDM& dm);
