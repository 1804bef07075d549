#pragma once

#include "model/venue/court.h"

#include <QString>
#include <cstdint>
#include <vector>

class TLocation;
class TMatch;
class TOrderOfPlay;
class TOrderOfPlayItem;
class TPlayer;
class TTournament;

// The order-of-play table without its widget: which rows and columns it has, which cell each
// block of eight rows is bound to, how strongly cells that share players clash, and the edits
// of a cell or a round row. The view lays its cells out from this and paints what it answers;
// tests drive it on a tournament alone.
class TOrderOfPlayLayout {
 public:
  static constexpr int32_t HeaderHeight = 32;
  static constexpr int32_t LineHeight = 19;
  static constexpr int32_t RoundColumnWidth = 100;
  static constexpr int32_t CourtColumnWidth = 200;

  // How one of the eight lines of a block is drawn.
  struct TLineStyle {
    int32_t ItemType = 0;
    int32_t FontSize = 10;
    bool Bold = false;
    bool ShrinkToFit = true;
  };

  // The columns of the location (none: all), left to right, and the cells of every round on
  // them, made when missing (unsaved until changed).
  TOrderOfPlayLayout(TTournament& tournament, TOrderOfPlay& orderOfPlay, const TLocation* location);

  TOrderOfPlay& OrderOfPlay() const { return FOrderOfPlay; }
  const TCourtList& VisibleCourts() const { return FVisibleCourts; }
  // The header row and eight lines per round.
  int32_t RowCount() const;
  // The round column and one per visible court.
  int32_t ColumnCount() const { return FVisibleCourts.Count() + 1; }
  // Round (from 1) and line (1-8) of a table row; 0 for the header row.
  static int32_t RoundOfRow(int32_t row) { return row <= 0 ? 0 : (row - 1) / 8 + 1; }
  static int32_t LineOfRow(int32_t row) { return row <= 0 ? 0 : (row - 1) % 8 + 1; }
  // The tag of a court cell: its planning number; 0 for the header row and the round column.
  int32_t TagAt(int32_t column, int32_t row) const;
  // The cell bound to a table cell; none for the header row and the round column.
  TOrderOfPlayItem* ItemAt(int32_t column, int32_t row) const;
  static TLineStyle LineStyle(int32_t line);

  // Every cell's Highlight: 4 for a shared player in the same round, 3 one round apart,
  // 2 two apart, 1 further; matches that exclude each other do not count.
  static void CheckConflicts(TOrderOfPlay& orderOfPlay);
  static int32_t ConflictLevel(int32_t roundDistance);
  // The background of a cell of that level, RGB (0xRRGGBB); white for 0. `strong`: the cell
  // also clashes with the current cell.
  static uint32_t HighlightColor(int32_t level, bool strong);

  // In the federation editions but RURODE: the match's umpire also umpires a match that feeds
  // it or the one its winner goes to.
  static bool UmpireClash(const TMatch* match);
  // The two players of a player line (3, 4, 6, 7) after DetectPlayers; none for other lines.
  static void LinePlayers(const TOrderOfPlayItem& item, int32_t line, TPlayer*& first, TPlayer*& second);

  // Empties the cell (match, rubber, text, to-finish), saves it and lets the match it held
  // take its play time from its other cells. Returns that match.
  static TMatch* ClearCell(TOrderOfPlayItem& item);
  // Empties every cell of the round, on every court of every location; the cells emptied.
  static std::vector<TOrderOfPlayItem*> ClearRow(TOrderOfPlay& orderOfPlay, int32_t round);
  // Gives the other cells of the item's round on courts of its court's location the item's
  // time and heading, each saved; the cells changed.
  static std::vector<TOrderOfPlayItem*> FillRow(TOrderOfPlayItem& item);

  // Deletes the cells off the columns or past the rounds (CheckCourtMatches); the matches
  // they held take their play time from their remaining cells, so none keeps a dropped one.
  static void DropCells(TOrderOfPlay& orderOfPlay);

  // The grid as stable text: one line per row of rounds, "R<round> <court>: <match>".
  QString Dump() const;

 private:
  TOrderOfPlay& FOrderOfPlay;
  TCourtList FVisibleCourts;
  // Per round (from 0) and visible court, the bound cell.
  std::vector<TOrderOfPlayItem*> FCells;
};
