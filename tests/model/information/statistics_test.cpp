#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "model/information/dailymatchdata.h"
#include "model/information/eventinfo.h"
#include "model/information/eventstatistic.h"
#include "model/information/eventwinner.h"
#include "model/information/playercheck.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/matches/firstmatch.h"
#include "model/people/playerlist.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {
TDateTime At(int day, int hour, int minute, int second = 0) {
  return EncodeDate(2026, 6, day) + EncodeTime(hour, minute, second, 0);
}

// Decides a match for side 1 (the occupant moves onto the node).
void Win(TMatch* match, int32_t duration, int32_t scoreStatus = 0) {
  match->SetEntry(match->Source1()->Entry());
  match->SetWinner(1);
  match->SetScoreStatus(scoreStatus);
  match->SetDuration(duration);
}

class StatisticsTest : public ::testing::Test {
 protected:
  TDraw* MainDraw(TEvent* event, int32_t lines, bool consolation = false) {
    TDraw* draw = B.KnockOut(event, lines, consolation);
    draw->SetStage(B.Stage(event, 1));
    return draw;
  }
  TTournamentDay* Day(int day) {
    TTournamentDay* item = T.TournamentDays().Add();
    item->Date = EncodeDate(2026, 6, day);
    return item;
  }

  TTournament T;
  TTournamentBuilder B{T};
};
}  // namespace

TEST(EventStatistic, TotalizeKeepsTheStartingMinimumAndMaximum) {
  TEventStatistic empty;
  empty.Totalize();
  EXPECT_EQ(empty.Average[0], 0);
  EXPECT_EQ(empty.Minimum[0], 9999);
  EXPECT_EQ(empty.Maximum[0], 0);

  TEventStatistic s;
  s.Matches[1] = 1, s.TotalTime[1] = 90, s.Minimum[1] = 90, s.Maximum[1] = 90;
  s.Matches[2] = 2, s.TotalTime[2] = 70, s.Minimum[2] = 0, s.Maximum[2] = 40;  // a minimum of 0 is ignored
  s.Matches[0] = 50;                                                           // place 0 is summed afresh
  s.Totalize();
  EXPECT_EQ(s.Matches[0], 3);
  EXPECT_EQ(s.TotalTime[0], 160);
  EXPECT_DOUBLE_EQ(s.Average[0], 160.0 / 3);
  EXPECT_EQ(s.Minimum[0], 90);
  EXPECT_EQ(s.Maximum[0], 90);
}

TEST(DailyMatchData, AveragesRoundHalvesToEvenAndFindAddsOnce) {
  struct {
    int32_t sum, count, average;
  } cases[] = {{5, 2, 2}, {7, 2, 4}, {3, 2, 2}, {50, 3, 17}, {9, 0, 0}, {-5, 2, -2}};
  for (const auto& c : cases) {
    TDailyMatchData data;
    data.Delay = c.sum, data.NumDelay = c.count;
    data.EmptyTime = c.sum, data.NumEmpty = c.count;
    data.Duration = c.sum, data.NumMatches = c.count;
    EXPECT_EQ(data.AvgDelay(), c.average) << c.sum << "/" << c.count;
    EXPECT_EQ(data.AvgEmpty(), c.average);
    EXPECT_EQ(data.AvgDuration(), c.average);
  }
  TTournament t;
  TTournamentBuilder b(t);
  TTournamentDay* day = t.TournamentDays().Add();
  TCourt* court = b.Court();
  TDailyMatchDatas datas;
  EXPECT_EQ(datas.Find(nullptr, court), nullptr);
  EXPECT_EQ(datas.Find(day, nullptr), nullptr);
  TDailyMatchData* found = datas.Find(day, court);
  EXPECT_EQ(datas.Count(), 1);
  EXPECT_EQ(datas.Find(day, court), found);
  EXPECT_EQ(datas.Count(), 1);
  EXPECT_EQ(found->NumMatches, 0);
}

