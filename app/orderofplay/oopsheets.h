#pragma once

#include "app/orderofplay/oopjumps.h"

class QTabWidget;

// The order-of-play page's sheets for the jumps. The order-of-play views are not built yet,
// so no sheet shows an order of play and the jumps find no cell; the page itself still shows.
class TOrderOfPlaySheets final : public IOrderOfPlaySheets {
 public:
  explicit TOrderOfPlaySheets(QTabWidget& tabs) : FTabs(tabs) {}
  int32_t SheetCount() const override;
  bool SheetHolds(int32_t sheet, const TOrderOfPlay* orderOfPlay) const override;
  bool SelectOOPItem(TOrderOfPlayItem* item) override;
  void SetActiveSheet(int32_t sheet) override;
  void FocusView(const TOrderOfPlay* orderOfPlay) override;

 private:
  QTabWidget& FTabs;
};
