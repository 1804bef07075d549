#pragma once

#include "foundation/gui/displaylist.h"

#include <QString>
#include <vector>

enum class TTextAlignment { Left, Right, Center };

// A text that a label or the header hands to an export while the report runs for export;
// the exports arrange these into rows and cells.
struct TExportItem {
  int Page = 1;
  int X = 0, Y = 0;  // tenths of a millimetre on the page
  QString Text;
  TReportFont Font;
  TTextAlignment Alignment = TTextAlignment::Left;
};

// The items of one printed line, left to right.
using TExportRow = std::vector<TExportItem>;

// Groups items into rows: one row per page and vertical position, cells ordered by position.
std::vector<TExportRow> ExportRows(const std::vector<TExportItem>& items);
