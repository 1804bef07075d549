#pragma once

#include "foundation/datetime.h"
#include "model/matches/matchlist.h"
#include "model/people/playerlist.h"
#include "model/venue/court.h"
#include "model/vocabulary/availabilitybits.h"
#include "scheduling/planinfo.h"
#include "scheduling/plantime.h"

#include <QPoint>
#include <cstdint>
#include <memory>
#include <vector>

class IClock;
class TLocation;
class TMatch;
class TPlanCapacityCache;
class TTournament;
class TTournamentDay;
class TTournamenttime;

// Cells are (slot, day); -1 means none. They compare by day, then slot.
inline bool PlanCellValid(QPoint cell) {
  return cell.x() >= 0 && cell.y() >= 0;
}
inline bool PlanCellAfter(QPoint cell, QPoint bound) {
  return cell.y() > bound.y() || (cell.y() == bound.y() && cell.x() > bound.x());
}
inline bool PlanCellBefore(QPoint cell, QPoint bound) {
  return cell.y() < bound.y() || (cell.y() == bound.y() && cell.x() < bound.x());
}

// Decides for one match on which day and time slot it may be played. Per tournament day it
// keeps one set of blocked slots per source of restriction (players' availability, the
// event, court capacity, the players' other matches, rest time and limits, the clock,
// singles before doubles), finds the first slot nothing blocks, says whether a chosen slot
// is valid, records the limits it applied and proposes swap candidates. Inside, times are
// whole minutes and day indexes; date-times only come in and go out at the model boundary.
// One engine plans one match: setting Match again adds players and never removes any.
class TPlanEngine {
 public:
  TPlanEngine();
  ~TPlanEngine();
  TPlanEngine(const TPlanEngine&) = delete;
  TPlanEngine& operator=(const TPlanEngine&) = delete;

  // ---- properties ------------------------------------------------------------------------
  TTournament* Tournament() const { return FTournament; }
  // Sizes the per-day sets, builds the swap days (when swaps are used; else the first search
  // does) and takes all courts as planning courts.
  void SetTournament(TTournament* value);
  TMatch* Match() const { return FMatch; }
  void SetMatch(TMatch* value);
  // The slot and day of the selection; none outside the days or slots.
  TTournamenttime* TournamentTime() const;
  TTournamentDay* TournamentDay() const;
  // The selected slot's time (0 when none); setting selects that time on the selected day.
  TDateTime Time() const;
  void SetTime(TDateTime value);
  // The selected day's date (0 when none); setting selects the day of that date.
  TDateTime Day() const;
  void SetDay(TDateTime value);
  // The day's date plus the slot's time; the date alone without a slot; 0 without a day.
  TDateTime SelectedTime() const;

  TLocation* Location() const { return FLocation; }
  void SetLocation(TLocation* value) { FLocation = value; }
  TCourt* Court() const { return FCourt; }
  void SetCourt(TCourt* value) { FCourt = value; }

  TDateTime MatchCurrent() const { return FMatchCurrent; }
  void SetMatchCurrent(TDateTime value);
  TDateTime MatchBefore() const { return FMatchBefore; }
  void SetMatchBefore(TDateTime value);
  TDateTime MatchAfter() const { return FMatchAfter; }
  void SetMatchAfter(TDateTime value);
  TDateTime MatchNotBefore() const { return FMatchNotBefore; }
  void SetMatchNotBefore(TDateTime value);
  TDateTime StartDate() const { return FStartDate; }
  void SetStartDate(TDateTime value);
  TDateTime EndDate() const { return FEndDate; }
  void SetEndDate(TDateTime value);

  bool ForcePlanning() const { return FForcePlanning; }
  void SetForcePlanning(bool value);
  bool SinglesBeforeDoubles() const { return FSinglesBeforeDoubles; }
  void SetSinglesBeforeDoubles(bool value);
  int32_t RestTime() const { return FRestTime; }
  void SetRestTime(int32_t value);
  int32_t MaxMatchesPerDay() const { return FMaxMatchesPerDay; }
  void SetMaxMatchesPerDay(int32_t value);
  int32_t MaxMatchesPerEvent() const { return FMaxMatchesPerEvent; }
  void SetMaxMatchesPerEvent(int32_t value);
  int32_t EventMaxMatchesPeriod() const { return FEventMaxMatchesPeriod; }
  void SetEventMaxMatchesPeriod(int32_t value);
  int32_t MaxSinglesPerDay() const { return FMaxSinglesPerDay; }
  void SetMaxSinglesPerDay(int32_t value);

