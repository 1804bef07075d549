#include "scheduling/conflictlists.h"

#include "scheduling/schedulevalidation.h"
#include "tests/scheduling/schedulecheckfixture.h"
#include "tests/scheduling/settingsfile.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// The rows as "player hour" pairs.
QStringList Rows(const TConflictRows& list) {
  QStringList rows;
  for (int32_t k = 0; k < list.Count(); ++k)
    rows << QStringLiteral("%1 %2")
                .arg(list.ConflictPlayers[k]->LastName)
                .arg(PlanMinuteOfDay(list.ConflictMatches[k]->PlayTime()) / 60.0);
  return rows;
}

}  // namespace

TEST(ConflictLists, ClashingMatchesOfAPlayerOverTheTournament) {
  TScheduleCheckFixture f;
  TPlayer* a = f.Player("A");
  f.Match(f.Singles, {a}, {f.Player("B")}, f.At(1, 10));
  f.Match(f.Doubles, {a, f.Player("C")}, {f.Player("D"), f.Player("E")}, f.At(1, 10));
  f.Match(f.Singles, {a}, {f.Player("F")}, f.At(2, 10));
  TPlayer* g = f.Player("G");
  f.Match(f.Singles, {g}, {f.Player("H")}, f.At(1, 11));
  TMatch* finished = f.Match(f.Singles, {g}, {f.Player("I")}, f.At(1, 11));
  finished->SetWinner(1);
  finished->ProcessWinner();
  TConflictsList list(f.T);
  list.Calculate();
  EXPECT_EQ(Rows(list), (QStringList{"A 10", "A 10"}));
  EXPECT_EQ(list.PrintTitle(), QStringLiteral("Conflicts"));
}

TEST(ConflictLists, RestTimeListIncludesThePairExactlyAtTheRestTime) {
  struct {
    const char* Name;
    int Minutes;  // apart; -1 for rows
    int32_t Row1, Row2;
    int32_t RestTime, Rounds;
    bool Listed, ListedByValidation;
  } cases[] = {
      {"exactly the rest time apart", 60, 0, 0, 60, 2, true, false},
      {"a minute more", 61, 0, 0, 60, 2, false, false},
      {"rows 3 and 5, two rows", -1, 3, 5, 60, 2, true, true},
      {"rows 3 and 6, two rows", -1, 3, 6, 60, 2, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TScheduleCheckFixture f;
    TPlayer* a = f.TwoMatches(c.Minutes, c.Row1, c.Row2);
    TPlayerRestTimeList list(f.T, true);
    list.RestTime = c.RestTime;
    list.Rounds = c.Rounds;
    list.Calculate();
    EXPECT_EQ(list.Count(), 0) << "no day, nothing";
    list.Day = f.Day1;
    list.Calculate();
    EXPECT_EQ(list.Count(), c.Listed ? 2 : 0);
    if (c.Listed) {
      EXPECT_EQ(list.ConflictPlayers[0], a);
    }

    TScheduleValidation v(f.T);
    v.Settings.RestTime = c.RestTime;
    v.Settings.RestTimeOOP = c.Rounds;
    v.Day = f.Day1;
    v.Run();
    EXPECT_EQ(v.Count(vrRestTime), c.ListedByValidation ? 2 : 0);
  }
}

TEST(ConflictLists, SinglesAfterDoublesRowsForEachPlayerOfThePair) {
  TScheduleCheckFixture f;
  TPlayer* a = f.Player("A");
  TPlayer* b = f.Player("B");
  f.Match(f.Doubles, {a, b}, {f.Player("C"), f.Player("D")}, f.At(1, 11));
  f.Match(f.Singles, {a}, {f.Player("E")}, f.At(1, 14));
  f.Match(f.Singles, {b}, {f.Player("F")}, f.At(1, 16));
  f.Match(f.Singles, {f.Player("C")}, {f.Player("G")}, f.At(1, 9));  // singles before: no row
  TConflictSingleDoubleList list(f.T);
  list.Calculate();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.PrintTitle(), QString());
  list.Day = f.Day1;
  list.Calculate();
  EXPECT_EQ(Rows(list), (QStringList{"A 11", "A 14", "B 11", "B 16"}));
  list.Day = f.Day2;
  list.Calculate();
  EXPECT_EQ(list.Count(), 0);
}

TEST(ConflictLists, RestTimeSettingsAndTitle) {
  TScheduleCheckFixture f;
  TSettingsFile file;

  TPlayerRestTimeList list(f.T, false);
  EXPECT_FALSE(list.ShowRounds);
  list.Load(file.Settings());
  EXPECT_EQ(list.RestTime, 60);
  EXPECT_EQ(list.Rounds, 2);
  EXPECT_EQ(list.Day, nullptr);
  EXPECT_EQ(list.PrintTitle(), QString());

  list.RestTime = 45;
  list.Rounds = 3;
  list.Day = f.Day2;
  list.Store(file.Settings());
  TPlayerRestTimeList again(f.T, true);
  again.Load(file.Settings());
  EXPECT_EQ(again.RestTime, 45);
  EXPECT_EQ(again.Rounds, 3);
  EXPECT_EQ(again.Day, f.Day2);
  EXPECT_TRUE(again.PrintTitle().startsWith(QStringLiteral("Rest Time ")));
  EXPECT_TRUE(again.PrintTitle().endsWith(QStringLiteral(" (45')")));

  // A day that is gone selects none.
  file.Settings().SetSettingInteger(QStringLiteral("checkresttimeday"), 99);
  again.Load(file.Settings());
  EXPECT_EQ(again.Day, nullptr);
}

TEST(ConflictLists, ARowOfAMatchThePlayerMayStillReach) {
  // The first-round match and the final planned within the rest: the final's row shows the
  // player without the match image, as he has not reached it yet.
  TScheduleCheckFixture f;
  TDraw* draw = f.B.KnockOut(f.Singles, 4);
  TPlayer* a = f.Player("A");
  draw->MatchByPlanning(3001)->Entry()->SetPlayer1(a);
  for (int32_t line = 2; line <= 4; ++line)
    draw->MatchByPlanning(3000 + line)->Entry()->SetPlayer1(f.Player("O"));
  draw->MatchByPlanning(2001)->SetPlayTime(f.At(1, 10));
  draw->MatchByPlanning(1001)->SetPlayTime(f.At(1, 10, 30));
  TPlayerRestTimeList list(f.T, false);
  list.Day = f.Day1;
  list.Calculate();
  ASSERT_GE(list.Count(), 2);
  EXPECT_EQ(list.ConflictPlayers[0], a);
  EXPECT_EQ(list.Row(0).Image, TScheduleRowImage::Match);
  EXPECT_EQ(list.ConflictMatches[1], draw->MatchByPlanning(1001));
  EXPECT_EQ(list.Row(1).Image, TScheduleRowImage::None);
}
