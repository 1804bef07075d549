#pragma once

#include <vector>

class TReportColumn;
class TTournament;
class TWorkbookWriter;
struct TEntryListStage;

// The column width of an availability slot: 500 of the workbook's 1/256 character units.
inline constexpr double kSlotColumnWidth = 500.0 / 256.0;

// One stage's worksheet of the entry-list workbook: the tournament, the title and the
// program in A1 to A3, the chosen columns' captions in row 4, then one numbered row per
// entry (two for doubles, the partner's values below) with typed cells, and, when the
// availability column is chosen, a column per time slot of every tournament day with the
// player's unavailable slots filled red.
void WriteStageSheet(TWorkbookWriter& workbook, const TTournament& tournament, const TEntryListStage& stage,
                     const std::vector<const TReportColumn*>& columns);
