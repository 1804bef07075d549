#include "scheduling/gui/planroundform.h"

#include "scheduling/gui/planlimits.h"

#include "controls/listpictures.h"
#include "foundation/displayformat.h"
#include "foundation/messagetext.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "model/venue/tournamenttime.h"
#include "model/vocabulary/vocabulary.h"
#include "scheduling/plancapacitycache.h"
#include "scheduling/planengine.h"
#include "scheduling/planinfo.h"
#include "storage/settingnames.h"
#include "storage/settings.h"

#include <algorithm>

namespace {
// Every code of the per-event limit but "Per 3 days".
constexpr int32_t kRoundPlanPeriods[] = {0, 1, 101, 102, 103, 104};
}  // namespace

TPlanRoundForm::TPlanRoundForm(TTournament& tournament, TSettings& settings, IUserInterface& ui)
    : FTournament(tournament), FSettings(settings), FUI(ui) {
  namespace t = str::planround;
  CourtUsage1.SetTournament(&FTournament);
  CourtUsage1.OnChange = [this](TCustomKorvelGrid*) { CourtUsageChanged(); };
  LocationFilter.AddObject(LoadStr(t::All), nullptr);
  for (TLocation* location : FTournament.Locations())
    LocationFilter.AddObject(
        location->Name + QLatin1Char(' ') +
            FillPlaceholders(LoadStr(t::LocationCourts),
                             {QString::number(location->Courts().Count()), Program().CourtsTermLower}),
        location, LocationImage);
  LocationFilter.SortByText(1);
  LocationFilter.ItemIndex = 0;
  for (const int32_t period : kRoundPlanPeriods)
    EventMaxMatchPeriod.Add(PlanPeriodToText(period), period);
  EventMaxMatchPeriod.ItemIndex = 0;
  AssignCourts.Caption = FillPlaceholders(LoadStr(t::AutoAssign), {Program().CourtsTerm});
  MatchFilterText = LoadStr(t::Filter);
  UpdateAllowedCourtsText();
}

TPlanRoundForm::~TPlanRoundForm() {
  if (!FSaved)
    ClearPreview();
  for (TMatch* match : RoundMatches)
    match->UpdatePreviousPlayTime = true;
}

void TPlanRoundForm::LoadSettings() {
  RestTime.SetValue(FSettings.GetSettingInteger(setting::RoundPlanningRestTime.Text(), 150));
  MaxMatchesPerTimeSlot.SetValue(FSettings.GetSettingInteger(setting::MaxMatchesPerTimeSlot.Text(), 0));
  LoadPlanLimits(FTournament, {MaxMatches, MaxMatchesPerEvent, EventMaxMatchPeriod, MaxSingles});
  SkipByes.Checked = FSettings.GetSettingBool(setting::RoundPlanningSkipByes.Text(), true);
  ForwardByes.Checked = FSettings.GetSettingBool(setting::RoundPlanningForwardByes.Text(), true);
  AssignCourts.Checked = FSettings.GetSettingBool(setting::RoundPlanningAssignCourts.Text(), false);
}

void TPlanRoundForm::SetMatch(TMatch* aMatch) {
  FMatch = aMatch;
  TDraw* draw = aMatch ? aMatch->Draw() : nullptr;
  Caption = FillPlaceholders(LoadStr(str::planround::Caption),
                             {draw ? draw->DrawName() : QString(), aMatch ? aMatch->RoundName : QString()});
  TLocation* location = draw ? draw->Location() : nullptr;
  if (!LocationFilter.SelectObject(location))
    LocationFilter.ItemIndex = 0;
  LocationFilterChanged();
  TCourt* court = draw ? draw->Court() : nullptr;
  if (!CourtFilter.SelectObject(court))
    CourtFilter.ItemIndex = 0;
  CourtFilterChanged();
  AllowedCourts.Clear();
  if (court)
    AllowedCourts.Add(court);
  UpdateAllowedCourtsText();
  if (location && LocationFilter.ItemIndex > 0)
    LocationFilter.Items[size_t(LocationFilter.ItemIndex)].Icon = DrawLocationImage;
  Refresh();
}

