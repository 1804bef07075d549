#include "foundation/programcontext.h"
#include "model/events/stageentry.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/rankings/playerzrp.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class EntryValuesTest : public ::testing::Test {
 protected:
  EntryValuesTest() { scope->Edition = edJX; }

  TEvent* Event(int32_t gender, int32_t type, int32_t maxAge = 0) {
    TEvent* event = t.Events().Add();
    event->Gender = gender;
    event->EventType = type;
    event->MaxAge = maxAge;
    for (int32_t stageType : {1, 2}) {
      TStage* stage = t.Stages().Add();
      stage->StageType = stageType;
      stage->SetEvent(event);
    }
    return event;
  }
  TPlayer* Person(int32_t gender = 1) {
    TPlayer* player = t.Players().Add();
    player->Gender = gender;
    return player;
  }
  TEntry* Entry(TEvent* event, TPlayer* p1, TPlayer* p2 = nullptr) {
    TEntry* entry = t.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(p1);
    entry->SetPlayer2(p2);
    return entry;
  }

  TScopedProgramContext scope;
  TTournament t;
};

struct TMethodCase {
  const char* name;
  bool entered;
  std::function<void(TPlayer*)> setUp;
  int32_t mainStatus;
  const char* expected;
};

}  // namespace

TEST_F(EntryValuesTest, SinglesAcceptMethodFollowsTheFirstRankingThePlayerHas) {
  const TMethodCase cases[] = {
      {"pro accept ranking", true,
       [](TPlayer* p) {
         p->AcceptProRanking = 80;
         p->AcceptRanking = 3;
       },
       0, "A"},
      {"federation accept ranking", true, [](TPlayer* p) { p->AcceptRanking = 3; }, 0, "B"},
      {"ZRP singles points", true, [](TPlayer* p) { p->PlayerZRP()->ZRPSinglesPoints = 12.5; }, 0, "C"},
      {"national accept ranking", true, [](TPlayer* p) { p->AcceptNationalRanking = 9; }, 0, "D1"},
      {"nothing", true, [](TPlayer*) {}, 0, "D2"},
      {"junior reserve status overrides", true, [](TPlayer* p) { p->AcceptProRanking = 80; }, 9, "E"},
      {"ZRP status overrides", true, [](TPlayer*) {}, 36, "E"},
      {"other status keeps", true, [](TPlayer* p) { p->AcceptRanking = 3; }, 4, "B"},
      {"7-day pro ranking", false,
       [](TPlayer* p) {
         p->ProRankingSi7Day = 100;
         p->RankingSi7Day = 1;
       },
       0, "F"},
      {"7-day federation ranking", false, [](TPlayer* p) { p->RankingSi7Day = 1; }, 0, "G"},
      {"ZRP, not entered", false, [](TPlayer* p) { p->PlayerZRP()->ZRPSinglesPoints = 1; }, 9, "H"},
      {"national ranking needs its country", false, [](TPlayer* p) { p->NationalRanking = 4; }, 0, "I2"},
  };
  for (const TMethodCase& c : cases) {
    SCOPED_TRACE(c.name);
    TEvent* ms = Event(1, 1);
    TPlayer* p = Person();
    c.setUp(p);
    TEntry* entry = Entry(ms, p);
    entry->AcceptType = 1;
    entry->SignedIn = 1;
    entry->Entered = c.entered;
    if (c.mainStatus)
      entry->AddToStageType(1)->Status = c.mainStatus;
    EXPECT_EQ(entry->AcceptMethod(1), QString::fromLatin1(c.expected));
  }
}

TEST_F(EntryValuesTest, AcceptMethodIsEmptyWhereNoMethodApplies) {
  TEvent* ms = Event(1, 1);
  TEntry* entry = Entry(ms, Person());
  entry->AcceptType = 1;
  entry->Entered = true;
  EXPECT_EQ(entry->AcceptMethod(1), "D2");  // main draw: signing in is not required
  EXPECT_EQ(entry->AcceptMethod(2), "");    // qualifying: it is
  entry->SignedIn = 1;
  EXPECT_EQ(entry->AcceptMethod(2), "D2");
  entry->AcceptType = 0;
  EXPECT_EQ(entry->AcceptMethod(1), "");

  TEntry* mixed = Entry(Event(3, 2), Person(), Person(2));
  mixed->AcceptType = 1;
  mixed->SignedIn = 1;
  EXPECT_EQ(mixed->AcceptMethod(1), "");  // only men's and women's events have methods

  TEntry* md = Entry(Event(1, 2), Person());
  md->AcceptType = 1;
  md->SignedIn = 1;
  EXPECT_EQ(md->AcceptMethod(1), "");  // a pair without its second player
  md->SetPlayer2(Person());
  md->SignedIn = 0;
  EXPECT_EQ(md->AcceptMethod(1), "");
}

