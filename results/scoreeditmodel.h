#pragma once

#include "foundation/stringtable.h"
#include "model/matches/score.h"

#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

class TMatch;
class TScoringFormat;

namespace str::scoreedit {
inline constexpr TStringEntry FinishedAfterSets{0, "The match is finished after %d sets."};
inline constexpr TStringEntry FinishedAfterGames{0, "The match is finished after %d games."};
inline constexpr TStringEntry CheckSet{0, "Please check the score in set %d."};
inline constexpr TStringEntry CheckGame{0, "Please check the score in game %d."};
inline constexpr TStringEntry NoTieBreak{0, "You did not enter the tiebreak score for set %d."};
inline constexpr TStringEntry WinnerWithoutScore{0, "You selected a winner without entering a score."};
inline constexpr TStringEntry ScoreAndWalkover{
    0, "You have entered a score, but also selected a walkover status."};
inline constexpr TStringEntry WalkoverWithoutWinner{0, "You have selected a walkover status, but no winner."};
inline constexpr TStringEntry WinnerNotAllowed{
    0, "You have selected a winner, but the score status does not allow this."};
inline constexpr TStringEntry CheckWinner{0, "Please check the selected winner."};
inline constexpr TStringEntry Incomplete{0, "The score is incomplete."};
inline constexpr TStringEntry TieBreak{0, "Tie-break"};
}  // namespace str::scoreedit

// What CheckWinner found: nothing, a doubtful result the user may still store, or a
// contradiction between score, winner and score status that is never stored.
enum TCheckWinnerResult : int32_t { cwOk = 0, cwDoubtful = 1, cwContradiction = 2 };

// Everything the score entry box decides, without a widget: the score being typed, the
// current cell and how the keys and the mouse move it, the other side's score filled in as
// the user types (auto score), the result check and the geometry of cells and editor.
//
// Cells: X is the set 1..NumSets, Y the row: 1 side 1, 2 side 2, 3 the tie-break.
class TScoreEditModel {
 public:
  struct TCell {
    int32_t X = 1;
    int32_t Y = 1;
    bool operator==(const TCell&) const = default;
  };

  TScoreEditModel();

  // The match shown; its scoring format becomes the box's (never none for a match).
  void SetMatch(TMatch* match);
  TMatch* Match() const { return FMatch; }
  void SetScoringFormat(TScoringFormat* format);
  TScoringFormat* ScoringFormat() const { return FScoringFormat; }
  // The rules of the format and its tournament, read afresh.
  TScoreRules Rules() const;
  int32_t NumSets() const;
  bool IsTennisLike() const;  // tennis and padel: sets, tie-breaks

  // ---- state the dialog sets and reads
  TScore Score = TScore::Cleared();
  int32_t Winner = 0;  // 0 none, 1 side 1, 2 side 2, 3 draw
  int32_t ScoreStatus = 0;
  bool AllPlayersPresent = true;
  bool AutoComplete = false;
  bool TieBreak = false;
  bool Doubles = false;
  bool Triples = false;
  bool ShowNames = true;
  static constexpr int32_t DefaultSetSize = 18;
  int32_t SetSize = DefaultSetSize;  // the width of a set column
  QString T1P1Name, T1P2Name, T1P3Name, T2P1Name, T2P2Name, T2P3Name;
  int32_t T1P1Flag = -1, T1P2Flag = -1, T2P1Flag = -1, T2P2Flag = -1;
  std::array<bool, 7> AutoCompleted{};
  int32_t AutoCompleteIndex = -1;
  QString ErrorString;

  // ---- the current cell
  TCell EditPosition() const { return FEditPosition; }
  // Moves to the cell (clamped to the shown sets and rows 1..3) and shows the editor there.
  void MoveTo(int32_t x, int32_t y);
  // The editor's text for a cell: the games, empty for 0; the tie-break, empty for -1.
  QString CellText(TCell cell) const;
  QString CurrentText() const { return CellText(FEditPosition); }
  // The editor's text changed: digits only are kept (the cleaned text comes back in
  // `text`). True when the change counts (OnChange fires and the box repaints); an emptied
  // cell is stored silently.
  bool EditorChanged(QString& text);
  void DoUp();
  void DoDown();
  void DoLeft();
  void DoRight();
  void DoHome();
  void DoEnd();
  // A click: the cell under the mouse on a box of this size (see CellAt).
  void Click(int32_t width, int32_t height, int32_t x, int32_t y);
  // The focus left the box: the auto-scored set is marked and the cell goes back to (1, 1).
  void Exit();

  // ---- rules
  bool NeedsTieBreak(int32_t setNr) const;
  void SetAutoScore(int32_t setNr, int32_t row, int32_t value);
  void MarkAutoCompleted();
  void ResetAutoScore();
  bool IsEmpty() const;
  // 0, 1 or 2 (TCheckWinnerResult); rebuilds ErrorString, each message followed by "\r".
  int32_t CheckWinner();
  bool IsSetComplete(int32_t setNr) const;
  int32_t WinnerFromScore() const;

  // ---- geometry of a box of the given size, its sunken edge 2 pixels wide
  static constexpr int32_t EditorHeight = 17;
  QRect EditorRect(int32_t width, int32_t height) const;
  TCell CellAt(int32_t width, int32_t height, int32_t x, int32_t y) const;
  // Left edge of a set column on the box's inner area.
  int32_t SetColumnLeft(int32_t innerWidth, int32_t setNr) const;
  // A set column wide enough for a two-digit score of that width with room on either side (and
  // for the editor's own margins), never narrower than the default.
  static int32_t SetSizeFor(int32_t twoDigitsWidth);
  // The narrowest box that still shows `namesWidth` of names and every set of the format.
  int32_t MinimumWidth(int32_t namesWidth) const { return namesWidth + NumSets() * SetSize + 4; }

 private:
  // Runs on every move of the cell: the set auto score filled is left for good.
  void ShowEditor() { MarkAutoCompleted(); }
  bool TieBreakRowFor(int32_t setNr) const;
  bool LastSetIsMatchTieBreak() const;

  TMatch* FMatch = nullptr;
  TScoringFormat* FScoringFormat = nullptr;
  TCell FEditPosition;
};

// The other side's score that auto score writes when `typed` was entered for one side of set
// `setNr` (`current` is the other side's present value); -1 when it writes nothing. The
// typed value is taken as the loser's score.
int32_t AutoScoreFor(int32_t sport, int32_t setType, int32_t setNr, int32_t target, int32_t typed,
                     int32_t current);
