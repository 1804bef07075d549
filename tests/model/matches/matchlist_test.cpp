#include "model/matches/matchlist.h"

#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/indexquicksort.h"
#include "model/kernel/modelservices.h"
#include "tests/support/fakes.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>
#include <algorithm>
#include <map>
#include <random>

namespace {

// Side texts and order-of-play cells by match, as the later parts will answer them.
struct TListServices : TModelServices {
  std::map<const TMatch*, QString> Side1, Side2;
  std::map<const TMatch*, int32_t> OrderOfPlay, PreviousWeek;
  QString MatchTeamText(const TMatch* match, int32_t side) override {
    auto& texts = side == 1 ? Side1 : Side2;
    auto it = texts.find(match);
    return it == texts.end() ? QString() : it->second;
  }
  int32_t LastOrderOfPlayPlanning(const TMatch* match) override {
    auto it = OrderOfPlay.find(match);
    return it == OrderOfPlay.end() ? 0 : it->second;
  }
  int32_t NumPlayersPreviouwWeek(const TMatch* match) override {
    auto it = PreviousWeek.find(match);
    return it == PreviousWeek.end() ? 0 : it->second;
  }
};

TDateTime At(int day, int hour, int minute = 0) {
  return FromQDateTime(QDateTime(QDate(2025, 6, day), QTime(hour, minute)));
}

struct TListFixture : ::testing::Test {
  TTournament t;
  TListServices services;
  TTournamentBuilder b{t};
  TListFixture() { t.SetServices(&services); }
  ~TListFixture() override { t.SetServices(nullptr); }

  TMatch* Match(int32_t id, TDateTime time = 0, TCourt* court = nullptr) {
    TMatch* m = t.Matches().Add();
    m->SetID(id);
    m->SetPlayTime(time);
    m->SetCourt(court);
    return m;
  }
  static std::vector<int32_t> Ids(const TMatchList& list) {
    std::vector<int32_t> ids;
    for (const TMatch* m : list)
      ids.push_back(m->ID());
    return ids;
  }
  // The list in a scrambled order, so no test passes by leaving the list as it was.
  static std::vector<TMatch*> Scrambled(std::vector<TMatch*> matches, uint32_t seed = 3) {
    std::mt19937 random(seed);
    std::shuffle(matches.begin(), matches.end(), random);
    return matches;
  }
};

TEST_F(TListFixture, SortTimeOrdersTimeThenCourtThenIdAndReversesWholeChain) {
  TCourt* c1 = b.Court();
  TCourt* c2 = b.Court();
  std::vector<TMatch*> all = {
      Match(1, At(3, 0)),       // day only: after every timed match of June 3
      Match(2, At(3, 10), c2),  // same time: court order of the collection
      Match(3, At(3, 10), c1),  //
      Match(4, At(3, 10)),      // same time without court: after those with one
      Match(5, At(3, 10), c1),  // equal time and court: the id decides
      Match(6, 0),              // no time at all: first
      Match(7, At(3, 18, 30)),  //
      Match(8, At(4, 9)),       //
  };
  TMatchList list;
  list.Data() = Scrambled(all);
  list.SortTime();
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{6, 3, 5, 2, 4, 7, 1, 8}));

  list.SortAscending = false;
  list.SortTime();
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{8, 1, 7, 4, 2, 5, 3, 6}));
  // Sort dispatches through MatchSort and keeps the direction.
  TMatchList again;
  again.Data() = Scrambled(all, 9);
  again.SortAscending = false;
  again.Sort();
  EXPECT_EQ(Ids(again), Ids(list));
}

TEST_F(TListFixture, EmptyAndSingleListsStayAsTheyAre) {
  TMatchList empty;
  empty.Sort();
  empty.SortRandom();
  EXPECT_TRUE(empty.IsEmpty());
  TMatch* only = Match(1, At(2, 9));
  TMatchList one;
  one.Add(only);
  one.SortPlanning();
  EXPECT_EQ(one.First(), only);
}

TEST_F(TListFixture, NonReversibleOrdersIgnoreTheDirection) {
  std::vector<TMatch*> all;
  for (int32_t id = 1; id <= 4; ++id) {
    all.push_back(Match(id, At(2, 8 + id)));
    all.back()->SchedulePriority = id;  // higher priority first
    services.OrderOfPlay[all.back()] = 1000 * id;
    all.back()->matchOrder = 5 - id;
  }
  struct TCase {
    const char* Name;
    void (TMatchList::*Sort)();
    std::vector<int32_t> Expected;
  };
  const TCase cases[] = {
      {"priority", &TMatchList::SortPriority, {4, 3, 2, 1}},
      {"order of play", &TMatchList::SortOrderOfPlay, {1, 2, 3, 4}},
      {"time, match order", &TMatchList::SortMatchOrder, {1, 2, 3, 4}},
      {"date, court, time", &TMatchList::SortDateCourtTime, {1, 2, 3, 4}},
  };
  for (const TCase& c : cases) {
    TMatchList list;
    list.Data() = Scrambled(all);
    list.SortAscending = false;
    (list.*c.Sort)();
    EXPECT_EQ(Ids(list), c.Expected) << c.Name;
  }
}

