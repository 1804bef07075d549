#include "scheduling/plangridcells.h"

#include "model/venue/courtavailability.h"
#include "tests/scheduling/planenginefixture.h"

#include <gtest/gtest.h>

namespace {
using F = TPlanEngineFixture;

// The sets that can block a cell, by the letters the cases use.
enum TMark : int { kRest = 1, kSinglesDoubles = 2, kPlayer = 4, kEvent = 8, kCourt = 16, kMatch = 32 };

void Mark(TPlanEngine& engine, int marks, QPoint cell) {
  const std::pair<int, std::vector<TAvailabilityBits>*> sets[] = {
      {kRest, &engine.RestAvailability},     {kSinglesDoubles, &engine.SinglesDoublesAvailability},
      {kPlayer, &engine.PlayerAvailability}, {kEvent, &engine.EventAvailability},
      {kCourt, &engine.CourtAvailability},   {kMatch, &engine.MatchAvailability}};
  for (const auto& [mark, set] : sets)
    if (marks & mark)
      IncludeAvailabilityBit((*set)[size_t(cell.y())], cell.x());
}
}  // namespace

TEST(PlanGridCells, TheLastRuleThatHoldsGivesTheColour) {
  const TPlanGridColors c;
  struct TCase {
    const char* Name;
    int Marks;
    bool Current, Before, OutsideDraw, NoCourts;
    TColor Colour;
    bool Corner;
  };
  const TCase cases[] = {
      {"free", 0, false, false, false, false, kPlanGridWhite, false},
      {"rest", kRest, false, false, false, false, c.RestPeriod, false},
      {"singles before doubles over rest", kRest | kSinglesDoubles, false, false, false, false,
       kPlanGridSinglesDoubles, false},
      {"player", kPlayer | kRest, false, false, false, false, c.PlayerNotAvailable, false},
      {"event", kEvent, false, false, false, false, c.PlayerNotAvailable, false},
      {"courts alone", kCourt, false, false, false, false, c.CourtsBusy, false},
      {"courts with the player in the corner", kCourt | kPlayer, false, false, false, false, c.CourtsBusy,
       true},
      {"another match over the courts", kMatch | kCourt | kPlayer, false, false, false, false,
       c.PlayerNotAvailable, true},
      {"outside the draw's dates", kMatch, false, false, true, false, kPlanGridOutsideDraw, false},
      {"before the match before it", kMatch, false, true, true, false, c.PreviousMatch, false},
      {"current time over rest", kRest, true, false, false, false, c.CurrentSchedule, false},
      {"current over the match before", 0, true, true, false, false, c.CurrentSchedule, false},
      {"no courts over everything", kRest | kPlayer | kCourt, true, true, true, true, c.NoCourts, true},
  };
  for (const TCase& row : cases) {
    SCOPED_TRACE(row.Name);
    F f;
    if (row.NoCourts)
      f.t.CourtAvailability = 0;  // no capacity set anywhere: no court in any slot
    if (row.OutsideDraw)
      f.draw->EndDate = f.Slot(0, 2);
    if (row.Current)
      f.At(2001)->SetPlayTime(f.Slot(0, 3));
    if (row.Before)
      f.At(3001)->SetPlayTime(f.Slot(0, 5));
    auto engine = f.Engine(f.At(2001));
    Mark(*engine, row.Marks, QPoint(3, 0));
    const TPlanGridCell cell = PlanGridCell(*engine, QPoint(3, 0), c);
    EXPECT_EQ(cell.Color, row.Colour);
    EXPECT_EQ(cell.ShowBottomRightColor, row.Corner);
    if (row.Corner) {
      EXPECT_EQ(cell.BottomRightColor, c.PlayerNotAvailable);
    }
    EXPECT_EQ(cell.PlanImage, (row.Marks & kMatch) != 0) << "the picture marks the players' other matches";
  }
}

TEST(PlanGridCells, ForcePlanningIgnoresTheDrawDatesAndTheMissingCourts) {
  F f;
  f.t.CourtAvailability = 0;
  f.draw->EndDate = f.Slot(0, 2);
  auto engine = f.Engine(f.At(3001), [](TPlanEngine& e) { e.SetForcePlanning(true); });
  EXPECT_EQ(PlanGridCell(*engine, QPoint(3, 0), {}).Color, kPlanGridWhite);
}

TEST(PlanGridCells, SwapCandidatesCountAndABoldNumberWhenOneSwaps) {
  F f;
  auto engine = f.Engine(f.At(3001));
  engine->BuildSwapDays();
  TSwapTime& time = *engine->SwapDays[1]->SwapTimes[4];
  for (TSwapMatchType type : {smShift, smSwap, smShift}) {
    time.SwapMatches.push_back(std::make_unique<TSwapMatch>());
    time.SwapMatches.back()->SwapType = type;
  }
  TPlanGridCell cell = PlanGridCell(*engine, QPoint(4, 1), {});
  EXPECT_EQ(cell.Text, QStringLiteral("3"));
  EXPECT_TRUE(cell.Bold);
  time.SwapMatches.erase(time.SwapMatches.begin() + 1);
  cell = PlanGridCell(*engine, QPoint(4, 1), {});
  EXPECT_EQ(cell.Text, QStringLiteral("2"));
  EXPECT_FALSE(cell.Bold);
  EXPECT_EQ(PlanGridCell(*engine, QPoint(5, 1), {}).Text, QString()) << "no number without candidates";
}
