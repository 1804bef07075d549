#pragma once

#include "app/session/pages.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

class IEntryStepper;
class TEntry;
class TEvent;
class TMatch;
class TMenuState;
class TStageEntry;

// The views of the main window that the commands refresh by name.
enum class TViewRefresh {
  BuildOverviewPage,    // the overview page, rebuilt in full
  OverviewSubPage,      // the change handler of the overview's sub-pages
  LoadPlayers,          // the player list
  ShowEvents,           // both event trees
  ShowCourts,           // the court strip
  LoadNotes,            // the notes list
  ShowOrdersOfPlay,     // the order-of-play sheets
  FillLocationFilters,  // the location filter boxes
  FillOOPDrawFilter,    // the order-of-play draw and round filters
  ShowRoster,           // the roster page's event tree
  ShowEntries,          // the entry lists of the selected event
  ShowDraws,            // the draw sheets of the selected event
  RepaintDraws,         // the draws page control
  RepaintMatchLists,    // the three match lists
  RepaintFirstMatchList,
  ShowMessages,
  ShowPrizeMoney,
  ClearPlayerSearch,  // empties and focuses the player search box
  UpdateStatusCount,  // the status bar count of the page shown
  JudoEvents,         // the mat planning page's events list
};
// The refresh's name as tests write it ("LoadPlayers").
QString ViewRefreshName(TViewRefresh refresh);

// What the commands ask of the main window's widgets. The window implements it; tests record
// the calls. Everything here only shows state the model and the commands hold.
class IMainView {
 public:
  virtual ~IMainView() = default;

  virtual void ShowPage(const TPageInfo& info) = 0;
  virtual void SetNavigationItems(const std::vector<TNavigationItem>& items) = 0;
  virtual void ApplyMenus(const TMenuState& state) = 0;
  virtual void SetCaption(const QString& caption) = 0;
  virtual void SetEventTreeWidth(int32_t width) = 0;
  // The publish or submit warning bar; an empty text hides it.
  virtual void SetWarningBar(const QString& text) = 0;
  virtual void SetStatusText(const QString& text) = 0;
  // The captions that follow the sport: court terms and the statistics columns 8 and 9.
  virtual void ApplySportLook(const TCourtTermCaptions& captions, const QStringList& statisticsColumns) = 0;

  virtual void Refresh(TViewRefresh refresh) = 0;
  // Empties every list, tree and sheet that shows the tournament.
  virtual void ClearViews() = 0;

  // Overview sub-pages: 0 "Tournament", 1 court usage, 2 "Statistics", 3 "Schedule", 4 "Log".
  virtual int32_t OverviewSubPage() const = 0;
  virtual void ShowOverviewSubPage(int32_t index) = 0;
  // Roster sub-pages: 0 "Entries", 1 "Draws".
  virtual int32_t RosterSubPage() const = 0;
  // The event selected in the roster's event tree; none when none is.
  virtual TEvent* RosterEvent() const { return nullptr; }
  // The previous (-1) or next (1) sheet of the draws or order-of-play page, wrapping.
  virtual void StepSheet(int32_t page, int32_t delta) = 0;
  // Shows the match search bar, pressed down, with the focus in its box.
  virtual void SetMatchSearchVisible(bool visible, bool focus) = 0;
  virtual void ShowLogSheet() = 0;

  // The widths of the columns of match list 1, 2 or 3.
  virtual std::vector<int32_t> MatchColumnWidths(int32_t list) const = 0;
  virtual void SetMatchColumnWidths(int32_t list, const std::vector<int32_t>& widths) = 0;
  virtual void SetWindowSize(int32_t width, int32_t height) = 0;
  virtual void SetMaximized(bool maximized) = 0;
  virtual bool IsMaximized() const = 0;
  // Closes the main window; without the close question when `ask` is false.
  virtual void CloseWindow(bool ask) = 0;
  // The warning bar's fill and outline while it is shown.
  virtual void SetWarningBarColors(const QColor& /*brush*/, const QColor& /*pen*/) {}
  // Brings the match into view in its draw, or in the match lists.
  virtual void ShowMatchInDraw(TMatch* /*match*/) {}
  virtual void ShowMatch(TMatch* /*match*/) {}
  // The event's status picture in both event trees.
  virtual void ShowEventStatus(TEvent* /*event*/) {}
  // The match's cell in the order of play: its last scheduled one (ShowOOPMatch), or the
  // first one on the order-of-play page (ShowMatchInOOP).
  virtual void ShowOOPMatch(TMatch* /*match*/) {}
  virtual void ShowMatchInOOP(TMatch* /*match*/) {}
  // ---- the roster's entry lists, for the entry dialogs
  // The entry's row in its stage's list on the roster (the roster page shown).
  virtual void ShowPlayerInEntryList(TEntry* /*entry*/, TStageEntry* /*stageEntry*/) {}
  // An entry a dialog is about to delete: no list keeps a row of it.
  virtual void RemoveEntryRows(const TEntry* /*entry*/) {}
  // The list the entry dialog steps through with Previous and Next: the roster's active entry
  // list while it is shown with the entry selected; none otherwise.
  virtual IEntryStepper* EntryStepper(const TEntry* /*entry*/) { return nullptr; }
};
