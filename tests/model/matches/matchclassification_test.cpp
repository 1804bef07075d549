#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/bulkchange.h"
#include "model/matches/classifybatch.h"
#include "model/matches/matchlist.h"
#include "tests/support/largetournament.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>
#include <random>

namespace {

TDateTime AtHour(int day, int hour) {
  return FromQDateTime(QDateTime(QDate(2025, 6, day), QTime(hour, 0)));
}

struct TClassifyFixture : ::testing::Test {
  TTournament t;
  TRecordingSink sink{t};
  TTournamentBuilder b{t};
  TDraw* draw = nullptr;
  std::vector<TMatchList*> updates;

  TClassifyFixture() {
    draw = b.KnockOut(b.Event(), 8);
    b.AssignIDs();
    t.OnUpdateMatchList = [this](TMatchList* list) { updates.push_back(list); };
  }
  TMatch* AtHour(int32_t planning) const { return draw->MatchByPlanning(planning); }
  // Which of the three lists hold the match, and whether each twin agrees.
  std::string Where(const TMatch* m) const {
    std::string where;
    if (t.FinishedMatches().Contains(m))
      where += "F";
    if (t.ScheduledMatches().Contains(m))
      where += "S";
    if (t.UnscheduledMatches().Contains(m))
      where += "U";
    if (t.FilteredFinishedMatches().Contains(m))
      where += "f";
    if (t.FilteredScheduledMatches().Contains(m))
      where += "s";
    if (t.FilteredUnscheduledMatches().Contains(m))
      where += "u";
    return where;
  }
};

TEST_F(TClassifyFixture, EachRealPlayableMatchIsInTheListOfItsClass) {
  TMatch* m = AtHour(3001);  // first round: both lines hold entries
  struct TCase {
    const char* Name;
    TDateTime Time;
    int32_t Winner, ScoreStatus;
    const char* Where;
  } const cases[] = {
      {"not planned", 0, 0, 0, "Uu"},
      {"planned", ::AtHour(3, 10), 0, 0, "Ss"},
      {"planned and decided", ::AtHour(3, 10), 2, 0, "Ff"},
      {"abandoned without winner", ::AtHour(3, 10), 0, 5, "Ff"},
      {"back to not planned", 0, 0, 0, "Uu"},
  };
  for (const TCase& c : cases) {
    m->SetPlayTime(c.Time);
    m->SetWinner(c.Winner);
    m->SetScoreStatus(c.ScoreStatus);
    m->Save();
    EXPECT_EQ(Where(m), c.Where) << c.Name;
  }
  // A line is in no list; a match that loses a participant to a bye leaves all six.
  EXPECT_EQ(Where(AtHour(4001)), "");
  AtHour(4002)->SetEntry(nullptr);
  m->Save();
  EXPECT_EQ(Where(m), "");
  t.ClassifyAllMatches();
  EXPECT_EQ(Where(m), "");
}

TEST_F(TClassifyFixture, OneSaveFilesTheMatchAndReportsTheListsInFixedOrder) {
  t.ClassifyAllMatches();
  EXPECT_EQ(updates,
            (std::vector<TMatchList*>{&t.FinishedMatches(), &t.ScheduledMatches(), &t.UnscheduledMatches(),
                                      &t.FinishedMatches(), &t.ScheduledMatches(), &t.UnscheduledMatches()}));
  updates.clear();
  TMatch* m = AtHour(3002);
  m->SetWinner(1);
  m->Save();
  // Left unscheduled, joined finished; then each node it feeds (2001, 1001) is filed again
  // in its own list, one report per filing.
  EXPECT_EQ(updates, (std::vector<TMatchList*>{&t.FinishedMatches(), &t.UnscheduledMatches(),
                                               &t.UnscheduledMatches(), &t.UnscheduledMatches()}));
  EXPECT_EQ(Where(m), "Ff");
}

TEST_F(TClassifyFixture, InsideABatchNothingMovesUntilTheCommitFilesEachMatchOnce) {
  t.ClassifyAllMatches();
  updates.clear();
  TMatch* m = AtHour(3003);
  {
    TBulkChange change(t, TBulkChange::ClassifyMatches);
    m->SetPlayTime(::AtHour(3, 9));
    m->Save();
    m->SetPlayTime(::AtHour(3, 11));
    m->Save();
    EXPECT_EQ(Where(m), "Uu");
    EXPECT_TRUE(updates.empty());
    change.Commit();
  }
  EXPECT_EQ(Where(m), "Ss");
  EXPECT_EQ(t.ScheduledMatches().Count(), 1);
  EXPECT_EQ(t.FilteredScheduledMatches().Count(), 1);
  EXPECT_EQ(updates, (std::vector<TMatchList*>{&t.ScheduledMatches(), &t.UnscheduledMatches()}));
}

TEST_F(TClassifyFixture, FiltersFollowLocationCourtAndDraw) {
  TLocation* park = b.Location();
  TCourt* court = b.Court(park);
  TCourt* other = b.Court(b.Location());
  for (int32_t p = 3001; p <= 3004; ++p) {
    AtHour(p)->SetPlayTime(::AtHour(3, 8 + p % 10));
    AtHour(p)->SetCourt(p % 2 ? court : other);
  }
  t.ClassifyAllMatches();
  updates.clear();
  t.SetCourtFilter(court);
  EXPECT_EQ(t.FilteredScheduledMatches().Count(), 2);
  EXPECT_EQ(updates.size(), 3u);
  t.SetCourtFilter(court);  // unchanged: no rebuild
  EXPECT_EQ(updates.size(), 3u);
  t.SetDrawFilter(nullptr);  // the draw filter always rebuilds
  EXPECT_EQ(updates.size(), 6u);
  t.SetCourtFilter(nullptr);
  t.SetLocationFilter(park);
  EXPECT_EQ(t.FilteredScheduledMatches().Count(), 2);
  // A single save checks location and court, not the draw filter.
  TDraw* elsewhere = t.Draws().Add();
  t.SetDrawFilter(elsewhere);
  EXPECT_EQ(t.FilteredScheduledMatches().Count(), 0);
  AtHour(3001)->Save();
  EXPECT_EQ(Where(AtHour(3001)), "Ss");
}

// On a generated tournament, single saves with changed times and courts keep every list
// exactly where a full sort would put it, and the twins equal their main lists unfiltered.
TEST(MatchClassification, SingleSavesKeepTheListsInTheirOrder) {
  TTournament t;
  TRecordingSink sink(t);
  TLargeTournament big(t, {.Events = 11, .DrawSize = 16, .Seed = 5});
  std::vector<TMatch*> open = big.OpenMatches();
  ASSERT_GT(open.size(), 50u);
  std::mt19937 random(5);
  for (int i = 0; i < 200; ++i) {
    TMatch* m = open[random() % open.size()];
    switch (random() % 3) {
      case 0:
        m->SetPlayTime(AtHour(2 + random() % 3, 8 + random() % 10));
        m->SetCourt(t.Courts()[random() % t.Courts().Count()]);
        break;
      case 1:
        m->SetPlayTime(0);
        break;
      default:
        m->SetWinner(m->Winner() ? 0 : 1);
        break;
    }
    m->Save();
  }
  for (TMatchList* list : {&t.FinishedMatches(), &t.ScheduledMatches(), &t.UnscheduledMatches()}) {
    TMatchList sorted(list->MatchSort);
    sorted.Data() = list->Data();
    sorted.Sort();
    EXPECT_TRUE(sorted.Data() == list->Data());
  }
  EXPECT_TRUE(t.FilteredScheduledMatches().Data() == t.ScheduledMatches().Data());
  EXPECT_TRUE(t.FilteredFinishedMatches().Data() == t.FinishedMatches().Data());

  // The lists hold exactly the classes that a full rebuild finds.
  const auto scheduled = t.ScheduledMatches().Data();
  const auto finished = t.FinishedMatches().Data();
  const auto unscheduled = t.UnscheduledMatches().Data();
  t.ClassifyAllMatches();
  EXPECT_TRUE(scheduled == t.ScheduledMatches().Data());
  EXPECT_TRUE(finished == t.FinishedMatches().Data());
  EXPECT_TRUE(unscheduled == t.UnscheduledMatches().Data());
}

TEST(MatchClassification, GeneratorIsRepeatableAndCoversEveryDrawKind) {
  auto build = [](TTournament& t) {
    TLargeTournament big(t, {.Events = 11, .DrawSize = 16, .Seed = 9});
    std::vector<int32_t> shape;
    for (const TDraw* d : big.Draws())
      shape.push_back(d->DrawType * 100 + d->Consolation);
    shape.push_back(big.MatchPositions());
    shape.push_back(t.FinishedMatches().Count());
    shape.push_back(t.ScheduledMatches().Count());
    return shape;
  };
  TTournament a, b;
  const std::vector<int32_t> shapeA = build(a);
  EXPECT_EQ(shapeA, build(b));
  for (const auto& kind : TLargeTournament::DrawKinds())
    EXPECT_NE(std::find(shapeA.begin(), shapeA.end(), kind.DrawType * 100 + kind.Consolation), shapeA.end());
  EXPECT_GT(a.FinishedMatches().Count(), 0);
  EXPECT_GT(a.ScheduledMatches().Count(), 0);
}

TEST(MatchClassification, QueriesEmptyTheirListFirst) {
  TTournament t;
  TLargeTournament big(t, {.Events = 3, .DrawSize = 8, .Seed = 2});
  TMatchList list;
  list.Add(t.Matches()[0]);
  t.GetMatchesPerDay(nullptr, list);
  EXPECT_TRUE(list.IsEmpty());
  t.GetNotScheduleMatches(list);
  EXPECT_EQ(list.Count(), t.UnscheduledMatches().Count() + t.FinishedMatches().Count());
  t.GetMatchesPerEvent(t.Events()[0], list);
  for (const TMatch* m : list)
    EXPECT_EQ(m->Draw()->Event(), t.Events()[0]);
  t.MakePressOverview(list);
  EXPECT_EQ(list.Count(), t.FinishedMatches().Count());
}

// A slot's matches are the real matches planned on its day at its time; a millisecond's
// rounding still counts as the same time, finished matches and positions are told apart.
TEST_F(TClassifyFixture, MatchesPerTimeAreTheRealMatchesOnTheSlotsDayAndTime) {
  TTournamentDay* day = t.TournamentDays().Add();
  day->Date = EncodeDate(2025, 6, 3);
  TTournamenttime* slot = day->TournamentTimes().Add();
  slot->TournamentDay = day;
  slot->Time = EncodeTime(10, 0, 0, 0);
  const TDateTime ten = ::AtHour(3, 10);
  const double ms = 1.0 / MSecsPerDay;
  struct TCase {
    const char* Name;
    int32_t Planning;
    TDateTime Time;
    int32_t Winner;
    bool Listed;
  } const cases[] = {
      {"at the slot's time", 3001, ten, 0, true},
      {"under a millisecond later", 3002, ten + 0.4 * ms, 0, true},
      {"decided on that slot", 3003, ten, 1, true},
      {"two milliseconds early", 3004, ten - 2 * ms, 0, false},
      {"same time, the next day", 2001, ten + 1, 0, false},
      {"a line is no match", 4001, ten, 0, false},
  };
  for (const TCase& c : cases) {
    AtHour(c.Planning)->SetPlayTime(c.Time);
    AtHour(c.Planning)->SetWinner(c.Winner);
  }
  TMatchList list;
  list.Add(AtHour(1001));
  t.GetMatchesPerTime(slot, list);
  for (const TCase& c : cases)
    EXPECT_EQ(list.Contains(AtHour(c.Planning)), c.Listed) << c.Name;
  EXPECT_EQ(list.Count(), 3);
  TMatchList sorted;
  for (TMatch* m : list)
    sorted.Add(m);
  sorted.Sort();
  EXPECT_TRUE(sorted.Data() == list.Data());
  t.GetMatchesPerTime(nullptr, list);
  EXPECT_TRUE(list.IsEmpty());
}

}  // namespace

