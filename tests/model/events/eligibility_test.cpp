#include "foundation/programcontext.h"
#include "model/people/player.h"
#include "model/rankings/playerlevel.h"
#include "model/venue/tournamentday.h"
#include "tests/model/events/eventfixture.h"

#include <gtest/gtest.h>

namespace {

// One tournament per case: its organization, sport, last day and the event's limits.
class EligibilityTest : public ::testing::Test, public TEventFixture {
 protected:
  void SetUp() override { Scope->Edition = edJX; }

  TEvent* Setup(int32_t organization, int32_t sport, std::initializer_list<TDateTime> days, int32_t minAge,
                int32_t maxAge, int32_t grading = 0) {
    t.SetOrganization(organization);
    t.SetSport(sport);
    for (TDateTime date : days)
      t.TournamentDays().Add()->Date = date;
    TEvent* event = Event();
    event->MinAge = minAge;
    event->MaxAge = maxAge;
    event->Grading = grading;
    return event;
  }
  TPlayer* Born(TDateTime date, int32_t gender = 1) {
    TPlayer* player = Player();
    player->DateOfBirth = date;
    player->Gender = gender;
    return player;
  }

  TScopedProgramContext Scope;
};

TDateTime D(int y, int m, int d) {
  return EncodeDate(y, m, d);
}

TEST_F(EligibilityTest, NoLimitsNoDays) {
  TEvent* open = Setup(1, 0, {D(2025, 6, 10)}, 0, 0);
  EXPECT_EQ(open->MaxDOB(), 0);
  EXPECT_EQ(open->MinDOB(), D(3000, 12, 31));
  TEventFixture other;
  other.t.SetSport(sportSquash);
  TEvent* noDays = other.Event();
  noDays->MinAge = 10;
  noDays->MaxAge = 12;
  EXPECT_EQ(noDays->MaxDOB(), 0);
  EXPECT_EQ(noDays->MinDOB(), D(3000, 12, 31));
}

TEST_F(EligibilityTest, MaxDOBRules) {
  struct TCase {
    const char* Name;
    int32_t Organization, Sport, MaxAge, Grading;
    TDateTime Last, MaxDob;
  } cases[] = {
      {"squash", 0, sportSquash, 12, 0, D(2025, 6, 10), D(2012, 6, 11)},
      {"organization 31", 31, 0, 12, 0, D(2024, 12, 15), D(2012, 1, 1)},
      {"organization 31 mid-year", 31, 0, 12, 0, D(2024, 5, 15), D(2011, 6, 1)},
      {"organization 1, grading 11, late 2018", 1, 0, 10, 11, D(2018, 11, 20), D(2008, 12, 31)},
      {"organization 1, other grading", 1, 0, 10, 0, D(2018, 11, 20), D(2007, 12, 31)},
      {"organization 1, grading 11, 2019", 1, 0, 10, 11, D(2019, 11, 20), D(2008, 12, 31)},
      {"organization 104", 104, 0, 10, 11, D(2018, 10, 1), D(2008, 12, 31)},
      {"judo", 0, sportJudo, 15, 0, D(2025, 3, 1), D(2010, 1, 1)},
      {"organization 90", 90, 0, 15, 0, D(2025, 3, 1), D(2010, 1, 1)},
      {"no rule", 0, 0, 15, 0, D(2025, 3, 1), 0},
      {"squash, leap day", 0, sportSquash, 12, 0, D(2024, 2, 29), D(2011, 3, 1)},
  };
  for (const TCase& c : cases) {
    TEventFixture f;
    f.t.SetOrganization(c.Organization);
    f.t.SetSport(c.Sport);
    f.t.TournamentDays().Add()->Date = c.Last - 3;
    f.t.TournamentDays().Add()->Date = c.Last + 0.75;  // the time of day is dropped
    TEvent* event = f.Event();
    event->MaxAge = c.MaxAge;
    event->Grading = c.Grading;
    EXPECT_EQ(event->MaxDOB(), c.MaxDob) << c.Name;
  }
}

TEST_F(EligibilityTest, SquashBoundary) {
  TEvent* event = Setup(0, sportSquash, {D(2025, 6, 8), D(2025, 6, 10)}, 0, 12);
  EXPECT_EQ(event->CheckPlayerAge(Born(D(2012, 6, 10))), 1);
  EXPECT_EQ(event->CheckPlayerAge(Born(D(2012, 6, 11))), 0);
  EXPECT_EQ(event->CheckPlayerAge(Born(0)), 0);
  event->MinAge = 10;
  // The first day, ten years back.
  EXPECT_EQ(event->MinDOB(), D(2015, 6, 8));
  EXPECT_EQ(event->CheckPlayerAge(Born(D(2015, 6, 9))), -1);
}

TEST_F(EligibilityTest, MinDOBRules) {
  struct TCase {
    const char* Name;
    int Edition;
    int32_t Organization, Sport, MinAge, MaxAge, Grading;
    TDateTime First, Last, WeekOf, MinDob;
  } cases[] = {
      {"organization 31", 0, 31, 0, 10, 0, 0, D(2024, 2, 1), D(2024, 2, 3), 0, D(2014, 2, 28)},
      {"organization 1, grading 11, late", 0, 1, 0, 10, 0, 11, D(2021, 11, 1), D(2021, 11, 3), 0,
       D(2012, 12, 31)},
      {"organization 104, grading 11, 2021", 0, 104, 0, 10, 0, 11, D(2021, 11, 1), D(2021, 11, 3), 0,
       D(2011, 12, 31)},
      {"badminton", 0, 0, sportBadminton, 11, 0, 0, D(2025, 3, 1), D(2025, 3, 2), 0, D(2013, 12, 31)},
      {"edition 5, 14 and under", edMVJX, 0, 0, 10, 14, 0, D(2025, 3, 1), D(2025, 3, 2), D(2025, 2, 24),
       D(2014, 2, 24)},
      {"edition 5, 12 and under", edMVJX, 0, 0, 10, 12, 0, D(2025, 3, 1), D(2025, 3, 2), D(2025, 2, 24),
       D(2015, 2, 24)},
      {"edition 5 without week-of date", edMVJX, 0, 0, 10, 14, 0, D(2025, 3, 1), D(2025, 3, 2), 0,
       D(2015, 12, 31)},
      {"edition 8, other ages", edRURODE, 0, 0, 10, 16, 0, D(2025, 3, 1), D(2025, 3, 2), D(2025, 2, 24),
       D(2015, 12, 31)},
  };
  for (const TCase& c : cases) {
    TScopedProgramContext scope;
    scope->Edition = c.Edition;
    TEventFixture f;
    f.t.SetOrganization(c.Organization);
    f.t.SetSport(c.Sport);
    f.t.TournamentDays().Add()->Date = c.First;
    f.t.TournamentDays().Add()->Date = c.Last;
    f.t.WeekOf = c.WeekOf;
    TEvent* event = f.Event();
    event->MinAge = c.MinAge;
    event->MaxAge = c.MaxAge;
    event->Grading = c.Grading;
    EXPECT_EQ(event->MinDOB(), c.MinDob) << c.Name;
  }
}

TEST_F(EligibilityTest, TooYoungWinsAndMalvoriCheck) {
  // A contradictory event: the limits leave no date of birth.
  TEvent* event = Setup(1, 0, {D(2025, 6, 10)}, 16, 12);
  EXPECT_EQ(event->CheckPlayerAge(Born(D(2011, 1, 1))), -1);

  TEvent* twelve = Event(QStringLiteral("U12"));
  twelve->MaxAge = 12;
  TPlayer* unknown = Born(0);
  EXPECT_EQ(twelve->CheckMalvoriAge(unknown), 1);
  EXPECT_EQ(twelve->CheckPlayerAge(unknown), 0);
  twelve->MaxAge = 16;
  EXPECT_EQ(twelve->CheckMalvoriAge(unknown), 0);
}

TEST_F(EligibilityTest, Gender) {
  TEvent* event = Event();
  struct TCase {
    int32_t EventGender, PlayerGender, Result;
  } cases[] = {{2, 1, 1}, {5, 1, 1}, {1, 2, 2}, {4, 2, 2}, {3, 2, 0},
               {6, 1, 0}, {7, 2, 0}, {0, 1, 0}, {1, 1, 0}};
  for (const TCase& c : cases) {
    event->Gender = c.EventGender;
    EXPECT_EQ(event->CheckPlayerGender(Born(0, c.PlayerGender)), c.Result)
        << c.EventGender << "/" << c.PlayerGender;
  }
}

TEST_F(EligibilityTest, LevelByCollectionOrder) {
  TPlayerLevel* levels[4];
  for (int i = 0; i < 4; ++i) {
    levels[i] = t.PlayerLevels().Add();
    levels[i]->SetID(10 - i);  // ids run against the order on purpose
  }
  TEvent* event = Event();
  event->MaxLevel = levels[1];
  event->MinLevel = levels[2];
  TPlayer* player = Born(0);
  EXPECT_EQ(event->CheckPlayerLevel(player), 0);  // no level
  const int expected[] = {1, 0, 0, 1};
  for (int i = 0; i < 4; ++i) {
    Services.Levels[player] = levels[i];
    EXPECT_EQ(event->CheckPlayerLevel(player), expected[i]) << i;
  }
  // Organization 104 also compares the ids of type-3 levels, whatever their order.
  t.SetOrganization(104);
  for (int i = 0; i < 4; ++i)
    levels[i]->SetID(i + 1);
  levels[1]->SetLevelType(3);
  Services.Levels[player] = levels[1];
  EXPECT_EQ(event->CheckPlayerLevel(player), 0);
  levels[1]->SetLevelType(0);
  event->MaxLevel = levels[0];
  levels[0]->SetID(5);
  EXPECT_EQ(event->CheckPlayerLevel(player), 0);  // by order alone it fits
  levels[1]->SetLevelType(3);
  EXPECT_EQ(event->CheckPlayerLevel(player), 1);  // its id 2 is below the strongest level's 5
}

}  // namespace
