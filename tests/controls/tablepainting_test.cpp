#include "controls/customkorveltable.h"
#include "controls/imagelist.h"
#include "foundation/gui/displayreplay.h"
#include "foundation/gui/reportcanvas.h"
#include "tablefixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// One cell painted alone at its rectangle, on screen or on paper.
struct TCellPaint {
  TTestTable Table;
  TDisplayPage Page;
  TReportCanvas Canvas{&Page, TCustomKorvelTable::ScreenDpi};

  explicit TCellPaint(int32_t width = 100, int32_t height = 20) {
    LayOut(Table, {{30, width}, {30, width}});
    Table.KorvelTableRows()[1]->Height = height;
    Table.ResetRowCol();  // the cell painted is not the current one
    Page.Dpi = TCustomKorvelTable::ScreenDpi;
    Canvas.OpenLineEnds = true;
    Canvas.BrushClear = false;
  }
  TKorvelTableCell* Cell() { return Table.GetCell(1, 1); }
  TRect Rect() { return Table.CellRect(1, 1); }
  TDisplayPage& Draw(bool printing = false) {
    Table.IsPrinting = printing;
    Table.DrawCell(Canvas, Rect(), 1, 1);
    Table.IsPrinting = false;
    return Page;
  }
  std::vector<TDisplayItem> Of(TDisplayItem::TKind kind) const { return ItemsOf(Page, kind); }
};

QImage Replayed(const TDisplayPage& page, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  ReplayPage(painter, page);
  return image;
}

// A picture whose upper half is red and lower half blue.
QImage TwoHalves(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  QPainter(&picture).fillRect(0, 0, width, height / 2, Qt::red);
  return picture;
}

TEST(TableCellPainting, MissingOrZeroWidthCellPaintsNothing) {
  TCellPaint p;
  p.Table.DrawCell(p.Canvas, TRect{0, 0, 10, 10}, 7, 1);
  p.Cell()->SetWidth(0);
  p.Draw();
  EXPECT_TRUE(p.Page.Items.empty());
  EXPECT_EQ(p.Table.Filled, 0);
}

TEST(TableCellPainting, SelectedCellOnScreenAndOnPaper) {
  TCellPaint p;
  p.Cell()->Color = Qt::yellow;
  p.Table.SetColRow(1, 1);
  p.Canvas.Font.Color = Qt::green;
  p.Draw();
  auto fills = p.Of(TDisplayItem::Fill);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].Color, p.Table.SelectionColor());
  EXPECT_EQ(fills[0].Box, QRect(30, 20, 100, 20));
  EXPECT_EQ(p.Canvas.Font.Color, QColor(Qt::green)) << "a selected cell keeps the font colour it found";

  TCellPaint printed;
  printed.Cell()->Color = Qt::yellow;
  printed.Table.SetColRow(1, 1);
  printed.Draw(true);
  fills = printed.Of(TDisplayItem::Fill);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].Color, clWhite) << "no selection and, without PrintColor, no colour on paper";
  printed.Table.PrintColor = true;
  printed.Page.Items.clear();
  printed.Draw(true);
  EXPECT_EQ(printed.Of(TDisplayItem::Fill)[0].Color, QColor(Qt::yellow));
}

// A header bar or a text background leaves a solid brush behind; on paper without colours
// the next cell is still white, not filled with that brush.
TEST(TableCellPainting, PrintedBackgroundIgnoresTheBrushLeftBefore) {
  TCellPaint p;
  p.Cell()->HeaderStatus = hsVisible;
  p.Cell()->HeaderColor = Qt::darkBlue;
  p.Draw(true);
  p.Page.Items.clear();
  p.Cell()->HeaderStatus = hsNotVisible;
  p.Draw(true);
  auto fills = p.Of(TDisplayItem::Fill);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].Color, clWhite);
}

TEST(TableCellPainting, ReplaceColorWhenPrintingDrawsACross) {
  TCellPaint p;
  p.Cell()->Color = Qt::yellow;
  p.Cell()->ReplaceColorWhenPrinting = true;
  p.Draw(true);
  EXPECT_TRUE(p.Of(TDisplayItem::Fill).empty());
  auto lines = p.Of(TDisplayItem::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].From, QPoint(30, 20));
  EXPECT_EQ(lines[0].To, QPoint(129, 39));
  EXPECT_EQ(lines[1].From, QPoint(130, 20));
  EXPECT_EQ(lines[1].To, QPoint(29, 39));
  EXPECT_EQ(lines[0].Color, clBlack);

  TCellPaint screen;
  screen.Cell()->Color = Qt::yellow;
  screen.Cell()->ReplaceColorWhenPrinting = true;
  screen.Draw();
  EXPECT_TRUE(screen.Of(TDisplayItem::Line).empty());
  EXPECT_EQ(screen.Of(TDisplayItem::Fill)[0].Color, QColor(Qt::yellow));
}

