#include "controls/drawviewset.h"

#include "controls/drawdesigner.h"
#include "foundation/numeric.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/vocabulary/vocabulary.h"
#include "storage/dm.h"
#include "storage/drawviews.h"

#include <algorithm>

TDrawViewSet::TDrawViewSet(TTournament& tournament, TDM* dm, IUserInterface* ui)
    : FTournament(tournament), FDM(dm), FUI(ui) {
  if (FDM) {
    FPreviousDrawLoaded = FDM->OnDrawLoaded;
    FDM->OnDrawLoaded = [this](TDraw* draw) {
      if (FPreviousDrawLoaded)
        FPreviousDrawLoaded(draw);
      LoadKorvelDraw(draw);
    };
  }
  FPreviousEntityDeleting = FTournament.OnEntityDeleting;
  FTournament.OnEntityDeleting = [this](TEntity* entity) {
    EntityDeleting(entity);
    if (FPreviousEntityDeleting)
      FPreviousEntityDeleting(entity);
  };
}

TDrawViewSet::~TDrawViewSet() {
  if (FDM)
    FDM->OnDrawLoaded = FPreviousDrawLoaded;
  FTournament.OnEntityDeleting = FPreviousEntityDeleting;
}

const std::vector<TKorvelDraw*>& TDrawViewSet::KorvelDraws(const TDraw* draw) const {
  static const std::vector<TKorvelDraw*> kNone;
  const auto found = FViews.find(draw);
  return found == FViews.end() ? kNone : found->second.Views;
}

std::vector<TKorvelDraw*> TDrawViewSet::AllViews() const {
  std::vector<TKorvelDraw*> views;
  for (const TDraw* draw : FOrder) {
    const std::vector<TKorvelDraw*>& own = KorvelDraws(draw);
    views.insert(views.end(), own.begin(), own.end());
  }
  return views;
}

TKorvelDraw* TDrawViewSet::ViewByID(int32_t id) const {
  for (const auto& [draw, views] : FViews)
    for (TKorvelDraw* view : views.Views)
      if (view->ID() == id)
        return view;
  return nullptr;
}

void TDrawViewSet::Drop(const TDraw* draw) {
  const auto found = FViews.find(draw);
  if (found == FViews.end())
    return;
  if (OnViewsDropping)
    OnViewsDropping(draw);
  FViews.erase(found);
  FOrder.erase(std::remove(FOrder.begin(), FOrder.end(), draw), FOrder.end());
}

void TDrawViewSet::Clear() {
  while (!FOrder.empty())
    Drop(FOrder.front());
  FViews.clear();
}

// A deleted draw takes its views along; a deleted match leaves no cell pointing at it.
void TDrawViewSet::EntityDeleting(TEntity* entity) {
  if (const auto* draw = dynamic_cast<const TDraw*>(entity)) {
    Drop(draw);
    return;
  }
  const auto* match = dynamic_cast<const TMatch*>(entity);
  if (!match)
    return;
  for (TKorvelDraw* view : KorvelDraws(match->Draw()))
    for (int32_t r = 0; r < view->Rows(); ++r) {
      const TKorvelTableCells& cells = view->KorvelTableRows().At(r)->KorvelTableCells();
      for (int32_t c = 0; c < cells.Count(); ++c)
        if (cells.At(c)->Data == match)
          cells.At(c)->Data = nullptr;
    }
}

