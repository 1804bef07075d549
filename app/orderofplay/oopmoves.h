#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class IUserInterface;
class TMatch;
class TOfficial;
class TOrderOfPlay;
class TOrderOfPlayItem;
class TPlayer;
class TTournament;

namespace str::oopmoves {
inline constexpr TStringEntry Locked{
    0, "You cannot move matches as this order of play is locked. Use the right mouse menu to set the lock status."};
inline constexpr TStringEntry AlreadyHere{
    0, "This match is already on this order of play (%1,%2).\r\nAre you sure you want to re-schedule this match?"};
inline constexpr TStringEntry AlreadyScheduled{0, "This match is already scheduled:"};
inline constexpr TStringEntry ScheduledLine{0, "%1 [%2]"};
inline constexpr TStringEntry AsWell{0, "Are you sure you want to schedule this match on %1 as well?"};
inline constexpr TStringEntry ClearOrderOfPlay{0, "Are you sure you want to clear the order of play?"};
inline constexpr TStringEntry ClearRow{0, "Are you sure you want to clear the entire row?"};
inline constexpr TStringEntry PlayerNotFound{0, "This player is not found in any order of play."};
}  // namespace str::oopmoves

// What moving matches on the order of play does to the model, without widgets: a match
// dropped from the list into a cell, a cell dropped onto another (a swap), a chair umpire
// dropped on a scheduled cell, the heading of a cell, and the order of play's commands that
// only change the model. Status changes go through the tournament (101 placed, 102 moved,
// 103 taken out, 104 time, 105 heading).
class TOOPMoves {
 public:
  TOOPMoves(TTournament& tournament, IUserInterface& ui);

  // True (and the lock message shown) when the order of play is locked.
  bool RefuseLocked(const TOrderOfPlay* orderOfPlay);
  // A match from the match list into the cell; false when nothing changed.
  bool DropMatch(TOrderOfPlayItem& target, TMatch& match);
  // The source cell's match and text swap with the target's; false for the same cell.
  bool MoveCell(TOrderOfPlayItem& source, TOrderOfPlayItem& target);
  // The umpire of the cell's match; false for an empty cell.
  bool DropOfficial(TOrderOfPlayItem& target, TOfficial& official);
  // Sets and saves the heading; true when it changed (status 105 reported).
  bool SetOOPItemType(TOrderOfPlayItem& item, int32_t type);
  // After the cell dialog closed with OK: status 104 for a changed time, else 105 for a
  // changed heading.
  void CellPropertiesChanged(TOrderOfPlayItem& item, int32_t oldType, double oldTime);
  // Asks, then empties the whole order of play in one bulk save; false for No or locked.
  bool ClearOrderOfPlay(TOrderOfPlay& orderOfPlay);
  // Flips the match's live-score (or video) flag; a round-robin position cell flips the
  // pairing's reverse match. The match changed, none.
  TMatch* ToggleLivescore(TOrderOfPlayItem& item, bool video);
  // Every open cell holding the player, once per slot he holds; the message when none.
  std::vector<TOrderOfPlayItem*> FindPlayer(const TPlayer* player);
  // The heading types of the menu, in its order, with their captions ("&" doubled).
  static std::vector<std::pair<int32_t, QString>> HeadingMenu();

 private:
  TTournament& FTournament;
  IUserInterface& FUI;
};
