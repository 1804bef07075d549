#include "controls/customkorveltable.h"
#include "foundation/exceptions.h"
#include "tablefixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

const QString kTableStart =
    QStringLiteral(R"(<table border="0" align="center" cellspacing="0" cellpadding="1">)");
const QString kTableEnd = QStringLiteral("</table><BR>");
const QString kEmptyCell = QStringLiteral(R"(  <TD width = "20" >&nbsp;</TD>)");

QStringList Html(TCustomKorvelTable& table) {
  QStringList lines;
  table.AsHTML(&lines);
  return lines;
}

TEST(TableHtml, ANewTableWhereTheCellWidthsChange) {
  TTestTable table;
  LayOut(table, {{30, 100}, {30, 100}, {30, 60, 40}});
  const QStringList expected = {kTableStart, " <TR>",    kEmptyCell, kEmptyCell, " </TR>",    " <TR>",
                                kEmptyCell,  kEmptyCell, " </TR>",   kTableEnd,  kTableStart, " <TR>",
                                kEmptyCell,  kEmptyCell, kEmptyCell, " </TR>",   kTableEnd};
  EXPECT_EQ(Html(table), expected);
}

TEST(TableHtml, InvisibleCellsWriteNothingButCountInTheSignature) {
  TTestTable table;
  LayOut(table, {{30, 100, 20}, {30, 100}});
  table.GetCell(2, 0)->Visible = false;
  // 30-100-0- differs from 30-100-: two tables.
  const QStringList expected = {kTableStart, " <TR>", kEmptyCell, kEmptyCell, " </TR>", kTableEnd,
                                kTableStart, " <TR>", kEmptyCell, kEmptyCell, " </TR>", kTableEnd};
  EXPECT_EQ(Html(table), expected);
}

TEST(TableHtml, CellTexts) {
  const struct {
    const char* name;
    std::vector<std::pair<QString, bool>> items;  // text, bold
    QString cell;
  } cases[] = {
      {"bold item and an empty one",
       {{"A", true}, {"", false}},
       "<NOBR><B>A</B></NOBR><br><NOBR>&nbsp;</NOBR>"},
      {"only the first line break becomes a tag", {{"a\r\nb\r\nc", false}}, "<NOBR>a<BR>b\r\nc</NOBR>"},
      {"markup in names is escaped",
       {{"Smith & Jones <Jr>", false}},
       "<NOBR>Smith &amp; Jones &lt;Jr&gt;</NOBR>"},
      {"escaped on both sides of the break",
       {{"R&D\r\n<b>", true}},
       "<NOBR><B>R&amp;D<BR>&lt;b&gt;</B></NOBR>"},
      {"no items", {}, "&nbsp;"},
  };
  for (const auto& c : cases) {
    TTestTable table;
    LayOut(table, {{30}});
    for (const auto& [text, bold] : c.items) {
      TKorvelTableCellItem* item = table.GetCell(0, 0)->Items().Add();
      item->Text = text;
      item->FontBold = bold;
    }
    QStringList lines = Html(table);
    ASSERT_EQ(lines.size(), 5) << c.name;
    EXPECT_EQ(lines[2], QStringLiteral(R"(  <TD width = "20" >%1</TD>)").arg(c.cell)) << c.name;
  }
}

TEST(TableHtml, FrameClasses) {
  const struct {
    bool top, bottom, left, right;
    QString opening;
  } cases[] = {
      {true, false, false, true, R"(  <TD width = "20" class="bordertr">)"},
      {true, true, true, true, R"(  <TD width = "20" class="bordertblr">)"},
      {false, true, false, false, R"(  <TD width = "20" class="borderb">)"},
      {false, false, false, false, R"(  <TD width = "20" >)"},
  };
  for (const auto& c : cases) {
    TTestTable table;
    LayOut(table, {{30}});
    TKorvelTableCell* cell = table.GetCell(0, 0);
    cell->FrameTop = c.top;
    cell->FrameBottom = c.bottom;
    cell->FrameLeft = c.left;
    cell->FrameRight = c.right;
    EXPECT_EQ(Html(table)[2], c.opening + "&nbsp;</TD>");
  }
}

// The descendant fills each cell without a canvas while Exporting is set; a failure still
// clears the flag.
TEST(TableHtml, ExportingFlagAndFilling) {
  struct TFailing : TTestTable {
    bool Fail = false;
    bool SawExporting = false;
    void UpdateCellInformation(TKorvelTableCell* cell, TReportCanvas* canvas) override {
      SawExporting = Exporting && canvas == nullptr;
      if (Fail)
        throw Exception(QStringLiteral("fill failed"));
      cell->Items().Clear();
      cell->Items().Add()->Text = QStringLiteral("filled");
    }
  } table;
  LayOut(table, {{30}});
  EXPECT_TRUE(Html(table)[2].contains(QLatin1String("filled")));
  EXPECT_TRUE(table.SawExporting);
  EXPECT_FALSE(table.Exporting);
  table.Fail = true;
  QStringList lines;
  EXPECT_THROW(table.AsHTML(&lines), Exception);
  EXPECT_FALSE(table.Exporting);
  table.AsHTML(nullptr);
  TTestTable empty;
  EXPECT_TRUE(Html(empty).isEmpty());
}

