#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/playerlevelentry.h"
#include "model/rankings/playerutr.h"
#include "model/rankings/playerzrp.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/rankingentry.h"
#include "model/rankings/ratingentry.h"
#include "model/rankings/ratingsection.h"
#include "model/vocabulary/organization.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>

namespace {

// Pins the organization profile for one test.
class TScopedProfile {
 public:
  TScopedProfile() : FSaved(OrganizationProfile()) {}
  ~TScopedProfile() { OrganizationProfile() = FSaved; }

 private:
  TOrganizationProfile FSaved;
};

class RankingsTest : public ::testing::Test {
 protected:
  RankingsTest() { scope->Edition = edJX; }

  TRankingCategory* Category(int32_t gender, int32_t gameType, int32_t minAge = 0, int32_t maxAge = 0,
                             TPlayerLevel* level = nullptr) {
    TRankingCategory* category = t.RankingCategories().Add();
    category->Gender = gender;
    category->GameType = gameType;
    category->MinAge = minAge;
    category->MaxAge = maxAge;
    category->Level = level;
    return category;
  }
  TPlayer* Person(const char* name, int32_t gender = 1) {
    TPlayer* player = t.Players().Add();
    player->LastName = QString::fromUtf8(name);
    player->Gender = gender;
    return player;
  }
  TRankingEntry* Ranked(TPlayer* player, TRankingCategory* category, int32_t rank, double points = 0) {
    TRankingEntry* entry = t.RankingEntries().Add();
    entry->SetPlayer(player);
    entry->SetRankingCategory(category);
    entry->Rank = rank;
    entry->Points = points;
    return entry;
  }
  TRatingEntry* Rated(TPlayer* player, double singles, double doubles = 0, double mixed = 0,
                      int32_t type = 1) {
    TRatingEntry* entry = t.RatingEntries().Add();
    entry->SetPlayer(player);
    entry->RatingType = type;
    entry->Rating1 = singles;
    entry->Rating2 = doubles;
    entry->Rating3 = mixed;
    return entry;
  }
  TEvent* Event(int32_t gender, int32_t type, int32_t minAge = 0, int32_t maxAge = 0) {
    TEvent* event = t.Events().Add();
    event->Gender = gender;
    event->EventType = type;
    event->MinAge = minAge;
    event->MaxAge = maxAge;
    return event;
  }

