#include "foundation/programcontext.h"
#include "model/events/stageentry.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/people/entrylist.h"
#include "model/rankings/rankinggroups.h"
#include "model/vocabulary/organization.h"
#include "tests/model/events/eventfixture.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
class EntryListAcceptanceTest : public testing::Test, public TEventFixture {
 protected:
  // Rankings come from the players' own fields, not from ranking lists.
  EntryListAcceptanceTest() : FProfile(OrganizationProfile()) {
    Scope->Edition = edJX;
    t.ShowPartnersAlpha = false;
    OrganizationProfile().UseRankingCategories = false;
  }
  ~EntryListAcceptanceTest() override { OrganizationProfile() = FProfile; }

  TScopedProgramContext Scope;
  TOrganizationProfile FProfile;

  TPlayer* Person(const char* last, int32_t gender = 1) {
    TPlayer* player = t.Players().Add();
    player->LastName = QString::fromUtf8(last);
    player->Gender = gender;
    return player;
  }
  TEvent* Singles(int32_t gender = 1) {
    TEvent* event = Event(QStringLiteral("MS"));
    event->Gender = gender;
    return event;
  }
  TEvent* Doubles(int32_t gender = 1) {
    TEvent* event = Event(QStringLiteral("MD"));
    event->EventType = 2;
    event->Gender = gender;
    return event;
  }
  static QStringList Names(const TEntryList& list) {
    QStringList names;
    for (TEntry* entry : list)
      names << entry->Player1()->LastName;
    return names;
  }
  static TEntryList List(std::initializer_list<TEntry*> entries) {
    TEntryList list;
    for (TEntry* entry : entries)
      list.Add(entry);
    return list;
  }
};

int32_t Sign(int32_t value) {
  return value < 0 ? -1 : (value > 0 ? 1 : 0);
}
}  // namespace

TEST_F(EntryListAcceptanceTest, AcceptTypeAndPositionKeys) {
  TEvent* ms = Singles();
  auto typed = [&](const char* name, int32_t type, int32_t position) {
    TEntry* entry = Entry(ms, Person(name));
    entry->AcceptType = type;
    entry->AcceptPosition = position;
    return entry;
  };
  TEntry* qwcm = typed("QWCM", 5, 3);
  TEntry* qual = typed("Qual", 2, 3);
  TEntry* none = typed("None", 0, 1);
  TEntry* preq = typed("PreQ", 12, 1);
  TEntry* osa = typed("OSA", 4, 9);
  TEntry* oswc = typed("OSWC", 11, 1);
  TEntry* unplaced = typed("Unplaced", 2, 0);
  EXPECT_EQ(TEntryList::CompareAcceptType(qwcm, qual), 0);
  EXPECT_GT(TEntryList::CompareAcceptType(none, preq), 0);
  EXPECT_EQ(TEntryList::CompareAcceptPosition(osa, oswc), 0);
  EXPECT_GT(TEntryList::CompareAcceptPosition(unplaced, qual), 0);
  EXPECT_LT(TEntryList::CompareHasOSWC(oswc, osa), 0);

  TEntryList list = List({qual, none, qwcm});
  Scope->Edition = edMVJX;
  list.SortAcceptType();
  EXPECT_EQ(Names(list), (QStringList{"QWCM", "Qual", "None"}));
}

