#include "foundation/displayformat.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/venue/korveltimezone.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>
#include <QPoint>

TEST(TournamentDays, NrOfTimesPerDayGivesEveryDayThatManySlots) {
  TTournament t;
  TRecordingSink sink(t);
  TTournamentDays& days = t.TournamentDays();
  TTournamentDay* first = days.Add();
  days.SetNrOfTimesPerDay(3);
  TTournamentDay* second = days.Add();  // a new day gets the slots too
  EXPECT_EQ(first->TournamentTimes().Count(), 3);
  EXPECT_EQ(second->TournamentTimes().Count(), 3);
  EXPECT_EQ(second->TournamentTimes()[2]->TournamentDay, second);
  EXPECT_EQ(second->TournamentTimes()[2]->Time, 0);
  EXPECT_TRUE(sink.Lines.isEmpty());  // nothing is saved

  first->TournamentTimes()[2]->SetID(12);
  days.SetNrOfTimesPerDay(2);
  EXPECT_EQ(sink.TakeLines(), (QStringList{"delete TournamentTime 12", "delete TournamentTime 0"}));
  days.SetNrOfTimesPerDay(-3);
  EXPECT_EQ(days.NrOfTimesPerDay(), 0);
  EXPECT_EQ(first->TournamentTimes().Count(), 0);
  EXPECT_EQ(second->TournamentTimes().Count(), 0);
  EXPECT_EQ(sink.Lines.size(), 4);
  // The slot bits of a day hold 96 slots.
  days.SetNrOfTimesPerDay(200);
  EXPECT_EQ(days.NrOfTimesPerDay(), 96);
  EXPECT_EQ(first->TournamentTimes().Count(), 96);
}

TEST(TournamentDays, LookUpsIgnoreTheTime) {
  TTournament t;
  TTournamentDay* later = AddDay(t, Day1 + 1 + 0.25, {Hm(9, 0)});
  TTournamentDay* earlier = AddDay(t, Day1 + 0.75, {Hm(10, 0), Hm(9, 0)});
  earlier->TournamentTimes()[1]->SetID(30);
  EXPECT_EQ(t.TournamentDays().ItemByDate(Day1 + 1.9), later);
  EXPECT_EQ(t.TournamentDays().ItemByDate(Day1), earlier);
  EXPECT_EQ(t.TournamentDays().ItemByDate(Day1 + 2), nullptr);
  EXPECT_EQ(t.TournamentDays().TimeByID(30), earlier->TournamentTimes()[1]);
  EXPECT_EQ(t.TournamentDays().TimeByID(0), nullptr);
  t.TournamentDays().Sort();
  EXPECT_EQ(t.TournamentDays()[0], earlier);
  EXPECT_EQ(t.TournamentDays().IndexOf(later), 1);
  EXPECT_EQ(earlier->TournamentTimes()[1]->DateTime(), Day1 + Hm(9, 0));
}

TEST(TournamentDays, EmptySlotsSortLastAndCountNothing) {
  TTournament t;
  TTournamentDay* day = AddDay(t, Day1, {Hm(11, 0), 0, Hm(9, 0), Hm(10, 0)});
  TTournamentTimes& times = day->TournamentTimes();
  TTournamenttime* empty = times[1];
  empty->SetPlanCourtsAvailable(5);
  empty->SetTotalCourtsAvailable(5);
  EXPECT_EQ(empty->PlanCourtsAvailable(), 0);
  EXPECT_EQ(empty->TotalCourtsAvailable(), 0);
  EXPECT_EQ(empty->AsString(), QString());
  times.Sort();
  EXPECT_EQ(times[0]->Time, Hm(9, 0));
  EXPECT_EQ(times[1]->Time, Hm(10, 0));
  EXPECT_EQ(times[2]->Time, Hm(11, 0));
  EXPECT_EQ(times[3], empty);
}

TEST(TournamentDays, DateTimeToXYFindsTheExactSlot) {
  TTournament t;
  AddDay(t, Day1, {Hm(9, 0), Hm(10, 0)});
  AddDay(t, Day1 + 1, {Hm(9, 0), Hm(10, 0)});
  struct Case {
    TDateTime when;
    QPoint xy;
  };
  for (const Case& c :
       {Case{0, {-1, -1}}, Case{Day1 + 1 + Hm(10, 0), {1, 1}}, Case{Day1 + Hm(9, 0), {0, 0}},
        Case{Day1 + Hm(9, 1), {-1, 0}}, Case{Day1, {-1, 0}}, Case{Day1 + 2 + Hm(9, 0), {-1, -1}}})
    EXPECT_EQ(t.DateTimeToXY(c.when), c.xy) << c.when;
}

