#include "controls/courtusage.h"
#include "controls/courtusagegraph.h"
#include "controls/plangrid.h"
#include "tests/controls/widgetartifacts.h"
#include "tests/scheduling/planenginefixture.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace {
using F = TPlanEngineFixture;

// Cells are worked out as they are painted, so the grid is given a window.
void Show(TCustomKorvelGrid& grid) {
  grid.SetHasParent(true);
  grid.SetBounds(2000, 600);
  grid.SetShowing(true);
}

// The grid as the planning dialog prepares it for a match.
void Prepare(TPlanGrid& grid, F& f, TMatch* match) {
  TPlanEngine& engine = grid.PlanEngine();
  engine.InitPlanning = true;
  grid.SetTournament(&f.t);
  engine.SetMatch(match);
  engine.BackupPlanning();
  grid.GotoFirstAvailableTime();
  grid.GotoExistingTime();
}
}  // namespace

TEST(PlanGrid, ADayPerRowAndASlotPerColumn) {
  F f;
  TPlanGrid grid;
  EXPECT_EQ(grid.Rows(), 11);
  EXPECT_EQ(grid.Columns(), 11);
  grid.SetTournament(&f.t);
  EXPECT_EQ(grid.Rows(), 4);
  EXPECT_EQ(grid.Columns(), 9);
  EXPECT_EQ(grid.ColWidth(0), 100);
  EXPECT_EQ(grid.ColWidth(8), 17);
  EXPECT_EQ(grid.RowHeight(0), 55);
  EXPECT_EQ(grid.RowHeight(3), 17);
  EXPECT_EQ(grid.GetCell(3, 0)->Items().At(0)->FontRotation, 2700);
  EXPECT_EQ(grid.GetCell(3, 2)->Items().At(0)->FontSize, 7);
}

TEST(PlanGrid, AMatchWithATimeOpensOnItsCellInTheCurrentColour) {
  F f;
  f.At(3001)->SetPlayTime(f.Slot(1, 5));
  TPlanGrid grid;
  Prepare(grid, f, f.At(3001));
  EXPECT_EQ(grid.Col(), 6);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Day(), f.Slot(1, 0) - Hm(9, 0));
  EXPECT_EQ(grid.Time(), Hm(11, 30));
  EXPECT_EQ(f.At(3001)->PlayTime(), 0) << "kept by the engine while it is planned";
  Show(grid);
  grid.Paint();
  EXPECT_EQ(grid.GetCell(6, 2)->Color, ColorFromBGR(unsigned(grid.Colors.CurrentSchedule)));
  EXPECT_TRUE(grid.PlanningValid());
  grid.PlanEngine().RestorePlanning();
  EXPECT_EQ(f.At(3001)->PlayTime(), f.Slot(1, 5));
}

TEST(PlanGrid, TheFirstFreeCellAndADayWithoutATime) {
  F f;
  f.At(3001)->SetPlayTime(f.Slot(0, 2));
  TPlanGrid grid;
  Prepare(grid, f, f.At(2001));
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 4) << "after the match before it";
  grid.SetCol(2);
  EXPECT_FALSE(grid.PlanningValid()) << "before the match before it";
  grid.SetCol(0);
  EXPECT_TRUE(grid.PlanningValid()) << "a day without a time slot";
  EXPECT_EQ(grid.Time(), 0);
  grid.SetDay(f.Slot(2, 0) - Hm(9, 0));
  EXPECT_EQ(grid.Row(), 3);
}

TEST(PlanGrid, LimitsReachTheEngine) {
  F f;
  TPlanGrid grid;
  Prepare(grid, f, f.At(3001));
  grid.SetRestTime(90);
  grid.SetMaxMatchesPerDay(4);
  grid.SetMaxMatchesPerEvent(2);
  grid.SetEventMaxMatchesPeriod(101);
  grid.SetMaxSinglesPerDay(3);
  grid.SetSinglesBeforeDoubles(true);
  grid.SetForcePlanning(true);
  const TPlanEngine& e = grid.PlanEngine();
  EXPECT_EQ(e.RestTime(), 90);
  EXPECT_EQ(e.MaxMatchesPerDay(), 4);
  EXPECT_EQ(e.MaxMatchesPerEvent(), 2);
  EXPECT_EQ(e.EventMaxMatchesPeriod(), 101);
  EXPECT_EQ(e.MaxSinglesPerDay(), 3);
  EXPECT_TRUE(e.SinglesBeforeDoubles());
  EXPECT_TRUE(e.ForcePlanning());
}

// ---- court usage ---------------------------------------------------------------------------

