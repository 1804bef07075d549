#include "scheduling/gui/autoplanform.h"

#include "scheduling/gui/planlimits.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/venue/tournamentday.h"
#include "model/venue/tournamenttime.h"
#include "model/vocabulary/vocabulary.h"
#include "scheduling/planengine.h"
#include "scheduling/planinfo.h"
#include "storage/settingnames.h"
#include "storage/settings.h"

#include <algorithm>

namespace {

bool SideKnown(const TMatch* source) {
  return source && (source->Entry() || source->Link());
}

// The sort keys of one match, taken once before sorting.
struct TPlanKeys {
  TMatch* Match;
  const TEvent* Event;
  int32_t StageOrder;
  int32_t RoundsToFinal;
  int32_t DrawId;
  int32_t MatchNr;
};

// Positive when `a` must come after `b`.
int32_t ComparePlanKeys(const TPlanKeys& a, const TPlanKeys& b) {
  if (a.Event && a.Event == b.Event && a.StageOrder != b.StageOrder)
    return b.StageOrder - a.StageOrder;
  if (a.RoundsToFinal != b.RoundsToFinal)
    return b.RoundsToFinal - a.RoundsToFinal;
  if (a.DrawId != b.DrawId)
    return a.DrawId - b.DrawId;
  return a.MatchNr - b.MatchNr;
}

}  // namespace

TAutoPlanForm::TAutoPlanForm(TTournament& tournament, TSettings& settings, IUserInterface& ui)
    : FTournament(tournament), FSettings(settings), FUI(ui) {
  std::vector<TDraw*> ordered;
  for (TEvent* event : FTournament.Events()) {
    for (TStage* stage : event->Stages())
      for (TDraw* draw : stage->Draws())
        ordered.push_back(draw);
    for (TDraw* draw : event->Draws())
      if (!draw->Stage())  // not filed in a stage: after the event's staged draws
        ordered.push_back(draw);
  }
  for (TDraw* draw : ordered) {
    const TStage* stage = draw->Stage();
    TDrawRow row;
    row.Draw = draw;
    row.Name = draw->DrawName();
    row.Type = DrawTypeToText(draw->DrawType);
    row.Size = QString::number(draw->DrawSize);
    row.Stage = stage ? stage->Name : QString();
    row.Consolation = ConsolationTypeToText(draw->Consolation);
    row.Playoff = draw->PlayOffSize > 0 ? QString::number(draw->PlayOffSize) : QString();
    Draws.push_back(row);
  }
  for (TTournamentDay* day : FTournament.TournamentDays())
    Day.AddObject(FormatDateTime(QStringLiteral("ddd"), day->Date) + QLatin1Char(' ') + FormatDateDisplay(day->Date),
                  day, 83);
  Day.ItemIndex = Day.Count() > 0 ? 0 : -1;
  DayChanged();
  Matches.Add(LoadStr(str::autoplan::OnlyFirst), OnlyFirstMatches);
  Matches.Add(LoadStr(str::autoplan::BothKnown), BothPlayersKnown);
  Matches.Add(LoadStr(str::autoplan::AllMatches), AllPlayable);
  Matches.ItemIndex = 0;
  for (int32_t code : {0, 1, 101, 102, 103, 104})
    EventMaxMatchPeriod.Add(PlanPeriodToText(code), code);
  RestTime.SetValue(FSettings.GetSettingInteger(setting::RoundPlanningRestTime.Text(), 150));
  LoadPlanLimits(FTournament, {MaxMatches, MaxMatchesPerEvent, EventMaxMatchPeriod, MaxSingles});
  ForwardByes.Checked = true;
}

void TAutoPlanForm::CheckAll(bool checked) {
  for (TDrawRow& row : Draws)
    row.Checked = checked;
}

void TAutoPlanForm::DayChanged() {
  Time.Clear();
  if (TTournamentDay* day = Day.SelectedObject<TTournamentDay>())
    for (TTournamenttime* slot : day->TournamentTimes())
      Time.AddObject(slot->AsString(), slot);
  Time.ItemIndex = Time.Count() > 0 ? 0 : -1;
}

void TAutoPlanForm::SaveSettings() {
  FSettings.SetSettingInteger(setting::RoundPlanningRestTime.Text(), RestTime.Value());
  StorePlanLimits(FTournament, FSettings, {MaxMatches, MaxMatchesPerEvent, EventMaxMatchPeriod, MaxSingles});
}

bool TAutoPlanForm::Finish(const std::function<void()>& onStart) {
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::autoplan::Confirm)))
    return false;
  if (onStart)
    onStart();
  TBusyCursor busy(FUI);
  CollectMatches();
  PlanAndSave();
  return true;
}

