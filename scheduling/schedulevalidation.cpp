#include "scheduling/schedulevalidation.h"

#include "foundation/numeric.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/availability.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/availabilitybits.h"
#include "scheduling/plantime.h"
#include "scheduling/schedulerules.h"
#include "storage/settingnames.h"
#include "storage/settings.h"

#include <algorithm>

namespace {

// "%d" takes the number first, so a name that holds "%d" stays as it is.
QString WithNumber(const TStringEntry& entry, int32_t number, const QString& name = QString()) {
  return LoadStr(entry)
      .replace(QLatin1String("%d"), QString::number(number))
      .replace(QLatin1String("%s"), name);
}

int32_t MinutesOfSetting(TSettings& settings, const TSettingName& name, int32_t defaultMinutes) {
  const double value = settings.GetSettingFloat(name.Text(), defaultMinutes / 1440.0);
  return static_cast<int32_t>(std::clamp<int64_t>(Round(value * 1440.0), 0, 1439));
}

TEvent* EventOf(const TMatch* match) {
  return match->Draw() ? match->Draw()->Event() : nullptr;
}

}  // namespace

// ---- settings ---------------------------------------------------------------------------------

void TScheduleValidationSettings::Load(TSettings& s) {
  SVDate = s.GetSettingFloat(setting::SVDate.Text(), 0);
  CheckRest = s.GetSettingBool(setting::checkrest.Text(), true);
  RestTime = std::clamp(s.GetSettingInteger(setting::checkresttime.Text(), 60), 0, 1440);
  RestTimeOOP = std::clamp(s.GetSettingInteger(setting::checkresttimeOOP.Text(), 2), 0, 99);
  CheckSinglesDoubles = s.GetSettingBool(setting::CheckSinglesDoubles.Text(), true);
  CheckLateFinish = s.GetSettingBool(setting::CheckLateFinish.Text(), true);
  LateAfter = MinutesOfSetting(s, setting::LateAfter, 19 * 60);
  LateBefore = MinutesOfSetting(s, setting::LateBefore, 10 * 60);
  LateAfterOOP = std::clamp(s.GetSettingInteger(setting::Early1OOP.Text(), 2), 0, 99);
  EarlyBeforeOOP = std::clamp(s.GetSettingInteger(setting::Early2OOP.Text(), 2), 0, 99);
  CheckMaxMatches = s.GetSettingBool(setting::CheckMaxMatches.Text(), true);
  MaxMatches = std::clamp(s.GetSettingInteger(setting::CheckMaxMatchesNr.Text(), 2), 1, 99);
  CheckMaxSingles = s.GetSettingBool(setting::CheckMaxSingles.Text(), true);
  MaxSingles = std::clamp(s.GetSettingInteger(setting::CheckMaxSinglesNr.Text(), 1), 1, 99);
  CheckMaxPerEvent = s.GetSettingBool(setting::CheckMaxPerEvent.Text(), true);
  MaxPerEvent = std::clamp(s.GetSettingInteger(setting::CheckMaxPerEventNr.Text(), 1), 1, 99);
  CheckMultipleLocations = s.GetSettingBool(setting::CheckMultipleLocations.Text(), true);
  CheckAvailability = s.GetSettingBool(setting::CheckAvailability.Text(), true);
}

void TScheduleValidationSettings::Store(TSettings& s) const {
  s.SetSettingFloat(setting::SVDate.Text(), SVDate);
  s.SetSettingBool(setting::checkrest.Text(), CheckRest);
  s.SetSettingInteger(setting::checkresttime.Text(), RestTime);
  s.SetSettingInteger(setting::checkresttimeOOP.Text(), RestTimeOOP);
  s.SetSettingBool(setting::CheckSinglesDoubles.Text(), CheckSinglesDoubles);
  s.SetSettingBool(setting::CheckLateFinish.Text(), CheckLateFinish);
  s.SetSettingFloat(setting::LateAfter.Text(), LateAfter / 1440.0);
  s.SetSettingFloat(setting::LateBefore.Text(), LateBefore / 1440.0);
  s.SetSettingInteger(setting::Early1OOP.Text(), LateAfterOOP);
  s.SetSettingInteger(setting::Early2OOP.Text(), EarlyBeforeOOP);
  s.SetSettingBool(setting::CheckMaxMatches.Text(), CheckMaxMatches);
  s.SetSettingInteger(setting::CheckMaxMatchesNr.Text(), MaxMatches);
  s.SetSettingBool(setting::CheckMaxSingles.Text(), CheckMaxSingles);
  s.SetSettingInteger(setting::CheckMaxSinglesNr.Text(), MaxSingles);
  s.SetSettingBool(setting::CheckMaxPerEvent.Text(), CheckMaxPerEvent);
  s.SetSettingInteger(setting::CheckMaxPerEventNr.Text(), MaxPerEvent);
  s.SetSettingBool(setting::CheckMultipleLocations.Text(), CheckMultipleLocations);
  s.SetSettingBool(setting::CheckAvailability.Text(), CheckAvailability);
}

// ---- the checks -------------------------------------------------------------------------------

