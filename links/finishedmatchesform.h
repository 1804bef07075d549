#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class ILiveTVFeed;
class IUserInterface;
class TJXLivescore;
class TMatch;
class TTournament;

namespace livescore {
class TMatch;
}

namespace str::finishedmatches {
inline constexpr TStringEntry Caption{0, "Finished Matches"};
inline constexpr TStringEntry AlreadyWinner{
    0, "A winner is already entered. Do you still want to process the score?"};
inline constexpr TStringEntry Refresh{0, "Refresh"};
inline constexpr TStringEntry ProcessScore{0, "Process Score"};
inline constexpr TStringEntry Close{0, "Close"};
inline constexpr TStringEntry CourtColumn{0, "Court"};
inline constexpr TStringEntry DrawColumn{0, "Draw"};
inline constexpr TStringEntry Team1Column{0, "Team 1"};
inline constexpr TStringEntry Team2Column{0, "Team 2"};
inline constexpr TStringEntry ScoreColumn{0, "Score"};
}  // namespace str::finishedmatches

// One row of the list: a finished-match copy whose match the tournament holds.
struct TFinishedMatchRow {
  int32_t MatchID = 0;
  bool Ticked = true;
  QString Court;
  QString Draw;
  QString Players[4];  // team 1 player 1 and 2, team 2 player 1 and 2
  QString Sets;
};

// "Finished Matches": the results the court controller reported, to be written into their
// matches in one go. Widget-free; the dialog binds a list with check boxes to Rows.
class TFinishedMatchesForm {
 public:
  TFinishedMatchesForm(TTournament& tournament, TJXLivescore& link, IUserInterface& ui);

  std::vector<TFinishedMatchRow> Rows;
  // The live-TV batch and the tournament TV update around the processing; none: not sent.
  ILiveTVFeed* TV = nullptr;
  // The main window's: frees every court holding the match and tells the court controller.
  std::function<void(TMatch*)> MatchOffCourt;

  // One row per copy, in list order, for the copies whose match exists.
  void Refresh();
  // Applies the ticked rows from the last to the first (asking before a match that has a
  // winner), each with its latest copy; processed rows and copies go. Rows without a copy stay.
  void ProcessScore();
  // Writes a copy into the planner's match: the first set's games as the sets, winner, status
  // and duration, the winner moved on, and off its court when it now has a winner.
  void ApplyFinishedMatch(const livescore::TMatch& copy, TMatch& match);

 private:
  TTournament& FTournament;
  TJXLivescore& FLink;
  IUserInterface& FUI;
};
