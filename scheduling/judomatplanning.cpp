#include "scheduling/judomatplanning.h"

#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/events/eventsettings.h"
#include "model/formats/drawformat.h"
#include "model/formats/league.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/tournament.h"
#include "model/venue/court.h"
#include "model/venue/eventpart.h"
#include "model/venue/eventschedule.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/eventscheduleitem.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "scheduling/judoplanning.h"

#include <algorithm>
#include <cmath>

namespace {

QString ShortTimeText(TDateTime time) {
  return FormatDateTime(QStringLiteral("t"), time);
}

int64_t MSecs(TDateTime time) {
  return DateTimeToMSecs(time);
}

// The items of one mat over all blocks of a schedule, by start time.
std::vector<TEventScheduleItem*> MatItems(const TEventSchedule& schedule, const TCourt* mat) {
  std::vector<TEventScheduleItem*> items;
  for (TEventScheduleBlock* block : schedule.Blocks())
    for (TEventScheduleItem* item : block->EventScheduleItems())
      if (item->Court == mat)
        items.push_back(item);
  std::stable_sort(items.begin(), items.end(), [](const TEventScheduleItem* a, const TEventScheduleItem* b) {
    return MSecs(a->StartTime) < MSecs(b->StartTime);
  });
  return items;
}

// A part may not be played before the start of its event's block.
bool PartsStartInTime(const TEventScheduleItem& item, TDateTime time, IUserInterface& ui) {
  for (const TEventPart* part : item.EventParts()) {
    const TEvent* event = part->Event();
    if (event && event->Block() && MSecs(event->Block()->StartTime) > MSecs(time)) {
      ui.ShowMessage(TMessageKind::Error, JudoText(str::judomat::BeforeBlockStart,
                                                       {event->FullName(), ShortTimeText(event->Block()->StartTime)}));
      return false;
    }
  }
  return true;
}

// The parts of `from` go to `to`, each saved.
void MoveParts(TEventScheduleItem* from, TEventScheduleItem* to) {
  const std::vector<TEventPart*> parts(from->EventParts().begin(), from->EventParts().end());
  for (TEventPart* part : parts) {
    part->SetEventScheduleItem(to);
    part->Save();
  }
}

}  // namespace

QString JudoText(const TStringEntry& entry, std::initializer_list<QString> values) {
  QString text = LoadStr(entry);
  qsizetype from = 0;
  for (const QString& value : values) {
    const qsizetype s = text.indexOf(QLatin1String("%s"), from);
    const qsizetype d = text.indexOf(QLatin1String("%d"), from);
    const qsizetype at = s < 0 ? d : (d < 0 ? s : std::min(s, d));
    if (at < 0)
      break;
    text.replace(at, 2, value);
    from = at + value.size();
  }
  return text;
}

QString FormatJudoDuration(int32_t minutes) {
  return QString::asprintf("%d:%.02d", minutes / 60, minutes % 60);
}

int32_t RoundUpToQuarter(int32_t minutes) {
  if (minutes <= 0)
    return minutes;
  return (minutes + 14) / 15 * 15;
}

int32_t JudoMatDuration(int32_t totalMinutes, int32_t mats) {
  if (mats <= 0)
    return -1;
  const int32_t perMat = totalMinutes <= 0 ? 0 : (totalMinutes + mats - 1) / mats;
  return RoundUpToQuarter(perMat);
}

int32_t JudoExpectedPlayers(int32_t players, int32_t withdrawals) {
  // In integers: 20 × 0.9 as a double lands just above 18 and would round up to 19.
  const int64_t kept = int64_t{players} * (100 - std::clamp(withdrawals, 0, 100));
  return int32_t((kept + 99) / 100);
}

void CalculateJudoEvent(TEvent* event, int32_t withdrawals) {
  if (!event)
    return;
  const int32_t n = JudoExpectedPlayers(event->NumCompleteTeams(), withdrawals);
  TDrawFormat* format = event->GetDrawFormat();
  const TDrawFormatItem* item = n >= 2 && format ? format->FindItem(n, 1) : nullptr;
  TEventSettings settings;
  TJudoPlanning::SetDrawSettings(settings, item, n, event);
  event->CalculateMatches(&settings);
}

TDateTime AddMinutes(TDateTime time, int32_t minutes) {
  return time + minutes / MinutesPerDay;
}

int32_t MinutesBetween(TDateTime from, TDateTime to) {
  return int32_t(std::llround(double(MSecs(to) - MSecs(from)) / 60000.0));
}

