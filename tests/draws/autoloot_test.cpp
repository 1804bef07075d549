#include "draws/autolootform.h"
#include "model/events/link.h"
#include "tests/draws/drawmakerfixture.h"
#include "tests/support/scripteduserinterface.h"

namespace {

struct AutoLoot : TDrawMakerFixture {
  TScriptedUserInterface UI;
  std::unique_ptr<TAutoLootForm> Form() { return std::make_unique<TAutoLootForm>(T, Random, UI, nullptr); }
};

TEST_F(AutoLoot, NoneAndAvailabilityLockTopXAndOptimalSeparation) {
  struct TCase {
    int32_t Button;
    bool TopXEnabled, OptimalEnabled, FirstRoundEnabled;
    const char* OddCouples;
  };
  const TCase cases[] = {
      {TAutoLootForm::sbNone, false, false, false, "Separate doubles couples from different Group"},
      {TAutoLootForm::sbAvailability, false, true, false, "Separate doubles couples from different Group"},
      {TAutoLootForm::sbClub, true, true, true, "Separate doubles couples from different club"},
      {TAutoLootForm::sbPostalcode, true, true, true, "Separate doubles couples from different postalcode"},
  };
  auto form = Form();
  for (const TCase& c : cases) {
    form->ChooseSeparation(TAutoLootForm::sbCountry);
    form->SelectedTopX = 2;
    form->ChooseOptimization(1);
    form->ChooseSeparation(c.Button);
    EXPECT_EQ(form->TopXEnabled, c.TopXEnabled) << c.Button;
    EXPECT_EQ(form->TopXTypeEnabled, c.TopXEnabled) << c.Button;
    EXPECT_EQ(form->OptimalEnabled, c.OptimalEnabled) << c.Button;
    EXPECT_EQ(form->FirstRoundEnabled, c.FirstRoundEnabled) << c.Button;
    EXPECT_EQ(form->OddCouplesCaption, QLatin1String(c.OddCouples)) << c.Button;
    if (!c.TopXEnabled) {
      EXPECT_EQ(form->SelectedTopX, 0) << c.Button;
      EXPECT_EQ(form->Optimization, 2) << c.Button;
      EXPECT_EQ(form->TopXItems[1].Text, QStringLiteral("Separate top 2 from each Group"));
    } else {
      EXPECT_EQ(form->SelectedTopX, 2) << c.Button;  // the index is kept
    }
  }
}

TEST_F(AutoLoot, CountyOfOrganization17SeparatesByCounty) {
  Sport(0, 17);
  Draw(1, 8);
  Entries(6);
  auto form = Form();
  EXPECT_EQ(form->SeparationButtons[TAutoLootForm::sbState].Text, QStringLiteral("County"));
  EXPECT_FALSE(form->LevelVisible);
  form->SetStage(Stage);
  form->ChooseSeparation(TAutoLootForm::sbState);
  EXPECT_EQ(form->SeparationValue(), 7);
  form->MakeDraw();
  EXPECT_EQ(form->Maker().SeparationType, 7);
  EXPECT_FALSE(form->LotteryRows.empty());
}

TEST_F(AutoLoot, TheFirstStageWithDrawsAndEntriesIsSelected) {
  TStage* empty = Stage;  // a draw, no entries
  Draw(1, 8);
  B.Stage(Event, 3);  // lucky losers cannot have draws
  Stage = B.Stage(Event, 2);
  Draw(6, 8, 2, "Qual");
  Entries(4);
  auto form = Form();
  form->SelectEvent(Event);
  ASSERT_EQ(form->Stages.size(), 2u);
  EXPECT_EQ(form->Stage, Stage);
  EXPECT_EQ(form->Stages[1].Entries, 4);

  TEvent* other = B.Event("WS");
  TStage* first = B.Stage(other, 1);
  B.Stage(other, 2);
  form->SelectEvent(other);
  EXPECT_EQ(form->Stage, first);
  EXPECT_FALSE(form->PageInfo().NextEnabled);  // no draws

  // Selecting another stage clears the lottery.
  form->SelectEvent(Event);
  form->MakeDraw();
  EXPECT_FALSE(form->LotteryRows.empty());
  form->SelectStage(empty);
  EXPECT_TRUE(form->LotteryRows.empty());
}

TEST_F(AutoLoot, PagesFollowSecondStageAndQualifiers) {
  Sport(3);
  TDraw* main = Draw(1, 8);
  Entries(6);
  TStage* groups = B.Stage(Event, 1);
  TDraw* group = B.Generated(Event, 2, 4, groups);
  group->Name = QStringLiteral("Group A");
  TStage* qualifying = B.Stage(Event, 2);
  qualifying->SetDisplayOrder(9);
  TDraw* qual = B.Generated(Event, 6, 8, qualifying, 2);
  qual->Name = QStringLiteral("Qual");
  TLink* link = T.Links().Add();
  link->SetSourceDraw(qual);
  link->Name = QStringLiteral("Q1");
  link->SourceRanking = 1;
  auto form = Form();
  form->SetDraw(main);
  EXPECT_EQ(form->Draw, main);
  form->Next();
  EXPECT_TRUE(form->ShowSecondStage);
  EXPECT_EQ(form->Page, 1);
  form->ChooseSecondStageDraw(false);
  form->Next();
  EXPECT_TRUE(form->ShowQualifiers);
  EXPECT_EQ(form->Page, 2);
  ASSERT_EQ(form->LinkRows.size(), 1u);
  EXPECT_EQ(form->LinkRows[0].Status, QStringLiteral("Not Linked"));
  EXPECT_EQ(form->LinkRows[0].Name, QStringLiteral("Q1"));
  form->LinkRows[0].Checked = true;
  form->Next();
  EXPECT_EQ(form->Page, 3);
  form->Next();
  EXPECT_EQ(form->Page, 4);
  EXPECT_EQ(form->Maker().LinkList.Count(), 1);
  QStringList teams;
  for (const TLotteryRow& row : form->LotteryRows)
    teams << row.Team;
  EXPECT_TRUE(teams.contains(QStringLiteral("Q1")));
  form->Back();
  EXPECT_EQ(form->Page, 3);
  form->Back();
  EXPECT_EQ(form->Page, 2);

  // A second-stage draw takes the group winners and runner-ups with separation type 10.
  form->Back();
  form->Next();
  form->ChooseSecondStageDraw(true);
  form->LotteryRows.clear();
  form->Next();
  EXPECT_EQ(form->Page, 4);
  EXPECT_EQ(form->Maker().SeparationType, 10);
  EXPECT_EQ(form->Maker().PreviousStage, groups);
  form->Back();
  EXPECT_EQ(form->Page, 1);
}

TEST_F(AutoLoot, FilledDrawsAskBeforeTheyAreDrawnAgain) {
  TDraw* main = Draw(1, 8);
  Entries(4);
  main->EntryMatchByLineNr(1)->SetEntry(Event->Entries()[0]);
  auto form = Form();
  form->SetStage(Stage);
  UI.ExpectYesNo(QStringLiteral("The following draw(s) are not empty:\n- Main\nClick yes"), false);
  form->Next();
  EXPECT_EQ(form->Page, 0);
  form->HideWarnings = true;
  form->Next();
  EXPECT_EQ(form->Page, 3);
}

TEST_F(AutoLoot, ClearingOldResultsKeepsThePartNotDrawn) {
  Sport(0, 31);
  TDraw* draw = B.KnockOut(Event, 8, true);
  draw->SetStage(Stage);
  Entries(2);
  TMatch* main = nullptr;
  TMatch* consolation = nullptr;
  for (TMatch* match : draw->Matches()) {
    if (!match->Source1() && match->Planning() < 100000 && !main)
      main = match;
    if (match->Planning() > 100000 && !consolation)
      consolation = match;
  }
  ASSERT_NE(main, nullptr);
  ASSERT_NE(consolation, nullptr);
  struct TCase {
    bool Consolation;
    bool MainCleared, ConsolationCleared;
  };
  for (const TCase& c : {TCase{false, true, false}, TCase{true, false, true}}) {
    main->SetEntry(Event->Entries()[0]);
    consolation->SetEntry(Event->Entries()[1]);
    auto form = Form();
    form->SetStage(Stage);
    ASSERT_TRUE(form->ConsolationVisible);
    form->ConsolationChecked = c.Consolation;
    form->ClearDrawResults();
    EXPECT_EQ(main->Entry() == nullptr, c.MainCleared) << c.Consolation;
    EXPECT_EQ(consolation->Entry() == nullptr, c.ConsolationCleared) << c.Consolation;
  }
}

TEST_F(AutoLoot, ASecondStageDrawTakesTheFirstTwoOfEachGroup) {
  Sport(3);
  Draw(1, 4);
  TStage* groups = B.Stage(Event, 1);
  TDraw* group = B.Generated(Event, 2, 4, groups);
  group->Name = QStringLiteral("Group A");
  std::vector<TEntry*> players;
  TMatchList lines;
  group->GetRoundRobinEntryMatches(lines);
  ASSERT_EQ(lines.Count(), 4);
  for (int32_t i = 0; i < 4; ++i) {
    players.push_back(Entry(QStringLiteral("G%1").arg(i + 1), QStringLiteral("C%1").arg(i + 1)));
    players.back()->AddToStage(groups);
    lines[i]->SetEntry(players.back());
  }
  group->CalculateRanking();
  for (int32_t i = 0; i < 4; ++i) {
    ASSERT_NE(lines[i]->EntryStats(), nullptr);
    lines[i]->EntryStats()->FManualRanking = 4 - i;  // the last line won the group
  }
  auto form = Form();
  form->SetStage(Stage);
  form->Next();
  ASSERT_EQ(form->Page, 1);
  form->ChooseSecondStageDraw(true);
  form->SelectedSecondStage = 1;  // country
  form->Next();
  const TEntryList& drawn = form->Maker().SecondStageEntries;
  ASSERT_EQ(drawn.Count(), 2);
  EXPECT_TRUE(drawn.Contains(players[3]));
  EXPECT_TRUE(drawn.Contains(players[2]));
  EXPECT_EQ(form->Maker().SeparationType2, 4);
  EXPECT_EQ(form->Maker().SeparateTopX, 2);
}

TEST_F(AutoLoot, Organization83ReservesQualifierPlacesFedByTheFirstDraw) {
  Sport(0, 83);
  TDraw* main = Draw(1, 8);
  Entries(5);
  auto form = Form();
  EXPECT_TRUE(form->QLLVisible);
  form->SetStage(Stage);
  form->QLLCount = 2;
  form->MakeDraw();
  ASSERT_EQ(form->Maker().LinkList.Count(), 2);
  for (const TLink* link : form->Maker().LinkList) {
    EXPECT_EQ(link->SourceDraw(), main);
    EXPECT_EQ(link->Name, QStringLiteral("Qualifier/Lucky Loser"));
  }
  // Made again, the same two links are used.
  form->MakeDraw();
  EXPECT_EQ(main->Links().Count(), 2);
  int32_t placed = 0;
  for (const TLotteryRow& row : form->LotteryRows)
    placed += row.Team == QLatin1String("Qualifier/Lucky Loser") ? 1 : 0;
  EXPECT_EQ(placed, 2);
}

}  // namespace
