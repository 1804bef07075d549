#include "scheduling/plantime.h"

#include "model/kernel/tournament.h"
#include "model/venue/tournamentday.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

TEST(PlanTime, IsoWeeksAcrossNewYear) {
  struct Row {
    int y, m, d;
    TIsoWeek week;
  };
  const Row rows[] = {
      {2025, 12, 28, {2025, 52}},                            // Sunday
      {2025, 12, 29, {2026, 1}},                             // Monday of the week that holds New Year
      {2026, 1, 4, {2026, 1}},                               // its Sunday
      {2026, 1, 5, {2026, 2}},    {2021, 1, 3, {2020, 53}},  // a Sunday still in the week-year before
      {2024, 12, 30, {2025, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.y << '-' << row.m << '-' << row.d);
    const int32_t day = PlanDayNumber(EncodeDate(row.y, row.m, row.d));
    EXPECT_EQ(PlanIsoWeek(day), row.week);
    EXPECT_EQ(PlanIsoWeek(PlanMondayOf(day)), row.week);
    EXPECT_EQ(DayOfWeek(static_cast<TDateTime>(PlanMondayOf(day))), 2) << "a Monday";
  }
}

TEST(PlanTime, MinutesSurviveDayFractions) {
  // 10/24 and EncodeTime give the same minute; a millisecond short of 10:00 rounds first.
  EXPECT_EQ(PlanMinuteOfDay(46000 + 10.0 / 24), 600);
  EXPECT_EQ(PlanMinuteOfDay(46000 + Hm(23, 59)), 1439);
  EXPECT_EQ(PlanMinuteOfDay(46000 + 10.0 / 24 - 0.4 / MSecsPerDay), 600);
  EXPECT_EQ(PlanDayNumber(46000 + 1 - 0.4 / MSecsPerDay), 46001);
  EXPECT_EQ(PlanDayNumber(46000.75), 46000);
}

TEST(PlanTime, CalendarCellsAsTheModel) {
  TTournament t;
  const TDateTime day1 = EncodeDate(2025, 8, 4);
  AddDay(t, day1, {Hm(10, 0), Hm(10, 30), 0});
  AddDay(t, day1 + 1, {Hm(9, 0), Hm(9, 30), Hm(11, 0)});
  const TPlanCalendar calendar(t);
  ASSERT_EQ(calendar.DayCount(), 2);
  ASSERT_EQ(calendar.SlotCount(), 3);
  EXPECT_EQ(calendar.SlotMinute(0, 2), -1) << "empty slot";
  EXPECT_EQ(calendar.SlotMinute(1, 2), 660);
  EXPECT_EQ(calendar.SlotMinute(2, 0), -1) << "outside";

  const TDateTime cases[] = {0,
                             day1,
                             day1 + Hm(10, 0),
                             day1 + Hm(10, 30),
                             day1 + Hm(10, 15),
                             day1 + 1 + Hm(11, 0),
                             day1 + 2 + Hm(10, 0),
                             day1 - 1 + Hm(10, 0)};
  for (TDateTime value : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(calendar.Cell(value), t.DateTimeToXY(value));
  }
  EXPECT_EQ(calendar.CellDateTime(QPoint(1, 0)), t.TournamentDays()[0]->TournamentTimes()[1]->DateTime());
  EXPECT_EQ(calendar.CellDateTime(QPoint(2, 0)), 0) << "empty slot";
  EXPECT_EQ(calendar.CellDateTime(QPoint(-1, 0)), 0);
  EXPECT_EQ(calendar.Moment(day1 + 1 + Hm(9, 30)), (TPlanMoment{1, 570}));
  EXPECT_FALSE(calendar.Moment(day1 + 5).IsValid());
  EXPECT_LT((TPlanMoment{0, 900}), (TPlanMoment{1, 540})) << "day first, then minute";

  const TFakeClock clock(day1 + 1 + Hm(9, 45));
  const TPlanNow now = PlanNow(clock);
  EXPECT_EQ(now.Today, calendar.DayNumber(1));
  EXPECT_EQ(now.Minute, 585);
}
