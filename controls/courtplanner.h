#pragma once

#include "controls/customkorvelgrid.h"
#include "scheduling/courtplannerboard.h"

#include <functional>
#include <memory>

class TImageList;
class TMatch;
class TTournament;
class TTournamentDay;
class TTournamenttime;

// The court planner's grid: one tournament day as a board of time slots (rows) and courts
// (columns, three overflow columns after them), each cell painted in the colour of its mark,
// with the match type's picture, the players' flags and seeds and the corner marks. A match is
// dragged to another cell by holding the mouse on it and moving; the drop exchanges the two
// cells' matches. Every click, key and drop recolours the board.
class TCourtPlanner : public TCustomKorvelGrid {
 public:
  TCourtPlanner();
  ~TCourtPlanner() override;

  TTournament* Tournament() const { return FBoard ? &FBoard->Tournament() : nullptr; }
  // Lays the board out for the tournament's courts and slots.
  void SetTournament(TTournament* value);
  TCourtPlannerBoard* Board() const { return FBoard.get(); }
  TTournamentDay* TournamentDay() const { return FBoard ? FBoard->TournamentDay() : nullptr; }
  void SetTournamentDay(TTournamentDay* day);
  int32_t RestTime() const { return FBoard ? FBoard->RestTime() : 120; }
  void SetRestTime(int32_t minutes);
  bool ShowFlags() const { return FShowFlags; }
  void SetShowFlags(bool value);
  // The country flags; none: no flags are drawn.
  TImageList* FlagImages = nullptr;

  // The time slot of the current row; none outside the time rows.
  TTournamenttime* TournamentTime() const;
  TMatch* SelectedMatch() const;
  // The first cell holding the match becomes current; false when no cell holds it.
  bool SelectMatch(TMatch* match);
  TMatch* MatchAt(int32_t X, int32_t Y) const;
  // The slot of the row under a y coordinate; none above the time rows or beyond the slots.
  TTournamenttime* TournamentTimeAt(int32_t Y) const;
  // Recomputes the marks against the current cell and repaints.
  void Recalculate();
  // Builds the board again for its day (after Undo).
  void Rebuild();

  // Dragging: the match under the mouse while a match is dragged (none when there is none),
  // and the drop that exchanged two cells.
  std::function<void(TMatch* under)> OnDragOverMatch;
  std::function<void()> OnDropped;

  void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
  void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) override;
  void MouseMove(Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) override;
  void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) override;
  bool Dragging() const { return FDragging; }

  // The pictures of the match types at 71 + the type: singles and doubles told apart.
  static TImageList& MatchTypePictures();

 protected:
  void UpdateCellInformation(TKorvelGridCell* cell) override;
  void DrawCell(TReportCanvas& canvas, const TRect& rect, int32_t col, int32_t row) override;

 private:
  void Fill();
  // The board cell under a client point; (-1, -1) for none.
  QPoint CellAt(int32_t X, int32_t Y) const;

  std::unique_ptr<TCourtPlannerBoard> FBoard;
  bool FShowFlags = true;
  bool FPressed = false;
  bool FDragging = false;
  QPoint FPressPoint;
  QPoint FDragSource{-1, -1};
};
