#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QString>
#include <vector>

class TPlayer;
class TTournament;

namespace str::selectplayer {
inline constexpr TStringEntry Caption{0, "Select Player"};
inline constexpr TStringEntry Player{0, "Player"};
inline constexpr TStringEntry MemberID{0, "Member ID"};
}  // namespace str::selectplayer

// "Select Player": every person of the tournament, sorted once by last name, first name and
// id, filtered as the name field is typed in: the text (trimmed, accents dropped, upper case)
// found in the player's display name or in the member id, both compared without case. Each
// player's searchable name is made once, when the dialog opens. Up and Down steer the list
// while the name field keeps the focus; OK or a double-click takes the selected player.
class TSelectPlayerForm {
 public:
  explicit TSelectPlayerForm(const TTournament& tournament);

  TTextField Name;
  // After OK the chosen player; none at creation and after Cancel.
  TPlayer* Player = nullptr;
  // The rows: FilteredPlayerList in the order of Playerlist; the selected row or -1.
  const std::vector<TPlayer*>& Playerlist() const { return FPlayerlist; }
  const std::vector<TPlayer*>& FilteredPlayerList() const { return FFiltered; }
  int32_t Selected = -1;

  // On creation and after every change of the name field.
  void ApplyFilter();
  // Up and Down; true when the key was taken from the name field.
  bool KeyDown(int key);
  // OK or a double-click on the selected row: true when a player was taken.
  bool Choose();

  // The row's captions: the player's last-name-first name and member id, and its picture.
  struct TRow {
    QString Player;
    QString MemberID;
    int32_t Picture = 0;
  };
  TRow Row(int32_t index) const;

 private:
  std::vector<TPlayer*> FPlayerlist;
  std::vector<QString> FSearchNames;  // per Playerlist entry: display name, accents dropped, upper case
  std::vector<QString> FSearchIDs;    // the member ids in upper case
  std::vector<TPlayer*> FFiltered;
};