void TPlanRoundForm::SetMatchList(const TMatchList& aMatchList) {
  RoundMatches.Clear();
  for (TMatch* match : aMatchList)
    RoundMatches.Add(match);
  AllowedMatches.Clear();
  FilteredAllowedMatches.Clear();
  for (TMatch* match : RoundMatches) {
    // The preview changes times over and over; none of them is a previous time.
    match->UpdatePreviousPlayTime = false;
    if (match->Winner() == 0 && match->PlayTime() == 0) {
      AllowedMatches.Add(match);
      FilteredAllowedMatches.Add(match);
    }
  }
  SelectScheduledMatches();
}

// ---- triggers ------------------------------------------------------------------------------

void TPlanRoundForm::NumberChanged() {
  if (NumberChangesOn)
    PlanMatches();
}

void TPlanRoundForm::CourtUsageChanged() {
  PlanMatches();
}

void TPlanRoundForm::OptionChanged() {
  SelectScheduledMatches();
  PlanMatches();
}

void TPlanRoundForm::LocationFilterChanged() {
  FillCourtFilter();
  CourtUsage1.SetLocation(FilterLocation());
  SelectScheduledMatches();
  PlanMatches();
}

void TPlanRoundForm::CourtFilterChanged() {
  FillStartCourts();
  SelectScheduledMatches();
  PlanMatches();
}

void TPlanRoundForm::AllowedCourtsChosen(const TCourtList& courts) {
  AllowedCourts.Clear();
  for (TCourt* court : courts)
    AllowedCourts.Add(court);
  UpdateAllowedCourtsText();
  FillStartCourts();
  SelectScheduledMatches();
  PlanMatches();
}

void TPlanRoundForm::MatchFilterChosen(const TMatchList& selected) {
  FilteredAllowedMatches.Clear();
  for (TMatch* match : selected)
    FilteredAllowedMatches.Add(match);
  MatchFilterText = LoadStr(str::planround::Filter);
  if (FilteredAllowedMatches.Count() != AllowedMatches.Count())
    MatchFilterText += FillPlaceholders(LoadStr(str::planround::FilterCount),
                                        {QString::number(FilteredAllowedMatches.Count()),
                                         QString::number(AllowedMatches.Count())});
  SelectScheduledMatches();
  PlanMatches();
}

// ---- filters and courts --------------------------------------------------------------------

void TPlanRoundForm::FillCourtFilter() {
  CourtFilter.Clear();
  CourtFilter.AddObject(LoadStr(str::planround::AllCourts), nullptr);
  const TLocation* location = FilterLocation();
  for (TCourt* court : FTournament.Courts()) {
    if (location && court->Location() != location)
      continue;
    QString text = court->Name;
    if (court->Location())
      text += QStringLiteral(" - ") + court->Location()->Name;
    CourtFilter.AddObject(text, court, listpictures::Court);
  }
  CourtFilter.SortByText(1);
  CourtFilter.ItemIndex = 0;
  FillStartCourts();
}

void TPlanRoundForm::FillStartCourts() {
  StartCourt.Clear();
  StartCourt.AddObject(LoadStr(str::planround::None), nullptr);
  StartCourt.ItemIndex = 0;
  if (TCourt* only = FilterCourt()) {
    StartCourt.AddObject(only->FullName(), only, listpictures::Court);
    return;
  }
  const TLocation* location = FilterLocation();
  for (TCourt* court : FTournament.Courts())
    if (!location || court->Location() == location)
      StartCourt.AddObject(court->FullName(), court, listpictures::Court);
}

void TPlanRoundForm::UpdateAllowedCourtsText() {
  QStringList names;
  for (const TCourt* court : AllowedCourts)
    names << court->Name;
  AllowedCourtsText = names.isEmpty() ? LoadStr(str::planround::AllCourts) : names.join(QStringLiteral(", "));
  if (AllowedCourts.IsEmpty()) {
    AssignCourts.Enabled = true;
  } else {
    AssignCourts.Checked = true;
    AssignCourts.Enabled = false;
  }
}

