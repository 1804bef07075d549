#include "model/kernel/alltournamentkinds.h"
#include "model/venue/courtavailability.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace {
// One day with every kind that points at a day, a location or a court: an order of play
// with cells (a match, a rubber, a text) and the court among its printed courts, an event
// schedule with a block, an item on the court and a placed part, a schedule row of the
// location, slot capacities and planning counters.
struct TEveryReferrer {
  TEveryReferrer() {
    day = AddDay(t, EncodeDate(2025, 9, 1), {Hm(9, 0), Hm(10, 0)});
    location = b.Location();
    court = b.Court(location);
    court->SetID(5);
    other = b.Court(location);
    other->SetID(6);
    TEvent* event = b.Event("MS");
    draw = b.KnockOut(event, 4);
    b.AssignIDs();
    match = draw->MatchByPlanning(2001);
    match->SetPlayTime(day->Date + Hm(9, 0));
    match->SetCourt(court);
    rubber = b.Rubber(draw->MatchByPlanning(2002), 1);

    oop = t.OrderOfPlays().Add();
    oop->TournamentDay = day;
    oop->Courts().Add(court);
    oop->Courts().Add(other);
    oop->PrintCourts().Add(court);
    for (int32_t row = 1; row <= 3; ++row) {
      TOrderOfPlayItem* cell = t.OrderOfPlayItems().Add();
      cell->SetOrderOfPlay(oop);
      cell->SetCourtRound(row == 3 ? other : court, row);
      if (row == 1)
        cell->SetMatch(match);
      if (row == 2)
        cell->SetSubMatch(rubber);
    }

    TEventSchedule* schedule = t.EventSchedules().Add();
    schedule->TournamentDay = day;
    TEventScheduleBlock* block = t.EventScheduleBlocks().Add();
    block->SetEventSchedule(schedule);
    event->SetBlock(block);
    item = t.EventScheduleItems().Add();
    item->SetBlock(block);
    item->Court = court;
    item->SetID(41);
    TEventPart* part = t.EventParts().Add();
    part->SetEvent(event);
    part->SetBlock(block);
    part->SetEventScheduleItem(item);

    TTournamentSchedule* row = t.TournamentSchedules().Add();
    row->TournamentDay = day;
    row->Location = location;
    row->SetMatch(draw->MatchByPlanning(1001));

    for (TTournamenttime* slot : day->TournamentTimes())
      slot->SetLocationCapacity(location, 2);
    CalculateCourtAvailability(t, TCourtList(), nullptr);
  }

  TTournament t;
  TTournamentBuilder b{t};
  TTournamentDay* day = nullptr;
  TLocation* location = nullptr;
  TCourt* court = nullptr;
  TCourt* other = nullptr;
  TDraw* draw = nullptr;
  TMatch* match = nullptr;
  TSubMatch* rubber = nullptr;
  TOrderOfPlay* oop = nullptr;
  TEventScheduleItem* item = nullptr;
};
}  // namespace

TEST(VenueDeletes, ADayTakesItsPlansWithIt) {
  TEveryReferrer e;
  TRecordingSink sink(e.t);
  e.day->Delete();
  EXPECT_TRUE(e.t.OrderOfPlays().IsEmpty());
  EXPECT_TRUE(e.t.OrderOfPlayItems().IsEmpty());
  EXPECT_TRUE(e.t.EventSchedules().IsEmpty());
  EXPECT_TRUE(e.t.EventScheduleBlocks().IsEmpty());
  EXPECT_TRUE(e.t.EventScheduleItems().IsEmpty());
  EXPECT_TRUE(e.t.EventParts().IsEmpty());
  EXPECT_TRUE(e.t.TournamentSchedules().IsEmpty());
  EXPECT_TRUE(e.match->OrderOfPlayItems().IsEmpty());
  EXPECT_TRUE(e.rubber->OrderOfPlayItems().IsEmpty());
  EXPECT_EQ(e.draw->MatchByPlanning(1001)->TournamentSchedule(), nullptr);
  const QStringList lines = sink.TakeLines();
  const qsizetype lastPlan =
      lines.lastIndexOf(QRegularExpression("delete (OrderOfPlay|EventSchedule|TournamentSchedule).*"));
  ASSERT_GE(lastPlan, 0);
  EXPECT_LT(lastPlan, lines.indexOf(QRegularExpression("delete TournamentTime.*")))
      << "plans go before the slots";
  EXPECT_EQ(lines.last(), "delete TournamentDay 0");
}

TEST(VenueDeletes, ALocationTakesItsRowsAndCourts) {
  TEveryReferrer e;
  e.match->SetCourt(nullptr);
  e.location->Delete();
  EXPECT_TRUE(e.t.TournamentSchedules().IsEmpty());
  EXPECT_TRUE(e.t.Courts().IsEmpty());
  EXPECT_TRUE(e.oop->Courts().IsEmpty());
  EXPECT_TRUE(e.oop->PrintCourts().IsEmpty());
  EXPECT_EQ(e.item->Court, nullptr);
  // The cells stay until the grid is checked; their court no longer resolves.
  EXPECT_EQ(e.t.OrderOfPlayItems().Count(), 3);
  for (TOrderOfPlayItem* cell : e.t.OrderOfPlayItems())
    EXPECT_EQ(cell->Court(), nullptr);
  e.oop->CheckCourtMatches();
  EXPECT_TRUE(e.t.OrderOfPlayItems().IsEmpty());
  CalculateCourtAvailability(e.t, TCourtList(), nullptr);
}

TEST(VenueDeletes, ACourtLeavesEveryGridAndItsItemsAreSaved) {
  TEveryReferrer e;
  TRecordingSink sink(e.t);
  e.oop->SetID(3);
  e.court->Delete();
  const QStringList lines = sink.TakeLines();
  EXPECT_TRUE(lines.contains("save OrderOfPlay 3"));
  EXPECT_TRUE(lines.contains("save EventScheduleItem 41")) << "the stored item forgets the court";
  EXPECT_EQ(e.item->Court, nullptr);
  EXPECT_EQ(e.oop->Courts().Data(), (std::vector<TCourt*>{e.other}));
  EXPECT_TRUE(e.oop->PrintCourts().IsEmpty());
  EXPECT_EQ(e.match->Court(), nullptr);
  const TCourt* gone = e.court;  // compared, never read
  for (TTournamenttime* slot : e.day->TournamentTimes())
    EXPECT_FALSE(slot->UsedCourts().Contains(gone)) << "the planning counters forget it";
  e.oop->CheckCourtMatches();
  EXPECT_EQ(e.t.OrderOfPlayItems().Count(), 1) << "only the cell on the remaining court";
  CalculateCourtAvailability(e.t, TCourtList(), nullptr);
  e.day->Delete();
  EXPECT_TRUE(e.t.OrderOfPlayItems().IsEmpty());
}
