#include "controls/cellcontrolview.h"
#include "controls/customkorvelgrid.h"
#include "tablefixture.h"
#include "widgetartifacts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

// A table of 30 rows by 20 cells, each cell named by its place, shown in a 320 x 220 view.
class KorvelTableView : public ::testing::Test {
 protected:
  KorvelTableView() {
    LayOutGrid(Table, 30, 20, 40);
    for (int32_t r = 0; r < 30; ++r)
      for (int32_t c = 0; c < 20; ++c) {
        TKorvelTableCell* cell = Table.GetCell(c, r);
        cell->FrameBottom = cell->FrameRight = true;
        cell->Items().Add()->Text = QStringLiteral("%1,%2").arg(c).arg(r);
        if (r == 0 || c == 0)
          cell->Color = QColor(0xDD, 0xDD, 0xDD);
      }
    Table.GetCell(3, 3)->Color = Qt::yellow;
    Table.GetCell(4, 3)->Progress = 50;
    Table.GetCell(5, 3)->Indicator = true;
    View.SetControl(&Table);
    View.resize(320, 220);
    View.show();
    QApplication::processEvents();
  }
  ~KorvelTableView() override { View.SetControl(nullptr); }

  TTestTable Table;
  TCellControlView View;
};

TEST_F(KorvelTableView, PassesSizeAndScrollBars) {
  EXPECT_EQ(Table.Width(), 320);
  EXPECT_EQ(Table.ClientWidth(), View.viewport()->width());
  EXPECT_TRUE(Table.Showing());
  EXPECT_GT(View.horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(View.verticalScrollBar()->maximum(), 0);
  View.horizontalScrollBar()->setValue(50);
  EXPECT_EQ(Table.HorzScrollBar().Position, 50);
  EXPECT_EQ(Table.HOffset(), 50);
  // The table scrolls a column into view and the bar follows.
  Table.SetCol(19);
  EXPECT_EQ(View.horizontalScrollBar()->value(), Table.HorzScrollBar().Position);
  EXPECT_GT(Table.HorzScrollBar().Position, 50);
}

// A window may destroy its control before the view it owns as a child widget: the view lets
// go of it and does not reach into it again.
TEST(CellControlViewOwnership, AControlGoneFirstIsLetGo) {
  TCellControlView view;
  {
    TTestTable table;
    LayOutGrid(table, 2, 2, 40);
    view.SetControl(&table);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.Control(), &table);
  }
  EXPECT_EQ(view.Control(), nullptr);
  view.update();
  QApplication::processEvents();
}

TEST_F(KorvelTableView, KeysReachTheTable) {
  QTest::keyClick(&View, Qt::Key_Down);
  QTest::keyClick(&View, Qt::Key_Right);
  EXPECT_EQ(Table.Row(), 2);
  EXPECT_EQ(Table.Col(), 2);
  QTest::keyClick(&View, Qt::Key_5);
  EXPECT_EQ(Table.Zoom(), 50);
  QTest::keyClick(&View, Qt::Key_Home);
  EXPECT_EQ(Table.Col(), 1);
  EXPECT_EQ(Table.Row(), 1);
}

