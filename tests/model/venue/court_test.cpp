#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/venue/availablecourttime.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

TCourt* NewCourt(TTournament& t, const char* name, TLocation* location = nullptr, int32_t sortOrder = 0) {
  TCourt* court = t.Courts().Add();
  court->Name = QString::fromUtf8(name);
  court->SetLocation(location);
  court->SortOrder = sortOrder;
  return court;
}

TLocation* NewLocation(TTournament& t, const char* name) {
  TLocation* location = t.Locations().Add();
  location->Name = QString::fromUtf8(name);
  return location;
}
}  // namespace

TEST(Court, FullNameShowsTheLocationOutsideSomeEditions) {
  TTournament t;
  TLocation* park = NewLocation(t, "Park");
  TCourt* alone = NewCourt(t, "Centre");
  TCourt* placed = NewCourt(t, "Court 1", park);
  struct Case {
    int edition;
    const char* placedName;
  };
  for (const Case& c : {Case{edRERUD, "Court 1"}, Case{edDEZURA, "Court 1"}, Case{edMVJX, "Court 1"},
                        Case{0, "Court 1 - Park"}, Case{3, "Court 1 - Park"}}) {
    TScopedProgramContext scope;
    scope->Edition = c.edition;
    EXPECT_EQ(alone->FullName(), QStringLiteral("Centre")) << c.edition;
    EXPECT_EQ(placed->FullName(), QString::fromUtf8(c.placedName)) << c.edition;
  }
}

TEST(Court, LocationSetterMovesTheCourtBetweenLocations) {
  TTournament t;
  TLocation* a = NewLocation(t, "A");
  TLocation* b = NewLocation(t, "B");
  TCourt* court = NewCourt(t, "1", a);
  court->SetLocation(b);
  EXPECT_TRUE(a->Courts().IsEmpty());
  EXPECT_EQ(b->Courts().Count(), 1);
  court->SetLocation(nullptr);
  EXPECT_TRUE(b->Courts().IsEmpty());
}

TEST(Court, SortsByLocationOrderAndName) {
  TTournament t;
  TLocation* zoo = NewLocation(t, "zoo");
  TLocation* arena = NewLocation(t, "Arena");
  TCourt* zoo1 = NewCourt(t, "1", zoo);
  TCourt* arenaB = NewCourt(t, "b", arena, 0);
  TCourt* arenaLate = NewCourt(t, "a", arena, 2);
  TCourt* arenaA = NewCourt(t, "A", arena, 0);
  TCourt* none = NewCourt(t, "Z");
  t.Courts().Sort();
  const std::vector<TCourt*> expected = {none, arenaA, arenaB, arenaLate, zoo1};
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(t.Courts()[static_cast<int32_t>(i)], expected[i]) << i;

  // Equal keys: the list orders by id, the collection leaves the two as they stand.
  TTournament u;
  TCourt* second = NewCourt(u, "1");
  TCourt* first = NewCourt(u, "1");
  second->SetID(2);
  first->SetID(1);
  u.Courts().Sort();
  EXPECT_EQ(u.Courts()[0], second);
  TCourtList list;
  list.Add(second);
  list.Add(first);
  list.Sort();
  EXPECT_EQ(list[0], first);
}

TEST(Court, MovingRenumbersAndSavesOnlyTheChangedCourts) {
  TTournament t;
  TRecordingSink sink(t);
  TLocation* park = NewLocation(t, "Park");
  std::vector<TCourt*> courts;
  for (int i = 0; i < 4; ++i) {
    courts.push_back(NewCourt(t, "c", park, i));
    courts.back()->SetID(i + 1);
  }
  int uploads = 0;
  t.OnUploadCourt = [&uploads](TCourt*) { ++uploads; };
  park->Courts().MoveUp(courts[0]);
  park->Courts().MoveDown(courts[3]);
  park->Courts().MoveUp(t.Courts().Add());  // not in the list
  EXPECT_TRUE(sink.Lines.isEmpty());
  park->Courts().MoveDown(courts[1]);
  EXPECT_EQ(sink.TakeLines(), (QStringList{"save Court 3", "save Court 2"}));
  EXPECT_EQ(uploads, 2);
  EXPECT_EQ(courts[2]->SortOrder, 1);
  EXPECT_EQ(courts[1]->SortOrder, 2);
  // On the collection, which also holds the unplaced court: every position is renumbered.
  t.Courts().MoveUp(courts[3]);
  EXPECT_EQ(sink.TakeLines(), (QStringList{"save Court 2", "save Court 4", "save Court 3", "save Court 1"}));
  EXPECT_EQ(t.Courts()[2], courts[3]);
}

