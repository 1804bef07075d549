#include "draws/makedrawqorform.h"
#include "model/events/stageentry.h"
#include "tests/draws/drawmakerfixture.h"
#include "tests/support/scripteduserinterface.h"

namespace {

// A federation stage of the in-memory world: its entries ranked as the test gives.
struct TQorWorld : TDrawMakerWorld {
  TScriptedUserInterface UI;

  std::unique_ptr<TMakeDrawQORForm> Form(int edition) {
    Context->Edition = edition;
    auto form = std::make_unique<TMakeDrawQORForm>(T, Random, UI, nullptr);
    form->SetStage(Stage);
    return form;
  }
  // Entries E1..En in the given random-tag order (tag i for entry i), with these rankings.
  void Ranked(const std::vector<int32_t>& rankings) {
    for (size_t i = 0; i < rankings.size(); ++i) {
      TEntry* entry = Entry(QStringLiteral("E%1").arg(i + 1), QStringLiteral("C%1").arg(i + 1));
      entry->RandomTag = int32_t(i) + 1;
      entry->Player1()->Ranking1 = rankings[i];
      entry->Player1()->SeedRankingJunior14 = rankings[i];
    }
  }
  std::map<QString, int32_t> Seeds() const {
    std::map<QString, int32_t> seeds;
    for (TStageEntry* stageEntry : Stage->StageEntries())
      seeds[stageEntry->Entry()->Player1()->LastName] = stageEntry->Seed1;
    return seeds;
  }
};

struct QorForm : ::testing::Test, TQorWorld {};

TEST(QorFormTable, NumberOfSeedsByEditionStageAndSize) {
  struct TCase {
    const char* Name;
    int Edition;
    int32_t StageType, FirstDrawType, Entries, DrawSize, EndSize, Before, Expected;
  };
  const TCase cases[] = {
      {"professional main draw of 32", edRERUD, 1, 1, 20, 32, 0, 0, 8},
      {"professional main draw of 48 keeps the count", edRERUD, 1, 1, 20, 48, 0, 0, 0},
      {"professional 48 keeps an earlier count", edRERUD, 1, 1, 20, 48, 0, 5, 5},
      {"professional qualifying", edRERUD, 2, 6, 20, 32, 4, 0, 16},
      {"masters round robin of 6", edRUREDI, 1, 2, 6, 8, 0, 0, 2},
      {"masters round robin of 8", edRUREDI, 1, 2, 8, 8, 0, 0, 0},
      {"masters knock-out of 21", edRUREDI, 1, 1, 21, 32, 0, 0, 8},
      {"wheelchair with 3 entries", edZIVOVA, 1, 1, 3, 4, 0, 0, 0},
      {"wheelchair with 9 entries", edZIVOVA, 1, 1, 9, 16, 0, 0, 4},
      {"beach main draw with 3 entries", edRURODE, 1, 1, 3, 4, 0, 0, 1},
      {"beach qualifying of end size 4", edRURODE, 2, 6, 12, 16, 4, 0, 8},
      {"junior qualifying of end size 4", edDEZURA, 2, 6, 12, 16, 4, 0, 8},
      {"junior main draw of 24", edDEZURA, 1, 1, 20, 24, 0, 0, 8},
      {"junior main draw of 12", edDEZURA, 1, 1, 10, 12, 0, 0, 0},
  };
  for (const TCase& c : cases) {
    TQorWorld world;
    world.Stage->StageType = c.StageType;
    world.Draw(c.FirstDrawType, 8, c.FirstDrawType == 6 ? 2 : 0);
    world.Entries(c.Entries);
    auto form = world.Form(c.Edition);
    EXPECT_EQ(form->SeedCount(c.DrawSize, c.EndSize, c.Before), c.Expected) << c.Name;
  }
}

TEST_F(QorForm, AnIneligibleEntryKeepsItsPlaceAndItsNumberStaysFree) {
  // Beach singles: random tags alone order the entries; the unranked second one gets no seed.
  Event->MainDrawSize = 16;
  Draw(1, 16);
  Ranked({7, 0, 3, 9, 1, 2, 4, 5, 6, 8});
  auto form = Form(edRURODE);
  form->SeedEntries(false);
  EXPECT_EQ(form->NumSeeds, 4);
  const auto seeds = Seeds();
  EXPECT_EQ(seeds.at("E1"), 1);
  EXPECT_EQ(seeds.at("E2"), 0);
  EXPECT_EQ(seeds.at("E3"), 3);
  EXPECT_EQ(seeds.at("E4"), 4);
  EXPECT_EQ(seeds.at("E5"), 0);
}

TEST_F(QorForm, EqualRankingsAmongTheSeedsGetTieBreakNumbers) {
  Event->MaxAge = 14;
  Event->MainDrawSize = 16;
  Draw(1, 16);
  Ranked({5, 2, 2, 1, 9, 10, 11, 12, 13});
  auto form = Form(edMVJX);
  EXPECT_TRUE(form->HasSeeding);
  form->SeedEntries(false);
  const auto seeds = Seeds();
  EXPECT_EQ(seeds.at("E4"), 1);
  EXPECT_EQ(seeds.at("E2"), 2);  // the lower random tag first
  EXPECT_EQ(seeds.at("E3"), 3);
  EXPECT_EQ(seeds.at("E1"), 4);
  EXPECT_EQ(seeds.at("E5"), 0);
  EXPECT_EQ(Event->Entries()[1]->StageEntries().FindStage(Stage)->SeedTB, 1);
  EXPECT_EQ(Event->Entries()[2]->StageEntries().FindStage(Stage)->SeedTB, 2);
}

TEST_F(QorForm, KeyingSeedTwoMovesTheOthersDownAndTheLastLosesItsSeed) {
  Event->MaxAge = 14;
  Event->MainDrawSize = 16;
  Draw(1, 16);
  Ranked({1, 2, 3, 4, 5, 6, 7, 8, 9});
  auto form = Form(edMVJX);
  form->SeedEntries(false);
  ASSERT_EQ(form->NumSeeds, 4);
  TStageEntry* outsider = Event->Entries()[7]->StageEntries().FindStage(Stage);
  UI.ExpectInput(QStringLiteral("Seed:"), QStringLiteral("2"));
  form->EditSeed(outsider);
  const auto seeds = Seeds();
  EXPECT_EQ(seeds.at("E1"), 1);
  EXPECT_EQ(seeds.at("E8"), 2);
  EXPECT_EQ(seeds.at("E2"), 3);
  EXPECT_EQ(seeds.at("E3"), 4);
  EXPECT_EQ(seeds.at("E4"), 0);
  EXPECT_EQ(form->SeedRows.front()->Entry()->Player1()->LastName, QStringLiteral("E1"));

  // Bad input changes nothing.
  EXPECT_FALSE(form->ApplySeed(outsider, QStringLiteral("5")));
  EXPECT_FALSE(form->ApplySeed(outsider, QStringLiteral("two")));
  EXPECT_EQ(UI.Messages, (QStringList{QStringLiteral("Error: The seed value should be between 1 and 4."),
                                      QStringLiteral("Error: two is not a valid seed value.")}));
  EXPECT_EQ(Seeds(), seeds);
}

TEST_F(QorForm, QualifierPlacesReuseLinksOfTheirNameAndMakeTheRest) {
  Event->QualDrawSize = 8;
  TDraw* main = Draw(1, 8);
  Entries(5);
  TLink* existing = T.Links().Add();
  existing->SetSourceDraw(main);
  existing->Name = QualifierLuckyLoserName();
  auto form = Form(edDEZURA);
  form->Next();  // the empty draw asks nothing
  ASSERT_EQ(form->Page, 1);
  EXPECT_TRUE(form->QLLVisible);
  EXPECT_EQ(form->QLLMax, 3);
  form->SetQLLCount(5);
  EXPECT_EQ(form->QLLCount, 3);
  EXPECT_EQ(form->NumByes, 0);
  form->MakeDraw();
  ASSERT_EQ(form->Maker().LinkList.Count(), 3);
  EXPECT_EQ(form->Maker().LinkList[0], existing);
  EXPECT_EQ(main->Links().Count(), 3);
  for (TLink* link : form->Maker().LinkList)
    EXPECT_EQ(link->Name, QStringLiteral("Qualifier/Lucky Loser"));
}

TEST(QorFormTable, EngineSettingsFollowTheEdition) {
  struct TCase {
    const char* Name;
    int Edition;
    int32_t MaxAge, Separation, TopX;
    bool SeedOnly;
  };
  const TCase cases[] = {
      {"professional", edRERUD, 0, 0, 0, true},
      {"junior", edDEZURA, 0, 4, 32, true},
      {"regional 12 and under: top 4 on every entry", edMVJX, 12, 4, 4, false},
      {"regional 14", edMVJX, 14, 4, 0, true},
      {"wheelchair", edZIVOVA, 0, 0, 32, true},
  };
  for (const TCase& c : cases) {
    TQorWorld world;
    world.Event->MaxAge = c.MaxAge;
    world.Draw(1, 8);
    world.Entries(6);
    auto form = world.Form(c.Edition);
    form->MakeDraw();
    EXPECT_EQ(form->Maker().SeparationType, c.Separation) << c.Name;
    EXPECT_EQ(form->Maker().SeparateTopX, c.TopX) << c.Name;
    EXPECT_EQ(form->Maker().SeparateTopXSeedOnly, c.SeedOnly) << c.Name;
    EXPECT_FALSE(form->LotteryRows.empty());
    EXPECT_TRUE(form->LotteryRows.front().Header);
  }
}

TEST_F(QorForm, BeachPlayersWithoutMembershipStopTheWizard) {
  Event->SubGrading2 = 10001;
  Draw(1, 8);
  Entries(4);
  Event->Entries()[0]->Player1()->MemberShipCompleted = true;
  Event->Entries()[1]->Player1()->QORFlagsHandled = -1;
  auto form = Form(edRURODE);
  form->Next();
  EXPECT_EQ(form->Page, 0);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].startsWith(QStringLiteral("Error: These following player(s) do not have an KXAD")));
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("P3")));
  EXPECT_FALSE(UI.Messages[0].contains(QStringLiteral("P1")));
  EXPECT_FALSE(UI.Messages[0].contains(QStringLiteral("P2")));
}

TEST_F(QorForm, TextsOfTheFirstPageByStageAndEdition) {
  Draw(1, 8);
  auto pro = Form(edRERUD);
  EXPECT_EQ(pro->IntroText, QStringLiteral("You will now make the Main Draw"));
  EXPECT_TRUE(pro->RulesMemo.contains(QStringLiteral("QOR Velmora regulations")));
  EXPECT_FALSE(pro->RemakeVisible);
  Stage->StageType = 5;
  auto junior = Form(edDEZURA);
  EXPECT_EQ(junior->IntroText, QStringLiteral("You will now make the MS Consolation"));
  EXPECT_TRUE(junior->RemakeVisible);
  Stage->StageType = 1;
  Event->MaxAge = 12;
  auto regional = Form(edMVJX);
  EXPECT_FALSE(regional->HasSeeding);
  EXPECT_TRUE(regional->RulesMemo.contains(QStringLiteral("will NOT be seeded")));
}

}  // namespace
