#pragma once

#include "foundation/stringtable.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class TCountry;
class TEntry;
class TMatch;
class TMatchList;
class TPlayer;
class TTournament;

namespace str::matchlists {
inline constexpr TStringEntry PartnerWanted{0, "Partner Wanted"};
inline constexpr TStringEntry Scheduled{0, "Scheduled"};
inline constexpr TStringEntry NotScheduled{0, "Not Scheduled"};
inline constexpr TStringEntry Finished{0, "Finished"};
inline constexpr TStringEntry CheckIn{0, "Checkin"};
inline constexpr TStringEntry Highlight{0, "Highlight"};
}  // namespace str::matchlists

// The three lists of the matches page, by tab index.
enum TMatchListKind : int32_t { mlScheduled = 0, mlUnscheduled = 1, mlFinished = 2 };
// The tournament's list of a kind, kept current as matches change: every real, playable match
// is in exactly one. The overview counts these.
TMatchList& MatchList(const TTournament& tournament, TMatchListKind kind);
// Its filtered twin (the window's location, court and draw filters), which a view shows; the
// view keeps no copy of it.
TMatchList& FilteredMatchList(const TTournament& tournament, TMatchListKind kind);
// The list kind an unfiltered list of the tournament refreshes; -1 for any other list.
int32_t MatchListKindOf(const TTournament& tournament, const TMatchList* list);
// "Scheduled - 12" and so on.
QString MatchTabCaption(TMatchListKind kind, int32_t count);

// ---- painting ---------------------------------------------------------------------------------
// The line above a row: a new time slot (grey, 1 px) or a new day (black, 3 px).
enum class TSeparatorKind { None, NewTime, NewDay };
TSeparatorKind SeparatorKind(const TMatch* previous, const TMatch& match);

// The players, entries and winner of a row as shown: home and away exchanged for a match
// whose home and away are reversed.
struct TDisplayedSides {
  TPlayer* Players[4] = {nullptr, nullptr, nullptr, nullptr};
  TEntry* Entries[2] = {nullptr, nullptr};
  int32_t Winner = 0;
  bool Reversed = false;
};
TDisplayedSides DisplayedSides(const TMatch& match);

// One of the two blocks of a side: its text, its player, the name the search marks and the
// country whose flag it shows.
struct TSideBlock {
  QString Text;
  TPlayer* Player = nullptr;
  QString SearchName;  // empty: the block takes no search mark
  TCountry* Flag = nullptr;
  bool OnBreak = false;
  int32_t BreakMinutes = 0;
};
struct TSideBlocks {
  TSideBlock First, Second;
  bool Bold = false;
};
// The blocks of displayed side 1 or 2. Flags only when `showFlags`; two equal flags on one
// side show once (side 1 keeps the second, side 2 the first).
TSideBlocks SideBlocks(const TMatch& match, int32_t side, bool showFlags);

// A block's width: its text, a flag 23, a break clock 16, a status box 16 (only with match
// colours and a text).
int32_t BlockWidth(int32_t textWidth, bool flag, bool onBreak, bool matchColors, bool hasText);

// Left and right edges of the two blocks of a side in the column [left, right).
struct TBlockSpan {
  int32_t Left = 0, Right = 0;
  bool operator==(const TBlockSpan&) const = default;
};
struct TBlockPlacement {
  TBlockSpan First, Second;
  bool operator==(const TBlockPlacement&) const = default;
};
TBlockPlacement PlaceBlocks(int32_t side, int32_t left, int32_t right, int32_t width1, int32_t width2);

// Whether the player is there for this match: by check-in with check-in per player, else by
// the match's presence bit of the player's place (1, 2, 4, 8).
bool PlayerPresent(const TTournament& tournament, const TMatch& match, const TPlayer& player);

// The tip of a row's note column (tag 102): the match's note without the blanks and control
// characters at either end.
QString MatchNoteTip(const TMatch& match);
// The presence bit of a place 1 to 4; 0 outside.
int32_t PresenceBit(int32_t position);

// The status box of a player in a row; an invalid colour draws no box.
QColor MatchPlayerStatusColor(const TTournament& tournament, const TMatch& match, TPlayer* player,
                              bool showMatchColors);
// The sector of the break clock in degrees: six a minute, a full circle from an hour on.
int32_t BreakClockAngle(int32_t minutes);

// ---- search -------------------------------------------------------------------------------------
// The first row of the list from `selected` in the direction (0 all rows from the first, 1
// after the selection, -1 before it) whose Team1 or Team2 text holds `text`, ignoring case; -1
// when none, for an empty text and for an empty list.
int32_t FindMatchRow(const TMatchList& list, int32_t selected, int32_t direction, const QString& text);
// Whether a block's name takes the search mark.
bool SearchMarks(const QString& name, const QString& searchText);

// ---- the match menu ---------------------------------------------------------------------------
enum class TMatchMenuItemKind { CheckInMenu, CheckInPlayer, Player, Action, HighlightMenu, HighlightKind };
struct TMatchMenuItem {
  TMatchMenuItemKind Kind = TMatchMenuItemKind::Action;
  QString Name;  // the action's name, or the caption of a player item or sub-menu
  TPlayer* Player = nullptr;
  int32_t Value = 0;  // the player's place 1..4, or the highlight kind 0..6
  bool Checked = false;
  bool BeginGroup = false;
  bool HasNoteImage = false;  // the player's memo is not blank
  bool InSubMenu = false;
};
// The right-click menu of a row of the list, in order.
std::vector<TMatchMenuItem> MatchMenuItems(const TTournament& tournament, const TMatch& match,
                                           TMatchListKind list);

// ---- commands of the menu --------------------------------------------------------------------
// Ticks or unticks the player of place 1..4 in the match: the player's check-in with check-in
// per player (all his matches follow), else the match's presence bit. In tennis the match then
// moves within its slot, up when everyone is there, else down.
void ToggleCheckIn(TTournament& tournament, TMatch& match, int32_t position);
// Stores the highlight kind 0..6 in the match.
void SetMatchHighlight(TMatch& match, int32_t kind);
