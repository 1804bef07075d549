#include "matchformfixture.h"

#include "results/roundrobinresults.h"

#include <QPointer>
#include <QTabWidget>

namespace {

// A round robin of three; Cell(r, c) is the grid cell of row r, column c.
class RoundRobinClicks : public MatchFormTest {
 protected:
  void SetUp() override { Build(sportTennis, edJX, 0, false, 2); }
  TMatch* Cell(int32_t row, int32_t column) { return Draw->MatchByPlanning(row * 1000 + column); }
};

TEST_F(RoundRobinClicks, TheClickedRowWinsOnThePairingsResultNode) {
  struct TCase {
    int32_t Row, Column;
    int32_t Winner;
  };
  for (const TCase& c : {TCase{3, 1, 2}, TCase{1, 2, 1}}) {
    TMatch* result = Cell(std::min(c.Row, c.Column), std::max(c.Row, c.Column));
    EXPECT_TRUE(RecordRoundRobinClick(Cell(c.Row, c.Column), UI));
    EXPECT_EQ(result->Winner(), c.Winner);
    EXPECT_EQ(result->GetScores(1, c.Winner), 1);
    EXPECT_EQ(result->GetScores(1, 3 - c.Winner), 0);
    EXPECT_EQ(Cell(std::max(c.Row, c.Column), std::min(c.Row, c.Column))->Winner(), 3 - c.Winner)
        << "the mirror cell follows";
  }
  EXPECT_FALSE(RecordRoundRobinClick(Cell(3, 1), UI)) << "the same click again asks nothing";
  EXPECT_FALSE(RecordRoundRobinClick(nullptr, UI));
  EXPECT_TRUE(UI.Messages.isEmpty());
}

TEST_F(RoundRobinClicks, OverwritingAnotherResultNeedsAYesAndClearsTheOldScore) {
  TMatch* result = Cell(1, 3);
  for (int32_t set = 1; set <= 3; ++set) {
    result->SetScores(set, 1, set == 2 ? 6 : 2);
    result->SetScores(set, 2, set == 2 ? 4 : 6);
  }
  result->SetScores(1, 3, 5);
  result->SetWinner(2);
  result->SetScoreStatus(scoreRetired);
  const QString old = result->Score();
  UI.ExpectYesNo(QStringLiteral("This match has a result of %1.\r\nAre you sure").arg(old), false);
  EXPECT_FALSE(RecordRoundRobinClick(Cell(1, 3), UI));
  EXPECT_EQ(result->Winner(), 2);
  UI.ExpectYesNo(QStringLiteral("overwrite this result?"), true);
  EXPECT_TRUE(RecordRoundRobinClick(Cell(1, 3), UI));
  EXPECT_EQ(result->Winner(), 1);
  TScore expected = TScore::Cleared();
  expected.Set(1, 1, 1);
  EXPECT_EQ(result->Scores, expected) << "no set or tie-break of the old result stays";
  EXPECT_EQ(result->ScoreStatus(), 0);
}

TEST_F(RoundRobinClicks, AFinishedGroupWithATieWarnsAfterEveryClick) {
  RecordRoundRobinClick(Cell(1, 2), UI);  // 1 beats 2
  RecordRoundRobinClick(Cell(2, 3), UI);  // 2 beats 3
  EXPECT_TRUE(UI.Messages.isEmpty());
  RecordRoundRobinClick(Cell(3, 1), UI);  // 3 beats 1: everyone won once
  const QString tied =
      QStringLiteral("Warning: This round robin group is finished and some players/teams are tied.");
  EXPECT_EQ(UI.Messages, QStringList{tied});
  UI.ExpectYesNo(QStringLiteral("overwrite"), true);
  RecordRoundRobinClick(Cell(3, 2), UI);  // 3 beats 2 as well: places 1, 2, 3
  EXPECT_EQ(UI.Messages, QStringList{tied});
}

// A draw view as the main window lends it: a widget whose clicks select a cell.
class TFakeDrawView final : public QWidget, public IRoundRobinDrawView {
 public:
  TMatch* Selected = nullptr;
  int32_t Repaints = 0;
  std::function<void(Qt::MouseButton, int, int)> MouseDown;
  QWidget* ViewWidget() override { return this; }
  TMatch* SelectedMatch() const override { return Selected; }
  QString GetTabName() const override { return QStringLiteral("Men & Women - RR"); }
  void SetMouseDown(std::function<void(Qt::MouseButton, int, int)> handler) override {
    MouseDown = std::move(handler);
  }
  void Repaint() override { ++Repaints; }
};

TEST_F(RoundRobinClicks, DialogBorrowsTheViewAndGivesItBackUnharmed) {
  QWidget home;
  auto* view = new TFakeDrawView;
  view->setParent(&home);
  QPointer<QWidget> alive(view);
  {
    TfrmRoundRobinResults dialog(UI);
    dialog.SetKorvelDraw(view);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Round Robin Results"));
    ASSERT_EQ(dialog.Pages()->count(), 1);
    EXPECT_EQ(dialog.Pages()->tabText(0), QStringLiteral("Men && Women - RR"));
    EXPECT_TRUE(dialog.Pages()->isAncestorOf(view));
    view->Selected = Cell(2, 1);
    view->MouseDown(Qt::RightButton, 5, 5);
    EXPECT_EQ(Cell(1, 2)->Winner(), 0) << "only the left button records";
    view->MouseDown(Qt::LeftButton, 5, 5);
    EXPECT_EQ(Cell(1, 2)->Winner(), 2);
    EXPECT_EQ(view->Repaints, 1);
  }
  ASSERT_TRUE(alive) << "the dialog never frees the view";
  view->setParent(&home);  // the opener puts it back
  EXPECT_EQ(view->parentWidget(), &home);
}

}  // namespace
