#include "controls/customkorveltable.h"
#include "foundation/exceptions.h"
#include "tablefixture.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(KorvelTable, CreationValues) {
  TTestTable table;
  EXPECT_EQ(table.Rows(), 0);
  EXPECT_EQ(table.Col(), 1);
  EXPECT_EQ(table.Row(), 1);
  EXPECT_EQ(table.Selection(), (TRect{1, 1, 1, 1}));
  EXPECT_EQ(table.FixedCols(), 1);
  EXPECT_EQ(table.FixedRows(), 1);
  EXPECT_EQ(table.Zoom(), 100);
  EXPECT_EQ(table.PrintZoom(), 100);
  EXPECT_EQ(table.BorderWidth(), 5);
  EXPECT_EQ(table.ScrollBars(), ssBoth);
  EXPECT_EQ(table.BorderStyle(), bsSingle);
  EXPECT_EQ(table.SelectionColor(), QColor(0xB7, 0xD3, 0xEF));
  EXPECT_EQ(table.Width(), 100);
  EXPECT_EQ(table.Height(), 100);
  EXPECT_FALSE(table.PrintColor);
  EXPECT_EQ(table.TotalColWidth(), 0);
  EXPECT_EQ(table.TotalRowHeight(), 0);

  table.SetRows(1);
  TKorvelTableRow* row = table.KorvelTableRows()[0];
  EXPECT_EQ(row->Height, 20);
  EXPECT_EQ(row->Cols(), 0);
  row->SetCols(1);
  TKorvelTableCell* cell = table.GetCell(0, 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->Width(), 30);
  EXPECT_EQ(cell->Color, clWindow);
  EXPECT_EQ(cell->HeaderColor, clBlack);
  EXPECT_EQ(cell->BottomPenStyle, psSolid);
  EXPECT_TRUE(cell->Visible);
  TKorvelTableCellItem* item = cell->Items().Add();
  EXPECT_EQ(item->ImageIndex, -1);
  EXPECT_EQ(item->StateIndex, -1);
  EXPECT_EQ(item->FontSize, 8);
  EXPECT_TRUE(item->MultiLine);
  EXPECT_FALSE(item->BackColor.isValid());
  EXPECT_EQ(item->HorizontalAlignment, haLeft);
  EXPECT_EQ(item->HorizontalImageAlignment, haCenter);
  EXPECT_EQ(item->VerticalAlignment, vaTop);
}

TEST(KorvelTable, RowsColsAndCellAddressing) {
  TTestTable table;
  LayOut(table, {{30, 100}, {30, 60, 40}});
  EXPECT_EQ(table.GetCell(2, 1)->Col(), 2);
  EXPECT_EQ(table.GetCell(2, 1)->Row(), 1);
  EXPECT_EQ(table.GetCell(2, 0), nullptr);
  EXPECT_EQ(table.GetCell(-1, 0), nullptr);
  EXPECT_EQ(table.GetCell(0, 2), nullptr);
  EXPECT_EQ(table.GetCell(0, -1), nullptr);
  EXPECT_THROW(table.KorvelTableRows()[5], ERangeError);

  // Shrinking a row deletes from the end; growing appends default cells.
  TKorvelTableRow* row = table.KorvelTableRows()[1];
  row->KorvelTableCells()[0]->Tag = 7;
  row->SetCols(1);
  row->SetCols(2);
  EXPECT_EQ(table.GetCell(0, 1)->Tag, 7);
  EXPECT_EQ(table.GetCell(1, 1)->Width(), 30);

  // Assigning a cell copies nothing, in range or out of it.
  table.GetCell(0, 0)->Tag = 1;
  table.SetCell(0, 0, table.GetCell(0, 1));
  table.SetCell(9, 9, table.GetCell(0, 1));
  EXPECT_EQ(table.GetCell(0, 0)->Tag, 1);

  table.SetRows(-4);
  EXPECT_EQ(table.Rows(), 0);
}

