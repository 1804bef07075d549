#include "model/venue/eventschedule.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/eventscheduleitem.h"

#include <algorithm>

TEventSchedule::TEventSchedule(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEventSchedule::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveEventSchedule);
}

void TEventSchedule::Delete() {
  while (!FBlocks.IsEmpty())
    FBlocks.First()->Delete();
  TournamentDay = nullptr;
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteEventSchedule);
}

void TEventSchedule::Clear() {
  for (TEventScheduleBlock* block : FBlocks)
    block->Clear();
}

bool TEventSchedule::IsUsed() const {
  for (TEventScheduleBlock* block : FBlocks)
    for (const TEventScheduleItem* item : block->EventScheduleItems())
      if (!item->EventParts().IsEmpty())
        return true;
  return false;
}

TDateTime TEventSchedule::StartTime() const {
  if (FBlocks.IsEmpty())
    return EncodeTime(9, 0, 0, 0);
  const auto ms = [](TDateTime value) { return DateTimeToTimeStamp(value); };
  TDateTime earliest = FBlocks.First()->StartTime;
  for (const TEventScheduleBlock* block : FBlocks) {
    const TTimeStamp a = ms(block->StartTime), b = ms(earliest);
    if (a.Date < b.Date || (a.Date == b.Date && a.Time < b.Time))
      earliest = block->StartTime;
  }
  const TDateTime latest = EncodeTime(23, 45, 0, 0);
  return DateTimeToTimeStamp(earliest).Time > DateTimeToTimeStamp(latest).Time ? latest : earliest;
}

TDateTime TEventSchedule::EndTime() const {
  return EncodeTime(23, 0, 0, 0);
}

TEventSchedule* TEventSchedules::ItemByDay(const TTournamentDay* day) const {
  if (!day)
    return nullptr;
  for (TEventSchedule* schedule : *this)
    if (schedule->TournamentDay == day)
      return schedule;
  return nullptr;
}
