#include "foundation/programcontext.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/rankingentry.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

namespace {

class PlayerAgesTest : public ::testing::Test {
 protected:
  PlayerAgesTest() : clock(EncodeDate(2026, 3, 1)) {
    scope->Edition = edJX;
    scope->Clock = &clock;
  }
  void Day(int year, int month, int day) { t.TournamentDays().Add()->Date = EncodeDate(year, month, day); }
  TPlayer* Person(TDateTime born, int32_t gender = 1) {
    TPlayer* player = t.Players().Add();
    player->DateOfBirth = born;
    player->Gender = gender;
    return player;
  }

  TScopedProgramContext scope;
  TFakeClock clock;
  TTournament t;
};

}  // namespace

TEST_F(PlayerAgesTest, EntryAgeGroupsCountToTheLastDay) {
  Day(2026, 7, 10);
  Day(2026, 7, 12);
  struct TCase {
    const char* name;
    TDateTime born;
    int32_t gender, group;
  } cases[] = {
      {"turns 12 after the last day", EncodeDate(2014, 7, 13), 1, 12},
      {"turns 12 on the last day", EncodeDate(2014, 7, 12), 1, 12},
      {"13 on the last day", EncodeDate(2013, 7, 12), 2, 14},
      {"17", EncodeDate(2009, 1, 1), 1, 18},
      {"19", EncodeDate(2007, 1, 1), 1, 21},
      {"22", EncodeDate(2004, 1, 1), 1, 0},
      {"29", EncodeDate(1997, 1, 1), 1, 0},
      // Adults count to the end of the year: born in December, 34 only on 31 December.
      {"34 at the year's end", EncodeDate(1992, 12, 20), 1, 30},
      {"35 at the year's end", EncodeDate(1991, 12, 20), 1, 35},
      {"89", EncodeDate(1937, 5, 5), 2, 85},
      {"95, gender known", EncodeDate(1931, 5, 5), 1, 90},
      {"95, gender not known", EncodeDate(1931, 5, 5), 0, 0},
      {"born on the last day", EncodeDate(2026, 7, 12), 1, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(t.CalcEntryAgeGroup(c.gender, c.born), c.group);
    EXPECT_EQ(Person(c.born, c.gender)->entryAgeGroup(), c.group);
  }
}

TEST_F(PlayerAgesTest, TournamentYearMovesTheReferenceDate) {
  Day(2026, 7, 12);
  const TDateTime born = EncodeDate(2016, 8, 1);  // 9 in July 2026, 13 in July 2030
  EXPECT_EQ(t.CalcEntryAgeGroup(1, born), 12);
  t.TournamentYear = 2030;
  EXPECT_EQ(t.CalcEntryAgeGroup(1, born), 14);
  t.TournamentYear = 1999;  // not a year the setting can mean
  EXPECT_EQ(t.CalcEntryAgeGroup(1, born), 12);

  // Without days the reference is today; 29 February moves into a year without it.
  TTournament leap;
  clock.Set(EncodeDate(2028, 2, 29));
  leap.TournamentYear = 2027;
  EXPECT_EQ(leap.CalcEntryAgeGroup(1, EncodeDate(2015, 2, 28)), 12);
}

TEST_F(PlayerAgesTest, SeasonAndCircuitAges) {
  TPlayer* player = Person(EncodeDate(2010, 12, 31));
  EXPECT_EQ(player->SeasonAge(), 16);  // no days: this year's 31 December
  Day(2027, 1, 3);
  EXPECT_EQ(player->SeasonAge(), 17);
  EXPECT_EQ(player->QORAge(), 16);  // first day, 365.25-day years
  TTournamentInformation* men = t.TournamentInformations().Add();
  men->MainDrawStart = EncodeDate(2026, 12, 30);
  t.MensInformation = men;
  EXPECT_EQ(player->QORAge(), 15);
  EXPECT_EQ(Person(0)->QORAge(), 0);
}

TEST_F(PlayerAgesTest, OwnAgeGroupPoints) {
  Day(2026, 7, 12);
  t.UseSeniorRanking = true;
  TPlayer* player = Person(EncodeDate(1980, 5, 5));  // 46: group 45
  TEvent* md = t.Events().Add();
  md->Gender = 1;
  md->EventType = 2;
  md->MinAge = 35;
  const auto points = [&](int32_t gender, int32_t type, int32_t minAge, double value) {
    TRankingCategory* category = t.RankingCategories().Add();
    category->Gender = gender;
    category->GameType = type;
    category->MinAge = minAge;
    TRankingEntry* entry = t.RankingEntries().Add();
    entry->SetPlayer(player);
    entry->SetRankingCategory(category);
    entry->Points = value;
  };
  points(1, 2, 45, 30);
  points(1, 1, 35, 50);
  EXPECT_EQ(player->OAGPoints(md), 30);
  EXPECT_EQ(player->DoOAGPoints(md), 50);  // the singles points are larger

  scope->Edition = edRUREDI;
  t.Category = QStringLiteral("88");  // a category without singles points
  EXPECT_EQ(player->DoOAGPoints(md), 30);
}
