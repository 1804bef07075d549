#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "model/venue/matchvalidation.h"
#include "scheduling/schedulerow.h"

#include <QString>
#include <cstdint>
#include <vector>

class TMatch;
class TMatchList;
class TPlanCalendar;
class TPlayer;
class TSettings;
class TTournament;
class TTournamentDay;

namespace str::schedulevalidation {
inline constexpr TStringEntry Caption{0, "Schedule Validation"};
inline constexpr TStringEntry GroupLateFinish{0, "Late Finish - Early Start"};
inline constexpr TStringEntry GroupSinglesAfterDoubles{0, "Singles after doubles"};
inline constexpr TStringEntry GroupRestTime{0, "Rest Time"};
inline constexpr TStringEntry GroupMaxMatches{0, "Max matches"};
inline constexpr TStringEntry GroupMaxSingles{0, "Max singles"};
inline constexpr TStringEntry GroupMaxPerEvent{0, "Max matches per event"};
inline constexpr TStringEntry GroupLocations{0, "Playing on multiple locations"};
inline constexpr TStringEntry GroupAvailability{0, "Availability"};
inline constexpr TStringEntry SinglesAfterDoubles{0, "Singles after doubles"};
inline constexpr TStringEntry RestTime{0, "Rest Time"};
inline constexpr TStringEntry NumMatches{0, "%d Matches"};
inline constexpr TStringEntry NumSingles{0, "%d Singles matches"};
inline constexpr TStringEntry NumMatchesInEvent{0, "%d Matches in %s"};
inline constexpr TStringEntry MultipleLocations{0, "Playing on multiple locations"};
inline constexpr TStringEntry LocationName{0, " [%s]"};
inline constexpr TStringEntry NotAvailable{0, "Not available"};
}  // namespace str::schedulevalidation

// The reasons of the findings, which are also the groups of the list.
enum TValidationReason : int32_t {
  vrLateFinish = 1,
  vrSinglesAfterDoubles = 2,
  vrRestTime = 3,
  vrMaxMatches = 5,
  vrMaxSingles = 6,
  vrMaxPerEvent = 7,
  vrMultipleLocations = 8,
  vrAvailability = 9,
};

// The checks' switches and limits, kept per tournament. Times are minutes of the day.
struct TScheduleValidationSettings {
  TDateTime SVDate = 0;  // the day last checked
  bool CheckRest = true;
  int32_t RestTime = 60;    // minutes, 0 to 1440
  int32_t RestTimeOOP = 2;  // order-of-play rows, 0 to 99
  bool CheckSinglesDoubles = true;
  bool CheckLateFinish = true;
  int32_t LateAfter = 19 * 60;
  int32_t LateBefore = 10 * 60;
  int32_t LateAfterOOP = 2;    // a row at or after this one ends a day late
  int32_t EarlyBeforeOOP = 2;  // a row at or before this one starts the next day early
  bool CheckMaxMatches = true;
  int32_t MaxMatches = 2;  // 1 to 99
  bool CheckMaxSingles = true;
  int32_t MaxSingles = 1;
  bool CheckMaxPerEvent = true;
  int32_t MaxPerEvent = 1;
  bool CheckMultipleLocations = true;
  bool CheckAvailability = true;

  // Values outside a control's range are brought into it, as the control would show them.
  void Load(TSettings& settings);
  void Store(TSettings& settings) const;
};

// Checks the schedule of one tournament day for every player and collects the findings by
// rule: late finish before an early start, rest time, singles after doubles, the daily limits,
// several locations, playing while not available.
class TScheduleValidation {
 public:
  explicit TScheduleValidation(TTournament& tournament);
  ~TScheduleValidation();

  TScheduleValidationSettings Settings;
  // The day checked; none checks nothing.
  TTournamentDay* Day = nullptr;

  // The day of that date, else the first day (none without days).
  void SelectDay(TDateTime date);
  // The settings, and the day they name.
  void LoadSettings(TSettings& settings);
  // The settings with the day now selected (kept as it was without one).
  void StoreSettings(TSettings& settings);
  // Clears the findings and runs every check that is on, in the list's order. Each check that
  // runs adds its group, also when it finds nothing.
  void Run();

  TMatchValidations& Findings() { return FFindings; }
  const TMatchValidations& Findings() const { return FFindings; }
  // The groups of the last run, in the order they were added.
  const std::vector<int32_t>& Groups() const { return FGroups; }
  // How many findings of that reason the last run made.
  int32_t Count(int32_t reason) const;
  // The list's row of a finding: its player, match and comment.
  TScheduleRow Row(int32_t index) const;
  // Runs the checks on every day of the tournament and adds up the findings of those
  // reasons; the day selected and the findings are those of the last day afterwards.
  int32_t CountOnEveryDay(const std::vector<int32_t>& reasons);

  static QString GroupHeader(int32_t reason);

 private:
  void AddGroup(int32_t reason);
  TMatchValidation* Add(int32_t reason, TPlayer* player, TMatch* match, const QString& comment);
  void CheckLateFinish(int32_t dayNumber);
  void CheckRestTime(int32_t dayNumber);
  void CheckSinglesAfterDoubles(int32_t dayNumber);
  void CheckLimits(int32_t dayNumber);
  void CheckMultipleLocations(int32_t dayNumber);
  void CheckAvailability(const TPlanCalendar& calendar, int32_t dayNumber);

  TTournament& FTournament;
  TMatchValidations FFindings;
  std::vector<int32_t> FGroups;
};