TEST_F(EntryListAcceptanceTest, SignInRanks) {
  TEvent* ms = Singles();
  auto signedIn = [&](int32_t state) {
    TEntry* entry = Entry(ms, Person("X"));
    entry->SignedIn = state;
    entry->SignedInConsolation = state;
    return entry;
  };
  TEntry* applySE = signedIn(3);
  TEntry* signedInOne = signedIn(1);
  TEntry* confirmed = signedIn(6);
  TEntry* none = signedIn(0);
  TEntry* beyond = signedIn(15);
  const struct {
    int32_t Edition, StageType;
    TEntry *A, *B;
    int32_t Expected;
  } cases[] = {
      {edJX, 1, applySE, signedInOne, -1},  {edJX, 1, signedInOne, confirmed, 0},
      {edJX, 2, none, confirmed, 1},        {edJX, 2, beyond, none, 0},
      {edMVJX, 1, applySE, signedInOne, 0}, {edMVJX, 2, applySE, signedInOne, -1},
  };
  for (const auto& c : cases) {
    Scope->Edition = c.Edition;
    EXPECT_EQ(Sign(TEntryList::CompareSignedIn(c.A, c.B, c.StageType, 0)), c.Expected)
        << c.Edition << "/" << c.StageType;
  }
  // State 6 counts as no sign-in for the consolation.
  EXPECT_EQ(TEntryList::CompareSignedInConsolation(confirmed, none), 0);
  EXPECT_LT(TEntryList::CompareSignedInConsolation(applySE, signedInOne), 0);
}

