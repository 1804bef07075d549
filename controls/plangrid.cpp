#include "controls/plangrid.h"

#include "foundation/displayformat.h"
#include "model/kernel/tournament.h"
#include "model/venue/tournamentday.h"

TPlanGrid::TPlanGrid() : FPlanEngine(std::make_unique<TPlanEngine>()) {
  SetRows(11);
  SetColumns(11);
}

TPlanGrid::~TPlanGrid() = default;

void TPlanGrid::SetTournament(TTournament* value) {
  FTournament = value;
  if (!value) {
    Invalidate();
    return;
  }
  LayOutCells(value->TournamentDays().NrOfTimesPerDay() + 1, value->TournamentDays().Count() + 1, {100}, 17,
              {55}, 17);
  for (int32_t r = 0; r < Rows(); ++r)
    for (int32_t c = 0; c < Columns(); ++c) {
      TKorvelGridCell* cell = GetCell(c, r);
      TKorvelGridCellItem* item = cell->Items().At(0);
      if (r == 0 && c > 0) {
        item->FontRotation = 2700;
      } else if (r > 0 && c > 0) {
        item->HorizontalAlignment = haCenter;
        item->VerticalAlignment = vaCenter;
        item->FontSize = 7;
      }
      // The day caption's second item carries the picture of a day with an untimed match.
      if (c == 0 && r > 0)
        cell->Items().Add()->HorizontalAlignment = haRight;
    }
  FPlanEngine->SetTournament(value);
  Invalidate();
}

void TPlanGrid::SetRestTime(int32_t value) {
  FRestTime = value;
  FPlanEngine->SetRestTime(value);
  Invalidate();
}

void TPlanGrid::SetMaxMatchesPerDay(int32_t value) {
  FMaxMatchesPerDay = value;
  FPlanEngine->SetMaxMatchesPerDay(value);
  Invalidate();
}

void TPlanGrid::SetMaxMatchesPerEvent(int32_t value) {
  FMaxMatchesPerEvent = value;
  FPlanEngine->SetMaxMatchesPerEvent(value);
  Invalidate();
}

void TPlanGrid::SetEventMaxMatchesPeriod(int32_t value) {
  FEventMaxMatchesPeriod = value;
  FPlanEngine->SetEventMaxMatchesPeriod(value);
  Invalidate();
}

void TPlanGrid::SetMaxSinglesPerDay(int32_t value) {
  FMaxSinglesPerDay = value;
  FPlanEngine->SetMaxSinglesPerDay(value);
  Invalidate();
}

void TPlanGrid::SetSinglesBeforeDoubles(bool value) {
  FSinglesBeforeDoubles = value;
  FPlanEngine->SetSinglesBeforeDoubles(value);
  Invalidate();
}

void TPlanGrid::SetForcePlanning(bool value) {
  FForcePlanning = value;
  FPlanEngine->SetForcePlanning(value);
  Invalidate();
}

TDateTime TPlanGrid::Day() const {
  if (!FTournament || Row() < 1 || Row() > FTournament->TournamentDays().Count())
    return 0;
  return FTournament->TournamentDays()[Row() - 1]->Date;
}

void TPlanGrid::SetDay(TDateTime value) {
  if (!FTournament)
    return;
  const TTournamentDays& days = FTournament->TournamentDays();
  for (int32_t y = 0; y < days.Count(); ++y)
    if (days[y]->Date == value) {
      SetRow(y + 1);
      return;
    }
}

TDateTime TPlanGrid::Time() const {
  if (!FTournament || Row() < 1 || Row() > FTournament->TournamentDays().Count() || Col() < 1)
    return 0;
  const TTournamentTimes& times = FTournament->TournamentDays()[Row() - 1]->TournamentTimes();
  return Col() - 1 < times.Count() ? times[Col() - 1]->Time : 0;
}

bool TPlanGrid::GotoFirstAvailableTime() {
  if (!FPlanEngine->GotoFirstAvailableTime())
    return false;
  BeginUpdate();
  SetCol(FPlanEngine->Selection.x() + 1);
  SetRow(FPlanEngine->Selection.y() + 1);
  EndUpdate();
  return true;
}

void TPlanGrid::GotoExistingTime() {
  if (!FPlanEngine->Match() || !PlanCellValid(FPlanEngine->MatchCurrentXY))
    return;
  BeginUpdate();
  SetCol(FPlanEngine->MatchCurrentXY.x() + 1);
  SetRow(FPlanEngine->MatchCurrentXY.y() + 1);
  EndUpdate();
}

bool TPlanGrid::PlanningValid() {
  FPlanEngine->Selection = EngineCell(Col(), Row());
  return FPlanEngine->PlanningValid();
}

void TPlanGrid::UpdateCellInformation(TKorvelGridCell* cell) {
  const int32_t c = cell->Col();
  const int32_t r = cell->Row();
  if (cell->Items().Count() == 0 || !FTournament)
    return;
  TKorvelGridCellItem& item = *cell->Items().At(0);
  const TTournamentDays& days = FTournament->TournamentDays();
  if (c == 0 && r >= 1) {
    if (r - 1 < days.Count())
      item.Text = QLatin1Char(' ') + FormatDayDate(days[r - 1]->Date);
    if (cell->Items().Count() > 1) {
      const std::vector<bool>& unknown = FPlanEngine->MatchUnknownTime;
      const bool marked = r - 1 < static_cast<int32_t>(unknown.size()) && unknown[size_t(r - 1)];
      cell->Items().At(1)->ImageIndex = marked ? PlanImageIndex : -1;
    }
    return;
  }
  if (r == 0 && c >= 1) {
    const int32_t day = Row() >= 1 && Row() <= days.Count() ? Row() - 1 : 0;
    item.Text.clear();
    if (day < days.Count() && c - 1 < days[day]->TournamentTimes().Count())
      item.Text = QLatin1Char(' ') + days[day]->TournamentTimes()[c - 1]->AsString();
    return;
  }
  if (r < 1 || c < 1)
    return;
  const TPlanGridCell look = PlanGridCell(*FPlanEngine, EngineCell(c, r), Colors);
  cell->Color = ColorFromBGR(unsigned(look.Color));
  cell->ShowBottomRightColor = look.ShowBottomRightColor;
  cell->BottomRightColor = ColorFromBGR(unsigned(look.BottomRightColor));
  item.Text = look.Text;
  item.FontBold = look.Bold;
  item.ImageIndex = look.PlanImage && FImageList ? PlanImageIndex : -1;
}
