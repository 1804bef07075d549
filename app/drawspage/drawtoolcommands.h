#pragma once

#include "foundation/stringtable.h"

#include <functional>
#include <vector>

class IDialogFactory;
class IUserInterface;
class TDraw;
class TEvent;
class TKorvelDraw;
class TLink;
class TMainCommands;
class TMainSession;
class TMatch;
class TStage;
class TStageEntry;

namespace str::drawtools {
inline constexpr TStringEntry ByeName{0, "Bye"};
// Shown in Dutch in every language: only the Dutch federation's rating events have it.
inline constexpr TStringEntry RatingEvent{
    0,
    "Dit is een rating (inschrijf)onderdeel.\r\nGebruik menu optie [schema - rating secties] om dit "
    "onderdeel te splitsen."};
inline constexpr TStringEntry ConfirmDelete{0, "Are you sure you want to delete %d draws?"};
inline constexpr TStringEntry NoDraws{0, "This event has no draws."};
inline constexpr TStringEntry RoundHasResults{
    0, "This round has 1 or more matches with a result. You cannot generate this round."};
inline constexpr TStringEntry PreviousRoundOpen{
    0, "In the previous round one or more matches have no results. You cannot generate this round."};
}  // namespace str::drawtools

// What the draw commands ask of the roster page and the draws page beyond the main view.
class IDrawToolViews {
 public:
  virtual ~IDrawToolViews() = default;
  // The event selected in the roster's event tree, and the stage of its selected tab.
  virtual TEvent* RosterEvent() const = 0;
  virtual TStage* GetSelectedStage() const = 0;
  // The roster page with its "Draws" sub-page in front.
  virtual void ShowRosterDraws() = 0;
  // The draws selected in the roster's draw list, first to last.
  virtual std::vector<TDraw*> SelectedRosterDraws() const = 0;
  // Takes the draw's row out of the roster's draw list.
  virtual void RemoveRosterDraw(TDraw* draw) = 0;
  // Selects the focused row of the roster's draw list again, when there is one.
  virtual void SelectFocusedRosterDraw() = 0;
  // Takes each view of the draw off its sheet of the draws page and frees the sheet.
  virtual void CloseDrawSheets(TDraw* draw) = 0;
  virtual void RepaintCourtOverview() = 0;
  // Selects, scrolls to and focuses the draw's row of the roster's draw list.
  virtual void SelectRosterDraw(TDraw*) {}
};

// The draw commands of the Draw menu, the draw view's popup and the roster's draw list:
// adding, deleting, making and highlighting draws, the Swiss ladder round, and the draw
// tools' windows (acceptance, seeding, making all draws, the calculation wizard, match
// numbers, fixtures, layout, location). `activeView` gives the view on the draws page's
// active sheet (none: no view).
void RegisterDrawToolCommands(TMainCommands& commands, TMainSession& session, IDrawToolViews& views,
                              std::function<TKorvelDraw*()> activeView);

// Opens the Swiss ladder dialog on the draw's round; the draw's popup and the result entry
// share it.
void MakeSwissLadderRound(TMainSession& session, TDraw* draw, int32_t round);


