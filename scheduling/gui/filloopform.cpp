#include "scheduling/gui/filloopform.h"

#include "foundation/userinterface.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/venue/location.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "scheduling/planoopengine.h"
#include "storage/settingnames.h"
#include "storage/settings.h"

TFillOOPForm::TFillOOPForm(TTournament& tournament, TSettings& settings, IUserInterface& ui)
    : FTournament(tournament), FSettings(settings), FUI(ui) {}

void TFillOOPForm::Load() {
  Location.Clear();
  Location.AddObject(LoadStr(str::filloop::All), nullptr);
  for (TLocation* location : FTournament.Locations())
    Location.AddObject(location->Name, location);
  Location.ItemIndex = 0;
  RoundsBetweenMatches.SetValue(FSettings.GetSettingInteger(setting::RoundsBetweenMatches.Text(), 1));
}

bool PlaceInOrderOfPlay(TTournament& tournament, TOrderOfPlay& orderOfPlay, TMatch& match, const TLocation* location,
                        int32_t restRounds) {
  TPlanOOPEngine engine;
  engine.SetTournament(&tournament);
  engine.SetOrderOfPlay(&orderOfPlay);
  engine.SetMatch(&match);
  engine.SetLocation(const_cast<TLocation*>(location));
  engine.SetRestRounds(restRounds);
  if (!engine.GotoFirstAvailableTime())
    return false;
  TOrderOfPlayItem* cell = engine.SelectedOOPItem;
  if (!cell->Match()) {
    cell->SetMatch(&match);
    match.SetPlayTimeFromOOP();
    match.CalculateMatchOrder();
    cell->Save();
  }
  return true;
}

int32_t TFillOOPForm::Fill() {
  const int32_t rounds = RoundsBetweenMatches.Value();
  FSettings.SetSettingInteger(setting::RoundsBetweenMatches.Text(), rounds);
  const TLocation* location = Location.SelectedObject<TLocation>();
  int32_t placed = 0;
  if (!OrderOfPlay)
    return placed;
  TBusyCursor busy(FUI);
  TBulkChange change(FTournament, TBulkChange::ClassifyMatches);
  FTournament.Transaction().SetMatchListType(mltPlanningMakeDraw);
  for (TMatch* match : MatchList)
    if (PlaceInOrderOfPlay(FTournament, *OrderOfPlay, *match, location, rounds))
      ++placed;
  if (placed < MatchList.Count())
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::filloop::NotScheduled).arg(MatchList.Count() - placed));
  change.Commit();
  return placed;
}
