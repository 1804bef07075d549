#include "app/commands/defaultfiles.h"
#include "foundation/programcontext.h"
#include "foundation/sysarchive.h"
#include "foundation/xlsworkbook.h"
#include "tests/support/zipbytes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using TItem = TFixtureTemplateRecord::TItem;

TEST(FixtureFile, TemplatesStartAtANewNameAndEveryLineAddsAPairing) {
  struct TCase {
    const char* Name;
    QStringList Lines;
    std::vector<TFixtureTemplateRecord> Expected;
  };
  const QString header = QStringLiteral("Name;DrawSize;Stages;Default;Team1;Team2;Round;Stage");
  const TCase cases[] = {
      {"fewer than two lines", {header}, {}},
      {"lines before the first template are passed over",
       {header, ";;;;1;2;1;1", "A;4;1;x;1;4;1;1", ";;;;2;3;1;1"},
       {{"A", 4, 1, true, {{1, 4, 1, 1}, {2, 3, 1, 1}}}}},
      {"a repeated name continues the template",
       {header, "A;4;1;;1;2;1;1", "A;9;9;x;3;4;1;1", " A ;;;;1;3;2;1"},
       {{"A", 4, 1, false, {{1, 2, 1, 1}, {3, 4, 1, 1}, {1, 3, 2, 1}}}}},
      {"a name that returns after another starts a second template",
       {header, "A;3;1;;1;2;1;1", "B;4;2;yes;1;2;1;1", "A;5;1;;2;3;1;1"},
       {{"A", 3, 1, false, {{1, 2, 1, 1}}},
        {"B", 4, 2, true, {{1, 2, 1, 1}}},
        {"A", 5, 1, false, {{2, 3, 1, 1}}}}},
      {"numbers that are no numbers read as 0",
       {header, "C;four;1; ;x;2;;1"},
       {{"C", 0, 1, false, {{0, 2, 0, 1}}}}},
      {"a short line", {header, "D;2"}, {{"D", 2, 0, false, {{0, 0, 0, 0}}}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ParseFixtureFile(c.Lines), c.Expected);
  }
}

TEST(FixtureFile, ByOrganization) {
  const std::pair<int, const char*> rows[] = {{24, "fixtures\\bwf.csv"},
                                              {16, "fixtures\\bwf.csv"},
                                              {4, "fixtures\\NTTB.csv"},
                                              {66, "fixtures\\ITTF.csv"},
                                              {65, "fixtures\\ffbad.csv"},
                                              {91, "fixtures\\jbn.csv"},
                                              {93, "fixtures\\jbn.csv"},
                                              {131, "fixtures\\TennisCroatia.csv"},
                                              {17, ""}};
  for (const auto& [organization, member] : rows)
    EXPECT_EQ(FixtureFileOf(organization), QString::fromLatin1(member)) << organization;
}

// The files the program carries read as they should.
TEST(DefaultFiles, TheArchivedFilesParse) {
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::copy(QStringLiteral(JX_SYSARCHIVE_FILE), dir.filePath(QStringLiteral("JXSYS.DAT"))));
  TScopedProgramContext context;
  context->ProgramFolder = dir.path() + u'/';
  for (int organization : {24, 4, 66, 65, 91, 131}) {
    QStringList lines;
    LoadStringsFromSysArchive(lines, FixtureFileOf(organization));
    const auto templates = ParseFixtureFile(lines);
    ASSERT_FALSE(templates.empty()) << organization;
    for (const TFixtureTemplateRecord& t : templates) {
      EXPECT_GT(t.DrawSize, 0);
      EXPECT_FALSE(t.Items.empty());
    }
  }
  QByteArray workbook;
  ASSERT_TRUE(ReadSysArchiveMember(QStringLiteral("para\\para.xlsx"), workbook));
  const TXLSWorkbook book = TXLSWorkbook::FromBytes(workbook);
  ASSERT_GE(book.Count(), 1);
  const TXLSWorksheet& sheet = *book.Sheet(0);
  const auto bwf = ParaClassesOf(sheet, 24);
  ASSERT_EQ(bwf.size(), 6u);
  EXPECT_EQ(bwf[0], (TParaClassRecord{1, QStringLiteral("WH1")}));
  EXPECT_EQ(ParaClassesOf(sheet, 14).size(), 2u);
  QStringList regulations;
  LoadStringsFromSysArchive(regulations, QStringLiteral("txt\\reg_aus.txt"));
  EXPECT_FALSE(regulations.isEmpty());
}

TEST(ParaClasses, TheLastUsedRowIsNotRead) {
  struct TCase {
    const char* Name;
    QByteArray Rows;
    std::vector<TParaClassRecord> Expected;
  };
  const TCase cases[] = {
      {"the closing row", "H;I;N|5;1;Open|5;2; Quad |9;1;Other|5;3;Closing", {{1, "Open"}, {2, "Quad"}}},
      {"numeric text and a number cell", "H;I;N|5.0;4.0;Four|5;7;Seven", {{4, "Four"}}},
      {"only a header", "H;I;N", {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A one-sheet workbook of inline strings written by hand.
    QByteArray sheet = "<worksheet><sheetData>";
    int r = 0;
    for (const QByteArray& row : c.Rows.split('|')) {
      ++r;
      sheet += "<row r=\"" + QByteArray::number(r) + "\">";
      int col = 0;
      for (const QByteArray& value : row.split(';'))
        sheet += "<c r=\"" + QByteArray(1, char('A' + col++)) + QByteArray::number(r) +
                 "\" t=\"inlineStr\"><is><t>" + value + "</t></is></c>";
      sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    const QByteArray workbook = "<workbook><sheets><sheet name=\"S\" sheetId=\"1\"/></sheets></workbook>";
    const QByteArray zip = ZipBytes({{"xl/workbook.xml", workbook}, {"xl/worksheets/sheet1.xml", sheet}});
    EXPECT_EQ(ParaClassesOf(*TXLSWorkbook::FromBytes(zip).Sheet(0), 5), c.Expected);
  }
}
