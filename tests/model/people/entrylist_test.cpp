#include "model/people/entrylist.h"
#include "foundation/datetime.h"
#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "model/events/stageentry.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/rankings/ratingentry.h"
#include "model/vocabulary/organization.h"
#include "tests/model/events/eventfixture.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

namespace {
class EntryListTest : public testing::Test, public TEventFixture {
 protected:
  // Rankings come from the players' own fields, not from ranking lists.
  EntryListTest() : FProfile(OrganizationProfile()) {
    Scope->Edition = edJX;
    t.ShowPartnersAlpha = false;
    OrganizationProfile().UseRankingCategories = false;
  }
  ~EntryListTest() override { OrganizationProfile() = FProfile; }

  TScopedProgramContext Scope;
  TOrganizationProfile FProfile;

  TPlayer* Person(const char* last, const char* first = "") {
    TPlayer* player = t.Players().Add();
    player->LastName = QString::fromUtf8(last);
    player->FirstName = QString::fromUtf8(first);
    return player;
  }
  TEvent* Doubles(const char* name) {
    TEvent* event = Event(QString::fromUtf8(name));
    event->EventType = 2;
    return event;
  }
  TCountry* Country(const char* code) {
    TCountry* country = t.Countries().Add();
    country->Code = QString::fromUtf8(code);
    return country;
  }
  static QStringList Names(const TEntryList& list) {
    QStringList names;
    for (TEntry* entry : list)
      names << (entry ? entry->Player1()->LastName : QStringLiteral("nil"));
    return names;
  }
  TEntryList List(std::initializer_list<TEntry*> entries) {
    TEntryList list;
    for (TEntry* entry : entries)
      list.Add(entry);
    return list;
  }
};
}  // namespace

TEST_F(EntryListTest, EmptyListSortsFindsAndCountsNothing) {
  TEntryList list;
  list.Stage = Stage(Event(), 1);
  using TSort = void (TEntryList::*)();
  for (TSort sort :
       {&TEntryList::SortName, &TEntryList::SortCountry, &TEntryList::SortSeedRanking,
        &TEntryList::SortTSACombinedRanking, &TEntryList::SortRandom, &TEntryList::SortWeightRandom,
        &TEntryList::SortAcceptMethod, &TEntryList::SortStatusAcceptMethod, &TEntryList::SortLuckyLoser,
        &TEntryList::SortChip, &TEntryList::CheckSeedTB, &TEntryList::CalculateNationalOrder})
    (list.*sort)();
  list.SortStacked(3);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.EventNames(), QString());
  EXPECT_EQ(list.NumDoubles(), 0);
  EXPECT_EQ(list.NumSingles(), 0);
  EXPECT_EQ(list.FindPlayer(nullptr, nullptr), nullptr);
  EXPECT_EQ(list.FindMemberID(QStringLiteral("M1"), QString()), nullptr);
  EXPECT_THROW(list.GetEntry(0), ERangeError);
}

TEST_F(EntryListTest, ExchangeSortIsNotStable) {
  TEvent* ms = Event();
  TEntry* b1 = Entry(ms, Person("B"));
  TEntry* b2 = Entry(ms, Person("B"));
  TEntry* a = Entry(ms, Person("A"));
  TEntryList list = List({b1, b2, a});
  list.SortPlayerName();
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0], a);
  EXPECT_EQ(list[1], b2);
  EXPECT_EQ(list[2], b1);
}

TEST_F(EntryListTest, SortStackedFillsColumnsTopToBottom) {
  const struct {
    int32_t Count, PerPage;
    QStringList Expected;
  } cases[] = {
      {5, 2, {"A", "D", "B", "E", "C", "nil"}},
      {4, 2, {"A", "C", "B", "D"}},
      {3, 1, {"A", "B", "C"}},
  };
  TEvent* ms = Event();
  for (const auto& c : cases) {
    TEntryList list;
    for (int32_t i = 0; i < c.Count; ++i)
      list.Add(Entry(ms, Person(QByteArray(1, char('A' + i)).constData())));
    list.SortStacked(c.PerPage);
    EXPECT_EQ(Names(list), c.Expected) << c.Count << " per " << c.PerPage;
  }
}

TEST_F(EntryListTest, FindPlayerPairsInEitherOrderAndSinglesWithOneNil) {
  TEvent* ms = Event();
  TEvent* md = Doubles("MD");
  TPlayer* p = Person("P");
  TPlayer* q = Person("Q");
  TEntry* pair = Entry(md, p, q);
  TEntry* single = Entry(ms, p);
  TEntryList list = List({pair, single});
  EXPECT_EQ(list.FindPlayer(nullptr, nullptr), nullptr);
  EXPECT_EQ(list.FindPlayer(p, nullptr), single);
  EXPECT_EQ(list.FindPlayer(nullptr, p), single);
  EXPECT_EQ(list.FindPlayer(q, p), pair);
  EXPECT_EQ(list.FindPlayer(q, nullptr), nullptr);
  EXPECT_EQ(list.NumDoubles(), 1);
  EXPECT_EQ(list.NumSingles(), 1);
  EXPECT_EQ(list.EventNames(), md->FullName() + u' ' + ms->FullName());
}

