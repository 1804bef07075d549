#pragma once

#include "foundation/stringtable.h"

#include <functional>

class IPlayerStepper;
class TEvent;
class TMainCommands;
class TMainSession;
class TNote;
class TPlayer;

namespace str::playercommands {
inline constexpr TStringEntry InsertIntoRoster{0, "Please do not forget to insert this player into a roster."};
}  // namespace str::playercommands

// The players page's commands that open the player dialogs: the properties of the selected
// player, a new player, the clubs; and the properties a view opens for a player or a note.
// The window hands in its players list: the selected player, selecting a player's row and
// the stepper that Previous and Next walk.
class TPlayerCommands {
 public:
  explicit TPlayerCommands(TMainSession& session) : FSession(session) {}

  std::function<TPlayer*()> SelectedPlayer;
  std::function<void(TPlayer*)> SelectPlayerRow;
  IPlayerStepper* Stepper = nullptr;

  // "Properties...": the players list is filled again whatever the result.
  void PlayerPropertiesExecute();
  // "Add Player...": a new player, deleted again unless the dialog closes with OK.
  void PlayerAddExecute();
  // "Clubs...".
  void PlayerClubsExecute();
  // "Export Clubs": asks for the workbook, then writes it.
  void PlayerExportClubExecute();
  // With an event chosen; the players list is filled again after OK.
  void DoPlayerProperties(TPlayer* player, TEvent* event);
  void ShowPlayerCodeViolations(TPlayer* player);
  // A note of the notes page; the notes list is filled again after OK.
  void NoteProperties(TNote* note);
  // "Pickup From Player Database...": the players page, the browser, then the players list
  // filled again with the last player it made selected.
  void PlayersGetFromDatabaseExecute();
  // "Email Player Database...".
  void PlayersEmailDBExecute();

  // Registers the commands whose dialogs the factory has.
  void Register(TMainCommands& commands);

 private:
  TMainSession& FSession;
};
