#include "app/orderofplay/oopjumps.h"

#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"

TOrderOfPlayJumps::TOrderOfPlayJumps(TTournament& tournament, IOrderOfPlaySheets& sheets)
    : FTournament(tournament), FSheets(sheets) {}

int32_t TOrderOfPlayJumps::SheetOf(const TOrderOfPlay* orderOfPlay) const {
  for (int32_t sheet = 0; sheet < FSheets.SheetCount(); ++sheet)
    if (FSheets.SheetHolds(sheet, orderOfPlay))
      return sheet;
  return -1;
}

void TOrderOfPlayJumps::Select(TOrderOfPlayItem* item, int32_t sheet) {
  FSheets.SelectOOPItem(item);
  FSheets.SetActiveSheet(sheet);
}

void TOrderOfPlayJumps::ShowOOPMatch(TMatch* match, bool useOrderOfPlay) {
  if (!match || !useOrderOfPlay || match->OrderOfPlayItems().IsEmpty())
    return;
  // Sorted in a copy: the match's own list keeps its order for everything else that walks it.
  TOrderOfPlayItemList items;
  for (int32_t i = 0; i < match->OrderOfPlayItems().Count(); ++i)
    items.Add(match->OrderOfPlayItems()[i]);
  items.SortDate();
  TOrderOfPlayItem* item = items.LastScheduledItem();
  const int32_t sheet = item ? SheetOf(item->OrderOfPlay()) : -1;
  if (sheet < 0)
    return;
  Select(item, sheet);
  if (ShowPage)
    ShowPage();
  FSheets.FocusView(item->OrderOfPlay());
}

void TOrderOfPlayJumps::ShowMatchInOOP(TMatch* match) {
  if (ShowPage && !(PageShown && PageShown()))
    ShowPage();
  if (!match)
    return;
  for (int32_t sheet = 0; sheet < FSheets.SheetCount(); ++sheet)
    for (TOrderOfPlay* orderOfPlay : FTournament.OrderOfPlays()) {
      if (!FSheets.SheetHolds(sheet, orderOfPlay))
        continue;
      const TOrderOfPlayItemList& items = orderOfPlay->OrderOfPlayItems();
      for (int32_t i = 0; i < items.Count(); ++i)
        if (items[i]->Match() == match) {
          Select(items[i], sheet);
          FSheets.FocusView(orderOfPlay);
          return;
        }
    }
}