TKorvelDraw* TDrawViewSet::NewView(TDraw* draw, const TDrawView& stored) {
  TDrawViews& views = FViews[draw];
  auto view = std::make_unique<TKorvelDraw>();
  view->SetDraw(draw);
  view->SetID(CheckedInt32(stored.ID));
  view->SetSheetID(stored.SheetID);
  view->SetDrawSubType(stored.DrawSubType);
  view->IsConsolation = stored.IsConsolation;
  view->UserInterface = FUI;
  view->SetImages(FlagImages);
  if (!stored.FontName.isEmpty())
    view->Font.Family = stored.FontName;
  view->SetPrintZoom(stored.PrintZoom);
  view->FitToPage = stored.FitToPage;
  view->Center = stored.Center;
  view->PaperOrientation = stored.PaperOrientation == 1 ? poLandscape : poPortrait;
  TKorvelDraw* result = view.get();
  views.Owned.push_back(std::move(view));
  views.Views.push_back(result);
  if (OnViewCreated)
    OnViewCreated(result);
  return result;
}

// The storage decides which views a draw has and keeps their print settings; the data module
// has them once it read the draw, a draw made here without it gets them afresh.
std::vector<TDrawView> TDrawViewSet::ViewsOf(const TDraw& draw) const {
  if (FDM && !FDM->KorvelDraws(&draw).empty())
    return FDM->KorvelDraws(&draw);
  return MakeDrawViews(draw);
}

void TDrawViewSet::LoadKorvelDraw(TDraw* draw) {
  if (!draw)
    return;
  Drop(draw);
  FViews[draw];
  FOrder.push_back(draw);
  try {
    const std::vector<TDrawView> kept = ViewsOf(*draw);
    for (const TDrawView& stored : kept) {
      TKorvelDraw* view = NewView(draw, stored);
      LayOut(*view, [&] { LayOutView(*view, *draw, stored); });
      view->InitMatches();
    }
    const std::vector<TKorvelDraw*>& views = KorvelDraws(draw);
    for (size_t i = 0; i < views.size() && i < kept.size(); ++i) {
      views[i]->DrawColumns.SetVisibleColumns(kept[i].VisibleColumns);
      views[i]->SetHeaderType(kept[i].HeaderType);
      views[i]->InitCursor();
    }
  } catch (...) {
    Drop(draw);
    throw;
  }
}

// A part that cannot be laid out (a template with too few fields, a bracket too large for the
// sheet) keeps what was made of it and the user is told; the draw's other parts and the rest of
// the tournament still load. A part with no lines yet is no failure: it shows an empty sheet.
void TDrawViewSet::LayOut(TKorvelDraw& view, const std::function<void()>& layout) {
  try {
    layout();
  } catch (const EDrawLayoutError& error) {
    if (FUI)
      FUI->ShowMessage(TMessageKind::Error, QStringLiteral("%1: %2").arg(view.TabName(), error.Message()));
  }
}

void TDrawViewSet::LayOutView(TKorvelDraw& view, TDraw& draw, const TDrawView& stored) {
  switch (stored.Layout) {
    case TDrawLayout::Generic:
      view.DrawGeneric(stored.Size, stored.Part);
      break;
    case TDrawLayout::RoundRobin:
      view.DrawRoundRobin(stored.Size, stored.Part);
      break;
    case TDrawLayout::Compass:
      view.DrawCompass(stored.Size, stored.Part);
      break;
    case TDrawLayout::Matchplay:
      view.DrawMatchplay(stored.Size);
      break;
    case TDrawLayout::Continuous:
      view.DrawContinuous(stored.Size, stored.Part);
      break;
    case TDrawLayout::Elimination:
      view.DrawElimination(stored.Size);
      break;
    case TDrawLayout::EliminationConsolation:
      view.DrawEliminationConsolation(stored.Size);
      break;
    case TDrawLayout::SwissLadder:
      view.DrawSwissLadder(stored.Size, stored.Part);
      break;
    case TDrawLayout::Template: {
      // The shell reads the template of the draw's size from the system archive.
      QStringList drawTemplate;
      if (FTournament.OnReadDrawTemplate)
        FTournament.OnReadDrawTemplate(&draw, drawTemplate);
      view.LoadFromTemplate(drawTemplate);
      break;
    }
    case TDrawLayout::None:
      break;  // five and six times round and types without a layout: an empty view
  }
}
