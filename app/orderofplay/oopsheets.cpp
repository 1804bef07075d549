#include "app/orderofplay/oopsheets.h"

#include <QTabWidget>

int32_t TOrderOfPlaySheets::SheetCount() const {
  return FTabs.count();
}

bool TOrderOfPlaySheets::SheetHolds(int32_t, const TOrderOfPlay*) const {
  return false;
}

bool TOrderOfPlaySheets::SelectOOPItem(TOrderOfPlayItem*) {
  return false;
}

void TOrderOfPlaySheets::SetActiveSheet(int32_t sheet) {
  FTabs.setCurrentIndex(sheet);
}

void TOrderOfPlaySheets::FocusView(const TOrderOfPlay*) {}
