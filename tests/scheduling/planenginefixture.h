#pragma once

#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "scheduling/planengine.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/support/fakes.h"
#include "tests/support/tournamentbuilder.h"

#include <QString>
#include <memory>
#include <string>
#include <vector>

// Days from Monday 2026-06-01 with eight half-hour slots from 09:00 (slot 3 is 10:30), courts
// unlimited, and a knock-out of eight in "MS" (first round 3001-3004, semi-finals 2001-2002,
// final 1001) with players Last1 to Last8 on the lines. The clock stands before the first day.
struct TPlanEngineFixture {
  static TDateTime Day1() { return EncodeDate(2026, 6, 1); }

  explicit TPlanEngineFixture(int32_t dayCount = 3, TDateTime first = Day1()) {
    scope->Clock = &clock;
    clock.Set(EncodeDate(2026, 1, 1) + Hm(8, 0));
    for (int32_t d = 0; d < dayCount; ++d)
      AddDay(t, first + d,
             {Hm(9, 0), Hm(9, 30), Hm(10, 0), Hm(10, 30), Hm(11, 0), Hm(11, 30), Hm(12, 0), Hm(12, 30)});
    t.CourtAvailability = 2;
    event = b.Event("MS");
    draw = KnockOut(event, 1);
  }

  // A knock-out of eight whose lines hold players Last<first> to Last<first + 7>, made when
  // missing; players are shared between events by number.
  TDraw* KnockOut(TEvent* in, int32_t firstPlayer) {
    TDraw* made = b.KnockOut(in, 8);
    made->InitRoundNrs();
    for (int32_t line = 1; line <= 8; ++line)
      made->MatchByPlanning(4000 + line)->Entry()->SetPlayer1(Player(firstPlayer + line - 1));
    b.AssignIDs();
    return made;
  }

  TPlayer* Player(int32_t number) {
    while (static_cast<int32_t>(players.size()) < number) {
      const std::string name = "Last" + std::to_string(players.size() + 1);
      players.push_back(b.Person(name.c_str()));
      players.back()->FirstName = QStringLiteral("P");
    }
    return players[number - 1];
  }

  TMatch* At(int32_t planning) const { return draw->MatchByPlanning(planning); }
  TDateTime Slot(int32_t day, int32_t slot) const {
    return t.TournamentDays()[day]->TournamentTimes()[slot]->DateTime();
  }

  // An engine for the match with the settings applied by `configure`, all sets computed.
  template <class Configure>
  std::unique_ptr<TPlanEngine> Engine(TMatch* match, Configure configure) {
    auto engine = std::make_unique<TPlanEngine>();
    engine->SetTournament(&t);
    engine->SetMatch(match);
    configure(*engine);
    engine->InitPlanning = false;
    engine->InitAvailability();
    return engine;
  }
  std::unique_ptr<TPlanEngine> Engine(TMatch* match) {
    return Engine(match, [](TPlanEngine&) {});
  }

  // One day of a set as text, "X" a blocked slot.
  static std::string Bits(const std::vector<TAvailabilityBits>& sets, int32_t day, int32_t slotCount = 8) {
    std::string text;
    for (int32_t x = 0; x < slotCount; ++x)
      text += InAvailabilityBits(sets[day], x) ? 'X' : '.';
    return text;
  }

  TScopedProgramContext scope;
  TFakeClock clock;
  TTournament t;
  TTournamentBuilder b{t};
  TEvent* event = nullptr;
  TDraw* draw = nullptr;
  std::vector<TPlayer*> players;
};