TEST(Court, AvailabilityFromThePlanBits) {
  TTournament t;
  AddDay(t, Day1, {Hm(9, 0), Hm(10, 0), Hm(11, 0)});
  AddDay(t, Day1 + 1, {Hm(9, 0), Hm(10, 0), Hm(11, 0)});
  TCourt* court = NewCourt(t, "1");
  Block(t, court->Availability(), Day1 + 1, Hm(10, 0), Hm(10, 15));
  Block(t, court->Availability(), Day1 + 1, Hm(11, 30), Hm(11, 45));
  Block(t, court->Availability(), Day1 + 4, 0, 1.0);    // no tournament day
  EXPECT_TRUE(court->Available(Day1 + 1 + Hm(10, 0)));  // no bits yet
  court->SetConvertedBits();
  ASSERT_EQ(court->PlanAvailability.size(), 2u);
  EXPECT_TRUE(AvailabilityBitsEmpty(court->PlanAvailability[0]));
  struct Case {
    TDateTime when;
    bool available;
  };
  for (const Case& c : {Case{Day1 + Hm(10, 0), true}, Case{Day1 + 1 + Hm(9, 0), true},
                        Case{Day1 + 1 + Hm(10, 0), false}, Case{Day1 + 1 + Hm(11, 0), false},
                        Case{Day1 + 1 + Hm(10, 1), true}, Case{Day1 + 4 + Hm(10, 0), true}})
    EXPECT_EQ(court->Available(c.when), c.available) << c.when;
  // A day added after the conversion counts as available.
  AddDay(t, Day1 + 2, {Hm(10, 0)});
  Block(t, court->Availability(), Day1 + 2, 0, 1.0);
  EXPECT_TRUE(court->Available(Day1 + 2 + Hm(10, 0)));
}

TEST(Court, BusyWhenAPlannedMatchStartsThen) {
  TTournament t;
  TCourt* court = NewCourt(t, "1");
  TMatch* match = t.Matches().Add();
  match->SetCourt(court);
  match->SetPlayTime(Day1 + Hm(10, 0));
  EXPECT_TRUE(court->Busy(Day1 + Hm(10, 0)));
  EXPECT_FALSE(court->Busy(Day1 + Hm(10, 0) + 1.0 / MSecsPerDay));
  EXPECT_FALSE(court->CanDelete());
  match->SetCourt(nullptr);
  EXPECT_TRUE(court->CanDelete());
}

TEST(Court, LookUpsByMatchAndID) {
  TTournament t;
  TCourt* court = NewCourt(t, "1");
  TCourt* idle = NewCourt(t, "2");
  idle->SetID(0);
  TMatch* match = t.Matches().Add();
  court->SetMatch(match);
  EXPECT_EQ(t.Courts().FindMatch(match), court);
  EXPECT_EQ(t.Courts().FindMatch(nullptr), nullptr);
  EXPECT_EQ(t.Courts().ItemByID(0), nullptr);
  TSubMatch* rubber = t.SubMatches().Add();
  court->SetSubMatch(rubber);
  EXPECT_EQ(t.Courts().FindSubMatch(rubber), court);
  EXPECT_EQ(t.Courts().FindSubMatch(nullptr), nullptr);
}

TEST(Court, DeleteUnlinksEverything) {
  TTournament t;
  TRecordingSink sink(t);
  TLocation* park = NewLocation(t, "Park");
  TCourt* court = NewCourt(t, "1", park);
  court->SetID(5);
  TCourtType* clay = t.CourtTypes().Add();
  court->CourtType = clay;
  TTournamentBuilder b(t);
  TDraw* draw = b.KnockOut(b.Event(), 2);
  draw->SetCourt(court);
  draw->SetID(9);
  TTournamenttime* slot = AddDay(t, Day1, {Hm(9, 0)})->TournamentTimes()[0];
  slot->UsedCourts().Add(court);
  slot->FindLocationCapacity(park)->UsedCourts().Add(court);
  TAvailability* record = Block(t, court->Availability(), Day1, 0, 1.0);
  record->SetID(6);
  EXPECT_FALSE(clay->CanDelete());
  court->Delete();
  EXPECT_TRUE(park->Courts().IsEmpty());
  EXPECT_EQ(draw->Court(), nullptr);
  EXPECT_TRUE(slot->UsedCourts().IsEmpty());
  EXPECT_TRUE(slot->FindLocationCapacity(park)->UsedCourts().IsEmpty());
  EXPECT_EQ(t.Availabilities().Count(), 0);
  EXPECT_EQ(t.Courts().Count(), 0);
  EXPECT_TRUE(clay->CanDelete());
  EXPECT_EQ(sink.Lines, (QStringList{"save Draw 9", "delete Availability 6", "delete Court 5"}));
}

