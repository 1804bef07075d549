#include "draws/autoseed.h"

#include "foundation/programcontext.h"
#include "foundation/randomsource.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/storage/drawfixture.h"
#include "tests/support/tournamentbuilder.h"

#include "tests/support/localepin.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// One stage of an event with entries ranked 1, 2, 3 ... (0 unranked) in a chosen order.
struct TSeedWorld {
  TScopedProgramContext Context;
  TTournament T;
  TTournamentBuilder B{T};
  TEvent* Event = nullptr;
  TStage* Stage = nullptr;
  TRandomSource Random{3};

  explicit TSeedWorld(const std::vector<int32_t>& rankings, int32_t eventType = 1) {
    Context->Edition = edJX;
    Event = B.Event("MS");
    Event->EventType = eventType;
    Stage = B.Stage(Event, 1);
    Stage->Name = QStringLiteral("Main Draw");
    for (int32_t ranking : rankings)
      Entry(ranking);
  }

  TStageEntry* Entry(int32_t ranking, bool partner = true) {
    TEntry* entry = B.Entry(Event);
    TPlayer* player = T.Players().Add();
    player->LastName = QStringLiteral("P%1").arg(ranking, 3, 10, QChar('0'));
    player->Ranking1 = ranking;
    entry->SetPlayer1(player);
    if (Event->IsDoubles() && partner)
      entry->SetPlayer2(T.Players().Add());
    return entry->AddToStageType(1);
  }

  // The seeds of the stage's entries by ranking: "1 2 3/4 -" ("-" unseeded).
  QString Seeds() const {
    std::vector<std::pair<int32_t, QString>> rows;
    for (const TStageEntry* se : Stage->StageEntries()) {
      const QString seed = se->Seed1 == 0   ? QStringLiteral("-")
                           : se->Seed2 == 0 ? QString::number(se->Seed1)
                                            : QStringLiteral("%1/%2").arg(se->Seed1).arg(se->Seed2);
      const int32_t ranking = se->Entry()->Player1()->Ranking1;
      rows.emplace_back(ranking == 0 ? 999999 : ranking, seed);
    }
    std::sort(rows.begin(), rows.end());
    QStringList out;
    for (const auto& row : rows)
      out << row.second;
    return out.join(' ');
  }
};

TEST(AutoSeed, SeedGroupAndRoundRobinRanges) {
  const struct {
    int32_t S;
    std::pair<int32_t, int32_t> Expected;
  } groups[] = {{1, {1, 0}},   {2, {2, 0}},    {3, {3, 4}},       {4, {3, 4}},      {5, {5, 8}},
                {16, {9, 16}}, {17, {17, 32}}, {200, {129, 256}}, {512, {257, 512}}};
  for (const auto& c : groups)
    EXPECT_EQ(SeedGroupRange(c.S), c.Expected) << c.S;
  const struct {
    int32_t S, Seeds, Groups;
    std::pair<int32_t, int32_t> Expected;
  } rr[] = {{4, 10, 4, {4, 0}},  {5, 10, 4, {5, 8}},   {8, 10, 4, {5, 8}},
            {9, 10, 4, {9, 10}}, {10, 10, 4, {9, 10}}, {3, 3, 4, {3, 0}}};
  for (const auto& c : rr)
    EXPECT_EQ(RoundRobinSeedRange(c.S, c.Seeds, c.Groups), c.Expected) << c.S;
}