TEST_F(EntryListAcceptanceTest, JuniorRankingGroupBands) {
  const struct {
    int32_t Junior, Pro, Gender, Group;
  } cases[] = {
      {2, 300, 1, 3},     {40, 120, 2, 2},   {0, 600, 1, 0},  {1, 1, 0, 0},   {16, 0, 1, 11},
      {100015, 0, 1, 11}, {100016, 0, 1, 0}, {0, 550, 1, 10}, {36, 0, 2, 23}, {0, 400, 2, 22},
      {0, 401, 2, 0},     {7, 0, 2, 9},      {9, 160, 2, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(JuniorRankingGroup(c.Junior, c.Pro, c.Gender), c.Group)
        << c.Junior << "/" << c.Pro << "/" << c.Gender;

  TPlayer* player = Person("P", 2);
  player->SeedRankingJunior = 40;
  player->SeedRankingPro = 120;
  EXPECT_EQ(player->RankingGroup(), 2);
}

TEST_F(EntryListAcceptanceTest, RankingGroupComparisons) {
  // Two girls of group 5 by junior ranking, of group 4 by professional ranking.
  EXPECT_LT(CompareJuniorRankingGroups(5, 5, 3, 4, 900, 1, 2), 0);
  EXPECT_GT(CompareJuniorRankingGroups(4, 4, 1, 1, 170, 160, 2), 0);
  EXPECT_LT(CompareJuniorRankingGroups(0, 1, 0, 1, 0, 0, 2), 0);
  EXPECT_EQ(CompareJuniorRankingGroups(5, 5, 3, 4, 0, 0, 0), 0);
  EXPECT_GT(CompareJuniorRankingGroups(5, 5, 0, 4, 0, 0, 1), 0);
  EXPECT_EQ(ProRankingGroup(0, 0), 999);
  EXPECT_EQ(ProRankingGroup(0, 7), 2);
  EXPECT_EQ(ProRankingGroup(3, 7), 1);
  EXPECT_LT(CompareProRankingGroups(1, 1, 10, 0, 0, 0, 1), 0);
  EXPECT_GT(CompareProRankingGroups(2, 2, 0, 0, 0, 5, 1), 0);

  TEvent* ms = Singles();
  TPlayer* pro = Person("Pro");
  pro->ProRanking1 = 300;
  TPlayer* federation = Person("Fed");
  federation->Ranking1 = 1;
  TEntry* ep = Entry(ms, pro);
  TEntry* ef = Entry(ms, federation);
  TEntry* u1 = Entry(ms, Person("U1"));
  TEntry* u2 = Entry(ms, Person("U2"));
  EXPECT_LT(TEntryList::CompareSeedRankingPROQor(ep, ef), 0);
  EXPECT_LT(TEntryList::CompareSeedRankingPROQor(ef, u1), 0);
  EXPECT_EQ(TEntryList::CompareSeedRankingPROQor(u1, u2), 0);
}

TEST_F(EntryListAcceptanceTest, BeachDoublesSeedByRankedPartners) {
  Scope->Edition = edRURODE;
  TEvent* md = Doubles();
  auto pair = [&](int32_t r1, int32_t r2) {
    TPlayer* a = Person("A");
    a->Ranking2 = r1;
    TPlayer* b = Person("B");
    b->Ranking2 = r2;
    return Entry(md, a, b);
  };
  TEntry* bothLow = pair(400, 500);
  TEntry* oneTop = pair(1, 0);
  TEntry* oneSecond = pair(0, 2);
  ASSERT_EQ(oneTop->Player1()->EventRanking(md), 1);
  EXPECT_LT(TEntryList::CompareSeedRankBeachDoubles(bothLow, oneTop), 0);
  EXPECT_LT(TEntryList::CompareSeedRankBeachDoubles(oneTop, oneSecond), 0);
}

// Both entries accepted by the same letter are ordered by that letter's ranking before the
// acceptance tie-break.
TEST_F(EntryListAcceptanceTest, ProMenSinglesLetterSteps) {
  Scope->Edition = edRERUD;
  TEvent* ms = Singles(1);
  ASSERT_EQ(ms->MatchType(), 1);
  auto accepted = [&](const char* name, int32_t pro7Day, int32_t fed7Day, int32_t tieBreak) {
    TPlayer* player = Person(name);
    player->ProRankingSi7Day = pro7Day;
    player->RankingSi7Day = fed7Day;
    TEntry* entry = Entry(ms, player);
    entry->AcceptType = 1;
    entry->AcceptTieBreak = tieBreak;
    return entry;
  };
  TEntry* f20 = accepted("F20", 20, 0, 1);
  TEntry* g40 = accepted("G40", 0, 40, 2);
  TEntry* f10 = accepted("F10", 10, 0, 3);
  TEntry* g5 = accepted("G5", 0, 5, 4);
  ASSERT_EQ(f20->AcceptMethod(1), QStringLiteral("F"));
  ASSERT_EQ(g40->AcceptMethod(1), QStringLiteral("G"));
  TEntryList list = List({g40, f20, g5, f10});
  list.Stage = Stage(ms, 1);
  list.SortAcceptMethod();
  EXPECT_EQ(Names(list), (QStringList{"F10", "F20", "G5", "G40"}));
}

TEST_F(EntryListAcceptanceTest, AcceptMethodLeavesWheelchairAndBeachListsAlone) {
  TEvent* ms = Singles();
  TPlayer* low = Person("Low");
  low->Ranking1 = 9;
  TPlayer* high = Person("High");
  high->Ranking1 = 1;
  TEntry* a = Entry(ms, low);
  TEntry* b = Entry(ms, high);
  for (int32_t edition : {edZIVOVA, edRURODE}) {
    Scope->Edition = edition;
    TEntryList list = List({a, b});
    list.Stage = Stage(ms, 1);
    list.SortAcceptMethod();
    EXPECT_EQ(Names(list), (QStringList{"Low", "High"})) << edition;
  }
  Scope->Edition = edJX;
  TEntryList list = List({a, b});
  list.Stage = Stage(ms, 1);
  list.SortAcceptMethod();  // no accept type or position: the ranking decides
  EXPECT_EQ(Names(list), (QStringList{"High", "Low"}));
}

TEST_F(EntryListAcceptanceTest, ChipOrderWithoutStageEntryStopsAtRanking) {
  TEvent* ms = Singles();
  TStage* main = Stage(ms, 1);
  auto ranked = [&](const char* name, int32_t ranking) {
    TPlayer* player = Person(name);
    player->Ranking1 = ranking;
    return Entry(ms, player);
  };
  TEntry* chipped = ranked("Chipped", 50);
  TEntry* loose = ranked("Loose", 10);
  TEntry* tied = ranked("Tied", 10);
  Place(chipped, main)->Chip = 1;
  Place(tied, main)->SeedTB = 1;
  TEntryList list = List({chipped, loose, tied});
  list.Stage = main;
  list.SortChip();
  // Loose has no stage entry: against Chipped the ranking decides, against Tied nothing does;
  // between the two placed entries the chip does.
  EXPECT_EQ(Names(list), (QStringList{"Loose", "Chipped", "Tied"}));
}

TEST_F(EntryListAcceptanceTest, LuckyLosersByRankingClassThenTieBreakThenName) {
  Scope->Edition = edRERUD;
  TEvent* ms = Singles();
  TStage* lucky = Stage(ms, 3);
  auto loser = [&](const char* name, int32_t pro, int32_t federation, int32_t tieBreak) {
    TPlayer* player = Person(name);
    player->ProRanking1 = pro;
    player->Ranking1 = federation;
    TEntry* entry = Entry(ms, player);
    Place(entry, lucky)->SeedTB = tieBreak;
    return entry;
  };
  TEntry* none = loser("None", 0, 0, 1);
  TEntry* fedB = loser("FedB", 0, 8, 2);
  TEntry* fedA = loser("FedA", 0, 3, 2);
  TEntry* proLate = loser("ProLate", 500, 0, 2);
  TEntry* proEarly = loser("ProEarly", 900, 0, 1);
  for (TEntry* entry : {none, fedB, fedA, proLate, proEarly})
    ASSERT_EQ(entry->GetIntegerValue(205, nullptr, nullptr), none->GetIntegerValue(205, nullptr, nullptr));
  TEntryList list = List({none, fedB, fedA, proLate, proEarly});
  list.Stage = lucky;
  list.SortLuckyLoser();
  EXPECT_EQ(Names(list), (QStringList{"ProEarly", "ProLate", "FedA", "FedB", "None"}));
}

TEST_F(EntryListAcceptanceTest, SeedTieBreakDrawnByLotWithinEqualGroups) {
  TScriptedRandom random{30, 10, 20};
  Scope->Random = &random;
  Scope->Edition = edDEZURA;
  TEvent* ms = Singles();
  TStage* main = Stage(ms, 1);
  auto junior = [&](const char* name, int32_t ranking) {
    TPlayer* player = Person(name);
    player->SeedRankingJunior = ranking;
    TEntry* entry = Entry(ms, player);
    Place(entry, main);
    return entry;
  };
  TEntry* a = junior("A", 3);
  TEntry* b = junior("B", 3);
  TEntry* c = junior("C", 3);
  TEntry* unbanded = junior("D", 0);
  TEntry* alsoUnbanded = junior("E", 0);
  ASSERT_EQ(a->RankingGroup(), 5);
  TEntryList list = List({a, b, c, unbanded, alsoUnbanded});
  list.Stage = main;
  TakeLines();
  list.CheckSeedTB();
  std::vector<int32_t> tieBreaks;
  for (TEntry* entry : {a, b, c})
    tieBreaks.push_back(entry->StageEntries().FindStage(main)->SeedTB);
  std::sort(tieBreaks.begin(), tieBreaks.end());
  EXPECT_EQ(tieBreaks, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(unbanded->StageEntries().FindStage(main)->SeedTB, 0);
  EXPECT_EQ(alsoUnbanded->StageEntries().FindStage(main)->SeedTB, 0);
  // A group of three is drawn and saved once for each member.
  EXPECT_EQ(TakeLines().filter(QStringLiteral("save StageEntry")).size(), 9);
}

TEST_F(EntryListAcceptanceTest, DefaultSeedingValuesComeFromTheEntry) {
  TEvent* ms = Singles();
  TEvent* md = Doubles();
  TPlayer* p = Person("P");
  p->SeedRankingJunior = 3;
  p->SeedRankingPro = 200;
  TPlayer* q = Person("Q");
  q->SeedRankingJunior = 7;
  TEntry* single = Entry(ms, p);
  TEntry* pair = Entry(md, p, q);
  TModelServices defaults;
  int32_t group = 0, junior = 0, pro = 0;
  defaults.EntrySeedingValues(single, group, junior, pro);
  EXPECT_EQ(group, single->RankingGroup());
  EXPECT_EQ(junior, 3);
  EXPECT_EQ(pro, 200);
  defaults.EntrySeedingValues(pair, group, junior, pro);
  EXPECT_EQ(group, pair->CombinedJuniorRankingGroup());
  EXPECT_EQ(junior, pair->CombinedSeedRankingJunior());
  EXPECT_EQ(pro, pair->CombinedSeedRankingPro());
}