TEST_F(TListFixture, TimeMatchOrderDependsOnTheSport) {
  TCourt* c1 = b.Court();
  TCourt* c2 = b.Court();
  TDraw* d1 = t.Draws().Add();
  d1->SetID(1);
  TDraw* d2 = t.Draws().Add();
  d2->SetID(2);
  // All at one time. A: court 2, match order 1, draw 1, match 9. B: court 1, order 2, draw 2,
  // match 1. C: court 1, order 2, draw 1, match 5 (round 2).  D: as C, round 1, match 7.
  auto make = [&](int32_t id, TCourt* court, int32_t order, TDraw* draw, int32_t nr, int32_t round) {
    TMatch* m = Match(id, At(2, 10), court);
    m->matchOrder = order;
    m->SetDraw(draw);
    m->matchNr = nr;
    m->RoundNr = round;
    return m;
  };
  std::vector<TMatch*> all = {make(1, c2, 1, d1, 9, 1), make(2, c1, 2, d2, 1, 1), make(3, c1, 2, d1, 5, 2),
                              make(4, c1, 2, d1, 7, 1)};
  struct TCase {
    int Sport;
    std::vector<int32_t> Expected;
  } const cases[] = {
      {0, {1, 4, 3, 2}},   // match order, court, draw, round, match number
      {3, {4, 3, 2, 1}},   // table tennis: court before match order
      {13, {1, 3, 4, 2}},  // judo: match number right after the draw
  };
  for (const TCase& c : cases) {
    TScopedProgramContext context;
    context->Sport = c.Sport;
    TMatchList list;
    list.Data() = Scrambled(all);
    list.SortTimeMatchOrder();
    EXPECT_EQ(Ids(list), c.Expected) << "sport " << c.Sport;
  }
}

TEST_F(TListFixture, TimeTiesFallBackToTheRoundOfTheLastOrderOfPlayCell) {
  // Same day, no hour: only matches that both have a cell compare by its round.
  TMatch* a = Match(1, At(2, 0));
  TMatch* b2 = Match(2, At(2, 0));
  TMatch* c = Match(3, At(2, 0));
  services.OrderOfPlay[a] = 3005;
  services.OrderOfPlay[b2] = 2001;
  EXPECT_GT(TMatchList::CompareTime(a, b2), 0);
  EXPECT_EQ(TMatchList::CompareTime(a, c), 0);
}

TEST_F(TListFixture, TextOrdersUseTheSideTextsAndFoldOnlyLatinLetters) {
  std::vector<TMatch*> all = {Match(1), Match(2), Match(3), Match(4)};
  const char* side1[] = {"bravo", "Alpha", "alpha", ""};
  const char* side2[] = {"x", "b", "a", "z"};
  for (int i = 0; i < 4; ++i) {
    services.Side1[all[i]] = QString::fromUtf8(side1[i]);
    services.Side2[all[i]] = QString::fromUtf8(side2[i]);
  }
  TMatchList list;
  list.Data() = Scrambled(all);
  list.MatchSort = msTeam1;
  list.Sort();
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{4, 3, 2, 1}));
  list.MatchSort = msTeam2;
  list.Sort();
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{3, 2, 1, 4}));
}

TEST_F(TListFixture, PlanningOrdersAndLookUps) {
  TDraw* draw = t.Draws().Add();
  draw->SetID(7);
  std::vector<TMatch*> all;
  for (int32_t planning : {1001, 3002, 2001, 3001}) {
    all.push_back(Match(planning));
    all.back()->SetPlanning(planning);
    all.back()->SetDraw(draw);
  }
  TMatchList list;
  list.Data() = Scrambled(all);
  list.SortPlanning();
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{3002, 3001, 2001, 1001}));
  list.SortPlanningAsc();
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{1001, 2001, 3001, 3002}));

  EXPECT_EQ(list.ItemByDrawPlanning(7, 2001), all[2]);
  EXPECT_EQ(list.ItemByDrawPlanning(8, 2001), nullptr);
  EXPECT_EQ(list.ItemByID(3001), all[3]);
  TMatch* zero = Match(0);
  zero->SetPlanning(0);
  zero->SetDraw(draw);
  list.Add(zero);
  EXPECT_EQ(list.ItemByID(0), nullptr);
  EXPECT_EQ(list.ItemByDrawPlanning(7, 0), nullptr);
}

