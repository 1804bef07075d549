#include "scheduling/courtplannerboard.h"

#include "model/matches/matchlist.h"
#include "model/venue/matchvalidation.h"
#include "tests/scheduling/schedulecheckfixture.h"

#include <gtest/gtest.h>

namespace {

// The schedule checks' two days of hourly slots and three courts: two at "Park", one at
// "Hall". The board shows day 1.
struct TBoardFixture : TScheduleCheckFixture {
  TBoardFixture() {
    park = B.Location();
    park->Name = QStringLiteral("Park");
    hall = B.Location();
    hall->Name = QStringLiteral("Hall");
    p1 = B.Court(park);
    p2 = B.Court(park);
    h1 = B.Court(hall);
  }
  TMatch* On(TMatch* match, TCourt* court) {
    match->SetCourt(court);
    return match;
  }
  TMatch* Singles(TDateTime when) {
    return Match(TScheduleCheckFixture::Singles, {Player("X")}, {Player("Y")}, when);
  }
  void Show(TCourtPlannerBoard& board, int day = 1) {
    T.ClassifyAllMatches();
    board.LayOut();
    board.SetTournamentDay(day == 1 ? Day1 : Day2);
  }
  TLocation *park, *hall;
  TCourt *p1, *p2, *h1;
};

// Row of an hour of the day (09:00 is row 1).
int32_t RowOf(int hour) {
  return hour - 8;
}

}  // namespace

TEST(CourtPlannerBoard, ThreePassesPlaceTheMatches) {
  TBoardFixture f;
  TMatch* a = f.On(f.Singles(f.At(1, 10)), f.p2);
  TMatch* b = f.On(f.Singles(f.At(1, 10)), f.p2);  // same court and time
  TMatch* c = f.Singles(f.At(1, 10));
  c->SetLocation(f.hall);
  TMatch* d = f.Singles(f.At(1, 10));
  c->SetLocation(f.hall);
  TMatch* e = f.Singles(f.At(1, 10));
  TMatch* offSlot = f.Singles(f.At(1, 10, 15));
  TCourtPlannerBoard board(f.T);
  f.Show(board);
  EXPECT_EQ(board.Columns(), 3 + 4);
  EXPECT_EQ(board.Rows(), 13 + 1);
  const int32_t row = RowOf(10);
  EXPECT_EQ(board.MatchAt(2, row), a) << "its court's column";
  EXPECT_EQ(board.MatchAt(1, row), b) << "its court taken: the first free court";
  EXPECT_EQ(board.MatchAt(3, row), c) << "a free court of its location";
  EXPECT_EQ(board.MatchAt(4, row), d) << "the rest: the first free column, overflow included";
  EXPECT_EQ(board.MatchAt(5, row), e);
  EXPECT_EQ(board.FindMatch(offSlot), QPoint(-1, -1)) << "no slot at 10:15";
  EXPECT_EQ(a->OrgPlayTime, f.At(1, 10));
  EXPECT_EQ(a->OrgCourt(), f.p2);
}

