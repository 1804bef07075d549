#include "controls/customkorvelgrid.h"
#include "controls/imagelist.h"
#include "foundation/exceptions.h"
#include "foundation/gui/displayreplay.h"
#include "foundation/gui/reportcanvas.h"
#include "tablefixture.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

class TTestGrid : public TCustomKorvelGrid {
 public:
  using TCustomKorvelGrid::DrawCell;
  int Filled = 0;
  bool Selectable = true;

 protected:
  void UpdateCellInformation(TKorvelGridCell*) override { ++Filled; }
  bool CanSelectCell(TKorvelGridCell*) override { return Selectable; }
};

void ShowGrid(TCustomKorvelGrid& grid, int32_t width, int32_t height) {
  grid.SetHasParent(true);
  grid.SetBounds(width, height);
  grid.SetShowing(true);
}

TEST(KorvelGrid, NewGrid) {
  TTestGrid grid;
  EXPECT_EQ(grid.KorvelGridCells().Count(), 100);
  EXPECT_EQ(grid.ColWidths().Count(), 0);
  EXPECT_EQ(grid.RowHeights().Count(), 0);
  for (int32_t i = 0; i < 10; ++i) {
    EXPECT_EQ(grid.ColWidth(i), 30);
    EXPECT_EQ(grid.RowHeight(i), 20);
  }
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.LeftCol(), 1);
  EXPECT_EQ(grid.TopRow(), 1);
  EXPECT_EQ(grid.Selection, (TRect{1, 1, 1, 1}));
  EXPECT_EQ(grid.SelectionColor(), BlendColorToWhite(clHighlight, 70));
  EXPECT_TRUE(grid.RightClickSelect);
  EXPECT_FALSE(grid.MultiSelect);
  EXPECT_EQ(grid.TotalColWidth(), 300);
  EXPECT_EQ(grid.GetCell(3, 7)->Col(), 3);
  EXPECT_EQ(grid.GetCell(3, 7)->Row(), 7);
}

TEST(KorvelGrid, ColumnsAndRowsRebuildTheCells) {
  TTestGrid grid;
  grid.GetCell(2, 2)->Tag = 5;
  grid.SetColumns(12);
  EXPECT_EQ(grid.ColWidths().Count(), 12);
  EXPECT_EQ(grid.KorvelGridCells().Count(), 120);
  EXPECT_EQ(grid.GetCell(2, 2)->Tag, 0);
  EXPECT_EQ(grid.GetCell(11, 9)->Col(), 11);
  grid.SetColWidth(11, 50);
  grid.SetLeftCol(3);
  grid.SetColumns(5);
  EXPECT_EQ(grid.ColWidths().Count(), 12) << "the width list never shrinks";
  EXPECT_EQ(grid.ColWidths()[11], 50);
  EXPECT_EQ(grid.KorvelGridCells().Count(), 50);
  EXPECT_EQ(grid.LeftCol(), 3);
  grid.SetColumns(12);
  grid.SetLeftCol(8);
  grid.SetColumns(5);
  EXPECT_EQ(grid.LeftCol(), 4);
  grid.SetRows(3);
  EXPECT_EQ(grid.KorvelGridCells().Count(), 15);
  EXPECT_EQ(grid.RowHeights().Count(), 3) << "the height list starts when Rows is first assigned";
}

TEST(KorvelGrid, CellAddressing) {
  TTestGrid grid;
  EXPECT_EQ(grid.GetCell(10, 0), nullptr);
  EXPECT_EQ(grid.GetCell(0, 10), nullptr);
  EXPECT_THROW(grid.GetCell(-1, 1), ERangeError);
  EXPECT_THROW(grid.GetCell(1, -1), ERangeError);
  grid.GetCell(1, 1)->Tag = 3;
  grid.SetCell(1, 1, grid.GetCell(2, 2));
  EXPECT_EQ(grid.GetCell(1, 1)->Tag, 3);
}

