#include "controls/korvelorderofplay.h"

#include "model/kernel/alltournamentkinds.h"
#include "scheduling/orderofplaylayout.h"
#include "tests/model/venue/orderofplayfixture.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

namespace {

class TTestOrderOfPlay : public TKorvelOrderOfPlay {
 public:
  using TKorvelOrderOfPlay::TKorvelOrderOfPlay;
  using TKorvelOrderOfPlay::UpdateCellInformation;
  // The text of a cell's first item once filled as for painting.
  QString TextAt(int32_t col, int32_t row) {
    TKorvelTableCell* cell = GetCell(col, row);
    UpdateCellInformation(cell, nullptr);
    return cell->Items().Count() > 0 ? cell->Items().At(0)->Text : QString();
  }
  bool RedAt(int32_t col, int32_t row) {
    TKorvelTableCell* cell = GetCell(col, row);
    UpdateCellInformation(cell, nullptr);
    return cell->Items().At(0)->FontColor == clRed;
  }
  void Click(int32_t col, int32_t row) {
    const TRect rect = CellRect(col, row);
    MouseDown(Qt::LeftButton, Qt::NoModifier, (rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
  }
};

// The fixture's day of two rounds on Centre and Court 2, 2001 in round 1 on Centre.
struct TTableCase {
  TTableCase() : view(*f.t) {
    f.oop->NumRounds = 2;
    view.SetOrderOfPlay(f.oop);
    view.UserInterface = &ui;
    view.SetBounds(1000, 1000);
    view.InitOrderOfPlay();
    cell = view.SelectedOOPItem();
    TOrderOfPlayItem* centre1 = f.oop->OrderOfPlayItems().ItemByCourtRound(f.centre, 1);
    centre1->SetMatch(f.At(2001));
    f.At(2001)->SetPlayTimeFromOOP();
  }
  TOrderOfPlayFixture f;
  TScriptedUserInterface ui;
  TTestOrderOfPlay view;
  TOrderOfPlayItem* cell = nullptr;
};

}  // namespace

TEST(KorvelOrderOfPlay, LayoutHeaderAndLock) {
  TTableCase c;
  EXPECT_EQ(c.view.Rows(), 17);
  EXPECT_EQ(c.view.VisibleCourts().Count(), 2);
  EXPECT_EQ(c.view.TextAt(1, 0), QStringLiteral("Centre"));
  EXPECT_EQ(c.view.TextAt(0, 10), QStringLiteral("2")) << "the round number on line 2";
  EXPECT_EQ(c.view.TextAt(0, 0), QString());
  int key = Qt::Key_L;
  c.view.KeyDown(key, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_TRUE(c.f.oop->Locked);
  EXPECT_EQ(c.view.TextAt(0, 0), QStringLiteral("Locked"));
  c.view.KeyDown(key, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(c.view.TextAt(0, 0), QString());

  c.f.oop->NumRounds = 0;
  c.view.InitOrderOfPlay();
  EXPECT_EQ(c.view.Rows(), 1) << "no rounds: the header row only";
}

TEST(KorvelOrderOfPlay, LinesOfACellAndThePlayerHighlight) {
  TTableCase c;
  EXPECT_EQ(c.view.TextAt(1, 5), QStringLiteral("vs."));
  EXPECT_EQ(c.view.TextAt(1, 13), QString()) << "an empty cell shows nothing";
  // A singles side shows its player on the line of slots 1-2.
  c.view.Click(1, 4);
  EXPECT_EQ(c.view.HighLightPlayer1, c.f.players[0]);
  EXPECT_TRUE(c.view.RedAt(1, 4));
  EXPECT_FALSE(c.view.RedAt(1, 6));
  c.view.Click(1, 5);
  EXPECT_EQ(c.view.HighLightPlayer1, nullptr) << "the \"vs.\" line clears the highlight";
  EXPECT_EQ(c.view.HighLightPlayer2, nullptr);
}

TEST(KorvelOrderOfPlay, MovesGoBlockByBlock) {
  TTableCase c;
  c.view.Click(1, 3);
  int key = Qt::Key_Down;
  c.view.KeyDown(key, Qt::NoModifier);
  EXPECT_EQ(c.view.Row(), 16) << "the last line of the next block";
  key = Qt::Key_Up;
  c.view.KeyDown(key, Qt::NoModifier);
  EXPECT_EQ(c.view.Row(), 1) << "the first line of the block above";
  key = Qt::Key_Right;
  c.view.KeyDown(key, Qt::NoModifier);
  EXPECT_EQ(c.view.Col(), 2);
  key = Qt::Key_Right;
  c.view.KeyDown(key, Qt::NoModifier);
  EXPECT_EQ(c.view.Col(), 2) << "nothing at the edge";
}

TEST(KorvelOrderOfPlay, ClearMatchAndFillRowAskFirst) {
  TTableCase c;
  std::vector<TOrderOfPlayItem*> cleared;
  c.view.OnClearMatch = [&cleared](TOrderOfPlayItem* item) { cleared.push_back(item); };
  c.view.Click(1, 2);
  TOrderOfPlayItem* centre1 = c.view.SelectedOOPItem();
  ASSERT_EQ(centre1->Match(), c.f.At(2001));
  c.ui.ExpectYesNo(QStringLiteral("remove this match from the order of play"), false);
  c.view.ClearMatch();
  EXPECT_EQ(centre1->Match(), c.f.At(2001)) << "No leaves the cell";

  centre1->OrderOfPlayType = 2;
  centre1->Time = 15.0 / 24.0;
  c.ui.ExpectYesNo(QStringLiteral("set the entire row to [Not Before"), true);
  c.view.FillRow();
  EXPECT_EQ(c.f.oop->OrderOfPlayItems().ItemByCourtRound(c.f.court2, 1)->OrderOfPlayType, 2);

  c.ui.ExpectYesNo(QStringLiteral("remove this match"), true);
  c.view.ClearMatch();
  EXPECT_EQ(centre1->Match(), nullptr);
  EXPECT_EQ(c.f.At(2001)->PlayTime(), 0.0);
  EXPECT_EQ(cleared, std::vector<TOrderOfPlayItem*>{centre1});
  EXPECT_TRUE(c.ui.AllUsed());
}

TEST(KorvelOrderOfPlay, PaintsEveryCell) {
  TTableCase c;
  const TDisplayPage page = c.view.Paint();
  EXPECT_GT(page.Items.size(), 20u);
}

TEST(KorvelOrderOfPlay, ThePrintedHeaderNamesTheDay) {
  TTableCase c;
  c.f.t->ClubName = QStringLiteral("Club & Co");
  const std::shared_ptr<const TDisplayPage> header = c.view.PaintHeaderToMetaFile();
  ASSERT_TRUE(header);
  const QString texts = header->Texts().join(QLatin1Char('|'));
  EXPECT_TRUE(texts.contains(QStringLiteral("Order of Play"))) << texts.toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral("Club & Co"))) << texts.toStdString();
}
