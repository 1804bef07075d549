#include "scheduling/courtusagetotals.h"

#include "foundation/displayformat.h"
#include "foundation/messagetext.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/venue/courtavailability.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "scheduling/plantime.h"

#include <algorithm>

void TCourtUsageTotals::SetTournament(TTournament* value) {
  FTournament = value;
  if (value)
    UpdatePlanCourts(nullptr, nullptr);
  else
    Recalculate();
}

void TCourtUsageTotals::SetLocation(TLocation* value) {
  FLocation = value;
  UpdatePlanCourts(value, nullptr);
}

void TCourtUsageTotals::UpdatePlanCourts(TLocation* location, TCourt* court) {
  PlanCourts.Clear();
  if (court)
    PlanCourts.Add(court);
  else if (location)
    for (TCourt* c : location->Courts())
      PlanCourts.Add(c);
  else if (FTournament)
    for (TCourt* c : FTournament->Courts())
      PlanCourts.Add(c);
  Recalculate();
}

void TCourtUsageTotals::Recalculate() {
  Capacity = 0;
  UsedCourts = 0;
  if (!FTournament)
    return;
  // Courts counted one by one read their plan bits, which follow their availability records.
  if (FTournament->CourtAvailability == 1)
    for (TCourt* court : FTournament->Courts())
      court->SetConvertedBits();
  CalculateCourtAvailability(*FTournament, PlanCourts, FLocation);
  const int32_t mode = FTournament->CourtAvailability;
  for (TTournamentDay* day : FTournament->TournamentDays())
    for (const TTournamenttime* slot : day->TournamentTimes()) {
      if (mode == 0 || mode == 1)
        Capacity += slot->PlanCourtsAvailable();
      else if (mode == 2)
        Capacity = UnlimitedCapacity;
      if (mode >= 0 && mode <= 2)
        UsedCourts += slot->PlanCourtsUsed;
    }
}

// ---- the grid's cells ---------------------------------------------------------------------

namespace {
constexpr TColor kCourtUsageWhite = 0xFFFFFF;

const TTournamentDay* DayOfRow(const TTournament* tournament, int32_t row) {
  if (!tournament || row < 1 || row > tournament->TournamentDays().Count())
    return nullptr;
  return tournament->TournamentDays()[row - 1];
}

const TTournamenttime* SlotOfColumn(const TTournamentDay* day, int32_t col) {
  if (!day || col < 2 || col - 2 >= day->TournamentTimes().Count())
    return nullptr;
  return day->TournamentTimes()[col - 2];
}

bool HoldsPlayTime(const TMatchList& matches, const TTournamentDay* day, const TTournamenttime* slot) {
  const int32_t dayNumber = PlanDayNumber(day->Date);
  const int32_t minute = PlanMinuteOfDay(slot->Time);
  for (const TMatch* match : matches)
    if (match->PlayTime() != 0 && PlanDayNumber(match->PlayTime()) == dayNumber &&
        PlanMinuteOfDay(match->PlayTime()) == minute)
      return true;
  return false;
}
}  // namespace

TCourtUsageCell CourtUsageCell(const TCourtUsageTotals& totals, int32_t row, int32_t col, int32_t currentRow,
                               TCourtUsageType type, const TCourtUsageColors& colors,
                               const TMatchList& scheduledMatches) {
  namespace t = str::courtusage;
  TCourtUsageCell cell;
  const TTournament* tournament = totals.Tournament();
  if (!tournament)
    return cell;
  const bool unlimited = tournament->CourtAvailability == 2;
  const QString blank(QLatin1Char(' '));
  if (row == 0) {
    if (col == 0) {
      const QString capacity = unlimited ? LoadStr(t::Unlimited) : QString::number(totals.Capacity);
      cell.Text = blank + FillPlaceholders(LoadStr(t::Capacity), {capacity}) + QStringLiteral("\r\n") +
                  blank + FillPlaceholders(LoadStr(t::Used), {QString::number(totals.UsedCourts)});
      return cell;
    }
    cell.Rotated = true;
    if (col == 1) {
      cell.Text = blank + LoadStr(t::Total);
      return cell;
    }
    if (const TTournamenttime* slot = SlotOfColumn(DayOfRow(tournament, currentRow), col))
      cell.Text = blank + slot->AsString();
    return cell;
  }
  const TTournamentDay* day = DayOfRow(tournament, row);
  if (!day)
    return cell;
  if (col == 0) {
    cell.Text = blank + FormatDayDate(day->Date);
    cell.SingleLine = true;
    return cell;
  }
  const QString star(QLatin1Char('*'));
  if (col == 1) {
    if (type == cuFree)
      cell.Text = unlimited ? star : QString::number(day->FreeCourts());
    else
      cell.Text = QString::number(day->UsedCourts());
    return cell;
  }
  const TTournamenttime* slot = SlotOfColumn(day, col);
  if (!slot)
    return cell;
  if (type == cuFree)
    cell.Text = unlimited ? star : QString::number(slot->PlanCourtsFree());
  else
    cell.Text = QString::number(unlimited ? slot->TotalCourtsUsed : slot->PlanCourtsUsed);
  cell.Color = kCourtUsageWhite;
  if (slot->PlanCourtsFree() == 0)
    cell.Color = colors.CourtsBusy;
  if (slot->PlanCourtsFree() < 0)
    cell.Color = colors.CourtsTooBusy;
  if (slot->PlanCourtsAvailable() > 0) {
    cell.FontColor = 0;
  } else {
    cell.Color = colors.NoCourts;
    cell.FontColor = kCourtUsageWhite;
    if (cell.Text == QLatin1String("0"))
      cell.Text.clear();
  }
  if (HoldsPlayTime(scheduledMatches, day, slot))
    cell.Color = colors.CurrentSchedule;
  return cell;
}

QPoint FirstCourtUsageSlot(const TTournament& tournament) {
  const TTournamentDays& days = tournament.TournamentDays();
  for (int32_t y = 0; y < days.Count(); ++y) {
    const TTournamentTimes& times = days[y]->TournamentTimes();
    for (int32_t x = 0; x < times.Count(); ++x)
      if (times[x]->PlanCourtsFree() > 0)
        return QPoint(x, y);
  }
  return QPoint(-1, -1);
}

TCourtUsageScale CourtUsageScale(const TTournament& tournament, int32_t dayIndex) {
  TCourtUsageScale scale;
  const TTournamentDays& days = tournament.TournamentDays();
  int32_t top = 1;
  if (dayIndex >= 0 && dayIndex < days.Count())
    for (const TTournamenttime* slot : days[dayIndex]->TournamentTimes()) {
      if (tournament.CourtAvailability == 2)
        top = std::max({top, slot->PlanCourtsUsed + 1, slot->TotalCourtsUsed + 1});
      else
        top = std::max({top, slot->PlanCourtsAvailable(), slot->PlanCourtsUsed});
    }
  scale.Step = top <= 10 ? 1 : top <= 20 ? 2 : 5;
  scale.Max = (top + scale.Step - 1) / scale.Step * scale.Step;
  return scale;
}