TEST(CourtPlannerBoard, TagsOfSharedPlayers) {
  struct TCase {
    const char* Name;
    int Minutes;
    bool SelectFirst;
    int32_t Tag;
  };
  const TCase cases[] = {
      {"same time", 0, false, 5},
      {"same time, selected pair", 0, true, 6},
      {"exactly the rest time", 120, false, 3},
      {"within the rest, selected pair", 60, true, 4},
      {"beyond the rest", 180, false, 1},
      {"beyond the rest, selected pair", 180, true, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBoardFixture f;
    TPlayer* a = f.Player("A");
    TMatch* first = f.Match(f.TScheduleCheckFixture::Singles, {a}, {f.Player("B")}, f.At(1, 10));
    TMatch* second =
        f.Match(f.TScheduleCheckFixture::Singles, {a}, {f.Player("C")}, f.At(1, 10) + c.Minutes / 1440.0);
    TMatch* other = f.Singles(f.At(1, 12));
    TCourtPlannerBoard board(f.T);
    f.Show(board);
    board.Current = c.SelectFirst ? board.FindMatch(first) : board.FindMatch(other);
    board.Recalculate();
    const QPoint at1 = board.FindMatch(first), at2 = board.FindMatch(second);
    EXPECT_EQ(board.Cell(at1.x(), at1.y()).Tag, c.Tag);
    EXPECT_EQ(board.Cell(at2.x(), at2.y()).Tag, c.Tag);
    const QPoint at3 = board.FindMatch(other);
    EXPECT_EQ(board.Cell(at3.x(), at3.y()).Tag, 0);
    EXPECT_EQ(TCourtPlannerBoard::TagColor(c.Tag),
              (std::array<TColor, 7>{0xFFFFFF, 11594159, 2401058, 6614268, 46029, 8487675,
                                     1842421})[size_t(c.Tag)]);
  }
}

TEST(CourtPlannerBoard, TheRestListListsBelowTheRestTimeOnly) {
  TBoardFixture f;
  f.TwoMatches(120, 0, 0);
  TCourtPlannerBoard board(f.T);
  f.Show(board);
  TMatchValidations findings;
  board.Validate(findings, false, QString(), QString());
  EXPECT_EQ(findings.Count(), 0) << "exactly the rest time is no finding";
  board.SetRestTime(121);
  board.Validate(findings, false, QString(), QString());
  EXPECT_EQ(findings.Count(), 2);
  EXPECT_EQ(findings[0]->Comment, QStringLiteral("Rest Time"));
  // 19:30 one day, 09:30 the next; an unreadable time counts as 20:00, so 19:30 is not late.
  TPlayer* late = f.Player("L");
  f.Match(f.TScheduleCheckFixture::Singles, {late}, {f.Player("M")}, f.At(1, 19, 30));
  f.Match(f.TScheduleCheckFixture::Singles, {late}, {f.Player("N")}, f.At(2, 9, 30));
  board.Validate(findings, true, QStringLiteral("19:00"), QStringLiteral("10:00"));
  EXPECT_EQ(findings.Count(), 4);
  EXPECT_EQ(findings[0]->Comment, QStringLiteral("Late Finish/Early Start"));
  board.Validate(findings, true, QStringLiteral("xx:yy"), QStringLiteral("10:00"));
  EXPECT_EQ(findings.Count(), 2);
}

TEST(CourtPlannerBoard, MarksOfTheSelectedPairSinglesAfterDoublesAndHighlight) {
  TBoardFixture f;
  TDraw* draw = f.B.KnockOut(f.TScheduleCheckFixture::Singles, 4);
  TMatch* upper = draw->MatchByPlanning(2001);
  TMatch* lower = draw->MatchByPlanning(2002);
  upper->SetPlayTime(f.At(1, 10));
  lower->SetPlayTime(f.At(1, 11));
  lower->Highlight = 2;
  TPlayer* a = f.Player("A");
  TMatch* doubles = f.Match(f.Doubles, {a, f.Player("B")}, {f.Player("C"), f.Player("D")}, f.At(1, 13));
  TMatch* singles = f.Match(f.TScheduleCheckFixture::Singles, {a}, {f.Player("E")}, f.At(1, 15));
  TCourtPlannerBoard board(f.T);
  f.Show(board);
  board.Current = board.FindMatch(upper);
  board.Recalculate();
  const auto cell = [&board](const TMatch* m) {
    const QPoint at = board.FindMatch(m);
    return board.Cell(at.x(), at.y());
  };
  EXPECT_TRUE(cell(upper).Pairing);
  EXPECT_TRUE(cell(lower).Pairing) << "its winner meets the selected match's winner";
  EXPECT_TRUE(cell(lower).Highlight);
  EXPECT_FALSE(cell(upper).Highlight);
  EXPECT_TRUE(cell(singles).SinglesAfterDoubles);
  EXPECT_FALSE(cell(doubles).SinglesAfterDoubles);
  EXPECT_EQ(cell(singles).MatchImage, f.TScheduleCheckFixture::Singles->MatchType() + 71);
}

TEST(CourtPlannerBoard, DropsExchangeAndTakeTheRowsTime) {
  TBoardFixture f;
  TMatch* a = f.On(f.Singles(f.At(1, 10)), f.p1);
  TMatch* b = f.On(f.Singles(f.At(1, 12)), f.p2);
  TCourtPlannerBoard board(f.T);
  f.Show(board);
  const QPoint atA = board.FindMatch(a);
  EXPECT_FALSE(board.Drop(atA, QPoint(0, RowOf(14)))) << "the time column";
  EXPECT_FALSE(board.Drop(atA, QPoint(3, 0))) << "the header row";
  EXPECT_EQ(board.MatchAt(atA.x(), atA.y()), a);
  ASSERT_TRUE(board.Drop(atA, QPoint(3, RowOf(14))));
  EXPECT_EQ(board.MatchAt(atA.x(), atA.y()), nullptr) << "an empty target leaves the source empty";
  EXPECT_EQ(a->PlayTime(), f.At(1, 14));
  EXPECT_EQ(a->Court(), f.p1) << "the column decides the court only when saving";
  EXPECT_EQ(board.Current, QPoint(3, RowOf(14)));
  ASSERT_TRUE(board.Drop(QPoint(3, RowOf(14)), board.FindMatch(b)));
  EXPECT_EQ(a->PlayTime(), f.At(1, 12));
  EXPECT_EQ(b->PlayTime(), f.At(1, 14));
  board.RestoreChanges();
  EXPECT_EQ(a->PlayTime(), f.At(1, 10));
  EXPECT_EQ(b->PlayTime(), f.At(1, 12));
  EXPECT_EQ(board.FindMatch(a), atA);
}

TEST(CourtPlannerBoard, SaveChangesByCourtMode) {
  struct TCase {
    const char* Name;
    int32_t Mode;
    int Saved;  // matches collected
    bool MovedHasColumnCourt, OverflowKeepsCourt;
  };
  const TCase cases[] = {
      {"keep courts: only time and order changes", pcsKeepCourts, 3, false, true},
      {"column courts; an overflow column has none", pcsColumnCourts, 3, true, false},
      {"clear court, keep the column's location: every match", pcsColumnLocations, 4, false, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBoardFixture f;
    TMatch* stays = f.On(f.Singles(f.At(1, 9)), f.p1);
    stays->matchOrder = 1;
    TMatch* moved = f.On(f.Singles(f.At(1, 10)), f.p1);
    moved->matchOrder = 1;
    TMatch* overflow = f.On(f.Singles(f.At(1, 11)), f.h1);
    overflow->matchOrder = 3;
    TMatch* timed = f.On(f.Singles(f.At(1, 12)), f.p2);
    timed->matchOrder = 2;
    TCourtPlannerBoard board(f.T);
    f.Show(board);
    // moved: to P2's column at the same time; overflow: to the first overflow column; timed: to 13:00.
    ASSERT_TRUE(board.Drop(board.FindMatch(moved), QPoint(2, RowOf(10))));
    ASSERT_TRUE(board.Drop(board.FindMatch(overflow), QPoint(4, RowOf(11))));
    ASSERT_TRUE(board.Drop(board.FindMatch(timed), QPoint(2, RowOf(13))));
    TMatchList saved;
    board.SaveChanges(saved, c.Mode);
    EXPECT_EQ(saved.Count(), c.Saved);
    EXPECT_EQ(moved->Court() == f.p2, c.MovedHasColumnCourt);
    EXPECT_EQ(overflow->Court() == f.h1, c.OverflowKeepsCourt);
    EXPECT_EQ(overflow->matchOrder, 4) << "the column number";
    if (c.Mode == pcsColumnLocations) {
      EXPECT_EQ(stays->Court(), nullptr);
      EXPECT_EQ(stays->Location(), f.park);
      EXPECT_EQ(overflow->Location(), nullptr) << "no location in an overflow column";
    }
    // What was saved is the new reference: Undo keeps it.
    board.RestoreChanges();
    EXPECT_EQ(timed->PlayTime(), f.At(1, 13));
  }
}
