#pragma once

#include "reports/chosencolumns.h"

#include <QString>
#include <cstdint>
#include <vector>

class TEntry;
class TReportColumn;
class TStage;

// What an entry list's or the final positions' value control prints: a blank without an
// entry; the entry's value of the column for its first player; for a partner control (the
// column id + 1000) the second player's value, or "<Partner Wanted>" under the name of an
// entry that looks for a partner.
QString EntryCellText(const TEntry* entry, int32_t tag, const TStage* stage);

// Whether a column holds a value of one player, and so has a partner control: ids 1 to 199.
inline bool IsPlayerColumn(int32_t columnId) {
  return columnId >= 1 && columnId <= 199;
}

// The chosen columns of a list report from the tournament's entry columns: the print
// caption as heading, the print width (in 96-dpi pixels) in report units, the alignment;
// memos for the given ids.
std::vector<TChosenColumn> EntryChosenColumns(const std::vector<const TReportColumn*>& columns,
                                              const std::vector<int32_t>& memoIds = {});
