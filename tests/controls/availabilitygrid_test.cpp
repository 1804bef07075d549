#include "controls/availabilitygrid.h"
#include "controls/imagelist.h"
#include "foundation/gui/displayreplay.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

const TDateTime Monday = EncodeDate(2024, 7, 1);

// Two tournament days and a player's records: the grid as the player dialog sets it up.
class AvailabilityGridTest : public testing::Test {
 protected:
  AvailabilityGridTest() {
    for (int day = 0; day < 2; ++day)
      T.TournamentDays().Add()->Date = Monday + day;
    Grid.SetTournament(&T);
    Grid.SetHasParent(true);
    Grid.SetBounds(1400, 200);
    Grid.SetShowing(true);
    Grid.UI = &UI;
    Grid.OnAvailabilityChange = [this] { ++Changes; };
  }
  void Show(const TAvailabilityList& records) { Grid.SetAvailabilityList(&records); }
  // The cells from (c1, r1) to (c2, r2), as a drag selects them.
  void Select(int32_t c1, int32_t r1, int32_t c2, int32_t r2) { Grid.Selection = TRect{c1, r1, c2, r2}; }
  void Key(int key) { Grid.KeyDown(key, {}); }
  const TAvailabilityBits& Day(int32_t index) { return Grid.EditList()[index]->AvailabilityBits; }
  static std::vector<int> Bits(const TAvailabilityBits& bits) {
    std::vector<int> set;
    for (int n = 0; n < AvailabilityBitCount; ++n)
      if (InAvailabilityBits(bits, n))
        set.push_back(n);
    return set;
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> set;
    for (int n = from; n <= to; ++n)
      set.push_back(n);
    return set;
  }

  TTournament T;
  TAvailabilityGrid Grid;
  TScriptedUserInterface UI;
  TAvailabilityList Records;
  int Changes = 0;
};

TEST_F(AvailabilityGridTest, ColumnsFollowTheStartHourAndTheZoom) {
  struct TCase {
    int32_t Zoom, Columns, FirstBitOfColumn3, Bits;
  };
  for (const TCase& c : {TCase{1, 18, 36, 4}, TCase{2, 35, 32, 2}, TCase{4, 69, 30, 1}}) {
    Grid.SetZoomFactor(c.Zoom);
    EXPECT_EQ(Grid.Columns(), c.Columns) << c.Zoom;
    EXPECT_EQ(Grid.Rows(), 3);
    EXPECT_EQ(Grid.ColWidth(0), 85);
    EXPECT_EQ(Grid.ColWidth(c.Columns - 1), 17);
    EXPECT_EQ(Grid.RowHeight(0), 55);
    EXPECT_EQ(Grid.RowHeight(2), 17);
    EXPECT_EQ(Grid.FirstBitOfColumn(3), c.FirstBitOfColumn3);
    EXPECT_EQ(Grid.BitsPerColumn(), c.Bits);
    EXPECT_EQ(Grid.LeftCol(), 1);
  }
}

TEST_F(AvailabilityGridTest, TheWorkingCopyHasADayPerTournamentDayWithTheRecordsBits) {
  TAvailability* stored = T.Availabilities().Add();
  stored->Date = Monday + 1 + 0.5;  // the time does not count
  IncludeAvailabilityBit(stored->AvailabilityBits, 50);
  Records.Add(stored);
  Show(Records);
  ASSERT_EQ(Grid.EditList().Count(), 2);
  EXPECT_EQ(Grid.EditList()[0]->Date, Monday);
  EXPECT_TRUE(Bits(Day(0)).empty());
  EXPECT_EQ(Bits(Day(1)), std::vector<int>{50});
  EXPECT_NE(Grid.EditList()[1], stored) << "a copy, not the record";
}

