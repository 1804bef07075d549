#include "model/venue/matchscheduling.h"
#include "foundation/displayformat.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/model/venue/schedulingfixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

std::vector<int32_t> Orders(std::initializer_list<TMatch*> matches) {
  std::vector<int32_t> orders;
  for (const TMatch* match : matches)
    orders.push_back(match->matchOrder);
  return orders;
}

// ---- times before and after -----------------------------------------------------------------------

TEST(MatchScheduling, FirstTimeLooksThroughUnplannedSources) {
  TSchedulingFixture f(16);
  // 2001 is fed by 3001 (planned at 10:00, undecided) and 3002 (unplanned, its own
  // sources 4003 and 4004 planned at 11:00).
  f.At(3001)->SetPlayTime(When(3, 10));
  f.At(4003)->SetPlayTime(When(3, 11));
  f.At(4004)->SetPlayTime(When(3, 9));
  TDateTime time = 0;
  f.At(2001)->FindMatchFirstTime(time);
  EXPECT_EQ(time, When(3, 11));

  // A decided source no longer holds the match back.
  f.At(4003)->SetWinner(1);
  time = 0;
  f.At(2001)->FindMatchFirstTime(time);
  EXPECT_EQ(time, When(3, 10));
}

TEST(MatchScheduling, LastTimeTakesTheEarliestFollowingMatch) {
  TSchedulingFixture f;
  TMatch* first = f.At(3001);
  TDateTime time = 0;
  first->FindMatchLastTime(time, true);
  EXPECT_EQ(time, 0) << "nothing after it is planned";

  f.At(1001)->SetPlayTime(When(5, 16));
  first->FindMatchLastTime(time, true);
  EXPECT_EQ(time, When(5, 16)) << "through the unplanned semi-final";

  f.At(2001)->SetPlayTime(When(4, 14));
  time = When(6, 9);
  first->FindMatchLastTime(time, true);
  EXPECT_EQ(time, When(4, 14)) << "the planned semi-final stops the walk";

  time = When(3, 8);
  first->FindMatchLastTime(time, true);
  EXPECT_EQ(time, When(3, 8)) << "an earlier limit stays";
}

// ---- players -------------------------------------------------------------------------------------

TEST(MatchScheduling, PlayersOfUndecidedAndDecidedSides) {
  TSchedulingFixture f;
  TMatch* semi = f.At(2001);
  // 3002 is decided: its winner (line 4) holds the node.
  f.At(3002)->SetEntry(f.At(4004)->Entry());
  f.At(3002)->SetWinner(2);

  TPlayerList potential;
  semi->GetPotentialPlayers(potential);
  EXPECT_EQ(potential.Data(), (std::vector<TPlayer*>{f.Player(1), f.Player(2), f.Player(4)}));

  TPlayerList found;
  EXPECT_TRUE(semi->FindMatchPlayers(found));
  EXPECT_EQ(found.Data(), (std::vector<TPlayer*>{f.Player(1), f.Player(2), f.Player(4)}));
  EXPECT_TRUE(semi->FindMatchPlayers(found));
  EXPECT_EQ(found.Count(), 3) << "each player once";

  f.Player(2)->PlaysPreviousWeek = true;
  f.Player(4)->PlaysPreviousWeek = true;
  f.Player(5)->PlaysPreviousWeek = true;  // not a potential player
  EXPECT_EQ(semi->NumPlayersPreviouwWeek(), 2);
  f.t.SetServices(nullptr);
  EXPECT_EQ(f.t.Services().NumPlayersPreviouwWeek(semi), 2) << "the default service counts them";
}

