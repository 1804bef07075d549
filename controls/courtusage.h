#pragma once

#include "controls/customkorvelgrid.h"
#include "model/matches/matchlist.h"
#include "scheduling/courtusagetotals.h"

class TLocation;
class TTournament;
class TTournamentDay;
class TTournamenttime;

// The whole tournament at a glance: per day (rows) and time slot (columns from 2; column 1
// the day's total) how many planning courts are free, or used. It picks a day and slot for
// its owner, and its totals give the tournament's court capacity.
class TCourtUsage : public TCustomKorvelGrid {
 public:
  TCourtUsage();

  TTournament* Tournament() const { return FTotals.Tournament(); }
  // Lays the grid out and counts every court; none only recalculates.
  void SetTournament(TTournament* value);
  TLocation* Location() const { return FTotals.Location(); }
  void SetLocation(TLocation* value);
  TCourtUsageType CourtUsageType() const { return FCourtUsageType; }
  void SetCourtUsageType(TCourtUsageType value);
  void UpdatePlanCourts(TLocation* location, TCourt* court);
  void Recalculate();

  TCourtUsageTotals& Totals() { return FTotals; }
  const TCourtUsageTotals& Totals() const { return FTotals; }
  int32_t Capacity() const { return FTotals.Capacity; }
  int32_t UsedCourts() const { return FTotals.UsedCourts; }
  TCourtList& PlanCourts() { return FTotals.PlanCourts; }

  // The current row's day; none in the header row or beyond the days.
  TTournamentDay* TournamentDay() const;
  // The current cell's slot; none in the day and total columns.
  TTournamenttime* TournamentTime() const;
  // The first slot with a free planning court becomes current (one change event); false
  // when none has.
  bool GotoFirstAvailableTime();

  TCourtUsageColors Colors;
  // The matches whose play times are marked; the owner fills it.
  TMatchList ScheduledMatches;

 protected:
  void UpdateCellInformation(TKorvelGridCell* cell) override;

 private:
  void Layout();
  int32_t DayColumnWidth();

  TCourtUsageTotals FTotals;
  TCourtUsageType FCourtUsageType = cuFree;
};
