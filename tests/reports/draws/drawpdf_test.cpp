#include "foundation/gui/displaylist.h"
#include "model/events/draw.h"
#include "reports/draws/drawprinter.h"
#include "reports/draws/drawsectioncutter.h"
#include "reports/draws/korveldrawprintview.h"
#include "reports/draws/reportdraw.h"
#include "reports/engine/reportpdf.h"
#include "tests/controls/generateddraw.h"
#include "tests/controls/korveldrawfixture.h"
#include "tests/support/pdftools.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {
struct TPdfCase {
  const char* name;
  TDrawShape shape;
  const char* roundName;  // a column title the pages show; empty for grids
};

class DrawPdf : public ::testing::Test, public TKorvelDrawFixture {
 protected:
  // Every view of the draw, scaled, then its sectioned views as the draw report prints them.
  TDisplayList Print(TDraw* draw, bool federation) {
    std::vector<std::unique_ptr<TKorvelDrawPrintView>> adapters;
    for (TKorvelDraw* v : Load(draw))
      adapters.push_back(std::make_unique<TKorvelDrawPrintView>(*v));
    TDisplayList pdf;
    TDrawPrinter printer;
    for (auto& a : adapters)
      printer.Add(a.get());
    printer.PrintPDF(pdf);
    std::vector<TDrawSection> sections;
    for (auto& a : adapters) {
      auto cut = federation ? CutIntoSectionsQOR(*a) : CutIntoSections(*a, 64, 32);
      sections.insert(sections.end(), cut.begin(), cut.end());
    }
    TDrawSectionList list;
    for (TDrawSection& s : sections)
      list.Add(&s);
    if (list.Count() > 0) {
      TqrDraw report;
      report.Init(&list);
      TDisplayList pages = report.Prepare(TReportTarget::Pdf);
      EXPECT_EQ(pages.PageCount(), list.Count());
      for (TDisplayPage& p : pages.Pages)
        pdf.Pages.push_back(std::move(p));
    }
    return pdf;
  }
};
}  // namespace

TEST_F(DrawPdf, EveryDrawTypeInEveryEditionLayoutGoesToAnA4Pdf) {
  const TPdfCase cases[] = {
      {"elimination", {.DrawType = 1, .Size = 16}, "Final"},
      {"elimination with consolation", {.DrawType = 1, .Size = 16, .Consolation = 2}, "Final"},
      {"round robin", {.DrawType = 2, .Size = 4}, ""},
      {"monrad", {.DrawType = 3, .Size = 8}, "Final"},
      {"compass", {.DrawType = 5, .Size = 32}, "Final"},
      {"qualifying", {.DrawType = 6, .Size = 16}, ""},
      {"match play", {.DrawType = 7, .Size = 8}, "Round 1"},
      {"continuous feed-in", {.DrawType = 10, .Size = 16}, ""},
      {"AMT", {.DrawType = 11, .Size = 16}, ""},
      {"ranking system", {.DrawType = 14, .Size = 16}, ""},
      {"swiss ladder", {.DrawType = 17, .Size = 8, .Rounds = 3}, "Round 1"},
      {"double elimination", {.DrawType = 18, .Size = 8}, ""},
  };
  QTemporaryDir dir;
  // For looking at the pages: the files stay when this is set.
  if (qEnvironmentVariableIsSet("JX_KEEP_TEST_OUTPUT")) {
    dir.setAutoRemove(false);
    std::printf("PDF files in %s\n", qPrintable(dir.path()));
  }
  int n = 0;
  for (int edition : {edJX, edRERUD}) {
    for (const TPdfCase& c : cases) {
      Context->Edition = edition;
      TGeneratedDraws gen(t);
      TDraw* draw = gen.Draw(gen.Event("MS"), c.shape);
      draw->SetID(100 + n);
      gen.Fill(draw);
      const TDisplayList pdf = Print(draw, edition != edJX);
      ASSERT_GT(pdf.PageCount(), 0) << c.name;
      const QString file = dir.filePath(QStringLiteral("draw%1.pdf").arg(n++));
      SaveDisplayListPdf(pdf, file);
      const QString info = RunTool("pdfinfo", {file});
      EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(pdf.PageCount()))))
          << c.name << "\n"
          << info.toStdString();
      EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << c.name;
      const QString text = RunTool("pdftotext", {file, QStringLiteral("-")});
      EXPECT_TRUE(text.contains(QStringLiteral("Player"))) << c.name << " " << edition;
      if (*c.roundName) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.roundName))) << c.name << " " << edition;
      }
    }
  }
}