TEST(KorvelTable, InvisibleCellHasNoWidth) {
  TTestTable table;
  LayOut(table, {{40, 30, 50}, {40, 30, 50}});
  TKorvelTableCell* hidden = table.GetCell(1, 0);
  hidden->Visible = false;
  EXPECT_EQ(hidden->Width(), 0);
  EXPECT_EQ(table.KorvelTableRows()[0]->Width(), 90);
  EXPECT_EQ(table.TotalColWidth(), 120);
  EXPECT_EQ(table.CellRect(2, 0).Left, 40);

  // Not painted, and ItemAt finds it only on its own left edge when nothing before matched:
  // cell 0 ends on that edge and is found first.
  table.Paint();
  EXPECT_EQ(table.ItemAt(40, 5), table.GetCell(0, 0));
  EXPECT_EQ(table.ItemAt(41, 5), table.GetCell(2, 0));
  TTestTable first;
  LayOut(first, {{30, 30}});
  first.GetCell(0, 0)->Visible = false;
  EXPECT_EQ(first.ItemAt(0, 5), first.GetCell(0, 0));
  EXPECT_EQ(first.ItemAt(1, 5), first.GetCell(1, 0));
}

TEST(KorvelTable, FixedColsAndFixedRows) {
  TTestTable table;
  LayOutGrid(table, 3, 3);
  table.SetFixedCols(0);
  EXPECT_EQ(table.FixedCols(), 1);
  const struct {
    int32_t value;
    int32_t expected;
  } cases[] = {{2, 2}, {-1, 2}, {4, 2}, {3, 3}, {0, 0}};
  for (const auto& c : cases) {
    table.SetFixedRows(c.value);
    EXPECT_EQ(table.FixedRows(), c.expected) << c.value;
  }
}

TEST(KorvelTable, ZoomIsClamped) {
  const struct {
    int32_t value;
    int32_t expected;
  } cases[] = {{5, 10}, {150, 100}, {50, 50}, {10, 10}, {100, 100}};
  for (const auto& c : cases) {
    TTestTable table;
    table.SetZoom(c.value);
    EXPECT_EQ(table.Zoom(), c.expected) << c.value;
  }
}

TEST(KorvelTable, ZoomKeys) {
  const struct {
    const char* name;
    int32_t start;
    int key;
    Qt::KeyboardModifiers modifiers;
    int32_t expected;
  } cases[] = {
      {"1 gives 10", 100, Qt::Key_1, {}, 10},
      {"9 gives 90", 100, Qt::Key_9, {}, 90},
      {"0 gives 100", 30, Qt::Key_0, {}, 100},
      {"plus at 100 stays 100", 100, Qt::Key_Plus, {}, 100},
      {"keypad plus", 50, Qt::Key_Plus, Qt::KeypadModifier, 60},
      {"equals key", 50, Qt::Key_Equal, {}, 60},
      {"minus", 50, Qt::Key_Minus, {}, 40},
      {"keypad minus at 10 stays 10", 10, Qt::Key_Minus, Qt::KeypadModifier, 10},
      {"keypad digit is no zoom key", 100, Qt::Key_5, Qt::KeypadModifier, 100},
  };
  for (const auto& c : cases) {
    TTestTable table;
    table.SetZoom(c.start);
    int key = c.key;
    int reported = 0;
    table.OnKeyDown = [&](TCustomKorvelTable*, int& k, Qt::KeyboardModifiers) { reported = k; };
    table.KeyDown(key, c.modifiers);
    EXPECT_EQ(table.Zoom(), c.expected) << c.name;
    EXPECT_EQ(reported, c.key) << c.name << ": every key reaches OnKeyDown";
  }
}