TEST(CourtType, DeleteClearsTheCourtsThatStillHaveIt) {
  TTournament t;
  TRecordingSink sink(t);
  TCourtType* grass = t.CourtTypes().Add();
  grass->SetID(2);
  TCourt* court = NewCourt(t, "1");
  court->SetID(3);
  court->CourtType = grass;
  grass->Delete();
  EXPECT_EQ(court->CourtType, nullptr);
  EXPECT_EQ(sink.Lines, (QStringList{"save Court 3", "delete CourtType 2"}));
}

TEST(Location, LookUps) {
  TTournament t;
  TLocation* park = NewLocation(t, "Park");
  TLocation* hall = NewLocation(t, "Hall");
  hall->ForeignID = QStringLiteral("X-1");
  TLocation* blank = NewLocation(t, "");
  blank->ForeignID = QStringLiteral("  ");
  EXPECT_EQ(t.Locations().ItemByName(QStringLiteral("PARK")), park);
  EXPECT_EQ(t.Locations().ItemByName(QStringLiteral("Gym")), nullptr);
  EXPECT_EQ(t.Locations().ItemByForeignID(QStringLiteral("x-1")), hall);
  EXPECT_EQ(t.Locations().ItemByForeignID(QStringLiteral("  ")), nullptr);
}

TEST(Location, DeleteTakesItsCourtsFirstAndLeavesNothingPointingAtIt) {
  TTournament t;
  TRecordingSink sink(t);
  TLocation* park = NewLocation(t, "Park");
  park->SetID(1);
  TLocation* other = NewLocation(t, "Other");
  NewCourt(t, "1", park)->SetID(11);
  NewCourt(t, "2", park)->SetID(12);
  TCourt* elsewhere = NewCourt(t, "3", other);
  TTournamenttime* slot = AddDay(t, Day1, {Hm(9, 0)})->TournamentTimes()[0];
  slot->SetLocationCapacity(park, 2);
  Block(t, park->Availability(), Day1, 0, Hm(1, 0))->SetID(21);
  TPlayer* player = t.Players().Add();
  player->PlayerType = ptPerson;
  player->Location = park;
  player->PreferredLocation2 = park;
  player->PreferredLocation1 = other;
  TClub* club = t.Clubs().Add();
  club->Location = park;
  TMatch* match = t.Matches().Add();
  match->SetLocation(park);
  EXPECT_FALSE(park->CanDelete());
  match->SetLocation(nullptr);
  EXPECT_TRUE(park->CanDelete());
  match->SetLocation(park);

  park->Delete();
  const QStringList lines = sink.TakeLines();
  EXPECT_EQ(lines.mid(0, 3), (QStringList{"delete Court 11", "delete Court 12", "delete Availability 21"}));
  EXPECT_EQ(lines.last(), QStringLiteral("delete Location 1"));
  EXPECT_EQ(t.Courts().Count(), 1);
  EXPECT_EQ(t.Courts()[0], elsewhere);
  EXPECT_EQ(t.LocationCapacities().Count(), 1);  // stays, unlinked
  EXPECT_TRUE(slot->LocationCapacityList().IsEmpty());
  EXPECT_EQ(player->Location, nullptr);
  EXPECT_EQ(player->PreferredLocation1, other);
  EXPECT_EQ(player->PreferredLocation2, nullptr);
  EXPECT_EQ(club->Location, nullptr);
  EXPECT_EQ(match->Location(), nullptr);
  EXPECT_EQ(t.Locations().Count(), 1);
}

TEST(AvailableCourtTimes, PeriodsAndOrders) {
  TAvailableCourtTimes times(nullptr);
  TTournament t;
  TCourt* second = NewCourt(t, "b", nullptr, 1);
  TCourt* first = NewCourt(t, "B", nullptr, 0);
  TAvailableCourtTime* late = times.Add();
  late->StartTime = Day1 + Hm(14, 0);
  late->EndTime = Day1 + Hm(15, 30);
  late->Court = first;
  TAvailableCourtTime* early = times.Add();
  early->StartTime = Day1 + Hm(9, 0);
  early->EndTime = Day1 + Hm(9, 45);
  early->Court = second;
  EXPECT_EQ(late->Duration(), 90);
  EXPECT_TRUE(late->IsAvailable(late->StartTime, late->EndTime));
  EXPECT_FALSE(late->IsAvailable(late->StartTime - Hm(0, 1), late->EndTime));
  EXPECT_FALSE(late->IsAvailable(late->StartTime, late->EndTime + Hm(0, 1)));
  TAvailableCourtTimesList list;
  list.Add(early);
  list.Add(late);
  list.SortCourt();
  EXPECT_EQ(list[0], late);
  list.SortTime();
  EXPECT_EQ(list[0], early);
}
