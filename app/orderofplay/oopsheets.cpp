#include "app/orderofplay/oopsheets.h"

#include "app/orderofplay/ooppage.h"
#include "controls/cellcontrolview.h"
#include "controls/korvelorderofplay.h"
#include "model/venue/orderofplayitem.h"

#include <QTabWidget>

int32_t TOrderOfPlaySheets::SheetCount() const {
  return FPage.Sheets()->count();
}

bool TOrderOfPlaySheets::SheetHolds(int32_t sheet, const TOrderOfPlay* orderOfPlay) const {
  return orderOfPlay && FPage.SheetOf(orderOfPlay) == sheet;
}

bool TOrderOfPlaySheets::SelectOOPItem(TOrderOfPlayItem* item) {
  const int32_t sheet = item ? FPage.SheetOf(item->OrderOfPlay()) : -1;
  if (sheet < 0)
    return false;
  auto* view = static_cast<TCellControlView*>(FPage.Sheets()->widget(sheet));
  auto* table = static_cast<TKorvelOrderOfPlay*>(view->Control());
  return table && table->SelectOOPItem(item);
}

void TOrderOfPlaySheets::SetActiveSheet(int32_t sheet) {
  FPage.Sheets()->setCurrentIndex(sheet);
}

void TOrderOfPlaySheets::FocusView(const TOrderOfPlay* orderOfPlay) {
  const int32_t sheet = FPage.SheetOf(orderOfPlay);
  if (sheet >= 0)
    FPage.Sheets()->widget(sheet)->setFocus();
}
