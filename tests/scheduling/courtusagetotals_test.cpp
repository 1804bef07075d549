#include "scheduling/courtusagetotals.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

// One day of three hourly slots from 09:00 and two locations: "North" with courts N1 and N2,
// "South" with S1; courts counted one by one (mode 1) unless a case says otherwise.
class CourtUsageTotalsTest : public testing::Test {
 protected:
  CourtUsageTotalsTest() {
    Day = AddDay(T, Day1, {Hm(9, 0), Hm(10, 0), Hm(11, 0)});
    North = B.Location();
    North->Name = QStringLiteral("North");
    South = B.Location();
    South->Name = QStringLiteral("South");
    N1 = B.Court(North);
    N2 = B.Court(North);
    S1 = B.Court(South);
    T.CourtAvailability = 1;
    Event = B.Event("MS");
  }
  // A real match planned at the slot on the court.
  TMatch* Planned(int32_t slot, TCourt* court) {
    TMatch* match = B.KnockOut(Event, 2)->MatchByPlanning(1001);
    match->SetPlayTime(Day->TournamentTimes()[slot]->DateTime());
    match->SetCourt(court);
    return match;
  }
  // Court N2 is not available at 10:00.
  void BlockN2At10() {
    TAvailability* record = T.Availabilities().Add();
    record->Date = Day1;
    for (int quarter = 40; quarter < 44; ++quarter)
      IncludeAvailabilityBit(record->AvailabilityBits, quarter);
    N2->Availability().Add(record);
  }
  TCourtUsageCell Cell(int32_t row, int32_t col, TCourtUsageType type = cuFree) {
    return CourtUsageCell(Totals, row, col, 1, type, Colors, Scheduled);
  }

  TTournament T;
  TTournamentBuilder B{T};
  TTournamentDay* Day = nullptr;
  TLocation *North = nullptr, *South = nullptr;
  TCourt *N1 = nullptr, *N2 = nullptr, *S1 = nullptr;
  TEvent* Event = nullptr;
  TCourtUsageTotals Totals;
  TCourtUsageColors Colors;
  TMatchList Scheduled;
};

TEST_F(CourtUsageTotalsTest, CapacityAndUseAddUpOverEverySlotOfTheChosenCourts) {
  BlockN2At10();
  Planned(0, N1);
  Planned(0, S1);
  Planned(1, N1);
  struct TCase {
    const char* Name;
    TLocation* Location;
    int32_t Capacity, Used;
  };
  for (const TCase& c :
       {TCase{"every court: 3 + 2 + 3 available", nullptr, 8, 3}, TCase{"North: 2 + 1 + 2", North, 5, 2},
        TCase{"South: one court a slot", South, 3, 1}}) {
    Totals.SetTournament(&T);
    Totals.SetLocation(c.Location);
    EXPECT_EQ(Totals.Capacity, c.Capacity) << c.Name;
    EXPECT_EQ(Totals.UsedCourts, c.Used) << c.Name;
  }
}

TEST_F(CourtUsageTotalsTest, UnlimitedCourtsHaveNoCapacityFigureAndShowStars) {
  T.CourtAvailability = 2;
  Planned(0, N1);
  Totals.SetTournament(&T);
  EXPECT_EQ(Totals.Capacity, TCourtUsageTotals::UnlimitedCapacity);
  EXPECT_EQ(Totals.UsedCourts, 1);
  EXPECT_EQ(Cell(0, 0).Text, QStringLiteral(" Capacity: Unlimited\r\n Used: 1"));
  EXPECT_EQ(Cell(1, 1).Text, QStringLiteral("*"));
  EXPECT_EQ(Cell(1, 2).Text, QStringLiteral("*"));
  EXPECT_EQ(Cell(1, 1, cuUsed).Text, QStringLiteral("1"));
  EXPECT_EQ(Cell(1, 2, cuUsed).Text, QStringLiteral("1"));
  EXPECT_EQ(Cell(1, 3, cuUsed).Text, QStringLiteral("0"));
}

