#include "foundation/programcontext.h"
#include "foundation/workbookwriter.h"
#include "reports/engine/exportwriters.h"
#include "samplereport.h"
#include "zipmember.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {
QString ReadFile(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A minimal CSV reader: quoted cells with doubled quotes, CRLF rows.
std::vector<QStringList> ParseCsv(const QString& text) {
  std::vector<QStringList> rows;
  QStringList row;
  QString cell;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    if (quoted) {
      if (ch == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
        cell += u'"', ++i;
      else if (ch == u'"')
        quoted = false;
      else
        cell += ch;
    } else if (ch == u'"') {
      quoted = true;
    } else if (ch == u',') {
      row << cell, cell.clear();
    } else if (ch == u'\n') {
      row << cell, cell.clear();
      rows.push_back(row), row.clear();
    } else if (ch != u'\r') {
      cell += ch;
    }
  }
  return rows;
}

class ReportExports : public ::testing::Test {
 protected:
  TScopedProgramContext Context;
  QTemporaryDir Dir;
  std::vector<TExportItem> Items;
  void SetUp() override {
    Context->Edition = edJX;
    Context->ProductTitle = "Palvento Test";
    TSampleReport report({{"Men", "=SUM(A1)", {}},
                          {"Men", "-5", {}},
                          {"Men", QString::fromUtf8("Zoë \"Q\", 李"), {}},
                          {"Men", "<b>&", {}},
                          {"Men", "@home", {}}});
    report.Prepare(TReportTarget::Export, &Items);
  }
};

const QStringList kRows = {"Players", "Name", "Men", "=SUM(A1)", "-5", QString::fromUtf8("Zoë \"Q\", 李"),
                           "<b>&",    "@home"};

TEST_F(ReportExports, CsvReadsBack) {
  const QString file = Dir.filePath("r.csv");
  ExportToCsv(Items, file);
  auto rows = ParseCsv(ReadFile(file));
  ASSERT_EQ(rows.size(), size_t(kRows.size()));
  QStringList expected = kRows;
  expected[3] = "'=SUM(A1)";  // never evaluated
  expected[7] = "'@home";
  for (qsizetype i = 0; i < kRows.size(); ++i)
    EXPECT_EQ(rows[i], QStringList{expected[i]});
}

TEST_F(ReportExports, XlsxCellsAreTextUnlessPlainNumbers) {
  const QString file = Dir.filePath("r.xlsx");
  ExportToXlsx(Items, file);
  QStringList shared;
  QXmlStreamReader strings(ZipMember(file, "xl/sharedStrings.xml"));
  while (strings.readNextStartElement() || !strings.atEnd())
    if (strings.isStartElement() && strings.name() == u"t")
      shared << strings.readElementText();
  const QByteArray sheetXml = ZipMember(file, "xl/worksheets/sheet1.xml");
  ASSERT_FALSE(sheetXml.isEmpty());
  EXPECT_FALSE(sheetXml.contains("<f>"));
  QStringList cells;
  QXmlStreamReader sheet(sheetXml);
  QString type;
  while (!sheet.atEnd()) {
    sheet.readNext();
    if (sheet.isStartElement() && sheet.name() == u"c")
      type = sheet.attributes().value("t").toString();
    if (sheet.isStartElement() && sheet.name() == u"v") {
      const QString v = sheet.readElementText();
      cells << (type == "s" ? shared.value(v.toInt()) : "number:" + v);
    }
  }
  QStringList expected = kRows;
  expected[4] = "number:-5";
  EXPECT_EQ(cells, expected);
}

TEST_F(ReportExports, HtmlTextAndRtf) {
  ExportToHtml(Items, Dir.filePath("r.htm"), "A <title>");
  const QString html = ReadFile(Dir.filePath("r.htm"));
  EXPECT_TRUE(html.contains("<td>&lt;b&gt;&amp;</td>"));
  EXPECT_TRUE(html.contains("<title>A &lt;title&gt;</title>"));
  EXPECT_TRUE(html.contains(QString::fromUtf8("Zoë &quot;Q&quot;, 李")));
  EXPECT_TRUE(html.contains("<td><b>Name</b></td>"));

  ExportToText(Items, Dir.filePath("r.txt"));
  const QStringList lines = ReadFile(Dir.filePath("r.txt")).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), kRows.size());
  EXPECT_EQ(lines[5].trimmed(), kRows[5]);

  ExportToRtf(Items, Dir.filePath("r.rtf"));
  const QString rtf = ReadFile(Dir.filePath("r.rtf"));
  EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
  EXPECT_TRUE(rtf.contains("Zo\\u235?"));
  EXPECT_TRUE(rtf.contains("\\u26446?"));
}

// The sheet's cells in order, each "number:<value>" or the text of its shared string.
QStringList XlsxCells(const QString& file) {
  QStringList shared;
  QXmlStreamReader strings(ZipMember(file, "xl/sharedStrings.xml"));
  while (!strings.atEnd()) {
    strings.readNext();
    if (strings.isStartElement() && strings.name() == u"si") {
      QString text;
      while (!(strings.isEndElement() && strings.name() == u"si") && !strings.atEnd()) {
        strings.readNext();
        if (strings.isCharacters())
          text += strings.text();
      }
      shared << text;
    }
  }
  QStringList cells;
  QXmlStreamReader sheet(ZipMember(file, "xl/worksheets/sheet1.xml"));
  QString type;
  while (!sheet.atEnd()) {
    sheet.readNext();
    if (sheet.isStartElement() && sheet.name() == u"c")
      type = sheet.attributes().value("t").toString();
    if (sheet.isStartElement() && sheet.name() == u"f")
      cells << "formula:" + sheet.readElementText();
    if (sheet.isStartElement() && sheet.name() == u"v") {
      const QString v = sheet.readElementText();
      cells << (type == "s" ? shared.value(v.toInt()) : "number:" + v);
    }
  }
  return cells;
}

