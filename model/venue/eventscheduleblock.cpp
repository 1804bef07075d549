#include "model/venue/eventscheduleblock.h"

#include "foundation/displayformat.h"
#include "foundation/numeric.h"
#include "model/events/event.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/venue/court.h"
#include "model/venue/eventpart.h"
#include "model/venue/eventschedule.h"
#include "model/venue/eventscheduleitem.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"

namespace {
// Nothing is planned to start at or after this time of day.
const TDateTime DayEnd = EncodeTime(23, 45, 0, 0);

int32_t CompareTime(TDateTime a, TDateTime b) {
  return CompareInt(DateTimeToMSecs(a), DateTimeToMSecs(b));
}

TDateTime AddMinutes(TDateTime value, int32_t minutes) {
  return value + minutes / MinutesPerDay;
}

TDateTime BlockDate(const TEventScheduleBlock* block) {
  const TEventSchedule* schedule = block->EventSchedule();
  return schedule && schedule->TournamentDay ? DateOf(schedule->TournamentDay->Date) : 0;
}

int32_t CompareBlocks(const TEventScheduleBlock* a, const TEventScheduleBlock* b) {
  if (const int32_t c = CompareTime(BlockDate(a), BlockDate(b)))
    return c;
  return CompareTime(a->StartTime, b->StartTime);
}

// How many parts an event of `duration` minutes needs for blocks of `maxDuration`: 1, 2 or 4.
int32_t NumParts(int32_t duration, int32_t maxDuration) {
  int32_t n = 1;
  if (duration > maxDuration)
    n = 2;
  if (Round(static_cast<double>(duration) / n) > maxDuration)
    n *= 2;
  return n;
}

// The number of entries from the first of `fitting` on whose mats are neighbours in the
// tournament's court order.
int32_t AdjacentRun(const TAvailableCourtTimesList& fitting, const TTournament& tournament) {
  if (fitting.IsEmpty())
    return 0;
  int32_t run = 1;
  int32_t previous = tournament.Courts().IndexOf(fitting[0]->Court);
  for (int32_t i = 1; i < fitting.Count(); ++i) {
    const int32_t position = tournament.Courts().IndexOf(fitting[i]->Court);
    if (previous < 0 || position != previous + 1)
      break;
    ++run;
    previous = position;
  }
  return run;
}
}  // namespace

TEventScheduleBlock::TEventScheduleBlock(TCollectionBase* collection)
    : TEntity(collection, 0), FAvailableCourtTimes(std::make_unique<TAvailableCourtTimes>(nullptr)) {}

TEventScheduleBlock::~TEventScheduleBlock() = default;

void TEventScheduleBlock::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveEventScheduleBlock);
}

void TEventScheduleBlock::Delete() {
  while (!FEventScheduleItems.IsEmpty())
    FEventScheduleItems.First()->Delete();
  while (!FEventParts.IsEmpty())
    FEventParts.First()->Delete();
  SetEventSchedule(nullptr);
  while (!FEvents.IsEmpty()) {
    TEvent* event = FEvents.Last();
    event->SetBlock(nullptr);
    event->Save();
  }
  FAvailableCourtTimes->Clear();
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteEventScheduleBlock);
}

void TEventScheduleBlock::SetEventSchedule(TEventSchedule* value) {
  MoveReference(
      this, FEventSchedule, value, [](TEventSchedule * schedule) -> auto& { return schedule->Blocks(); });
}

void TEventScheduleBlock::Clear() {
  while (!FEventScheduleItems.IsEmpty())
    FEventScheduleItems.First()->Delete();
}

QString TEventScheduleBlock::AsString() const {
  return FormatDateTime(QStringLiteral("t"), StartTime);
}

QString TEventScheduleBlock::AsDateString() const {
  const TEventSchedule* schedule = FEventSchedule;
  const QString day = schedule && schedule->TournamentDay ? schedule->TournamentDay->AsString() : QString();
  return day + QLatin1Char(' ') + AsString();
}

int32_t TEventScheduleBlock::TotalDuration() const {
  int32_t total = 0;
  for (const TEvent* event : FEvents)
    total += event->Duration;
  return total;
}

double TEventScheduleBlock::Progress() const {
  int64_t results = 0, matches = 0;
  for (const TEvent* event : FEvents) {
    results += event->DrawStats().NumResults;
    matches += event->DrawStats().NumMatches;
  }
  return matches == 0 ? 0.0 : static_cast<double>(results) / static_cast<double>(matches);
}

// ---- building the plan ---------------------------------------------------------------------------