// Cells of a layout as (item type of the first item, tag, right frame, bottom frame);
// item type -1 leaves the cell without items.
struct TXslCell {
  int itemType = -1;
  int32_t tag = 0;
  bool right = false;
  bool bottom = false;
};

void LayOutXsl(TCustomKorvelTable& table, const std::vector<std::vector<TXslCell>>& rows) {
  table.SetRows(int32_t(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    table.KorvelTableRows()[int32_t(r)]->SetCols(int32_t(rows[r].size()));
    for (size_t c = 0; c < rows[r].size(); ++c) {
      TKorvelTableCell* cell = table.GetCell(int32_t(c), int32_t(r));
      const TXslCell& x = rows[r][c];
      cell->Tag = x.tag;
      cell->FrameRight = x.right;
      cell->FrameBottom = x.bottom;
      if (x.itemType >= 0)
        cell->Items().Add()->ItemType = x.itemType;
    }
  }
}

// Each exported cell as one short word: N none, L1:tag, L2:tag, F:tag, E.
QStringList XslKinds(const QStringList& lines) {
  QStringList kinds;
  QString row;
  for (const QString& line : lines) {
    if (line == QLatin1String("    <tr>")) {
      row.clear();
    } else if (line == QLatin1String("    </tr>")) {
      kinds << row.trimmed();
    } else {
      static const QRegularExpression item(QStringLiteral(R"(item(\d+)/(line1|line2|fields))"));
      QRegularExpressionMatch m = item.match(line);
      if (m.hasMatch())
        row += (m.captured(2) == QLatin1String("line1")   ? QStringLiteral(" L1:")
                : m.captured(2) == QLatin1String("line2") ? QStringLiteral(" L2:")
                                                          : QStringLiteral(" F:")) +
               m.captured(1);
      else if (line.contains(QLatin1String("draw/fields/empty")))
        row += QStringLiteral(" E");
      else
        row += QStringLiteral(" N");
    }
  }
  return kinds;
}

TEST(TableXsl, Completion) {
  const TXslCell n;
  const auto line1 = [](int32_t tag) { return TXslCell{1, tag}; };
  const struct {
    const char* name;
    std::vector<std::vector<TXslCell>> rows;
    QStringList kinds;
  } cases[] = {
      {"a block in column 2 of row 4 makes the fields and empties column 1 below",
       {{n, n, n}, {n, n, n}, {n, n, n}, {n, n, n}, {n, n, line1(7)}, {n, n, n}, {n, n, n}},
       {"N N N", "N N N", "N N N", "N N N", "N F:7 L1:7", "N E L2:7", "N E N"}},
      {"a first line right below another becomes its second line; the last row gets none",
       {{n, line1(3)}, {n, line1(4)}, {n, line1(5)}},
       {"N L1:3", "N L2:3", "N L1:5"}},
      {"a later block's fields row keeps its fields",
       {{n, n, line1(1)}, {n, n, n}, {n, n, n}, {n, n, line1(2)}, {n, n, n}},
       {"N F:1 L1:1", "N E L2:1", "N E N", "N F:2 L1:2", "N E L2:2"}},
      {"other item types stay literal cells", {{TXslCell{2, 9}, TXslCell{0, 9}}}, {"N N"}},
  };
  for (const auto& c : cases) {
    TTestTable table;
    LayOutXsl(table, c.rows);
    QStringList lines;
    table.AsXSL(&lines);
    EXPECT_EQ(XslKinds(lines), c.kinds) << c.name;
  }
}

TEST(TableXsl, OutputLines) {
  TTestTable table;
  LayOutXsl(table, {{TXslCell{-1, 0, true, true}, TXslCell{-1, 0, true, false}, TXslCell{1, 12, true, true}},
                    {TXslCell{}, TXslCell{}, TXslCell{}}});
  table.GetCell(0, 0)->Items().Add()->Text = QStringLiteral("1 & 2");
  table.GetCell(0, 1)->Items().Add()->Text = QStringLiteral("x");
  QStringList lines{QStringLiteral("kept")};
  table.AsXSL(&lines);
  const QStringList expected = {
      "kept",
      "    <tr>",
      R"(      <td class="line_b">1 &amp; 2&#160;</td>)",
      R"(      <xsl:apply-templates select="draw/items/item12/fields"/>)",
      R"(      <td class="line_br">&#160;<xsl:apply-templates select="draw/items/item12/line1"/>&#160;</td>)",
      "    </tr>",
      "    <tr>",
      R"(      <td>x&#160;</td>)",
      R"(      <xsl:apply-templates select="draw/fields/empty"/>)",
      R"(      <td>&#160;<xsl:apply-templates select="draw/items/item12/line2"/>&#160;</td>)",
      "    </tr>",
  };
  EXPECT_EQ(lines, expected);
}

TEST(TableXsl, InvisibleCellsMoveLaterCellsLeft) {
  TTestTable table;
  LayOutXsl(table, {{TXslCell{}, TXslCell{}, TXslCell{1, 4}}, {TXslCell{}, TXslCell{}}});
  table.GetCell(1, 0)->Visible = false;
  QStringList lines;
  table.AsXSL(&lines);
  EXPECT_EQ(XslKinds(lines), (QStringList{"N L1:4", "N L2:4"}));
}

TEST(TableXsl, ShortRowBelowABlockIsAnError) {
  TTestTable table;
  LayOutXsl(table, {{TXslCell{}, TXslCell{}, TXslCell{1, 4}}, {TXslCell{}}});
  QStringList lines{QStringLiteral("kept")};
  EXPECT_THROW(table.AsXSL(&lines), ERangeError);
  EXPECT_EQ(lines, QStringList{QStringLiteral("kept")});
  table.AsXSL(nullptr);
}

TEST(TablePrinting, BodyFromTheTopLeftWhateverTheScrollPosition) {
  TTestTable table;
  LayOutGrid(table, 30, 20);
  Show(table, 200, 150);
  table.SetZoom(50);
  table.ScrollMessage(sbHorizontal, scTrack, 100);
  table.ScrollMessage(sbVertical, scTrack, 100);
  ASSERT_GT(table.HOffset(), 0);
  table.GetCell(0, 0)->Color = Qt::red;
  table.GetCell(5, 5)->Color = Qt::green;
  table.PrintColor = true;
  auto page = table.PaintToMetaFile();
  EXPECT_FALSE(table.IsPrinting);
  EXPECT_EQ(page->Width, 600);
  EXPECT_EQ(page->Height, 600);
  EXPECT_EQ(page->Dpi, 96);
  std::vector<QRect> red, green;
  for (const TDisplayItem& item : ItemsOf(*page, TDisplayItem::Fill)) {
    if (item.Color == QColor(Qt::red))
      red.push_back(item.Box);
    if (item.Color == QColor(Qt::green))
      green.push_back(item.Box);
  }
  EXPECT_EQ(red, std::vector<QRect>{QRect(0, 0, 30, 20)});
  EXPECT_EQ(green, std::vector<QRect>{QRect(150, 100, 30, 20)});
}

TEST(TablePrinting, HiddenOrSizelessControlGivesEmptyPages) {
  const struct {
    const char* name;
    bool visible;
    int32_t width, height;
  } cases[] = {{"hidden", false, 100, 100}, {"no width", true, 0, 100}, {"no height", true, 100, 0}};
  for (const auto& c : cases) {
    TTestTable table;
    LayOutGrid(table, 2, 2);
    table.Visible = c.visible;
    table.SetBounds(c.width, c.height);
    for (const auto& page :
         {table.PaintToMetaFile(), table.PaintHeaderToMetaFile(), table.PaintFooterToMetaFile()}) {
      EXPECT_EQ(page->Width, 0) << c.name;
      EXPECT_EQ(page->Height, 0) << c.name;
      EXPECT_TRUE(page->Items.empty()) << c.name;
    }
  }
}

TEST(TablePrinting, IsPrintingIsResetWhenPaintingFails) {
  struct TFailing : TTestTable {
    bool SawPrinting = false;
    void UpdateCellInformation(TKorvelTableCell*, TReportCanvas*) override {
      SawPrinting = IsPrinting;
      throw Exception(QStringLiteral("fill failed"));
    }
  } table;
  LayOutGrid(table, 2, 2);
  EXPECT_THROW(table.PaintToMetaFile(), Exception);
  EXPECT_TRUE(table.SawPrinting);
  EXPECT_FALSE(table.IsPrinting);
}

TEST(TablePrinting, HeaderAndFooter) {
  struct THeaderTable : TTestTable {
    QString Face;
    void PaintHeaderToCanvas(TReportCanvas& canvas, int32_t x, int32_t y, int32_t w, int32_t h) override {
      Face = canvas.Font.Family;
      TTestTable::PaintHeaderToCanvas(canvas, x, y, w, h);
    }
  } table;
  auto header = table.PaintHeaderToMetaFile();
  EXPECT_EQ(table.Face, QStringLiteral("tahoma"));
  EXPECT_EQ(header->Width, 690);
  EXPECT_EQ(header->Height, 100);
  ASSERT_EQ(header->Items.size(), 1u);
  EXPECT_EQ(header->Items[0].Kind, TDisplayItem::Rectangle);
  EXPECT_EQ(header->Items[0].Box, QRect(0, 0, 690, 100));
  auto footer = table.PaintFooterToMetaFile();
  EXPECT_EQ(footer->Width, 690);
  EXPECT_EQ(footer->Height, 1);
  EXPECT_TRUE(footer->Items.empty());
}

}  // namespace