TEST_F(StatisticsTest, EventStatisticsByRoundCountOnlyDecidedMatchesWithoutStatus) {
  TEvent* men = B.Event("MS");
  TDraw* main = MainDraw(men, 4);
  Win(main->MatchByPlanning(2001), 60);
  Win(main->MatchByPlanning(2002), 5, 1);  // a walkover counts nowhere
  Win(main->MatchByPlanning(1001), 90);
  main->MatchByPlanning(1001)->Shuttles = 7;

  TEvent* qualifyingOnly = B.Event("WS");
  TDraw* group = B.RoundRobin(qualifyingOnly, 3);
  group->SetStage(B.Stage(qualifyingOnly, 2));
  TMatch* early = group->MatchByPlanning(1002);
  early->SetWinner(1), early->SetDuration(30), early->RoundNr = 1;
  TMatch* late = group->MatchByPlanning(1003);
  late->SetWinner(2), late->SetDuration(45), late->RoundNr = 12;  // beyond round 10: nowhere

  B.Event("XD");  // no draws: no statistic

  T.MakeEventStatistics(1);
  ASSERT_EQ(T.EventStatisticsM().Count(), 2);
  const TEventStatistic* m = T.EventStatisticsM()[0];
  EXPECT_EQ(m->Caption, men->FullName());
  EXPECT_EQ(m->Matches[1], 1);
  EXPECT_EQ(m->TotalTime[1], 90);
  EXPECT_EQ(m->Matches[2], 1);
  EXPECT_EQ(m->TotalTime[2], 60);
  EXPECT_EQ(m->Matches[0], 2);
  EXPECT_DOUBLE_EQ(m->Average[0], 75);
  EXPECT_EQ(m->Minimum[0], 60);
  EXPECT_EQ(m->Maximum[0], 90);
  EXPECT_EQ(T.EventStatisticsM()[1]->Caption, QStringLiteral("Total"));
  EXPECT_EQ(T.EventStatisticsM()[1]->Matches[0], 2);

  ASSERT_EQ(T.EventStatisticsQ().Count(), 2);
  const TEventStatistic* q = T.EventStatisticsQ()[0];
  EXPECT_EQ(q->Caption, qualifyingOnly->FullName() + QStringLiteral(" - Qualification"));
  EXPECT_EQ(q->Matches[0], 1);
  EXPECT_EQ(q->TotalTime[1], 30);
  const TEventStatistic* total = T.EventStatisticsQ()[1];
  EXPECT_EQ(total->Minimum[1], 30);
  EXPECT_EQ(total->Minimum[2], 9999);
  EXPECT_EQ(total->Maximum[0], 30);

  T.MakeEventStatistics(2);  // shuttles, made from scratch
  ASSERT_EQ(T.EventStatisticsM().Count(), 2);
  EXPECT_EQ(T.EventStatisticsM()[0]->TotalTime[1], 7);
  EXPECT_EQ(T.EventStatisticsM()[0]->TotalTime[2], 0);
  EXPECT_EQ(T.EventStatisticsM()[0]->Minimum[2], 9999);  // a value of 0 is no minimum
}

