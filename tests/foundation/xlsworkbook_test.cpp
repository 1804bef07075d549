#include "foundation/xlsworkbook.h"
#include "foundation/exceptions.h"
#include "tests/support/localepin.h"
#include "tests/support/zipbytes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {
QByteArray Workbook(const std::vector<std::pair<QByteArray, QByteArray>>& members) {
  return ZipBytes(members);
}

QByteArray WorkbookXml(const char* firstSheetId) {
  return QByteArray(
             "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
             "<sheet name=\"First\" sheetId=\"1\" r:id=\"") +
         firstSheetId + "\"/><sheet name=\"Second\" sheetId=\"2\" r:id=\"rId9\"/></sheets></workbook>";
}

const QByteArray Relations =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId9\" Target=\"worksheets/other.xml\"/>"
    "<Relationship Id=\"rId3\" Target=\"/xl/worksheets/first.xml\"/></Relationships>";

const QByteArray Shared =
    "<sst><si><t>Organization</t></si><si><r><t>Wheel</t></r><r><t>chair</t></r><rPh><t>x</t></rPh></si></"
    "sst>";
}  // namespace

TEST(XlsxReader, ReadsTheFirstSheetWithSharedInlineAndNumberCells) {
  const QByteArray sheet =
      "<worksheet><sheetData>"
      "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"
      "<row r=\"3\"><c r=\"B3\"><v>24</v></c><c r=\"D3\" t=\"s\"><v>1</v></c>"
      "<c r=\"E3\" t=\"inlineStr\"><is><t> Open </t></is></c></row>"
      "</sheetData></worksheet>";
  const QByteArray other =
      "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>99</v></c></row></sheetData></worksheet>";
  const TXLSWorkbook book = TXLSWorkbook::FromBytes(Workbook({{"xl/workbook.xml", WorkbookXml("rId3")},
                                                              {"xl/_rels/workbook.xml.rels", Relations},
                                                              {"xl/sharedStrings.xml", Shared},
                                                              {"xl/worksheets/first.xml", sheet},
                                                              {"xl/worksheets/other.xml", other}}));
  ASSERT_EQ(book.Count(), 2);
  const TXLSWorksheet& s = *book.Sheet(0);
  EXPECT_EQ(s.Name(), QStringLiteral("First"));
  EXPECT_EQ(book.Sheet(1)->CellAsString(0, 0), QStringLiteral("99"));
  EXPECT_EQ(s.LastRow(), 2);
  EXPECT_EQ(s.CellAsString(0, 0), QStringLiteral("Organization"));
  EXPECT_EQ(s.CellAsString(0, 1), QString());  // a row the sheet lacks
  EXPECT_EQ(s.CellAsString(1, 2), QStringLiteral("24"));
  EXPECT_EQ(s.CellAsString(2, 2), QString());  // a cell the row lacks
  EXPECT_EQ(s.CellAsString(3, 2), QStringLiteral("Wheelchair"));
  EXPECT_EQ(s.CellAsString(4, 2), QStringLiteral(" Open "));
  EXPECT_EQ(s.CellAsString(7, 7), QString());
}

TEST(XlsxReader, WithoutRelationsTheFirstSheetIsSheetOne) {
  const QByteArray sheet =
      "<worksheet><sheetData><row><c><v>7</v></c><c><v>8</v></c></row></sheetData></worksheet>";
  const TXLSWorkbook book = TXLSWorkbook::FromBytes(
      Workbook({{"xl/workbook.xml", WorkbookXml("rId1")}, {"xl/worksheets/sheet1.xml", sheet}}));
  const TXLSWorksheet& s = *book.Sheet(0);
  EXPECT_EQ(s.CellAsString(0, 0), QStringLiteral("7"));
  EXPECT_EQ(s.CellAsString(1, 0), QStringLiteral("8"));
  // The second sheet's part is missing: it reads as empty.
  EXPECT_TRUE(book.Sheet(1)->IsEmpty());
}

