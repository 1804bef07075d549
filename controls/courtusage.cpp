#include "controls/courtusage.h"

#include "foundation/gui/reportcanvas.h"
#include "model/kernel/tournament.h"
#include "model/venue/tournamentday.h"

#include <algorithm>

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
  const int32_t days = tournament->TournamentDays().Count();
  LayOutCells(tournament->TournamentDays().NrOfTimesPerDay() + 2, days + 1, {DayColumnWidth(), 24}, 17, {50},
              17);
  for (int32_t r = 0; r < Rows(); ++r)
    for (int32_t c = 1; c < Columns(); ++c) {
      TKorvelGridCellItem* item = GetCell(c, r)->Items().At(0);
      if (r == 0)
        item->FontRotation = 2700;
      else
        item->HorizontalAlignment = haCenter;
    }
  // A row or column picked in an earlier tournament may lie beyond this one's days and slots:
  // the header's times and the graph follow the current row's day.
  if (days > 0 && Row() > days)
    SetRow(1);
  if (Col() > Columns() - 1)
    SetCol(Columns() - 1);
}

// 85 pixels, or more where the font needs it for a day's whole date and the corner's counts.
int32_t TCourtUsage::DayColumnWidth() {
  TDisplayPage page;
  TReportCanvas canvas(&page);
  PrepareCanvas(canvas);
  int32_t widest = 0;
  for (int32_t r = 0; r <= FTotals.Tournament()->TournamentDays().Count(); ++r) {
    const QString text = CourtUsageCell(FTotals, r, 0, Row(), FCourtUsageType, Colors, ScheduledMatches).Text;
    for (const QString& line : text.split(QStringLiteral("\r\n")))
      widest = std::max(widest, int32_t(canvas.TextWidth(line)));
  }
  // One pixel of the text box and one of the frame line on each side, and a little air.
  return std::max(85, widest + 6);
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
