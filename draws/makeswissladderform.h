#pragma once

#include "draws/swissengine.h"
#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class IRandomSource;
class IUserInterface;
class TDraw;
class TEntry;
class TTournament;

namespace str::makeswissladder {
inline constexpr TStringEntry Caption{0, "Generate Swiss Ladder Matches"};
inline constexpr TStringEntry Round{0, "Round:"};
inline constexpr TStringEntry Matches{0, "Matches"};
inline constexpr TStringEntry Make{0, "Make"};
inline constexpr TStringEntry Clear{0, "Clear"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Number{0, "#"};
inline constexpr TStringEntry Team1{0, "Team 1"};
inline constexpr TStringEntry Team2{0, "Team 2"};
inline constexpr TStringEntry Wins{0, "Wins"};
inline constexpr TStringEntry Bye{0, "Bye"};
inline constexpr TStringEntry NoSolution{
    0, "The next round of matches cannot be generated. No solution is found."};
inline constexpr TStringEntry IncorrectTeam{0, "Incorrect team on line %d."};
inline constexpr TStringEntry ListedTimes{0, "Team [%d] is listed %d times."};
inline constexpr TStringEntry AlreadyPlayed{0, "Match [%d-%d] is already played in round %d."};
inline constexpr TStringEntry HasResults{0, "This round has results already and cannot be cleared."};
}  // namespace str::makeswissladder

// One round of a Swiss ladder draw: line L has its entry record at planning L*1000 and its
// record of round R at L*1000+R; a pairing of lines A and B is written on both lines' records.
// The form proposes the pairings through the Swiss engine, checks hand edits and saves them.
class TMakeSwissLadderForm {
 public:
  struct TEntryRow {
    TEntry* Entry = nullptr;
    bool Checked = true;
  };
  // Columns 1 to 6 of a grid row: line, caption and wins of each side. Only the two lines
  // are read back; text that is not a number counts as 0.
  using TCells = std::array<QString, 6>;

  TMakeSwissLadderForm(TTournament& tournament, IRandomSource& random, IUserInterface& ui);
  ~TMakeSwissLadderForm();

  void SetDraw(TDraw* draw);
  void SetRound(int32_t round) { RoundNR = round; }
  TDraw* Draw() const { return FDraw; }

  int32_t RoundNR = 1;
  std::vector<TEntryRow> Entries;  // the entries on the draw's lines; the check takes part
  std::vector<TCells> Rows;        // (draw size + 1) / 2 match rows

  // A new proposal in the rows; false (after the message) when no pairing without a repeat
  // exists, the rows then showing the engine's last try.
  bool MakeRound();
  // The problems of the rows, one a line; empty when they may be saved.
  QStringList CheckMatches() const;
  // Writes the rows into the round in one bulk save; false (after the message) when the
  // rows have problems.
  bool SaveRound();
  // Takes the round's pairings away unless a match of it has a result.
  bool ClearRound();

 private:
  void ClearCells();
  void ShowSide(TCells& cells, int32_t offset, const TSwissEntry* side);

  TTournament& FTournament;
  IRandomSource& FRandom;
  IUserInterface& FUI;
  TDraw* FDraw = nullptr;
  std::unique_ptr<TSwissEngine> FEngine;
};
