#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QString>
#include <unordered_map>
#include <vector>

class IUserInterface;
class TPlayer;
class TTournament;

namespace str::selectplayers {
inline constexpr TStringEntry Caption{0, "Select Players"};
inline constexpr TStringEntry Count{0, "%d players selected"};
inline constexpr TStringEntry NoneSelected{0, "You have not selected any players"};
}  // namespace str::selectplayers

// A row with a check box: its caption, picture and object.
struct TCheckRow {
  QString Caption;
  const void* Object = nullptr;
  int32_t Picture = -1;
  bool Checked = false;
};

// The pages of the dialog, in their order.
enum TSelectPlayersPage : int32_t { spProperties, spClubs, spCountries, spEvents, spLevel, spDays };

// "Select Players": the organiser ticks players by hand, with All and None, or lets Select add
// (never remove) every player who meets the ticked criteria of the pages. OK hands the ticked
// players, in list order, to the caller in PlayerList.
class TSelectPlayersForm {
 public:
  TSelectPlayersForm(const TTournament& tournament, IUserInterface& ui);

  // ---- the player list
  std::vector<TPlayer*> Players;
  std::vector<bool> Checked;
  TTextField CountLabel;
  void CheckPlayer(int32_t row, bool checked);
  void All() { CheckEvery(true); }
  void None() { CheckEvery(false); }
  int32_t CheckedCount() const;

  // ---- the pages
  TCheckField Men, Women, WithEmail, WithoutEmail, WithMobile, WithoutMobile, ManualEntries, InternetEntries,
      Paid, NotPaid;
  TTextField MinAge{}, MaxAge{};
  std::vector<TCheckRow> Clubs, Countries, Events, Days;
  std::vector<TCheckRow> Levels[3];  // singles, doubles, mixed
  TCheckField OnlyWithoutPartner, Warned, NotWarnedNotPlayed;
  bool MixedLevelVisible = false;
  // A page's All and None.
  static void CheckRows(std::vector<TCheckRow>& rows, bool checked);

  // Adds the players the criteria select.
  void Select();
  // OK: the ticked players into PlayerList; false (with a message) when there is none.
  bool Ok();
  void Cancel() { PlayerList.clear(); }
  std::vector<TPlayer*> PlayerList;

 private:
  void CheckEvery(bool checked);
  void Check(const TPlayer* player);
  bool MeetsProperties(const TPlayer* player, int32_t minAge, int32_t maxAge) const;
  void UpdateCount();

  const TTournament& FTournament;
  IUserInterface& FUI;
  std::unordered_map<const TPlayer*, int32_t> FRowOf;
};