TEST_F(StatisticsTest, DailyMatchDataDelaysGapsAndOverlaps) {
  TTournamentDay* day1 = Day(10);
  TTournamentDay* day2 = Day(11);
  TCourt* c1 = B.Court();
  TCourt* c2 = B.Court();
  TDraw* draw = MainDraw(B.Event(), 32);
  struct {
    TCourt* court;
    TDateTime planned, start, end;
    int32_t duration;
  } rows[] = {
      {c1, At(10, 10, 0), At(10, 10, 20), At(10, 11, 0), 40},             // 20 minutes late
      {c1, At(10, 11, 0), At(10, 11, 0), At(10, 12, 0), 60},              // on time, no gap
      {c1, At(10, 12, 0), At(10, 12, 30, 30), At(10, 13, 0), 30},         // 30.5 late and idle: 30
      {c1, EncodeDate(2026, 6, 10), At(10, 12, 50), At(10, 13, 30), 40},  // day only: no delay; overlap
      {c2, At(10, 10, 0), At(10, 10, 1), At(10, 10, 30), 29},
      {c1, At(11, 9, 0), At(11, 9, 0), At(11, 9, 45), 45},  // another date: no gap to the day before
      {c1, At(12, 9, 0), At(12, 9, 0), At(12, 9, 45), 45},  // no tournament day: skipped
  };
  int32_t planning = 5001;
  for (const auto& row : rows) {
    TMatch* match = draw->MatchByPlanning(planning++);
    match->SetWinner(1);
    match->SetCourt(row.court);
    match->SetPlayTime(row.planned);
    match->StartTime = row.start;
    match->EndTime = row.end;
    match->SetDuration(row.duration);
  }
  TMatch* unfinished = draw->MatchByPlanning(planning);
  unfinished->SetCourt(c1);
  unfinished->SetPlayTime(At(10, 9, 0));
  unfinished->StartTime = At(10, 9, 0);
  unfinished->EndTime = At(10, 9, 50);

  T.MakeDailyMatchDataList();
  ASSERT_EQ(T.DailyMatchDatas().Count(), 3);
  const TDailyMatchData* busy = T.DailyMatchDatas().Find(day1, c1);
  EXPECT_EQ(busy->NumMatches, 4);
  EXPECT_EQ(busy->StartTime, At(10, 10, 20));
  EXPECT_EQ(busy->EndTime, At(10, 13, 30));
  EXPECT_EQ(busy->Duration, 170);
  EXPECT_EQ(busy->NumDelay, 3);
  EXPECT_EQ(busy->Delay, 50);
  EXPECT_EQ(busy->NumEmpty, 1);
  EXPECT_EQ(busy->EmptyTime, 30);
  EXPECT_EQ(busy->AvgDelay(), 17);
  const TDailyMatchData* other = T.DailyMatchDatas().Find(day1, c2);
  EXPECT_EQ(other->Delay, 1);
  EXPECT_EQ(other->NumEmpty, 0);
  const TDailyMatchData* next = T.DailyMatchDatas().Find(day2, c1);
  EXPECT_EQ(next->NumMatches, 1);
  EXPECT_EQ(next->NumEmpty, 0);
  EXPECT_EQ(T.DailyMatchDatas().Count(), 3);

  c2->Delete();  // the list no longer names a freed court
  ASSERT_EQ(T.DailyMatchDatas().Count(), 2);
  for (const TDailyMatchData* data : T.DailyMatchDatas())
    EXPECT_NE(data->Court, c2);
}

TEST_F(StatisticsTest, EventInfoCountsEntriesMatchesAndDays) {
  Day(10);
  Day(11);
  TEvent* walkoverOnly = B.Event("MS");
  TDraw* draw = MainDraw(walkoverOnly, 4);
  B.Entry(walkoverOnly);  // entered, in no draw
  Win(draw->MatchByPlanning(2001), 0, 1);
  draw->MatchByPlanning(2002)->SetPlayTime(At(11, 10, 0));  // planned, open

  TEvent* played = B.Event("WS");
  TDraw* small = MainDraw(played, 2);
  TMatch* final = small->MatchByPlanning(1001);
  Win(final, 70);
  final->SetScores(1, 1, 6), final->SetScores(1, 2, 4);
  final->SetScores(2, 1, 6), final->SetScores(2, 2, 2);
  final->InitCalcSore();  // as the result entry does
  final->SetPlayTime(At(10, 9, 0));

  T.MakeEventInfoList();
  ASSERT_EQ(T.EventInfoList().Count(), 3);
  const TEventInfo* first = T.EventInfoList()[0];
  EXPECT_EQ(first->Event, walkoverOnly);
  EXPECT_EQ(first->NumEntries, 5);
  EXPECT_EQ(first->Entered, 4);
  EXPECT_EQ(first->NotInDraw, 1);
  EXPECT_EQ(first->NumMatches, 3);
  EXPECT_EQ(first->NumPlayed, 1);
  EXPECT_EQ(first->Walkovers, 1);
  EXPECT_EQ(first->NumPlan, 1);  // the final: playable, open and not planned
  EXPECT_EQ(first->AvgMinutes, 0);
  EXPECT_EQ(first->MatchesPerDay, (std::vector<int32_t>{0, 1, 1, 2}));

  const TEventInfo* second = T.EventInfoList()[1];
  EXPECT_EQ(second->NumPlayed, 1);
  EXPECT_EQ(second->Sets, 2);
  EXPECT_EQ(second->Games, 18);
  EXPECT_EQ(second->Minutes, 70);
  EXPECT_EQ(second->AvgMinutes, 70);
  EXPECT_EQ(second->MatchesPerDay, (std::vector<int32_t>{1, 0, 0, 1}));

  const TEventInfo* total = T.EventInfoList()[2];
  EXPECT_EQ(total->Event, nullptr);
  EXPECT_EQ(total->EventName, QStringLiteral("Total"));
  EXPECT_EQ(total->NumEntries, 7);
  EXPECT_EQ(total->NumPlayed, 2);
  EXPECT_EQ(total->Walkovers, 1);
  EXPECT_EQ(total->AvgMinutes, 70);
  EXPECT_EQ(total->MatchesPerDay, (std::vector<int32_t>{1, 1, 1, 3}));
}

