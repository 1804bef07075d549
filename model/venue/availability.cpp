#include "model/venue/availability.h"

#include "foundation/displayformat.h"
#include "foundation/numeric.h"
#include "model/events/event.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"

#include <algorithm>

namespace {
// Hours x 60 + minutes; seconds do not count.
int32_t MinutesOfDay(TDateTime time) {
  int hour, minute, second, msec;
  DecodeTime(time, hour, minute, second, msec);
  return hour * 60 + minute;
}

int32_t QuarterOf(int32_t minutes) {
  return static_cast<int32_t>(std::min<int64_t>(Round(minutes / 15.0), AvailabilityBitCount - 1));
}
}  // namespace

TAvailability::TAvailability(TCollectionBase* collection) : TEntity(collection, 0) {}

void TAvailability::Save() {
  SaveEntity(this, &TKorvelTransaction::AvailabilityListSave, TQueueMode::Always,
             &TTournament::OnSaveAvailability);
}

void TAvailability::Delete() {
  DeleteEntity(this, &TKorvelTransaction::AvailabilityListDelete, &TKorvelTransaction::AvailabilityListSave,
               &TTournament::OnDeleteAvailability);
}

void TAvailability::LinkToObject() {
  TTournament* tournament = Tournament();
  if (!tournament)
    return;
  switch (ObjectType) {
    case aoPlayer:
      if (TPlayer* player = tournament->Players().ItemByID(ObjectID))
        player->Availability().Add(this);
      break;
    case aoCourt:
      if (TCourt* court = tournament->Courts().ItemByID(ObjectID))
        court->Availability().Add(this);
      break;
    case aoEvent:
      if (TEvent* event = tournament->Events().ItemByID(ObjectID))
        event->Availability().Add(this);
      break;
    case aoLocation:
      if (TLocation* location = tournament->Locations().ItemByID(ObjectID))
        location->Availability().Add(this);
      break;
    default:
      break;
  }
}

QString TAvailability::AsBitString() const {
  QString text(AvailabilityBitCount, u'0');
  for (int k = 0; k < AvailabilityBitCount; ++k)
    if (InAvailabilityBits(AvailabilityBits, k))
      text[k] = u'1';
  return text;
}

QString TAvailability::AsString() const {
  QString text;
  int k = 0;
  while (k < AvailabilityBitCount) {
    if (!InAvailabilityBits(AvailabilityBits, k)) {
      ++k;
      continue;
    }
    const int start = k;
    while (k < AvailabilityBitCount && InAvailabilityBits(AvailabilityBits, k))
      ++k;
    const TDateTime end =
        k == AvailabilityBitCount ? EncodeTime(23, 59, 0, 0) : EncodeTime(k / 4, k % 4 * 15, 0, 0);
    text +=
        FormatTimeDisplay(EncodeTime(start / 4, start % 4 * 15, 0, 0)) + u'-' + FormatTimeDisplay(end) + u' ';
  }
  return text;
}

TAvailabilityBits ConvertAvailabilityBits(const TTournamentDay* day, const TAvailabilityBits& quarterHours,
                                          bool matchDuration, int32_t scheduleMatchDuration) {
  TAvailabilityBits converted{};
  if (!day)
    return converted;
  TTournamentTimes& times = const_cast<TTournamentDay*>(day)->TournamentTimes();
  const int32_t count = std::min(times.Count(), AvailabilityBitCount);
  std::vector<int32_t> startMinutes(count);
  for (int32_t j = 0; j < count; ++j)
    startMinutes[j] = MinutesOfDay(times[j]->Time);

  for (int32_t j = 0; j < count; ++j) {
    const TDateTime t = times[j]->Time;
    if (t == 0)
      continue;
    TDateTime u;
    if (j + 1 < times.Count())
      u = times[j + 1]->Time;
    else {
      int hour, minute, second, msec;
      DecodeTime(t, hour, minute, second, msec);
      u = hour == 23 ? EncodeTime(23, 59, 0, 0) : t + 1.0 / 24;
    }
    const int32_t start = MinutesOfDay(t);
    const int32_t end = t > u ? std::min(start + 60, 1439) : MinutesOfDay(u);
    const int32_t first = QuarterOf(start);
    const int32_t last = QuarterOf(end) == first ? first : QuarterOf(end) - 1;

    int32_t length = 0, blocked = 0;
    for (int32_t p = first; p <= last; ++p) {
      ++length;
      if (!InAvailabilityBits(quarterHours, p))
        continue;
      ++blocked;
      // The start of a blocked period: a match starting shortly before would run into it.
      if (matchDuration && j > 0 && p >= 2 && !InAvailabilityBits(quarterHours, p - 1))
        for (int32_t i = j - 1; i >= 0 && startMinutes[i] > p * 15 - scheduleMatchDuration; --i)
          IncludeAvailabilityBit(converted, i);
    }
    if (length > 0 && blocked * 10 >= length)
      IncludeAvailabilityBit(converted, j);
  }
  return converted;
}

void TAvailability::SetConvertedBits(bool matchDuration) {
  ClearAvailabilityBits(ConvertedBits);
  const TTournament* tournament = Tournament();
  if (!tournament)
    return;
  const TTournamentDay* day = tournament->TournamentDays().ItemByDate(Date);
  if (!day)
    return;
  ConvertedBits =
      ConvertAvailabilityBits(day, AvailabilityBits, matchDuration, tournament->ScheduleMatchDuration);
}

// ---- TAvailabilityList ---------------------------------------------------------------------

TAvailability* TAvailabilityList::ItemByDate(TDateTime date) const {
  const TDateTime day = DateOf(date);
  for (TAvailability* availability : *this)
    if (DateOf(availability->Date) == day)
      return availability;
  return nullptr;
}

void TAvailabilityList::Sort() {
  auto key = [](const TAvailability* a) {
    const TTimeStamp stamp = DateTimeToTimeStamp(a->Date);
    return static_cast<int64_t>(stamp.Date) * MSecsPerDay + stamp.Time;
  };
  for (int32_t i = 0; i < Count(); ++i)
    for (int32_t j = i + 1; j < Count(); ++j)
      if (key(Items(i)) > key(Items(j)))
        Exchange(i, j);
}

QString TAvailabilityList::DaysAsString() {
  Sort();
  QString text;
  auto append = [&text](TDateTime first, TDateTime last) {
    text += FormatDateTime(QStringLiteral("ddddd"), first) + QStringLiteral(" - ") +
            FormatDateTime(QStringLiteral("ddddd"), last) + u'\r';
  };
  bool open = false;
  TDateTime first = 0, last = 0;
  for (const TAvailability* availability : *this) {
    const TDateTime date = DateOf(availability->Date);
    if (open && date <= last + 1) {
      last = std::max(last, date);
      continue;
    }
    if (open)
      append(first, last);
    first = last = date;
    open = true;
  }
  if (open)
    append(first, last);
  return text;
}