void TAutoPlanForm::ForwardDrawByes(TDraw* draw) {
  TBulkChange change(FTournament, TBulkChange::ClassifyMatches);
  FTournament.Transaction().SetMatchListType(mltPlanningMakeDraw);
  const std::vector<TMatch*> matches(draw->Matches().begin(), draw->Matches().end());
  for (TMatch* match : matches)
    if (match->IsMatch())
      match->ForwardBye();
  change.Commit();
}

void TAutoPlanForm::CollectMatches() {
  PlanMatchList.Clear();
  const auto collect = static_cast<TCollect>(Matches.SelectedCode(OnlyFirstMatches));
  for (const TDrawRow& row : Draws) {
    if (!row.Checked)
      continue;
    if (ForwardByes.Checked && row.Draw->IsElimination())
      ForwardDrawByes(row.Draw);
    for (TMatch* match : row.Draw->Matches()) {
      if (!match->IsMatch() || !match->IsPlayable())
        continue;
      const bool known1 = SideKnown(match->Source1()), known2 = SideKnown(match->Source2());
      if ((collect == OnlyFirstMatches && !known1 && !known2) || (collect == BothPlayersKnown && !(known1 && known2)))
        continue;
      if (match->Winner() == 0 && match->PlayTime() == 0)
        PlanMatchList.Add(match);
    }
  }
  SortPlanMatches();
}

void TAutoPlanForm::SortPlanMatches() {
  std::vector<TPlanKeys> keys;
  keys.reserve(size_t(PlanMatchList.Count()));
  for (TMatch* match : PlanMatchList) {
    const TDraw* draw = match->Draw();
    const TStage* stage = draw ? draw->Stage() : nullptr;
    keys.push_back({match, draw ? draw->Event() : nullptr, stage ? stage->DisplayOrder : 0,
                    match->MaxRoundsToFinal(false, false, false), draw ? draw->ID() : 0, match->matchNr});
  }
  for (size_t i = 0; i + 1 < keys.size(); ++i)
    for (size_t j = i + 1; j < keys.size(); ++j)
      if (ComparePlanKeys(keys[i], keys[j]) > 0)
        std::swap(keys[i], keys[j]);
  PlanMatchList.Clear();
  for (const TPlanKeys& key : keys)
    PlanMatchList.Add(key.Match);
}

bool TAutoPlanForm::PlanMatch(TMatch* match, TMatchList& planned) {
  const TTournamenttime* slot = Time.SelectedObject<TTournamenttime>();
  TPlanEngine engine;
  engine.SetTournament(&FTournament);
  engine.SetMatch(match);
  engine.SetMatchNotBefore(slot ? slot->DateTime() : 0);
  engine.SetRestTime(RestTime.Value());
  engine.SetMaxMatchesPerDay(MaxMatches.Value());
  engine.SetMaxMatchesPerEvent(MaxMatchesPerEvent.Value());
  engine.SetEventMaxMatchesPeriod(int32_t(EventMaxMatchPeriod.SelectedCode(-1)));
  engine.SetMaxSinglesPerDay(MaxSingles.Value());
  engine.InitPlanning = false;
  // A time the engine finds but does not hold valid (after the draw's end) is not taken.
  if (!engine.GotoFirstAvailableTime() || !engine.PlanningValid())
    return false;
  match->SetPlayTime(engine.SelectedTime());
  match->CalculateMatchOrder();
  planned.Add(match);
  if (TMatch* reverse = match->ReverseMatch()) {
    reverse->SetPlayTime(match->PlayTime());
    planned.Add(reverse);
  }
  return true;
}

int32_t TAutoPlanForm::PlanAndSave() {
  TMatchList planned;
  int32_t placed = 0, position = 0;
  for (TMatch* match : PlanMatchList) {
    if (PlanMatch(match, planned))
      ++placed;
    if (Progress)
      Progress(++position, PlanMatchList.Count());
  }
  {
    TBulkChange change(FTournament, TBulkChange::ClassifyMatches);
    FTournament.Transaction().SetMatchListType(mltPlanningMakeDraw);
    for (TMatch* match : planned)
      match->Save();
    change.Commit();
  }
  FTournament.ClassifyMatches(planned);
  std::vector<TEvent*> events;
  for (const TDrawRow& row : Draws)
    if (row.Checked && row.Draw->Event() &&
        std::find(events.begin(), events.end(), row.Draw->Event()) == events.end())
      events.push_back(row.Draw->Event());
  for (TEvent* event : events)
    event->UpdateStatus();
  return placed;
}
