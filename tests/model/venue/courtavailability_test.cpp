#include "model/venue/courtavailability.h"
#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/support/fakes.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QPoint>

namespace {
const TDateTime AugustDay1 = EncodeDate(2025, 8, 4);

// Two days of slots 10:00 and 10:30; location North with courts N1 and N2 (capacity 2 in
// every slot), and a knock-out of eight whose first-round matches are 3001-3004.
struct TGrid {
  TGrid() {
    day1 = AddDay(t, AugustDay1, {Hm(10, 0), Hm(10, 30)});
    day2 = AddDay(t, AugustDay1 + 1, {Hm(10, 0), Hm(10, 30)});
    north = b.Location();
    north->Name = QStringLiteral("North");
    n1 = b.Court(north);
    n2 = b.Court(north);
    for (TTournamentDay* day : {day1, day2})
      for (TTournamenttime* slot : day->TournamentTimes())
        slot->SetLocationCapacity(north, 2);
    draw = b.KnockOut(b.Event("MS"), 8);
  }
  TMatch* Planned(int32_t planning, TDateTime when) {
    TMatch* match = draw->MatchByPlanning(planning);
    match->SetPlayTime(when);
    return match;
  }
  TTournamenttime* Slot(int32_t day, int32_t index) const {
    return t.TournamentDays()[day]->TournamentTimes()[index];
  }
  TLocationCapacity* Capacity(TTournamenttime* slot) const {
    return slot->LocationCapacityList().ItemByLocation(north);
  }

  TTournament t;
  TTournamentBuilder b{t};
  TTournamentDay* day1 = nullptr;
  TTournamentDay* day2 = nullptr;
  TLocation* north = nullptr;
  TCourt* n1 = nullptr;
  TCourt* n2 = nullptr;
  TDraw* draw = nullptr;
};
}  // namespace

TEST(CourtAvailability, CapacityByMode) {
  {
    TGrid g;
    g.t.CourtAvailability = 2;
    CalculateCourtAvailability(g.t, TCourtList(), nullptr);
    for (TTournamenttime* slot : {g.Slot(0, 0), g.Slot(1, 1)}) {
      EXPECT_EQ(slot->TotalCourtsAvailable(), 999999);
      EXPECT_EQ(slot->PlanCourtsAvailable(), 999999);
      EXPECT_EQ(g.Capacity(slot)->NumCourts, 999999);
    }
  }
  {
    TGrid g;
    TLocation* south = g.b.Location();
    g.Slot(0, 0)->SetLocationCapacity(south, 3);
    g.t.CourtAvailability = 0;
    CalculateCourtAvailability(g.t, TCourtList(), g.north);
    EXPECT_EQ(g.Slot(0, 0)->TotalCourtsAvailable(), 2);
    CalculateCourtAvailability(g.t, TCourtList(), nullptr);
    EXPECT_EQ(g.Slot(0, 0)->TotalCourtsAvailable(), 5) << "all locations";
    EXPECT_EQ(g.Slot(0, 0)->PlanCourtsAvailable(), 5);
  }
  {
    TGrid g;
    TCourt* loose = g.b.Court();  // no location
    g.t.CourtAvailability = 1;
    TCourtList plan;
    plan.Add(g.n2);
    plan.Add(loose);
    // N1 is blocked at 10:30 on the first day.
    Block(g.t, g.n1->Availability(), AugustDay1, Hm(10, 30), Hm(11, 0));
    for (int pass = 0; pass < 2; ++pass) {
      SCOPED_TRACE(pass);
      CalculateCourtAvailability(g.t, plan, nullptr);
      EXPECT_EQ(g.Slot(0, 0)->TotalCourtsAvailable(), 3);
      EXPECT_EQ(g.Slot(0, 0)->PlanCourtsAvailable(), 2);
      EXPECT_EQ(g.Slot(0, 1)->TotalCourtsAvailable(), 2);
      EXPECT_EQ(g.Capacity(g.Slot(0, 0))->NumCourts, 2);
      EXPECT_EQ(g.Capacity(g.Slot(0, 1))->NumCourts, 1) << "the same after a second pass";
      EXPECT_EQ(g.Capacity(g.Slot(1, 1))->NumCourts, 2);
    }
  }
}

