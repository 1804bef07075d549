#pragma once

#include "controls/formfields.h"
#include "controls/plangrid.h"
#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class IClock;
class IUserInterface;
class TConfiguration;
class TCourt;
class TLocation;
class TMatch;
class TPlayer;
class TSettings;
class TSwapMatch;
class TTournament;
class TTournamentDay;
class TTournamenttime;

namespace str::planform {
inline constexpr TStringEntry Caption{0, "Planning %s - %s"};
inline constexpr TStringEntry CourtsAvailable{0, "%d of %d %s available"};
inline constexpr TStringEntry CourtsAvailableAt{0, "%d of %d %s available at %s"};
inline constexpr TStringEntry UnlimitedCourts{0, "Unlimited %s available"};
inline constexpr TStringEntry SwapCandidates{0, "%d matches available to swap with"};
inline constexpr TStringEntry NotAvailable{0, "not available"};
inline constexpr TStringEntry StartDateIs{0, "start date is"};
inline constexpr TStringEntry EndDateIs{0, "end date is"};
inline constexpr TStringEntry Available{0, "available"};
inline constexpr TStringEntry SinglesBeforeDoubles{0, "Singles before doubles"};
inline constexpr TStringEntry RestTime{0, "Rest Time"};
inline constexpr TStringEntry PlaysPreviousWeek{0, "plays previous week"};
inline constexpr TStringEntry Plays{0, "%s plays %s"};
inline constexpr TStringEntry NotActive{0, " Not active"};
inline constexpr TStringEntry All{0, "<All>"};
inline constexpr TStringEntry AllCourts{0, "<All Courts>"};
inline constexpr TStringEntry None{0, "<None>"};
inline constexpr TStringEntry LocationCourts{0, "(%d %s)"};
inline constexpr TStringEntry DayOnly{
    0, "You only selected a day, and not a time. Are you sure you want to schedule this match on %s?"};
inline constexpr TStringEntry SelectSwap{0, "Please select a match to swap with."};
inline constexpr TStringEntry Shift{0, "Shift"};
inline constexpr TStringEntry Swap{0, "Swap"};
inline constexpr TStringEntry Phones{0, "%s  %s  %s"};
// The legend, the limits and the pages.
inline constexpr TStringEntry NoCourts{0, "No %s"};
inline constexpr TStringEntry NoAvailableCourts{0, "No available %s"};
inline constexpr TStringEntry PlayerNotAvailable{0, "Player not available"};
inline constexpr TStringEntry LegendRestTime{0, "Rest time"};
inline constexpr TStringEntry MatchBeforeAfter{0, "Match before or after"};
inline constexpr TStringEntry AvailableForMatch{0, "Available for this match"};
inline constexpr TStringEntry CurrentTime{0, "Current scheduled time"};
inline constexpr TStringEntry RestTimeLabel{0, "Rest time:"};
inline constexpr TStringEntry MaxMatchesLabel{0, "Max matches per day:"};
inline constexpr TStringEntry MaxPerEventLabel{0, "Max matches per event:"};
inline constexpr TStringEntry MaxSinglesLabel{0, "Max singles per day:"};
inline constexpr TStringEntry ForcePlanning{0, "Force planning"};
inline constexpr TStringEntry AutoAssignCourt{0, "Auto Assign %s"};
inline constexpr TStringEntry PlanningPage{0, "Planning"};
inline constexpr TStringEntry SwapPage{0, "Swap"};
inline constexpr TStringEntry MatchNote{0, "Match Note "};
inline constexpr TStringEntry PlayerNote{0, "Player Note "};
inline constexpr TStringEntry Details{0, "Details"};
inline constexpr TStringEntry Events{0, "Events"};
inline constexpr TStringEntry MaxMatches{0, "Max Matches"};
inline constexpr TStringEntry Draw{0, "Draw"};
inline constexpr TStringEntry Round{0, "Round"};
inline constexpr TStringEntry Team1{0, "Team1"};
inline constexpr TStringEntry Team2{0, "Team2"};
inline constexpr TStringEntry Time{0, "Time"};
inline constexpr TStringEntry Location{0, "Location"};
inline constexpr TStringEntry NewTime{0, "New Time"};
inline constexpr TStringEntry Type{0, "Type"};
// The swap dialog.
inline constexpr TStringEntry SwapCaption{0, "Match swap"};
inline constexpr TStringEntry From{0, "From"};
inline constexpr TStringEntry To{0, "To"};
inline constexpr TStringEntry ShiftTo{0, "Shift to"};
inline constexpr TStringEntry SwapExplanation{
    0, "The match at the bottom is moved to make room for the match on top."};
}  // namespace str::planform

// The pictures of the planning dialog's lists and boxes.
enum class TPlanPicture {
  None,
  Man,
  Woman,
  Courts,
  SwapCandidates,
  Event,
  Court,
  CourtBusy,
  Shift,
  Swap,
  Location,
  DrawLocation
};

// A line of the information list that explains the selected cell.
struct TPlanInfoRow {
  QString Text;
  QString Events;         // the player's active events
  QString MaxMatches;     // the most matches the player may still play
  QString Hint;           // the player's events and undecided scheduled matches
  bool Blocking = false;  // drawn in red
  TPlanPicture Picture = TPlanPicture::None;
  TPlayer* Player = nullptr;
};

