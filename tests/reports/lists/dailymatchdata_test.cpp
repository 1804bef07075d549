#include "foundation/datetime.h"
#include "foundation/gui/displaylist.h"
#include "model/information/dailymatchdata.h"
#include "model/venue/court.h"
#include "model/venue/tournamentday.h"
#include "reports/lists/qrdailymatchdata.h"
#include "tests/model/venue/orderofplayfixture.h"

#include <gtest/gtest.h>

TEST(DailyMatchDataReport, MinutesKeepAllTheirHours) {
  struct Case {
    int64_t minutes;
    const char* text;
  } cases[] = {{0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {99 * 60 + 5, "99:05"}, {100 * 60, "100:00"},
               {1234 * 60 + 7, "1234:07"}};
  for (const Case& c : cases)
    EXPECT_EQ(TqrDailyMatchData::FormatMinutes(c.minutes), QString::fromUtf8(c.text)) << c.minutes;
}

TEST(DailyMatchDataReport, DayTotalsAndTournamentTotal) {
  TOrderOfPlayFixture f;
  TTournamentDay* day2 = f.t->TournamentDays().Add();
  day2->Date = EncodeDate(2025, 6, 4);
  day2->SetID(2);
  TDailyMatchDatas data;
  auto add = [&](TTournamentDay* day, TCourt* court, int startH, int endH, int matches, int duration, int delay,
                 int numDelay) {
    TDailyMatchData* d = data.Find(day, court);
    d->StartTime = day->Date + EncodeTime(startH, 0, 0, 0);
    d->EndTime = day->Date + EncodeTime(endH, 0, 0, 0);
    d->NumMatches = matches;
    d->Duration = duration;
    d->Delay = delay;
    d->NumDelay = numDelay;
  };
  add(f.day, f.centre, 9, 17, 4, 240, 0, 0);
  add(f.day, f.court2, 10, 19, 2, 180, 0, 0);  // no delays all day: the day's delay is empty
  add(day2, f.centre, 8, 12, 3, 150, 30, 2);
  TqrDailyMatchData report;
  report.Init(&data);
  const TDisplayList list = report.Prepare();
  ASSERT_GE(list.PageCount(), 1);
  QStringList texts;
  for (const QString& text : list.Pages[0].Texts())
    texts << text.trimmed();
  EXPECT_TRUE(texts.contains(QStringLiteral("Start and finishing times"))) << texts.join(u'|').toStdString();
  // Day 1: 09:00 to 19:00, six matches, 420 minutes over six matches = 70.
  EXPECT_TRUE(texts.contains(QStringLiteral("10:00"))) << "day 1's length";
  EXPECT_TRUE(texts.contains(QStringLiteral("19:00")));
  EXPECT_TRUE(texts.contains(QStringLiteral("70")));
  EXPECT_TRUE(texts.contains(QStringLiteral("6")));
  // Day 2: 04:00, average delay 15.
  EXPECT_TRUE(texts.contains(QStringLiteral("15")));
  EXPECT_TRUE(texts.contains(QStringLiteral("Total")));
  EXPECT_EQ(report.TournamentTotalMatches, 9);
  EXPECT_EQ(report.TournamentLength, 14 * 60);
  EXPECT_TRUE(texts.contains(QStringLiteral("14:00")));
  // A second run starts its totals from nothing.
  report.Prepare();
  EXPECT_EQ(report.TournamentTotalMatches, 9);
}
