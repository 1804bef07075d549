#include "foundation/programcontext.h"
#include "reports/engine/korvelpreview.h"
#include "reports/engine/previewexports.h"
#include "samplereport.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

namespace {
std::vector<TSampleRecord> Players(int count) {
  std::vector<TSampleRecord> records;
  for (int i = 1; i <= count; ++i)
    records.push_back({"Open", QStringLiteral("Player %1").arg(i), {}});
  return records;
}

class ReportPreview : public ::testing::Test {
 protected:
  TScopedProgramContext Context;
  void SetUp() override {
    Context->Edition = edJX;
    Context->ProductTitle = "Palvento Test";
  }
  // 58 lines on the first page below the group header, 59 on each further page.
  TSampleReport Report{Players(58 + 59 * 10 + 1)};
};

TEST_F(ReportPreview, ShowsPageOneOfTwelveAndNavigates) {
  TQRKorvelPreview preview(Report);
  preview.show();
  ASSERT_EQ(preview.PageCount(), 12);
  EXPECT_EQ(preview.PageText(), "Page 1 of 12");
  preview.findChild<QAction*>("dxBtnLastPage")->trigger();
  EXPECT_EQ(preview.PageText(), "Page 12 of 12");
  preview.findChild<QAction*>("dxBtnNextPage")->trigger();
  EXPECT_EQ(preview.PageText(), "Page 12 of 12");
  preview.findChild<QAction*>("dxBtnPrevPage")->trigger();
  EXPECT_EQ(preview.CurrentPage(), 11);
  preview.findChild<QAction*>("dxBtnFirstPage")->trigger();
  EXPECT_EQ(preview.CurrentPage(), 1);
}

TEST_F(ReportPreview, KeysMoveByPageOrToTheEnds) {
  TQRKorvelPreview preview(Report);
  preview.show();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int page;
  } steps[] = {
      {Qt::Key_PageDown, Qt::ShiftModifier, 2},
      {Qt::Key_PageDown, Qt::NoModifier, 3},
      {Qt::Key_PageDown, Qt::ControlModifier, 12},
      {Qt::Key_PageUp, Qt::NoModifier, 11},
      {Qt::Key_PageUp, Qt::ControlModifier, 1},
      {Qt::Key_End, Qt::NoModifier, 12},
      {Qt::Key_Home, Qt::NoModifier, 1},
      {Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier, 2},
  };
  for (const auto& s : steps) {
    QKeyEvent event(QEvent::KeyPress, s.key, s.modifiers);
    QApplication::sendEvent(&preview, &event);
    EXPECT_EQ(preview.CurrentPage(), s.page) << s.key;
  }
}

TEST_F(ReportPreview, GotoPageFallsBackToPageOne) {
  TQRKorvelPreview preview(Report);
  preview.show();
  const struct {
    std::optional<QString> answer;
    int page;
  } cases[] = {{"7", 7}, {"0", 1}, {"13", 1}, {"abc", 1}, {"12", 12}, {std::nullopt, 1}};
  QString caption;
  for (const auto& c : cases) {
    preview.SelectPage(5);
    preview.AskText = [&](const QString& cap, const QString& prompt, const QString& text) {
      caption = cap;
      EXPECT_EQ(prompt, "Go to page >>");
      EXPECT_EQ(text, "1");
      return c.answer;
    };
    preview.GotoPage();
    EXPECT_EQ(preview.CurrentPage(), c.page) << c.answer.value_or("<cancel>").toStdString();
  }
  EXPECT_EQ(caption, "Select a page from 1 to 12");
}

// Sends scripted progress events while the preview generates it and notes the text shown.
class TProgressReport : public TReport {
 public:
  std::vector<int> Events{3, 4, 8, 12};
  QStringList Seen;

 protected:
  void NeedData(bool& more) override {
    more = false;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* preview = qobject_cast<TQRKorvelPreview*>(w))
        for (int percent : Events) {
          OnProgress(percent);
          Seen << preview->ProgressText();
        }
  }
};

TEST_F(ReportPreview, ProgressTextMovesInStepsOfFive) {
  TProgressReport report;
  TQRKorvelPreview preview(report);
  EXPECT_EQ(report.Seen, QStringList({"0 %", "0 %", "8%", "8%"}));
  EXPECT_EQ(preview.ProgressText(), "");  // the run ends with 100
}

TEST_F(ReportPreview, ExportSwitchesDecideTheVisibleButtons) {
  const char* filters[] = {"dxBtnExportXLS", "dxBtnExportWord", "dxBtnExportHTML", "dxBtnExportTXT",
                           "dxBtnExportCSV"};
  for (bool enabled : {false, true}) {
    enabled ? EnablePreviewExports() : DisablePreviewExports();
    TQRKorvelPreview preview(Report);
    preview.show();
    EXPECT_TRUE(preview.findChild<QAction*>("dxBtnExportPDF")->isVisible());
    for (const char* name : filters)
      EXPECT_EQ(preview.findChild<QAction*>(name)->isVisible(), enabled) << name;
  }
  EnablePreviewExports();
}

TEST_F(ReportPreview, ExportsWriteTheChosenFiles) {
  QTemporaryDir dir;
  TQRKorvelPreview preview(Report);
  QString filter;
  preview.AskSaveFileName = [&](const QString&, const QString& f, const QString& ext) {
    filter = f;
    return dir.filePath("out." + ext);
  };
  preview.ExportPDF();
  EXPECT_EQ(filter, "pdf (*.pdf)");
  EXPECT_TRUE(QFile::exists(dir.filePath("out.pdf")));
  for (const char* key : {"xls", "RTF", "HTM", "TXT", "CSV"})
    preview.ExportWithFilter(key);
  for (const char* ext : {"xlsx", "rtf", "htm", "txt", "csv"})
    EXPECT_TRUE(QFile::exists(dir.filePath(QString("out.") + ext))) << ext;
  EXPECT_EQ(filter, "Comma separated values (*.csv)");
  QFile csv(dir.filePath("out.csv"));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  EXPECT_FALSE(csv.readAll().contains("Page 1"));  // footers stay out of exports
  // An unknown extension does nothing.
  filter.clear();
  preview.ExportWithFilter("DOC");
  EXPECT_TRUE(filter.isEmpty());
}

TEST_F(ReportPreview, RendersPagesOffscreen) {
  TQRKorvelPreview preview(Report);
  preview.resize(800, 600);
  preview.show();
  QImage shot = preview.grab().toImage();
  EXPECT_FALSE(shot.isNull());
  EXPECT_EQ(preview.Pages().PageCount(), 12);
}
}  // namespace
