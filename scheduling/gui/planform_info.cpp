#include "scheduling/gui/planform.h"

#include "foundation/displayformat.h"
#include "foundation/messagetext.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/availability.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "scheduling/plangridcells.h"
#include "scheduling/planinfo.h"
#include "scheduling/plantime.h"
#include "scheduling/schedulerules.h"

#include <cmath>

namespace {
// Whether one of the records of that day blocks the slot of the day.
bool RecordsBlock(TAvailabilityList& records, const TTournamentDay* day, int32_t slot, bool matchDuration) {
  if (slot < 0)
    return false;
  for (TAvailability* record : records) {
    if (DateOf(record->Date) != DateOf(day->Date))
      continue;
    record->SetConvertedBits(matchDuration);
    if (slot < AvailabilityBitCount && InAvailabilityBits(record->ConvertedBits, slot))
      return true;
  }
  return false;
}

bool SameEventAndStage(const TMatch* a, const TMatch* b) {
  const TDraw* da = a->Draw();
  const TDraw* db = b->Draw();
  return da && db && da->Event() == db->Event() && da->Stage() == db->Stage();
}

// The player's events and the undecided matches he is scheduled for: the list's tool tip.
QString PlayerHint(TPlayer* player) {
  QStringList lines;
  for (TEntry* entry : player->Entries()) {
    QString line = entry->Event() ? entry->Event()->FullName() : QString();
    if (!entry->Active())
      line += LoadStr(str::planform::NotActive);
    lines << line;
    std::vector<TMatch*> matches;
    for (TMatch* match : entry->ScheduledMatches())
      if (match->Winner() == 0)
        matches.push_back(match);
    std::stable_sort(matches.begin(), matches.end(),
                     [](const TMatch* a, const TMatch* b) { return a->PlayTime() < b->PlayTime(); });
    for (const TMatch* match : matches)
      lines << match->RoundName + QLatin1Char(' ') + FormatDateTimeDisplay(match->PlayTime()) +
                   QStringLiteral("  ") + match->Team1(false, false, true) + QStringLiteral(" - ") +
                   match->Team2(false, false, true);
  }
  return lines.join(QLatin1Char('\n'));
}
}  // namespace

void TPlanForm::FillInfo() {
  InfoRows.clear();
  const TPlanEngine& engine = Grid.PlanEngine();
  const TTournamentDay* day = engine.TournamentDay();
  if (!day) {
    SelectedInfo = -1;
    return;
  }
  TTournamenttime* slot = engine.TournamentTime();
  const int32_t x = slot ? engine.Selection.x() : -1;
  if (slot)
    AddCourtInfo(slot);
  const int32_t swaps = PlanSwapCount(engine, engine.Selection);
  if (swaps > 0)
    InfoRows.push_back({FillPlaceholders(LoadStr(str::planform::SwapCandidates), {QString::number(swaps)}),
                        {},
                        {},
                        {},
                        false,
                        TPlanPicture::SwapCandidates,
                        nullptr});
  AddEventInfo(day, x);
  for (TPlayer* player : engine.Players)
    AddPlayerInfo(player, day, x);
  if (SelectedInfo >= int32_t(InfoRows.size()))
    SelectedInfo = int32_t(InfoRows.size()) - 1;
}

void TPlanForm::AddCourtInfo(TTournamenttime* slot) {
  namespace t = str::planform;
  const QString courts = Program().CourtsTermLower;
  if (FTournament.CourtAvailability == 2) {
    InfoRows.push_back({FillPlaceholders(LoadStr(t::UnlimitedCourts), {courts}),
                        {},
                        {},
                        {},
                        false,
                        TPlanPicture::Courts,
                        nullptr});
    return;
  }
  InfoRows.push_back(
      {FillPlaceholders(LoadStr(t::CourtsAvailable), {QString::number(slot->PlanCourtsFree()),
                                                      QString::number(slot->PlanCourtsAvailable()), courts}),
       {},
       {},
       {},
       slot->PlanCourtsFree() <= 0,
       TPlanPicture::Courts,
       nullptr});
  TLocation* location = FilterLocation();
  if (!location || FilterCourt())
    return;
  const TLocationCapacity* capacity = slot->LocationCapacityList().ItemByLocation(location);
  const int32_t free = capacity ? capacity->PlanCourtsFree() : 0;
  const int32_t available = capacity ? capacity->PlanCourtsAvailable() : 0;
  InfoRows.push_back(
      {FillPlaceholders(LoadStr(t::CourtsAvailableAt),
                        {QString::number(free), QString::number(available), courts, location->Name}),
       {},
       {},
       {},
       free <= 0,
       TPlanPicture::Courts,
       nullptr});
}

