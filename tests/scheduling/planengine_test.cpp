#include "scheduling/planengine.h"

#include "model/venue/courtavailability.h"
#include "scheduling/plancapacitycache.h"
#include "tests/scheduling/planenginefixture.h"
#include "tests/support/plantournament.h"

#include <gtest/gtest.h>

namespace {
using F = TPlanEngineFixture;

// A second knock-out with the same eight players: its 3001 is another match of Last1 and Last2.
TMatch* OtherMatchOfPlayer1(F& f, const char* name = "XS", int32_t eventType = 1) {
  TEvent* other = f.b.Event(name);
  other->EventType = eventType;
  return f.KnockOut(other, 1)->MatchByPlanning(3001);
}
}  // namespace

TEST(PlanEngine, RestWindowAroundAnotherMatch) {
  struct Row {
    const char* name;
    int32_t rest;
    int32_t otherSlot;
    std::string day0, day1;
  };
  const Row rows[] = {
      {"no rest time", 0, 3, "........", "........"},
      {"90 minutes: two slots each side and its own", 90, 3, ".XXXXX..", "........"},
      {"exactly the rest time apart is allowed", 60, 3, "..XXX...", "........"},
      {"last slot: nothing spills into the next day", 90, 7, ".....XXX", "........"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    F f;
    OtherMatchOfPlayer1(f)->SetPlayTime(f.Slot(0, row.otherSlot));
    auto engine = f.Engine(f.At(3001), [&](TPlanEngine& e) { e.SetRestTime(row.rest); });
    EXPECT_EQ(F::Bits(engine->RestAvailability, 0), row.day0);
    EXPECT_EQ(F::Bits(engine->RestAvailability, 1), row.day1);
    EXPECT_TRUE(InAvailabilityBits(engine->MatchAvailability[0], row.otherSlot));
  }
}

TEST(PlanEngine, RestAlsoAroundTheMatchesBeforeAndAfter) {
  F f;
  f.At(3001)->SetPlayTime(f.Slot(1, 2));
  f.At(1001)->SetPlayTime(f.Slot(2, 6));
  auto engine = f.Engine(f.At(2001), [](TPlanEngine& e) { e.SetRestTime(60); });
  EXPECT_EQ(engine->MatchBeforeXY, QPoint(2, 1));
  EXPECT_EQ(engine->MatchAfterXY, QPoint(6, 2));
  EXPECT_EQ(F::Bits(engine->RestAvailability, 1), ".XXX....");
  EXPECT_EQ(F::Bits(engine->RestAvailability, 2), ".....XXX");
  ASSERT_TRUE(engine->GotoFirstAvailableTime());
  EXPECT_EQ(engine->Selection, QPoint(4, 1)) << "after the match before it and its rest";
  engine->Selection = QPoint(7, 2);
  EXPECT_FALSE(engine->PlanningValid()) << "not before the match after it";
  engine->Selection = QPoint(0, 2);
  EXPECT_TRUE(engine->PlanningValid());
}

TEST(PlanEngine, DailyLimitsAndTheirPlanInformation) {
  struct Row {
    const char* name;
    int32_t maxPerDay, maxSingles, otherType;
    bool dayClosed;
    int32_t infoType;  // 0 none
    const char* text;
  };
  const Row rows[] = {
      {"daily limit reached", 1, 0, 1, true, piMaxMatchesPerDay, "plays maximum matches this day"},
      {"singles limit reached", 0, 1, 1, true, piMaxSinglesPerDay, "plays maximum singles this day"},
      {"a doubles match is no singles", 0, 1, 2, false, 0, ""},
      {"below the limit", 2, 2, 1, false, 0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    F f;
    TMatch* other = OtherMatchOfPlayer1(f, "XS", row.otherType);
    other->SetPlayTime(f.Slot(0, 5));
    auto engine = f.Engine(f.At(3001), [&](TPlanEngine& e) {
      e.SetMaxMatchesPerDay(row.maxPerDay);
      e.SetMaxSinglesPerDay(row.maxSingles);
    });
    EXPECT_EQ(F::Bits(engine->RestAvailability, 0), row.dayClosed ? "XXXXXXXX" : "........");
    EXPECT_EQ(F::Bits(engine->RestAvailability, 1), "........");
    if (row.infoType == 0) {
      EXPECT_EQ(engine->PlanInfoList.Count(), 0);
      continue;
    }
    // Last1 and Last2 both play the other match.
    ASSERT_EQ(engine->PlanInfoList.Count(), 2);
    const TPlanInfo* info = engine->PlanInfoList.FindPlanInfo(f.Player(1), f.Slot(0, 0), row.infoType);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Comment, f.Player(1)->FormatName() + u' ' + QString::fromUtf8(row.text));
    EXPECT_EQ(info->Date, f.t.TournamentDays()[0]->Date);
  }
}

TEST(PlanEngine, PeriodLimitOverDays) {
  // The final counts Last1's first-round match on day 1 and semi-final on day 2.
  struct Row {
    const char* name;
    int32_t period;
    std::string closed;  // per day
    int32_t infos;       // of Last1
  };
  const Row rows[] = {
      {"per 2 days: days 1 and 2 closed, day 3 free", 1, "XX.", 2},
      {"per day: no single day reaches 2", 0, "...", 0},
      {"per 3 days: the window of day 1 closes all three", 2, "XXX", 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    F f;
    f.At(3001)->SetPlayTime(f.Slot(0, 0));
    f.At(2001)->SetPlayTime(f.Slot(1, 0));
    auto engine = f.Engine(f.At(1001), [&](TPlanEngine& e) {
      e.SetMaxMatchesPerEvent(2);
      e.SetEventMaxMatchesPeriod(row.period);
    });
    std::string closed;
    for (int32_t d = 0; d < 3; ++d)
      closed += F::Bits(engine->RestAvailability, d) == "XXXXXXXX" ? 'X' : '.';
    EXPECT_EQ(closed, row.closed);
    int32_t infos = 0;
    for (int32_t i = 0; i < engine->PlanInfoList.Count(); ++i) {
      const TPlanInfo* info = engine->PlanInfoList[i];
      EXPECT_EQ(info->PlanInfoType, piMaxMatchesPerEvent);
      if (info->Player == f.Player(1)) {
        ++infos;
        EXPECT_EQ(info->Comment, f.Player(1)->FormatName() + QStringLiteral(" plays maximum MS ") +
                                     PlanPeriodToText(row.period).toLower());
      }
    }
    EXPECT_EQ(infos, row.infos);
  }
}

TEST(PlanEngine, WeekWindowsAreIsoWeeksAcrossNewYear) {
  // Monday 29 December to Monday 5 January: one ISO week, then the next.
  F f(8, EncodeDate(2025, 12, 29));
  f.At(3001)->SetPlayTime(f.Slot(1, 0));  // Tuesday 30 December
  f.At(2001)->SetPlayTime(f.Slot(4, 0));  // Friday 2 January
  auto engine = f.Engine(f.At(1001), [](TPlanEngine& e) {
    e.SetMaxMatchesPerEvent(2);
    e.SetEventMaxMatchesPeriod(101);
  });
  std::string closed;
  for (int32_t d = 0; d < 8; ++d)
    closed += F::Bits(engine->RestAvailability, d) == "XXXXXXXX" ? 'X' : '.';
  EXPECT_EQ(closed, "XXXXXXX.");
  EXPECT_NE(engine->PlanInfoList.FindPlanInfo(f.Player(1), EncodeDate(2026, 1, 4), piMaxMatchesPerEvent),
            nullptr);

  TTournamentWeekList weeks;
  for (const TTournamentDay* day : f.t.TournamentDays())
    weeks.AddWeek(day->Date);
  ASSERT_EQ(weeks.Count(), 2);
  EXPECT_EQ(weeks[0]->Year, 2026);
  EXPECT_EQ(weeks[0]->WeekNr, 1);
  EXPECT_EQ(weeks[0]->Date, EncodeDate(2025, 12, 29));
  EXPECT_EQ(weeks.FindWeek(EncodeDate(2026, 1, 1)), weeks[0]);
  EXPECT_EQ(weeks[1]->WeekNr, 2);
}

TEST(PlanEngine, SinglesBeforeDoubles) {
  struct Row {
    const char* name;
    bool plannedDoubles;
    std::string expected;
  };
  const Row rows[] = {
      {"doubles after the day's singles", true, "XXXX...."},
      {"singles before the day's doubles", false, "...XXXXX"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    F f;
    f.event->EventType = row.plannedDoubles ? 2 : 1;
    OtherMatchOfPlayer1(f, "XD", row.plannedDoubles ? 1 : 2)->SetPlayTime(f.Slot(0, 3));
    auto engine = f.Engine(f.At(3001), [](TPlanEngine& e) { e.SetSinglesBeforeDoubles(true); });
    EXPECT_EQ(F::Bits(engine->SinglesDoublesAvailability, 0), row.expected);
    auto off = f.Engine(f.At(3001));
    EXPECT_EQ(F::Bits(off->SinglesDoublesAvailability, 0), "........");
  }
}

TEST(PlanEngine, RoundRobinSiblingOnADayWithoutTime) {
  F f;
  TDraw* group = f.b.RoundRobin(f.b.Event("RR"), 3);
  TMatch* planned = group->MatchByPlanning(1002);
  TMatch* sibling = group->MatchByPlanning(1003);
  ASSERT_TRUE(planned->IsMatch() && sibling->IsMatch());
  sibling->SetPlayTime(F::Day1() + 1);
  auto engine = f.Engine(planned);
  EXPECT_TRUE(engine->MatchUnknownTime[1]);
  EXPECT_FALSE(engine->MatchUnknownTime[0]);
  EXPECT_EQ(F::Bits(engine->MatchAvailability, 1), "........");
}

TEST(PlanEngine, ForcePlanningKeepsOtherMatchesAndOrder) {
  F f;
  OtherMatchOfPlayer1(f)->SetPlayTime(f.Slot(0, 2));
  f.draw->EndDate = F::Day1() + Hm(10, 0);
  Block(f.t, f.Player(1)->Availability(), F::Day1(), Hm(11, 0), Hm(13, 0));
  auto engine = f.Engine(f.At(3001), [](TPlanEngine& e) { e.SetRestTime(60); });
  engine->Selection = QPoint(5, 0);
  EXPECT_FALSE(engine->PlanningValid()) << "after the draw's end, player unavailable";
  engine->SetForcePlanning(true);
  EXPECT_TRUE(engine->PlanningValid()) << "forced: end, availability and rest ignored";
  engine->Selection = QPoint(2, 0);
  EXPECT_FALSE(engine->PlanningValid()) << "the player's other match still counts";
  engine->Selection = QPoint(3, 0);
  EXPECT_TRUE(engine->PlanningValid());
  EXPECT_EQ(engine->PlanInfoList.Count(), 0);
}

TEST(PlanEngine, BoundsOfTheSearch) {
  struct Row {
    const char* name;
    TDateTime drawStart;
    TDateTime notBefore;
    bool blockOriginal;
    TDateTime clock;
    QPoint expected;
  };
  const TDateTime day1 = F::Day1();
  const Row rows[] = {
      {"nothing in the way", 0, 0, false, 0, QPoint(0, 0)},
      {"draw start 10:00 on a 10:00 slot: the slot after", day1 + Hm(10, 0), 0, false, 0, QPoint(3, 0)},
      {"draw start between slots", day1 + 1 + Hm(10, 15), 0, false, 0, QPoint(3, 1)},
      {"not before a slot: that slot", 0, day1 + Hm(10, 0), false, 0, QPoint(2, 0)},
      {"own kept cell blocked", 0, 0, true, 0, QPoint(1, 0)},
      {"today: only slots from now on", 0, 0, false, day1 + 1 + Hm(10, 10), QPoint(3, 1)},
      {"after the tournament: nothing is past", 0, 0, false, day1 + 10, QPoint(0, 0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    F f;
    if (row.clock != 0)
      f.clock.Set(row.clock);
    f.draw->StartDate = row.drawStart;
    TMatch* match = f.At(3001);
    match->SetPlayTime(f.Slot(0, 0));
    auto engine = f.Engine(match, [&](TPlanEngine& e) {
      e.SetMatchNotBefore(row.notBefore);
      e.BlockOriginalSwapTime = row.blockOriginal;
    });
    engine->BackupPlanning();
    ASSERT_TRUE(engine->GotoFirstAvailableTime());
    EXPECT_EQ(engine->Selection, row.expected);
    EXPECT_TRUE(engine->PlanningValid());
    engine->Selection = QPoint(0, 0);
    EXPECT_EQ(engine->PlanningValid(), !row.blockOriginal && row.drawStart == 0 && row.notBefore == 0);
    engine->RestorePlanning();
  }
}

TEST(PlanEngine, WithoutDaysOrTournament) {
  TPlanEngine none;
  EXPECT_FALSE(none.GotoFirstAvailableTime());
  EXPECT_TRUE(none.PlanningValid()) << "without a tournament";

  F f(0);
  auto engine = f.Engine(f.At(3001));
  EXPECT_TRUE(engine->PlayerAvailability.empty());
  EXPECT_FALSE(engine->GotoFirstAvailableTime());
  engine->Selection = QPoint(0, 0);
  EXPECT_FALSE(engine->PlanningValid());
  EXPECT_EQ(engine->SelectedTime(), 0);
}

TEST(PlanEngine, SelectionThroughDayAndTime) {
  F f;
  auto engine = f.Engine(f.At(3001));
  engine->SetDay(F::Day1() + 1 + Hm(15, 0));
  engine->SetTime(Hm(10, 30));
  EXPECT_EQ(engine->Selection, QPoint(3, 1));
  EXPECT_EQ(engine->SelectedTime(), f.Slot(1, 3));
  EXPECT_EQ(engine->TournamentTime(), f.t.TournamentDays()[1]->TournamentTimes()[3]);
  engine->SetTime(Hm(10, 15));
  EXPECT_EQ(engine->Selection, QPoint(-1, 1));
  EXPECT_EQ(engine->SelectedTime(), F::Day1() + 1);
  EXPECT_TRUE(engine->PlanningValid()) << "a day without a slot";
}

TEST(PlanEngine, CourtsOfTheSlot) {
  struct Row {
    const char* name;
    int32_t mode;            // court availability
    int32_t capacity;        // per slot (mode 0)
    int32_t maxPerTimeSlot;  // same round, same draw
    TMatch* (*other)(F&);
    bool drawCourt;
    bool blocked;
  };
  const Row rows[] = {
      {"capacity 1 taken", 0, 1, 0, [](F& f) { return OtherMatchOfPlayer1(f, "WS"); }, false, true},
      {"capacity 2, one taken", 0, 2, 0, [](F& f) { return OtherMatchOfPlayer1(f, "WS"); }, false, false},
      {"unlimited", 2, 0, 0, [](F& f) { return OtherMatchOfPlayer1(f, "WS"); }, false, false},
      {"same round reached", 2, 0, 1, [](F& f) { return f.At(3003); }, false, true},
      {"another round does not count", 2, 0, 1, [](F& f) { return f.At(2002); }, false, false},
      {"the draw's court taken", 2, 0, 0, [](F& f) { return f.At(3003); }, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    F f;
    TLocation* park = f.b.Location();
    TCourt* court = f.b.Court(park);
    f.b.Court(park);
    f.t.CourtAvailability = row.mode;
    for (TTournamentDay* day : f.t.TournamentDays())
      for (TTournamenttime* slot : day->TournamentTimes())
        slot->SetLocationCapacity(park, row.capacity);
    TMatch* other = row.other(f);
    other->SetPlayTime(f.Slot(0, 4));
    if (row.drawCourt) {
      f.draw->SetCourt(court);
      other->SetCourt(court);
    }
    auto engine = f.Engine(f.At(3001), [&](TPlanEngine& e) {
      e.MaxMatchesPerTimeSlot = row.maxPerTimeSlot;
      e.MaxMatchesPerTimeSlotType = 1;
    });
    EXPECT_EQ(InAvailabilityBits(engine->CourtAvailability[0], 4), row.blocked);
    EXPECT_FALSE(InAvailabilityBits(engine->CourtAvailability[0], 3));
  }
}

TEST(PlanEngine, PlayerAndEventAvailability) {
  F f;
  f.t.PreviousWeekDate = F::Day1();
  f.Player(2)->PlaysPreviousWeek = true;
  f.event->EndDate = F::Day1() + 1;
  Block(f.t, f.Player(1)->Availability(), F::Day1() + 1, Hm(10, 0), Hm(10, 30));
  Block(f.t, f.event->Availability(), F::Day1() + 1, Hm(12, 0), Hm(12, 30));
  auto engine = f.Engine(f.At(3001));
  EXPECT_EQ(F::Bits(engine->PlayerAvailability, 0), "XXXXXXXX") << "plays the previous week";
  // Blocked 10:00 to 10:30; with the match duration also the slots running into it.
  EXPECT_TRUE(InAvailabilityBits(engine->PlayerAvailability[1], 2));
  EXPECT_FALSE(InAvailabilityBits(engine->PlayerAvailability[1], 4));
  EXPECT_EQ(F::Bits(engine->EventAvailability, 1), "......X.");
  EXPECT_EQ(F::Bits(engine->EventAvailability, 2), "XXXXXXXX") << "after the event's end";
  ASSERT_TRUE(engine->GotoFirstAvailableTime());
  EXPECT_EQ(engine->Selection.y(), 1);
}

// The shared capacity cache gives every engine of a run the same court set as a full count.
TEST(PlanEngine, CapacityCacheAnswersAsAFullCount) {
  TScopedProgramContext scope;
  TFakeClock clock(EncodeDate(2026, 1, 1));
  scope->Clock = &clock;
  TTournament t;
  TPlanTournament plan(t,
                       {.Matches = 90, .Seed = 5, .Days = 3, .SlotsPerDay = 8, .Courts = 3, .DrawSize = 8});
  TCourtList all;
  for (TCourt* court : t.Courts())
    all.Add(court);
  TPlanCapacityCache cache(t, all, nullptr);
  int32_t placed = 0;
  for (TMatch* match : plan.PlanOrder()) {
    const auto make = [&](TPlanCapacityCache* shared) {
      auto engine = std::make_unique<TPlanEngine>();
      engine->CapacityCache = shared;
      engine->SetTournament(&t);
      engine->SetMatch(match);
      engine->MaxMatchesPerTimeSlot = 2;
      engine->MaxMatchesPerTimeSlotType = match->Draw()->IsRoundRobin() ? 1 : 0;
      engine->SetRestTime(60);
      return engine;
    };
    auto withCache = make(&cache);
    auto without = make(nullptr);
    const bool found = withCache->GotoFirstAvailableTime();
    ASSERT_EQ(without->GotoFirstAvailableTime(), found);
    ASSERT_EQ(withCache->CourtAvailability, without->CourtAvailability) << match->Planning();
    if (!found || !withCache->PlanningValid())
      continue;
    ASSERT_EQ(withCache->Selection, without->Selection);
    match->SetPlayTime(withCache->SelectedTime());
    cache.Placed(match);
    ++placed;
  }
  EXPECT_GT(placed, 60);
  // Three courts in 24 slots could not hold them all without the limits binding.
  EXPECT_LT(placed, static_cast<int32_t>(plan.PlanOrder().size()));
}

// A slot without a time gives a match no time: it is never found nor valid, even with
// unlimited courts.
TEST(PlanEngine, EmptySlotsAreNoPlace) {
  F f(0);
  AddDay(f.t, F::Day1(), {Hm(9, 0), 0, Hm(10, 0)});
  Block(f.t, f.Player(1)->Availability(), F::Day1(), Hm(8, 0), Hm(9, 15));
  auto engine = f.Engine(f.At(3001));
  ASSERT_TRUE(engine->GotoFirstAvailableTime());
  EXPECT_EQ(engine->Selection, QPoint(2, 0));
  engine->Selection = QPoint(1, 0);
  EXPECT_FALSE(engine->PlanningValid());
}