TEST(TableCellPainting, IndicatorOnScreenOnly) {
  TCellPaint p;
  p.Cell()->Indicator = true;
  p.Draw();
  auto marks = p.Of(TDisplayItem::Polygon);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].Points, QPolygon({QPoint(124, 20), QPoint(128, 20), QPoint(128, 24), QPoint(124, 20)}));
  EXPECT_EQ(marks[0].Color, clRed);
  EXPECT_TRUE(marks[0].Filled);
  EXPECT_EQ(marks[0].FillColor, clRed);
  p.Page.Items.clear();
  p.Draw(true);
  EXPECT_TRUE(p.Of(TDisplayItem::Polygon).empty());
}

// The text box is the item box less one pixel each side, and one more on each framed side.
TEST(TableCellPainting, TextBoxOfHalvesAndFrames) {
  const struct {
    const char* name;
    int32_t height;
    TItemAlignment alignment;
    bool frames;
    QRect box;
  } cases[] = {
      {"full cell", 21, iaFull, false, QRect(QPoint(31, 20), QPoint(128, 40))},
      {"lower 10 of 21 pixels", 21, iaBottomHalf, false, QRect(QPoint(31, 31), QPoint(128, 40))},
      {"upper 10 of 21 pixels", 21, iaTopHalf, false, QRect(QPoint(31, 20), QPoint(128, 29))},
      {"four frames: 4 narrower, 2 lower", 20, iaFull, true, QRect(QPoint(32, 21), QPoint(127, 38))},
  };
  for (const auto& c : cases) {
    TCellPaint p(100, c.height);
    TKorvelTableCell* cell = p.Cell();
    cell->FrameLeft = cell->FrameRight = cell->FrameTop = cell->FrameBottom = c.frames;
    TKorvelTableCellItem* item = cell->Items().Add();
    item->Text = QStringLiteral("A");
    item->ItemAlignment = c.alignment;
    p.Draw();
    auto texts = p.Of(TDisplayItem::Text);
    ASSERT_EQ(texts.size(), 1u) << c.name;
    EXPECT_EQ(texts[0].Box, c.box) << c.name;
    EXPECT_EQ(texts[0].Flags, dtNoPrefix | dtWordBreak) << c.name;
  }
}

TEST(TableCellPainting, TextPlacementAndFont) {
  TCellPaint p(100, 40);
  TReportCanvas measure(nullptr, TCustomKorvelTable::ScreenDpi);
  const int32_t h = measure.TextHeight(QStringLiteral("X"));
  const struct {
    const char* name;
    THorizontalAlignment horizontal;
    TVerticalAlignment vertical;
    QRect box;
    int flags;
  } cases[] = {
      {"bottom", haLeft, vaBottom, QRect(QPoint(31, 60 - h), QPoint(128, 59)), 0},
      {"centre", haCenter, vaCenter, QRect(QPoint(31, 20 + (40 - h) / 2), QPoint(128, 59)), dtCenter},
      {"right", haRight, vaTop, QRect(QPoint(31, 20), QPoint(128, 59)), dtRight},
      {"left half", haLeftHalf, vaTop, QRect(QPoint(31, 20), QPoint(79, 59)), dtCenter},
      {"right half", haRightHalf, vaTop, QRect(QPoint(80, 20), QPoint(128, 59)), dtCenter},
  };
  for (const auto& c : cases) {
    p.Page.Items.clear();
    p.Cell()->Items().Clear();
    TKorvelTableCellItem* item = p.Cell()->Items().Add();
    item->Text = QStringLiteral("X");
    item->HorizontalAlignment = c.horizontal;
    item->VerticalAlignment = c.vertical;
    item->MultiLine = false;
    item->FontBold = true;
    item->FontColor = Qt::red;
    item->BackColor = Qt::yellow;
    p.Draw();
    auto texts = p.Of(TDisplayItem::Text);
    ASSERT_EQ(texts.size(), 1u) << c.name;
    EXPECT_EQ(texts[0].Box, c.box) << c.name;
    EXPECT_EQ(texts[0].Flags, dtNoPrefix | c.flags) << c.name;
    EXPECT_TRUE(texts[0].Font.Bold) << c.name;
    EXPECT_EQ(texts[0].Color, QColor(Qt::red)) << c.name;
    EXPECT_EQ(texts[0].BackColor, QColor(Qt::yellow)) << c.name;
  }
  // Printed without colours the text is black.
  p.Page.Items.clear();
  p.Draw(true);
  EXPECT_EQ(p.Of(TDisplayItem::Text)[0].Color, clBlack);
}

