#pragma once

#include "controls/customkorveltable.h"
#include "foundation/stringtable.h"
#include "model/venue/court.h"

#include <functional>

class TEvent;
class TEventSchedule;
class TEventScheduleItem;
class TLocation;
class TTournament;

namespace str::korveleventschedule {
inline constexpr TStringEntry OrderOfPlay{0, "Order of play"};
}  // namespace str::korveleventschedule

// The timetable of one tournament day's event schedule: a column per mat, a row per quarter
// of an hour, each schedule item a coloured block of rows on its mat with its events' names,
// status strip and progress. It holds no widget: a TCellControlView shows it.
class TKorvelEventSchedule : public TCustomKorvelTable {
 public:
  using TShowDrawEvent = std::function<void(TKorvelEventSchedule* Sender, TEvent* Event)>;

  static constexpr int32_t HeaderHeight = 32;
  static constexpr int32_t TimeColumnWidth = 60;
  static constexpr int32_t CourtColumnWidth = 120;
  static constexpr int32_t QuarterHeight = 20;
  static constexpr int32_t LastHour = 23;

  explicit TKorvelEventSchedule(TTournament& tournament);
  ~TKorvelEventSchedule() override;

  int32_t ID() const { return FID; }
  void SetID(int32_t value) { FID = value; }
  TTournament& Tournament() const { return FTournament; }
  TEventSchedule* EventSchedule() const { return FEventSchedule; }
  void SetEventSchedule(TEventSchedule* value) { FEventSchedule = value; }
  TLocation* Location() const { return FLocation; }
  // Lays the table out again and puts the current cell at the corner.
  void SetLocation(TLocation* value);
  const TCourtList& VisibleCourts() const { return FVisibleCourts; }
  int32_t StartHour() const { return FStartHour; }
  void SetStartHour(int32_t value) { FStartHour = value; }

  TShowDrawEvent OnShowDraw;
  TNotifyEvent OnDblClick;

  void Init();
  // Fills the cells from the schedule again, after its items moved or changed.
  void InitBlocks();
  TEventScheduleItem* EventScheduleItemAt(int32_t X, int32_t Y) const;
  // The mat of the column under a point; none for the time column or outside the cells.
  TCourt* CourtAt(int32_t X, int32_t Y) const;
  // Minutes after midnight of the row under a point; 0 for the header row or outside.
  int32_t MinutesAt(int32_t X, int32_t Y) const;
  TEventScheduleItem* SelectedEventScheduleItem() const;
  bool SelectItem(TEventScheduleItem* EventScheduleItem);
  void ShowDraw();

  void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
  void DblClick() override;

  // Data row of a time of day (minutes after midnight), halves to even, before clamping.
  int32_t RowOfMinutes(int32_t minutes) const;

 protected:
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
  void InitVisibleCourts();
  void InitLayout();
  void UpdateItemCell(TKorvelTableCell& cell, TEventScheduleItem& item);
  void UpdateEmptyCell(TKorvelTableCell& cell) const;
  // Whether a time of day lies before the start of every block.
  bool BeforeEveryBlock(int32_t minutes) const;

  TTournament& FTournament;
  int32_t FID = 0;
  TLocation* FLocation = nullptr;
  TCourtList FVisibleCourts;
  TEventSchedule* FEventSchedule = nullptr;
  int32_t FStartHour = 9;
};