TEST_F(EntryListTest, FindMemberIDKeepsSinglesAndDoublesApart) {
  TEvent* ms = Event();
  TEvent* md = Doubles("MD");
  TPlayer* m1 = Person("One");
  m1->MemberID = QStringLiteral("M1");
  TPlayer* m2 = Person("Two");
  m2->MemberID = QStringLiteral("M2");
  TEntry* pair = Entry(md, m1, m2);
  TEntry* single = Entry(ms, m1);
  TEntryList list = List({pair, single});
  const struct {
    const char *Id1, *Id2;
    TEntry* Expected;
  } cases[] = {
      {"M1", "", single},  {"M2", "M1", pair},  {"M1", "M2", pair},
      {"m1", "", nullptr}, {"", "M1", nullptr}, {"M2", "", nullptr},
  };
  for (const auto& c : cases)
    EXPECT_EQ(list.FindMemberID(QString::fromUtf8(c.Id1), QString::fromUtf8(c.Id2)), c.Expected)
        << c.Id1 << "/" << c.Id2;
}

TEST_F(EntryListTest, NationalOrderCountsWithinEachCountry) {
  TEvent* ms = Event();
  TCountry* a = Country("AAA");
  TCountry* b = Country("BBB");
  TPlayer* x = Person("X");
  x->Country = b;
  TPlayer* y = Person("Y");
  y->Country = a;
  TPlayer* z = Person("Z");
  z->Country = a;
  TEntry* ex = Entry(ms, x);
  TEntry* ey = Entry(ms, y);
  TEntry* ez = Entry(ms, z);
  TEntryList list = List({ex, ey, ez});
  list.CalculateNationalOrder();
  EXPECT_EQ(list[2], ex);
  EXPECT_EQ(ex->NationalOrder, 1);
  EXPECT_EQ(std::min(ey->NationalOrder, ez->NationalOrder), 1);
  EXPECT_EQ(std::max(ey->NationalOrder, ez->NationalOrder), 2);
}

TEST_F(EntryListTest, PairsSortUnderTheirLowerCountryCode) {
  TEvent* md = Doubles("MD");
  auto pair = [&](const char* name, TCountry* c1, TCountry* c2) {
    TPlayer* p1 = Person(name);
    p1->Country = c1;
    TPlayer* p2 = Person(name);
    p2->Country = c2;
    return Entry(md, p1, p2);
  };
  TCountry* aus = Country("AUS");
  TCountry* bel = Country("BEL");
  TCountry* ned = Country("NED");
  TEntry* nedAus = pair("NA", ned, aus);
  TEntry* belBel = pair("BB", bel, bel);
  TEntry* ausBel = pair("AB", aus, bel);
  TEntryList list = List({belBel, nedAus, ausBel});
  list.SortCountry();
  EXPECT_EQ(Names(list), (QStringList{"AB", "NA", "BB"}));
}

// Equal entry rankings in doubles: a pair whose first player is unranked counts unranked even
// when the partner is ranked 3.
TEST_F(EntryListTest, RankingTieInDoublesUsesThePairsBetterEventRanking) {
  TEvent* md = Doubles("MD");
  TPlayer* unranked = Person("U");
  TPlayer* third = Person("T");
  third->Ranking2 = 3;
  TPlayer* fiftieth = Person("F");
  fiftieth->Ranking2 = 50;
  TPlayer* filler = Person("G");
  filler->Ranking2 = 999999 + 3 - 50;
  TEntry* first = Entry(md, unranked, third);
  TEntry* second = Entry(md, fiftieth, filler);
  ASSERT_EQ(first->Ranking(), second->Ranking());
  EXPECT_GT(CompareEntriesByRanking(first, second), 0);
  EXPECT_LT(CompareEntriesByRanking(second, first), 0);
}

TEST_F(EntryListTest, RatingDirectionFollowsTheTournamentButNotThePseudoRating) {
  TEvent* ms = Event();
  auto rated = [&](const char* name, double rating) {
    TPlayer* player = Person(name);
    TRatingEntry* entry = t.RatingEntries().Add();
    entry->RatingType = 1;
    entry->Rating1 = rating;
    entry->SetPlayer(player);
    return Entry(ms, player);
  };
  TEntry* low = rated("Low", 2.5);
  TEntry* high = rated("High", 7.5);
  ASSERT_LT(low->Rating(), high->Rating());
  EXPECT_LT(CompareEntriesByRating(low, high), 0);
  EXPECT_LT(TEntryList::CompareLTAPseudoRating(low, high), 0);
  t.RatingLowToHigh = true;
  EXPECT_GT(CompareEntriesByRating(low, high), 0);
  EXPECT_LT(TEntryList::CompareLTAPseudoRating(low, high), 0);
}