// The start court's list from the chosen court round to the one before it, without gaps,
// repeats or courts outside the allowed ones.
std::vector<TCourt*> TPlanRoundForm::CourtRotation() const {
  std::vector<TCourt*> rotation;
  const int32_t count = StartCourt.Count();
  const int32_t start = std::max(StartCourt.ItemIndex, 0);
  for (int32_t k = 0; k < count; ++k) {
    auto* court = static_cast<TCourt*>(const_cast<void*>(StartCourt.Items[size_t((start + k) % count)].Object));
    if (!court || std::find(rotation.begin(), rotation.end(), court) != rotation.end())
      continue;
    if (!AllowedCourts.IsEmpty() && !AllowedCourts.Contains(court))
      continue;
    rotation.push_back(court);
  }
  return rotation;
}

// ---- the preview ----------------------------------------------------------------------------

void TPlanRoundForm::SelectScheduledMatches() {
  for (TMatch* match : ScheduledMatches) {
    match->SetPlayTime(0);
    match->SetCourt(nullptr);
  }
  ScheduledMatches.Clear();
  const int32_t count = FilteredAllowedMatches.Count();
  for (int32_t k = 0; k < count; ++k) {
    TMatch* match = FilteredAllowedMatches[ReverseMatches.Checked ? count - 1 - k : k];
    if (!SkipByes.Checked || match->IsPlayable())
      ScheduledMatches.Add(match);
  }
}

void TPlanRoundForm::ClearPreview() {
  for (TMatch* match : ScheduledMatches) {
    match->SetPlayTime(0);
    match->SetCourt(nullptr);
    match->SetLocation(nullptr);
  }
}

void TPlanRoundForm::PlanMatches() {
  namespace t = str::planround;
  TBusyCursor busy(FUI);
  ClearPreview();
  CourtUsage1.Recalculate();
  FPlaced = 0;
  FNotPlaced = 0;
  std::unique_ptr<TPlanCapacityCache> cache;
  for (TMatch* match : ScheduledMatches)
    if (PlanMatch(match, cache))
      ++FPlaced;
    else
      ++FNotPlaced;
  FillMatchList();
  CourtUsage1.ScheduledMatches.Clear();
  for (TMatch* match : ScheduledMatches)
    CourtUsage1.ScheduledMatches.Add(match);
  CourtUsage1.Recalculate();
  Result = FillPlaceholders(LoadStr(t::Scheduled), {QString::number(FPlaced)});
  ResultFailed = FNotPlaced > 0;
  if (ResultFailed)
    Result += QLatin1Char(' ') + FillPlaceholders(LoadStr(t::NotPlaced), {QString::number(FNotPlaced)});
  Refresh();
}

bool TPlanRoundForm::PlanMatch(TMatch* match, std::unique_ptr<TPlanCapacityCache>& cache) {
  TTournamentDay* day = CourtUsage1.TournamentDay();
  const TTournamenttime* slot = CourtUsage1.TournamentTime();
  // The header row names no day: nothing has a start time to go from.
  if (!day)
    return false;
  if (!slot) {
    match->SetPlayTime(day->Date);
    return false;
  }
  TLocation* location = FilterLocation();
  TCourt* court = FilterCourt();
  TPlanEngine engine;
  engine.InitPlanning = true;
  engine.SetTournament(&FTournament);
  engine.SetMatch(match);
  engine.SetLocation(location);
  engine.SetCourt(court);
  engine.MaxMatchesPerTimeSlotType = PlanType == 1 ? 1 : 0;
  engine.UpdatePlanCourts(location, court, AllowedCourts.IsEmpty() ? nullptr : &AllowedCourts);
  engine.SetMatchNotBefore(slot->DateTime());
  engine.MaxMatchesPerTimeSlot = court ? 0 : MaxMatchesPerTimeSlot.Value();
  engine.SetRestTime(RestTime.Value());
  engine.SetMaxMatchesPerDay(MaxMatches.Value());
  engine.SetMaxMatchesPerEvent(MaxMatchesPerEvent.Value());
  engine.SetEventMaxMatchesPeriod(int32_t(EventMaxMatchPeriod.SelectedCode(-1)));
  engine.SetMaxSinglesPerDay(MaxSingles.Value());
  if (!cache)
    cache = std::make_unique<TPlanCapacityCache>(FTournament, engine.PlanCourts, engine.Location());
  engine.CapacityCache = cache.get();
  engine.InitPlanning = false;
  if (!engine.GotoFirstAvailableTime() || !engine.PlanningValid())
    return false;
  const TDateTime playTime = engine.SelectedTime();
  match->SetPlayTime(playTime);
  if (AssignCourts.Checked) {
    for (TCourt* candidate : CourtRotation())
      if (candidate->Available(playTime) && !candidate->Busy(playTime)) {
        match->SetCourt(candidate);
        break;
      }
  } else if (location) {
    match->SetLocation(location);
  }
  cache->Placed(match);
  return true;
}