// Results moved on through the draws re-file whole draws at a time (the plate structures of
// triple-plate draws among them): the lists still end where a full rebuild puts them, and a
// small batch reports each changed list once, in the fixed order.
TEST(MatchClassification, ResultsThroughTheDrawsKeepTheListsWhereARebuildPutsThem) {
  TTournament t;
  TRecordingSink sink(t);
  TLargeTournament big(t, {.Events = 88, .DrawSize = 16, .Seed = 11});
  std::vector<TMatch*> open = big.OpenMatches();
  std::mt19937 random(11);
  for (int i = 0; i < 300 && !open.empty(); ++i) {
    const size_t k = random() % open.size();
    TMatch* m = open[k];
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
    if (random() % 4 == 0)
      m->SetPlayTime(AtHour(2 + random() % 3, 8 + random() % 10));
    m->Scores.Set(1, 1, 6);
    m->Scores.Set(1, 2, 2);
    m->SetWinner(1 + static_cast<int32_t>(random() % 2));
    m->ProcessWinner();
    m->Save();
  }
  auto expectAsRebuilt = [&t] {
    const auto scheduled = t.ScheduledMatches().Data();
    const auto finished = t.FinishedMatches().Data();
    const auto unscheduled = t.UnscheduledMatches().Data();
    const auto filtered = t.FilteredUnscheduledMatches().Data();
    t.ClassifyAllMatches();
    EXPECT_TRUE(scheduled == t.ScheduledMatches().Data());
    EXPECT_TRUE(finished == t.FinishedMatches().Data());
    EXPECT_TRUE(unscheduled == t.UnscheduledMatches().Data());
    EXPECT_TRUE(filtered == t.FilteredUnscheduledMatches().Data());
  };
  expectAsRebuilt();

  // One draw re-filed at once after its open matches were planned: a batch small against
  // the lists, filed match by match.
  TDraw* draw = big.Draws().front();
  ASSERT_LT(draw->Matches().Count() * 32,
            t.FinishedMatches().Count() + t.ScheduledMatches().Count() + t.UnscheduledMatches().Count());
  QStringList announced;
  t.OnUpdateMatchList = [&](TMatchList* list) {
    announced << (list == &t.FinishedMatches()    ? "finished"
                  : list == &t.ScheduledMatches() ? "scheduled"
                                                  : "unscheduled");
  };
  for (TMatch* m : draw->Matches())
    if (m->IsMatch() && m->Winner() == 0)
      m->SetPlayTime(AtHour(3, 9));
  t.ClassifyMatches(draw->Matches());
  EXPECT_EQ(announced, QStringList({"finished", "scheduled", "unscheduled"}));
  t.OnUpdateMatchList = nullptr;
  expectAsRebuilt();
}