TEST_F(CourtUsageTotalsTest, HeaderAndDayCells) {
  Totals.SetTournament(&T);
  EXPECT_EQ(Cell(0, 0).Text, QStringLiteral(" Capacity: 9\r\n Used: 0"));
  EXPECT_EQ(Cell(0, 1).Text, QStringLiteral(" Total"));
  EXPECT_TRUE(Cell(0, 1).Rotated);
  EXPECT_EQ(Cell(0, 3).Text, QStringLiteral(" ") + Day->TournamentTimes()[1]->AsString());
  EXPECT_TRUE(Cell(1, 0).SingleLine);
  EXPECT_EQ(Cell(1, 1).Text, QStringLiteral("9"));
  EXPECT_TRUE(Cell(2, 2).Text.isEmpty()) << "beyond the days";
}

TEST_F(CourtUsageTotalsTest, SlotColoursByFreeCourts) {
  BlockN2At10();
  T.CourtAvailability = 1;
  // 09:00 every court taken; 10:00 one court too many; 11:00 all courts of North off.
  Planned(0, N1);
  Planned(0, N2);
  Planned(0, S1);
  Planned(1, N1);
  Planned(1, N2);
  Planned(1, S1);
  TMatch* late = Planned(2, N1);
  Scheduled.Add(late);
  Totals.SetTournament(&T);
  Totals.SetLocation(South);
  Totals.UpdatePlanCourts(nullptr, N2);
  struct TCase {
    const char* Name;
    int32_t Col;
    TColor Color, Font;
    const char* Text;
  };
  // With N2 alone: at 09:00 it is used (0 free), at 10:00 it is unavailable but used (-1 free,
  // no court available), at 11:00 it is free but a scheduled match is there.
  for (const TCase& c : {TCase{"full", 2, Colors.CourtsBusy, 0, "0"},
                         TCase{"no court: dark grey, white text", 3, Colors.NoCourts, 0xFFFFFF, "-1"},
                         TCase{"a scheduled match's time", 4, Colors.CurrentSchedule, 0, "1"}}) {
    const TCourtUsageCell cell = Cell(1, c.Col);
    EXPECT_EQ(cell.Color, c.Color) << c.Name;
    EXPECT_EQ(cell.FontColor, c.Font) << c.Name;
    EXPECT_EQ(cell.Text, QString::fromLatin1(c.Text)) << c.Name;
  }
}

TEST_F(CourtUsageTotalsTest, AnEmptyCellWithoutCourtsHidesItsZeroAndOverbookingIsLightRed) {
  T.CourtAvailability = 0;  // capacity per location, none set: no court anywhere
  Totals.SetTournament(&T);
  EXPECT_EQ(Cell(1, 2).Color, Colors.NoCourts);
  EXPECT_EQ(Cell(1, 2).Text, QString()) << "a \"0\" is not shown on dark grey";
  Day->TournamentTimes()[0]->SetLocationCapacity(North, 1);
  Planned(0, N1);
  Planned(0, N2);
  Totals.Recalculate();
  EXPECT_EQ(Cell(1, 2).Color, Colors.CourtsTooBusy);
  EXPECT_EQ(Cell(1, 2).Text, QStringLiteral("-1"));
}

TEST_F(CourtUsageTotalsTest, FirstSlotWithAFreeCourt) {
  Planned(0, N1);
  Planned(0, N2);
  Planned(0, S1);
  Totals.SetTournament(&T);
  EXPECT_EQ(FirstCourtUsageSlot(T), QPoint(1, 0));
  TTournament empty;
  EXPECT_EQ(FirstCourtUsageSlot(empty), QPoint(-1, -1)) << "no days";
}

TEST_F(CourtUsageTotalsTest, GraphScaleStepsOneTwoAndFive) {
  struct TCase {
    int32_t Courts, Max, Step;
  };
  T.CourtAvailability = 0;
  for (const TCase& c : {TCase{0, 1, 1}, TCase{7, 7, 1}, TCase{10, 10, 1}, TCase{11, 12, 2}, TCase{20, 20, 2},
                         TCase{21, 25, 5}, TCase{40, 40, 5}}) {
    for (TTournamenttime* slot : Day->TournamentTimes())
      slot->SetLocationCapacity(North, c.Courts);
    Totals.SetTournament(&T);
    const TCourtUsageScale scale = CourtUsageScale(T, 0);
    EXPECT_EQ(scale.Max, c.Max) << c.Courts;
    EXPECT_EQ(scale.Step, c.Step) << c.Courts;
  }
  T.CourtAvailability = 2;
  Planned(0, N1);
  Totals.Recalculate();
  EXPECT_EQ(CourtUsageScale(T, 0).Max, 2) << "unlimited: what is used, plus one";
}

}  // namespace
