#pragma once

#include "controls/courtusage.h"
#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "model/matches/matchlist.h"
#include "model/venue/court.h"

#include <functional>
#include <memory>
#include <vector>

class IUserInterface;
class TLocation;
class TPlanCapacityCache;
class TSettings;
class TTournament;

namespace str::planround {
inline constexpr TStringEntry Caption{0, "Planning %s - %s"};
inline constexpr TStringEntry All{0, "<All>"};
inline constexpr TStringEntry AllCourts{0, "<All Courts>"};
inline constexpr TStringEntry None{0, "<None>"};
inline constexpr TStringEntry LocationCourts{0, "(%d %s)"};
inline constexpr TStringEntry AutoAssign{0, "Auto Assign %s"};
inline constexpr TStringEntry Scheduled{0, "Scheduled: %d matches."};
inline constexpr TStringEntry NotPlaced{0, "%d matches could not be scheduled with the current settings."};
inline constexpr TStringEntry NotScheduled{0, "Not Scheduled"};
inline constexpr TStringEntry Bracketed{0, "(%s)"};
inline constexpr TStringEntry Filter{0, "Filter"};
inline constexpr TStringEntry FilterCount{0, " %d/%d"};
inline constexpr TStringEntry AvailableCourts{0, "Available %s:"};
inline constexpr TStringEntry NoCourts{0, "No %s"};
inline constexpr TStringEntry NoAvailableCourts{0, "No available %s"};
inline constexpr TStringEntry CurrentTime{0, "Current scheduled time"};
}  // namespace str::planround

// "Planning": places the plannable matches of one round (or of a round-robin draw) from the
// court-usage grid's selected slot on, one after another through a planning engine each, and
// shows the result as a preview written straight onto the matches. OK saves the preview;
// every other way out takes it back. The settings are written only on OK.
class TPlanRoundForm {
 public:
  // How the time column of a row is drawn.
  enum TTimeStyle { tsNormal, tsGrey, tsMissing };
  struct TMatchRow {
    TMatch* Match = nullptr;
    QString Team1, Team2, Time, Court;
    TTimeStyle Style = tsNormal;
  };

  TPlanRoundForm(TTournament& tournament, TSettings& settings, IUserInterface& ui);
  // A preview not saved is taken back; the round's matches record their previous play time
  // again.
  ~TPlanRoundForm();

  // 0: a round of a draw; 1: a round-robin draw (the per-slot limit counts within the draw).
  int32_t PlanType = 0;
  TMatch* Match() const { return FMatch; }
  TMatchList RoundMatches;
  TMatchList AllowedMatches;
  TMatchList FilteredAllowedMatches;
  TMatchList ScheduledMatches;
  TCourtList AllowedCourts;
  TCourtUsage CourtUsage1;

  TSpinField RestTime{0, 2880, 150};
  TSpinField MaxMatchesPerTimeSlot{0, 100, 0};
  TSpinField MaxMatches{1, 99, 1};
  TSpinField MaxMatchesPerEvent{1, 99, 1};
  TChoiceField EventMaxMatchPeriod;
  TSpinField MaxSingles{1, 99, 1};
  TCheckField SkipByes;
  TCheckField ForwardByes;
  TCheckField AssignCourts;
  TCheckField ReverseMatches;
  TChoiceField StartCourt;  // cbCourt
  TChoiceField LocationFilter;
  TChoiceField CourtFilter;

  QString Caption;
  QString AllowedCourtsText;
  QString MatchFilterText;
  QString Result;
  bool ResultFailed = false;  // red and bold
  std::vector<TMatchRow> Rows;
  // Off while the settings load, so that loading computes nothing; the shown dialog turns it on.
  bool NumberChangesOn = false;
  // Pictures of the location filter: a location, the draw's own location.
  int32_t LocationImage = 49;
  int32_t DrawLocationImage = 223;
  // Tells the window that the fields and rows changed.
  std::function<void()> OnRefresh;

  void LoadSettings();
  void SetMatch(TMatch* aMatch);
  void SetMatchList(const TMatchList& aMatchList);

  // ---- what triggers a new preview -------------------------------------------------------
  void NumberChanged();  // a number edit or the period box
  void CourtUsageChanged();
  void OptionChanged();  // skip byes, assign courts, reverse matches, start court
  void LocationFilterChanged();
  void CourtFilterChanged();
  void AllowedCourtsChosen(const TCourtList& courts);
  void MatchFilterChosen(const TMatchList& selected);

  void SelectScheduledMatches();
  void PlanMatches();
  // Whether the match got a time; `cache` serves every engine of one preview.
  bool PlanMatch(TMatch* match, std::unique_ptr<TPlanCapacityCache>& cache);
  void FillMatchList();
  void UpdateAllowedCourtsText();
  int32_t Placed() const { return FPlaced; }
  int32_t NotPlaced() const { return FNotPlaced; }

  // Writes the settings, saves the preview in one bulk save, then forwards byes when asked.
  void Ok();
  // Takes the preview back.
  void Cancel();

 private:
  TLocation* FilterLocation() const { return LocationFilter.SelectedObject<TLocation>(); }
  TCourt* FilterCourt() const { return CourtFilter.SelectedObject<TCourt>(); }
  void FillCourtFilter();
  void FillStartCourts();
  std::vector<TCourt*> CourtRotation() const;
  void ClearPreview();
  void Refresh();

  TTournament& FTournament;
  TSettings& FSettings;
  IUserInterface& FUI;
  TMatch* FMatch = nullptr;
  bool FSaved = false;
  int32_t FPlaced = 0;
  int32_t FNotPlaced = 0;
};
