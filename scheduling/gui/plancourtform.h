#pragma once

#include "controls/courtplanner.h"
#include "controls/formfields.h"
#include "model/venue/matchvalidation.h"
#include "scheduling/schedulerow.h"

#include <vector>

class IUserInterface;
class TSettings;
class TTournament;

// What the court planner's dialog decides, without widgets: the day on the board, the rest
// time and late-finish times of the colouring and of the conflict list, the labels of the
// selected and the dragged-over match, and the commands. "Save" and OK store the board's times
// (and the columns' courts, as chosen) in one bulk save; "Undo" goes back to the last build or
// save; "Cancel" gives the day's matches the times they had then.
class TPlanCourtForm {
 public:
  TPlanCourtForm(TTournament& tournament, TSettings& settings);

  // Rest time, late-finish times and the day from the tournament's settings; the day shows.
  void LoadSettings();
  void DayChanged();
  void RestTimeChanged();
  void ShowFlagsChanged();
  // The late-finish switch or a time changed.
  void RefreshConflicts();
  // The planner's current cell changed: its match's title and sides.
  void CurrentChanged();
  void DraggedOver(TMatch* match);
  void Dropped();
  // A double click on a conflict line: its match becomes current on the board.
  void ConflictActivated(int32_t index);
  void Save();
  void Undo();
  // True when the dialog closes: only with a chosen day.
  bool Ok();
  void Cancel();

  TTournamentDay* ChosenDay() const { return Days.SelectedObject<TTournamentDay>(); }

  TCourtPlanner Planner;
  TChoiceField Days, SaveCourt;
  TSpinField RestTime{0, 1440, 180};
  TCheckField LateFinish, ShowFlags;
  TTextField LateAfter, LateBefore;
  TTextField MatchTitle, Team1, Team2, DragTitle, DragTeam1, DragTeam2;
  TMatchValidations MatchValidations;
  std::vector<TScheduleRow> ConflictRows;

 private:
  void StoreSettings();

  TTournament& FTournament;
  TSettings& FSettings;
};