TScheduleValidation::TScheduleValidation(TTournament& tournament) : FTournament(tournament) {}

TScheduleValidation::~TScheduleValidation() = default;

void TScheduleValidation::SelectDay(TDateTime date) {
  TTournamentDays& days = FTournament.TournamentDays();
  Day = days.ItemByDate(date);
  if (!Day && days.Count() > 0)
    Day = days[0];
}

void TScheduleValidation::LoadSettings(TSettings& settings) {
  Settings.Load(settings);
  SelectDay(Settings.SVDate);
}

void TScheduleValidation::StoreSettings(TSettings& settings) {
  if (Day)
    Settings.SVDate = Day->Date;
  Settings.Store(settings);
}

TScheduleRow TScheduleValidation::Row(int32_t index) const {
  const TMatchValidation* finding = FFindings[index];
  TScheduleRow row = ScheduleRow(finding->Player, finding->Match);
  row.Comment = finding->Comment;
  return row;
}

int32_t TScheduleValidation::CountOnEveryDay(const std::vector<int32_t>& reasons) {
  int32_t total = 0;
  for (TTournamentDay* day : FTournament.TournamentDays()) {
    Day = day;
    Run();
    for (int32_t reason : reasons)
      total += Count(reason);
  }
  return total;
}

int32_t TScheduleValidation::Count(int32_t reason) const {
  int32_t count = 0;
  for (const TMatchValidation* finding : FFindings)
    if (finding->Reason == reason)
      ++count;
  return count;
}

QString TScheduleValidation::GroupHeader(int32_t reason) {
  namespace s = str::schedulevalidation;
  switch (reason) {
    case vrLateFinish:
      return LoadStr(s::GroupLateFinish);
    case vrSinglesAfterDoubles:
      return LoadStr(s::GroupSinglesAfterDoubles);
    case vrRestTime:
      return LoadStr(s::GroupRestTime);
    case vrMaxMatches:
      return LoadStr(s::GroupMaxMatches);
    case vrMaxSingles:
      return LoadStr(s::GroupMaxSingles);
    case vrMaxPerEvent:
      return LoadStr(s::GroupMaxPerEvent);
    case vrMultipleLocations:
      return LoadStr(s::GroupLocations);
    case vrAvailability:
      return LoadStr(s::GroupAvailability);
    default:
      return {};
  }
}

void TScheduleValidation::AddGroup(int32_t reason) {
  if (std::find(FGroups.begin(), FGroups.end(), reason) == FGroups.end())
    FGroups.push_back(reason);
}

TMatchValidation* TScheduleValidation::Add(int32_t reason, TPlayer* player, TMatch* match,
                                           const QString& comment) {
  TMatchValidation* finding = FFindings.Add();
  finding->Reason = reason;
  finding->Player = player;
  finding->Match = match;
  finding->Comment = comment;
  return finding;
}

void TScheduleValidation::Run() {
  FFindings.Clear();
  FGroups.clear();
  const int32_t dayNumber = Day ? PlanDayNumber(Day->Date) : -1;
  const TScheduleValidationSettings& s = Settings;
  if (s.CheckLateFinish) {
    AddGroup(vrLateFinish);
    if (Day)
      CheckLateFinish(dayNumber);
  }
  if (s.CheckRest) {
    AddGroup(vrRestTime);
    if (Day)
      CheckRestTime(dayNumber);
  }
  if (s.CheckSinglesDoubles) {
    AddGroup(vrSinglesAfterDoubles);
    if (Day)
      CheckSinglesAfterDoubles(dayNumber);
  }
  if (s.CheckMaxMatches || s.CheckMaxSingles || s.CheckMaxPerEvent) {
    if (s.CheckMaxMatches)
      AddGroup(vrMaxMatches);
    if (s.CheckMaxSingles)
      AddGroup(vrMaxSingles);
    if (s.CheckMaxPerEvent)
      AddGroup(vrMaxPerEvent);
    if (Day)
      CheckLimits(dayNumber);
  }
  if (s.CheckMultipleLocations) {
    AddGroup(vrMultipleLocations);
    if (Day)
      CheckMultipleLocations(dayNumber);
  }
  if (s.CheckAvailability) {
    AddGroup(vrAvailability);
    if (Day)
      CheckAvailability(TPlanCalendar(FTournament), dayNumber);
  }
}

// A late match on one day and an early one on the next, by time and, apart from that, by
// order-of-play rows; finished matches count, as they still cost the player the night.
void TScheduleValidation::CheckLateFinish(int32_t dayNumber) {
  const TScheduleValidationSettings& s = Settings;
  TMatchList matches;
  for (TPlayer* player : FTournament.Players()) {
    PlayerScheduledMatches(player, matches, true);
    for (int32_t i = 0; i < matches.Count(); ++i)
      for (int32_t j = i + 1; j < matches.Count(); ++j) {
        TMatch* first = matches[i];
        TMatch* second = matches[j];
        const int32_t firstDay = PlanDayNumber(first->PlayTime());
        const int32_t secondDay = PlanDayNumber(second->PlayTime());
        if ((firstDay != dayNumber && secondDay != dayNumber) || secondDay != firstDay + 1)
          continue;
        const int32_t firstMinute = PlanMinuteOfDay(first->PlayTime());
        const int32_t secondMinute = PlanMinuteOfDay(second->PlayTime());
        if (firstMinute != 0 && secondMinute != 0 && firstMinute >= s.LateAfter &&
            secondMinute <= s.LateBefore) {
          Add(vrLateFinish, player, first, {});
          Add(vrLateFinish, player, second, {});
        }
        const int32_t firstRound = OOPRound(first);
        const int32_t secondRound = OOPRound(second);
        if (firstRound != -1 && secondRound != -1 && firstRound >= s.LateAfterOOP &&
            secondRound <= s.EarlyBeforeOOP) {
          Add(vrLateFinish, player, first, {});
          Add(vrLateFinish, player, second, {});
        }
      }
  }
}