TEST_F(EntryValuesTest, DoublesAcceptMethodCountsProfessionalThenFederationPartners) {
  struct TCase {
    int32_t pro1, fed1, pro2, fed2;
    const char* expected;
  } cases[] = {
      {5, 0, 7, 0, "Aa"}, {5, 0, 0, 7, "Ab"},
      {0, 3, 0, 7, "Ac"}, {5, 9, 0, 0, "Ad"},  // a partner with both counts as professional only
      {0, 0, 0, 7, "Ae"}, {0, 0, 0, 0, "Af"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.expected);
    TPlayer* a = Person();
    TPlayer* b = Person();
    a->ProRankingDo7Day = c.pro1;
    a->RankingSi7Day = c.fed1;
    b->ProRankingSi7Day = c.pro2;
    b->RankingDo7Day = c.fed2;
    TEntry* entry = Entry(Event(1, 2), a, b);
    entry->AcceptType = 1;
    entry->SignedIn = 1;
    EXPECT_EQ(entry->AcceptMethod(1), QString::fromLatin1(c.expected));
    entry->Entered = true;
    EXPECT_EQ(entry->AcceptMethod(1), " ADE");
  }
}

TEST_F(EntryValuesTest, OrganizationWithAgeGroupsRatesPairsByTheirSinglesMainDraws) {
  t.SetOrganization(17);
  TEvent* ms14 = Event(1, 1, 14);
  TEvent* ms16 = Event(1, 1, 16);
  TEvent* md14 = Event(1, 2, 14);
  TPlayer* a = Person();
  TPlayer* b = Person();
  TEntry* a14 = Entry(ms14, a);
  a14->AddToStageType(1);
  TEntry* b16 = Entry(ms16, b);
  b16->AddToStageType(1);
  TEntry* pair = Entry(md14, a, b);
  EXPECT_EQ(pair->AcceptMethod(1), "B");  // one in this age group's main draw, one in another
  TEntry* b14 = Entry(ms14, b);
  EXPECT_EQ(pair->AcceptMethod(1), "C");  // b's singles entry of this age group is not accepted
  b14->AddToStageType(1);
  EXPECT_EQ(pair->AcceptMethod(1), "A");
  a14->StageEntries().First()->Delete();
  b14->StageEntries().First()->Delete();
  b16->StageEntries().First()->Delete();
  EXPECT_EQ(pair->AcceptMethod(1), "D");
  EXPECT_EQ(a14->AcceptMethod(1), "A");  // every singles entry
  pair->SetPlayer2(nullptr);
  EXPECT_EQ(pair->AcceptMethod(1), "");
}

TEST_F(EntryValuesTest, JuniorDoublesMethodIsADigitForMainDrawsAndALetterForRankedPartners) {
  scope->Edition = edDEZURA;
  TEvent* bs = Event(4, 1, 18);
  TEvent* bd = Event(4, 2, 18);
  TPlayer* a = Person();
  TPlayer* b = Person();
  TEntry* pair = Entry(bd, a, b);
  pair->SignedIn = 1;
  EXPECT_EQ(pair->JuniorAcceptMethodDoubles(), "6C");
  TEntry* aSingles = Entry(bs, a);
  aSingles->AddToStageType(1)->Status = 4;  // accepted directly
  EXPECT_EQ(pair->JuniorAcceptMethodDoubles(), "3C");
  TEntry* bSingles = Entry(bs, b);
  bSingles->AddToStageType(1)->Status = 1;  // wild card
  EXPECT_EQ(pair->JuniorAcceptMethodDoubles(), "2C");
  a->SeedRankingPro = 750;  // a boy's limit
  b->SeedRankingJunior = 30;
  EXPECT_EQ(pair->JuniorAcceptMethodDoubles(), "2A");
  b->Gender = 2;
  b->SeedRankingJunior = 0;
  b->SeedRankingPro = 501;  // above a girl's limit
  EXPECT_EQ(pair->JuniorAcceptMethodDoubles(), "2B");
  EXPECT_EQ(pair->MalvoriAcceptMethodDoubles(), "2B");
  pair->SignedIn = 0;
  EXPECT_EQ(pair->JuniorAcceptMethodDoubles(), "");
}

