#include "controls/orderofplayviewset.h"

#include "model/kernel/tournament.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "storage/dm.h"

TOrderOfPlayViewSet::TOrderOfPlayViewSet(TTournament& tournament, TDM* dm, IUserInterface* ui)
    : FTournament(tournament), FDM(dm), FUI(ui) {
  if (FDM) {
    FPreviousLoaded = FDM->OnOrderOfPlayLoaded;
    FDM->OnOrderOfPlayLoaded = [this](TOrderOfPlay* orderOfPlay) {
      if (FPreviousLoaded)
        FPreviousLoaded(orderOfPlay);
      // A freed order of play's table must not be taken for a new one at the same address.
      Drop(orderOfPlay);
      LoadOrderOfPlay(orderOfPlay);
    };
  }
  FPreviousEntityDeleting = FTournament.OnEntityDeleting;
  FTournament.OnEntityDeleting = [this](TEntity* entity) {
    EntityDeleting(entity);
    if (FPreviousEntityDeleting)
      FPreviousEntityDeleting(entity);
  };
}

TOrderOfPlayViewSet::~TOrderOfPlayViewSet() {
  if (FDM)
    FDM->OnOrderOfPlayLoaded = FPreviousLoaded;
  FTournament.OnEntityDeleting = FPreviousEntityDeleting;
}

TKorvelOrderOfPlay* TOrderOfPlayViewSet::LoadOrderOfPlay(TOrderOfPlay* orderOfPlay) {
  if (!orderOfPlay)
    return nullptr;
  if (TKorvelOrderOfPlay* view = ViewOf(orderOfPlay))
    return view;
  auto view = std::make_unique<TKorvelOrderOfPlay>(FTournament);
  view->SetOrderOfPlay(orderOfPlay);
  view->SetID(orderOfPlay->ID());
  view->UserInterface = FUI;
  TKorvelOrderOfPlay* result = view.get();
  FViews[orderOfPlay] = std::move(view);
  if (OnViewCreated)
    OnViewCreated(result);
  result->InitOrderOfPlay();
  return result;
}

TKorvelOrderOfPlay* TOrderOfPlayViewSet::ViewOf(const TOrderOfPlay* orderOfPlay) const {
  const auto it = FViews.find(orderOfPlay);
  return it == FViews.end() ? nullptr : it->second.get();
}

void TOrderOfPlayViewSet::Drop(const TOrderOfPlay* orderOfPlay) {
  const auto it = FViews.find(orderOfPlay);
  if (it == FViews.end())
    return;
  if (OnViewDropping)
    OnViewDropping(it->second.get());
  FViews.erase(it);
}

void TOrderOfPlayViewSet::Clear() {
  while (!FViews.empty())
    Drop(FViews.begin()->first);
}

void TOrderOfPlayViewSet::EntityDeleting(TEntity* entity) {
  if (const auto* orderOfPlay = dynamic_cast<const TOrderOfPlay*>(entity)) {
    Drop(orderOfPlay);
    return;
  }
  const auto* item = dynamic_cast<const TOrderOfPlayItem*>(entity);
  if (!item)
    return;
  // The cell has left its order of play by the time it is deleted: every table is looked at.
  for (auto& [orderOfPlay, view] : FViews) {
    if (view->DragItem == item)
      view->DragItem = nullptr;
    for (int32_t r = 0; r < view->Rows(); ++r) {
      const TKorvelTableCells& cells = view->KorvelTableRows().At(r)->KorvelTableCells();
      for (int32_t c = 0; c < cells.Count(); ++c)
        if (cells.At(c)->Data == item)
          cells.At(c)->Data = nullptr;
    }
  }
}
