#include "scheduling/gui/generatescheduleform.h"

#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "storage/settingnames.h"
#include "storage/settings.h"

#include <algorithm>
#include <vector>

namespace str::generateschedule {
inline constexpr TStringEntry AllMatches{0, "All matches"};
inline constexpr TStringEntry TopHalf{0, "Top half"};
inline constexpr TStringEntry BottomHalf{0, "Bottom half"};
inline constexpr TStringEntry SkipPrevWeek{0, "Skip playing prev week"};
inline constexpr TStringEntry PlayingPrevWeek{0, "Playing prev week"};
inline constexpr TStringEntry SkipLinks{0, "Skip matches with links"};
inline constexpr TStringEntry OnlyLinks{0, "Only matches with links"};
}  // namespace str::generateschedule

TGenerateTournamentScheduleForm::TGenerateTournamentScheduleForm(TTournament& tournament, TSettings& settings,
                                                                 IUserInterface& ui, IRandomSource& random)
    : FTournament(tournament), FSettings(settings), FUI(ui), FRandom(random) {
  namespace s = str::generateschedule;
  MatchOrder.Add(LoadStr(s::TopToBottom), 1);
  MatchOrder.Add(LoadStr(s::BottomToTop), 2);
  MatchOrder.Add(LoadStr(s::PrioNumMatches), 3);
  MatchOrder.Add(LoadStr(s::Shuffle), 4);
  MatchOrder.ItemIndex = 0;
  for (TChoiceField* field : {&AssignCourts, &AssignLocation}) {
    field->Add(LoadStr(s::Yes), 1);
    field->Add(LoadStr(s::No), 0);
    field->SelectCode(0);
  }
  LoadSettings();
}

void TGenerateTournamentScheduleForm::SetTournamentDay(TTournamentDay* day) {
  FTournamentDay = day;
  TournamentScheduleList.Clear();
  std::vector<const TLocation*> locations;
  for (TTournamentSchedule* row : FTournament.TournamentSchedules())
    if (row->TournamentDay == day) {
      TournamentScheduleList.Add(row);
      if (std::find(locations.begin(), locations.end(), row->Location) == locations.end())
        locations.push_back(row->Location);
    }
  NumLocations = int32_t(locations.size());
  if (NumLocations >= 2) {
    AssignLocation.SelectCode(1);
    AssignLocation.Enabled = false;
  }
}

void TGenerateTournamentScheduleForm::SetScheduleType(int32_t type) {
  FScheduleType = type;
  OOPPanelVisible = type != 0;
  TimePanelVisible = type != 1;
}

void TGenerateTournamentScheduleForm::CourtChanged() {
  if (AssignCourts.SelectedCode(-1) == 1 || NumLocations > 1) {
    AssignLocation.SelectCode(1);
    AssignLocation.Enabled = false;
  } else {
    AssignLocation.Enabled = true;
  }
}

void TGenerateTournamentScheduleForm::LoadSettings() {
  MatchOrder.SelectCode(FSettings.GetSettingInteger(setting::MultiRoundMatchOrder.Text(), 1));
  MaxMatchesPerTimeSlot.SetValue(FSettings.GetSettingInteger(setting::MaxMatchesPerTimeSlot.Text(), 0));
  RestTime.SetValue(FSettings.GetSettingInteger(setting::RoundPlanningRestTime.Text(), 150));
  AssignCourts.SelectCode(FSettings.GetSettingInteger(setting::MultiRoundCourts.Text(), 1));
  AssignLocation.SelectCode(FSettings.GetSettingInteger(setting::MultiRoundLocations.Text(), 1));
  RoundsBetweenMatches.SetValue(FSettings.GetSettingInteger(setting::RoundsBetweenMatches.Text(), 1));
}

void TGenerateTournamentScheduleForm::SaveSettings() {
  FSettings.SetSettingInteger(setting::MultiRoundMatchOrder.Text(), int32_t(MatchOrder.SelectedCode(-1)));
  FSettings.SetSettingInteger(setting::MaxMatchesPerTimeSlot.Text(), MaxMatchesPerTimeSlot.Value());
  FSettings.SetSettingInteger(setting::RoundPlanningRestTime.Text(), RestTime.Value());
  FSettings.SetSettingInteger(setting::MultiRoundCourts.Text(), int32_t(AssignCourts.SelectedCode(-1)));
  FSettings.SetSettingInteger(setting::MultiRoundLocations.Text(), int32_t(AssignLocation.SelectedCode(-1)));
  FSettings.SetSettingInteger(setting::RoundsBetweenMatches.Text(), RoundsBetweenMatches.Value());
}

TDailyScheduleSettings TGenerateTournamentScheduleForm::RunSettings() const {
  TDailyScheduleSettings run;
  run.MatchOrder = int32_t(MatchOrder.SelectedCode(-1));
  run.RestTime = RestTime.Value();
  run.AssignCourts = AssignCourts.SelectedCode(-1) == 1;
  run.AssignLocation = AssignLocation.SelectedCode(-1) == 1;
  run.RoundsBetweenMatches = RoundsBetweenMatches.Value();
  return run;
}

int32_t TGenerateTournamentScheduleForm::Ok() {
  SaveSettings();
  TDailyScheduleRunner runner(FTournament, FUI, FRandom);
  runner.Day = FTournamentDay;
  runner.Settings = RunSettings();
  return FScheduleType == 1 ? runner.ScheduleInOrderOfPlay() : runner.ScheduleOnTimes();
}

TTournamentSchedulePropertiesForm::TTournamentSchedulePropertiesForm() {
  namespace s = str::generateschedule;
  Filter.Add(LoadStr(s::AllMatches), 0);
  Filter.Add(LoadStr(s::TopHalf), 3);
  Filter.Add(LoadStr(s::BottomHalf), 4);
  Filter.Add(LoadStr(s::SkipPrevWeek), 1);
  Filter.Add(LoadStr(s::PlayingPrevWeek), 2);
  Filter.Add(LoadStr(s::SkipLinks), 5);
  Filter.Add(LoadStr(s::OnlyLinks), 6);
}

void TTournamentSchedulePropertiesForm::SetTournamentSchedule(TTournamentSchedule* row) {
  FRow = row;
  Heading.clear();
  if (row && row->Match() && row->Match()->Draw())
    Heading = row->Match()->Draw()->FullDrawName() + QStringLiteral(" - ") + row->Match()->RoundName;
  Filter.SelectCode(row ? row->MatchFilter : 0);
}

TApplyResult TTournamentSchedulePropertiesForm::ApplyMatchFilter() {
  if (!Filter.HasSelection())
    return TApplyResult::Failure(LoadStr(str::generateschedule::SelectFilter), &Filter);
  if (FRow) {
    FRow->MatchFilter = int32_t(Filter.SelectedCode());
    FRow->Save();
  }
  return TApplyResult::Success();
}