void TPlanRoundForm::FillMatchList() {
  namespace t = str::planround;
  Rows.clear();
  for (TMatch* match : RoundMatches) {
    TMatchRow row;
    row.Match = match;
    row.Team1 = match->Team1(false, false, true);
    row.Team2 = match->Team2(false, false, true);
    const bool scheduled = ScheduledMatches.Contains(match);
    if (scheduled) {
      row.Time = match->PlayTime() != 0 ? FormatDateTimeDisplay(match->PlayTime()) : LoadStr(t::NotScheduled);
      row.Style = match->PlayTime() != 0 ? tsNormal : tsMissing;
    } else {
      row.Time = match->PlayTime() != 0
                     ? FillPlaceholders(LoadStr(t::Bracketed), {FormatDateTimeDisplay(match->PlayTime())})
                     : QString();
      row.Style = tsGrey;
    }
    if (match->Court())
      row.Court = match->Court()->FullName();
    else if (match->Location())
      row.Court = QLatin1Char('[') + match->Location()->Name + QLatin1Char(']');
    Rows.push_back(row);
  }
}

void TPlanRoundForm::Refresh() {
  if (OnRefresh)
    OnRefresh();
}

// ---- closing -----------------------------------------------------------------------------

void TPlanRoundForm::Ok() {
  FSaved = true;
  FSettings.SetSettingInteger(setting::RoundPlanningRestTime.Text(), RestTime.Value());
  FSettings.SetSettingInteger(setting::MaxMatchesPerTimeSlot.Text(), MaxMatchesPerTimeSlot.Value());
  FSettings.SetSettingBool(setting::RoundPlanningSkipByes.Text(), SkipByes.Checked);
  FSettings.SetSettingBool(setting::RoundPlanningForwardByes.Text(), ForwardByes.Checked);
  FSettings.SetSettingBool(setting::RoundPlanningAssignCourts.Text(), AssignCourts.Checked);
  StorePlanLimits(FTournament, FSettings, {MaxMatches, MaxMatchesPerEvent, EventMaxMatchPeriod, MaxSingles});
  {
    TBusyCursor busy(FUI);
    // A failure inside still commits what was queued (the scope's end commits too).
    TBulkChange change(FTournament, TBulkChange::ClassifyMatches);
    FTournament.Transaction().SetMatchListType(mltPlanningMakeDraw);
    for (TMatch* match : ScheduledMatches) {
      match->CalculateMatchOrder();
      match->Save();
      if (TMatch* reverse = match->ReverseMatch()) {
        reverse->SetPlayTime(match->PlayTime());
        reverse->SetCourt(match->Court());
        reverse->SetLocation(match->Location());
        reverse->Save();
      }
    }
    if (!ScheduledMatches.IsEmpty()) {
      TDraw* draw = ScheduledMatches.First()->Draw();
      if (draw && draw->Event())
        draw->Event()->UpdateStatus();
    }
    change.Commit();
  }
  if (ForwardByes.Checked)
    for (TMatch* match : FilteredAllowedMatches)
      if (match->IsMatch())
        match->ForwardBye();
}

void TPlanRoundForm::Cancel() {
  ClearPreview();
  CourtUsage1.Recalculate();
}