  TScopedProgramContext scope;
  TScopedProfile profile;
  TTournament t;
};

TEST_F(RankingsTest, FindCategoryMapsYouthGendersExceptInTheWheelchairEdition) {
  TRankingCategory* men = Category(1, 1);
  TRankingCategory* boys = Category(4, 1);
  EXPECT_EQ(t.RankingCategories().FindCategory(4, 1, 0, 0, 0, 0, nullptr, nullptr), men);
  scope->Edition = edZIVOVA;
  EXPECT_EQ(t.RankingCategories().FindCategory(4, 1, 0, 0, 0, 0, nullptr, nullptr), boys);
}

TEST_F(RankingsTest, FindCategoryNormalisesAges) {
  TRankingCategory* open = Category(1, 1);
  TRankingCategory* u18 = Category(1, 1, 0, 18);
  TRankingCategory* o45 = Category(1, 1, 45, 0);
  TRankingCategory* org88Seniors = Category(1, 1, 99, 0);
  TRankingCategories& c = t.RankingCategories();
  struct TCase {
    int32_t Organization;
    bool Junior, Senior;
    int32_t MinAge, MaxAge;
    TRankingCategory* Expected;
  } cases[] = {
      {0, true, true, 18, 0, open},  // a minimum age of 21 or less is none
      {0, true, true, 0, 35, open},  // a maximum age of 30 or more is none
      {0, true, true, 0, 18, u18},
      {0, false, true, 0, 18, open},   // junior rankings off: the age band goes
      {57, false, false, 0, 18, u18},  // except in the organizations that keep it
      {0, true, true, 45, 0, o45},
      {0, true, false, 45, 0, open},
      {88, false, false, 45, 0, org88Seniors},
      {88, false, false, 0, 16, nullptr},  // looks for maximum age 99
  };
  for (const TCase& k : cases) {
    t.SetOrganization(k.Organization);
    t.UseJuniorRanking = k.Junior;
    t.UseSeniorRanking = k.Senior;
    EXPECT_EQ(c.FindCategory(1, 1, k.MinAge, k.MaxAge, 0, 0, nullptr, nullptr), k.Expected)
        << k.Organization << " " << k.MinAge << "/" << k.MaxAge;
  }
  // The exact search compares the ages unchanged.
  EXPECT_EQ(c.FindCategoryExact(1, 1, 18, 0, 0, 0, nullptr, nullptr), nullptr);
  EXPECT_EQ(c.FindCategoryExact(1, 1, 45, 0, 0, 0, nullptr, nullptr), o45);
}

TEST_F(RankingsTest, FindCategoryByLevelOnlyWhenRankingsArePerLevel) {
  TPlayerLevel* a = t.PlayerLevels().AddLevel(5, 1, "A");
  TPlayerLevel* b = t.PlayerLevels().AddLevel(6, 1, "B");
  TRankingCategory* plain = Category(1, 1);
  TRankingCategory* ofA = Category(1, 1, 0, 0, a);
  OrganizationProfile().RankingCategoriesByLevel = false;
  EXPECT_EQ(t.RankingCategories().FindCategory(1, 1, 0, 0, 0, 0, a, nullptr), plain);
  OrganizationProfile().RankingCategoriesByLevel = true;
  EXPECT_EQ(t.RankingCategories().FindCategory(1, 1, 0, 0, 0, 0, a, nullptr), ofA);
  EXPECT_EQ(t.RankingCategories().FindCategory(1, 1, 0, 0, 0, 0, b, nullptr), nullptr);
}

TEST_F(RankingsTest, RankingEntryQueuesOnceAndItsDeleteLeavesTheQueue) {
  TRecordingSink sink(t);
  TPlayer* player = Person("Moss");
  TRankingEntry* entry = Ranked(player, Category(1, 1), 3);
  entry->SetID(41);
  TKorvelTransaction& queue = t.Transaction();
  queue.BeginTransaction();
  entry->Save();
  entry->Save();
  EXPECT_EQ(queue.RankingEntryListSave.Count(), 1);
  entry->Delete();
  EXPECT_EQ(queue.RankingEntryListSave.Count(), 0);
  EXPECT_EQ(queue.RankingEntryListDelete.Count(), 1);
  EXPECT_TRUE(player->RankingEntries().IsEmpty());
  queue.Commit();
}

TEST_F(RankingsTest, LevelsNumberThemselvesAndTrimOnlyForBlankNames) {
  TPlayerLevels& levels = t.PlayerLevels();
  levels.AddLevel(1, 1, "A");
  levels.AddLevel(2, 0, "B");
  levels.AddLevel(1, 2, "Kids 1");
  EXPECT_EQ(levels.Items(1)->LevelType(), 1);
  EXPECT_EQ(levels.Add()->ID(), 4);
  EXPECT_EQ(levels.ItemByID(1)->Name, "A");
  EXPECT_EQ(levels.ItemByLevelTypeID(2, 1)->Name, "Kids 1");
  EXPECT_EQ(levels.FindName(1, "b"), levels.Items(1));
  EXPECT_EQ(levels.FindName(1, " b"), nullptr);
  EXPECT_EQ(levels.FindName(1, " \t"), nullptr);
}

TEST_F(RankingsTest, RatingSectionsFindInclusiveBoundsInListOrder) {
  TEvent* event = Event(1, 1);
  auto section = [&](double from, double to) {
    TRatingSection* s = t.RatingSections().Add();
    s->SetEvent(event);
    s->Rating1 = from;
    s->Rating2 = to;
    return s;
  };
  TRatingSection* high = section(2.0, 3.0);
  TRatingSection* low = section(1.0, 2.0);
  EXPECT_EQ(event->RatingSections().FindSection(2.0), high);
  event->RatingSections().Sort();
  EXPECT_EQ(event->RatingSections().FindSection(2.0), low);
  EXPECT_EQ(event->RatingSections().FindSection(3.0), high);
  EXPECT_EQ(event->RatingSections().FindSection(3.5), nullptr);

  // A section that goes takes its entries out of it first.
  TEntry* entry = t.Entries().Add();
  entry->SetRatingSection(low);
  EXPECT_EQ(low->Entries().Count(), 1);
  low->Delete();
  EXPECT_EQ(entry->RatingSection(), nullptr);
  EXPECT_EQ(event->RatingSections().Count(), 1);
}

TEST_F(RankingsTest, VirtualSeedRanking) {
  TPlayer* p = Person("Li", playerGenderFemale);
  struct TCase {
    int32_t Gender, Pro, Junior, Expected;
  } cases[] = {{2, 180, 3, 3}, {2, 180, 9, 4},   {1, 760, 0, 999999}, {1, 250, 0, 1},
               {1, 251, 0, 2}, {2, 400, 50, 35}, {3, 100, 7, 7},      {1, 0, 0, 999999}};
  for (const TCase& c : cases) {
    p->Gender = c.Gender;
    p->SeedRankingPro = c.Pro;
    p->SeedRankingJunior = c.Junior;
    EXPECT_EQ(p->VirtualSeedRanking(nullptr), c.Expected) << c.Gender << " " << c.Pro << " " << c.Junior;
  }
}

TEST_F(RankingsTest, EventRankingRules) {
  TPlayer* p = Person("Ng");
  p->DTBRGSEN = 11;
  p->DTBRGJUAK = 22;
  p->Ranking1 = 1;
  p->Ranking2 = 2;
  p->Ranking3 = 3;
  p->Ranking14 = 14;
  p->Ranking45 = 45;
  p->SeedRankingJunior = 7;
  TEvent* seniors = Event(1, 1, 30);
  TEvent* juniors = Event(1, 1, 29);
  t.SetOrganization(52);
  EXPECT_EQ(p->EventRanking(seniors), 11);
  EXPECT_EQ(p->EventRanking(juniors), 22);
  t.SetOrganization(0);
  EXPECT_EQ(p->EventRanking(seniors), 1);
  TEvent* mixed = Event(genderMixed, 2);
  TEvent* doubles = Event(1, 2);
  t.UseMixedRanking = true;
  t.UseDoublesRanking = true;
  EXPECT_EQ(p->EventRanking(mixed), 3);
  EXPECT_EQ(p->EventRanking(doubles), 2);
  t.UseDoublesRanking = false;
  EXPECT_EQ(p->EventRanking(doubles), 1);
  t.UseJuniorRanking = true;
  EXPECT_EQ(p->EventRanking(Event(1, 1, 0, 14)), 14);
  t.UseSeniorRanking = true;
  EXPECT_EQ(p->EventRanking(Event(1, 1, 45)), 45);
  scope->Edition = edDEZURA;
  EXPECT_EQ(p->EventRanking(seniors), 7);
}

TEST_F(RankingsTest, RankingsByCategory) {
  OrganizationProfile().UseRankingCategories = true;
  TPlayer* her = Person("Ruiz", playerGenderFemale);
  TRankingCategory* women = Category(2, 1);
  TRankingCategory* womenDoubles = Category(2, 2);
  Ranked(her, women, 7, 120.5);
  Ranked(her, womenDoubles, 9);
  TEvent* anyGender = Event(genderAny, 1);
  // An event open to any gender looks in the player's own gender.
  EXPECT_EQ(her->EventRankingCategory(anyGender), women);
  EXPECT_EQ(her->EventRanking(anyGender), 7);
  EXPECT_DOUBLE_EQ(her->EventPoints(anyGender), 120.5);
  // Doubles fall back to singles when doubles rankings are off.
  TEvent* doubles = Event(2, 2);
  t.UseDoublesRanking = false;
  EXPECT_EQ(her->EventRanking(doubles), 7);
  t.UseDoublesRanking = true;
  EXPECT_EQ(her->EventRanking(doubles), 9);
  // Wheelchair seeding doubles a woman's rank in an open event.
  TRankingCategory* open = Category(genderAny, 1);
  Ranked(her, open, 7);
  EXPECT_EQ(her->WheelSeedRank(anyGender), 14);
}

TEST_F(RankingsTest, RatingsLevelsAndOutsideRatings) {
  TPlayer* p = Person("Okafor");
  Rated(p, 3.14159, 4.5, 5.5);
  TEvent* singles = Event(1, 1);
  TEvent* mixed = Event(genderMixed, 2);
  EXPECT_DOUBLE_EQ(p->EventRating(singles), 3.1416);
  t.UseMixedRating = true;
  EXPECT_DOUBLE_EQ(p->EventRating(mixed), 5.5);
  t.UseMixedRating = false;
  t.UseDoublesRating = true;
  EXPECT_DOUBLE_EQ(p->EventRating(mixed), 4.5);
  EXPECT_DOUBLE_EQ(p->FindPlayerRating(2, 1), 0);

  TPlayerLevel* a = t.PlayerLevels().AddLevel(1, 1, "A");
  TPlayerLevel* b = t.PlayerLevels().AddLevel(2, 1, "B");
  TPlayerLevelEntry* levels = t.PlayerLevelEntries().Add();
  levels->SetPlayer(p);
  levels->LevelType = 1;
  levels->Level1 = a;
  levels->Level2 = b;
  EXPECT_EQ(p->EventLevel(singles), a);
  EXPECT_EQ(p->EventLevel(mixed), b);
  EXPECT_EQ(p->EventLevelAsString(singles), "A");

  TPlayerUTR* utr = p->PlayerUTR();
  utr->SinglesPoints = 9;
  utr->SinglesStatus = 1;
  utr->DoublesPoints = 11;
  utr->DoublesStatus = 2;
  EXPECT_DOUBLE_EQ(p->EventUTR(mixed), 9);
  utr->SinglesStatus = 0;
  EXPECT_DOUBLE_EQ(p->EventUTR(mixed), 11);
  EXPECT_EQ(p->EventUTRStatus(mixed), 2);
  EXPECT_EQ(p->EventUTRStatus(singles), 9999);
}

TEST_F(RankingsTest, TeamRatingCountsOnlyRatedMembersInRatingOrder) {
  TPlayer* team = t.Teams().Add();
  team->PlayerType = ptTeam;
  TPlayer* unrated = Person("Unrated");
  TPlayer* weak = Person("Weak");
  TPlayer* strong = Person("Strong");
  Rated(weak, 2.1);
  auto join = [&](TPlayer* member) {
    TTeamPlayer* link = t.TeamPlayers().Add();
    link->SetTeam(team);
    link->SetPlayer(member);
  };
  join(unrated);
  join(weak);
  // The unrated member adds nothing and is not counted.
  EXPECT_DOUBLE_EQ(team->LTATeamRating(2), 30);
  join(strong);
  Rated(strong, 1.1);
  // Rating order puts 1.1 (32 points) and 2.1 (30) first.
  EXPECT_DOUBLE_EQ(team->LTATeamRating(2), 31);
  EXPECT_DOUBLE_EQ(team->LTATeamRating(1), 32);
  EXPECT_DOUBLE_EQ(team->LTATeamRating(0), 0);
}

TEST_F(RankingsTest, PlayerListOrdersByRatingAndLevel) {
  TPlayer* a = Person("A");
  TPlayer* b = Person("B");
  TPlayer* c = Person("C");
  Rated(a, 7.0);
  Rated(b, 3.5);
  TPlayerList list;
  for (TPlayer* p : {c, a, b})
    list.Add(p);
  auto names = [&] {
    QString s;
    for (TPlayer* p : list)
      s += p->LastName;
    return s;
  };
  list.SortRating1();
  EXPECT_EQ(names(), "BAC");
  t.RatingLowToHigh = true;
  list.SortRating1();
  EXPECT_EQ(names(), "ABC");

  TPlayerLevel* strong = t.PlayerLevels().AddLevel(1, 1, "1");
  TPlayerLevelEntry* entry = t.PlayerLevelEntries().Add();
  entry->SetPlayer(c);
  entry->LevelType = 1;
  entry->Level1 = strong;
  list.SortLevel1();
  EXPECT_EQ(names(), "CAB");
  list.SortEventRanking(nullptr);
  EXPECT_EQ(names(), "ABC");
}

TEST_F(RankingsTest, DeletingAPlayerDeletesItsRankingsRatingsAndLevels) {
  TRecordingSink sink(t);
  TPlayer* p = Person("Gone");
  Ranked(p, Category(1, 1), 1)->SetID(5);
  Rated(p, 4)->SetID(6);
  TPlayerLevelEntry* levels = t.PlayerLevelEntries().Add();
  levels->SetPlayer(p);
  levels->SetID(7);
  p->SetID(8);
  sink.TakeLines();
  p->Delete();
  const QStringList lines = sink.TakeLines();
  EXPECT_TRUE(lines.contains("delete RankingEntry 5")) << lines.join(", ").toStdString();
  EXPECT_TRUE(lines.contains("delete RatingEntry 6"));
  EXPECT_TRUE(lines.contains("delete PlayerLevelEntry 7"));
  EXPECT_EQ(t.RankingEntries().Count(), 0);
  EXPECT_EQ(t.RatingEntries().Count(), 0);
  EXPECT_EQ(t.PlayerLevelEntries().Count(), 0);
  EXPECT_EQ(t.RankingCategories().Items(0)->RankingEntries().Count(), 0);
}

}  // namespace