// Seed + a quarter of the unavailable share + 4 x matches to the final. The tournament has no
// days, so both players count as never available (100) while both sides are known.
TEST(MatchScheduling, SchedulePriorityFromSeedAndMatchesToFinal) {
  TSchedulingFixture f;
  TMatch* match = f.At(3001);
  ASSERT_EQ(match->NotAvailablePercentage(), 100);
  const int32_t away = 25;
  const int32_t toFinal = std::max(f.Player(1)->MaxMatchesToFinal(), f.Player(2)->MaxMatchesToFinal());
  ASSERT_GT(toFinal, 0);

  EXPECT_EQ(match->CalculateSchedulePriority(), away + 4 * toFinal) << "no seed";

  TStageEntry* seed = f.t.StageEntries().Add();
  seed->SetEntry(match->Entry1());
  seed->SetStage(f.stage);
  seed->Seed1 = 3;
  EXPECT_EQ(match->CalculateSchedulePriority(), 4 + away + 4 * toFinal);
  EXPECT_EQ(match->SchedulePriority, 4 + away + 4 * toFinal);

  // Side 2's seed counts only when side 1 has no entry.
  seed->SetEntry(match->Entry2());
  EXPECT_EQ(match->CalculateSchedulePriority(), away + 4 * toFinal);
  f.At(4001)->SetEntry(nullptr);
  EXPECT_EQ(match->NotAvailablePercentage(), 0) << "one side not known yet";
  EXPECT_EQ(match->CalculateSchedulePriority(), 4 + 4 * f.Player(2)->MaxMatchesToFinal());
}

// ---- planning ------------------------------------------------------------------------------------

TEST(MatchScheduling, PlanNeedsTournamentDays) {
  TSchedulingFixture f;
  TRecordingNotifier notifier;
  f.t.Context().SetNotifier(&notifier);
  int planned = 0, invalidated = 0;
  f.t.OnPlanEvent = [&](TMatch*) { ++planned; };
  f.t.OnInvalidateDraw = [&](TDraw*) { ++invalidated; };

  f.At(3001)->Plan();
  EXPECT_EQ(planned, 0);
  EXPECT_EQ(notifier.Messages,
            QStringList{QStringLiteral("This tournament does not have any days to schedule matches.\n"
                                       "Please check the tournament properties.")});

  f.t.TournamentDays().Add();
  f.At(3001)->Plan();
  EXPECT_EQ(planned, 1);
  EXPECT_EQ(invalidated, 1);
  EXPECT_EQ(notifier.Messages.size(), 1);
  f.t.Context().SetNotifier(nullptr);
}

TEST(MatchScheduling, PlayTimeFromTheLatestOrderOfPlayDay) {
  TSchedulingFixture f;
  TCourt* court1 = f.b.Court();
  TCourt* court2 = f.b.Court();
  TMatch* match = f.At(3001);
  match->SetPlayTime(When(2, 9));
  match->SetCourt(court1);
  f.Cell(match, Day(3), 1, court1);
  f.Cell(match, Day(5), 2, court2);
  f.Cell(match, Day(5), 3, court1);  // same day: the first cell of that day wins
  match->SetPlayTimeFromOOP();
  EXPECT_EQ(match->PlayTime(), Day(5));
  EXPECT_EQ(match->Court(), court2);
  EXPECT_EQ(match->matchOrder, 1);

  while (!match->OrderOfPlayItems().IsEmpty())
    match->OrderOfPlayItems().First()->Delete();
  match->SetPlayTimeFromOOP();
  EXPECT_EQ(match->PlayTime(), 0);
  EXPECT_EQ(match->Court(), nullptr);
}

TEST(MatchScheduling, TeamMatchTakesDayAndCourtFromRubbers) {
  TSchedulingFixture f;
  TCourt* court1 = f.b.Court();
  TCourt* court2 = f.b.Court();
  TCourt* other = f.b.Court();
  TMatch* tie = f.At(3001);
  TSubMatch* rubber1 = f.t.SubMatches().Add();
  TSubMatch* rubber2 = f.t.SubMatches().Add();
  TSubMatch* rubber3 = f.t.SubMatches().Add();
  for (TSubMatch* rubber : {rubber1, rubber2, rubber3})
    rubber->SetMatch(tie);
  f.RubberCell(rubber1, Day(6));
  f.RubberCell(rubber2, Day(4));  // the earliest day
  rubber2->SetCourt(court2);
  rubber3->SetCourt(court1);

  tie->SetCourt(other);
  tie->CalculatePlayTimeFromSubMatches();
  EXPECT_EQ(tie->PlayTime(), Day(4));
  EXPECT_EQ(tie->Court(), court2) << "the first rubber court, in rubber order";

  tie->SetCourt(court1);
  tie->CalculatePlayTimeFromSubMatches();
  EXPECT_EQ(tie->Court(), court1) << "a court of one of the rubbers stays";
}