TEST(XlsxReader, WhatIsNoWorkbookIsRefused) {
  struct TCase {
    const char* Name;
    QByteArray Bytes;
  };
  const TCase cases[] = {
      {"not a zip", QByteArray("hello, this is text")},
      {"a zip without a workbook", Workbook({{"readme.txt", "text"}})},
      {"a broken sheet", Workbook({{"xl/workbook.xml", WorkbookXml("rId1")},
                                   {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row>"}})},
      {"a cell far beyond the sheet",
       Workbook({{"xl/workbook.xml", WorkbookXml("rId1")},
                 {"xl/worksheets/sheet1.xml",
                  "<worksheet><sheetData><row r=\"1\"><c r=\"ZZZZ1\"><v>1</v></c></row>"
                  "</sheetData></worksheet>"}})},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_THROW(TXLSWorkbook::FromBytes(c.Bytes), Exception);
  }
}

namespace {
const QByteArray Styles =
    "<styleSheet><numFmts count=\"4\">"
    "<numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/>"
    "<numFmt numFmtId=\"165\" formatCode=\"0.00 &quot;days&quot;\"/>"
    "<numFmt numFmtId=\"166\" formatCode=\"[h]:mm\"/>"
    "<numFmt numFmtId=\"167\" formatCode=\"[Red]0;\\d0\"/></numFmts>"
    "<cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs>"
    "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/>"
    "<xf numFmtId=\"166\"/><xf numFmtId=\"167\"/><xf numFmtId=\"47\"/></cellXfs></styleSheet>";

// A workbook with one sheet: column A names the case, column B holds the cell.
QByteArray CellWorkbook(const std::vector<QByteArray>& cells, bool date1904 = false) {
  QByteArray sheet = "<worksheet><dimension ref=\"A1:AZ900\"/><sheetData>";
  int row = 1;
  for (const QByteArray& cell : cells) {
    sheet += "<row r=\"" + QByteArray::number(row) + "\"><c r=\"A" + QByteArray::number(row) +
             "\" t=\"inlineStr\"><is><t>case</t></is></c>" + cell + "</row>";
    ++row;
  }
  // A formatted cell without a value counts for nothing.
  sheet += "<row r=\"800\"><c r=\"Q800\" s=\"1\"/></row></sheetData></worksheet>";
  const QByteArray book = QByteArray("<workbook><workbookPr") + (date1904 ? " date1904=\"1\"" : "") +
                          "/><sheets><sheet name=\"Cells\" sheetId=\"1\"/></sheets></workbook>";
  return ZipBytes({{"xl/workbook.xml", book},
                   {"xl/styles.xml", Styles},
                   {"xl/sharedStrings.xml", Shared},
                   {"xl/worksheets/sheet1.xml", sheet}});
}

struct TCellCase {
  const char* Name;
  QByteArray Xml;  // the cell in column B
  TCellKind Kind;
  const char* Text;
  int32_t Integer;
  double Float;
  double Date;
};

class XlsxCells : public testing::TestWithParam<TCellCase> {
 protected:
  TScopedLocale FLocale{EnglishUS()};
};

TEST_P(XlsxCells, ReadAsTheirKind) {
  const TCellCase& c = GetParam();
  const TXLSWorkbook book = TXLSWorkbook::FromBytes(CellWorkbook({"<c r=\"B1\"" + c.Xml + "</c>"}));
  const TXLSWorksheet& sheet = *book.Sheet(0);
  EXPECT_EQ(sheet.Cell(1, 0).Kind, c.Kind);
  EXPECT_EQ(sheet.CellAsString(1, 0), QString::fromUtf8(c.Text));
  EXPECT_EQ(GetCellAsInteger(sheet, 1, 0), c.Integer);
  EXPECT_DOUBLE_EQ(GetCellAsFloat(sheet, 1, 0), c.Float);
  EXPECT_DOUBLE_EQ(GetCellAsDateTime(sheet, 1, 0), c.Date);
  // The dimension and the formatted empty cell far out do not count, nor does a cell
  // without a value.
  EXPECT_EQ(sheet.LastRow(), 0);
  EXPECT_EQ(sheet.LastCol(), c.Kind == TCellKind::Blank ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, XlsxCells,
    testing::Values(
        TCellCase{"SharedRichText", " t=\"s\"><v>1</v>", TCellKind::Text, "Wheelchair", 0, 0, 0},
        TCellCase{"InlineString", " t=\"inlineStr\"><is><r><t>12</t></r><r><t>.5</t></r></is>",
                  TCellKind::Text, "12.5", 0, 12.5, 0},
        TCellCase{"EscapedCharacters", " t=\"inlineStr\"><is><t>a_x000D_b_x005F_x0041_</t></is>",
                  TCellKind::Text, "a\rb_x0041_", 0, 0, 0},
        TCellCase{"TextSeven", " t=\"inlineStr\"><is><t>7</t></is>", TCellKind::Text, "7", 7, 7, 0},
        TCellCase{"FormulaText", " t=\"str\"><f>A1&amp;\"\"</f><v>x</v>", TCellKind::TextFormula, "x", 0, 0,
                  0},
        TCellCase{"Boolean", " t=\"b\"><v>1</v>", TCellKind::Boolean, "TRUE", 0, 0, 0},
        TCellCase{"BooleanFormula", " t=\"b\"><f>1=1</f><v>0</v>", TCellKind::BooleanFormula, "FALSE", 0, 0,
                  0},
        TCellCase{"Error", " t=\"e\"><v>#DIV/0!</v>", TCellKind::Error, "#DIV/0!", 0, 0, 0},
        TCellCase{"MemberId", "><v>12345678</v>", TCellKind::Number, "12345678", 12345678, 12345678,
                  12345678},
        TCellCase{"HalfDown", " t=\"n\"><v>14.5</v>", TCellKind::Number, "14.5", 14, 14.5, 14.5},
        TCellCase{"HalfUp", "><v>15.5</v>", TCellKind::Number, "15.5", 16, 15.5, 15.5},
        TCellCase{"NumericFormula", "><f>1+1.5</f><v>2.5</v>", TCellKind::NumericFormula, "2.5", 2, 2.5, 2.5},
        TCellCase{"FormulaWithoutResult", "><f>1+1</f>", TCellKind::Blank, "", 0, 0, 0},
        TCellCase{"BuiltInDate", " s=\"1\"><v>45778</v>", TCellKind::Number, "2025-05-01", 45778, 45778,
                  45778},
        TCellCase{"CustomDateTime", " s=\"2\"><v>45778.75</v>", TCellKind::Number, "2025-05-01 18:00:00",
                  45779, 45778.75, 45778.75},
        TCellCase{"QuotedDaysAreNoDate", " s=\"3\"><v>3</v>", TCellKind::Number, "3", 3, 3, 3},
        TCellCase{"ElapsedHoursAreATime", " s=\"4\"><v>0.5</v>", TCellKind::Number, "12:00:00", 0, 0.5, 0.5},
        TCellCase{"EscapedDIsNoDate", " s=\"5\"><v>4</v>", TCellKind::Number, "4", 4, 4, 4},
        TCellCase{"BuiltInTime", " s=\"6\"><v>0.25</v>", TCellKind::Number, "06:00:00", 0, 0.25, 0.25},
        TCellCase{"IsoDateCell", " t=\"d\"><v>2025-05-01T12:00:00</v>", TCellKind::Number,
                  "2025-05-01 12:00:00", 45778, 45778.5, 45778.5}),
    [](const testing::TestParamInfo<TCellCase>& info) { return std::string(info.param.Name); });

TEST(XlsxReader, CellsWithoutReferencesFollowEachOther) {
  const TXLSWorkbook book =
      TXLSWorkbook::FromBytes(CellWorkbook({"<c><v>1</v></c><c r=\"D1\"><v>4</v></c><c><v>5</v></c>"}));
  const TXLSWorksheet& sheet = *book.Sheet(0);
  EXPECT_EQ(sheet.CellAsString(1, 0), QStringLiteral("1"));
  EXPECT_EQ(sheet.CellAsString(3, 0), QStringLiteral("4"));
  EXPECT_EQ(sheet.CellAsString(4, 0), QStringLiteral("5"));
  EXPECT_EQ(sheet.LastCol(), 4);
}

TEST(XlsxReader, DatesOfA1904WorkbookReadAs1900Serials) {
  const TXLSWorkbook book = TXLSWorkbook::FromBytes(
      CellWorkbook({"<c r=\"B1\" s=\"1\"><v>44316</v></c>", "<c r=\"B2\"><v>44316</v></c>"}, true));
  EXPECT_TRUE(book.Date1904());
  EXPECT_EQ(book.Sheet(0)->CellAsString(1, 0), QStringLiteral("2025-05-01"));
  EXPECT_DOUBLE_EQ(GetCellAsDateTime(*book.Sheet(0), 1, 0), 45778);
  // A plain number is no date and keeps its value.
  EXPECT_DOUBLE_EQ(GetCellAsFloat(*book.Sheet(0), 1, 1), 44316);
}

// The .xls fixtures are written by xlsworkbook_data/make_xls.py.
QString XlsFixture(const char* name) {
  return QStringLiteral(JX_TEST_DATA_DIR "/xlsworkbook_data/") + QLatin1String(name);
}

struct TXlsRow {
  int32_t Row;
  TCellKind Kind;
  const char* Text;
  int32_t Integer;
  double Float;
  double Date;
};

TEST(XlsReader, CellsOfBothDateModesReadAlike) {
  TScopedLocale locale(EnglishUS());
  const TXlsRow rows[] = {
      {1, TCellKind::Text, "Müller", 0, 0, 0},
      {2, TCellKind::Text, "12.5", 0, 12.5, 0},
      {3, TCellKind::Number, "7", 7, 7, 7},
      {4, TCellKind::Number, "14.5", 14, 14.5, 14.5},
      {5, TCellKind::Number, "15.5", 16, 15.5, 15.5},
      {6, TCellKind::Number, "12345678", 12345678, 12345678, 12345678},
      {7, TCellKind::Number, "2025-05-01", 45778, 45778, 45778},
      {8, TCellKind::Number, "2025-05-01 18:30:00", 45779, 45778 + 18.5 / 24, 45778 + 18.5 / 24},
      {9, TCellKind::Number, "09:15:30", 0, 33330.0 / 86400, 33330.0 / 86400},
      // FreeXL gives a Boolean as the number 1 and a formula without a stored result as nothing.
      {10, TCellKind::Number, "1", 1, 1, 1},
      {11, TCellKind::None, "", 0, 0, 0},
      {12, TCellKind::Text, "2025-05-01", 0, 0, 0},
  };
  for (const char* file : {"cells.xls", "cells1904.xls"}) {
    SCOPED_TRACE(file);
    const TXLSWorkbook book = TXLSWorkbook::FromFile(XlsFixture(file));
    EXPECT_EQ(book.Date1904(), QByteArray(file) == "cells1904.xls");
    ASSERT_EQ(book.Count(), 2);
    EXPECT_EQ(book.Sheet(0)->Name(), QStringLiteral("Cells"));
    EXPECT_TRUE(book.Sheet(1)->IsEmpty());
    const TXLSWorksheet& sheet = *book.Sheet(0);
    // The file states 41 rows and 10 columns for one formatted empty cell; used are 13 and 2.
    EXPECT_EQ(sheet.LastRow(), 12);
    EXPECT_EQ(sheet.LastCol(), 1);
    for (const TXlsRow& r : rows) {
      SCOPED_TRACE(r.Row);
      EXPECT_EQ(sheet.Cell(1, r.Row).Kind, r.Kind);
      EXPECT_EQ(sheet.CellAsString(1, r.Row), QString::fromUtf8(r.Text));
      EXPECT_EQ(GetCellAsInteger(sheet, 1, r.Row), r.Integer);
      EXPECT_NEAR(GetCellAsFloat(sheet, 1, r.Row), r.Float, 1e-9);
      EXPECT_NEAR(GetCellAsDateTime(sheet, 1, r.Row), r.Date, 1e-9);
    }
  }
}

TEST(WorkbookReader, WhatCannotBeReadSaysWhy) {
  TWorkbookLimits small;
  small.MaxInflatedBytes = 64 * 1024;
  small.MaxCells = 50;
  small.MinInflatedBytes = 16 * 1024;
  QByteArray bomb = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>";
  bomb += QByteArray(200 * 1024, ' ') + "</worksheet>";
  QByteArray many = "<worksheet><sheetData>";
  for (int r = 1; r <= 60; ++r)
    many += "<row r=\"" + QByteArray::number(r) + "\"><c><v>1</v></c></row>";
  many += "</sheetData></worksheet>";
  const auto book = [](const QByteArray& sheet) {
    return ZipBytes({{"xl/workbook.xml", "<workbook><sheets><sheet name=\"S\"/></sheets></workbook>"},
                     {"xl/worksheets/sheet1.xml", sheet}});
  };
  QFile protectedFile(XlsFixture("protected.xls"));
  ASSERT_TRUE(protectedFile.open(QIODevice::ReadOnly));
  const struct {
    const char* Name;
    QByteArray Bytes;
    const char* Reason;
  } cases[] = {
      {"no workbook", "plain text", "no .xls or .xlsx"},
      {"damaged zip", QByteArray("PK\x03\x04", 4) + QByteArray(100, 'x'), "no .xls or .xlsx"},
      {"bomb", book(bomb), "unpacks to more"},
      {"too many cells", book(many), "more cells"},
      {"cell beyond XFD1048576",
       book("<worksheet><sheetData><row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row></sheetData></worksheet>"),
       "outside the largest"},
      {"row beyond 1048576",
       book("<worksheet><sheetData><row r=\"1048577\"><c><v>1</v></c></row></sheetData></worksheet>"),
       "outside the largest"},
      {"document type", book("<!DOCTYPE w [<!ENTITY a \"aaaa\">]><worksheet><sheetData/></worksheet>"),
       "document type"},
      {"broken xml", book("<worksheet><sheetData><row>"), "damaged"},
      {"protected xls", protectedFile.readAll(), "protected"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      TXLSWorkbook::FromBytes(c.Bytes, {}, small);
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_TRUE(e.Message().contains(QLatin1String(c.Reason))) << e.Message().toStdString();
    }
  }
}
}  // namespace