TEST_F(StatisticsTest, EventWinnersOfTheLastStageAndItsConsolation) {
  TEvent* event = B.Event("MS");
  TDraw* draw = MainDraw(event, 4, /*consolation*/ true);
  for (int32_t planning : {2001, 2002, 1001})
    Win(draw->MatchByPlanning(planning), 60);
  // The losers of the first round play the consolation.
  for (int32_t planning : {102001, 102002}) {
    TMatch* position = draw->MatchByPlanning(planning);
    TMatch* lost = position->Source1();
    position->SetEntry(lost->Source1()->Entry() == lost->Entry() ? lost->Source2()->Entry()
                                                                 : lost->Source1()->Entry());
  }
  Win(draw->MatchByPlanning(101001), 30);
  ASSERT_TRUE(draw->Ready());

  TEventWinnerList list;
  list.Add()->Position = 99;  // the list is not emptied first
  T.MakeEventWinnerList(list, false, true, true);
  ASSERT_EQ(list.Count(), 5);
  std::vector<int32_t> positions;
  for (const TEventWinner* winner : list)
    positions.push_back(winner->Position);
  EXPECT_EQ(positions, (std::vector<int32_t>{99, 1, 2, -1, -2}));
  EXPECT_EQ(list[1]->Entry, draw->MatchByPlanning(1001)->Entry());
  EXPECT_EQ(list[1]->Draw, draw);
  EXPECT_EQ(list[1]->Event, event);
  EXPECT_EQ(list[3]->Entry, draw->MatchByPlanning(101001)->Entry());

  TEventWinnerList plain;
  T.MakeEventWinnerList(plain, false, false, false);
  EXPECT_EQ(plain.Count(), 2);
  draw->SetPosition(5);  // only a draw for the first places counts
  TEventWinnerList none;
  T.MakeEventWinnerList(none, true, true, true);
  EXPECT_EQ(none.Count(), 0);
}

TEST(EventTournamentInformation, ByEditionAndGender) {
  struct {
    int edition;
    std::vector<int32_t> genders;  // the tournament's events
    int32_t eventGender;           // 0: no event asked about
    const char* expected;
  } cases[] = {
      {edJX, {1}, 1, "general"},    {edDEZURA, {1}, 0, "general"}, {edRERUD, {1, 2}, 1, "men"},
      {edRERUD, {1, 2}, 4, "men"},  {edRERUD, {1, 2}, 5, "women"}, {edRERUD, {1, 2}, 3, "general"},
      {edRERUD, {1}, 0, "men"},     {edRERUD, {2, 5}, 0, "women"}, {edRERUD, {1, 2}, 0, "general"},
      {edRERUD, {3}, 0, "general"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.edition) + " " + c.expected);
    TScopedProgramContext context;
    context->Edition = c.edition;
    TTournament t;
    t.TournamentInformations().Init();
    TEvent* asked = nullptr;
    for (int32_t gender : c.genders)
      t.Events().Add()->Gender = gender;
    if (c.eventGender != 0) {
      asked = t.Events().Add();
      asked->Gender = c.eventGender;
    }
    const TTournamentInformation* expected = std::string(c.expected) == "men"     ? t.MensInformation
                                             : std::string(c.expected) == "women" ? t.WomensInformation
                                                                                  : t.TournamentInformation;
    EXPECT_EQ(t.EventTournamentInformation(asked), expected);
  }
}