TEST(TableCellPainting, ShrinkToFitStopsAtFourPoints) {
  const QString longText = QStringLiteral("Wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww");
  const struct {
    const char* name;
    bool multiLine;
    QString text;
    int32_t size;
  } cases[] = {
      {"single line that never fits", false, longText, 4},
      {"multi-line that never fits", true, QStringList(10, longText).join(u' '), 4},
      {"single line that fits keeps its size", false, QStringLiteral("Ab"), 10},
  };
  for (const auto& c : cases) {
    TCellPaint p(40, 20);
    TKorvelTableCellItem* item = p.Cell()->Items().Add();
    item->Text = c.text;
    item->FontSize = 10;
    item->ShrinkToFit = true;
    item->MultiLine = c.multiLine;
    p.Draw();
    auto texts = p.Of(TDisplayItem::Text);
    ASSERT_EQ(texts.size(), 1u) << c.name;
    EXPECT_EQ(texts[0].Font.Size, c.size) << c.name;
  }
}

TEST(TableCellPainting, RotatedTextIsOneTextOut) {
  TCellPaint p(40, 100);
  TKorvelTableCellItem* item = p.Cell()->Items().Add();
  item->Text = QStringLiteral("Court 1");
  item->FontRotation = 900;
  item->FontBold = true;
  p.Draw();
  TReportCanvas measure(nullptr, TCustomKorvelTable::ScreenDpi);
  auto texts = p.Of(TDisplayItem::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Box.topLeft(), QPoint(30 + measure.TextHeight(QStringLiteral("0")), 22));
  EXPECT_EQ(texts[0].Font.Rotation, 90);
  EXPECT_FALSE(texts[0].Font.Bold);
  EXPECT_EQ(p.Canvas.Font.Rotation, 0) << "the canvas font is selected back";
}

TEST(TableCellPainting, ItemWithoutTextLeavesFontAndBrush) {
  TCellPaint p;
  p.Cell()->Items().Add()->FontSize = 20;
  p.Canvas.Font.Size = 9;
  p.Draw();
  EXPECT_EQ(p.Canvas.Font.Size, 9);
  EXPECT_TRUE(p.Of(TDisplayItem::Text).empty());
}

TEST(TableCellPainting, FramesOnScreenAndOnPaper) {
  const struct {
    bool printing;
    QColor color;
    std::vector<std::pair<QPoint, QPoint>> lines;  // left, right, top, bottom
  } cases[] = {
      {false,
       clSilver,
       {{{30, 20}, {30, 40}}, {{129, 20}, {129, 40}}, {{30, 20}, {130, 20}}, {{30, 39}, {130, 39}}}},
      {true,
       clBlack,
       {{{30, 19}, {30, 39}}, {{129, 19}, {129, 39}}, {{29, 20}, {129, 20}}, {{29, 39}, {129, 39}}}},
  };
  for (const auto& c : cases) {
    TCellPaint p;
    TKorvelTableCell* cell = p.Cell();
    cell->FrameLeft = cell->FrameRight = cell->FrameTop = cell->FrameBottom = true;
    cell->RightPenStyle = psDash;
    cell->BottomPenStyle = psUserStyle;
    p.Draw(c.printing);
    auto lines = p.Of(TDisplayItem::Line);
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(lines[i].From, c.lines[i].first) << c.printing << i;
      EXPECT_EQ(lines[i].To, c.lines[i].second) << c.printing << i;
      EXPECT_EQ(lines[i].Color, c.color);
      EXPECT_TRUE(lines[i].OpenEnd);
    }
    EXPECT_EQ(lines[0].PenStyle, psSolid);
    EXPECT_EQ(lines[1].PenStyle, psDash);
    EXPECT_EQ(lines[3].PenStyle, TPenStyle::Dotted) << "a user-style bottom frame is dotted";
  }
}

TEST(TableCellPainting, DottedBottomFramePixels) {
  TCellPaint p(30, 10);
  p.Cell()->FrameBottom = true;
  p.Cell()->BottomPenStyle = psUserStyle;
  p.Draw();
  QImage image = Replayed(p.Page, 70, 40);
  QString dots;
  for (int x = 30; x < 60; ++x)
    dots += image.pixelColor(x, 29) == clSilver ? u'o' : u'.';
  EXPECT_EQ(dots, QStringLiteral("o..o..o..o..o..o..o..o..o..o.."));
}

