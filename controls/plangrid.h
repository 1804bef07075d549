#pragma once

#include "controls/customkorvelgrid.h"
#include "scheduling/planengine.h"
#include "scheduling/plangridcells.h"

#include <memory>

class TTournament;

// One row per tournament day and one column per time slot (row and column 0 are headers),
// each body cell coloured by the planning engine's view of it for the match being planned:
// the last rule that blocks it, the number of swap candidates there, a mark where a player of
// the match already plays. It owns the engine and passes the limits and rules through to it.
class TPlanGrid : public TCustomKorvelGrid {
 public:
  TPlanGrid();
  ~TPlanGrid() override;

  TPlanEngine& PlanEngine() { return *FPlanEngine; }
  const TPlanEngine& PlanEngine() const { return *FPlanEngine; }

  TTournament* Tournament() const { return FTournament; }
  // Lays the grid out for the tournament's days and slots and gives the engine the
  // tournament; none only repaints.
  void SetTournament(TTournament* value);

  // Each stores the value, sets the engine's (which recomputes) and repaints.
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
  bool SinglesBeforeDoubles() const { return FSinglesBeforeDoubles; }
  void SetSinglesBeforeDoubles(bool value);
  bool ForcePlanning() const { return FForcePlanning; }
  void SetForcePlanning(bool value);

  // The date of the current row's day (0 in the header row or beyond the days); setting
  // selects the row of the day with exactly that date.
  TDateTime Day() const;
  void SetDay(TDateTime value);
  // The time of the current cell's slot; 0 when none.
  TDateTime Time() const;

  // The engine's first free cell becomes current, in one update; false when none.
  bool GotoFirstAvailableTime();
  // The match's current cell becomes current, when it has one.
  void GotoExistingTime();
  // The engine's verdict on the current cell (the day column: the day without a slot).
  bool PlanningValid();
  // The engine's cell of a grid cell.
  static QPoint EngineCell(int32_t col, int32_t row) { return QPoint(col - 1, row - 1); }

  // The picture where a player already plays, and in a day's caption when the day holds a
  // round-robin match of the group planned without a time; -1 none.
  int32_t PlanImageIndex = -1;
  TPlanGridColors Colors;
  // Not raised by the grid itself.
  TNotifyEvent OnBeforeChange;

 protected:
  void UpdateCellInformation(TKorvelGridCell* cell) override;

 private:
  std::unique_ptr<TPlanEngine> FPlanEngine;
  TTournament* FTournament = nullptr;
  int32_t FRestTime = 0;
  int32_t FMaxMatchesPerDay = 0;
  int32_t FMaxMatchesPerEvent = 0;
  int32_t FEventMaxMatchesPeriod = 0;
  int32_t FMaxSinglesPerDay = 0;
  bool FSinglesBeforeDoubles = false;
  bool FForcePlanning = false;
};
