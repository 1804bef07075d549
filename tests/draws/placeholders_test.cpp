#include "drawmakerfixture.h"

namespace {

// Participants named by their Random number, so an order reads as a list of numbers.
struct PlaceHolders : TDrawMakerFixture {
  TEntryPlaceHolders Holders;
  TEntryPlaceHolderList List;
  TEntryPlaceHolder* Holder(int32_t random, int32_t seed1 = 99999, int32_t level = 0, const char* group = "",
                            int32_t hasBye = 0) {
    TEntryPlaceHolder* holder = Holders.Add();
    holder->Random = random;
    holder->Seed1 = seed1;
    holder->Seed2 = seed1;
    holder->Level = level;
    holder->Separation = QString::fromUtf8(group);
    holder->HasBye = hasBye;
    List.Add(holder);
    return holder;
  }
  std::vector<int32_t> Order() const {
    std::vector<int32_t> order;
    for (const TEntryPlaceHolder* holder : List.Data())
      order.push_back(holder->Random);
    return order;
  }
};

TEST_F(PlaceHolders, SortsEndInTheRandomNumberAndPutByesFirst) {
  const struct {
    const char* Name;
    void (TEntryPlaceHolderList::*Sort)();
    std::vector<int32_t> Expected;
  } cases[] = {
      {"seed, level, random", &TEntryPlaceHolderList::SortSeedLevelRandom, {1, 7, 6, 5, 2, 3, 4}},
      {"byes first", &TEntryPlaceHolderList::SortSeedByeRandom, {2, 1, 7, 6, 3, 4, 5}},
      {"seed, level, group", &TEntryPlaceHolderList::SortSeedLevelGroup, {1, 7, 6, 5, 3, 2, 4}},
      {"byes, seed, group", &TEntryPlaceHolderList::SortSeedByeGroup, {2, 1, 7, 6, 5, 3, 4}},
  };
  for (const auto& c : cases) {
    Holders.Clear();
    List.Clear();
    Holder(6, 2);
    Holder(5, 99999, 1, "");
    Holder(4, 99999, 3, "A");
    Holder(3, 99999, 2, "a");
    Holder(7, 1);
    Holder(2, 99999, 2, "B", 1);
    Holder(1, 1);
    (List.*c.Sort)();
    EXPECT_EQ(Order(), c.Expected) << c.Name;
  }
}

TEST_F(PlaceHolders, TopXByPointsRanksWithinTheClubAndDropsTheThird) {
  const struct {
    const char* Club;
    double Points;
    int32_t Random;
  } players[] = {{"Alpha", 980, 1}, {"Beta", 500, 2}, {"alpha", 1200.5, 3}, {"Alpha", 100, 4}};
  for (const auto& p : players) {
    TEntry* entry = Entry(QStringLiteral("P%1").arg(p.Random), QString::fromUtf8(p.Club));
    entry->Player1()->Ranking1 = p.Random;  // ranked: unranked entries take no part
    entry->Player1()->Points1 = p.Points;
    Holder(p.Random, 99999, 0, p.Club)->Entry = entry;
  }
  List.SelectTopXPerGroup(2, 1, false);
  std::map<int32_t, int32_t> rank;
  for (const TEntryPlaceHolder* holder : List.Data())
    rank[holder->Random] = holder->TopXRanking;
  EXPECT_EQ(rank, (std::map<int32_t, int32_t>{{3, 1}, {1, 2}, {4, 999999}, {2, 1}}));
}

TEST_F(PlaceHolders, GroupSortByPointsPutsMorePointsFirst) {
  TEntryPlaceHolder* low = Holder(1, 99999, 0, "Alpha");
  TEntryPlaceHolder* high = Holder(2, 99999, 0, "alpha");
  TEntryPlaceHolder* third = Holder(0, 99999, 0, "Alpha");
  low->Points = 980;
  high->Points = 1200.5;
  third->Points = 10;
  List.SortGroupPoints();
  EXPECT_EQ(Order(), (std::vector<int32_t>{2, 1, 0}));
}

TEST_F(PlaceHolders, UnrankedSinglesEntryIsRankedByAcceptance) {
  TEntry* entry = Entry(QStringLiteral("Lone"), QStringLiteral("Alpha"));
  entry->AcceptType = 4;
  entry->AcceptPosition = 7;
  TEntryPlaceHolder* holder = Holder(1, 99999, 0, "Alpha");
  holder->Entry = entry;
  List.SelectTopXPerGroup(2, 0, false);
  EXPECT_EQ(holder->Ranking, 40007);
  // Unranked entries take no part in top-X separation in the general edition.
  EXPECT_EQ(holder->TopXRanking, 999999);
}

TEST_F(PlaceHolders, QualifierLinksAndClearedNonSeedsLeaveTopX) {
  TEntryPlaceHolder* link = Holder(1);
  TEntryPlaceHolder* seed = Holder(2, 1);
  List.SelectTopXPerGroup(2, 9, false);  // an unknown type keeps the order
  EXPECT_EQ(link->TopXRanking, 999999);
  List.ClearTopXForNonSeeds();
  EXPECT_EQ(link->TopXRanking, 0);
  EXPECT_EQ(seed->TopXRanking, 999999);
}

TEST_F(PlaceHolders, DrawPlacesFollowTheSeedLinesOfTheDraws) {
  const struct {
    int32_t Draws;
    std::vector<QString> Expected;
  } cases[] = {{1, {"A1", "A2", "A3", "A4"}}, {3, {"A1", "A2", "C1", "C2", "B1", "B2"}}};
  for (const auto& c : cases) {
    TStage* stage = B.Stage(Event, 1);
    std::vector<TDraw*> draws;
    for (int32_t d = 0; d < c.Draws; ++d) {
      draws.push_back(B.Generated(Event, 2, c.Draws == 1 ? 4 : 2, stage));
      draws.back()->Name = QString(QChar(u'A' + d));
    }
    TDrawMaker maker(Random);
    maker.Stage = stage;
    TMatchPlaceHolders holders;
    TMatchPlaceHolderList list;
    for (auto it = draws.rbegin(); it != draws.rend(); ++it)
      for (int32_t line = (*it)->DrawSize; line >= 1; --line)
        list.Add(holders.Add()), list.Data().back()->Match = (*it)->EntryMatchByLineNr(line);
    list.SortDrawPlaces(&maker);
    EXPECT_EQ(list.MyDrawMaker, &maker);
    std::vector<QString> order;
    for (const TMatchPlaceHolder* holder : list.Data())
      order.push_back(holder->Match->Draw()->Name + QString::number(holder->Match->Planning() / 1000));
    EXPECT_EQ(order, c.Expected) << c.Draws;
  }
}

TEST_F(PlaceHolders, FindLineNrTakesTheFirstPositionOfThatLine) {
  TDraw* a = Draw(1, 16, 0, "A");
  TDraw* b = Draw(1, 8, 0, "B");
  TMatchPlaceHolders holders;
  TMatchPlaceHolderList list;
  for (TMatch* match : {b->EntryMatchByLineNr(5), a->EntryMatchByLineNr(5)}) {
    list.Add(holders.Add());
    list.Data().back()->Match = match;
  }
  EXPECT_EQ(list.FindLineNr(5)->Match, b->EntryMatchByLineNr(5));
  EXPECT_EQ(list.FindLineNr(3), nullptr);
  EXPECT_EQ(list.IndexOfMatch(a->EntryMatchByLineNr(5)), 1);
}

}  // namespace

