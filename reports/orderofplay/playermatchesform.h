#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <vector>

class IReportRunner;
class TMatch;
class TMatchList;
class TPlayer;

namespace str::playermatches {
inline constexpr TStringEntry Caption{0, "Player Matches"};
inline constexpr TStringEntry MatchesOf{0, "Matches of %1"};
inline constexpr TStringEntry Print{0, "Print"};
inline constexpr TStringEntry MatchProperties{0, "Match Properties"};
inline constexpr TStringEntry ShowDraw{0, "Show Draw"};
inline constexpr TStringEntry ShowMatch{0, "Show Match"};
inline constexpr TStringEntry Close{0, "Close"};
inline constexpr TStringEntry Draw{0, "Draw"};
inline constexpr TStringEntry Round{0, "Round"};
inline constexpr TStringEntry Team1{0, "Team1"};
inline constexpr TStringEntry Team2{0, "Team2"};
inline constexpr TStringEntry Time{0, "Time"};
inline constexpr TStringEntry Location{0, "Location"};
inline constexpr TStringEntry Score{0, "Score"};
}  // namespace str::playermatches

// The logic of "Player Matches": one player's matches still to play, as the opener hands
// them in, with the clashes marked; it prints them and jumps to a match, its draw or its
// properties through the model's hooks. The list is not refreshed after the properties.
class TPlayerMatchesForm {
 public:
  struct TRow {
    TMatch* Match = nullptr;
    bool PlayerPlays = false;  // the player is one of the match's four: the match picture
    bool Clash = false;        // in time with another match of the list: red
    QString Draw, Round, Team1, Team2, Time, Court, Location, Score;
  };

  explicit TPlayerMatchesForm(IReportRunner& runner) : FRunner(runner) {}

  TPlayer* Player = nullptr;
  const TMatchList* MatchList = nullptr;
  std::vector<TRow> Rows;
  int Selected = -1;

  QString Caption() const;
  // FormShow: the rows; the first is selected.
  void Show();
  // The report of the player's matches; true when its pages went out.
  bool Print();
  // Each needs a selected row; the first two ask the window to close (true).
  bool ShowDraw();
  bool ShowMatch();
  void MatchProperties();

 private:
  TMatch* SelectedMatch() const;
  IReportRunner& FRunner;
};