TEST(KorvelTable, ItemAtIncludesBothEdgesAndTheFirstMatchWins) {
  TTestTable table;
  LayOut(table, {{30, 40, 50}, {30, 40, 50}, {30, 40}});
  const struct {
    const char* name;
    int32_t x, y;
    int32_t col, row;  // -1: none
  } cases[] = {
      {"inside", 50, 30, 1, 1},
      {"shared vertical border belongs to the left cell", 30, 5, 0, 0},
      {"shared horizontal border belongs to the upper row", 35, 20, 1, 0},
      {"bottom edge of the last row", 35, 60, 1, 2},
      {"right edge of a row", 120, 5, 2, 0},
      {"past a short row's end continues below", 100, 40, 2, 1},
      {"past the last row", 5, 61, -1, -1},
      {"past every row's end", 121, 5, -1, -1},
  };
  for (const auto& c : cases) {
    TKorvelTableCell* cell = table.ItemAt(c.x, c.y);
    if (c.col < 0) {
      EXPECT_EQ(cell, nullptr) << c.name;
    } else {
      EXPECT_EQ(cell, table.GetCell(c.col, c.row)) << c.name;
    }
  }
}

// 30 rows of 20 cells of 30 pixels at zoom 50, scrolled: client (100, 40) is the unzoomed
// point (200, 80) plus the unzoomed offsets, here 40 across and 20 down.
TEST(KorvelTable, ClickAtZoomFiftyCountsTheScrollOffsets) {
  TTestTable table;
  LayOutGrid(table, 30, 20);
  table.SetZoom(50);
  Show(table, 200, 150);
  table.ScrollMessage(sbHorizontal, scTrack, 20);
  table.ScrollMessage(sbVertical, scTrack, 10);
  ASSERT_EQ(table.HOffset(), 40);
  ASSERT_EQ(table.VOffset(), 20);
  // Unzoomed (200, 80): row r > 0 starts at 20 r - 20 and column c > 0 at 30 c - 40.
  table.MouseDown(Qt::LeftButton, {}, 100, 40);
  EXPECT_EQ(table.Col(), 7);  // 170..200: the border point belongs to the left cell
  EXPECT_EQ(table.Row(), 4);  // 60..80
  EXPECT_EQ(table.Selection(), (TRect{7, 4, 7, 4}));
  // The fixed column does not move with the scroll position.
  EXPECT_EQ(table.ItemAt(10, 40), table.GetCell(0, 4));
}

TEST(KorvelTable, RefusedClickStillSetsSelectionAndFiresMouseDown) {
  TTestTable table;
  LayOutGrid(table, 4, 4);
  table.Selectable = false;
  int changes = 0, downs = 0;
  table.OnChange = [&](TCustomKorvelTable*) { ++changes; };
  table.OnMouseDown = [&](TCustomKorvelTable*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t) {
    ++downs;
  };
  table.MouseDown(Qt::LeftButton, {}, 75, 45);
  EXPECT_EQ(table.Col(), 1);
  EXPECT_EQ(table.Row(), 1);
  EXPECT_EQ(table.Selection(), (TRect{2, 2, 2, 2}));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(downs, 1);
  // OnMouseDown fires also where no cell is.
  table.MouseDown(Qt::RightButton, {}, 500, 500);
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(table.Selection(), (TRect{2, 2, 2, 2}));
}

TEST(KorvelTable, SetColRowClampsTheColumnAgainstTheRowItLeaves) {
  TTestTable table;
  LayOut(table, {{30, 30, 30, 30, 30, 30, 30, 30},
                 {30, 30, 30},
                 {30, 30, 30, 30, 30, 30, 30, 30},
                 {30, 30, 30, 30, 30, 30, 30, 30}});
  table.SetColRow(5, 3);
  EXPECT_EQ(table.Col(), 2);
  EXPECT_EQ(table.Row(), 3);
}

TEST(KorvelTable, EndAsksForColumnRowsMinusOneOfRowZero) {
  TTestTable table;
  LayOutGrid(table, 12, 4);
  EXPECT_EQ(table.GetEndCell(), QPoint(11, 0));
  int key = Qt::Key_End;
  table.KeyDown(key, {});
  EXPECT_EQ(table.Col(), 3);  // the last cell of the current row
  EXPECT_EQ(table.Row(), 1);  // FixedRows
  key = Qt::Key_Home;
  table.SetColRow(2, 5);
  table.KeyDown(key, {});
  EXPECT_EQ(table.Col(), 1);
  EXPECT_EQ(table.Row(), 1);
}