TJudoBlockRow JudoBlockRow(const TEventScheduleBlock& block, int32_t position, int32_t mats) {
  TJudoBlockRow row;
  const TEventSchedule* schedule = block.EventSchedule();
  if (mats < 0)
    mats = schedule ? schedule->NumCourts : 0;
  const int32_t total = block.TotalDuration();
  const int32_t perMat = JudoMatDuration(total, mats);
  row.Caption = QString::number(position);
  if (schedule && schedule->TournamentDay)
    row.Day = schedule->TournamentDay->AsString();
  if (total > 0)
    row.TotalDuration = FormatJudoDuration(total);
  // Without mats there is no time per mat: both columns stay empty.
  if (perMat >= 0)
    row.Duration = FormatJudoDuration(perMat);
  row.Start = ShortTimeText(block.StartTime);
  if (perMat >= 0)
    row.End = ShortTimeText(AddMinutes(block.StartTime, perMat));
  row.WeighIn = ShortTimeText(block.WeighStart) + QStringLiteral(" - ") + ShortTimeText(block.WeighFinish);
  return row;
}

TJudoEventRow JudoEventRow(const TEvent& event) {
  TJudoEventRow row;
  row.Caption = event.FullName();
  if (const TEventScheduleBlock* block = event.Block()) {
    const TEventSchedule* schedule = block->EventSchedule();
    row.Block = (schedule && schedule->TournamentDay ? schedule->TournamentDay->AsString() : QString()) +
                u' ' + ShortTimeText(block->StartTime);
  }
  const TEventScheduleItem* last = nullptr;
  for (const TEventPart* part : event.EventParts())
    if (part->EventScheduleItem())
      last = part->EventScheduleItem();
  if (last) {
    row.Start = FormatTimeDisplay(last->StartTime);
    row.End = FormatTimeDisplay(last->EndTime);
  }
  row.ContestTime = QString::number(event.ContestTime);
  row.Players = QString::number(event.NumCompleteTeams());
  row.Approved = QString::number(event.NumWeightChecked());
  row.Matches = QString::number(event.TotalMatches);
  if (event.Duration >= 1)
    row.Duration = FormatJudoDuration(event.Duration);
  if (event.Location)
    row.Location = event.Location->Name;
  return row;
}

QString JudoItemStatus(const TEventScheduleItem& item) {
  QString text = ShortTimeText(item.StartTime) + QStringLiteral(" - ") + ShortTimeText(item.EndTime) +
                 QStringLiteral(": ");
  for (const TEventPart* part : item.EventParts())
    if (const TEvent* event = part->Event())
      text += event->FullName() + u' ' + JudoText(str::judomat::Approved, {QString::number(event->NumWeightChecked())}) +
              QStringLiteral("   ");
  return text;
}

std::vector<TEventSchedule*> EnsureDaySchedules(TTournament& tournament) {
  std::vector<TEventSchedule*> schedules;
  for (TTournamentDay* day : tournament.TournamentDays()) {
    TEventSchedule* schedule = tournament.EventSchedules().ItemByDay(day);
    if (!schedule) {
      schedule = tournament.EventSchedules().Add();
      schedule->TournamentDay = day;
      schedule->NumCourts = tournament.Courts().Count();
      schedule->Save();
      TEventScheduleBlock* block = tournament.EventScheduleBlocks().Add();
      block->SetEventSchedule(schedule);
      block->StartTime = EncodeTime(9, 30, 0, 0);
      block->WeighStart = EncodeTime(8, 0, 0, 0);
      block->WeighFinish = EncodeTime(9, 0, 0, 0);
      block->Save();
    }
    schedules.push_back(schedule);
  }
  return schedules;
}

TEventScheduleBlock* AddJudoBlock(TTournament& tournament) {
  if (tournament.EventSchedules().Count() == 0)
    return nullptr;
  TEventScheduleBlock* block = tournament.EventScheduleBlocks().Add();
  block->SetEventSchedule(tournament.EventSchedules().Items(0));
  block->WeighStart = EncodeTime(8, 0, 0, 0);
  block->WeighFinish = EncodeTime(9, 0, 0, 0);
  block->Save();
  return block;
}

void AssignEventsToBlock(const std::vector<TEvent*>& events, TEventScheduleBlock* block) {
  if (!block)
    return;
  for (TEvent* event : events) {
    event->SetBlock(block);
    event->Save();
  }
}

std::vector<TFreePeriod> FreeCourtTimes(const TEventSchedule& schedule, const TCourt* mat,
                                        const TEventScheduleItem* excluded) {
  std::vector<TFreePeriod> free;
  TDateTime cursor = schedule.StartTime();
  const TDateTime limit = schedule.EndTime();
  for (const TEventScheduleItem* item : MatItems(schedule, mat)) {
    if (item == excluded)
      continue;
    if (MSecs(item->StartTime) <= MSecs(cursor)) {
      // An item lying inside time already taken never moves the cursor back.
      if (MSecs(item->EndTime) > MSecs(cursor))
        cursor = item->EndTime;
    } else if (MSecs(item->StartTime) < MSecs(limit)) {
      free.push_back({cursor, item->StartTime});
      cursor = std::max(cursor, item->EndTime);
    }
  }
  if (MSecs(cursor) < MSecs(limit))
    free.push_back({cursor, limit});
  return free;
}