TEST_F(AvailabilityGridTest, AWholeDayIsClearedEntirelyButMarkedOnlyWithinTheShownHours) {
  Show(Records);
  Select(0, 1, 0, 1);
  Key(Qt::Key_Space);
  EXPECT_EQ(Bits(Day(0)), Range(28, 95)) << "07:00 to midnight";
  IncludeAvailabilityBit(Grid.EditList()[0]->AvailabilityBits, 3);  // 00:45, before the grid's hours
  Key(Qt::Key_Period);
  EXPECT_TRUE(Bits(Day(0)).empty());
  EXPECT_TRUE(Bits(Day(1)).empty());
  EXPECT_EQ(Changes, 2);

  // A range of columns on both days, at half hours.
  Grid.SetZoomFactor(2);
  Select(3, 1, 4, 2);
  Key(Qt::Key_Space);
  EXPECT_EQ(Bits(Day(0)), Range(32, 35)) << "08:00 to 09:00";
  EXPECT_EQ(Bits(Day(1)), Range(32, 35));
  Select(4, 2, 4, 2);
  Key(Qt::Key_Period);
  EXPECT_EQ(Bits(Day(1)), Range(32, 33));
}

TEST_F(AvailabilityGridTest, ASelectionInTheTimeRowChangesNothing) {
  Show(Records);
  Select(2, 0, 3, 1);
  Key(Qt::Key_Space);
  EXPECT_TRUE(Bits(Day(0)).empty());
  EXPECT_EQ(Changes, 0);
}

TEST_F(AvailabilityGridTest, MarkingTheStartOfAMatchWarnsOnceHoweverManyQuartersAreMarked) {
  TTournamentBuilder b(T);
  TDraw* draw = b.KnockOut(b.Event("MS"), 4);
  TMatch* nine = draw->MatchByPlanning(2001);
  TMatch* ten = draw->MatchByPlanning(2002);
  nine->SetPlayTime(Monday + 9.0 / 24 + 5.0 / 1440);  // 09:05, within a quarter from 09:00
  ten->SetPlayTime(Monday + 10.0 / 24);
  Grid.MatchList().Add(nine);
  Grid.MatchList().Add(ten);
  Show(Records);
  Select(3, 1, 5, 1);  // 09:00 to 12:00
  Key(Qt::Key_Space);
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral(
                             "Warning: Please note a match is scheduled at a time you have set to not available.")});
  UI.Messages.clear();
  Key(Qt::Key_Space);
  EXPECT_TRUE(UI.Messages.isEmpty()) << "no quarter is newly marked";
  Select(2, 2, 3, 2);  // the other day
  Key(Qt::Key_Space);
  EXPECT_TRUE(UI.Messages.isEmpty());
}

TEST_F(AvailabilityGridTest, ZoomingKeepsTheBits) {
  Show(Records);
  Select(3, 1, 3, 1);
  Key(Qt::Key_Space);
  const std::vector<int> marked = Bits(Day(0));
  for (int zoom : {4, 2, 1}) {
    Grid.SetZoomFactor(zoom);
    EXPECT_EQ(Bits(Day(0)), marked) << zoom;
  }
}

TEST_F(AvailabilityGridTest, APartnersUnavailabilityIsPinkOnlyWhereThePlayerIsAvailable) {
  TAvailabilityList partner;
  TAvailability* theirs = T.Availabilities().Add();
  theirs->Date = Monday;
  IncludeAvailabilityBit(theirs->AvailabilityBits, 36);
  IncludeAvailabilityBit(theirs->AvailabilityBits, 37);
  partner.Add(theirs);
  Show(Records);
  Grid.SetPartnerAvailabilityList(&partner);
  IncludeAvailabilityBit(Grid.EditList()[0]->AvailabilityBits, 36);

  QImage image(1400, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  ReplayPage(painter, Grid.Paint());
  painter.end();
  // Column 3 (09:00) of the first day: 85 + 2 x 17 = 119 from the left, below the 55 of the times.
  const int y = 60;
  EXPECT_EQ(image.pixelColor(120, y), QColor(255, 128, 128)) << "09:00 the player himself";
  EXPECT_EQ(image.pixelColor(124, y), QColor(255, 224, 224)) << "09:15 the partner only";
  EXPECT_EQ(image.pixelColor(128, y), QColor(Qt::white)) << "09:30 both available";
}

}  // namespace