TEST_F(EntryValuesTest, EditionMethodsOfSeniorsWheelchairBeachAndRegionalCircuits) {
  TPlayer* a = Person();
  TPlayer* b = Person();
  TEntry* singles = Entry(Event(1, 1), a);
  singles->Entered = true;
  EXPECT_EQ(singles->SeniorAcceptMethod(), "");
  singles->SignedIn = 5;
  EXPECT_EQ(singles->SeniorAcceptMethod(), "AB");
  singles->SignedIn = 1;
  EXPECT_EQ(singles->SeniorAcceptMethod(), "C");
  EXPECT_EQ(singles->WheelAcceptMethod(), "A");
  singles->SignedIn = 2;
  EXPECT_EQ(singles->WheelAcceptMethod(), "");

  TEntry* pair = Entry(Event(1, 2), a, b);
  pair->SignedIn = 1;
  for (int32_t type : {2, 5}) {
    t.TournamentType = type;
    pair->Entered = false;
    EXPECT_EQ(pair->SeniorAcceptMethodDoubles(), "B2");
    pair->Entered = true;
    EXPECT_EQ(pair->SeniorAcceptMethodDoubles(), "B1");
  }
  t.TournamentType = 1;
  EXPECT_EQ(pair->SeniorAcceptMethodDoubles(), "A3");
  t.TournamentType = 0;
  EXPECT_EQ(pair->SeniorAcceptMethodDoubles(), "");
  EXPECT_EQ(pair->WheelAcceptMethodDoubles(), "A3");
  EXPECT_EQ(pair->BeachAcceptMethod(), "C");
  pair->Entered = false;
  EXPECT_EQ(pair->BeachAcceptMethod(), "F");

  scope->Edition = edRURODE;
  pair->AcceptType = 0;
  EXPECT_EQ(pair->AcceptMethod(1), "F");  // the beach circuit has its own method

  scope->Edition = edMVJX;
  TEntry* regional = Entry(Event(1, 1, 16), Person());
  regional->SignedIn = 1;
  regional->Player1()->AcceptRankingJunior16 = 7;
  regional->Entered = true;
  EXPECT_EQ(regional->MalvoriAcceptMethod(), "A");
  regional->Player1()->AcceptRankingJunior16 = 0;
  EXPECT_EQ(regional->MalvoriAcceptMethod(), "B");
  regional->Entered = false;
  EXPECT_EQ(regional->MalvoriAcceptMethod(), "D");
}

TEST_F(EntryValuesTest, JuniorMethodUsesTheProfessionalLimitsOfTheEventGender) {
  scope->Edition = edDEZURA;
  struct TCase {
    int32_t gender, acceptType, pro;
    const char* expected;
  } cases[] = {
      {1, 1, 550, "A"}, {1, 1, 551, "C"}, {2, 1, 350, "A"}, {5, 1, 351, "C"},
      {4, 2, 750, "A"}, {2, 2, 500, "A"}, {2, 2, 501, "C"}, {1, 3, 1, "C"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gender << "/" << c.acceptType << "/" << c.pro);
    TEntry* entry = Entry(Event(c.gender, 1), Person());
    entry->SignedIn = 1;
    entry->Entered = true;
    entry->AcceptType = c.acceptType;
    entry->Player1()->AcceptRankingPro = c.pro;
    EXPECT_EQ(entry->JuniorAcceptMethod(), QString::fromLatin1(c.expected));
  }
  TEntry* notEntered = Entry(Event(1, 1), Person());
  notEntered->SignedIn = 1;
  EXPECT_EQ(notEntered->JuniorAcceptMethod(), "E");
  notEntered->Player1()->SeedRankingJunior = 12;
  EXPECT_EQ(notEntered->JuniorAcceptMethod(), "D");
}

TEST_F(EntryValuesTest, RankingValuesPutMissingValuesLast) {
  TEvent* ms = Event(1, 1);
  TEvent* md = Event(1, 2);
  TPlayer* a = Person();
  TPlayer* b = Person();
  a->Ranking1 = 12;
  a->Ranking2 = 40;
  TEntry* singles = Entry(ms, a);
  TEntry* pair = Entry(md, a, b);
  TEntry* alone = Entry(ms, nullptr);
  EXPECT_EQ(singles->Ranking(), 12);
  EXPECT_EQ(pair->Ranking(), 40 + 999999);
  EXPECT_EQ(alone->Ranking(), 999999);
  EXPECT_EQ(pair->RankingGroup(), 999 + 999);
  EXPECT_EQ(pair->ZRP(), 2 * 999999.0);
  EXPECT_EQ(alone->ZRPConfidence(), 999999);
  EXPECT_EQ(singles->ZRPConfidence(), 0);  // a zero confidence stays zero
  EXPECT_EQ(pair->UTR(), 0);
  EXPECT_EQ(pair->Points(), 0);

  // Ratings: an unrated player counts as the weakest in the tournament's direction.
  EXPECT_EQ(pair->Rating(), 2 * 999999.0);
  t.RatingLowToHigh = true;
  EXPECT_EQ(pair->Rating(), 0);

  EXPECT_EQ(singles->Level(), 99999 + 99999);  // singles adds the missing partner
}