TEST(CourtAvailability, PlannedMatchesTakeCourtsInPrecedenceOrder) {
  TGrid g;
  g.t.CourtAvailability = 0;
  TRecordingNotifier notifier;
  g.t.Context().SetNotifier(&notifier);
  const TDateTime ten = AugustDay1 + Hm(10, 0);
  // Listed first but placed by location only: it must not take N1, which a later match has.
  g.Planned(3001, ten)->SetLocation(g.north);
  g.Planned(3002, ten)->SetCourt(g.n1);
  g.Planned(3003, ten)->SetLocation(g.north);
  g.Planned(3004, AugustDay1 + Hm(10, 5));  // no slot at 10:05
  TCourtList plan;
  plan.Add(g.n1);
  CalculateCourtAvailability(g.t, plan, g.north);
  TTournamenttime* slot = g.Slot(0, 0);
  EXPECT_EQ(slot->UsedCourts().Data(), (std::vector<TCourt*>{g.n1, g.n2, g.n1}))
      << "court first; the location's free court, then its first again";
  EXPECT_EQ(slot->TotalCourtsUsed, 3);
  EXPECT_EQ(slot->PlanCourtsUsed, 2) << "N1 twice";
  EXPECT_EQ(g.Capacity(slot)->PlanCourtsUsed, 3);
  EXPECT_EQ(g.Slot(0, 1)->TotalCourtsUsed, 0) << "10:05 counts nowhere";
  EXPECT_TRUE(notifier.Messages.isEmpty());

  // A finished match no longer counts; the matches' own times were not changed.
  g.draw->MatchByPlanning(3001)->SetWinner(1);
  CalculateCourtAvailability(g.t, plan, g.north);
  EXPECT_EQ(slot->TotalCourtsUsed, 2);
  g.t.Context().SetNotifier(nullptr);
}

TEST(CourtAvailability, MatchesWithoutPlaceAndMissingCapacity) {
  TGrid g;
  TRecordingNotifier notifier;
  g.t.Context().SetNotifier(&notifier);
  TLocation* south = g.b.Location();  // a court, but no capacity in any slot
  TCourt* s1 = g.b.Court(south);
  g.Planned(3001, AugustDay1 + 1 + Hm(10, 30))->SetCourt(s1);
  g.Planned(3002, AugustDay1 + 1 + Hm(10, 30));  // nothing places it: the first free court
  g.Planned(3003, AugustDay1 + 1 + Hm(10, 30));
  g.Planned(3004, AugustDay1 + 1 + Hm(10, 30));
  TCourtList plan;
  CalculateCourtAvailability(g.t, plan, nullptr);
  TTournamenttime* slot = g.Slot(1, 1);
  EXPECT_EQ(slot->UsedCourts().Data(), (std::vector<TCourt*>{s1, g.n1, g.n2, g.n1}));
  EXPECT_EQ(notifier.Messages, (QStringList{"LocationCapacity not found"})) << "once, for the South match";
  EXPECT_EQ(g.Capacity(slot)->PlanCourtsUsed, 3);
  EXPECT_EQ(slot->LocationCapacityList().ItemByLocation(south), nullptr) << "counting creates nothing";
  g.t.Context().SetNotifier(nullptr);

  // Without any court a match placed by nothing still counts as planned.
  TTournament bare;
  AddDay(bare, AugustDay1, {Hm(9, 0)});
  TTournamentBuilder b(bare);
  TDraw* draw = b.KnockOut(b.Event("MS"), 4);
  draw->MatchByPlanning(2001)->SetPlayTime(AugustDay1 + Hm(9, 0));
  CalculateCourtAvailability(bare, TCourtList(), nullptr);
  TTournamenttime* only = bare.TournamentDays()[0]->TournamentTimes()[0];
  EXPECT_EQ(only->TotalCourtsUsed, 1);
  EXPECT_EQ(only->PlanCourtsUsed, 1);
  EXPECT_TRUE(only->UsedCourts().IsEmpty());
}

// Recounting one slot from its matches leaves it as a full count of the tournament does.
TEST(CourtAvailability, RecountOfOneSlotEqualsAFullCount) {
  for (int32_t mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    TGrid g;
    g.t.CourtAvailability = mode;
    const TDateTime ten = AugustDay1 + Hm(10, 0);
    g.Planned(3001, ten)->SetLocation(g.north);
    g.Planned(3002, ten)->SetCourt(g.n1);
    g.Planned(3003, ten);
    g.Planned(3004, AugustDay1 + Hm(10, 30));
    TCourtList plan;
    plan.Add(g.n1);
    CalculateCourtAvailability(g.t, plan, nullptr);
    TTournamenttime* slot = g.Slot(0, 0);
    const auto counters = [&] {
      return std::vector<int32_t>{slot->TotalCourtsAvailable(), slot->PlanCourtsAvailable(),
                                  slot->TotalCourtsUsed,        slot->PlanCourtsUsed,
                                  g.Capacity(slot)->NumCourts,  g.Capacity(slot)->PlanCourtsUsed};
    };
    const std::vector<int32_t> full = counters();
    const std::vector<TCourt*> used = slot->UsedCourts().Data();
    // The slot's matches in the tournament's order, with one of another slot passed over.
    std::vector<TMatch*> matches;
    for (int32_t planning : {3001, 3002, 3003, 3004})
      matches.push_back(g.draw->MatchByPlanning(planning));
    RecountSlotCourts(g.t, plan, nullptr, QPoint(0, 0), matches);
    EXPECT_EQ(counters(), full);
    EXPECT_EQ(slot->UsedCourts().Data(), used);
    EXPECT_EQ(g.Slot(0, 1)->TotalCourtsUsed, 1) << "the other slot untouched";
    RecountSlotCourts(g.t, plan, nullptr, QPoint(5, 0), matches);  // outside: nothing
  }
}

