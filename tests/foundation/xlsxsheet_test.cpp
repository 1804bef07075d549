#include "foundation/xlsxsheet.h"
#include "foundation/exceptions.h"
#include "tests/support/zipbytes.h"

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

TEST(XlsxSheet, ReadsTheFirstSheetWithSharedInlineAndNumberCells) {
  const QByteArray sheet =
      "<worksheet><sheetData>"
      "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"
      "<row r=\"3\"><c r=\"B3\"><v>24</v></c><c r=\"D3\" t=\"s\"><v>1</v></c>"
      "<c r=\"E3\" t=\"inlineStr\"><is><t> Open </t></is></c></row>"
      "</sheetData></worksheet>";
  const QByteArray other =
      "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>99</v></c></row></sheetData></worksheet>";
  const TXlsxSheet s = TXlsxSheet::FromBytes(Workbook({{"xl/workbook.xml", WorkbookXml("rId3")},
                                                       {"xl/_rels/workbook.xml.rels", Relations},
                                                       {"xl/sharedStrings.xml", Shared},
                                                       {"xl/worksheets/first.xml", sheet},
                                                       {"xl/worksheets/other.xml", other}}));
  EXPECT_EQ(s.LastUsedRow(), 2);
  EXPECT_EQ(s.Cell(0, 0), QStringLiteral("Organization"));
  EXPECT_EQ(s.Cell(1, 0), QString());  // a row the sheet lacks
  EXPECT_EQ(s.Cell(2, 1), QStringLiteral("24"));
  EXPECT_EQ(s.Cell(2, 2), QString());  // a cell the row lacks
  EXPECT_EQ(s.Cell(2, 3), QStringLiteral("Wheelchair"));
  EXPECT_EQ(s.Cell(2, 4), QStringLiteral(" Open "));
  EXPECT_EQ(s.Cell(7, 7), QString());
}

TEST(XlsxSheet, WithoutRelationsTheFirstSheetIsSheetOne) {
  const QByteArray sheet =
      "<worksheet><sheetData><row><c><v>7</v></c><c><v>8</v></c></row></sheetData></worksheet>";
  const TXlsxSheet s = TXlsxSheet::FromBytes(
      Workbook({{"xl/workbook.xml", WorkbookXml("rId1")}, {"xl/worksheets/sheet1.xml", sheet}}));
  EXPECT_EQ(s.Row(0), (QStringList{"7", "8"}));
}

TEST(XlsxSheet, WhatIsNoWorkbookIsRefused) {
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
    EXPECT_THROW(TXlsxSheet::FromBytes(c.Bytes), Exception);
  }
}