TEST(HostileCells, SpreadsheetsNeitherEvaluateNorChangeThem) {
  const QString longText =
      QString(MaxWorkbookCellText - 1, u'x') + QString::fromUtf8("\xF0\x9F\x8E\xBE") + "tail";
  struct TCase {
    const char* Name;
    QString Text;
    QString Csv;   // the cell as a spreadsheet reads the CSV file
    QString Xlsx;  // the workbook cell
  } cases[] = {
      {"hyperlink formula", "=HYPERLINK(\"http://x.example\",\"click\")",
       "'=HYPERLINK(\"http://x.example\",\"click\")", "=HYPERLINK(\"http://x.example\",\"click\")"},
      {"command through a pipe", "+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0", "+cmd|' /C calc'!A0"},
      {"at-sign function", "@SUM(1+1)", "'@SUM(1+1)", "@SUM(1+1)"},
      {"minus that is no number", "-2+3", "'-2+3", "-2+3"},
      {"dash before a note", "- withdrawn", "'- withdrawn", "- withdrawn"},
      {"negative number", "-5", "-5", "number:-5"},
      {"decimal number", "3.25", "3.25", "number:3.25"},
      {"zero point five", "0.5", "0.5", "number:0.5"},
      {"leading zeros", "007", "007", "007"},
      {"a trailing decimal zero", "4.20", "4.20", "4.20"},
      {"two trailing decimal zeros", "4.200", "4.200", "4.200"},
      {"a whole number written with a decimal", "1.0", "1.0", "1.0"},
      {"negative zero", "-0", "-0", "-0"},
      {"negative zero with a decimal", "-0.0", "-0.0", "-0.0"},
      {"negative number below one", "-0.5", "-0.5", "number:-0.5"},
      {"zero", "0", "0", "number:0"},
      {"ten", "10", "10", "number:10"},
      {"negative with leading zero", "-012", "-012", "-012"},
      {"long digit string", "12345678901234567890", "12345678901234567890", "12345678901234567890"},
      {"fifteen digits stay a number", "123456789012345", "123456789012345", "number:123456789012345"},
      {"plain name", "Smith", "Smith", "Smith"},
      {"tab in front is trimmed away", "\tTab", "Tab", "Tab"},
      {"embedded NUL", QString("a") + QChar(0) + "b", QString("a") + QChar(0) + "b",
       QString("a") + QChar(0xFFFD) + "b"},
      {"control character", QString("x") + QChar(1) + "y", QString("x") + QChar(1) + "y",
       QString("x") + QChar(0xFFFD) + "y"},
      {"longer than a cell", longText, longText, QString(MaxWorkbookCellText - 1, u'x')},
  };
  QTemporaryDir dir;
  std::vector<TExportItem> items;
  int y = 0;
  for (const TCase& c : cases) {
    TExportItem item;
    item.Y = y += 50;
    item.Text = c.Text;
    items.push_back(item);
  }
  const QString csv = dir.filePath("hostile.csv");
  ExportToCsv(items, csv);
  const auto rows = ParseCsv(ReadFile(csv));
  const QString xlsx = dir.filePath("hostile.xlsx");
  const QStringList cut = ExportToXlsx(items, xlsx);
  const QStringList cells = XlsxCells(xlsx);
  ASSERT_EQ(rows.size(), std::size(cases));
  ASSERT_EQ(cells.size(), qsizetype(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].Name);
    EXPECT_EQ(rows[i], QStringList{cases[i].Csv});
    EXPECT_EQ(cells[qsizetype(i)], cases[i].Xlsx);
  }
  EXPECT_EQ(cut, QStringList{QStringLiteral("A%1").arg(std::size(cases))});
}

TEST(ExportNumbers, PlainNumbersOnly) {
  const struct {
    const char* text;
    bool number;
  } cases[] = {{"12", true},   {"-5", true}, {"3.25", true}, {"+1", false}, {"=1+1", false},
               {"1e5", false}, {"", false},  {"12 ", false}, {"@1", false}};
  for (const auto& c : cases)
    EXPECT_EQ(IsPlainNumber(c.text), c.number) << c.text;
}
}  // namespace

// The workbook's styles carry a cell's font size and wrapping, each style once.
TEST(WorkbookStyles, FontSizeAndWrapReachTheStyles) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("styles.xlsx"));
  {
    TWorkbookWriter workbook(file);
    TWorkbookSheet& sheet = workbook.AddSheet(QStringLiteral("Sheet"));
    sheet.WriteText(0, 0, QStringLiteral("Title"), csBold | CellFontSize(16));
    sheet.WriteText(1, 0, QStringLiteral("one\ntwo"), csWrap);
    sheet.WriteText(2, 0, QStringLiteral("three\nfour"), csWrap);
    workbook.Save();
  }
  const QByteArray styles = ZipMember(file, "xl/styles.xml");
  EXPECT_TRUE(styles.contains("<sz val=\"16\"/>")) << styles.toStdString();
  EXPECT_EQ(styles.count("wrapText=\"1\""), 1);
}