TEST(CourtAvailability, DateTimesToSlotsAndCells) {
  TGrid g;
  const TDateTime almost = AugustDay1 + Hm(10, 30) + 0.4 / MSecsPerDay;  // under a millisecond off
  EXPECT_EQ(DateTimeToTournamentTime(g.t, almost), g.Slot(0, 1));
  EXPECT_EQ(DateTimeToTournamentTime(g.t, AugustDay1 + Hm(10, 30) + 2.0 / MSecsPerDay), nullptr);
  EXPECT_EQ(DateTimeToTournamentTime(g.t, 0), nullptr);
  EXPECT_EQ(DateTimeToTournamentTime(g.t, AugustDay1 + 5 + Hm(10, 0)), nullptr);

  struct Case {
    const char* name;
    TDateTime when;
    QPoint notBefore, notAfter;
  } cases[] = {
      {"zero", 0, {-1, -1}, {-1, -1}},
      {"on a slot", AugustDay1 + Hm(10, 30), {1, 0}, {1, 0}},
      {"between slots", AugustDay1 + Hm(10, 15), {0, 0}, {1, 0}},
      {"before the first day's first slot", AugustDay1 + Hm(8, 0), {-1, -1}, {0, 0}},
      {"before the second day's first slot", AugustDay1 + 1 + Hm(8, 0), {1, 0}, {0, 1}},
      {"after the first day's last slot", AugustDay1 + Hm(23, 0), {1, 0}, {0, 1}},
      {"after the last day's last slot", AugustDay1 + 1 + Hm(23, 0), {1, 1}, {-1, -1}},
      {"seconds do not count after", AugustDay1 + Hm(10, 30) + 30.0 / 86400, {1, 0}, {1, 0}},
      {"no such day", AugustDay1 + 9 + Hm(10, 0), {-1, -1}, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DateTimeToNotBeforeXY(g.t, c.when), c.notBefore);
    EXPECT_EQ(DateTimeToNotAfterXY(g.t, c.when), c.notAfter);
  }
  EXPECT_EQ(g.t.DateTimeToXY(AugustDay1 + 1), QPoint(-1, 1)) << "a date without time: its row";
}

TEST(CourtAvailability, PlayingDaysByTheClock) {
  TScopedProgramContext scope;
  TFakeClock clock;
  scope->Clock = &clock;
  TTournament t;
  EXPECT_EQ(DaysPastLastDay(t), 0);
  EXPECT_FALSE(IsPlaying(t));
  AddDay(t, AugustDay1, {Hm(9, 0)});
  AddDay(t, AugustDay1 + 2, {Hm(9, 0)});
  struct Case {
    TDateTime now;
    int32_t daysPast;
    bool playing;
  } cases[] = {{AugustDay1 - 1 + 0.5, 0, false}, {AugustDay1 + 0.1, 0, true},
               {AugustDay1 + 2 + 0.9, 0, true},  {AugustDay1 + 3 + 0.2, 1, false},
               {AugustDay1 + 12, 10, false},     {AugustDay1 + 12 - 0.0001, 9, false}};
  for (const Case& c : cases) {
    clock.Set(c.now);
    EXPECT_EQ(DaysPastLastDay(t), c.daysPast) << c.now;
    EXPECT_EQ(IsPlaying(t), c.playing) << c.now;
  }
}

TEST(CourtAvailability, PlayersOnCourtAreMarkedPlaying) {
  TGrid g;
  TMatch* match = g.draw->MatchByPlanning(3001);
  TPlayer* a = g.b.Person("A");
  TPlayer* b = g.b.Person("B");
  TPlayer* idle = g.b.Person("Idle");
  idle->IsPlaying = true;
  match->Entry1()->SetPlayer1(a);
  match->Entry2()->SetPlayer1(b);
  g.n1->SetMatch(match);
  TMatch* tie = g.draw->MatchByPlanning(3002);
  TSubMatch* rubber = g.b.Rubber(tie, 1);
  TPlayer* r1 = g.b.Person("R1");
  TPlayer* r2 = g.b.Person("R2");
  rubber->SetTeam1Players(r1, nullptr, nullptr);
  rubber->SetTeam2Players(r2, nullptr, nullptr);
  g.n2->SetSubMatch(rubber);
  TPlayer* team = g.b.Team("Club");
  team->IsPlaying = true;
  InitIsPlaying(g.t);
  for (TPlayer* player : {a, b, r1, r2})
    EXPECT_TRUE(player->IsPlaying) << player->LastName.toStdString();
  EXPECT_FALSE(idle->IsPlaying);
  EXPECT_FALSE(team->IsPlaying);
}
