#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QStringList>

class TPlayer;

namespace str::mergeplayer {
inline constexpr TStringEntry Caption{0, "Merge Player"};
inline constexpr TStringEntry Keep{0, "Which player do you want to keep?"};
}  // namespace str::mergeplayer

// "Merge Player": two records of one person become one. The kept record takes over the
// other's entries (in the slot he stood in), payments, messages and code violations; the
// other record is deleted with whatever else still hangs on it.
class TMergePlayerForm {
 public:
  void SetPlayers(TPlayer* player1, TPlayer* player2);
  // Merges at once; there is no undo.
  void Apply();

  TPlayer* Player1() const { return FPlayer1; }
  TPlayer* Player2() const { return FPlayer2; }
  // The player the radio group keeps.
  TPlayer* Kept() const;

  TTextField Label1, Label2;
  TChoiceField Keep;  // the radio group: one item per player
  QStringList Events1, Events2;

 private:
  TPlayer* FPlayer1 = nullptr;
  TPlayer* FPlayer2 = nullptr;
};