TEST_F(EntryListTest, StageEntrySeedsAndStatusOrder) {
  auto add = [this] { return t.StageEntries().Add(); };
  TStageEntry* unseeded = add();
  TStageEntry* second = add();
  second->Seed1 = 2;
  TStageEntry* threeAlone = add();
  threeAlone->Seed1 = 3;
  TStageEntry* threeOne = add();
  threeOne->Seed1 = 3;
  threeOne->Seed2 = 1;
  EXPECT_GT(CompareStageEntriesBySeed(unseeded, second), 0);
  EXPECT_GT(CompareStageEntriesBySeed(threeAlone, threeOne), 0);
  EXPECT_EQ(CompareStageEntriesBySeed(second, nullptr), 0);
  threeOne->Chip = 4;
  EXPECT_GT(CompareStageEntriesByChip(second, threeOne), 0);

  EXPECT_LT(StageEntryStatusOrder(4), StageEntryStatusOrder(1));
  EXPECT_LT(StageEntryStatusOrder(1), StageEntryStatusOrder(26));
  EXPECT_EQ(StageEntryStatusOrder(7), 100);
  EXPECT_GT(StageEntryStatusOrder(7), StageEntryStatusOrder(28));
  EXPECT_EQ(StageEntryStatusOrder(6), 0);
}

TEST_F(EntryListTest, StageSeedStepAppliesOnlyWhenBothStandInTheListsStage) {
  TEvent* ms = Event();
  TStage* main = Stage(ms, 1);
  TPlayer* a = Person("A");
  a->Ranking1 = 5;
  TPlayer* b = Person("B");
  b->Ranking1 = 1;
  TEntry* ea = Entry(ms, a);
  TEntry* eb = Entry(ms, b);
  Place(ea, main)->Seed1 = 1;
  TEntryList list = List({eb, ea});
  list.Stage = main;
  list.SortSeedRanking();  // eb has no stage entry: ranking decides
  EXPECT_EQ(list[0], eb);
  Place(eb, main);
  list.SortSeedRanking();  // both placed: the seed decides
  EXPECT_EQ(list[0], ea);
}

TEST_F(EntryListTest, OwnAgeGroupComesFirst) {
  t.TournamentDays().Add()->Date = EncodeDate(2024, 6, 1);
  TEvent* ms = Event();
  auto born = [&](const char* name, int year) {
    TPlayer* player = Person(name);
    player->DateOfBirth = EncodeDate(year, 3, 1);
    return Entry(ms, player);
  };
  TEntry* adult = born("Adult", 2000);    // 24 at the end of the season
  TEntry* junior = born("Junior", 2010);  // 14
  const struct {
    int32_t MaxAge;
    TEntry* First;
  } cases[] = {{25, adult}, {0, adult}, {14, junior}, {12, nullptr}};
  for (const auto& c : cases) {
    ms->MaxAge = c.MaxAge;
    const int32_t order = TEntryList::CompareOwnAgeGroup(adult, junior);
    if (!c.First) {
      EXPECT_EQ(order, 0) << c.MaxAge;
    }
    else
      EXPECT_EQ(order < 0, c.First == adult) << c.MaxAge;
  }
}

TEST_F(EntryListTest, RandomOrderDrawsTagsFromTheInjectedSource) {
  TScriptedRandom random{41, 6, 999};
  Scope->Random = &random;
  TEvent* ms = Event();
  TEntry* a = Entry(ms, Person("A"));
  TEntry* b = Entry(ms, Person("B"));
  TEntry* c = Entry(ms, Person("C"));
  TEntryList list = List({a, b, c});
  list.SortRandom();
  EXPECT_EQ(a->RandomTag, 42);
  EXPECT_EQ(b->RandomTag, 7);
  EXPECT_EQ(c->RandomTag, 1000);
  EXPECT_EQ(Names(list), (QStringList{"B", "A", "C"}));
}

TEST_F(EntryListTest, PercentageOrderFollowsTheColumnValues) {
  TEvent* ms = Event();
  TEntry* a = Entry(ms, Person("A"));
  TEntry* b = Entry(ms, Person("B"));
  for (int32_t column : {121, 122, 123}) {
    const double va = a->GetFloatValue(column, a->Player1(), nullptr);
    const double vb = b->GetFloatValue(column, b->Player1(), nullptr);
    const int32_t expected = va > vb ? -1 : (va < vb ? 1 : 0);
    const int32_t got = column == 121   ? CompareEntriesByMatchPercentage(a, b)
                        : column == 122 ? CompareEntriesBySetPercentage(a, b)
                                        : CompareEntriesByGamePercentage(a, b);
    EXPECT_EQ(got, expected) << column;
  }
}

TEST_F(EntryListTest, StageEntryListSortsByTheEntriesNames) {
  TEvent* ms = Event();
  TStage* main = Stage(ms, 1);
  Place(Entry(ms, Person("Cole")), main);
  Place(Entry(ms, Person("Ames")), main);
  Place(Entry(ms, Person("Boyd")), main);
  TStageEntryList& list = main->StageEntries();
  list.SortName();
  QStringList names;
  for (TStageEntry* item : list)
    names << item->Entry()->Player1()->LastName;
  EXPECT_EQ(names, (QStringList{"Ames", "Boyd", "Cole"}));
}
