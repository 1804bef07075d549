// The overview's court usage sheet when the tournament it shows changes.
#include "app/main/courtusagesheet.h"

#include "controls/courtusagegraph.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

// Days of three slots from nine on, two courts.
void AddDaysAndCourts(TTournament& t, int days) {
  TTournamentBuilder b(t);
  b.Court();
  b.Court();
  for (int day = 0; day < days; ++day)
    AddDay(t, Day1 + day, {Hm(9, 0), Hm(10, 0), Hm(11, 0)});
}

// A day picked in a tournament of three days, then a tournament of one: the grid moves to that
// one day, so its header names the slots' times, and the graph shows the same day.
TEST(CourtUsageSheet, ATournamentWithFewerDaysShowsItsOwnDay) {
  TScopedProgramContext context;
  TTournament three, one;
  AddDaysAndCourts(three, 3);
  AddDaysAndCourts(one, 1);
  TCourtUsageSheet sheet;
  sheet.resize(800, 500);
  sheet.show();
  sheet.Reload(&three);
  TCourtUsage& grid = sheet.CourtUsage1();
  EXPECT_EQ(sheet.Graph()->TournamentDay(), three.TournamentDays()[0]) << "the grid's day from the start";
  grid.SetRow(3);
  ASSERT_EQ(sheet.Graph()->TournamentDay(), three.TournamentDays()[2]);

  sheet.Reload(&one);
  EXPECT_EQ(grid.TournamentDay(), one.TournamentDays()[0]);
  EXPECT_EQ(sheet.Graph()->TournamentDay(), one.TournamentDays()[0]);
  grid.Paint();
  EXPECT_TRUE(grid.GetCell(2, 0)->Items().At(0)->Text.startsWith(QStringLiteral(" 09:00")));
  EXPECT_TRUE(grid.GetCell(4, 0)->Items().At(0)->Text.startsWith(QStringLiteral(" 11:00")));
}

}  // namespace