TEST_F(EntryValuesTest, CombinedRankingsOfAPair) {
  TEvent* md = Event(1, 2);
  TPlayer* a = Person();
  TPlayer* b = Person();
  TEntry* pair = Entry(md, a, b);
  TEntry* singles = Entry(Event(1, 1), a);

  a->ProRankingSi7Day = 300;
  a->ProRankingDo7Day = 120;
  b->RankingSi7Day = 15;  // no professional ranking: the federation ones count
  b->RankingDo7Day = 0;
  EXPECT_EQ(pair->CombinedPro_or_QORRanking(), 120 + 15);
  EXPECT_EQ(pair->CombinedProRanking(), 120);
  EXPECT_EQ(singles->CombinedPro_or_QORRanking(), 0);
  EXPECT_EQ(pair->BestSinglesRanking(), 15);
  EXPECT_EQ(pair->BestDoublesRanking(), 999999);

  scope->Edition = edRERUD;
  a->RankingSi7Day = 0;
  a->RankingDo7Day = 30;
  b->RankingDo7Day = 8;
  EXPECT_EQ(pair->CombinedRanking(), 30 + 8);  // men's doubles: each partner's better one
  a->ProRanking2 = 0;
  a->Ranking2 = 50;
  b->ProRanking2 = 90;
  b->Ranking2 = 60;
  EXPECT_EQ(pair->CombinedSeedRanking(), 50 + 90);
  a->ProRanking2 = 20;
  EXPECT_EQ(pair->CombinedSeedRanking(), 20 + 90);

  scope->Edition = edDEZURA;
  b->Ranking2 = 0;
  EXPECT_EQ(pair->CombinedSeedRanking(), 0);                 // an unranked partner: no combined value
  EXPECT_EQ(pair->CombinedJuniorRankingGroup(), 999 + 999);  // neither is in a junior band
  a->SeedRankingJunior = 5;
  EXPECT_EQ(pair->CombinedSeedRankingJunior(), 0);
  EXPECT_EQ(pair->CombinedRankingJunior(), 5 + 999999);
  b->SeedRankingJunior = 9;
  EXPECT_EQ(pair->CombinedSeedRankingJunior(), 14);
  scope->Edition = edJX;
  EXPECT_EQ(pair->CombinedRanking(), 0);
  EXPECT_EQ(pair->CombinedSeedRanking(), 0);
}

TEST_F(EntryValuesTest, SeedPriorityAndMeritsOfAProfessionalPair) {
  TEvent* md = Event(1, 2);
  TPlayer* a = Person();
  TPlayer* b = Person();
  TEntry* pair = Entry(md, a, b);
  a->ProRanking2 = 10;
  b->Ranking2 = 4;
  EXPECT_EQ(pair->QORProDoublesSeedPrio(), "B");
  b->ProRanking2 = 70;
  EXPECT_EQ(pair->QORProDoublesSeedPrio(), "A");
  a->ProRanking2 = b->ProRanking2 = 0;
  a->Ranking2 = 1;
  EXPECT_EQ(pair->QORProDoublesSeedPrio(), "C");
  EXPECT_EQ(Entry(md, a)->QORProDoublesSeedPrio(), "ZZZ");

  // a: singles 40 against doubles 40 (singles wins the tie); b: doubles 25 before singles 90.
  a->RankingSi7Day = 40;
  a->RankingDo7Day = 40;
  b->RankingSi7Day = 90;
  b->RankingDo7Day = 25;
  pair->ProtectedRanking1 = true;
  pair->ProtectedRanking2 = true;  // b's singles ranking is not used
  pair->ProtectedRanking2D = true;
  int32_t bestSingles = -1, combined = -1, best = -1;
  bool protected1 = false, protected2 = false;
  pair->CalculateMeritsMD(bestSingles, combined, best, protected1, protected2);
  EXPECT_EQ(bestSingles, 40);
  EXPECT_EQ(combined, 3);
  EXPECT_EQ(best, 1);
  EXPECT_TRUE(protected1);
  EXPECT_TRUE(protected2);

  int32_t untouched = -7;
  bool flag = true;
  Entry(md, a)->CalculateMeritsMD(untouched, untouched, untouched, flag, flag);
  EXPECT_EQ(untouched, -7);  // no pair, no outputs
  EXPECT_TRUE(flag);
}
