#pragma once

#include "foundation/configuration.h"
#include "foundation/stringtable.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class TCourt;
class TMatch;
class TMatchList;
class TMatchValidations;
class TTournament;
class TTournamentDay;
class TTournamenttime;

namespace str::courtplanner {
inline constexpr TStringEntry Caption{0, "Court Planning"};
inline constexpr TStringEntry RestTime{0, "Rest Time"};
inline constexpr TStringEntry LateFinish{0, "Late Finish/Early Start"};
inline constexpr TStringEntry SaveCourtsNo{0, "Save courts: NO"};
inline constexpr TStringEntry SaveCourtsYes{0, "Save courts: YES"};
inline constexpr TStringEntry ClearCourtSaveLocation{0, "Clear court/save location"};
inline constexpr TStringEntry NoMatch{0, "No Match"};
inline constexpr TStringEntry SeveralMatches{0, "Player with multiple matches"};
inline constexpr TStringEntry Conflict{0, "Player with conflict"};
inline constexpr TStringEntry SameTime{0, "Player with 2 matches at same time"};
}  // namespace str::courtplanner

// How "Save" treats the courts of the board's columns.
enum TPlanCourtSave : int32_t { pcsKeepCourts = 0, pcsColumnCourts = 1, pcsColumnLocations = 2 };

// One tournament day as a board: a row per time slot (row 0 the court names), a column per
// court of the tournament (column 0 the times) and three overflow columns without a court;
// each scheduled match of the day in the cell of its time and court. Dropping a match on
// another cell exchanges the two cells' matches, each taking its new row's time; the board
// marks the players who play several times that day, too close together or at once, and
// stores the new times (and the columns' courts, as asked) for the changed matches. The
// time and court each match had at the last build or save are kept on the match.
class TCourtPlannerBoard {
 public:
  // The marks of a cell: tag 0 to 6 (its colour), the highlight (top left), singles after
  // doubles (top right), the pairing with the selected match (bottom right).
  struct TCell {
    TMatch* Match = nullptr;
    int32_t Tag = 0;
    int32_t MatchImage = -1;  // the match type plus 71
    bool Highlight = false;
    bool SinglesAfterDoubles = false;
    bool Pairing = false;
  };

  explicit TCourtPlannerBoard(TTournament& tournament);

  TTournament& Tournament() const { return FTournament; }
  // Sizes the board for the tournament's courts and slots; empties it.
  void LayOut();
  int32_t Columns() const { return FColumns; }
  int32_t Rows() const { return FRows; }
  int32_t CourtCount() const { return FColumns - 4; }
  // The tournament court of a column; none for column 0 and the overflow columns.
  TCourt* ColumnCourt(int32_t col) const;

  TTournamentDay* TournamentDay() const { return FDay; }
  // Builds the board for the day and recolours it.
  void SetTournamentDay(TTournamentDay* day);
  // The time slot of a row of the day; none without a day or outside the slots.
  TTournamenttime* RowTime(int32_t row) const;

  int32_t RestTime() const { return FRestTime; }
  // Recolours at once.
  void SetRestTime(int32_t minutes);
  // The cell whose match counts as selected; (-1, -1) for none.
  QPoint Current{-1, -1};

  const TCell& Cell(int32_t col, int32_t row) const;
  TMatch* MatchAt(int32_t col, int32_t row) const { return Cell(col, row).Match; }
  // The first cell holding the match, rows from the top, columns from the left; (-1, -1).
  QPoint FindMatch(const TMatch* match) const;

  // Recomputes every cell's marks against the match of the current cell.
  void Recalculate();
  // Stamps the board into the matches, column by column, and collects the changed ones with
  // their reverse twins.
  void SaveChanges(TMatchList& matchList, int32_t saveCourt);
  // Every match on the board gets the time and court of the last build or save; the board is
  // built again.
  void RestoreChanges();
  // Exchanges the matches of the two cells, each taking its new row's time; the target
  // becomes current. Nothing for a drop on the header row or on the time column.
  bool Drop(QPoint source, QPoint target);

  // The rest-time and late-finish findings of the day, as the dialog lists them. A time text
  // that is no time counts as 20:00 (late after) and 10:00 (early before).
  void Validate(TMatchValidations& findings, bool lateFinish, const QString& lateAfter,
                const QString& lateBefore) const;

  static TColor TagColor(int32_t tag);

 private:
  TCell& At(int32_t col, int32_t row) { return FCells[size_t(row) * size_t(FColumns) + size_t(col)]; }
  void Build();
  bool PlaceAtColumn(int32_t col, int32_t row, TMatch* match);
  bool PlaceInFirstFree(int32_t row, int32_t lastCol, TMatch* match);

  TTournament& FTournament;
  int32_t FColumns = 4;
  int32_t FRows = 1;
  std::vector<TCell> FCells;
  std::vector<TCourt*> FCourts;
  TTournamentDay* FDay = nullptr;
  int32_t FRestTime = 120;
};

// Runs the work inside one bulk save and classification batch, marks the queue's matches as
// planned, and commits both, also when the work fails (the failure then passes on).
void SavePlannedMatches(TTournament& tournament, const std::function<void()>& work);