TEST(AutoSeed, SeedTopN) {
  const struct {
    const char* Name;
    std::vector<int32_t> Rankings;
    int32_t SeedType;  // the item's value
    bool Blanks;
    int32_t N;
    const char* Expected;
  } cases[] = {
      {"N 0 clears every seed", {1, 2, 3}, 1, false, 0, "- - -"},
      {"button 1 seeds the first only", {1, 2, 3}, 1, false, 1, "1 - -"},
      {"seed groups of eight", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, false, 8, "1 2 3/4 3/4 5/8 5/8 5/8 5/8 -"},
      {"N beyond the entries seeds all", {3, 1, 2}, 1, false, 32, "1 2 3"},
      {"an unranked entry is a blank", {1, 2, 0, 4}, 1, true, 4, "1 2 3 -"},
      {"without the check an unranked entry is seeded", {1, 2, 0}, 1, false, 4, "1 2 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TSeedWorld w(c.Rankings);
    for (TStageEntry* se : w.Stage->StageEntries())
      se->Seed1 = 7;  // an old seed everywhere
    TAutoSeed form(w.T, w.Random);
    form.SetEvent(w.Event);
    form.SetStage(w.Stage);
    form.Blanks = c.Blanks;
    form.SelectSeedType(c.SeedType - 1);
    ASSERT_EQ(form.SeedOrder, smRanking);
    form.SeedTopN(c.N);
    EXPECT_EQ(w.Seeds(), QLatin1String(c.Expected));
  }
}

TEST(AutoSeed, SeedRoundRobin) {
  const struct {
    const char* Name;
    int32_t Seeds, Groups, SeedType;
    const char* Expected;
  } cases[] = {
      {"ten seeds over four groups", 10, 4, 2, "1 2 3 4 5/8 5/8 5/8 5/8 9/10 9/10 - -"},
      {"fewer seeds than groups", 3, 4, 2, "1 2 3 - - - - - - - - -"},
      {"no seeds", 0, 4, 2, "- - - - - - - - - - - -"},
      {"single seeds", 5, 4, 1, "1 2 3 4 5 - - - - - - -"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TSeedWorld w({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    for (TStageEntry* se : w.Stage->StageEntries())
      se->Seed1 = 7;
    TAutoSeed form(w.T, w.Random);
    form.SetEvent(w.Event);
    form.SetStage(w.Stage);
    form.SelectSeedType(c.SeedType - 1);
    form.NumSeedsRR = c.Seeds;
    form.NumGroups = c.Groups;
    form.SeedRoundRobin();
    EXPECT_EQ(w.Seeds(), QLatin1String(c.Expected));
  }
}

TEST(AutoSeed, PartnerlessDoublesAreNotListedAndKeepTheirSeeds) {
  TSeedWorld w({}, 2);
  w.Entry(1);
  TStageEntry* alone = w.Entry(2, false);
  alone->Seed1 = 5;
  TAutoSeed form(w.T, w.Random);
  form.SetEvent(w.Event);
  form.SetStage(w.Stage);
  EXPECT_EQ(form.Items.size(), 1u);
  form.SeedTopN(0);
  EXPECT_EQ(alone->Seed1, 5);
}

TEST(AutoSeed, NoStageLeavesTheListEmpty) {
  TSeedWorld w({1, 2});
  TAutoSeed form(w.T, w.Random);
  form.SetEvent(w.Event);
  form.SetStage(nullptr);
  EXPECT_TRUE(form.Items.empty());
  form.SelectSeed(0);
  EXPECT_EQ(form.Items.size(), 2u);
}

TEST(AutoSeed, TiesFallByNameAfterTheRandomStep) {
  // Equal rankings: the order is random but always an order of all entries.
  TSeedWorld w({5, 5, 5, 5, 1});
  TAutoSeed form(w.T, w.Random);
  form.SetEvent(w.Event);
  form.SetStage(w.Stage);
  ASSERT_EQ(form.Items.size(), 5u);
  EXPECT_EQ(form.Items.front()->Entry()->Player1()->Ranking1, 1);
}

TEST(AutoSeed, OrderItemsAndDefaultsByOrganisation) {
  const struct {
    const char* Name;
    int32_t Organization, Grading, MaxAge;
    TSeedMethod Expected;
    bool Blanks;
  } cases[] = {
      {"any other organisation", 0, 0, 0, smRanking, false},
      {"organisation 48 on points", 48, 0, 0, smPoints, false},
      {"organisation 17 on level", 17, 0, 0, smLevel, false},
      {"organisation 17, under 10, graded", 17, 5, 10, smRecentForm, false},
      {"organisation 17, open age, graded", 17, 2, 0, smZRPRanking, false},
      {"organisation 126 leaves blanks", 126, 0, 0, smRanking, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TSeedWorld w({1});
    w.T.SetOrganization(c.Organization);
    w.Event->Grading = c.Grading;
    w.Event->MaxAge = c.MaxAge;
    TAutoSeed form(w.T, w.Random);
    form.SetEvent(w.Event);
    form.SetStage(w.Stage);
    EXPECT_EQ(form.SeedOrder, c.Expected);
    EXPECT_EQ(form.Blanks, c.Blanks);
  }
}

}  // namespace

namespace {

// The seed type chosen is kept in the tournament file for the next time.
class AutoSeedTypeTest : public DrawStorageTest {};

TEST_F(AutoSeedTypeTest, KeptBySeeding) {
  TRandomSource random(1);
  {
    TAutoSeed form(FTournament, random, &FDM->Settings());
    EXPECT_EQ(form.SelectedSeedType, 0);  // "1, 2, 3, 4, 5, 6..." by default
    form.SelectSeedType(1);
    form.SeedTopN(0);
  }
  EXPECT_EQ(FDM->Settings().GetSettingInteger(QStringLiteral("AutoSeedType"), 0), 2);
  TAutoSeed again(FTournament, random, &FDM->Settings());
  EXPECT_EQ(again.SelectedSeedType, 1);
  again.SelectSeedType(-1);
  again.SeedTopN(0);  // nothing chosen: kept as 1
  EXPECT_EQ(FDM->Settings().GetSettingInteger(QStringLiteral("AutoSeedType"), 0), 1);
}

}  // namespace
