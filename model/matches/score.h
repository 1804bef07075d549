#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <array>
#include <cstdint>

class TScoringFormat;
class TTournament;

// A match result as entered or as calculated: seven sets of three values, side 1's games
// (or points), side 2's, and the set's tie-break points, where -1 means no tie-break.
// Indexing by position (set - 1) * 3 + (value - 1) keeps the plain-array use of storage.
class TScore {
 public:
  static constexpr int32_t NumSets = 7;
  static constexpr int32_t NumValues = 21;

  // Every value 0, tie-breaks included.
  TScore() = default;
  // Every set 0-0 without a tie-break: a new match's entered score.
  static TScore Cleared();

  // Range-checked access by set 1-7 and value 1-3; raises ERangeError outside.
  int32_t Get(int32_t setNr, int32_t valueNr) const;
  void Set(int32_t setNr, int32_t valueNr, int32_t value);

  // Unchecked access for set numbers the caller knows to be 1-7.
  int32_t Side1(int32_t setNr) const { return FValues[(setNr - 1) * 3]; }
  int32_t Side2(int32_t setNr) const { return FValues[(setNr - 1) * 3 + 1]; }
  int32_t TieBreak(int32_t setNr) const { return FValues[(setNr - 1) * 3 + 2]; }
  int32_t Side(int32_t setNr, int32_t side) const { return side == 2 ? Side2(setNr) : Side1(setNr); }
  // A set has a score when either side's value is not 0.
  bool HasScore(int32_t setNr) const { return Side1(setNr) != 0 || Side2(setNr) != 0; }

  int32_t& operator[](int32_t index) { return FValues[index]; }
  int32_t operator[](int32_t index) const { return FValues[index]; }
  int32_t* begin() { return FValues.data(); }
  int32_t* end() { return FValues.data() + NumValues; }
  const int32_t* begin() const { return FValues.data(); }
  const int32_t* end() const { return FValues.data() + NumValues; }
  int32_t* data() { return FValues.data(); }
  const int32_t* data() const { return FValues.data(); }
  static constexpr int32_t size() { return NumValues; }
  bool operator==(const TScore&) const = default;

 private:
  std::array<int32_t, NumValues> FValues{};
};

// What the scoring rules read of the tournament and of the scoring format that rules a
// match, taken in one place so that matches and rubbers share every rule table. Without a
// format the match has the tournament's number of sets and set type 0 throughout.
struct TScoreRules {
  int32_t Sport = 0;
  int32_t Edition = 0;
  int32_t PointsType = 0;
  int32_t DefaultScore = 0;  // the tournament's
  bool Show0_0 = false;
  int32_t NumSets = 0;
  int32_t SetType = 0;
  int32_t LastSetType = 0;
  int32_t CustomScore = 0;  // the format's `Score`, the target of set type 999

  // From the tournament (may be null) and the format (may be null: then its defaults).
  static TScoreRules Of(const TTournament* tournament, const TScoringFormat* format);

  int32_t SetTypeForSet(int32_t setNr) const { return setNr == NumSets ? LastSetType : SetType; }
  int32_t SetScore(int32_t setNr) const;
  int32_t NumSetsToWin() const { return NumSets == 1 ? 1 : NumSets / 2 + 1; }
};

// ---- rule tables, shared by matches and rubbers -------------------------------------------

// The games or points that win a set of the type; 999 takes the format's own score.
int32_t SetTargetOf(int32_t setType, int32_t customScore, int32_t defaultScore);
// Set types whose sets count as one game won (match tie-breaks and the like).
bool IsSetTypeCountedAsWins(int32_t setType);

bool IsSetComplete(const TScoreRules& rules, int32_t setNr, int32_t value1, int32_t value2);
bool MatchDecidedBySets(const TScoreRules& rules, const TScore& score);
// Copies `source` to `destination`, then completes the sets of a walkover, retirement or
// default for the winner where the tournament's sport, edition or points type asks for it.
void CompleteCalculatedScores(const TScoreRules& rules, int32_t scoreStatus, int32_t winner,
                              TScore& destination, const TScore& source);
int32_t WinnerFromScore(const TScoreRules& rules, const TScore& score);
int32_t WinnerFromSets(const TScoreRules& rules, const TScore& score);
int32_t WinnerFromSetTotals(const TScore& score, int32_t& total1, int32_t& total2);

// The same with the scoring format's own tournament (or the program's sport without one).
bool IsSetComplete(const TScoringFormat* format, int32_t setNr, int32_t value1, int32_t value2);
bool MatchDecidedBySets(const TScoringFormat* format, const TScore& score);
void CompleteCalculatedScores(const TScoringFormat* format, int32_t scoreStatus, int32_t winner,
                              TScore& destination, const TScore& source);
int32_t WinnerFromScore(const TScore& score, const TScoringFormat* format);
int32_t WinnerFromSets(const TScore& score, const TScoringFormat* format);

// Totals of a calculated score; sets of a type counted as wins give one game to the side
// that leads them.
struct TScoreTotals {
  int32_t GamesFor = 0;
  int32_t GamesAgainst = 0;
  int32_t SetsFor = 0;
  int32_t SetsAgainst = 0;
  int32_t ScoreDifference = 0;
};
TScoreTotals ScoreTotalsOf(const TScoreRules& rules, const TScore& calcScores);

// Everything the result text reads of a match.
struct TResultTextInput {
  TScoreRules Rules;
  TScore Scores;      // entered
  TScore CalcScores;  // calculated
  int32_t ScoreStatus = 0;
  int32_t Winner = 0;
  bool RoundRobin = false;
  bool Elimination = false;
};
// The result text from side 1's view, or from side 2's when `reverse`.
QString ResultText(const TResultTextInput& input, bool reverse);
// The sets with a score, each "6-4", "7-6(5)" or, for a last set counted as won, "[10-8]",
// and each followed by a blank; side 2's games first when `reverse`.
QString PlainSetsText(const TScoreRules& rules, const TScore& scores, bool reverse);

// The standings points of a set by the side's lead in it (>= 3, 2, 1, 0, -1, -2, <= -3).
int32_t SetPointsForDifference(const TTournament& tournament, int32_t difference);

// The event status (0-6) that follows from a draw's, stage's or event's progress counters.
struct TDrawStatsCounters {
  int32_t NumMatches = 0;
  int32_t NumEntriesInDraw = 0;
  int32_t NumResults = 0;
  int32_t NumScheduled = 0;
  int32_t NumNotScheduled = 0;
  int32_t NumEntries = 0;
  int32_t NumDraws = 0;
};
int32_t EventStatusFromDrawStats(const TDrawStatsCounters& stats);

namespace str::score {
inline constexpr TStringEntry Won{0, "Won"};
inline constexpr TStringEntry Lost{0, "Lost"};
inline constexpr TStringEntry Draw{0, "Draw"};
}  // namespace str::score