TEST_F(KorvelTableView, ClicksWheelAndFocus) {
  // Viewport (100, 50) is inside cell (2, 2): columns are 40 wide and rows 20 high.
  QTest::mouseClick(View.viewport(), Qt::LeftButton, {}, QPoint(100, 50));
  EXPECT_EQ(Table.Col(), 2);
  EXPECT_EQ(Table.Row(), 2);
  EXPECT_EQ(Table.Selection(), (TRect{2, 2, 2, 2}));
  EXPECT_TRUE(View.hasFocus());
  EXPECT_TRUE(Table.Focused());

  QWheelEvent down(QPointF(50, 50), View.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(View.viewport(), &down);
  EXPECT_EQ(Table.Row(), 3);
  EXPECT_TRUE(down.isAccepted());

  // At zoom 50 a point is twice as far into the table: (110, 55) is (220, 110).
  Table.SetZoom(50);
  ASSERT_EQ(Table.HOffset(), 0);
  ASSERT_EQ(Table.VOffset(), 0);
  QTest::mouseClick(View.viewport(), Qt::LeftButton, {}, QPoint(110, 55));
  EXPECT_EQ(Table.Col(), 5);
  EXPECT_EQ(Table.Row(), 5);
}

TEST_F(KorvelTableView, DragsReachTheTable) {
  QPoint overAt, droppedAt;
  Table.OnDragOver = [&](TCustomKorvelTable*, QObject*, int32_t x, int32_t y, bool& accept) {
    overAt = QPoint(x, y);
    accept = true;
  };
  Table.OnDragDrop = [&](TCustomKorvelTable*, QObject*, int32_t x, int32_t y) { droppedAt = QPoint(x, y); };
  QMimeData data;
  // A drag is delivered where its entry was accepted.
  QDragEnterEvent enter(QPoint(50, 50), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(View.viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDragMoveEvent move(QPoint(60, 70), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(View.viewport(), &move);
  EXPECT_EQ(overAt, QPoint(60, 70));
  EXPECT_TRUE(move.isAccepted());
  QDropEvent drop(QPointF(61, 71), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(View.viewport(), &drop);
  EXPECT_EQ(droppedAt, QPoint(61, 71));
}

TEST_F(KorvelTableView, PaintsTheCells) {
  QImage shot = KeepGrab(View, QStringLiteral("korveltableview"));
  ASSERT_FALSE(shot.isNull());
  const QPoint origin = View.viewport()->mapTo(&View, QPoint(0, 0));
  // Cell (3, 3) spans 120..160 by 60..80 in the viewport.
  EXPECT_EQ(shot.pixelColor(origin + QPoint(150, 75)), QColor(Qt::yellow));
  Table.SetZoom(50);
  shot = KeepGrab(View, QStringLiteral("korveltableview_zoom50"));
  EXPECT_EQ(shot.pixelColor(origin + QPoint(75, 37)), QColor(Qt::yellow));
}

}  // namespace

namespace {

class TViewGrid : public TCustomKorvelGrid {
 protected:
  void UpdateCellInformation(TKorvelGridCell* cell) override {
    if (cell->Items().Count() == 0)
      cell->Items().Add();
    cell->Items()[0]->Text = QStringLiteral("%1").arg(cell->Col() * 100 + cell->Row());
    cell->Color = cell->Col() == 0 || cell->Row() == 0 ? QColor(0xDD, 0xDD, 0xDD) : clWindow;
    cell->FrameRight = cell->FrameBottom = true;
    cell->Indicator2 = cell->Col() == 4 && cell->Row() == 4;
  }
};

// A 20 x 20 grid in a 320 x 220 view.
class KorvelGridView : public ::testing::Test {
 protected:
  KorvelGridView() {
    Grid.SetColumns(20);
    Grid.SetRows(20);
    Grid.MultiSelect = true;
    Grid.SetDrawSelection(true);
    View.SetControl(&Grid);
    View.resize(320, 220);
    View.show();
    QApplication::processEvents();
  }
  ~KorvelGridView() override { View.SetControl(nullptr); }

  TViewGrid Grid;
  TCellControlView View;
};

TEST_F(KorvelGridView, KeysClicksWheelAndDrag) {
  QTest::keyClick(&View, Qt::Key_Down);
  EXPECT_EQ(Grid.Row(), 2);
  QTest::keyClick(&View, Qt::Key_Home);
  EXPECT_EQ(Grid.Col(), 1);
  // Columns are 30 wide and rows 20 high: (75, 45) is cell (2, 2).
  QTest::mouseClick(View.viewport(), Qt::LeftButton, {}, QPoint(75, 45));
  EXPECT_EQ(Grid.Col(), 2);
  EXPECT_EQ(Grid.Row(), 2);
  QWheelEvent down(QPointF(50, 50), View.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(View.viewport(), &down);
  EXPECT_EQ(Grid.Row(), 3);

  QTest::mousePress(View.viewport(), Qt::LeftButton, {}, QPoint(70, 70));
  QMouseEvent move(QEvent::MouseMove, QPointF(160, 130), View.viewport()->mapToGlobal(QPointF(160, 130)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(View.viewport(), &move);
  QTest::mouseRelease(View.viewport(), Qt::LeftButton, {}, QPoint(160, 130));
  EXPECT_EQ(Grid.Selection, (TRect{2, 3, 5, 6}));
  EXPECT_FALSE(Grid.MouseIsDown());

  int doubles = 0;
  Grid.OnDblClick = [&](TCustomKorvelGrid*) { ++doubles; };
  QTest::mouseDClick(View.viewport(), Qt::LeftButton, {}, QPoint(75, 45));
  EXPECT_EQ(doubles, 1);
}

TEST_F(KorvelGridView, ScrollBarMovesWholeColumns) {
  ASSERT_TRUE(View.horizontalScrollBar()->maximum() > View.horizontalScrollBar()->minimum());
  View.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(Grid.LeftCol(), 2);
  EXPECT_EQ(View.horizontalScrollBar()->value(), 2);
}

TEST_F(KorvelGridView, PaintsTheSelectionShade) {
  Grid.Selection = TRect{2, 3, 5, 6};
  QImage shot = KeepGrab(View, QStringLiteral("korvelgridview"));
  const QPoint origin = View.viewport()->mapTo(&View, QPoint(0, 0));
  // Inside the shade every other point is black.
  const QColor a = shot.pixelColor(origin + QPoint(101, 101));
  const QColor b = shot.pixelColor(origin + QPoint(102, 101));
  EXPECT_TRUE((a == QColor(Qt::black)) != (b == QColor(Qt::black)));
}

}  // namespace
