#pragma once

#include "foundation/stringtable.h"

#include <cstdint>
#include <vector>

class IPlayerListView;
class TMainCommands;
class TMainSession;
class TPlayer;

namespace str::playerlist {
inline constexpr TStringEntry DeleteOne{0, "Delete player %1?"};
inline constexpr TStringEntry DeleteMany{0, "Delete %1 players?"};
inline constexpr TStringEntry OnFinesReport{
    0, "%1 cannot be deleted. This player is listed on the fines report."};
inline constexpr TStringEntry KeptOne{
    0, "This player cannot be deleted. This player still is in 1 or more draws"};
inline constexpr TStringEntry KeptMany{
    0, "%1 players could not be deleted. These players are still in 1 or more draws"};
inline constexpr TStringEntry SelectTwo{0, "You must select 2 players for a merge."};
inline constexpr TStringEntry SameEvent{
    0, "These players cannot be merged, because they are entered in the same event(%1)."};
inline constexpr TStringEntry ResetCheckIn{
    0, "Are you sure what want to reset the check-in status for all players?"};
inline constexpr TStringEntry NotInDraw{0, "This player is not found in any draw."};
inline constexpr TStringEntry NotEntered{0, "This player is not entered in any event"};
}  // namespace str::playerlist

enum class TDialog;

// The flags and fees dialogs of a player, by edition and organization, in the order shown
// (TDialog::PlayerQORFlags, PlayerQORSeniorsFlags, PlayerQORJuniorsFlags).
std::vector<TDialog> PlayerFlagsDialogs(int32_t edition, int32_t organization);

// The players page's commands (delete, search, show in the roster, the draws or with the
// matches, merge, check-in reset) and the player searches of the main menu. Rows come from
// the page's view; questions and dialogs from the session.
class TPlayerListCommands {
 public:
  TPlayerListCommands(TMainSession& session, IPlayerListView& view) : FSession(session), FView(view) {}

  void PlayerDeleteExecute();
  void PlayerSearchExecute();
  void PlayerShowInEntryListExecute();
  void PlayerShowMatchesExecute();
  void PlayerFindExecute();
  void PlayerFindInDrawExecute();
  void PlayerFindInEntryListExecute();
  void PlayerMergeExecute();
  void PlayerResetCheckinExecute();

  void FindPlayerInDraws(TPlayer* player);
  void FindPlayerInEntryLists(TPlayer* player);
  // The edition's flags or fees dialog; nothing for none.
  void ShowPlayerFlags(TPlayer* player);

  void Register(TMainCommands& commands);

 private:
  TPlayer* Selected() const;

  TMainSession& FSession;
  IPlayerListView& FView;
};
