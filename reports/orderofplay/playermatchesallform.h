#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "model/people/playerlist.h"

class IReportRunner;
class IUserInterface;
class TMatch;
class TPlayer;

namespace str::playermatchesall {
inline constexpr TStringEntry Caption{0, "Player Matches"};
inline constexpr TStringEntry OnePage{0, "1 page per player"};
inline constexpr TStringEntry Warn{0, "Set player status to warned"};
inline constexpr TStringEntry Skip{0, "Skip players without matches"};
inline constexpr TStringEntry Address{0, "Include address header"};
}  // namespace str::playermatchesall

// "Player Matches": the matches the chosen players still have to play, optionally marking
// the players warned for them, printed one block (or page) per player. No choice is kept.
class TPlayerMatchesAllForm {
 public:
  static constexpr int HelpContext = 6090;

  TPlayerMatchesAllForm(IReportRunner& runner, IUserInterface& ui);

  TCheckField chkPage, chkWarn, chkSkipNoMatches, chkAddress;
  TPlayerList PlayerList;

  // The presence bits that tell the player was called for the match: 16 and 32 for the first
  // and second player of the first side, 64 and 128 for those of the second side.
  static int32_t WarnedBits(const TMatch& match, const TPlayer* player);
  // OK: walks the players (skipping and marking as ticked), then previews their matches.
  void Ok();

 private:
  IReportRunner& FRunner;
  IUserInterface& FUI;
};
