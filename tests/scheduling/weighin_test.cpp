#include "scheduling/weighinform.h"

#include "foundation/programcontext.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "tests/scheduling/judofixture.h"
#include "tests/support/localepin.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

namespace {

// Men of 20 in the classes -60, 60-66 and 66-73 kg of one category.
class WeighIn : public ::testing::Test {
 protected:
  WeighIn() {
    Men = F.League("Juniors");
    Light = F.WeightClass(Men, 55, 60, F.Block);
    Middle = F.WeightClass(Men, 60, 66, F.Block);
    Heavy = F.WeightClass(Men, 66, 73);
  }

  TWeighInForm& Form() {
    FForm.FillEventFilter();
    FForm.RefreshPlayers();
    return FForm;
  }

  TScopedProgramContext Context;
  TScopedLocale Locale{EnglishUS()};
  TTournament T;
  TJudoFixture F{T};
  TScriptedUserInterface UI;
  TLeague* Men = nullptr;
  TEvent *Light = nullptr, *Middle = nullptr, *Heavy = nullptr;
  TWeighInForm FForm{T, UI};
};

TEST_F(WeighIn, TypedWeightApprovesOnlyWhereItDecidesTheClass) {
  const struct {
    const char* Text;
    double Weight;
    bool Approved;   // starting unapproved
    bool RedWeight;  // the "Weight 1" cell
  } cases[] = {
      {"66.0", 66.0, true, false},
      {"66.1", 66.1, false, true},  // the next class fits: approval left alone
      {"60", 60.0, false, false},   // the minimum belongs to the lighter class
      {"", 0, false, false},
      {" 62,5 ", 62.5, false, false},  // "62,5" is no number in this locale
  };
  for (const auto& c : cases) {
    TPlayer* player = F.Player("Adams", Middle, 0);
    TWeighInForm& form = Form();
    const bool valid = form.CommitWeight(player, TWeighInForm::colWeight1, QString::fromUtf8(c.Text));
    if (QString::fromUtf8(c.Text).contains(u',')) {
      EXPECT_FALSE(valid);
      EXPECT_EQ(UI.Messages, QStringList{"Information: This is not a valid weight."});
      UI.Messages.clear();
      continue;
    }
    EXPECT_TRUE(valid) << c.Text;
    EXPECT_EQ(player->Weight, c.Weight) << c.Text;
    EXPECT_EQ(player->WeightChecked, c.Approved) << c.Text;
    const int32_t row = int32_t(std::find(form.FilteredPlayerList().begin(), form.FilteredPlayerList().end(), player) -
                                form.FilteredPlayerList().begin());
    EXPECT_EQ(form.Row(row).Weight1Misfit, c.RedWeight) << c.Text;
    player->Entries().Items(0)->SetEvent(nullptr);
    player->Delete();
  }
}

TEST_F(WeighIn, AWeightAboveTheClassKeepsTheApprovalAndAMisfitTurnsRed) {
  TPlayer* player = F.Player("Baker", Middle, 64);
  player->WeightChecked = true;
  Form().CommitWeight(player, TWeighInForm::colWeight2, QStringLiteral("65.5"));
  EXPECT_EQ(player->Weight2, 65.5);
  EXPECT_TRUE(player->WeightChecked);
  // Entered in the light class while 64 kg fits the middle one: the event cell turns red.
  TPlayer* wrong = F.Player("Clark", Light, 64);
  TWeighInForm& form = Form();
  const auto& list = form.FilteredPlayerList();
  const int32_t row = int32_t(std::find(list.begin(), list.end(), wrong) - list.begin());
  EXPECT_TRUE(form.Row(row).EventMisfit);
  EXPECT_TRUE(form.Row(row).Weight1Misfit);
  EXPECT_EQ(Std(form.Row(row).AutoEvent), Std(Middle->FullName()));
}

TEST_F(WeighIn, ClassifyMovesIntoTheFittingClassAndApproves) {
  TPlayer* player = F.Player("Davis", Middle, 70);
  TPlayer* kept = F.Player("Evans", Middle, 63);
  TPlayer* noEntry = F.Player("Ford", nullptr, 58);
  TWeighInForm& form = Form();
  UI.ExpectYesNo(QStringLiteral("re-assign"), true);
  form.ClassifyAll();
  TEntry* entry = player->Entries().Items(0);
  EXPECT_EQ(entry->Event(), Heavy);
  ASSERT_EQ(entry->StageEntries().Count(), 1);
  EXPECT_EQ(entry->StageEntries().Items(0)->Stage()->StageType, 1);
  EXPECT_TRUE(player->WeightChecked);
  EXPECT_EQ(kept->Entries().Items(0)->Event(), Middle);
  EXPECT_FALSE(kept->WeightChecked);
  ASSERT_EQ(noEntry->Entries().Count(), 1);
  EXPECT_EQ(noEntry->Entries().Items(0)->Event(), Light);
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(WeighIn, BlockFilterKeepsOnlyItsEvents) {
  TEventScheduleBlock* other = F.AddBlock(TJudoFixture::Hm(13, 0));
  Light->SetBlock(other);
  F.Player("Grant", Light, 58);
  F.Player("Hill", Middle, 62);
  F.Player("Irwin", Heavy, 70);  // no block
  F.Player("Jones", nullptr, 70);
  TWeighInForm& form = Form();
  form.CreateBlockFilters();
  ASSERT_EQ(form.BlockFilters.size(), 2u);
  form.BlockFilters[0].Checked = true;  // the 09:30 block
  form.ApplyEventFilter();
  form.RefreshPlayers();
  QStringList names;
  for (const TPlayer* player : form.FilteredPlayerList())
    names << player->LastName;
  EXPECT_EQ(names, (QStringList{"Hill", "Irwin", "Jones"}));
}

TEST_F(WeighIn, SearchIgnoresAccentsAndCase) {
  F.Player("Müller", Middle, 62);
  F.Player("Muller", Middle, 62);
  F.Player("Mills", Middle, 62);
  TWeighInForm& form = Form();
  form.ApplySearch(QStringLiteral(" mull "));
  EXPECT_EQ(form.FilteredPlayerList().size(), 2u);
  form.ApplySearch({});
  EXPECT_EQ(form.FilteredPlayerList().size(), 3u);
}

TEST_F(WeighIn, AutoEventExplainsWhatIsMissing) {
  TPlayer* noData = F.Player("Kent", Middle, 62);
  noData->Gender = 0;
  noData->DateOfBirth = 0;
  TPlayer* tooHeavy = F.Player("Lane", Middle, 90);
  TWeighInForm& form = Form();
  const auto rowOf = [&](const TPlayer* p) {
    const auto& l = form.FilteredPlayerList();
    return int32_t(std::find(l.begin(), l.end(), p) - l.begin());
  };
  EXPECT_EQ(Std(form.Row(rowOf(noData)).AutoEvent), "[No gender] [No DOB] ");
  EXPECT_EQ(Std(form.Row(rowOf(tooHeavy)).AutoEvent), "[Juniors - WEIGHT]");
  EXPECT_TRUE(form.Row(rowOf(tooHeavy)).AutoEventMisfit);
}

TEST_F(WeighIn, ApproveAllSetsEveryListedPlayer) {
  TPlayer* a = F.Player("Moss", Middle, 62);
  TPlayer* b = F.Player("Nash", Middle, 0);
  TWeighInForm& form = Form();
  UI.ExpectYesNo(QStringLiteral("approve all"), true);
  form.SetAllApproved(true);
  EXPECT_TRUE(a->WeightChecked);
  EXPECT_TRUE(b->WeightChecked);
  form.NotApproved = true;
  form.RefreshPlayers();
  EXPECT_TRUE(form.FilteredPlayerList().empty());
}

TEST_F(WeighIn, OverviewCountsPerCategoryAndClass) {
  TWeightUsageData empty;
  TTournament none;
  empty.SetTournament(&none);
  EXPECT_TRUE(empty.CellText(0, 0, wuApproved).isEmpty());

  TLeague* women = F.League("Ladies", 2);
  F.WeightClass(women, 55, 60);
  F.Player("Owen", Middle, 62)->WeightChecked = true;
  F.Player("Park", Middle, 64);
  TWeightUsageData grid;
  grid.SetTournament(&T);
  ASSERT_EQ(grid.ColCount(), 4);
  EXPECT_EQ(Std(grid.CellText(1, 0, wuEntered)), " 55-60 kg");
  EXPECT_EQ(Std(grid.CellText(2, 0, wuEntered)), " 60-66 kg");
  const int32_t juniors = 1;  // men sort first
  EXPECT_EQ(Std(grid.CellText(0, juniors, wuEntered)), "Juniors");
  EXPECT_EQ(Std(grid.CellText(2, juniors, wuApproved)), "1");
  EXPECT_EQ(Std(grid.CellText(2, juniors, wuNotApproved)), "1");
  EXPECT_EQ(Std(grid.CellText(2, juniors, wuEntered)), "2");
  EXPECT_EQ(grid.CellColor(1, juniors, wuEntered), 10551200u);  // a class without entries
  EXPECT_EQ(grid.CellColor(3, 2, wuEntered), 4210752u);         // the ladies have no 66-73
}

}  // namespace