TEST_F(TListFixture, RoundOrderWalksCompassPartsInTheirOwnOrder) {
  TDraw* draw = t.Draws().Add();
  draw->DrawType = 5;
  std::vector<TMatch*> all;
  for (int32_t part = 0; part <= 7; ++part) {
    all.push_back(Match(part + 1));
    all.back()->SetPlanning(part * 100000 + 1001);
    all.back()->SetDraw(draw);
  }
  TMatchList list;
  list.Data() = Scrambled(all);
  list.SortRoundNr();
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{1, 2, 5, 3, 6, 7, 4, 8}));
}

TEST_F(TListFixture, RepechageRoundKeysSitBetweenTheMainRounds) {
  TDraw* draw = t.Draws().Add();
  struct TCase {
    int32_t Consolation, Size, Planning, RoundNr, Key;
  } const cases[] = {
      {6, 16, 3001, 3, 30},                                                   // main draw: round x 10
      {6, 8, 101001, 1, 21},   {6, 8, 101001, 2, 22},  {6, 8, 101001, 3, 3},  // no entry: own value
      {6, 16, 101001, 2, 31},  {6, 32, 101001, 4, 42}, {6, 64, 101001, 3, 43},
      {6, 128, 101001, 6, 62}, {6, 12, 101001, 1, 0},  // size not in the table
      {7, 24, 101001, 1, 21},  {7, 24, 101001, 8, 52}, {7, 24, 101001, 9, 9},
  };
  for (const TCase& c : cases) {
    draw->Consolation = c.Consolation;
    draw->DrawSize = c.Size;
    TMatch* m = Match(1);
    m->SetPlanning(c.Planning);
    m->SetDraw(draw);
    m->RoundNr = c.RoundNr;
    EXPECT_EQ(TMatchList::RepechageRoundKey(m), c.Key)
        << "type " << c.Consolation << " size " << c.Size << " round " << c.RoundNr;
  }
}

TEST_F(TListFixture, FilterKeepsUncompletedMatchesThatPassTheFilter) {
  TEvent* event = b.Event();
  TDraw* draw = b.KnockOut(event, 16);
  // Round of 16: 4001..4008; one is decided, two wait for a participant through a link.
  std::vector<TMatch*> round;
  for (int32_t p = 4001; p <= 4008; ++p)
    round.push_back(draw->MatchByPlanning(p));
  round[1]->SetWinner(1);
  TLink* link = t.Links().Add();
  for (TMatch* m : {round[2], round[7]}) {
    m->Source2()->SetEntry(nullptr);
    m->Source2()->SetLink(link);
  }
  services.PreviousWeek[round[3]] = 2;
  struct TCase {
    int32_t Filter;
    std::vector<int32_t> Kept;  // positions of the round
  } const cases[] = {
      {0, {4001, 4003, 4004, 4005, 4006, 4007, 4008}},
      {1, {4001, 4003, 4005, 4006, 4007, 4008}},
      {2, {4004}},
      {3, {4001, 4003, 4004}},  // half = (4001 + 4008) div 2 = 4004
      {4, {4005, 4006, 4007, 4008}},
      {5, {4001, 4004, 4005, 4006, 4007}},
      {6, {4003, 4008}},
      {7, {}},
  };
  for (const TCase& c : cases) {
    TMatchList list;
    for (TMatch* m : round)
      list.Add(m);
    list.FilterMatches(c.Filter);
    std::vector<int32_t> kept;
    for (const TMatch* m : list)
      kept.push_back(m->Planning());
    EXPECT_EQ(kept, c.Kept) << "filter " << c.Filter;
  }
  TMatchList empty;
  empty.FilterMatches(3);  // nothing to split: no change, no fault
  EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(TListFixture, HtmlTableEscapesEveryValue) {
  TEvent* event = b.Event("Men <A> & B");
  TDraw* draw = b.KnockOut(event, 2);
  TMatch* final = draw->MatchByPlanning(1001);
  final->RoundName = QStringLiteral("F");
  services.Side1[final] = QStringLiteral("<script>x</script>");
  services.Side2[final] = QStringLiteral("Ann \"Jo\"");
  TMatchList list;
  list.Add(final);
  QStringList lines;
  list.AsHTML(lines);
  ASSERT_EQ(lines.size(), 1 + 1 + 7 + 1 + 1 + 7 + 1 + 1);
  EXPECT_EQ(lines.first(),
            QStringLiteral(R"(<table border="0" align="center" cellspacing="0" cellpadding="1">)"));
  EXPECT_EQ(lines[2], QStringLiteral("  <TD><NOBR><B>Event</B></NOBR></TD>"));
  EXPECT_EQ(lines[11], QStringLiteral("  <TD><NOBR>Men &lt;A&gt; &amp; B</NOBR></TD>"));
  EXPECT_EQ(lines[12], QStringLiteral("  <TD><NOBR></NOBR></TD>"));  // no time of day
  EXPECT_EQ(lines[14], QStringLiteral("  <TD><NOBR>&lt;script&gt;x&lt;/script&gt;</NOBR></TD>"));
  EXPECT_EQ(lines[15], QStringLiteral("  <TD><NOBR>Ann &quot;Jo&quot;</NOBR></TD>"));
  EXPECT_EQ(lines[17], QStringLiteral("  <TD><NOBR>&nbsp;</NOBR></TD>"));  // no court
  EXPECT_EQ(lines.last(), QStringLiteral("</table>"));
}

TEST_F(TListFixture, RandomOrderDrawsNewTagsFromTheTournamentsSource) {
  std::vector<TMatch*> all = {Match(1), Match(2), Match(3)};
  TScriptedRandom random{30, 10, 20};
  TScopedProgramContext context;
  context->Random = &random;
  TMatchList list;
  for (TMatch* m : all)
    list.Add(m);
  list.SortAscending = false;  // not reversible
  list.SortRandom();
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{2, 3, 1}));
  EXPECT_EQ(all[0]->RandomTag, 31);
}