namespace {

TEST_F(PlaceHolders, UnrankedDoublesPairIsRankedByAcceptanceAfterEveryRankedOne) {
  Event->EventType = 2;
  List.Doubles = true;
  TEntry* entry = Entry(QStringLiteral("One"), QStringLiteral("Alpha"));
  entry->SetPlayer2(Player(QStringLiteral("Two"), QStringLiteral("Alpha")));
  entry->AcceptType = 4;
  entry->AcceptPosition = 7;
  TEntryPlaceHolder* holder = Holder(1, 99999, 0, "Alpha");
  holder->Entry = entry;
  List.SelectTopXPerGroup(2, 0, false);
  EXPECT_EQ(holder->Ranking, 999999 + 40007);
}

TEST_F(PlaceHolders, EditionsRankWithinTheGroupByTheirOwnKeys) {
  struct TPlayerCase {
    const char* Club;
    int32_t National, Junior, Seed;
    int32_t Key, TopX;  // the ranking key the edition fills, and the rank it gives
  };
  const struct {
    const char* Name;
    int Edition;
    int32_t MaxAge;
    std::vector<TPlayerCase> Players;
  } cases[] = {
      {"under 12: national ranking; the unranked after the first leave top-X",
       edMVJX,
       12,
       {{"A", 5, 1, 99999, 5, 1}, {"A", 0, 2, 99999, 999999, 0}, {"B", 0, 3, 99999, 999999, 0}}},
      {"older juniors: junior seed ranking",
       edMVJX,
       14,
       {{"A", 5, 7, 99999, 7, 2}, {"A", 0, 3, 99999, 3, 1}, {"B", 0, 0, 99999, 999999, 1}}},
      {"by seed; unranked entries stay in",
       edRUREDI,
       0,
       {{"A", 0, 0, 2, 2, 2}, {"A", 0, 0, 1, 1, 1}, {"B", 0, 0, 99999, 99999, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Context->Edition = c.Edition;
    Event->MaxAge = c.MaxAge;
    Holders.Clear();
    List.Clear();
    std::vector<TEntryPlaceHolder*> holders;
    for (const TPlayerCase& p : c.Players) {
      TEntry* entry = Entry(QStringLiteral("P%1").arg(holders.size()), QString::fromUtf8(p.Club));
      entry->Player1()->NationalRanking = p.National;
      entry->Player1()->SeedRankingJunior = p.Junior;
      holders.push_back(Holder(static_cast<int32_t>(holders.size()), p.Seed, 0, p.Club));
      holders.back()->Entry = entry;
    }
    List.SelectTopXPerGroup(2, 0, false);
    for (size_t i = 0; i < holders.size(); ++i) {
      const int32_t key = c.Edition == edMVJX ? holders[i]->RankingJunior : holders[i]->Ranking;
      EXPECT_EQ(key, c.Players[i].Key) << i;
      EXPECT_EQ(holders[i]->TopXRanking, c.Players[i].TopX) << i;
    }
  }
}

}  // namespace