// A cursor on a table without the rows or cells it names counts them as empty instead of
// failing on the missing row.
TEST(KorvelTable, CursorKeysOnAnEmptyTable) {
  TTestTable table;
  for (int key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
    int k = key;
    EXPECT_NO_THROW(table.KeyDown(k, {}));
  }
  EXPECT_EQ(table.Col(), 1);
  EXPECT_EQ(table.Row(), 1);
  table.ResetRowCol();
  EXPECT_EQ(table.Col(), 0);
  EXPECT_EQ(table.Row(), 0);
  table.InitCursor();
  EXPECT_EQ(table.Col(), 1);
}

TEST(KorvelTable, ChangeCountsInAndOutOfUpdates) {
  const struct {
    const char* name;
    void (*act)(TTestTable&);
    int changes;
  } cases[] = {
      {"SetCol alone", [](TTestTable& t) { t.SetCol(2); }, 1},
      {"SetCol then SetRow", [](TTestTable& t) { t.SetCol(2), t.SetRow(2); }, 2},
      {"SetColRow", [](TTestTable& t) { t.SetColRow(2, 2); }, 1},
      {"nested updates fire once at the outermost end",
       [](TTestTable& t) {
         t.BeginUpdate();
         t.BeginUpdate();
         t.SetColRow(2, 2);
         t.EndUpdate();
         t.SetCol(3);
         t.EndUpdate();
       },
       1},
      {"Change inside an update", [](TTestTable& t) { t.BeginUpdate(), t.Change(); }, 0},
      {"a click", [](TTestTable& t) { t.MouseDown(Qt::LeftButton, {}, 75, 45); }, 1},
      {"a move beyond the end still changes", [](TTestTable& t) { t.SetRow(99); }, 1},
      {"wheel down", [](TTestTable& t) { t.MouseWheel(-120); }, 1},
      {"wheel up on the first scrolled row moves nothing", [](TTestTable& t) { t.MouseWheel(120); }, 0},
  };
  for (const auto& c : cases) {
    TTestTable table;
    LayOutGrid(table, 5, 5);
    int changes = 0;
    table.OnChange = [&](TCustomKorvelTable*) { ++changes; };
    c.act(table);
    EXPECT_EQ(changes, c.changes) << c.name;
  }
}

TEST(KorvelTable, WheelMovesTheCurrentRow) {
  TTestTable table;
  LayOutGrid(table, 5, 5);
  EXPECT_TRUE(table.MouseWheel(0));
  EXPECT_EQ(table.Row(), 2);
  EXPECT_TRUE(table.MouseWheel(-120));
  EXPECT_EQ(table.Row(), 3);
  EXPECT_TRUE(table.MouseWheel(120));
  EXPECT_EQ(table.Row(), 2);
}

// 20 columns of 30 pixels in a 200-pixel window with only a horizontal bar: the page is
// 200 - 4 - 30 (the fixed cell) = 166 and the range runs to 600 - 30.
TEST(KorvelTable, SetColScrollsTheColumnIntoView) {
  TTestTable table;
  table.SetScrollBars(ssHorizontal);
  LayOutGrid(table, 5, 20);
  Show(table, 200, 150);
  EXPECT_EQ(table.HorzScrollBar().Max, 570);
  EXPECT_EQ(table.HorzScrollBar().Page, 166);
  table.SetCol(10);  // 270..300 must end at the visible right edge
  EXPECT_EQ(table.HorzScrollBar().Position, 134);
  table.SetCol(2);  // 30..60 starts left of the position
  EXPECT_EQ(table.HorzScrollBar().Position, 30);
  table.SetCol(19);  // would be 404; the range ends at 570 - 165
  EXPECT_EQ(table.HorzScrollBar().Position, 404);
  table.SetCol(99);
  EXPECT_EQ(table.Col(), 19);
}