// The quicksort against the library's sort on total chains: every reversible order lands
// where a correct sort puts it, for many random lists with ties in the leading keys.
// Day-only times tie, and then only matches that both have an order-of-play cell compare by
// its round: the time order is not transitive there, so the order the quicksort leaves
// depends on every comparison it makes. Sorting on keys taken once must end exactly where
// comparing the matches themselves does.
TEST_F(TListFixture, TimeOrderEndsWhereTheChainOfComparisonsEnds) {
  TCourt* courts[] = {b.Court(), b.Court()};
  std::mt19937 random(5);
  std::vector<TMatch*> all;
  for (int32_t id = 1; id <= 400; ++id) {
    TMatch* m = Match(id, random() % 5 == 0 ? At(2, 9) : At(2 + random() % 2, 0),
                      random() % 3 ? courts[random() % 2] : nullptr);
    if (random() % 2)
      services.OrderOfPlay[m] = int32_t(random() % 4) * 1000 + int32_t(random() % 3);
    all.push_back(m);
  }
  auto chain = [](const TMatch* x, const TMatch* y) {
    int32_t result = TMatchList::CompareTime(x, y);
    if (result == 0)
      result = TMatchList::CompareCourt(x, y);
    return result != 0 ? result : TMatchList::CompareID(x, y);
  };
  for (bool ascending : {true, false}) {
    for (uint32_t seed : {1u, 2u, 3u}) {
      std::vector<TMatch*> expected = Scrambled(all, seed);
      TMatchList list, viaSort;
      list.Data() = expected;
      viaSort.Data() = expected;
      if (ascending)
        IndexTrackedQuickSort(expected, chain);
      else
        IndexTrackedQuickSort(expected, [&](const TMatch* x, const TMatch* y) { return -chain(x, y); });
      list.SortAscending = viaSort.SortAscending = ascending;
      list.SortTime();
      viaSort.Sort();
      EXPECT_TRUE(list.Data() == expected) << (ascending ? "up" : "down") << " seed " << seed;
      EXPECT_TRUE(viaSort.Data() == expected) << (ascending ? "up" : "down") << " seed " << seed;
    }
  }
}

TEST_F(TListFixture, QuicksortAgreesWithAReferenceSortOnTotalOrders) {
  TCourt* courts[] = {b.Court(), b.Court(), b.Court()};
  std::mt19937 random(11);
  std::vector<TMatch*> all;
  for (int32_t id = 1; id <= 300; ++id) {
    TMatch* m = Match(static_cast<int32_t>(random() % 100000) + id * 100000,
                      random() % 4 == 0 ? 0 : At(2 + random() % 2, random() % 3 * 4, random() % 2 * 30),
                      random() % 3 ? courts[random() % 3] : nullptr);
    m->matchNr = random() % 5;
    m->matchOrder = random() % 3;
    all.push_back(m);
  }
  for (TMatchSort sort : {msTime, msTimeMatchOrder, msMatchNrTime, msCourt, msLocation, msEndtime}) {
    for (bool ascending : {true, false}) {
      TMatchList list;
      list.Data() = Scrambled(all, sort * 2 + ascending);
      list.MatchSort = sort;
      list.SortAscending = ascending;
      list.Sort();
      std::vector<TMatch*> expected = all;
      std::sort(expected.begin(), expected.end(),
                [&](const TMatch* x, const TMatch* y) { return list.CompareBySort(x, y) < 0; });
      EXPECT_TRUE(list.Data() == expected) << "order " << sort << (ascending ? " up" : " down");
    }
  }
}

}  // namespace
