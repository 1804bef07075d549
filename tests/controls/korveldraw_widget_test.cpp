#include "controls/cellcontrolview.h"
#include "controls/drawviewset.h"
#include "foundation/programcontext.h"
#include "tests/controls/generateddraw.h"
#include "tests/support/scripteduserinterface.h"
#include "widgetartifacts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace {

// A loaded draw view shown in the shared cell widget, offscreen.
class KorvelDrawWidget : public ::testing::Test {
 protected:
  KorvelDrawWidget() {
    Context->Edition = edJX;
    T.InitSport(0, ttRacquet);
    T.ShowSeedsBold = true;
    T.OnMatchProperties = [this](TMatch* m) { Properties.push_back(m); };
    T.OnSelectEntry = [this](TMatch* m, auto&, auto&, auto&) { Selected.push_back(m); };
    Views.OnViewsDropping = [this](const TDraw*) { Widget.SetControl(nullptr); };
  }
  ~KorvelDrawWidget() override { Widget.SetControl(nullptr); }

  TKorvelDraw& Show(TDraw* draw, size_t index = 0) {
    Views.LoadKorvelDraw(draw);
    TKorvelDraw& view = *Views.KorvelDraws(draw).at(index);
    Widget.SetControl(&view);
    Widget.resize(720, 480);
    Widget.show();
    QApplication::processEvents();
    return view;
  }

  TScopedProgramContext Context;
  TTournament T;
  TGeneratedDraws G{T};
  TScriptedUserInterface UI;
  TDrawViewSet Views{T, nullptr, &UI};
  TCellControlView Widget;
  std::vector<TMatch*> Properties, Selected;
};

TEST_F(KorvelDrawWidget, KeysMoveTheCursorAndEnterRaisesTheHook) {
  TDraw* draw = G.Draw(G.Event("Men's Singles"), {1, 16, 0, consolationFirstRound});
  G.Fill(draw, 4);
  TMatch* first = draw->MatchByPlanning(4001);
  first->Scores.Set(1, 1, 6);
  first->Scores.Set(1, 2, 2);
  first->Scores.Set(2, 1, 6);
  first->Scores.Set(2, 2, 1);
  first->SetWinner(1);
  first->ProcessWinner();
  TKorvelDraw& view = Show(draw);
  ASSERT_TRUE(view.SelectMatch(draw->MatchByPlanning(5001)));
  KeepGrab(Widget, QStringLiteral("drawview_main"));

  QTest::keyClick(&Widget, Qt::Key_Down);
  EXPECT_EQ(view.SelectedMatch(), draw->MatchByPlanning(5002));
  QTest::keyClick(&Widget, Qt::Key_Right);
  EXPECT_EQ(view.SelectedMatch(), draw->MatchByPlanning(4001));
  QTest::keyClick(&Widget, Qt::Key_Return);
  EXPECT_EQ(Properties, std::vector<TMatch*>{draw->MatchByPlanning(4001)});
  QTest::keyClick(&Widget, Qt::Key_Left);
  QTest::keyClick(&Widget, Qt::Key_Up);
  EXPECT_EQ(view.SelectedMatch(), draw->MatchByPlanning(5001));
  QTest::keyClick(&Widget, Qt::Key_Return);
  EXPECT_EQ(Selected, std::vector<TMatch*>{draw->MatchByPlanning(5001)});
  KeepGrab(Widget, QStringLiteral("drawview_moved"));

  // Reloading the draw frees its views: the widget lets go first.
  Views.LoadKorvelDraw(draw);
  EXPECT_EQ(Widget.Control(), nullptr);
}

TEST_F(KorvelDrawWidget, RoundRobinGrid) {
  TDraw* draw = G.Draw(G.Event("Group A"), {2, 4});
  G.Fill(draw);
  TMatch* match = draw->MatchByPlanning(1002);
  match->Scores.Set(1, 1, 6);
  match->Scores.Set(1, 2, 4);
  match->SetWinner(1);
  match->ProcessWinner();
  draw->CalculateRanking();
  TKorvelDraw& view = Show(draw);
  ASSERT_TRUE(view.SelectMatch(match));
  QTest::keyClick(&Widget, Qt::Key_Right);
  EXPECT_EQ(view.SelectedMatch(), draw->MatchByPlanning(1003));
  KeepGrab(Widget, QStringLiteral("drawview_roundrobin"));
}

// A match whose opponent lies below the edge: when the pair fits, the view scrolls until the
// opponent's position is in sight; when it does not, the match goes directly below the titles.
TEST_F(KorvelDrawWidget, ShowOpponentScrollsThePairIntoSight) {
  struct TRow {
    const char* Name;
    int32_t Planning;
    bool Fits;
  };
  const TRow rows[] = {
      {"a pair of round 5 near the bottom", 5015, true},
      {"a semifinal pair, taller than the view", 3001, false},
  };
  TDraw* draw = G.Draw(G.Event("Open"), {1, 64});
  G.Fill(draw);
  TKorvelDraw& view = Show(draw);
  const int32_t fixedHeight = view.KorvelTableRows().At(0)->Height;
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    TMatch* upper = draw->MatchByPlanning(row.Planning);
    ASSERT_TRUE(view.SelectMatch(upper));
    const int32_t matchRow = view.Row();
    int32_t opponentRow = -1;
    for (int32_t r = matchRow; r < view.Rows(); ++r)
      if (view.GetCell(view.Col(), r)->Tag == row.Planning + 1)
        opponentRow = r;
    ASSERT_GT(opponentRow, 0);
    auto opponentBottom = [&] {
      return view.RowTop(opponentRow) + view.KorvelTableRows().At(opponentRow)->Height;
    };
    ASSERT_GT(opponentBottom(), view.Height()) << "the opponent starts out of sight";
    view.ShowOpponent(upper);
    if (row.Fits) {
      EXPECT_LE(opponentBottom(), view.Height());
      EXPECT_GE(view.RowTop(matchRow), fixedHeight) << "the match itself stays in sight";
    } else {
      EXPECT_EQ(view.RowTop(matchRow), fixedHeight);
      EXPECT_GT(opponentBottom(), view.Height());
    }
    KeepGrab(Widget, QStringLiteral("drawview_opponent_%1").arg(row.Planning));
  }
}

}  // namespace
