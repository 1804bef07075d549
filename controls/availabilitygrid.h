#pragma once

#include "controls/customkorvelgrid.h"
#include "foundation/stringtable.h"

#include <functional>
#include <memory>
#include <optional>

class IUserInterface;
class TAvailabilities;
class TAvailabilityList;
class TMatchList;
class TTournament;

namespace str::availabilitygrid {
inline constexpr TStringEntry MatchScheduled{
    0, "Please note a match is scheduled at a time you have set to not available."};
}  // namespace str::availabilitygrid

// The grid in which the desk marks, per tournament day (rows), the quarter hours (columns
// from StartHour, one, two or four a hour) at which a player, event or court cannot play.
// It edits a working copy (EditList, one record per tournament day) of the object's records
// and shows a partner's unavailability and the object's matches beside it; the owning dialog
// writes EditList back (SaveAvailabilityEdits) when it applies.
class TAvailabilityGrid : public TCustomKorvelGrid {
 public:
  TAvailabilityGrid();
  ~TAvailabilityGrid() override;

  TTournament* Tournament() const { return FTournament; }
  // Lays the grid out for the tournament's days.
  void SetTournament(TTournament* value);
  // The object's records: the working copy is rebuilt from them (the partner's is dropped).
  const TAvailabilityList* AvailabilityList() const { return FAvailabilityList; }
  void SetAvailabilityList(const TAvailabilityList* value);
  // A partner's records, shown for comparison; none: every day free.
  void SetPartnerAvailabilityList(const TAvailabilityList* value);
  int32_t StartHour() const { return FStartHour; }
  void SetStartHour(int32_t value);
  // Columns a hour: 1, 2 or 4. The bits stay; only the columns change.
  int32_t ZoomFactor() const { return FZoomFactor; }
  void SetZoomFactor(int32_t value);
  // The first of five match pictures in the grid's images.
  int32_t MatchImageIndex = 0;
  // The matches drawn in the grid; the owner fills it.
  TMatchList& MatchList() { return *FMatchList; }

  // The working copies: one record per tournament day, in the days' order.
  TAvailabilities& EditList() { return *FEditList; }
  TAvailabilities& PartnerList() { return *FPartnerList; }

  // Marks the selected quarter hours not available (warning once when a match of MatchList
  // starts in one newly marked), or available; a selection of day captions takes the whole
  // day. Nothing while the selection reaches into the time row.
  void Availability_Off();
  void Availability_On();
  // The space bar marks not available, the full stop available.
  void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

  // The warning goes here; none: not shown.
  IUserInterface* UI = nullptr;
  // Fired by every edit of the working copy (not by moving the selection).
  std::function<void()> OnAvailabilityChange;

  // The quarter-hour bits a column covers: the first and how many.
  int32_t FirstBitOfColumn(int32_t column) const;
  int32_t LastBitOfColumn(int32_t column) const;
  int32_t BitsPerColumn() const { return 4 / FZoomFactor; }
  // Minutes after midnight at which a column starts.
  int32_t ColumnStartMinutes(int32_t column) const;

 protected:
  void UpdateCellInformation(TKorvelGridCell* cell) override;
  void DrawCell(TReportCanvas& canvas, const TRect& rect, int32_t col, int32_t row) override;

 private:
  void Layout();
  void RebuildCopy(TAvailabilities& copy, const TAvailabilityList* source);
  // The day rows and quarter-hour bits the selection covers (day captions: the shown hours);
  // none while it reaches into the time row.
  struct TSelectedQuarters {
    int32_t FirstRow, LastRow, FirstBit, LastBit;
    bool WholeDay;
  };
  std::optional<TSelectedQuarters> SelectedQuarters() const;
  void Edited();

  TTournament* FTournament = nullptr;
  const TAvailabilityList* FAvailabilityList = nullptr;
  const TAvailabilityList* FPartnerAvailabilityList = nullptr;
  int32_t FStartHour = 7;
  int32_t FZoomFactor = 1;
  std::unique_ptr<TMatchList> FMatchList;
  std::unique_ptr<TAvailabilities> FEditList;
  std::unique_ptr<TAvailabilities> FPartnerList;
};
