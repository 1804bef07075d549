#include "tests/support/plantournament.h"

#include "model/kernel/alltournamentkinds.h"
#include "tests/support/tournamentbuilder.h"

#include <QString>
#include <algorithm>
#include <random>

namespace {
enum TKind { kSinglesKnockOut, kDoublesKnockOut, kRoundRobins, kindCount };

int32_t MatchesOf(TKind kind, int32_t drawSize) {
  // Four groups of four play six matches each.
  return kind == kRoundRobins ? 24 : drawSize - 1;
}
}  // namespace

TPlanTournament::TPlanTournament(TTournament& tournament, const TOptions& options) : FTournament(tournament) {
  TTournamentBuilder b(tournament);
  std::mt19937 random(options.Seed);

  TTournamentDays& days = tournament.TournamentDays();
  days.SetNrOfTimesPerDay(options.SlotsPerDay);
  const TDateTime first = EncodeDate(options.Year, options.Month, options.Day);
  for (int32_t d = 0; d < options.Days; ++d) {
    TTournamentDay* day = days.Add();
    day->Date = first + d;
    for (int32_t s = 0; s < options.SlotsPerDay; ++s)
      day->TournamentTimes()[s]->Time = EncodeTime(9 + s / 2, (s % 2) * 30, 0, 0);
  }
  // Counted per court: every court is free in every slot.
  tournament.CourtAvailability = 1;
  TLocation* location = b.Location();
  location->Name = QStringLiteral("Park");
  for (int32_t c = 0; c < options.Courts; ++c)
    b.Court(location)->Name = QString::number(c + 1);

  // The events and the lines each needs filled.
  struct TPlanned {
    TKind Kind;
    TEvent* Event;
  };
  std::vector<TPlanned> events;
  int32_t matches = 0, personSlots = 0;
  for (int32_t i = 0; matches < options.Matches; ++i) {
    const TKind kind = static_cast<TKind>(i % kindCount);
    const QString name = QStringLiteral("%1%2")
                             .arg(kind == kDoublesKnockOut ? QStringLiteral("MD")
                                  : kind == kRoundRobins   ? QStringLiteral("RR")
                                                           : QStringLiteral("MS"))
                             .arg(i + 1);
    TEvent* event = b.Event(name.toUtf8().constData());
    event->EventType = kind == kDoublesKnockOut ? 2 : 1;
    events.push_back({kind, event});
    matches += MatchesOf(kind, options.DrawSize);
    const int32_t lines = kind == kRoundRobins ? 16 : options.DrawSize;
    personSlots += kind == kDoublesKnockOut ? 2 * lines : lines;
  }

  // Three events a player on average; nobody in more than four.
  const int32_t poolSize = std::max<int32_t>(options.DrawSize * 2, personSlots / 3);
  std::vector<TPlayer*> pool;
  std::vector<int32_t> eventsOf(poolSize, 0);
  for (int32_t p = 0; p < poolSize; ++p) {
    const QString name = QStringLiteral("Player%1").arg(p + 1);
    pool.push_back(b.Person(name.toUtf8().constData()));
    pool.back()->FirstName = QStringLiteral("P");
  }
  std::vector<int32_t> order(poolSize);
  for (int32_t p = 0; p < poolSize; ++p)
    order[p] = p;

  const auto fill = [&](TEvent* event, TMatch* position) {
    TEntry* entry = position->Entry();
    const int32_t persons = event->IsDoubles() ? 2 : 1;
    std::shuffle(order.begin(), order.end(), random);
    // Players with the fewest events first, so most end in two to four.
    std::stable_sort(order.begin(), order.end(),
                     [&](int32_t a, int32_t c) { return eventsOf[a] < eventsOf[c]; });
    int32_t placed = 0;
    for (int32_t p : order) {
      if (placed == persons || eventsOf[p] >= 4)
        break;
      bool inEvent = false;
      for (const TEntry* other : pool[p]->Entries())
        inEvent = inEvent || other->Event() == event;
      if (inEvent)
        continue;
      if (placed == 0)
        entry->SetPlayer1(pool[p]);
      else
        entry->SetPlayer2(pool[p]);
      ++eventsOf[p];
      ++placed;
    }
  };

  for (const TPlanned& planned : events) {
    if (planned.Kind == kRoundRobins) {
      for (int32_t group = 0; group < 4; ++group) {
        TDraw* draw = b.RoundRobin(planned.Event, 4);
        draw->Name = QStringLiteral("Group %1").arg(group + 1);
        FDraws.push_back(draw);
      }
    } else {
      FDraws.push_back(b.KnockOut(planned.Event, options.DrawSize));
    }
  }
  for (TDraw* draw : FDraws) {
    draw->InitRoundNrs();
    for (TMatch* position : draw->Matches())
      if (position->Entry())
        fill(draw->Event(), position);
  }
  b.AssignIDs();
  tournament.ClassifyAllMatches();
}

std::vector<TMatch*> TPlanTournament::PlanOrder() const {
  std::vector<TMatch*> result;
  for (TDraw* draw : FDraws) {
    std::vector<TMatch*> matches;
    for (TMatch* match : draw->Matches())
      if (match->IsMatch())
        matches.push_back(match);
    // Rounds count from the final, so the first round has the highest planning number.
    if (!draw->IsRoundRobin())
      std::stable_sort(matches.begin(), matches.end(), [](const TMatch* a, const TMatch* c) {
        return a->Planning() / 1000 > c->Planning() / 1000;
      });
    result.insert(result.end(), matches.begin(), matches.end());
  }
  return result;
}

int32_t TPlanTournament::MatchCount() const {
  return static_cast<int32_t>(PlanOrder().size());
}