TEST(TableCellPainting, ProgressShadesTheUpperPart) {
  const struct {
    int32_t progress;
    int32_t height;
  } cases[] = {{50, 10}, {0, -1}, {25, 5}, {100, 20}};
  for (const auto& c : cases) {
    TCellPaint p(40, 20);
    p.Cell()->Progress = c.progress;
    p.Draw();
    auto fills = p.Of(TDisplayItem::Fill);
    if (c.height < 0) {
      EXPECT_EQ(fills.size(), 1u) << "only the background";
      continue;
    }
    ASSERT_EQ(fills.size(), 2u) << c.progress;
    EXPECT_EQ(fills[1].Box, QRect(30, 20, 40, c.height)) << c.progress;
    EXPECT_EQ(fills[1].Color, QColor(0, 0, 0, 66));
  }
  // On a white cell the shade leaves 255 x (1 - 66 / 255) = 189.
  TCellPaint p(40, 20);
  p.Cell()->Progress = 50;
  p.Draw();
  QImage image = Replayed(p.Page, 80, 50);
  EXPECT_EQ(qRed(image.pixel(40, 25)), 189);
  EXPECT_EQ(qRed(image.pixel(40, 29)), 189);
  EXPECT_EQ(qRed(image.pixel(40, 30)), 255);
}

TEST(TableCellPainting, HeaderBar) {
  TCellPaint p;
  p.Cell()->HeaderStatus = hsVisible;
  p.Cell()->HeaderColor = Qt::darkGreen;
  p.Draw();
  auto fills = p.Of(TDisplayItem::Fill);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[1].Box, QRect(QPoint(30, 21), QPoint(128, 23)));
  EXPECT_EQ(fills[1].Color, QColor(Qt::darkGreen));
  p.Page.Items.clear();
  p.Cell()->HeaderStatus = hsProgress;
  p.Draw();
  EXPECT_EQ(p.Of(TDisplayItem::Fill).size(), 1u) << "hsProgress draws nothing";
}

TEST(TableCellPainting, ImagesAndStateImages) {
  TImageList images(16, 16), states(8, 8);
  QImage red(16, 16, QImage::Format_ARGB32);
  red.fill(Qt::red);
  images.Add(red);
  states.Add(red.scaled(8, 8));
  const struct {
    const char* name;
    THorizontalAlignment horizontal;
    TVerticalAlignment vertical;
    QPoint at;
  } cases[] = {
      {"left top", haLeft, vaTop, {30, 21}},
      {"right bottom", haRight, vaBottom, {112, 43}},
      {"centre", haCenter, vaCenter, {72, 32}},
      {"half values", haLeftHalf, vaTopHalf, {30, 20}},
  };
  for (const auto& c : cases) {
    TCellPaint p(100, 40);
    p.Table.SetImages(&images);
    p.Table.SetStateImages(&states);
    TKorvelTableCellItem* item = p.Cell()->Items().Add();
    item->ImageIndex = 0;
    item->StateIndex = 0;
    item->HorizontalImageAlignment = c.horizontal;
    item->VerticalAlignment = c.vertical;
    p.Draw();
    auto pictures = p.Of(TDisplayItem::Picture);
    ASSERT_EQ(pictures.size(), 2u) << c.name;
    EXPECT_EQ(pictures[0].Box, QRect(c.at, QSize(16, 16))) << c.name;
    EXPECT_EQ(pictures[1].Box, QRect(QPoint(121, 21), QSize(8, 8))) << c.name;
  }
}