// ---- order within the time slot --------------------------------------------------------------------

struct TSlot : TSchedulingFixture {
  TMatch* m1 = At(3001);
  TMatch* m2 = At(3002);
  TMatch* m3 = At(3003);
  TMatch* later = At(3004);
  TSlot() {
    for (TMatch* match : {m1, m2, m3})
      match->SetPlayTime(When(3, 10));
    later->SetPlayTime(When(3, 12));
    m1->matchOrder = 1;
    m2->matchOrder = 2;
    m3->matchOrder = 3;
    later->matchOrder = 1;
    t.ClassifyAllMatches();
  }
};

TEST(MatchScheduling, MoveUpAndDownStayInTheSlot) {
  TSlot s;
  int updates = 0;
  s.t.OnUpdateMatchList = [&](TMatchList* list) {
    ++updates;
    EXPECT_EQ(list, &s.t.ScheduledMatches());
  };
  EXPECT_TRUE(s.m3->MoveUp());
  EXPECT_EQ(Orders({s.m1, s.m2, s.m3}), (std::vector<int32_t>{1, 3, 2}));
  EXPECT_EQ(updates, 1) << "one notice for the whole move";
  EXPECT_EQ(s.t.ScheduledMatches().IndexOf(s.m3), s.t.ScheduledMatches().IndexOf(s.m2) - 1);

  EXPECT_FALSE(s.m1->MoveUp()) << "first of all";
  EXPECT_FALSE(s.m2->MoveDown()) << "the next match is in another slot";
  EXPECT_TRUE(s.m3->MoveDown());
  EXPECT_EQ(Orders({s.m1, s.m2, s.m3}), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_FALSE(s.later->MoveDown()) << "last of all";
  EXPECT_FALSE(s.At(2001)->MoveUp()) << "not scheduled";
}

TEST(MatchScheduling, MoveWithEqualOrdersStepsPastTheNeighbour) {
  TSlot s;
  s.m3->matchOrder = 2;
  s.t.ClassifyAllMatches();
  const TMatchList& scheduled = s.t.ScheduledMatches();
  const bool m3Second = scheduled.IndexOf(s.m3) > scheduled.IndexOf(s.m2);
  TMatch* moved = m3Second ? s.m3 : s.m2;
  TMatch* neighbour = m3Second ? s.m2 : s.m3;
  EXPECT_TRUE(moved->MoveUp());
  EXPECT_EQ(neighbour->matchOrder, 2);
  EXPECT_EQ(moved->matchOrder, 1);
}

TEST(MatchScheduling, MatchOrderAppendsToTheSlot) {
  TSlot s;
  TMatch* match = s.At(2001);
  match->SetPlayTime(When(3, 10));
  match->CalculateMatchOrder();
  EXPECT_EQ(match->matchOrder, 4);
  TMatch* unplanned = s.At(2002);
  unplanned->matchOrder = 7;
  unplanned->CalculateMatchOrder();
  EXPECT_EQ(unplanned->matchOrder, 7) << "nothing for an unscheduled match";
}

TEST(MatchScheduling, PresentMatchesMoveBeforeTheIncompleteOnes) {
  TSlot s;
  s.m3->Status = 1 | 4;
  s.m3->MoveCompleteMatch();
  EXPECT_EQ(Orders({s.m1, s.m2, s.m3}), (std::vector<int32_t>{2, 3, 1}));

  s.m3->Status = 1;
  s.m2->Status = 5;
  s.m1->Status = 5;
  s.m3->MoveIncompleteMatch();
  EXPECT_EQ(s.t.ScheduledMatches().IndexOf(s.m3), 2);
  EXPECT_EQ(s.m3->matchOrder, 3);
}

// ---- conflicts and presence ----------------------------------------------------------------------

TEST(MatchScheduling, CompleteByPresenceBitsOrCheckIn) {
  struct Case {
    const char* name;
    bool doubles;
    int32_t checkInType;
    int32_t status;
    std::vector<int> checkedIn;  // player slots 1-4 that checked in
    bool complete;
  };
  const Case cases[] = {
      {"singles, both bits", false, 0, 1 | 4, {}, true},
      {"singles, side 1 only", false, 0, 1, {}, false},
      {"doubles, three present", true, 0, 1 | 2 | 4, {}, false},
      {"doubles, all present", true, 0, 15, {}, true},
      {"check-in, singles both", false, 1, 0, {1, 3}, true},
      {"check-in ignores bits", false, 1, 5, {1}, false},
      {"check-in, doubles missing partner", true, 1, 15, {1, 2, 3}, false},
  };
  for (const Case& c : cases) {
    TSchedulingFixture f;
    f.event->EventType = c.doubles ? 2 : 1;
    f.t.CheckInType = c.checkInType;
    TMatch* match = f.At(3001);
    if (c.doubles) {
      match->Entry1()->SetPlayer2(f.Player(5));
      match->Entry2()->SetPlayer2(f.Player(6));
    }
    match->Status = c.status;
    const std::array<TPlayer*, 4> seats = {match->Entry1()->Player1(), match->Entry1()->Player2(),
                                           match->Entry2()->Player1(), match->Entry2()->Player2()};
    for (int slot : c.checkedIn)
      seats[slot - 1]->CheckedIn = true;
    EXPECT_EQ(match->IsComplete(), c.complete) << c.name;
  }
}

TEST(MatchScheduling, ReadyToPlayNeedsNobodyPlaying) {
  TSchedulingFixture f;
  TMatch* match = f.At(3001);
  match->Status = 5;
  EXPECT_TRUE(match->ReadyToPlay());
  f.Player(2)->IsPlaying = true;
  EXPECT_FALSE(match->ReadyToPlay());
  f.Player(2)->IsPlaying = false;
  match->SetWinner(1);
  EXPECT_FALSE(match->ReadyToPlay());
}

TEST(MatchScheduling, ConflictsAtTheSameTimeOrRound) {
  TSchedulingFixture f;
  TDraw* other = f.b.KnockOut(f.b.Event("WS"), 4);
  TMatch* a = f.At(3001);
  TMatch* sameDraw = f.At(3002);
  TMatch* b = other->MatchByPlanning(2001);

  a->SetPlayTime(When(3, 10));
  b->SetPlayTime(When(3, 10));
  sameDraw->SetPlayTime(When(3, 10));
  EXPECT_TRUE(a->Conflicts(b));
  EXPECT_FALSE(a->Conflicts(sameDraw)) << "the same draw";
  EXPECT_FALSE(a->Conflicts(a));
  EXPECT_FALSE(a->Conflicts(nullptr));
  b->SetPlayTime(When(3, 11));
  EXPECT_FALSE(a->Conflicts(b));

  // Planned for a day only: the order-of-play rounds decide.
  a->SetPlayTime(Day(3));
  b->SetPlayTime(Day(3));
  EXPECT_FALSE(a->Conflicts(b)) << "no cells";
  f.Cell(a, Day(3), 2);
  TOrderOfPlayItem* cell = f.Cell(b, Day(3), 2);
  EXPECT_TRUE(a->Conflicts(b));
  cell->Planning = 3000;
  EXPECT_FALSE(a->Conflicts(b)) << "another round";
  cell->Planning = 2000;
  b->SetPlayTime(Day(4));
  EXPECT_FALSE(a->Conflicts(b)) << "another date";
}

TEST(MatchScheduling, PlayerConflictsAreListedAndShownWhenAsked) {
  TSchedulingFixture f;
  TEvent* doubles = f.b.Event("MD");
  doubles->EventType = 2;
  TDraw* other = f.b.KnockOut(doubles, 4);
  TMatch* singles = f.At(3001);
  TMatch* pair = other->MatchByPlanning(2001);
  pair->Entry1()->SetPlayer1(f.Player(1));
  pair->Entry1()->SetPlayer2(f.Player(5));
  singles->SetPlayTime(When(3, 10));
  pair->SetPlayTime(When(3, 10));
  TRecordingNotifier notifier;
  f.t.Context().SetNotifier(&notifier);

  EXPECT_TRUE(f.Player(1)->CheckConflicts(false));
  const QString when = FormatDateTimeDisplay(When(3, 10));
  const QString line = QStringLiteral("First1 Last1 has a conflicting match on %1 [%2 and %3]");
  const QString ms = f.draw->DrawName(), md = other->DrawName();
  EXPECT_TRUE(f.Player(1)->Conflicts == line.arg(when, ms, md) ||
              f.Player(1)->Conflicts == line.arg(when, md, ms))
      << f.Player(1)->Conflicts.toStdString();
  EXPECT_TRUE(notifier.Messages.isEmpty());

  EXPECT_TRUE(pair->Entry1()->CheckConflicts(true));
  EXPECT_EQ(notifier.Messages, QStringList{f.Player(1)->Conflicts}) << "the partner has no conflict";
  EXPECT_TRUE(f.Player(5)->Conflicts.isEmpty());

  pair->SetPlayTime(When(3, 12));
  EXPECT_FALSE(f.Player(1)->CheckConflicts(true));
  EXPECT_TRUE(f.Player(1)->Conflicts.isEmpty());
  f.t.Context().SetNotifier(nullptr);
}

TEST(MatchScheduling, NextMatchOfThePlayerOnTheSameDay) {
  TSchedulingFixture f;
  TDraw* other = f.b.KnockOut(f.b.Event("WS"), 4);
  TDraw* third = f.b.KnockOut(f.b.Event("XS"), 4);
  TMatch* match = f.At(3001);
  TMatch* next = other->MatchByPlanning(2001);
  TMatch* last = third->MatchByPlanning(2001);
  next->Entry1()->SetPlayer1(f.Player(1));
  last->Entry1()->SetPlayer1(f.Player(1));
  match->SetPlayTime(When(3, 10));
  next->SetPlayTime(When(3, 14));
  last->SetPlayTime(When(3, 12));
  EXPECT_EQ(match->PlayerNextMatchOnThisDay(f.Player(1)), last);
  EXPECT_EQ(match->PlayerNextMatchOnThisDay(nullptr), nullptr);

  // A match of an earlier order-of-play round that day is not the next one.
  f.Cell(match, Day(3), 3);
  f.Cell(last, Day(3), 2);
  EXPECT_EQ(match->PlayerNextMatchOnThisDay(f.Player(1)), next);
  next->SetPlayTime(When(4, 9));
  EXPECT_EQ(match->PlayerNextMatchOnThisDay(f.Player(1)), nullptr) << "another day";
}

TEST(MatchScheduling, OfficialIsNotNeutralForTheCountryOrClubOfAPlayer) {
  TSchedulingFixture f;
  TMatch* match = f.At(3001);
  TOfficial* official = f.t.Officials().Add();
  TCountry* country = f.t.Countries().Add();
  TClub* club = f.t.Clubs().Add();
  EXPECT_FALSE(match->CheckOfficalNeutrality(nullptr));
  EXPECT_FALSE(match->CheckOfficalNeutrality(official)) << "no country, no club";
  f.Services.Country[official] = country;
  EXPECT_FALSE(match->CheckOfficalNeutrality(official));
  f.Player(2)->Country = country;
  EXPECT_TRUE(match->CheckOfficalNeutrality(official));
  f.Player(2)->Country = nullptr;
  f.Services.Club[official] = club;
  f.Player(1)->SetClub(club);
  EXPECT_TRUE(match->CheckOfficalNeutrality(official));
}

}  // namespace