void PushLaterItems(TEventScheduleItem* item) {
  if (!item || !item->Block() || !item->Block()->EventSchedule())
    return;
  TEventScheduleItem* previous = item;
  for (TEventScheduleItem* next : MatItems(*item->Block()->EventSchedule(), item->Court)) {
    if (next == item || MSecs(next->StartTime) <= MSecs(item->StartTime))
      continue;
    if (MSecs(previous->EndTime) > MSecs(next->StartTime)) {
      const int32_t length = MinutesBetween(next->StartTime, next->EndTime);
      next->StartTime = previous->EndTime;
      next->EndTime = AddMinutes(next->StartTime, length);
      next->Save();
    }
    previous = next;
  }
}

bool DropScheduleItem(TEventScheduleItem* dragged, TCourt* mat, TDateTime time, TEventScheduleItem* target,
                      bool merge, IUserInterface& ui) {
  if (!dragged || !mat || MSecs(time) == 0)
    return false;
  if (target == dragged)
    target = nullptr;
  const int32_t d = MinutesBetween(dragged->StartTime, dragged->EndTime);
  if (!PartsStartInTime(*dragged, time, ui))
    return false;
  if (target) {
    if (!PartsStartInTime(*target, dragged->StartTime, ui))
      return false;
    const int32_t e = MinutesBetween(target->StartTime, target->EndTime);
    if (merge) {
      MoveParts(dragged, target);
      int32_t total = 0;
      for (const TEventPart* part : target->EventParts())
        total += part->ActualDuration;
      target->EndTime = AddMinutes(target->StartTime, RoundUpToQuarter(total));
      target->Save();
      dragged->Delete();
      PushLaterItems(target);
    } else {
      const std::vector<TEventPart*> draggedParts(dragged->EventParts().begin(), dragged->EventParts().end());
      MoveParts(target, dragged);
      for (TEventPart* part : draggedParts) {
        part->SetEventScheduleItem(target);
        part->Save();
      }
      dragged->EndTime = AddMinutes(dragged->StartTime, e);
      target->EndTime = AddMinutes(target->StartTime, d);
      dragged->Save();
      target->Save();
      PushLaterItems(dragged);
      PushLaterItems(target);
    }
    return true;
  }
  const TEventSchedule* schedule = dragged->Block() ? dragged->Block()->EventSchedule() : nullptr;
  if (!schedule)
    return false;
  for (const TFreePeriod& period : FreeCourtTimes(*schedule, mat, dragged)) {
    if (MSecs(time) < MSecs(period.Start) || MSecs(time) > MSecs(period.End))
      continue;
    if (MinutesBetween(period.Start, period.End) < d) {
      ui.ShowMessage(TMessageKind::Information, LoadStr(str::judomat::NotEnoughTime));
      return false;
    }
    dragged->Court = mat;
    dragged->StartTime = time;
    dragged->EndTime = AddMinutes(time, d);
    if (MSecs(dragged->EndTime) > MSecs(period.End)) {
      dragged->StartTime = AddMinutes(period.End, -d);
      dragged->EndTime = period.End;
    }
    dragged->Save();
    return true;
  }
  return false;
}

uint32_t JudoAgeGroupColor(int32_t group) {
  static constexpr uint32_t colors[] = {11402239, 10998258, 16046588, 16512971, 13434081, 12303092,
                                        15840453, 10866175, 16500909, 11333814, 11135231};
  if (group < 0 || group >= int32_t(std::size(colors)))
    return 0xFFFFFF;
  return colors[group];
}

void ColourLeaguesByAge(TTournament& tournament) {
  TBulkChange change(tournament);
  int32_t group = 0;
  const TLeague* previous = nullptr;
  for (TLeague* league : tournament.Leagues()) {
    if (previous && (league->MinAge != previous->MinAge || league->MaxAge != previous->MaxAge))
      ++group;
    league->Color = JudoAgeGroupColor(group);
    league->Save();
    previous = league;
  }
  for (TEvent* event : tournament.Events())
    if (const TLeague* league = event->League(); league && event->Color != league->Color) {
      event->Color = league->Color;
      event->Save();
    }
  change.Commit();
}

void AddMissingCourts(TTournament& tournament, int32_t mats) {
  if (tournament.Locations().Count() == 0)
    return;
  TLocation* location = tournament.Locations().Items(tournament.Locations().Count() - 1);
  while (tournament.Courts().Count() < mats) {
    TCourt* court = tournament.Courts().Add();
    court->SetLocation(location);
    court->Name = QString::number(tournament.Courts().Count());
    court->SortOrder = location->Courts().Count();
    court->Save();
  }
  tournament.Courts().Sort();
}

void GenerateBlocks(TTournament& tournament, TEventSchedule& schedule,
                    const std::vector<TEventScheduleBlock*>& checked, int32_t maxDuration) {
  for (TEventScheduleBlock* block : checked)
    block->Clear();
  AddMissingCourts(tournament, schedule.NumCourts);
  ColourLeaguesByAge(tournament);
  for (TEventScheduleBlock* block : checked) {
    block->MaxDuration = maxDuration;
    block->MakeSchedule();
  }
}
