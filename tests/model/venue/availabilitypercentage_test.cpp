#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/support/fakes.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

// Two days of four hourly slots (9:00 to 12:00) and a first-round match of two pairs.
struct Fixture {
  TScopedProgramContext scope;
  TFakeClock clock{Day1 + Hm(8, 0)};
  TTournament t;
  TMatch* match = nullptr;
  TEntry* entry1 = nullptr;
  TEntry* entry2 = nullptr;
  TPlayer* players[4] = {};

  Fixture() {
    scope->Clock = &clock;
    AddDay(t, Day1, {Hm(9, 0), Hm(10, 0), Hm(11, 0), Hm(12, 0)});
    AddDay(t, Day1 + 1, {Hm(9, 0), Hm(10, 0), Hm(11, 0), Hm(12, 0)});
    TTournamentBuilder b(t);
    TDraw* draw = b.KnockOut(b.Event(), 2);
    for (TMatch* m : draw->Matches())
      if (m->Entry1() && m->Entry2())
        match = m;
    for (int i = 0; i < 4; ++i) {
      players[i] = t.Players().Add();
      players[i]->PlayerType = ptPerson;
    }
    entry1 = match->Entry1();
    entry2 = match->Entry2();
    entry1->SetPlayer1(players[0]);
    entry1->SetPlayer2(players[1]);
    entry2->SetPlayer1(players[2]);
    entry2->SetPlayer2(players[3]);
  }

  // Blocks the quarter hours [from, to) of the player on the day.
  void Away(int player, int day, TDateTime from, TDateTime to) {
    TAvailabilityList& list = players[player]->Availability();
    TAvailability* record = list.ItemByDate(Day1 + day);
    if (!record)
      record = Block(t, list, Day1 + day, 0, 0);
    for (int k = static_cast<int>(Round(from * 96)); k < static_cast<int>(Round(to * 96)); ++k)
      IncludeAvailabilityBit(record->AvailabilityBits, k);
  }
};
}  // namespace

TEST(NotAvailablePercentage, MatchCountsTheSlotsOfTheRemainingDays) {
  Fixture f;
  ASSERT_NE(f.match, nullptr);
  EXPECT_EQ(f.match->NotAvailablePercentage(), 0);
  f.Away(0, 0, Hm(9, 0), Hm(10, 0));  // 1 of 8 slots: 12.5 rounds to 12
  EXPECT_EQ(f.match->NotAvailablePercentage(), 12);
  f.Away(3, 1, Hm(11, 0), Hm(13, 0));  // 3 of 8: 37.5 rounds to 38
  EXPECT_EQ(f.match->NotAvailablePercentage(), 38);
  f.clock.Set(Day1 + 1 + Hm(15, 0));  // the first day is over: 2 of 4
  EXPECT_EQ(f.match->NotAvailablePercentage(), 50);
  f.clock.Set(Day1 + 2);  // no day left, so no slot
  EXPECT_EQ(f.match->NotAvailablePercentage(), 100);
}

TEST(NotAvailablePercentage, MatchJoinsThePlayersBeforeConvertingEntriesDoNot) {
  // The first slot of the first day runs three hours (12 quarter hours): one blocked quarter
  // hour stays below a tenth, two reach it.
  Fixture f;
  TTournamentTimes& times = f.t.TournamentDays()[0]->TournamentTimes();
  times[1]->Time = Hm(12, 0);
  times[2]->Time = Hm(13, 0);
  times[3]->Time = Hm(14, 0);
  f.Away(0, 0, Hm(9, 0), Hm(9, 15));
  f.Away(1, 0, Hm(10, 0), Hm(10, 15));
  EXPECT_EQ(f.entry1->NotAvailablePercentage(0), 0);
  EXPECT_EQ(f.players[0]->NotAvailablePercentage(), 0);
  EXPECT_EQ(f.match->NotAvailablePercentage(), 12);  // 1 of 8 slots
  f.Away(1, 0, Hm(11, 0), Hm(11, 15));
  EXPECT_EQ(f.entry1->NotAvailablePercentage(0), 12);
  f.Away(1, 1, Hm(9, 0), Hm(13, 0));
  EXPECT_EQ(f.entry1->NotAvailablePercentage(0), 62);  // 5 of 8: 62.5 to the even 62
  EXPECT_EQ(f.entry1->NotAvailablePercentage(1), 25);  // the first day only
  f.t.TournamentDays().Clear();
  EXPECT_EQ(f.entry1->NotAvailablePercentage(0), 100);
}

TEST(NotAvailablePercentage, MatchOfAnUndecidedSideIsZero) {
  Fixture f;
  f.Away(0, 0, 0, 1.0);
  f.match->Source2()->SetEntry(nullptr);
  EXPECT_EQ(f.match->NotAvailablePercentage(), 0);
}

TEST(NotAvailablePercentage, PlayerFromTodayOrOverAllDays) {
  Fixture f;
  TPlayer* player = f.players[0];
  EXPECT_EQ(player->NotAvailablePercentage(), 0);
  f.Away(0, 0, 0, 1.0);
  EXPECT_EQ(player->NotAvailablePercentage(false), 50);
  f.clock.Set(Day1 + 1);
  EXPECT_EQ(player->NotAvailablePercentage(true), 0);
  EXPECT_EQ(player->NotAvailablePercentage(false), 50);
  f.clock.Set(Day1 + 3);
  EXPECT_EQ(player->NotAvailablePercentage(true), 100);
}