// A line of the swap list: a candidate now scheduled in some cell.
struct TSwapRow {
  TSwapMatch* Candidate = nullptr;
  QString Draw, Round, Team1, Team2, Time, Court, Location, NewTime, Type;
};

// What the planning dialog decides, without widgets: the plan grid with its engine for one
// match, the limits that steer the engine, the explanation of the selected cell, the court
// choice, the note, the swap candidates; OK writes the match (and its reverse twin), a swap
// writes both matches, and every other close gives the match its kept schedule back.
class TPlanForm {
 public:
  TPlanForm(TTournament& tournament, TSettings& settings, TConfiguration& configuration, IUserInterface& ui,
            const IClock& clock);
  ~TPlanForm();

  // Prepares everything for the match, once, before the dialog shows.
  void SetMatch(TMatch* match);
  TMatch* Match() const { return FMatch; }
  QString Caption() const;

  // ---- handlers ---------------------------------------------------------------------------
  // The grid's current cell changed: the engine's selection, the graph, the information,
  // the swap list, the court choice and OK follow it.
  void GridChanged();
  void LocationFilterChanged();
  void CourtFilterChanged();
  // A limit or rule of the limits panel changed; each goes to the grid alone.
  void RestTimeChanged();
  void MaxMatchesChanged();
  void MaxMatchesPerEventChanged();
  void EventMaxMatchPeriodChanged();
  void MaxSinglesChanged();
  void ForcePlanningChanged();
  void SinglesBeforeDoublesChanged();
  void AssignCourtChanged();
  void MatchNoteEdited() { MatchMemoChanged = true; }
  // A line of the information list was chosen: a player's shows his note and phones.
  void InfoSelected(int32_t index);
  void SwapLocationFilterChanged();
  // The swap page opened: it takes the planning's location when it shows all.
  void SwapPageOpened();
  // A double click on a grid cell with candidates: the first swap line of that cell's time;
  // -1 when the cell has none (the page does not open).
  int32_t SwapRowOfCell(int32_t col, int32_t row) const;

  // OK: true when the match was planned and the dialog closes.
  bool Ok();
  // Swap: true when the swap was made and the dialog closes.
  bool Swap();
  // Any close that is not OK gives the match its kept schedule back.
  void Closed(bool accepted);

  // The swap dialog: shows the match and its chosen candidate and makes the swap on OK.
  std::function<bool(TMatch* match, TSwapMatch* candidate)> ShowSwapMatch;
  // The graph follows the selected cell; and the planning location and courts when they
  // change (`courts`), as it counts the slots anew then.
  std::function<void(bool courts)> OnGraphChanged;

  // ---- state the dialog shows -------------------------------------------------------------
  TPlanGrid Grid;
  TChoiceField LocationFilter, CourtFilter, Court, EventMaxMatchPeriod, Highlight, SwapLocationFilter;
  TSpinField RestTime{0, 2880}, MaxMatches{1, 99}, MaxMatchesPerEvent{1, 99}, MaxSingles{1, 99};
  TCheckField ForcePlanning, SinglesBeforeDoubles, AssignCourt;
  TTextField MatchNote, NoteTimeStamp, PlayerNote, Phones;
  std::vector<TPlanInfoRow> InfoRows;
  int32_t SelectedInfo = -1;
  std::vector<TSwapRow> SwapRows;
  int32_t SelectedSwap = -1;
  // The court choice's busy courts, by entry.
  std::vector<bool> CourtBusy;
  bool OkEnabled = false;
  // 0 the match note, 1 the player note.
  int32_t NotePage = 0;
  bool MatchMemoChanged = false;
  bool Accepted = false;

  // The selected cell as a date-time: the day's date with the slot's time, the date alone
  // for the day column; 0 without a day.
  TDateTime SelectedTime() const;
  TLocation* FilterLocation() const { return LocationFilter.SelectedObject<TLocation>(); }
  TCourt* FilterCourt() const { return CourtFilter.SelectedObject<TCourt>(); }

 private:
  void LoadLimits();
  void FillLocationFilter();
  void FillCourtFilter();
  void FillCourtChoice();
  void UpdateCourtChoice();
  void ApplyPlanCourts();
  void FillInfo();
  void AddCourtInfo(TTournamenttime* slot);
  void AddEventInfo(const TTournamentDay* day, int32_t slot);
  void AddPlayerInfo(TPlayer* player, const TTournamentDay* day, int32_t slot);
  void FillSwapRows();
  void StoreLimits();

  TTournament& FTournament;
  TSettings& FSettings;
  TConfiguration& FConfiguration;
  IUserInterface& FUI;
  const IClock& FClock;
  TMatch* FMatch = nullptr;
  bool FPreparing = false;
};

// The swap dialog's texts and its swap: the match moves to the candidate's time, the
// candidate to its new time, both without court and location, each with its reverse twin.
class TSwapMatchForm {
 public:
  void SetSwapMatches(TMatch* match, TSwapMatch* candidate);
  void Apply();

  QString FromTitle, FromTeam1, FromTeam2, FromTime, ToTime;
  QString ShiftTitle, ShiftTeam1, ShiftTeam2, ShiftTime;

 private:
  TMatch* FMatch = nullptr;
  TSwapMatch* FCandidate = nullptr;
};