void TScheduleValidation::CheckRestTime(int32_t dayNumber) {
  const QString comment = LoadStr(str::schedulevalidation::RestTime);
  ForEachPlayerOfDay(FTournament, dayNumber, [&](TPlayer* player, const TMatchList& matches) {
    for (TMatch* match : RestBreakers(matches, Settings.RestTime, Settings.RestTimeOOP, TRestBoundary::Below))
      Add(vrRestTime, player, match, comment);
  });
}

void TScheduleValidation::CheckSinglesAfterDoubles(int32_t dayNumber) {
  const QString comment = LoadStr(str::schedulevalidation::SinglesAfterDoubles);
  ForEachPlayerOfDay(FTournament, dayNumber, [&](TPlayer* player, const TMatchList& matches) {
    const TSinglesAfterDoubles found = FindSinglesAfterDoubles(matches);
    if (!found.Doubles)
      return;
    Add(vrSinglesAfterDoubles, player, found.Doubles, comment);
    Add(vrSinglesAfterDoubles, player, found.Singles, comment);
  });
}

void TScheduleValidation::CheckLimits(int32_t dayNumber) {
  namespace str = str::schedulevalidation;
  const TScheduleValidationSettings& s = Settings;
  ForEachPlayerOfDay(FTournament, dayNumber, [&](TPlayer* player, const TMatchList& matches) {
    if (s.CheckMaxMatches && matches.Count() > s.MaxMatches)
      Add(vrMaxMatches, player, nullptr, WithNumber(str::NumMatches, matches.Count()))->NumMatches =
          matches.Count();
    if (s.CheckMaxSingles) {
      const auto singles = static_cast<int32_t>(std::count_if(
          matches.begin(), matches.end(), [](const TMatch* match) { return !IsDoublesEventMatch(match); }));
      if (singles > s.MaxSingles)
        Add(vrMaxSingles, player, nullptr, WithNumber(str::NumSingles, singles))->NumMatches = singles;
    }
    if (!s.CheckMaxPerEvent)
      return;
    for (const TEntry* entry : player->Entries()) {
      TEvent* event = entry->Event();
      if (!event)
        continue;
      const auto inEvent = static_cast<int32_t>(std::count_if(
          matches.begin(), matches.end(), [event](const TMatch* match) { return EventOf(match) == event; }));
      if (inEvent <= s.MaxPerEvent)
        continue;
      TMatchValidation* finding =
          Add(vrMaxPerEvent, player, nullptr, WithNumber(str::NumMatchesInEvent, inEvent, event->FullName()));
      finding->NumMatches = inEvent;
      finding->Event = event;
    }
  });
}

void TScheduleValidation::CheckMultipleLocations(int32_t dayNumber) {
  const QString comment = LoadStr(str::schedulevalidation::MultipleLocations);
  ForEachPlayerOfDay(FTournament, dayNumber, [&](TPlayer* player, const TMatchList& matches) {
    std::vector<const TLocation*> locations;
    for (const TMatch* match : matches)
      if (const TLocation* location = match->CalcLocation();
          location && std::find(locations.begin(), locations.end(), location) == locations.end())
        locations.push_back(location);
    if (locations.size() <= 1)
      return;
    for (TMatch* match : matches) {
      const TLocation* location = match->CalcLocation();
      const QString name = location ? location->Name : QString();
      Add(vrMultipleLocations, player, match,
          comment + LoadStr(str::schedulevalidation::LocationName).replace(QLatin1String("%s"), name));
    }
  });
}

// One finding per record of the day that blocks the match's slot, with the slots before a
// blocked period that a match would run into.
void TScheduleValidation::CheckAvailability(const TPlanCalendar& calendar, int32_t dayNumber) {
  const QString comment = LoadStr(str::schedulevalidation::NotAvailable);
  ForEachPlayerOfDay(FTournament, dayNumber, [&](TPlayer* player, const TMatchList& matches) {
    for (TMatch* match : matches) {
      const int32_t slot = calendar.Cell(match->PlayTime()).x();
      if (slot < 0)
        continue;
      for (TAvailability* record : player->Availability()) {
        if (PlanDayNumber(record->Date) != dayNumber)
          continue;
        record->SetConvertedBits(true);
        if (InAvailabilityBits(record->ConvertedBits, slot))
          Add(vrAvailability, player, match, comment);
      }
    }
  });
}
