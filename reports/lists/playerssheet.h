#pragma once

#include "reports/lists/playerfields.h"

#include <vector>

class TPlayerList;
class TTournament;
class TWorkbookWriter;

// Adds the sheet "Players" to the workbook: the tournament's name, "Players" and the program
// and web site on top, the headings of the fields in row 4 and one row per player from row
// 5, each cell typed by its field (numbers, dates, texts, yes/no). The list is sorted first
// by the order's sort code; code 5 (date of birth) leaves it as it is.
void WritePlayersSheet(TWorkbookWriter& workbook, const TTournament& tournament,
                       const std::vector<TPlayerField>& fields, TPlayerList& list, int sortCode);
