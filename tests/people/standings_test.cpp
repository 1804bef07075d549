#include "foundation/programcontext.h"
#include "model/draws/entrystats.h"
#include "model/kernel/alltournamentkinds.h"
#include "people/frmstandings.h"
#include "people/standingsform.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

namespace {

class Standings : public ::testing::Test {
 protected:
  void SetUp() override {
    B.KnockOut(B.Event("MS"), 4);
    Draw = B.RoundRobin(B.Event("WS"), 4);
    B.AssignIDs();
    Draw->Position = 5;
    Draw->CalculateRanking();
  }
  QStringList Ranks(const TStandingsForm& form) const {
    QStringList ranks;
    for (const TStandingsForm::TRow& row : form.Rows())
      ranks << row.ManualRank + u'/' + row.Rank;
    return ranks;
  }

  TScopedProgramContext FContext;
  TTournament T;
  TTournamentBuilder B{T};
  TScriptedUserInterface UI;
  TDraw* Draw = nullptr;
};

TEST_F(Standings, OnlyRoundRobinsAreListedWithTheirState) {
  TStandingsForm form(T, UI);
  ASSERT_EQ(form.Draws().size(), 1u);
  EXPECT_EQ(form.Draws()[0].Draw, Draw);
  EXPECT_EQ(form.Draws()[0].Ready, QStringLiteral("No"));
  EXPECT_EQ(form.SelectedDraw(), 0);
  ASSERT_GE(form.Columns().size(), 3u);
  EXPECT_EQ(form.Columns()[1].Caption, QStringLiteral("MR"));
  EXPECT_EQ(form.Rows().size(), 4u);
}

TEST_F(Standings, ManualRanksStartAtTheDrawsPositionAndMoveByOne) {
  TStandingsForm form(T, UI);
  ASSERT_TRUE(form.Calculated());
  // No keeps the draw calculated.
  UI.ExpectYesNo(QStringLiteral("switch this draw to manual rankings"), false);
  EXPECT_FALSE(form.Manual());
  EXPECT_TRUE(form.Calculated());
  // Moving without manual ranks is refused.
  EXPECT_EQ(form.MoveDown(0), -1);
  EXPECT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("Use the button \"Manual\" to switch.")));

  UI.ExpectYesNo(QStringLiteral("switch this draw to manual rankings"), true);
  EXPECT_TRUE(form.Manual());
  EXPECT_FALSE(form.Calculated());
  EXPECT_EQ(Ranks(form), (QStringList{"5/5", "6/6", "7/7", "8/8"}));
  TMatch* third = form.Rows()[2].Position;
  EXPECT_EQ(form.MoveUp(2), 1);
  EXPECT_EQ(form.Rows()[1].Position, third);
  EXPECT_EQ(third->EntryStats()->FManualRanking, 6);
  EXPECT_EQ(form.Rows()[2].Position->EntryStats()->FManualRanking, 7);
  EXPECT_EQ(form.MoveUp(0), -1);
  EXPECT_EQ(form.MoveDown(3), -1);
  // Manual again changes nothing without a question.
  EXPECT_FALSE(form.Manual());

  UI.ExpectYesNo(QStringLiteral("switch this draw to calculated rankings"), true);
  EXPECT_TRUE(form.Calculate());
  EXPECT_TRUE(form.Calculated());
  for (const TStandingsForm::TRow& row : form.Rows())
    EXPECT_TRUE(row.ManualRank.isEmpty());
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(Standings, TheWindowShowsTheModeOnItsButtons) {
  TfrmStandings dialog(T, UI);
  EXPECT_EQ(dialog.lvDraw->topLevelItemCount(), 1);
  EXPECT_EQ(dialog.lvStandings->topLevelItemCount(), 4);
  EXPECT_TRUE(dialog.btnCalculate->isChecked());
  UI.ExpectYesNo(QStringLiteral("manual rankings"), false);
  dialog.btnManual->click();
  EXPECT_TRUE(dialog.btnCalculate->isChecked());
  EXPECT_FALSE(dialog.btnManual->isChecked());
}

TEST(StandingsEmpty, NoRoundRobinGivesEmptyLists) {
  TScopedProgramContext context;
  TTournament t;
  TScriptedUserInterface ui;
  TfrmStandings dialog(t, ui);
  EXPECT_EQ(dialog.lvDraw->topLevelItemCount(), 0);
  EXPECT_EQ(dialog.lvStandings->topLevelItemCount(), 0);
}

}  // namespace