TEST(CourtUsageGrid, LayoutAndPicking) {
  F f;
  f.t.CourtAvailability = 2;
  TCourtUsage grid;
  grid.SetTournament(&f.t);
  EXPECT_EQ(grid.Rows(), 4);
  EXPECT_EQ(grid.Columns(), 10);
  EXPECT_EQ(grid.ColWidth(1), 24);
  EXPECT_EQ(grid.RowHeight(0), 50);
  EXPECT_EQ(grid.Capacity(), TCourtUsageTotals::UnlimitedCapacity);
  ASSERT_TRUE(grid.GotoFirstAvailableTime());
  EXPECT_EQ(grid.TournamentDay(), f.t.TournamentDays()[0]);
  EXPECT_EQ(grid.TournamentTime(), f.t.TournamentDays()[0]->TournamentTimes()[0]);
  grid.SetCol(1);
  EXPECT_EQ(grid.TournamentDay(), f.t.TournamentDays()[0]) << "the total column: a day";
  EXPECT_EQ(grid.TournamentTime(), nullptr) << "but no slot";
  Show(grid);
  grid.Paint();
  EXPECT_EQ(grid.GetCell(3, 2)->Items().At(0)->Text, QStringLiteral("*"));
  grid.SetCourtUsageType(cuUsed);
  grid.Paint();
  EXPECT_EQ(grid.GetCell(3, 2)->Items().At(0)->Text, QStringLiteral("0"));
}

TEST(CourtUsageGrid, WithoutDaysOnlyTheHeaderRow) {
  TTournament t;
  TCourtUsage grid;
  grid.SetTournament(&t);
  EXPECT_EQ(grid.Rows(), 1);
  EXPECT_FALSE(grid.GotoFirstAvailableTime());
  EXPECT_EQ(grid.TournamentDay(), nullptr);
}

// ---- court-usage graph ---------------------------------------------------------------------

namespace {
// Six half-hour slots of one day with 25 courts counted by capacity; 10 used at 09:30.
struct TGraphFixture {
  TGraphFixture() {
    day = AddDay(t, EncodeDate(2026, 6, 1),
                 {Hm(9, 0), Hm(9, 30), Hm(10, 0), Hm(10, 30), Hm(11, 0), Hm(11, 30)});
    location = b.Location();
    for (int i = 0; i < 25; ++i)
      b.Court(location);
    t.CourtAvailability = 0;
    for (TTournamenttime* slot : day->TournamentTimes())
      slot->SetLocationCapacity(location, 25);
    TEvent* event = b.Event("MS");
    for (int i = 0; i < 10; ++i) {
      TMatch* match = b.KnockOut(event, 2)->MatchByPlanning(1001);
      match->SetPlayTime(day->TournamentTimes()[1]->DateTime());
      match->SetCourt(location->Courts()[i]);
    }
  }
  TTournament t;
  TTournamentBuilder b{t};
  TTournamentDay* day;
  TLocation* location;
};
}  // namespace

TEST(CourtUsageGraph, MoreThanTwentyCourtsCountInFives) {
  TGraphFixture g;
  TCourtUsageGraph graph;
  graph.resize(400, 220);
  graph.SetTournament(&g.t);
  graph.SetTournamentDay(g.day);
  const QFontMetrics metrics(graph.font());
  const TCourtUsageGraphLayout layout = graph.Layout(QSize(400, 220), metrics);
  EXPECT_EQ(layout.Scale.Max, 25);
  EXPECT_EQ(layout.Scale.Step, 5);
  EXPECT_EQ(layout.ValueLabels, (std::vector<int32_t>{25, 20, 15, 10, 5}));
  EXPECT_EQ(layout.SlotCount, 6);
  // So little room that the values would overlap: every other one is left out.
  const TCourtUsageGraphLayout small = graph.Layout(QSize(400, 3 * metrics.height() + 40), metrics);
  EXPECT_LT(small.ValueLabels.size(), 5u);
  EXPECT_EQ(small.ValueLabels.front(), 25);

  graph.SetTournamentTime(g.day->TournamentTimes()[3]);
  const QImage image = graph.Render(QSize(400, 220));
  const QRect plot = layout.Plot;
  const double slot = plot.width() / 6.0;
  // Inside the bar of 09:30, below its outline: blue at 25 of 255 over white.
  const QColor bar = image.pixelColor(int(plot.left() + 1.5 * slot), plot.bottom() - 10);
  EXPECT_NEAR(bar.red(), 232, 3);
  EXPECT_NEAR(bar.green(), 242, 3);
  EXPECT_NEAR(bar.blue(), 248, 3);
  // The chosen slot, darkened at 63 of 255.
  const QColor dark = image.pixelColor(int(plot.left() + 3.5 * slot), plot.bottom() - 10);
  EXPECT_NEAR(dark.red(), 192, 3);
  EXPECT_EQ(dark.red(), dark.blue());
  // A slot without use stays white.
  EXPECT_EQ(image.pixelColor(int(plot.left() + 4.5 * slot), plot.bottom() - 10), QColor(Qt::white));
  image.save(QCoreApplication::applicationDirPath() + QStringLiteral("/artifacts/courtusagegraph.png"));
}

TEST(CourtUsageGraph, NarrowSlotsLeaveOverlappingTimesOut) {
  TGraphFixture g;
  TCourtUsageGraph graph;
  graph.SetTournament(&g.t);
  graph.SetTournamentDay(g.day);
  const QFontMetrics metrics(graph.font());
  const TCourtUsageGraphLayout layout =
      graph.Layout(QSize(metrics.horizontalAdvance(QStringLiteral("0000")) + 80, 200), metrics);
  ASSERT_EQ(layout.TimeLabels.size(), 6u);
  EXPECT_FALSE(layout.TimeLabels[0].isEmpty());
  EXPECT_TRUE(layout.TimeLabels[1].isEmpty());
}
