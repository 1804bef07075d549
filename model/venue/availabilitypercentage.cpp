#include "foundation/clock.h"
#include "foundation/numeric.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/availability.h"
#include "model/venue/tournamentday.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {
// The records' quarter hours, as one set, converted to the slots of their date's day.
TAvailabilityBits Converted(const TTournament& tournament, TDateTime date,
                            std::initializer_list<const TAvailability*> records) {
  TAvailabilityBits quarterHours{};
  for (const TAvailability* record : records)
    if (record)
      UnionAvailabilityBits(quarterHours, record->AvailabilityBits);
  return ConvertAvailabilityBits(tournament.TournamentDays().ItemByDate(date), quarterHours, false, 0);
}

// The non-empty slots of the days counted and those of them that are blocked.
struct TSlotCount {
  int32_t Slots = 0;
  int32_t Blocked = 0;

  void AddDay(const TTournamentDay* day, const TAvailabilityBits& blocked) {
    const TTournamentTimes& times = day->TournamentTimes();
    for (int32_t j = 0; j < times.Count(); ++j) {
      if (times[j]->Time == 0)
        continue;
      ++Slots;
      if (j < AvailabilityBitCount && InAvailabilityBits(blocked, j))
        ++Blocked;
    }
  }

  // 100 without slots; halves go to the even neighbour.
  int32_t Percentage() const {
    return Slots == 0 ? 100 : static_cast<int32_t>(Round(Blocked * 100.0 / Slots));
  }
};

TDateTime Today(const TTournament& tournament) {
  return DateOf(tournament.Context().Clock().Now());
}

const TAvailability* RecordOf(const TPlayer* player, TDateTime date) {
  return player ? player->Availability().ItemByDate(date) : nullptr;
}
}  // namespace

int32_t TMatch::NotAvailablePercentage() const {
  const TEntry* entry1 = Entry1();
  const TEntry* entry2 = Entry2();
  const TTournament* tournament = Tournament();
  if (!entry1 || !entry2 || !tournament)
    return 0;
  const TDateTime today = Today(*tournament);
  TSlotCount count;
  for (const TTournamentDay* day : tournament->TournamentDays()) {
    if (DateOf(day->Date) < today)
      continue;
    // One scratch record of the four players' quarter hours together.
    count.AddDay(day,
                 Converted(*tournament, day->Date,
                           {RecordOf(entry1->Player1(), day->Date), RecordOf(entry1->Player2(), day->Date),
                            RecordOf(entry2->Player1(), day->Date), RecordOf(entry2->Player2(), day->Date)}));
  }
  return count.Percentage();
}

int32_t TPlayer::NotAvailablePercentage(bool fromToday) const {
  const TTournament* tournament = Tournament();
  if (!tournament)
    return 100;
  const TDateTime today = Today(*tournament);
  TSlotCount count;
  for (const TTournamentDay* day : tournament->TournamentDays()) {
    if (fromToday && DateOf(day->Date) < today)
      continue;
    count.AddDay(day, Converted(*tournament, day->Date, {RecordOf(this, day->Date)}));
  }
  return count.Percentage();
}

int32_t TEntry::NotAvailablePercentage(int32_t maxDays) const {
  const TTournament* tournament = Tournament();
  if (!tournament)
    return 100;
  const TTournamentDays& days = tournament->TournamentDays();
  const int32_t count = maxDays > 0 ? std::min(maxDays, days.Count()) : days.Count();
  TSlotCount counted;
  for (int32_t d = 0; d < count; ++d) {
    // Each player's record converted on its own: a slot is blocked when either blocks it.
    const TDateTime date = days[d]->Date;
    TAvailabilityBits blocked = Converted(*tournament, date, {RecordOf(Player1(), date)});
    UnionAvailabilityBits(blocked, Converted(*tournament, date, {RecordOf(Player2(), date)}));
    counted.AddDay(days[d], blocked);
  }
  return counted.Percentage();
}
