#pragma once

#include "reports/lists/chosencolumns.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class TEntry;
class TReportBand;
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

// Where and how the entry columns of a list report are laid out, and the entry and stage
// their cells print at the moment they print.
struct TEntryColumnsPlace {
  int StartX = 0;
  int Step = 0;
  int BandWidth = 0;
  int FontSize = 8;
  std::vector<int32_t> MemoIds;
  std::function<const TEntry*()> Entry;
  std::function<const TStage*()> Stage;
};
// Headings on the header band, values on the detail band and, for the player columns, the
// partner's values on the partner band (headings 4 design pixels narrower than their column);
// returns the number of lines the columns take.
int32_t BuildEntryColumns(TReportBand& header, TReportBand& detail, TReportBand& partner,
                          const std::vector<const TReportColumn*>& columns, const TEntryColumnsPlace& place);