void TPlanForm::AddEventInfo(const TTournamentDay* day, int32_t slot) {
  namespace t = str::planform;
  TEvent* event = FMatch->Draw() ? FMatch->Draw()->Event() : nullptr;
  if (!event)
    return;
  const QString name = event->FullName();
  if (RecordsBlock(event->Availability(), day, slot, false))
    InfoRows.push_back(
        {name + QLatin1Char(' ') + LoadStr(t::NotAvailable), {}, {}, {}, true, TPlanPicture::Event, nullptr});
  if (event->StartDate != 0 && DateOf(event->StartDate) > DateOf(day->Date))
    InfoRows.push_back({name + QLatin1Char(' ') + LoadStr(t::StartDateIs) + QLatin1Char(' ') +
                            FormatDateDisplay(event->StartDate),
                        {},
                        {},
                        {},
                        true,
                        TPlanPicture::Event,
                        nullptr});
  if (event->EndDate != 0 && DateOf(event->EndDate) < DateOf(day->Date))
    InfoRows.push_back({name + QLatin1Char(' ') + LoadStr(t::EndDateIs) + QLatin1Char(' ') +
                            FormatDateDisplay(event->EndDate),
                        {},
                        {},
                        {},
                        true,
                        TPlanPicture::Event,
                        nullptr});
}

void TPlanForm::AddPlayerInfo(TPlayer* player, const TTournamentDay* day, int32_t slot) {
  namespace t = str::planform;
  const TPlanEngine& engine = Grid.PlanEngine();
  const QString name = player->FormatName();
  const TDateTime when = engine.SelectedTime();
  const bool plannedDoubles = IsDoublesEventMatch(FMatch);
  TPlanInfoRow row{name + QLatin1Char(' ') + LoadStr(t::Available),
                   QString::number(player->ActiveEvents()),
                   QString::number(player->MaxMatchesToFinal()),
                   PlayerHint(player),
                   false,
                   player->Gender == 2 ? TPlanPicture::Woman : TPlanPicture::Man,
                   player};
  // Each reason that applies overwrites the one before it, so the last shows.
  const auto reason = [&row](const QString& text) {
    row.Text = text;
    row.Blocking = true;
  };
  const auto counts = [this, &engine](const TMatch* match) {
    return !SameEventAndStage(match, FMatch) || engine.BeforeAfterMatches.Contains(match);
  };
  const int32_t dayNumber = PlanDayNumber(day->Date);
  for (TEntry* entry : player->Entries())
    for (TMatch* match : entry->ScheduledMatches()) {
      if (match == FMatch || match->PlayTime() == 0)
        continue;
      if (match->Draw() == FMatch->Draw() && !engine.BeforeAfterMatches.Contains(match))
        continue;
      if (SinglesBeforeDoubles.Checked && slot >= 0 && PlanDayNumber(match->PlayTime()) == dayNumber) {
        const bool otherDoubles = IsDoublesEventMatch(match);
        const QPoint other = engine.Calendar().Cell(match->PlayTime());
        if ((plannedDoubles && !otherDoubles && other.x() > slot) ||
            (!plannedDoubles && otherDoubles && other.x() >= 0 && other.x() < slot))
          reason(name + QLatin1Char(' ') + LoadStr(t::SinglesBeforeDoubles));
      }
      if (PlanMinutesApart(match->PlayTime(), when) < RestTime.Value())
        reason(name + QLatin1Char(' ') + LoadStr(t::RestTime));
    }
  for (const int32_t type : {piMaxMatchesPerDay, piMaxSinglesPerDay, piMaxMatchesPerEvent})
    if (const TPlanInfo* info = engine.PlanInfoList.FindPlanInfo(player, day->Date, type)) {
      reason(info->Comment);
      break;
    }
  if (player->PlaysPreviousWeek && FTournament.PreviousWeekDate != 0 &&
      DateOf(FTournament.PreviousWeekDate) >= DateOf(day->Date))
    reason(name + QLatin1Char(' ') + LoadStr(t::PlaysPreviousWeek));
  if (RecordsBlock(player->Availability(), day, slot, true))
    reason(name + QLatin1Char(' ') + LoadStr(t::NotAvailable));
  if (slot >= 0)
    for (TEntry* entry : player->Entries())
      for (TMatch* match : entry->ScheduledMatches()) {
        if (match == FMatch || match->PlayTime() != when || !counts(match))
          continue;
        QString text = FillPlaceholders(
            LoadStr(t::Plays),
            {name, match->Draw() && match->Draw()->Event() ? match->Draw()->Event()->FullName() : QString()});
        if (!match->IsPlayerConfirmed(player))
          text += QLatin1Char('?');
        reason(text);
      }
  InfoRows.push_back(std::move(row));
}

