#include "foundation/xlsworkbook.h"
#include "foundation/xlsxpackage.h"
#include "tests/support/workbookbytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

// Workbooks made to break a reader: each is refused with the workbook's name and the reason,
// or read to exactly the cells it holds; none crashes or runs away with memory or time.
namespace {
// A cell of the first sheet a read workbook must hold, as text.
struct THeldCell {
  int32_t Sheet;
  int32_t Column;
  int32_t Row;
  const char* Text;
};

struct TRead {
  int32_t Sheets = 1;
  int32_t LastRow = -1;  // of the first sheet, as the cell counts are
  int32_t LastCol = -1;
  int64_t CellCount = 0;
  std::vector<THeldCell> Cells;
};

struct THostileCase {
  const char* Name;
  QByteArray Bytes;
  // A part of the refusal's reason, or what the workbook reads as.
  const char* Reason = nullptr;
  std::optional<TRead> Read = std::nullopt;
  TWorkbookLimits Limits = {};
};

QByteArray OneSheet(const QByteArray& rows) {
  return WorkbookBytes({SheetXml(rows)});
}

QByteArray Times(const QByteArray& unit, qint64 count) {
  return unit.repeated(qsizetype(count));
}

QByteArray Attributes(int32_t count) {
  QByteArray attributes;
  for (int32_t i = 0; i < count; ++i)
    attributes += " a" + QByteArray::number(i) + "=\">\"";  // a '>' inside quotes ends no tag
  return attributes;
}

QByteArray Claimed(QByteArray zip, std::optional<uint32_t> compressed, std::optional<uint32_t> uncompressed) {
  EXPECT_TRUE(ClaimSizes(zip, "xl/worksheets/sheet1.xml", compressed, uncompressed));
  return zip;
}

TWorkbookLimits SharedChars(qint64 characters) {
  TWorkbookLimits limits;
  limits.MaxSharedChars = characters;
  return limits;
}

std::vector<THostileCase> HostileCases() {
  const QByteArray cellA1 = "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>";
  const QByteArray bombSheet = SheetXml(cellA1 + QByteArray(40 << 20, ' '));
  const QByteArray lastCell = "<row r=\"1048576\"><c r=\"XFD1048576\"><v>7</v></c></row>";
  return {
      // Row numbers are checked before they are counted on.
      {"row -2147483648, then rows without a number",
       OneSheet("<row r=\"-2147483648\"/><row/><row><c><v>1</v></c></row>"),
       "A row lies outside the largest worksheet (-2147483648)."},
      {"row 2147483647, then rows without a number", OneSheet("<row r=\"2147483647\"/><row/><row/>"),
       "A row lies outside the largest worksheet (2147483647)."},
      {"row 4294967297, which is row 1 in 32 bits", OneSheet("<row r=\"4294967297\"><c><v>1</v></c></row>"),
       "A row lies outside the largest worksheet (4294967297)."},
      {"a row without a number after the last row",
       OneSheet("<row r=\"1048576\"><c><v>1</v></c></row><row><c><v>2</v></c></row>"),
       "A row lies outside the largest worksheet (1048577)."},
      {"a row number that is no number", OneSheet("<row r=\"x1\"><c><v>1</v></c></row>"),
       "A row lies outside the largest worksheet (x1)."},
      {"a column of twenty letters",
       OneSheet("<row r=\"1\"><c r=\"ZZZZZZZZZZZZZZZZZZZZ1\"><v>1</v></c></row>"),
       "A cell lies outside the largest worksheet (ZZZZZZZZZZZZZZZZZZZZ1)."},
      {"a reference row past 2^64",
       OneSheet("<row r=\"1\"><c r=\"A" + QByteArray(40, '9') + "\"><v>1</v></c></row>"),
       "A cell lies outside the largest worksheet (A99999999999999999999999...)."},
      {"a reference to row 0", OneSheet("<row r=\"1\"><c r=\"A0\"><v>1</v></c></row>"),
       "A cell lies outside the largest worksheet (A0)."},
      {"16,385 cells without references in one row",
       OneSheet("<row r=\"1\">" + Times("<c><v>1</v></c>", 16385) + "</row>"),
       "A cell lies outside the largest worksheet (XFE1)."},
      // A sheet holds the cells it has, wherever they are.
      {"the last cell of the largest sheet", OneSheet(lastCell), nullptr,
       TRead{1, 1048575, 16383, 1, {{0, 16383, 1048575, "7"}, {0, 16383, 1048574, ""}}}},
      {"one cell at row 1,000,000",
       OneSheet("<row r=\"1000000\"><c r=\"B1000000\" t=\"inlineStr\"><is><t>far</t></is></c></row>"),
       nullptr, TRead{1, 999999, 1, 1, {{0, 1, 999999, "far"}, {0, 1, 0, ""}, {0, 0, 999999, ""}}}},
      {"4,096 sheets sharing a part with one cell at the last row",
       SheetsSharingOnePart(4096, SheetXml(lastCell)), nullptr,
       TRead{4096, 1048575, 16383, 1, {{4095, 16383, 1048575, "7"}}}},
      {"rows and cells backwards, one place twice",
       OneSheet("<row r=\"3\"><c r=\"C3\"><v>33</v></c><c r=\"A3\"><v>31</v></c></row>"
                "<row r=\"1\"><c r=\"B1\"><v>12</v></c></row><row r=\"3\"><c r=\"C3\"><v>99</v></c></row>"),
       nullptr, TRead{1, 2, 2, 3, {{0, 2, 2, "99"}, {0, 0, 2, "31"}, {0, 1, 0, "12"}, {0, 1, 2, ""}}}},
      // Counts and lengths no real workbook reaches.
      {"4,097 sheets", SheetsSharingOnePart(4097, SheetXml("")), "The workbook holds more than 4096 sheets."},
      {"4,194,305 shared strings",
       WorkbookBytes({SheetXml(cellA1)}, "<sst>" + Times("<si/>", 4194305) + "</sst>"),
       "The workbook holds more than 4194304 shared strings."},
      {"shared strings longer together than allowed",
       WorkbookBytes({SheetXml(cellA1)},
                     "<sst>" + Times("<si><t>" + QByteArray(1000, 'a') + "</t></si>", 101) + "</sst>"),
       "The shared strings of the workbook hold more than 100000 characters.", std::nullopt,
       SharedChars(100000)},
      {"one shared string longer than all may be",
       WorkbookBytes({SheetXml(cellA1)}, "<sst><si><r><t>" + QByteArray(60000, 'a') + "</t></r><r><t>" +
                                             QByteArray(60000, 'b') + "</t></r></si></sst>"),
       "The shared strings of the workbook hold more than 100000 characters.", std::nullopt,
       SharedChars(100000)},
      // What the zip claims is never believed; what inflates is counted.
      {"a zip bomb: 40 MB of blanks in a sheet", WorkbookBytes({bombSheet}),
       "The workbook unpacks to more than the program reads (xl/worksheets/sheet1.xml)."},
      {"a bomb spread over sheets that share one part of 1 MB",
       SheetsSharingOnePart(4096, SheetXml(cellA1 + QByteArray(1 << 20, ' '))),
       "The workbook unpacks to more than the program reads (xl/worksheets/shared.xml)."},
      {"a bomb whose directory claims 4 GB compressed",
       Claimed(WorkbookBytes({bombSheet}), 0xFFFFFFF0u, 0xFFFFFFF0u),
       "The workbook unpacks to more than the program reads (xl/worksheets/sheet1.xml)."},
      {"a sheet whose directory claims 10 bytes", Claimed(OneSheet(cellA1), std::nullopt, 10u),
       "The workbook is damaged (xl/worksheets/sheet1.xml: "},
      {"an honest sheet whose directory claims 4 GB", Claimed(OneSheet(cellA1), std::nullopt, 0xFFFFFFF0u),
       nullptr, TRead{1, 0, 0, 1, {{0, 0, 0, "1"}}}},
      // The XML parser's own costs: open elements and attributes compared pairwise.
      {"elements nested 100,000 deep", OneSheet("<row r=\"1\"><c r=\"A1\">" + Times("<x>", 100000)),
       "The workbook nests elements deeper than 256 levels (xl/worksheets/sheet1.xml)."},
      {"an element with 100,000 attributes", OneSheet("<row" + Attributes(100000) + "/>"),
       "An element of the workbook holds more than 64 attributes (xl/worksheets/sheet1.xml)."},
  };
}

TEST(XlsxHostile, EachIsRefusedWithTheWorkbookAndTheReasonOrReadExactly) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("hostile.xlsx"));
  for (const THostileCase& c : HostileCases()) {
    SCOPED_TRACE(c.Name);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(c.Bytes);
    out.close();
    try {
      const TXLSWorkbook book = TXLSWorkbook::FromFile(file, c.Limits);
      ASSERT_TRUE(c.Read.has_value()) << "read, but should be refused: " << c.Reason;
      const TRead& read = *c.Read;
      ASSERT_EQ(book.Count(), read.Sheets);
      const TXLSWorksheet& first = *book.Sheet(0);
      EXPECT_EQ(first.LastRow(), read.LastRow);
      EXPECT_EQ(first.LastCol(), read.LastCol);
      EXPECT_EQ(first.CellCount(), read.CellCount);
      for (const THeldCell& cell : read.Cells)
        EXPECT_EQ(book.Sheet(cell.Sheet)->CellAsString(cell.Column, cell.Row), QString::fromUtf8(cell.Text))
            << cell.Column << ":" << cell.Row;
    } catch (const EWorkbookError& e) {
      ASSERT_NE(c.Reason, nullptr) << "refused, but should read: " << e.Message().toStdString();
      EXPECT_EQ(e.Workbook(), QStringLiteral("hostile.xlsx"));
      EXPECT_TRUE(e.Message().startsWith(QStringLiteral("hostile.xlsx: ")));
      EXPECT_TRUE(e.Reason().startsWith(QString::fromUtf8(c.Reason))) << e.Message().toStdString();
    }
  }
}

