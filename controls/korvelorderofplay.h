#pragma once

#include "controls/customkorveltable.h"
#include "foundation/stringtable.h"
#include "model/venue/court.h"

#include <functional>
#include <memory>

class IUserInterface;
class TLocation;
class TMatch;
class TOrderOfPlay;
class TOrderOfPlayItem;
class TOrderOfPlayLayout;
class TPlayer;
class TTournament;

namespace str::korvelorderofplay {
inline constexpr TStringEntry Locked{0, "Locked"};
inline constexpr TStringEntry OrderOfPlay{0, "Order of Play"};
inline constexpr TStringEntry RemoveMatch{0, "Are you sure you want to remove this match from the order of play?"};
inline constexpr TStringEntry SetRow{0, "Are you sure you want to set the entire row to [%1]?"};
}  // namespace str::korvelorderofplay

// The table of one order of play: a column per court, a block of eight lines per round, each
// block bound to its cell. Layout, conflicts and the row edits are TOrderOfPlayLayout's; this
// class fills the lines from the model just before they are painted, keeps the current block,
// the clicked players and the keys, and asks before it changes anything. It holds no widget:
// a TCellControlView shows it.
class TKorvelOrderOfPlay : public TCustomKorvelTable {
 public:
  using TOrderOfPlayItemEvent = std::function<void(TOrderOfPlayItem* OrderOfPlayItem)>;

  explicit TKorvelOrderOfPlay(TTournament& tournament);
  ~TKorvelOrderOfPlay() override;

  int32_t ID() const { return FID; }
  void SetID(int32_t value) { FID = value; }
  TTournament& Tournament() const { return FTournament; }
  TOrderOfPlay* OrderOfPlay() const { return FOrderOfPlay; }
  void SetOrderOfPlay(TOrderOfPlay* value) { FOrderOfPlay = value; }
  bool ShowCountry = true;
  TLocation* Location() const { return FLocation; }
  // Shows only that location's courts (none: all) and puts the current cell at the corner.
  void SetLocation(TLocation* value);
  const TCourtList& VisibleCourts() const { return FVisibleCourts; }
  // 0 the normal view, 1 the schedule view (each player's other events).
  int32_t ViewStyle() const { return FViewStyle; }
  void SetViewStyle(int32_t value);
  TPlayer* HighLightPlayer1 = nullptr;
  TPlayer* HighLightPlayer2 = nullptr;
  // The cell whose match is being dragged out of the table.
  TOrderOfPlayItem* DragItem = nullptr;
  // Where the table's questions go; none answers them No.
  IUserInterface* UserInterface = nullptr;
  // Positions in the table's images of the live-score, video and several-locations icons.
  int32_t LivescoreImage = -1;
  int32_t VideoStreamingImage = -1;
  int32_t LocationsImage = -1;

  TOrderOfPlayItemEvent OnClearMatch;
  // The match a clear took out of a cell, told after OnClearMatch.
  std::function<void(TMatch*)> OnClearedMatch;
  TOrderOfPlayItemEvent OnSelectCell;
  TNotifyEvent OnDblClick;

  void InitOrderOfPlay();
  // Paints again what the model now holds.
  void Repaint() { Invalidate(); }
  void CheckConflicts();
  TOrderOfPlayItem* SelectedOOPItem() const;
  TOrderOfPlayItem* OrderOfPlayItemAt(int32_t X, int32_t Y) const;
  bool SelectOOPItem(TOrderOfPlayItem* item);
  // Asks, then empties the selected cell.
  void ClearMatch();
  // Empties the selected cell's round on every court of every location; the caller asks.
  void ClearRow();
  // Asks, then gives the round's cells of the selected cell's location its heading and time.
  void FillRow();
  void CellProperties();
  void MatchProperties();
  void ShowDebugInfo();
  void ShowMatch();
  void ShowMatchInDraw();

  void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
  void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) override;
  void DblClick() override;
  void SetCol(int32_t Value) override;
  void SetRow(int32_t Value) override;

 protected:
  void SetColRow(int32_t ACol, int32_t ARow) override;
  bool CanSelectCell(TKorvelTableCell* Cell) override;
  void UpdateCellInformation(TKorvelTableCell* KorvelTableCell, TReportCanvas* aCanvas) override;
  bool IsCellSelected(TKorvelTableCell* KorvelTableCell) override;
  void PaintHeaderToCanvas(TReportCanvas& ACanvas, int32_t Xoffset, int32_t Yoffset, int32_t AWidth,
                           int32_t AHeight) override;
  void MoveUp() override;
  void MoveDown() override;
  void MoveLeft() override;
  void MoveRight() override;

 private:
  void SelectionChanged();
  bool Ask(const QString& question) const;
  void UpdateItemCell(TKorvelTableCell& cell, TOrderOfPlayItem& item);
  // Whether the player has matches on this day on courts of two or more locations.
  bool PlaysAtSeveralLocations(TPlayer* player) const;
  int32_t CurrentTag() const;
  int32_t TagAt(int32_t col, int32_t row) const;

  TTournament& FTournament;
  int32_t FID = 0;
  TOrderOfPlay* FOrderOfPlay = nullptr;
  TLocation* FLocation = nullptr;
  TCourtList FVisibleCourts;
  int32_t FViewStyle = 0;
};
