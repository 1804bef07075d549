#pragma once

#include <cstdint>
#include <functional>

class TMatch;
class TOrderOfPlay;
class TOrderOfPlayItem;
class TTournament;

// The sheets of the order-of-play page as the jumps see them: which orders of play have their
// view on a sheet, and selecting a cell in a view.
class IOrderOfPlaySheets {
 public:
  virtual ~IOrderOfPlaySheets() = default;
  virtual int32_t SheetCount() const = 0;
  virtual bool SheetHolds(int32_t sheet, const TOrderOfPlay* orderOfPlay) const = 0;
  // Selects the item's cell in its order of play's view; false when the view lacks it.
  virtual bool SelectOOPItem(TOrderOfPlayItem* item) = 0;
  virtual void SetActiveSheet(int32_t sheet) = 0;
  virtual void FocusView(const TOrderOfPlay* orderOfPlay) = 0;
};

// Bringing a match's order-of-play cell into view from the lists, the draws and the model's
// show-in-order-of-play hook.
class TOrderOfPlayJumps {
 public:
  TOrderOfPlayJumps(TTournament& tournament, IOrderOfPlaySheets& sheets);

  // The order-of-play page is shown (page 8), and whether it is on show.
  std::function<void()> ShowPage;
  std::function<bool()> PageShown;

  // The match's last scheduled cell (latest day); nothing when the order of play is not in use,
  // the match has no cell, or no sheet shows that cell's order of play.
  void ShowOOPMatch(TMatch* match, bool useOrderOfPlay);
  // The first cell that holds the match, sheet by sheet, order of play by order of play, cell
  // by cell; the page is shown even when no cell holds it.
  void ShowMatchInOOP(TMatch* match);

 private:
  // The first sheet showing the order of play; -1 for none.
  int32_t SheetOf(const TOrderOfPlay* orderOfPlay) const;
  void Select(TOrderOfPlayItem* item, int32_t sheet);

  TTournament& FTournament;
  IOrderOfPlaySheets& FSheets;
};
