#include "scheduling/judomatplanning.h"

#include "foundation/programcontext.h"
#include "tests/scheduling/judofixture.h"
#include "tests/support/localepin.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

namespace {

class JudoMatPlanning : public ::testing::Test {
 protected:
  TScopedProgramContext Context;
  TScopedLocale Locale{EnglishUS()};
  TTournament T;
  TJudoFixture F{T};
  TScriptedUserInterface UI;

  static QString Time(TDateTime t) { return FormatShortTimeText(t); }
  static QString FormatShortTimeText(TDateTime t) {
    return QString::asprintf("%02d:%02d", int(std::lround(TimeOf(t) * MinutesPerDay)) / 60,
                             int(std::lround(TimeOf(t) * MinutesPerDay)) % 60);
  }
  static QString Period(const TEventScheduleItem* item) {
    return Time(item->StartTime) + u'-' + Time(item->EndTime);
  }
};

TEST(JudoDurations, PerMatRaisedToAQuarter) {
  const struct {
    int32_t Total, Mats, PerMat;
    const char* Shown;
  } cases[] = {
      {250, 4, 75, "1:15"},  // ⌈62.5⌉ = 63, raised to 75
      {240, 4, 60, "1:00"}, {0, 4, 0, "0:00"}, {1, 10, 15, "0:15"}, {250, 0, -1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JudoMatDuration(c.Total, c.Mats), c.PerMat) << c.Total << '/' << c.Mats;
    if (c.PerMat >= 0) {
      EXPECT_EQ(Std(FormatJudoDuration(c.PerMat)), c.Shown);
    }
  }
}

TEST(JudoDurations, ExpectedPlayersAfterWithdrawals) {
  const struct {
    int32_t Players, Withdrawals, Expected;
  } cases[] = {{20, 10, 18}, {20, 0, 20}, {3, 50, 2}, {7, 100, 0}, {0, 10, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(JudoExpectedPlayers(c.Players, c.Withdrawals), c.Expected) << c.Players << ' ' << c.Withdrawals;
}

TEST_F(JudoMatPlanning, BlockRowShowsTimePerMatAndEnd) {
  TLeague* league = F.League("U21");
  F.WeightClass(league, 60, 66, F.Block)->Duration = 100;
  F.WeightClass(league, 66, 73, F.Block)->Duration = 150;
  const TJudoBlockRow row = JudoBlockRow(*F.Block, 1, 4);
  EXPECT_EQ(Std(row.Caption), "1");
  EXPECT_EQ(Std(row.TotalDuration), "4:10");
  EXPECT_EQ(Std(row.Duration), "1:15");
  EXPECT_EQ(Std(row.Start), "9:30 AM");
  EXPECT_EQ(Std(row.End), "10:45 AM");
  EXPECT_EQ(Std(row.WeighIn), "8:00 AM - 9:00 AM");
  // A schedule without mats has no time per mat.
  F.Schedule->NumCourts = 0;
  const TJudoBlockRow noMats = JudoBlockRow(*F.Block, 1);
  EXPECT_TRUE(noMats.Duration.isEmpty());
  EXPECT_TRUE(noMats.End.isEmpty());
}

TEST_F(JudoMatPlanning, ADayWithoutScheduleGetsOneWithABlock) {
  F.Mat("1");
  F.Mat("2");
  TTournamentDay* second = T.TournamentDays().Add();
  second->Date = F.Day->Date + 1;
  const std::vector<TEventSchedule*> schedules = EnsureDaySchedules(T);
  ASSERT_EQ(schedules.size(), 2u);
  EXPECT_EQ(schedules[0], F.Schedule);
  TEventSchedule* made = schedules[1];
  EXPECT_EQ(made->TournamentDay, second);
  EXPECT_EQ(made->NumCourts, 2);
  ASSERT_EQ(made->Blocks().Count(), 1);
  const TEventScheduleBlock* block = made->Blocks().Items(0);
  EXPECT_EQ(Std(Time(block->StartTime)), "09:30");
  EXPECT_EQ(Std(Time(block->WeighStart)), "08:00");
  EXPECT_EQ(Std(Time(block->WeighFinish)), "09:00");
  EnsureDaySchedules(T);
  EXPECT_EQ(T.EventSchedules().Count(), 2);
}

TEST_F(JudoMatPlanning, MergeRoundsToAQuarterAndPushesLaterItems) {
  TCourt* mat = F.Mat("1");
  TEventScheduleItem* a = F.Item(mat, TJudoFixture::Hm(10, 0), 20);
  TEventScheduleItem* b = F.Item(mat, TJudoFixture::Hm(10, 30), 25);
  TEventScheduleItem* c = F.Item(mat, TJudoFixture::Hm(11, 0), 30);
  ASSERT_TRUE(DropScheduleItem(a, mat, b->StartTime, b, true, UI));
  EXPECT_EQ(T.EventScheduleItems().Count(), 2);
  EXPECT_EQ(b->EventParts().Count(), 2);
  EXPECT_EQ(Std(Period(b)), "10:30-11:15");  // 20 + 25 = 45 minutes
  EXPECT_EQ(Std(Period(c)), "11:15-11:45");
}

TEST_F(JudoMatPlanning, SwapExchangesPartsAndLengths) {
  TLeague* league = F.League("U21");
  TEvent* light = F.WeightClass(league, 60, 66, F.Block);
  TEvent* heavy = F.WeightClass(league, 66, 73, F.Block);
  TCourt* one = F.Mat("1");
  TCourt* two = F.Mat("2");
  TEventScheduleItem* a = F.Item(one, TJudoFixture::Hm(10, 0), 30, light);
  TEventScheduleItem* b = F.Item(two, TJudoFixture::Hm(10, 0), 60, heavy);
  TEventScheduleItem* after = F.Item(one, TJudoFixture::Hm(10, 30), 30);
  ASSERT_TRUE(DropScheduleItem(a, two, b->StartTime, b, false, UI));
  EXPECT_EQ(a->EventParts().Items(0)->Event(), heavy);
  EXPECT_EQ(b->EventParts().Items(0)->Event(), light);
  EXPECT_EQ(Std(Period(a)), "10:00-11:00");
  EXPECT_EQ(Std(Period(b)), "10:00-10:30");
  EXPECT_EQ(Std(Period(after)), "11:00-11:30");
}

TEST_F(JudoMatPlanning, FreePeriodMustHoldTheItem) {
  const struct {
    const char* Name;
    int32_t Minutes;
    int Hour, Minute;  // the drop point
    const char* Expected;
  } cases[] = {
      {"exact length", 60, 10, 0, "10:00-11:00"},
      {"pulled back to the period's end", 60, 10, 30, "10:00-11:00"},
      {"one minute short", 61, 10, 0, ""},
  };
  for (const auto& c : cases) {
    TTournament t;
    TJudoFixture f(t);
    TScriptedUserInterface ui;
    TCourt* one = f.Mat("1");
    TCourt* two = f.Mat("2");
    f.Item(one, TJudoFixture::Hm(9, 30), 30);
    f.Item(one, TJudoFixture::Hm(11, 0), 60);
    TEventScheduleItem* moved = f.Item(two, TJudoFixture::Hm(9, 30), c.Minutes);
    const bool done = DropScheduleItem(moved, one, TJudoFixture::Hm(c.Hour, c.Minute), nullptr, false, ui);
    if (*c.Expected) {
      EXPECT_TRUE(done) << c.Name;
      EXPECT_EQ(moved->Court, one) << c.Name;
      EXPECT_EQ(Std(Period(moved)), c.Expected) << c.Name;
      EXPECT_TRUE(ui.Messages.isEmpty()) << c.Name;
    } else {
      EXPECT_FALSE(done) << c.Name;
      EXPECT_EQ(moved->Court, two) << c.Name;
      EXPECT_EQ(ui.Messages, QStringList{"Information: There is not enough time available here."}) << c.Name;
    }
  }
}

TEST_F(JudoMatPlanning, FreeCourtTimesLeaveTheDraggedItemOut) {
  TCourt* mat = F.Mat("1");
  TEventScheduleItem* first = F.Item(mat, TJudoFixture::Hm(9, 30), 60);
  F.Item(mat, TJudoFixture::Hm(9, 45), 15);  // inside the first: no period, no step back
  F.Item(mat, TJudoFixture::Hm(11, 0), 30);
  QStringList periods;
  for (const TFreePeriod& p : FreeCourtTimes(*F.Schedule, mat, nullptr))
    periods << Time(p.Start) + u'-' + Time(p.End);
  EXPECT_EQ(periods, (QStringList{"10:30-11:00", "11:30-23:00"}));
  periods.clear();
  for (const TFreePeriod& p : FreeCourtTimes(*F.Schedule, mat, first))
    periods << Time(p.Start) + u'-' + Time(p.End);
  EXPECT_EQ(periods, (QStringList{"09:30-09:45", "10:00-11:00", "11:30-23:00"}));
}

TEST_F(JudoMatPlanning, NoEventBeforeItsBlockStarts) {
  TEventScheduleBlock* late = F.AddBlock(TJudoFixture::Hm(13, 0));
  TEvent* event = F.WeightClass(F.League("U21"), 60, 66, late);
  TCourt* mat = F.Mat("1");
  TEventScheduleItem* item = F.Item(mat, TJudoFixture::Hm(13, 0), 30, event, late);
  EXPECT_FALSE(DropScheduleItem(item, mat, TJudoFixture::Hm(12, 30), nullptr, false, UI));
  EXPECT_EQ(Std(Period(item)), "13:00-13:30");
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_EQ(Std(UI.Messages[0]),
            "Error: You cannot put event " + Std(event->FullName()) + " before the starttime(1:00 PM) of the "
            "assigned block.");
}

TEST_F(JudoMatPlanning, CategoriesColouredByAgeGroup) {
  TLeague* a = F.League("A", 1, 0, 10);
  TLeague* b = F.League("B", 2, 0, 10);
  TLeague* c = F.League("C", 1, 11, 12);
  TEvent* event = F.WeightClass(c, 40, 44);
  ColourLeaguesByAge(T);
  EXPECT_EQ(a->Color, 11402239u);
  EXPECT_EQ(b->Color, 11402239u);
  EXPECT_EQ(c->Color, 10998258u);
  EXPECT_EQ(event->Color, 10998258u);
  EXPECT_EQ(JudoAgeGroupColor(10), 11135231u);
  EXPECT_EQ(JudoAgeGroupColor(11), 0xFFFFFFu);
}

TEST_F(JudoMatPlanning, GeneratingForMoreMatsAddsNumberedCourts) {
  TLocation* last = T.Locations().Add();
  last->Name = QStringLiteral("Annex");
  for (const char* name : {"1", "2", "3", "4"})
    F.Mat(name);
  AddMissingCourts(T, 6);
  ASSERT_EQ(T.Courts().Count(), 6);
  QStringList added;
  for (const TCourt* court : last->Courts())
    added << court->Name;
  EXPECT_EQ(added, (QStringList{"5", "6"}));
  AddMissingCourts(T, 3);
  EXPECT_EQ(T.Courts().Count(), 6);
}

}  // namespace