TEST(TournamentDays, LocationCapacityPerSlot) {
  TTournament t;
  TTournamenttime* slot = AddDay(t, Day1, {Hm(9, 0)})->TournamentTimes()[0];
  TLocation* north = t.Locations().Add();
  TLocation* south = t.Locations().Add();

  slot->SetLocationCapacity(nullptr, 4);  // nothing for none
  EXPECT_EQ(t.LocationCapacities().Count(), 0);
  slot->SetLocationCapacity(north, 0);  // a new entry with 0 courts ends not updated
  TLocationCapacity* entry = slot->LocationCapacityList().ItemByLocation(north);
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->Updated);
  slot->SetLocationCapacity(north, 3);
  EXPECT_TRUE(entry->Updated);
  EXPECT_EQ(entry->NumCourts, 3);
  slot->SetLocationCapacity(north, 3);
  EXPECT_FALSE(entry->Updated);
  EXPECT_EQ(north->LocationCapacityList().ItemByLocation(north), entry);

  slot->SetLocationCapacity(south, 2);
  TLocationCapacity* unplaced = slot->FindLocationCapacity(nullptr);  // created without location
  unplaced->NumCourts = 10;
  EXPECT_EQ(slot->GetLocationCapacity(north), 3);
  EXPECT_EQ(slot->GetLocationCapacity(nullptr), 5);
  EXPECT_EQ(t.LocationCapacities().Count(), 3);
  EXPECT_EQ(north->LocationCapacityList().TotalCapacity(), 3);

  slot->PlanCourtsUsed = 1;
  entry->PlanCourtsUsed = 7;
  entry->UsedCourts().Add(t.Courts().Add());
  slot->SetPlanCourtsAvailable(2);
  slot->ResetPlanCourts();
  EXPECT_EQ(slot->PlanCourtsFree(), 0);
  EXPECT_EQ(slot->LocationPlanCourtsFree(north), 3);
  EXPECT_TRUE(entry->UsedCourts().IsEmpty());
  slot->TotalCourtsUsed = 2;
  EXPECT_EQ(slot->TotalCourtsFree(), -2);
}

TEST(TournamentDays, DeletingASlotLeavesNoCapacityPointingAtIt) {
  TTournament t;
  TTournamentDay* day = AddDay(t, Day1, {Hm(9, 0), Hm(10, 0)});
  TLocation* location = t.Locations().Add();
  day->TournamentTimes()[0]->SetLocationCapacity(location, 2);
  day->TournamentTimes()[1]->SetLocationCapacity(location, 3);
  EXPECT_EQ(location->LocationCapacityList().TotalCapacity(), 5);
  day->TournamentTimes()[0]->Delete();
  EXPECT_EQ(location->LocationCapacityList().Count(), 1);
  EXPECT_EQ(location->LocationCapacityList().TotalCapacity(), 3);
  EXPECT_EQ(t.LocationCapacities().Count(), 2);  // unlinked, not freed
  int32_t unlinked = 0;
  for (TLocationCapacity* capacity : t.LocationCapacities())
    if (!capacity->TournamentTime() && !capacity->Location())
      ++unlinked;
  EXPECT_EQ(unlinked, 1);
}

TEST(TournamentDays, DeletingADayDeletesItsSlotsFirstToLast) {
  TTournament t;
  TRecordingSink sink(t);
  TTournamentDay* day = AddDay(t, Day1, {Hm(9, 0), Hm(10, 0)});
  day->SetID(1);
  day->TournamentTimes()[0]->SetID(10);
  day->TournamentTimes()[1]->SetID(11);
  TMatch* match = t.Matches().Add();
  match->SetPlayTime(Day1 + Hm(9, 0));
  EXPECT_FALSE(day->CanDelete());
  match->SetPlayTime(Day1 + 1 + Hm(9, 0));
  EXPECT_TRUE(day->CanDelete());
  day->Delete();
  EXPECT_EQ(sink.Lines,
            (QStringList{"delete TournamentTime 10", "delete TournamentTime 11", "delete TournamentDay 1"}));
  EXPECT_EQ(t.TournamentDays().Count(), 0);
}

TEST(TournamentDays, CourtCountsOfADay) {
  TTournament t;
  TTournamentDay* day = AddDay(t, Day1, {Hm(9, 0), Hm(10, 0), 0});
  for (TTournamenttime* slot : day->TournamentTimes()) {
    slot->SetPlanCourtsAvailable(4);
    slot->PlanCourtsUsed = 1;
  }
  EXPECT_EQ(day->FreeCourts(), 3 + 3 - 1);  // the empty slot reads 0 available
  for (int32_t mode : {0, 1, 2}) {
    t.CourtAvailability = mode;
    EXPECT_EQ(day->UsedCourts(), 3) << mode;
  }
  t.CourtAvailability = 3;
  EXPECT_EQ(day->UsedCourts(), 0);
}

TEST(TimeZones, LookUpsAndOrder) {
  TTournament t;
  TKorvelTimeZones zones(&t);
  auto add = [&zones](const char* display, int32_t bias, const char* key) {
    TKorvelTimeZone* zone = zones.Add();
    zone->DisplayName = QString::fromUtf8(display);
    zone->Bias = bias;
    zone->KeyName = QString::fromUtf8(key);
    zone->StandardName = zone->KeyName + QStringLiteral(" Standard Time");
    return zone;
  };
  TKorvelTimeZone* unnamed = add("(UTC) Nowhere", 0, "");
  TKorvelTimeZone* berlin = add("(UTC+01:00) berlin", -60, "W. Europe");
  TKorvelTimeZone* amsterdam = add("(UTC+01:00) Amsterdam", -60, "Romance");
  TKorvelTimeZone* newYork = add("(UTC-05:00) New York", 300, "Eastern");
  EXPECT_EQ(zones.ItemByKeyName(QStringLiteral("  ")), nullptr);
  EXPECT_EQ(zones.ItemByKeyName(QString()), nullptr);
  EXPECT_EQ(zones.ItemByKeyName(QStringLiteral("eastern")), nullptr);
  EXPECT_EQ(zones.ItemByKeyName(QStringLiteral("Eastern")), newYork);
  EXPECT_EQ(zones.ItemByStandardName(QStringLiteral("Romance Standard Time")), amsterdam);
  zones.Sort();
  EXPECT_EQ(zones[0], newYork);
  EXPECT_EQ(zones[1], unnamed);
  EXPECT_EQ(zones[2], amsterdam);
  EXPECT_EQ(zones[3], berlin);
}