TEST(XlsxHostile, WorkbooksReadFromBytesAreNamedAsGiven) {
  const QByteArray bytes = SheetsSharingOnePart(4097, SheetXml(""));
  try {
    TXLSWorkbook::FromBytes(bytes, QStringLiteral("entries.xlsx"));
    ADD_FAILURE() << "no error";
  } catch (const EWorkbookError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("entries.xlsx: The workbook holds more than 4096 sheets."));
  }
  // Without a name the reason stands alone.
  try {
    TXLSWorkbook::FromBytes(bytes);
    ADD_FAILURE() << "no error";
  } catch (const EWorkbookError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("The workbook holds more than 4096 sheets."));
  }
}

// Dense sheets are found by index and sparse ones by halving; both must give every cell.
TEST(XlsxHostile, CellsAreFoundInDenseAndSparseSheetsAlike) {
  QByteArray rows;
  for (int32_t row = 1; row <= 40; ++row) {
    // Rows 1 to 20 hold every column from A; later rows only every third row, from C.
    if (row > 20 && row % 3 != 0)
      continue;
    rows += "<row r=\"" + QByteArray::number(row) + "\">";
    for (int32_t column = row > 20 ? 2 : 0; column<6; column += row> 20 ? 2 : 1)
      rows += "<c r=\"" + QByteArray(1, char('A' + column)) + QByteArray::number(row) + "\"><v>" +
              QByteArray::number(row * 100 + column) + "</v></c>";
    rows += "</row>";
  }
  const TXLSWorkbook book = TXLSWorkbook::FromBytes(OneSheet(rows));
  const TXLSWorksheet& sheet = *book.Sheet(0);
  for (int32_t row = 0; row < 42; ++row)
    for (int32_t column = -1; column < 8; ++column) {
      const int32_t number = row + 1;
      const bool held = column >= 0 && column < 6 &&
                        (number <= 20 || (number <= 40 && number % 3 == 0 && column >= 2 && column % 2 == 0));
      EXPECT_EQ(sheet.CellAsString(column, row), held ? QString::number(number * 100 + column) : QString())
          << column << ":" << row;
    }
}