TEST(TennisKids, PlayersOfTheDrawsTeamsOnce) {
  TTournament t;
  TDraw* draw = t.Draws().Add();
  draw->SetID(9);
  TPlayer* shared = t.Players().Add();
  TPlayer* other = t.Players().Add();
  auto team = [&](int32_t drawId, std::initializer_list<TPlayer*> members) {
    TPlayer* item = t.Teams().Add();
    item->DrawID = drawId;
    for (TPlayer* member : members) {
      TTeamPlayer* membership = t.TeamPlayers().Add();
      membership->SetTeam(item);
      membership->SetPlayer(member);
    }
  };
  team(9, {shared, other});
  team(9, {shared});
  team(8, {t.Players().Add()});
  TPlayerList list;
  list.Add(t.Players().Add());  // emptied first
  t.GetTennisKidsPlayers(draw, list);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0], shared);
  EXPECT_EQ(list[1], other);
}

TEST(FirstMatchList, OrdersAndGroups) {
  TTournament t;
  TTournamentBuilder b(t);
  TDraw* draw = b.KnockOut(b.Event(), 8);
  auto player = [&](const char* last, const char* postal, int32_t id) {
    TPlayer* p = t.Players().Add();
    p->LastName = QString::fromUtf8(last);
    p->PostalCode = QString::fromUtf8(postal);
    p->SetID(id);
    return p;
  };
  TPlayer* a = player("Adams", "9000", 1);
  TPlayer* bo = player("Berg", "1000", 2);
  TPlayer* c = player("Cole", "5000", 3);
  std::vector<std::unique_ptr<TFirstMatch>> records;
  auto record = [&](TPlayer* p, TDateTime playTime) {
    records.push_back(std::make_unique<TFirstMatch>());
    records.back()->Player = p;
    if (playTime != 0) {
      records.back()->Match = draw->MatchByPlanning(3000 + static_cast<int32_t>(records.size()));
      records.back()->Match->SetPlayTime(playTime);
    }
    return records.back().get();
  };
  TFirstMatch* a1 = record(a, At(10, 14, 0));
  TFirstMatch* b1 = record(bo, EncodeDate(2026, 6, 10));  // the day only: after the day's timed ones
  TFirstMatch* a2 = record(a, At(10, 9, 0));
  TFirstMatch* c1 = record(c, At(11, 8, 0));
  TFirstMatch* a3 = record(a, 0);  // no match: first

  TFirstMatchList list;
  for (TFirstMatch* r : {a1, b1, a2, c1, a3})
    list.Add(r);
  list.SortTime();
  EXPECT_EQ(list.Data(), (std::vector<TFirstMatch*>{a3, a2, a1, b1, c1}));
  list.SortPostalCode();
  EXPECT_EQ(list.Data(), (std::vector<TFirstMatch*>{b1, c1, a3, a2, a1}));
  list.SortPlayerName();
  EXPECT_EQ(list.Data(), (std::vector<TFirstMatch*>{a3, a2, a1, b1, c1}));

  TFirstMatchList grouped;
  for (TFirstMatch* r : {a1, b1, a2, c1, a3})
    grouped.Add(r);
  grouped.GroupPlayers();
  std::vector<TPlayer*> players;
  for (TFirstMatch* r : grouped)
    players.push_back(r->Player);
  EXPECT_EQ(players, (std::vector<TPlayer*>{a, a, a, bo, c}));
}

TEST(PlayerCheckList, DropsTheRecordsOfADeletedPlayer) {
  TTournament t;
  TPlayer* gone = t.Players().Add();
  TPlayer* kept = t.Players().Add();
  for (TPlayer* p : {gone, kept, gone}) {
    TPlayerCheck* check = t.PlayerCheckList().Add();
    check->Player = p;
    check->Comment = QStringLiteral("unknown member id");
  }
  gone->Delete();
  ASSERT_EQ(t.PlayerCheckList().Count(), 1);
  EXPECT_EQ(t.PlayerCheckList()[0]->Player, kept);
}
