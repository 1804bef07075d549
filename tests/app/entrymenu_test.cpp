#include "app/roster/entrymenu.h"
#include "foundation/programcontext.h"

#include <gtest/gtest.h>

namespace {

std::vector<int32_t> Values(const std::vector<TEntryMenuItem>& items) {
  std::vector<int32_t> values;
  for (const TEntryMenuItem& item : items)
    values.push_back(item.Value);
  return values;
}

TEntryMenuInput Input(int edition, int32_t stageType, int32_t matchType, bool doubles = false) {
  TEntryMenuInput in;
  in.Edition = edition;
  in.StageType = stageType;
  in.MatchType = matchType;
  in.Doubles = doubles;
  in.OtherStages = {{11, 1, "Main"}, {12, 2, "Qualifying"}, {13, 3, "Lucky Losers"}, {14, 9998, "Alternates"},
                    {15, 9999, "Withdrawn"}};
  std::erase_if(in.OtherStages, [stageType](const TMenuStage& s) { return s.StageType == stageType; });
  return in;
}

TEST(EntryMenu, SignInItemsPerEditionStageAndMatchType) {
  struct TCase {
    const char* Name;
    TEntryMenuInput In;
    std::vector<int32_t> Expected;
  };
  TEntryMenuInput juniorsCategory = Input(edDEZURA, 1, 1);
  juniorsCategory.MensCategory = 27;
  TEntryMenuInput seniorsCategory3 = Input(edRUREDI, 2, 1);
  seniorsCategory3.EntryCategory = 3;
  const TCase cases[] = {
      {"professional singles", Input(edRERUD, 1, 2), {0, 1, 10, 14, 11, 2, 7, 8}},
      {"professional doubles", Input(edRERUD, 1, 5, true), {0, 5, 1, 10, 12}},
      {"professional juniors' match type: none", Input(edRERUD, 1, 11), {}},
      {"juniors singles main", Input(edDEZURA, 1, 11), {0, 1, 9, 10, 11, 13}},
      {"juniors singles, category 27", juniorsCategory, {0, 1, 5, 9, 10, 11, 13}},
      {"juniors singles qualifying", Input(edDEZURA, 2, 12), {0, 1, 9, 10, 11, 13, 2, 3}},
      {"juniors doubles", Input(edDEZURA, 1, 13, true), {0, 1, 10}},
      {"seniors singles qualifying", Input(edRUREDI, 2, 1), {0, 1, 5, 10, 11, 2}},
      {"seniors entry category 3: no Not Req.", seniorsCategory3, {0, 1, 10, 11, 2}},
      {"wheelchair quad", Input(edZIVOVA, 1, 17, true), {0, 1, 10, 11}},
      {"beach", Input(edRURODE, 1, 3, true), {0, 1, 10}},
      {"regional singles qualifying", Input(edMVJX, 2, 1), {0, 1, 5, 9, 10, 11, 13, 2, 3}},
      {"regional doubles", Input(edMVJX, 1, 4, true), {0, 1, 10, 11}},
      {"general edition: none", Input(edJX, 1, 1), {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Values(BuildEntryMenu(c.In).SignInItems), c.Expected);
  }
}

TEST(EntryMenu, StatusItemsPerEditionAndGender) {
  struct TCase {
    const char* Name;
    TEntryMenuInput In;
    std::vector<int32_t> Main, Qual;
  };
  TEntryMenuInput proWomen = Input(edRERUD, 9999, 2);
  proWomen.EventGender = 2;
  proWomen.GenderPrizeMoney = 15000;
  TEntryMenuInput general = Input(edJX, 1, 1);
  general.MainStatuses = {0, 1, 4};
  TEntryMenuInput generalQual = Input(edJX, 4, 1);
  generalQual.QualStatuses = {0, 5};
  const TCase cases[] = {
      {"professional men's singles main", Input(edRERUD, 1, 1), {0, 4, 21, 1, 23, 24, 3, 2}, {}},
      {"professional women, withdrawn stage, junior reserved", proWomen, {0, 4, 22, 8, 1, 23, 24, 3, 2}, {0, 5, 22, 1, 25}},
      {"professional men's doubles", Input(edRERUD, 1, 3, true), {0, 4, 21, 1, 25}, {}},
      {"juniors boys' singles", Input(edDEZURA, 1, 11), {0, 4, 23, 34, 3, 2, 25, 1, 32, 31, 35, 36}, {}},
      {"seniors doubles", Input(edRUREDI, 1, 3, true), {0, 4, 25, 1}, {}},
      {"wheelchair singles", Input(edZIVOVA, 1, 1), {0, 4, 3, 2, 25, 33, 1}, {}},
      {"beach qualifying", Input(edRURODE, 2, 3, true), {}, {0, 5, 25, 1}},
      {"regional men's doubles: no qualifier", Input(edMVJX, 1, 3, true), {0, 4, 25, 1}, {}},
      {"general main draw from the tournament's choice", general, {0, 1, 4}, {}},
      {"general pre-qualifying", generalQual, {}, {0, 5}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TEntryMenu menu = BuildEntryMenu(c.In);
    EXPECT_EQ(Values(menu.MainStatusItems), c.Main);
    EXPECT_EQ(Values(menu.QualStatusItems), c.Qual);
    EXPECT_EQ(menu.MainStatus, !c.Main.empty());
  }
  EXPECT_EQ(BuildEntryMenu(Input(edRERUD, 1, 1)).MainStatusItems[1].Caption, QStringLiteral("Direct Acceptance"));
}

TEST(EntryMenu, MoveAndCopyTargetsAndFixedItems) {
  const TEntryMenu lucky = BuildEntryMenu(Input(edJX, 3, 1));
  EXPECT_EQ(Values(lucky.MoveToItems), (std::vector<int32_t>{11, 12}));
  EXPECT_EQ(Values(lucky.CopyToItems), (std::vector<int32_t>{11, 12}));
  const TEntryMenu main = BuildEntryMenu(Input(edJX, 1, 1));
  EXPECT_EQ(Values(main.MoveToItems), (std::vector<int32_t>{12, 14, 15}));
  EXPECT_EQ(Values(main.CopyToItems), (std::vector<int32_t>{12, 13}));
  EXPECT_EQ(main.MoveToItems[0].ImageIndex, 13);
  const TEntryMenu alternates = BuildEntryMenu(Input(edJX, 9998, 1));
  EXPECT_TRUE(alternates.CopyToItems.empty());

  const TEntryMenu proQual = BuildEntryMenu(Input(edRERUD, 2, 1));
  EXPECT_TRUE(proQual.SeedTB);
  EXPECT_EQ(proQual.SeedTBCaption, QStringLiteral("Seed TB"));
  EXPECT_TRUE(proQual.AcceptTB);
  EXPECT_TRUE(proQual.ChipList);
  EXPECT_TRUE(proQual.SelectionOnNationalRanking);
  EXPECT_TRUE(proQual.CopyQualifyingFinalists);
  EXPECT_EQ(proQual.AcceptTBItems.size(), 9u);
  const TEntryMenu juniorLucky = BuildEntryMenu(Input(edDEZURA, 3, 1));
  EXPECT_TRUE(juniorLucky.SeedTB);
  EXPECT_EQ(juniorLucky.SeedTBCaption, QStringLiteral("Lucky Loser TB"));
  EXPECT_FALSE(juniorLucky.AcceptTB);
  EXPECT_TRUE(BuildEntryMenu(Input(edDEZURA, 1, 3, true)).AcceptTB);
  EXPECT_FALSE(BuildEntryMenu(Input(edJX, 2, 1)).SeedTB);
  const TEntryMenu regionalConsolation = BuildEntryMenu(Input(edMVJX, 5, 1));
  EXPECT_FALSE(regionalConsolation.MoveTo);
  EXPECT_TRUE(regionalConsolation.MakeDraw);
  EXPECT_FALSE(regionalConsolation.ChipList);

  TEntryMenuInput lta = Input(edJX, 9998, 1);
  lta.Organization = 17;
  EXPECT_TRUE(BuildEntryMenu(lta).Renumber);
  EXPECT_TRUE(BuildEntryMenu(lta).Revalidate);
  EXPECT_FALSE(BuildEntryMenu(Input(edJX, 9998, 1)).Renumber);

  TEntryMenuInput signIn = Input(edRERUD, 1, 1);
  EXPECT_FALSE(BuildEntryMenu(signIn).SignIn);
  signIn.ListHasSignInColumn = true;
  EXPECT_TRUE(BuildEntryMenu(signIn).SignIn);
  TEntryMenuInput consolation = Input(edJX, 5, 1);
  consolation.ShowConsolationRoster = true;
  EXPECT_TRUE(BuildEntryMenu(consolation).SignInConsolation);
}

TEST(EntryMenu, PlayerItemsCloseTheMenu) {
  TEntryMenuInput in = Input(edJX, 1, 3, true);
  in.Players = {{"Anders, A.", true}, {"Berg, B.", false}};
  const TEntryMenu menu = BuildEntryMenu(in);
  EXPECT_EQ(menu.PlayerItems, (std::vector<TEntryMenuItem>{{"Anders, A.", 1, 104, true}, {"Berg, B.", 2, -1, false}}));
  EXPECT_TRUE(menu.SwitchPlayersEnabled);
}

}  // namespace
