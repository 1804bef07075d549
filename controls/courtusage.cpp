#include "controls/courtusage.h"

#include "model/kernel/tournament.h"
#include "model/venue/tournamentday.h"

TCourtUsage::TCourtUsage() {
  SetRows(1);
  SetColumns(2);
}

void TCourtUsage::SetTournament(TTournament* value) {
  if (!value) {
    FTotals.SetTournament(nullptr);
    Invalidate();
    return;
  }
  FTotals.SetTournament(value);
  Layout();
  Invalidate();
}

void TCourtUsage::Layout() {
  const TTournament* tournament = FTotals.Tournament();
  LayOutCells(tournament->TournamentDays().NrOfTimesPerDay() + 2, tournament->TournamentDays().Count() + 1,
              {85, 24}, 17, {50}, 17);
  for (int32_t r = 0; r < Rows(); ++r)
    for (int32_t c = 1; c < Columns(); ++c) {
      TKorvelGridCellItem* item = GetCell(c, r)->Items().At(0);
      if (r == 0)
        item->FontRotation = 2700;
      else
        item->HorizontalAlignment = haCenter;
    }
}

void TCourtUsage::SetLocation(TLocation* value) {
  FTotals.SetLocation(value);
  Invalidate();
}

void TCourtUsage::SetCourtUsageType(TCourtUsageType value) {
  FCourtUsageType = value;
  Invalidate();
}

void TCourtUsage::UpdatePlanCourts(TLocation* location, TCourt* court) {
  FTotals.UpdatePlanCourts(location, court);
  Invalidate();
}

void TCourtUsage::Recalculate() {
  FTotals.Recalculate();
  Invalidate();
}

TTournamentDay* TCourtUsage::TournamentDay() const {
  const TTournament* tournament = FTotals.Tournament();
  if (!tournament || Row() < 1 || Row() > tournament->TournamentDays().Count())
    return nullptr;
  return tournament->TournamentDays()[Row() - 1];
}

TTournamenttime* TCourtUsage::TournamentTime() const {
  TTournamentDay* day = TournamentDay();
  if (!day || Col() < 2 || Col() - 2 >= day->TournamentTimes().Count())
    return nullptr;
  return day->TournamentTimes()[Col() - 2];
}

bool TCourtUsage::GotoFirstAvailableTime() {
  const TTournament* tournament = FTotals.Tournament();
  if (!tournament)
    return false;
  const QPoint slot = FirstCourtUsageSlot(*tournament);
  if (slot.x() < 0)
    return false;
  BeginUpdate();
  SetRow(slot.y() + 1);
  SetCol(slot.x() + 2);
  EndUpdate();
  return true;
}

void TCourtUsage::UpdateCellInformation(TKorvelGridCell* cell) {
  if (cell->Items().Count() == 0)
    return;
  const TCourtUsageCell look =
      CourtUsageCell(FTotals, cell->Row(), cell->Col(), Row(), FCourtUsageType, Colors, ScheduledMatches);
  TKorvelGridCellItem& item = *cell->Items().At(0);
  item.Text = look.Text;
  item.MultiLine = !look.SingleLine;
  item.FontColor = ColorFromBGR(unsigned(look.FontColor));
  if (cell->Row() >= 1 && cell->Col() >= 2)
    cell->Color = ColorFromBGR(unsigned(look.Color));
}