// On screen the upper half of a taller stretched copy; on paper the other half of the
// picture at its own size.
TEST(TableCellPainting, PictureHalves) {
  const QImage picture = TwoHalves(20, 20);
  const struct {
    const char* name;
    bool printing;
    TVerticalAlignment vertical;
    QRect box;
    QColor shown;
  } cases[] = {
      {"top half on screen", false, vaTopHalf, QRect(30, 20, 40, 20), Qt::red},
      {"bottom half on screen", false, vaBottomHalf, QRect(30, 20, 40, 20), Qt::blue},
      {"top half printed", true, vaTopHalf, QRect(30, 20, 39, 20), Qt::blue},
      {"bottom half printed", true, vaBottomHalf, QRect(30, 20, 39, 19), Qt::red},
  };
  for (const auto& c : cases) {
    TCellPaint p(40, 20);
    TKorvelTableCellItem* item = p.Cell()->Items().Add();
    item->Picture = &picture;
    item->VerticalAlignment = c.vertical;
    p.Draw(c.printing);
    auto pictures = p.Of(TDisplayItem::Picture);
    ASSERT_EQ(pictures.size(), 1u) << c.name;
    EXPECT_EQ(pictures[0].Box, c.box) << c.name;
    const QImage& shown = pictures[0].Image;
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), c.shown) << c.name;
  }
  // The screen copy is (box width - 1) x (box height + 20): its upper half is 39 x 20.
  TCellPaint p(40, 20);
  TKorvelTableCellItem* item = p.Cell()->Items().Add();
  item->Picture = &picture;
  item->VerticalAlignment = vaTopHalf;
  p.Draw();
  EXPECT_EQ(p.Of(TDisplayItem::Picture)[0].Image.size(), QSize(39, 20));
  for (bool printing : {false, true}) {
    TCellPaint centre(40, 20);
    TKorvelTableCellItem* centred = centre.Cell()->Items().Add();
    centred->Picture = &picture;
    centred->VerticalAlignment = vaCenter;
    centre.Draw(printing);
    EXPECT_TRUE(centre.Of(TDisplayItem::Picture).empty()) << printing;
  }
}

TEST(TableCellPainting, DrawPictureScaledKeepsTheProportions) {
  const struct {
    QSize picture;
    TRect box;
    QRect drawn;
  } cases[] = {
      {{200, 100}, {0, 0, 100, 100}, {0, 25, 100, 50}},
      {{100, 200}, {10, 10, 110, 110}, {35, 10, 50, 100}},
      {{3, 2}, {0, 0, 100, 100}, {0, 17, 100, 66}},
  };
  for (const auto& c : cases) {
    TTestTable table;
    TDisplayPage page;
    TReportCanvas canvas(&page, TCustomKorvelTable::ScreenDpi);
    QImage picture(c.picture, QImage::Format_RGB32);
    picture.fill(Qt::red);
    table.DrawPictureScaled(canvas, &picture, c.box);
    ASSERT_EQ(page.Items.size(), 1u);
    EXPECT_EQ(page.Items[0].Box, c.drawn);
  }
}

TEST(TableCellPainting, FillingPrecedesPaintingAndFixedCellsComeLast) {
  TTestTable table;
  LayOutGrid(table, 3, 3);
  std::vector<std::pair<int32_t, int32_t>> order;
  struct TOrderTable : TTestTable {
    std::vector<std::pair<int32_t, int32_t>>* Order = nullptr;
    void UpdateCellInformation(TKorvelTableCell* cell, TReportCanvas*) override {
      Order->emplace_back(cell->Col(), cell->Row());
    }
  } ordered;
  ordered.Order = &order;
  LayOutGrid(ordered, 3, 3);
  ordered.Paint();
  const std::vector<std::pair<int32_t, int32_t>> expected = {{1, 1}, {2, 1}, {0, 1}, {1, 2}, {2, 2},
                                                             {0, 2}, {1, 0}, {2, 0}, {0, 0}};
  EXPECT_EQ(order, expected);
}

TEST(TableClientPaint, BackgroundAtEachZoom) {
  TTestTable empty;
  TDisplayPage page = empty.Paint();
  ASSERT_EQ(page.Items.size(), 1u);
  EXPECT_EQ(page.Items[0].Color, clWindow);
  EXPECT_EQ(page.Items[0].Box, QRect(0, 0, 100, 100));
  empty.SetZoom(50);
  page = empty.Paint();
  ASSERT_EQ(page.Items.size(), 1u) << "the body has no size";
  EXPECT_EQ(page.Items[0].Color, clWhite);

  TTestTable table;
  LayOutGrid(table, 2, 2);
  table.SetZoom(50);
  page = table.Paint();
  ASSERT_GE(page.Items.size(), 2u);
  EXPECT_EQ(page.Items[1].Box, QRect(0, 0, 60, 40));
  EXPECT_EQ(page.Items[1].Color, clWindow);

  TTestTable hidden;
  hidden.Visible = false;
  EXPECT_TRUE(hidden.Paint().Items.empty());
}

TEST(TableClientPaint, OnlyCellsOfTheExposedRectangleArePainted) {
  TTestTable table;
  LayOutGrid(table, 10, 10);
  table.PaintClient(QRect(100, 100, 20, 20));
  // Column 3 (90..120) in rows 4 and 5: row 4's bottom edge lies on y = 100.
  EXPECT_EQ(table.Filled, 2);
}

}  // namespace