TEST(KorvelTable, PageKeysMoveTheScrollPositionNotTheCursor) {
  TTestTable table;
  LayOutGrid(table, 40, 3);
  Show(table, 200, 200);
  const int32_t page = table.VertScrollBar().Page;
  ASSERT_GT(page, 0);
  int key = Qt::Key_PageDown;
  table.KeyDown(key, {});
  EXPECT_EQ(table.VertScrollBar().Position, page);
  EXPECT_EQ(table.Row(), 1);
  key = Qt::Key_PageUp;
  table.KeyDown(key, {});
  table.KeyDown(key, {});
  EXPECT_EQ(table.VertScrollBar().Position, 0);

  // Without a window nothing scrolls.
  TTestTable loose;
  LayOutGrid(loose, 40, 3);
  key = Qt::Key_PageDown;
  loose.KeyDown(key, {});
  EXPECT_EQ(loose.VertScrollBar().Position, 0);
}

TEST(KorvelTable, ScrollMessages) {
  TTestTable table;
  LayOutGrid(table, 40, 30);
  Show(table, 200, 200);
  const struct {
    TScrollCode code;
    int32_t track;
    int32_t expected;
  } steps[] = {
      {scLineDown, 0, 16}, {scLineDown, 0, 32},  {scLineUp, 0, 16},   {scTrack, 300, 300},
      {scLineUp, 0, 284},  {scPosition, -50, 0}, {scEndScroll, 0, 0},
  };
  for (const auto& s : steps) {
    table.ScrollMessage(sbVertical, s.code, s.track);
    EXPECT_EQ(table.VertScrollBar().Position, s.expected) << s.code;
  }
  table.ScrollMessage(sbVertical, scPageDown);
  EXPECT_EQ(table.VertScrollBar().Position, table.VertScrollBar().Page);
  table.ScrollMessage(sbVertical, scTrack, 100000);
  const TScrollBarState& bar = table.VertScrollBar();
  EXPECT_EQ(bar.Position, bar.Max - bar.Page + 1);
}

TEST(KorvelTable, ScrollCellBlockIntoViewShowsTheWholeBlock) {
  TTestTable table;
  table.SetScrollBars(ssVertical);
  LayOutGrid(table, 40, 3);
  Show(table, 200, 200);
  for (int32_t r = 20; r <= 27; ++r)
    table.GetCell(1, r)->Tag = 5;
  table.SetColRow(1, 22);
  table.ScrollCellBlockIntoView();
  // Rows 20..27 run from 380 to 540 below the fixed row; with 176 pixels visible the end
  // would need 364, and then the fixed height 20 + 364 passes the block's top 380, which
  // takes the position to the top of the block.
  EXPECT_EQ(table.VertScrollBar().Position, 380);

  // A cell without a tag scrolls nothing.
  table.ScrollMessage(sbVertical, scTrack, 0);
  table.SetColRow(2, 22);
  const int32_t before = table.VertScrollBar().Position;
  table.ScrollCellBlockIntoView();
  EXPECT_EQ(table.VertScrollBar().Position, before);
}

TEST(KorvelTable, PositionArithmeticIsChecked) {
  TTestTable table;
  LayOut(table, {{INT32_MAX, 1}});
  EXPECT_THROW(table.TotalColWidth(), EIntOverflow);
  TTestTable tall;
  tall.SetRows(2);
  tall.KorvelTableRows()[0]->Height = INT32_MAX;
  EXPECT_THROW(tall.TotalRowHeight(), EIntOverflow);
}

TEST(BlendColorToWhite, MovesEachChannelTowardWhite) {
  const struct {
    QColor color;
    int32_t percent;
    QColor expected;
  } cases[] = {
      {QColor(0, 0, 0), 50, QColor(128, 128, 128)},      // 127.5 rounds to the even 128
      {QColor(0, 120, 215), 70, QColor(178, 214, 243)},  // 178.5 and 94.5 go to even
      {QColor(10, 20, 30), 150, QColor(255, 255, 255)},
      {QColor(10, 20, 30), 0, QColor(10, 20, 30)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BlendColorToWhite(c.color, c.percent), c.expected) << c.percent;
}

}  // namespace