void TEventScheduleBlock::MakeSchedule() {
  TTournament* tournament = Tournament();
  if (!tournament)
    return;
  FEvents.SortNumEntries();
  while (!FEventParts.IsEmpty())
    FEventParts.First()->Delete();
  for (TEvent* event : FEvents) {
    while (!event->EventParts().IsEmpty())
      event->EventParts().First()->Delete();
    if (event->TotalMatches == 0)
      continue;
    const int32_t parts = NumParts(event->Duration, MaxDuration);
    const int32_t actual = event->Duration / parts;
    const int32_t planned = (actual + 14) / 15 * 15;
    for (int32_t k = 1; k <= parts; ++k) {
      TEventPart* part = tournament->EventParts().Add();
      part->SetBlock(this);
      part->SetEvent(event);
      part->PartNr = k;
      part->TotalParts = parts;
      part->Duration = planned;
      part->ActualDuration = actual;
      part->Save();
    }
  }

  TEventPartList work;
  for (TEventPart* part : FEventParts)
    work.Add(part);
  work.Sort();
  while (!work.IsEmpty()) {
    TEventPartList group;
    const TEvent* event = work[0]->Event();
    while (!work.IsEmpty() && work[0]->Event() == event) {
      group.Add(work[0]);
      work.Delete(0);
    }
    TItemList<TCourt> mats;
    if (event && event->Location) {
      for (TCourt* court : event->Location->Courts())
        mats.Add(court);
    } else {
      const int32_t numCourts = FEventSchedule ? FEventSchedule->NumCourts : 0;
      for (TCourt* court : tournament->Courts()) {
        if (mats.Count() >= numCourts)
          break;
        mats.Add(court);
      }
    }
    CalculateAvailableCourtTimes(mats);
    PlaceEventParts(group);
  }
}

void TEventScheduleBlock::CalculateAvailableCourtTimes(const TItemList<TCourt>& mats) {
  FAvailableCourtTimes->Clear();
  const auto record = [this](TCourt* mat, TDateTime start, TDateTime end) {
    TAvailableCourtTime* period = FAvailableCourtTimes->Add();
    period->Court = mat;
    period->StartTime = start;
    period->EndTime = end;
  };
  for (TCourt* mat : mats) {
    TEventScheduleItemList items;
    if (FEventSchedule)
      for (TEventScheduleBlock* block : FEventSchedule->Blocks())
        for (TEventScheduleItem* item : block->EventScheduleItems())
          if (item->Court == mat && CompareTime(item->EndTime, StartTime) >= 0)
            items.Add(item);
    items.SortTime();
    TDateTime freeStart = TimeOf(StartTime);
    for (const TEventScheduleItem* item : items) {
      const TDateTime start = TimeOf(item->StartTime);
      if (CompareTime(freeStart, start) >= 0) {
        freeStart = TimeOf(item->EndTime);
      } else if (CompareTime(start, DayEnd) < 0) {
        record(mat, freeStart, start);
        freeStart = TimeOf(item->EndTime);
      }
    }
    if (CompareTime(freeStart, DayEnd) < 0)
      record(mat, freeStart, DayEnd);
  }
}

void TEventScheduleBlock::PlaceEventParts(const TItemList<TEventPart>& parts) {
  TTournament* tournament = Tournament();
  if (!tournament || parts.IsEmpty())
    return;
  const int32_t count = parts.Count();
  const int32_t length = parts[0]->Duration;
  TAvailableCourtTimesList candidates;
  for (TAvailableCourtTime* period : *FAvailableCourtTimes)
    if (period->Duration() >= length)
      candidates.Add(period);
  if (candidates.IsEmpty())
    return;
  candidates.SortTime();

  TDateTime trialStart = candidates[0]->StartTime;
  for (;;) {
    const TDateTime trialEnd = AddMinutes(trialStart, length);
    TAvailableCourtTimesList fitting;
    for (TAvailableCourtTime* period : candidates)
      if (period->IsAvailable(trialStart, trialEnd))
        fitting.Add(period);
    if (count > 1) {
      fitting.SortCourt();
      while (!fitting.IsEmpty() && AdjacentRun(fitting, *tournament) < count)
        fitting.Delete(0);
    }
    if (fitting.Count() >= count) {
      for (int32_t k = 0; k < count; ++k) {
        TEventScheduleItem* item = tournament->EventScheduleItems().Add();
        item->SetBlock(this);
        item->StartTime = trialStart;
        item->EndTime = trialEnd;
        item->Court = fitting[k]->Court;
        item->Save();
        parts[k]->SetEventScheduleItem(item);
        parts[k]->Save();
      }
      return;
    }
    // The next later start among the candidates, the last one included.
    const TAvailableCourtTime* next = nullptr;
    for (const TAvailableCourtTime* period : candidates)
      if (CompareTime(period->StartTime, trialStart) > 0) {
        next = period;
        break;
      }
    if (!next)
      return;
    trialStart = next->StartTime;
  }
}

// ---- sorting -----------------------------------------------------------------------------------

void TEventScheduleBlocks::Sort() {
  ExchangeSort(
      Count(), [this](int32_t i) { return Items(i); }, [this](int32_t i, int32_t j) { Exchange(i, j); },
      CompareBlocks);
}

void TEventScheduleBlockList::Sort() {
  ExchangeSortList(*this, CompareBlocks);
}