// A partner order switched on reorders the pairs and rubbers the tournament holds already, and
// saves the stored ones it changed; switching an order off leaves every pair as it is.
TEST(MatchClassification, PartnerOrderSettersReorderWhatIsThere) {
  const struct {
    const char* Name;
    bool AlphaBefore;
    int32_t WomenFirstBefore;
    bool Alpha;
    int32_t WomenFirst;
    const char *Doubles, *Mixed, *Rubber;  // the first player afterwards
    QStringList Saves;
  } cases[] = {
      {"alphabetical switched on", false, 0, true, 0, "Abe", "Man", "Man", {"save Entry 1"}},
      {"women first", false, 0, false, 1, "Zed", "Woman", "Woman", {"save Entry 2", "save SubMatch 3"}},
      {"men first (as they stand)", false, 0, false, 2, "Zed", "Man", "Man", {}},
      {"alphabetical switched off", true, 1, false, 1, "Zed", "Man", "Man", {}},
      {"women first switched off", false, 2, false, 0, "Zed", "Man", "Man", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTournament t;
    TTournamentBuilder b(t);
    // Made while no order applied: every pair as entered.
    t.ShowPartnersAlpha = false;
    t.ShowWomenFirst = 0;
    TEvent* md = b.Event("MD");
    md->EventType = 2;
    TEvent* xd = b.Event("XD");
    xd->EventType = 2;
    xd->Gender = 3;
    TPlayer* man = b.Person("Man", 1);
    TPlayer* woman = b.Person("Woman", 2);
    TEntry* doubles = b.Entry(md);
    doubles->SetPlayer1(b.Person("Zed", 1));
    doubles->SetPlayer2(b.Person("Abe", 1));
    TEntry* mixed = b.Entry(xd);
    mixed->SetPlayer1(man);
    mixed->SetPlayer2(woman);
    TSubMatch* rubber = b.Rubber(nullptr, 5);
    rubber->SetTeam1Players(man, woman, nullptr);
    doubles->SetID(1);
    mixed->SetID(2);
    rubber->SetID(3);
    t.ShowPartnersAlpha = c.AlphaBefore;
    t.ShowWomenFirst = c.WomenFirstBefore;
    TRecordingSink sink(t);

    t.SetShowPartnersAlpha(c.Alpha);
    t.SetShowWomenFirst(c.WomenFirst);
    EXPECT_EQ(t.ShowPartnersAlpha, c.Alpha);
    EXPECT_EQ(t.ShowWomenFirst, c.WomenFirst);
    EXPECT_EQ(doubles->Player1()->LastName, QLatin1String(c.Doubles));
    EXPECT_EQ(mixed->Player1()->LastName, QLatin1String(c.Mixed));
    EXPECT_EQ(rubber->Team1Player1()->LastName, QLatin1String(c.Rubber));
    EXPECT_EQ(sink.TakeLines(), c.Saves);
  }
}