// ---- swap candidates -----------------------------------------------------------------------------

void TPlanForm::FillSwapRows() {
  namespace t = str::planform;
  const TSwapMatch* previous = SelectedSwap >= 0 && SelectedSwap < int32_t(SwapRows.size())
                                   ? SwapRows[size_t(SelectedSwap)].Candidate
                                   : nullptr;
  SwapRows.clear();
  SelectedSwap = -1;
  const TLocation* only = SwapLocationFilter.SelectedObject<TLocation>();
  for (const auto& day : Grid.PlanEngine().SwapDays)
    for (const auto& time : day->SwapTimes)
      for (const auto& candidate : time->SwapMatches) {
        TMatch* match = candidate->Match;
        if (only && match->CalcLocation() != only)
          continue;
        TSwapRow row;
        row.Candidate = candidate.get();
        row.Draw = match->Draw() ? match->Draw()->DrawName() : QString();
        row.Round = match->RoundName;
        row.Team1 = match->Team1(false, false, true);
        row.Team2 = match->Team2(false, false, true);
        row.Time = FormatDateTimeDisplay(match->PlayTime());
        row.Court = match->Court() ? match->Court()->Name : QString();
        row.Location =
            match->Court() && match->Court()->Location() ? match->Court()->Location()->Name : QString();
        row.NewTime = FormatDateTimeDisplay(candidate->PlayTime);
        row.Type = LoadStr(candidate->SwapType == smSwap ? t::Swap : t::Shift);
        if (row.Candidate == previous)
          SelectedSwap = int32_t(SwapRows.size());
        SwapRows.push_back(std::move(row));
      }
}

void TPlanForm::SwapLocationFilterChanged() {
  FillSwapRows();
}

void TPlanForm::SwapPageOpened() {
  if (SwapLocationFilter.Count() == 0) {
    SwapLocationFilter.AddObject(LoadStr(str::planform::All), nullptr);
    for (TLocation* location : FTournament.Locations())
      SwapLocationFilter.AddObject(location->Name, location, int32_t(TPlanPicture::Location));
    SwapLocationFilter.ItemIndex = 0;
  }
  if (SwapLocationFilter.ItemIndex <= 0 && FilterLocation()) {
    SwapLocationFilter.SelectObject(FilterLocation());
    FillSwapRows();
  }
}

int32_t TPlanForm::SwapRowOfCell(int32_t col, int32_t row) const {
  const TPlanEngine& engine = Grid.PlanEngine();
  const QPoint cell = TPlanGrid::EngineCell(col, row);
  if (PlanSwapCount(engine, cell) == 0)
    return -1;
  const TDateTime when = engine.Calendar().CellDateTime(cell);
  for (size_t i = 0; i < SwapRows.size(); ++i)
    if (SwapRows[i].Candidate->Match->PlayTime() == when)
      return int32_t(i);
  return -1;
}