// The scanner sees the bytes in whatever pieces the inflater hands out: one by one and all
// at once must count alike.
TEST(XlsxHostile, TheTagScannerCountsAttributesOfTagsOnly) {
  const struct {
    const char* Name;
    QByteArray Xml;
    int32_t Max;
    bool Passes;
  } cases[] = {
      {"two attributes, two allowed", "<a b=\"1\" c='2'/>", 2, true},
      {"two attributes, one allowed", "<a b=\"1\" c='2'/>", 1, false},
      {"quoted '>' and '=' end no tag", "<a b=\">=\" c='>' d=\"'\"/>", 2, false},
      {"a comment's '=' counts for nothing", "<!-- a=1 b=2 c=3 --><a b=\"1\"/>", 1, true},
      {"nor a declaration's", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", 0, true},
      {"nor a text's", "<a b=\"1\">x=y=z</a><c d=\"2\"/>", 1, true},
      {"each tag counts afresh", "<a b=\"1\"/><c d=\"2\"/><e f=\"3\"/>", 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTagScanner whole(c.Max);
    EXPECT_EQ(whole.Scan(c.Xml.constData(), c.Xml.size()), c.Passes);
    TTagScanner bytewise(c.Max);
    bool passes = true;
    for (qsizetype i = 0; i < c.Xml.size() && passes; ++i)
      passes = bytewise.Scan(c.Xml.constData() + i, 1);
    EXPECT_EQ(passes, c.Passes);
  }
}
}  // namespace
