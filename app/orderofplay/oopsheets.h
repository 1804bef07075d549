#pragma once

#include "app/orderofplay/oopjumps.h"

class TOrderOfPlayPage;

// The order-of-play page's sheets as the jumps see them: a sheet holds one order of play's
// table, and selecting a cell selects it in that table.
class TOrderOfPlaySheets final : public IOrderOfPlaySheets {
 public:
  explicit TOrderOfPlaySheets(TOrderOfPlayPage& page) : FPage(page) {}
  int32_t SheetCount() const override;
  bool SheetHolds(int32_t sheet, const TOrderOfPlay* orderOfPlay) const override;
  bool SelectOOPItem(TOrderOfPlayItem* item) override;
  void SetActiveSheet(int32_t sheet) override;
  void FocusView(const TOrderOfPlay* orderOfPlay) override;

 private:
  TOrderOfPlayPage& FPage;
};
