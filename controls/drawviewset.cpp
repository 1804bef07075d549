#include "controls/drawviewset.h"

#include "controls/drawdesigner.h"
#include "foundation/numeric.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/vocabulary/vocabulary.h"
#include "storage/dm.h"

#include <algorithm>
#include <tuple>

namespace {
constexpr int32_t kMainSheet = 1;
constexpr int32_t kConsolationSheet = 3;
constexpr int32_t kViewsPerDraw = 10000;
}  // namespace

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

TKorvelDraw* TDrawViewSet::NewView(TDraw* draw, TKorvelDrawSubType subType, int32_t sheet, bool consolation) {
  TDrawViews& views = FViews[draw];
  auto view = std::make_unique<TKorvelDraw>();
  view->SetDraw(draw);
  view->SetID(CheckedAdd(CheckedMul(draw->ID(), kViewsPerDraw), int32_t(views.Views.size()) + 1));
  view->SetSheetID(sheet);
  view->SetDrawSubType(subType);
  view->IsConsolation = consolation;
  view->UserInterface = FUI;
  view->SetImages(FlagImages);
  TKorvelDraw* result = view.get();
  views.Owned.push_back(std::move(view));
  views.Views.push_back(result);
  if (OnViewCreated)
    OnViewCreated(result);
  return result;
}

void TDrawViewSet::LoadKorvelDraw(TDraw* draw) {
  if (!draw)
    return;
  Drop(draw);
  FViews[draw];
  FOrder.push_back(draw);
  try {
    TKorvelDraw* main = NewView(draw, vdMain, kMainSheet, false);
    main->Font.Family = QStringLiteral("Tahoma");
    LayOut(*main, [&] { LayOutMain(*main, *draw); });
    main->InitMatches();
    AddExtraViews(*draw);
    if (draw->Consolation > 0)
      AddConsolationViews(*draw);
    for (TKorvelDraw* view : KorvelDraws(draw)) {
      view->DrawColumns.SetVisibleColumns(draw->Columns);
      view->SetHeaderType(draw->Header);
      view->InitCursor();
    }
  } catch (...) {
    Drop(draw);
    throw;
  }
}

// A part that cannot be laid out (a template with too few fields, a bracket of no lines
// from a draw's settings) keeps what was made of it and the user is told; the draw's other
// parts and the rest of the tournament still load.
void TDrawViewSet::LayOut(TKorvelDraw& view, const std::function<void()>& layout) {
  try {
    layout();
  } catch (const EDrawLayoutError& error) {
    if (FUI)
      FUI->ShowMessage(TMessageKind::Error, QStringLiteral("%1: %2").arg(view.TabName(), error.Message()));
  }
}

void TDrawViewSet::LayOutMain(TKorvelDraw& view, TDraw& draw) {
  const int32_t size = draw.DrawSize;
  switch (draw.DrawType) {
    case drawTypeElimination:
    case drawTypeMonrad:
    case drawTypeRankingSystem:
    case drawTypeDoubleElimination:
      view.DrawGeneric(size, 1);
      break;
    case drawTypeQualifying:
      view.DrawGeneric(size, draw.DrawEndSize);
      break;
    case drawTypeRoundRobin:
    case drawTypeRoundRobinHomeAway:
      view.DrawRoundRobin(size, 1);
      break;
    case 8:  // three and four times round: laid out with two passes
    case 9:
      view.DrawRoundRobin(size, 2);
      break;
    case drawTypeCompass:
      view.DrawCompass(size, 1);
      break;
    case drawTypeMatchplay:
      view.DrawMatchplay(size);
      break;
    case drawTypeContinuousFeedIn:
      view.DrawContinuous(size, 1);
      break;
    case drawTypeAMT:
      view.DrawElimination(size);
      break;
    case drawTypeProgressiveKnockout: {
      // The shell reads the template of the draw's size from the system archive.
      QStringList drawTemplate;
      if (FTournament.OnReadDrawTemplate)
        FTournament.OnReadDrawTemplate(&draw, drawTemplate);
      view.LoadFromTemplate(drawTemplate);
      break;
    }
    case drawTypeSwissLadder:
      view.DrawSwissLadder(size, draw.DrawRounds);
      break;
    default:
      break;  // five and six times round and types without a layout: an empty view
  }
}

