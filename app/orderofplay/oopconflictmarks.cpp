#include "app/orderofplay/oopconflictmarks.h"

#include "controls/orderofplayviewset.h"
#include "model/venue/orderofplayitem.h"
#include "scheduling/orderofplaylayout.h"

void TOrderOfPlayConflictMarks::CheckConflicts(TOrderOfPlayItem* item) {
  TOrderOfPlay* orderOfPlay = item ? item->OrderOfPlay() : nullptr;
  if (!orderOfPlay)
    return;
  if (TKorvelOrderOfPlay* view = FViews ? FViews->ViewOf(orderOfPlay) : nullptr)
    view->CheckConflicts();
  else
    TOrderOfPlayLayout::CheckConflicts(*orderOfPlay);
}
