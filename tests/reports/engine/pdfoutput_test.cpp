#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "reports/engine/reportpdf.h"
#include "reports/engine/reporttournament.h"
#include "samplereport.h"
#include "tests/support/fakes.h"
#include "tests/support/localepin.h"
#include "tests/support/pdftools.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
class ReportPdf : public ::testing::Test {
 protected:
  TScopedProgramContext Context;
  // Short date dd/mm/yyyy, long time hh:nn:ss.
  TScopedLocale Locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
  TFakeClock Clock{EncodeDate(2025, 7, 5) + EncodeTime(14, 30, 15, 0)};
  TStaticReportTournament Tournament;
  QTemporaryDir Dir;
  void SetUp() override {
    Context->Edition = edJX;
    Context->ProductTitle = QStringLiteral("Palvento Test");
    Context->Clock = &Clock;
    Tournament.Info.TournamentName = "Summer Open";
    SetReportTournament(&Tournament);
    ASSERT_TRUE(Dir.isValid());
  }
  void TearDown() override { SetReportTournament(nullptr); }

  static std::vector<TSampleRecord> Sample() {
    // Two events, the second kept together in the second column; players with partners.
    std::vector<TSampleRecord> records;
    for (int i = 1; i <= 45; ++i)
      records.push_back({"Men", QStringLiteral("Man %1").arg(i), {}});
    records[0].Partners = {"Partner of Man 1"};
    for (int i = 1; i <= 50; ++i)
      records.push_back({"Women", QStringLiteral("Woman %1").arg(i), {}});
    for (int i = 1; i <= 60; ++i)
      records.push_back({"Mixed", QStringLiteral("Mixed %1").arg(i), {}});
    return records;
  }
};

TEST_F(ReportPdf, SampleReportReadsBackInOrder) {
  TSampleReport report(Sample(), 2);
  TDisplayList list = report.Prepare(TReportTarget::Pdf);
  ASSERT_EQ(list.PageCount(), 2);  // Men and Women in two columns, Mixed on page 2
  EXPECT_EQ(FindText(list, "Women")->Page, 1);
  EXPECT_GT(FindText(list, "Women")->Box.left(), 1000);
  EXPECT_EQ(FindText(list, "Mixed")->Page, 2);

  const QString file = Dir.filePath("sample.pdf");
  SaveDisplayListPdf(list, file);
  const QString info = RunTool("pdfinfo", {file});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
  EXPECT_TRUE(
      info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")))
      << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Palvento Test\\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+Palvento Test\\n"))) << info.toStdString();

  const QString text = RunTool("pdftotext", {"-layout", file, "-"});
  const QStringList pages = text.split(u'\f');
  ASSERT_GE(pages.size(), 2);
  const QStringList inOrder = {"Summer Open",      "Players", "Men",   "Man 1",
                               "Partner of Man 1", "Man 2",   "Man 45"};
  qsizetype at = -1;
  for (const QString& s : inOrder) {
    const qsizetype found = pages[0].indexOf(s, at + 1);
    EXPECT_GT(found, at) << s.toStdString();
    at = found;
  }
  for (int p = 0; p < 2; ++p)
    EXPECT_TRUE(
        pages[p].contains(QRegularExpression(QStringLiteral("Page %1\\s+05/07/2025 14:30:15").arg(p + 1))))
        << pages[p].toStdString();
  EXPECT_TRUE(pages[1].contains("Mixed 60"));
}

TEST_F(ReportPdf, LandscapePagesAndCjkNames) {
  TSampleReport report({{"Doubles", QString::fromUtf8("王 小明"), {}}});
  report.Landscape = true;
  const QString file = Dir.filePath("landscape.pdf");
  SaveDisplayListPdf(report.Prepare(TReportTarget::Pdf), file);
  const QString info = RunTool("pdfinfo", {file});
  EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts")))
      << info.toStdString();
  EXPECT_TRUE(RunTool("pdftotext", {file, "-"}).contains(QString::fromUtf8("王 小明")));
}

// A sheet kept in screen pixels (96 per inch), as a draw goes to the printer, is still A4.
TEST_F(ReportPdf, PagesInScreenPixelsKeepTheirPaperSize) {
  TDisplayList list;
  TDisplayPage sheet;
  sheet.Dpi = 96;
  sheet.Width = 794;
  sheet.Height = 1123;
  TDisplayItem text;
  text.Kind = TDisplayItem::Text;
  text.Box = QRect(48, 48, 300, 20);
  text.TextValue = QStringLiteral("Group A");
  sheet.Items.push_back(text);
  list.Pages.push_back(sheet);
  const QString file = Dir.filePath("sheet.pdf");
  SaveDisplayListPdf(list, file);
  const QString info = RunTool("pdfinfo", {file});
  EXPECT_TRUE(
      info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")))
      << info.toStdString();
  EXPECT_TRUE(RunTool("pdftotext", {file, "-"}).contains("Group A"));
}

TEST_F(ReportPdf, UnwritableFileIsAnError) {
  TSampleReport report({});
  EXPECT_THROW(SaveDisplayListPdf(report.Prepare(), Dir.filePath("missing/folder/x.pdf")), Exception);
}
}  // namespace