void TDrawViewSet::AddExtraViews(TDraw& draw) {
  const int32_t S = draw.DrawSize, P = draw.PlayOffSize, E = draw.DrawEndSize;
  auto generic = [&](TKorvelDrawSubType subType, int32_t tab) {
    TKorvelDraw* view = NewView(&draw, subType, kMainSheet, false);
    LayOut(*view, [&] { view->DrawGeneric(S, tab); });
    view->InitMatches();
  };
  switch (draw.DrawType) {
    case drawTypeRankingSystem:
      generic(vdPlate, 2);
      break;
    case drawTypeCompass: {
      std::vector<std::pair<TKorvelDrawSubType, int32_t>> directions;
      if (S == 32)
        directions = {{vdCompassW, 2}, {vdCompassN, 3}, {vdCompassS, 6}};
      else if (S == 64)
        directions = {{vdCompassW, 2}, {vdCompassN, 3},  {vdCompassNE, 4}, {vdCompassNW, 5},
                      {vdCompassS, 6}, {vdCompassSW, 7}, {vdCompassSE, 8}};
      for (const auto& [subType, tab] : directions) {
        TKorvelDraw* view = NewView(&draw, subType, kMainSheet, false);
        LayOut(*view, [&] { view->DrawCompass(S, tab); });
        view->InitMatches();
      }
      break;
    }
    case drawTypeDoubleElimination:
      if (S >= 32) {
        TKorvelDraw* view = NewView(&draw, vdConsolation, kConsolationSheet, true);
        LayOut(*view, [&] { view->DrawGeneric(S, 2); });
        view->InitMatches();
      }
      break;
    case drawTypeContinuousFeedIn:
      for (const auto& [minimum, subType, tab] :
           {std::tuple{16, vdConsolation, 2}, std::tuple{32, vdPlayOff, 3}}) {
        if (S < minimum)
          continue;
        TKorvelDraw* view = NewView(&draw, subType, kMainSheet, false);
        LayOut(*view, [&] { view->DrawContinuous(S, tab); });
        view->InitMatches();
      }
      break;
    case drawTypeElimination:
      if (P >= 16 || (S > 16 && P >= 8))
        generic(vdPlate5_8, E);
      if (P >= 32)
        generic(vdPlate17_32, E);
      if (P >= 64)
        for (TKorvelDrawSubType subType : {vdPlate33_36, vdPlate37_48, vdPlate49_64})
          generic(subType, E);
      break;
    case drawTypeQualifying:
      if ((P >= 8 && E < 8) || (P >= 16 && E < 16))
        generic(vdPlate5_8, E);
      if (P >= 32 && E < 32)
        generic(vdPlate17_32, E);
      break;
    case drawTypeMonrad:
      if (S >= 16)
        generic(vdPlate5_8, 2);
      if (S >= 32)
        generic(vdPlate17_32, 3);
      if (S >= 64)
        for (const auto& [subType, tab] : {std::pair{vdPlate33_36, 5}, {vdPlate37_48, 6}, {vdPlate49_64, 7}})
          generic(subType, tab);
      if (S >= 128)
        for (const auto& [subType, tab] : {std::pair{vdPlate65_128, 9},
                                           {vdPlate69_80, 10},
                                           {vdPlate81_96, 11},
                                           {vdPlate97_100, 12},
                                           {vdPlate101_112, 13},
                                           {vdPlate113_128, 14}})
          generic(subType, tab);
      break;
    default:
      break;
  }
}

void TDrawViewSet::AddConsolationViews(TDraw& draw) {
  const int32_t S = draw.DrawSize;
  const bool triplePlate = draw.Consolation == consolationTriplePlate;
  TKorvelDraw* view = NewView(&draw, triplePlate ? vdPlate : vdConsolation, kConsolationSheet, true);
  // Other draw types get the consolation view without a layout.
  LayOut(*view, [&] {
    if (draw.DrawType == drawTypeElimination || draw.DrawType == drawTypeQualifying) {
      switch (draw.Consolation) {
        case consolationFirstRound:
        case consolationFirstMatch:
        case consolationFullFeedIn:
        case consolationRepechageSemi:
        case consolationRepechageAll:
          view->DrawGeneric(S, 2);
          break;
        case consolationTriplePlate:
          view->DrawElimination(S / 2);
          break;
        case consolationCustom:
          view->DrawElimination(draw.ConsolationSize != 0 ? draw.ConsolationSize : S / 2);
          break;
        default:
          break;
      }
    }
  });
  view->InitMatches();
  if (!triplePlate)
    return;
  for (const auto& [subType, size] :
       {std::pair{vdSpecialPlate, S / 2}, std::pair{vdConsolationPlate, S / 4}}) {
    TKorvelDraw* plate = NewView(&draw, subType, kConsolationSheet, false);
    LayOut(*plate, [&] { plate->DrawEliminationConsolation(size); });
    plate->InitMatches();
  }
}