TEST(KorvelGrid, WidthsAndHeights) {
  TTestGrid grid;
  grid.SetColWidth(3, 40);  // before Columns was assigned the list is filled up to it
  EXPECT_EQ(grid.ColWidth(3), 40);
  EXPECT_EQ(grid.ColWidth(2), 30);
  grid.SetColWidth(10, 99);  // at or beyond Columns: ignored
  EXPECT_EQ(grid.ColWidth(10), 30);
  grid.SetRowHeight(9, 33);
  EXPECT_EQ(grid.RowHeight(9), 33);
  grid.SetDefaultColWidth(50);
  EXPECT_EQ(grid.ColWidth(3), 40) << "entries stay";
  EXPECT_EQ(grid.ColWidth(2), 30);
  EXPECT_EQ(grid.ColWidth(8), 50) << "beyond the list: the default";
}

TEST(KorvelGrid, FixedLeftAndTop) {
  const struct {
    const char* name;
    int32_t fixed;
    int32_t left;
    int32_t expectedFixed;
    int32_t expectedLeft;
  } cases[] = {
      {"taken", 2, 5, 2, 5},
      {"negative fixed ignored", -1, 5, 1, 5},
      {"fixed beyond the columns ignored", 11, 5, 1, 5},
      {"left at the fixed columns", 3, 2, 3, 3},
      {"negative left keeps the old one", 1, -2, 1, 1},
      {"zero fixed", 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    TTestGrid grid;
    grid.SetFixedCols(c.fixed);
    grid.SetLeftCol(c.left);
    EXPECT_EQ(grid.FixedCols(), c.expectedFixed) << c.name;
    EXPECT_EQ(grid.LeftCol(), c.expectedLeft) << c.name;
  }
  TTestGrid grid;
  grid.SetFixedRows(0);
  grid.SetTopRow(0);
  EXPECT_EQ(grid.TopRow(), 1) << "a top row must be above 0";
}

// Columns 30 wide and rows 20 high in a 200 x 150 window.
TEST(KorvelGrid, ItemAtSearchesAllButTheFixedCorner) {
  TTestGrid grid;
  ShowGrid(grid, 200, 150);
  const struct {
    const char* name;
    int32_t x, y;
    int32_t col, row;  // -1: none
  } cases[] = {
      {"fixed corner", 5, 5, -1, -1},
      {"fixed row", 40, 5, 1, 0},
      {"fixed column", 5, 25, 0, 1},
      {"scrolled cell", 45, 25, 1, 1},
      {"right edge belongs to the next column", 60, 25, 2, 1},
      {"bottom edge belongs to the next row", 45, 40, 1, 2},
      {"beyond the last row", 45, 201, -1, -1},
  };
  for (const auto& c : cases) {
    TKorvelGridCell* cell = grid.ItemAt(c.x, c.y);
    if (c.col < 0) {
      EXPECT_EQ(cell, nullptr) << c.name;
    }
    else
      EXPECT_EQ(cell, grid.GetCell(c.col, c.row)) << c.name;
  }
  EXPECT_EQ(grid.RowAt(40), 1) << "both edges count: the upper row first";
  EXPECT_EQ(grid.RowAt(5), 0);
  EXPECT_EQ(grid.RowAt(1000), -1);
}

TEST(KorvelGrid, Clicks) {
  const struct {
    const char* name;
    bool rightClickSelect;
    Qt::MouseButton button;
    QPoint at;
    int32_t col, row;
    int downs;
  } cases[] = {
      {"left click selects", true, Qt::LeftButton, {75, 45}, 2, 2, 1},
      {"right click selects too", true, Qt::RightButton, {75, 45}, 2, 2, 1},
      {"fixed corner: nothing, not even OnMouseDown", true, Qt::LeftButton, {5, 5}, 1, 1, 0},
      {"right click without RightClickSelect only fires", false, Qt::RightButton, {75, 45}, 1, 1, 1},
  };
  for (const auto& c : cases) {
    TTestGrid grid;
    ShowGrid(grid, 200, 150);
    grid.RightClickSelect = c.rightClickSelect;
    int downs = 0;
    grid.OnMouseDown = [&](TCustomKorvelGrid*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t) {
      ++downs;
    };
    grid.MouseDown(c.button, {}, c.at.x(), c.at.y());
    EXPECT_EQ(grid.Col(), c.col) << c.name;
    EXPECT_EQ(grid.Row(), c.row) << c.name;
    EXPECT_EQ(downs, c.downs) << c.name;
  }
}

TEST(KorvelGrid, ChangeFiresOncePerClickAndAfterEveryMove) {
  TTestGrid grid;
  ShowGrid(grid, 400, 300);
  int changes = 0;
  grid.OnChange = [&](TCustomKorvelGrid*) { ++changes; };
  grid.MouseDown(Qt::LeftButton, {}, 75, 45);
  EXPECT_EQ(changes, 1);
  grid.MouseDown(Qt::LeftButton, {}, 75, 45);  // already current
  EXPECT_EQ(changes, 1);
  grid.SetCol(9);
  int key = Qt::Key_Right;
  grid.KeyDown(key, {});
  EXPECT_EQ(grid.Col(), 9) << "SetCol(Columns) is lowered again";
  EXPECT_EQ(changes, 3) << "and still reports a change";
}

TEST(KorvelGrid, DragSelectsAndShadesACheckerboard) {
  TTestGrid grid;
  ShowGrid(grid, 400, 300);
  grid.MultiSelect = true;
  grid.SetDrawSelection(true);
  // Cell (2, 3) spans 60..90 by 60..80; cell (5, 6) 150..180 by 120..140.
  grid.MouseDown(Qt::LeftButton, {}, 70, 70);
  EXPECT_TRUE(grid.MouseIsDown());
  grid.MouseMove({}, 160, 130);
  grid.MouseUp(Qt::LeftButton, {}, 160, 130);
  EXPECT_FALSE(grid.MouseIsDown());
  EXPECT_EQ(grid.Selection, (TRect{2, 3, 5, 6}));
  TDisplayPage page = grid.Paint();
  auto shade = ItemsOf(page, TDisplayItem::Checkerboard);
  ASSERT_EQ(shade.size(), 1u);
  EXPECT_EQ(shade[0].Box, QRect(QPoint(60, 60), QPoint(178, 138)));

  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  ReplayPage(painter, page);
  painter.end();
  QString row;
  for (int x = 100; x < 108; ++x)
    row += image.pixelColor(x, 101) == QColor(Qt::black) ? u'#' : u'.';
  EXPECT_EQ(row, QStringLiteral(".#.#.#.#")) << "black where x + y is even";

  // Without MultiSelect a drag selects nothing more.
  TTestGrid single;
  ShowGrid(single, 400, 300);
  single.MouseDown(Qt::LeftButton, {}, 70, 70);
  single.MouseMove({}, 160, 130);
  EXPECT_EQ(single.Selection, (TRect{2, 3, 2, 3}));
}

TEST(KorvelGrid, ShadeIsClippedAtTheFirstScrolledColumnAndRow) {
  TTestGrid grid;
  ShowGrid(grid, 400, 300);
  grid.SetDrawSelection(true);
  grid.SetLeftCol(2);
  grid.SetTopRow(3);
  grid.Selection = TRect{1, 1, 4, 5};
  auto shade = ItemsOf(grid.Paint(), TDisplayItem::Checkerboard);
  ASSERT_EQ(shade.size(), 1u);
  // Column 2 now starts at 30 and row 3 at 20; columns 1 and rows 1..2 lie hidden.
  EXPECT_EQ(shade[0].Box, QRect(QPoint(30, 20), QPoint(118, 78)));
}

TEST(KorvelGrid, Keys) {
  const struct {
    const char* name;
    int key;
    int32_t fixedCols;
    QPoint start;
    QPoint expected;
  } cases[] = {
      {"home goes to column 1 whatever FixedCols", Qt::Key_Home, 3, {5, 4}, {1, 4}},
      {"page up does nothing", Qt::Key_PageUp, 1, {5, 4}, {5, 4}},
      {"page down does nothing", Qt::Key_PageDown, 1, {5, 4}, {5, 4}},
      {"end does nothing", Qt::Key_End, 1, {5, 4}, {5, 4}},
      {"left", Qt::Key_Left, 1, {5, 4}, {4, 4}},
      {"left stops at the fixed columns", Qt::Key_Left, 1, {1, 4}, {1, 4}},
      {"up", Qt::Key_Up, 1, {5, 4}, {5, 3}},
      {"down", Qt::Key_Down, 1, {5, 4}, {5, 5}},
      {"down stops at the last row", Qt::Key_Down, 1, {5, 9}, {5, 9}},
  };
  for (const auto& c : cases) {
    TTestGrid grid;
    grid.SetFixedCols(c.fixedCols);
    grid.SetCol(c.start.x());
    grid.SetRow(c.start.y());
    int key = c.key;
    grid.KeyDown(key, {});
    EXPECT_EQ(QPoint(grid.Col(), grid.Row()), c.expected) << c.name;
  }
}

TEST(KorvelGrid, SetRowNeverGoesAboveRowOne) {
  for (int32_t fixedRows : {1, 0}) {
    TTestGrid grid;
    grid.SetFixedRows(fixedRows);
    grid.SetRow(0);
    EXPECT_EQ(grid.Row(), 1) << fixedRows;
    EXPECT_EQ(grid.Selection, (TRect{1, 1, 1, 1}));
  }
}

// Without scroll bars 198 pixels are available: column 8 fits once LeftCol is 4.
TEST(KorvelGrid, SetColScrollsByWholeColumns) {
  TTestGrid grid;
  grid.SetScrollBars(ssNone);
  grid.SetBounds(200, 150);
  grid.SetCol(8);
  EXPECT_EQ(grid.LeftCol(), 4);
  grid.SetCol(2);
  EXPECT_EQ(grid.LeftCol(), 2);
  // A fixed column wider than the window scrolls nothing and does not hang.
  TTestGrid narrow;
  narrow.SetBounds(20, 20);
  narrow.SetCol(0);
  EXPECT_EQ(narrow.Col(), 0);
  EXPECT_EQ(narrow.LeftCol(), 1);
}

// 20 columns of 30 in 200 pixels: 200 - 4 - 30 leaves room for five columns from the end.
TEST(KorvelGrid, ScrollRangesCountColumnsAndRows) {
  TTestGrid grid;
  grid.SetColumns(20);
  grid.SetRows(20);
  grid.SetScrollBars(ssHorizontal);
  ShowGrid(grid, 200, 150);
  EXPECT_EQ(grid.HorzScrollBar().Min, 1);
  EXPECT_EQ(grid.HorzScrollBar().Max, 19);
  EXPECT_EQ(grid.HorzScrollBar().Page, 5);
  grid.ScrollMessage(sbHorizontal, scLineDown);
  EXPECT_EQ(grid.LeftCol(), 2);
  grid.ScrollMessage(sbHorizontal, scPageDown);
  EXPECT_EQ(grid.LeftCol(), 7);
  grid.ScrollMessage(sbHorizontal, scTrack, 100);
  EXPECT_EQ(grid.LeftCol(), 15) << "the last page starts at 19 - 5 + 1";
  grid.SetCol(3);
  EXPECT_EQ(grid.HorzScrollBar().Position, 3) << "the bar follows LeftCol";
}

TEST(KorvelGrid, DraggingOntoTheLastVisibleColumnScrollsRight) {
  TTestGrid grid;
  grid.SetColumns(20);
  grid.SetScrollBars(ssNone);
  ShowGrid(grid, 200, 150);
  grid.MultiSelect = true;
  grid.MouseDown(Qt::LeftButton, {}, 45, 25);
  const TCustomKorvelGrid::TVisibleRange range = grid.GetVisibleRange();
  const int32_t x = grid.ColLeft(range.LastCol) + 5;
  grid.MouseMove({}, x, 25);
  EXPECT_EQ(grid.LeftCol(), 2);
  EXPECT_EQ(grid.Selection, (TRect{1, 1, range.LastCol, 1}));
}

TEST(KorvelGrid, PaintsOnlyVisibleCells) {
  TTestGrid grid;
  grid.SetColumns(40);
  grid.SetRows(40);
  grid.SetScrollBars(ssNone);
  grid.SetBounds(200, 100);
  grid.Paint();
  const TCustomKorvelGrid::TVisibleRange range = grid.GetVisibleRange();
  const int32_t cols = range.LastFixedCol + 1 + range.LastCol - grid.LeftCol() + 1;
  const int32_t rows = range.LastFixedRow + 1 + range.LastRow - grid.TopRow() + 1;
  EXPECT_EQ(grid.Filled, cols * rows);
  EXPECT_EQ(cols, 7);  // 0..6 start left of 196
  EXPECT_EQ(rows, 5);  // 0..4 start above 100
}

TEST(KorvelGridPainting, MarksFramesTextAndImages) {
  TImageList images(16, 16);
  QImage red(16, 16, QImage::Format_ARGB32);
  red.fill(Qt::red);
  images.Add(red);
  TTestGrid grid;
  grid.SetImages(&images);
  TKorvelGridCell* cell = grid.GetCell(2, 2);
  cell->Indicator = cell->Indicator2 = cell->Indicator3 = cell->ShowBottomRightColor = true;
  cell->BottomRightColor = Qt::cyan;
  cell->FrameLeft = cell->FrameRight = cell->FrameTop = cell->FrameBottom = true;
  TKorvelGridCellItem* item = cell->Items().Add();
  item->Text = QStringLiteral("9");
  item->MultiLine = false;
  item->HorizontalAlignment = haRight;
  item->VerticalAlignment = vaBottom;
  item->ImageIndex = 0;
  TDisplayPage page;
  page.Dpi = 96;
  TReportCanvas canvas(&page, 96);
  grid.DrawCell(canvas, TRect{60, 40, 90, 60}, 2, 2);

  auto marks = ItemsOf(page, TDisplayItem::Polygon);
  ASSERT_EQ(marks.size(), 4u);
  EXPECT_EQ(marks[0].Points, QPolygon({QPoint(89, 40), QPoint(60, 59), QPoint(89, 59)}));
  EXPECT_EQ(marks[0].FillColor, QColor(Qt::cyan));
  EXPECT_EQ(marks[1].FillColor, clRed);
  EXPECT_EQ(marks[2].Points, QPolygon({QPoint(60, 40), QPoint(64, 40), QPoint(60, 44)}));
  EXPECT_EQ(marks[2].FillColor, QColor(0xDB, 0x87, 0x00));
  EXPECT_EQ(marks[3].Points, QPolygon({QPoint(84, 58), QPoint(88, 58), QPoint(88, 54)}));
  EXPECT_EQ(marks[3].FillColor, clFuchsia);

  auto texts = ItemsOf(page, TDisplayItem::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Flags, dtNoPrefix | dtSingleLine | dtRight);
  EXPECT_EQ(texts[0].Box.left(), 61);
  EXPECT_EQ(texts[0].Box.right(), 88);
  EXPECT_EQ(texts[0].Box.bottom(), 58);

  auto pictures = ItemsOf(page, TDisplayItem::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].Box, QRect(73, 44, 16, 16));

  auto lines = ItemsOf(page, TDisplayItem::Line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].From, QPoint(60, 40));
  EXPECT_EQ(lines[0].To, QPoint(60, 60));
  EXPECT_EQ(lines[3].From, QPoint(60, 59));
  EXPECT_EQ(lines[3].To, QPoint(90, 59));
  EXPECT_EQ(lines[0].Color, QColor(0xE0, 0xE0, 0xE0));
}

}  // namespace
