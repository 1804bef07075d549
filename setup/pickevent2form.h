#pragma once

#include "controls/formfields.h"
#include "setup/eventcategories.h"
#include "setup/setupdialogs.h"

#include <vector>

class TTournament;
class TXLSWorksheet;

// "Events" by category: the standard rows of the event picker, and a grid of their
// categories by match type in which cells or whole categories are selected; OK makes and
// saves an event per selected cell. Workbook rows and the wheelchair edition fill no grid.
class TPickEvent2Form {
 public:
  TPickEvent2Form(TTournament& tournament, const TXLSWorksheet* workbook);

  std::vector<TPickedEventRow> Rows;  // the list above the grid; its check marks do nothing
  TEventCategoryList EventCategoryList;
  // The categories in the grid (none for workbook rows and edition 7).
  int32_t GridRows() const { return FGrid ? EventCategoryList.Count() : 0; }
  TTextField Fee;

  // A click into the grid: column 1 to 5 a match type, 6 "All"; column 0 does nothing.
  void ClickCell(int32_t row, int32_t column);
  // The fee checked, then the events made.
  TApplyResult Apply();
  void CreateSelectedEvents();

 private:
  TTournament& FTournament;
  bool FGrid = true;
};