  TPlayerList Players;
  TCourtList PlanCourts;
  TCourtList AllowedCourts;
  TMatchList BeforeAfterMatches;
  bool InitPlanning = true;
  bool UseSwapMatches = false;
  bool BlockOriginalSwapTime = false;
  int32_t MaxMatchesPerTimeSlot = 0;
  // 0: matches of the same event and stage; 1: of the same draw.
  int32_t MaxMatchesPerTimeSlotType = 0;
  TPlanEngine* ParentPlanEngine = nullptr;
  TTournamentDay* ForceTournamentDay = nullptr;
  // Today and now; the tournament's program clock when none is set.
  const IClock* Clock = nullptr;
  // Shared by the engines of one run; used while it fits the planning courts and location.
  TPlanCapacityCache* CapacityCache = nullptr;

  QPoint Selection{-1, -1};
  QPoint StartDateXY{-1, -1}, EndDateXY{-1, -1}, MatchBeforeXY{-1, -1}, MatchAfterXY{-1, -1},
      MatchCurrentXY{-1, -1}, MatchNotBeforeXY{-1, -1};

  // Per tournament day (index = Y).
  std::vector<TAvailabilityBits> PlayerAvailability, EventAvailability, CourtAvailability, MatchAvailability,
      NowAvailability, RestAvailability, LocationAvailability, SinglesDoublesAvailability;
  std::vector<bool> MatchUnknownTime;

  TPlanInfoList PlanInfoList;
  std::vector<std::unique_ptr<TSwapDay>> SwapDays;

  // The kept schedule of the planned match (BackupPlanning).
  TDateTime orgPlayTime = 0;
  TCourt* orgCourt = nullptr;
  TLocation* orgLocation = nullptr;

  // ---- operations ------------------------------------------------------------------------
  // The player, event, court, match and rest sets, then the swap candidates.
  void InitAvailability();
  void SetPlayerAvailability();
  void SetEventAvailability();
  void SetCourtAvailability();
  void SetMatchAvailability();
  void SetRestAvailability();
  void SetCurrentDateTimeAvailability();
  // Sets court and location and fills the planning and allowed courts from the list, else
  // the court, else the location's courts, else every court (planning courts only).
  void UpdatePlanCourts(TLocation* location, TCourt* court, const TCourtList* courts);
  void CountMatchesOfSameRound();
  bool GotoFirstAvailableTime();
  bool PlanningValid() const;
  // Whether any set blocks the cell (bounds not included).
  bool CellBlocked(QPoint cell) const;

  // ---- swap candidates and the kept schedule ---------------------------------------------
  void BuildSwapDays();
  void CalculateSwapMatches();
  // Keeps the match's time, court and location and clears them, so it no longer holds its
  // slot while it is planned. RestorePlanning puts back exactly what was found: the previous
  // time and the modified marks too, which the setters alone would overwrite.
  void BackupPlanning();
  void RestorePlanning();

  const TPlanCalendar& Calendar() const { return FCalendar; }

 private:
  struct TKeptState;
  const IClock& CurrentClock() const;
  bool Running(const TPlanNow& now) const;
  bool HasTournament() const { return FTournament != nullptr; }
  void ClearDays(std::vector<TAvailabilityBits>& sets);
  void BlockCell(std::vector<TAvailabilityBits>& sets, QPoint cell);
  void FillDay(std::vector<TAvailabilityBits>& sets, int32_t day);
  bool CourtSlotBlocked(QPoint cell, const TTournamenttime* slot) const;
  void ApplyRestWindows();
  void ApplyDailyLimits(const std::vector<std::vector<std::vector<TDateTime>>>& dates);
  void ApplyPeriodLimit(const std::vector<std::vector<std::vector<TDateTime>>>& dates);
  bool InSet(QPoint cell) const;

  TTournament* FTournament = nullptr;
  TMatch* FMatch = nullptr;
  TLocation* FLocation = nullptr;
  TCourt* FCourt = nullptr;
  TDateTime FMatchCurrent = 0, FMatchAfter = 0, FMatchBefore = 0, FMatchNotBefore = 0;
  TDateTime FStartDate = 0, FEndDate = 0;
  bool FForcePlanning = false;
  bool FSinglesBeforeDoubles = false;
  int32_t FRestTime = 0;
  int32_t FMaxMatchesPerDay = 3;
  int32_t FMaxMatchesPerEvent = 0;
  int32_t FEventMaxMatchesPeriod = 0;
  int32_t FMaxSinglesPerDay = 0;
  TPlanCalendar FCalendar;
  std::unique_ptr<TKeptState> FKept;
};
