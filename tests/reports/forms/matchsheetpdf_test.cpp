// The match sheets as PDF files: pages and orientation by pdfinfo, texts by pdftotext. The
// files are kept with the build's artifacts for a look at their pages.
#include "model/formats/scoringformat.h"
#include "reports/forms/qrmatchcards.h"
#include "reports/forms/qrmatchform.h"
#include "reports/forms/qrmatchsigns.h"
#include "reports/forms/qrscoresheet.h"
#include "reports/forms/qrtelformulier.h"
#include "tests/reports/forms/matchsheetfixture.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/pdftools.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
class MatchSheetPdf : public TMatchSheetFixture {
 protected:
  MatchSheetPdf() {
    Plan(S(3001), 0, 10, 0, Court1);
    Plan(D(2001), 0, 11, 0, Court2);
    S(3001)->matchNr = 3;
    List.Add(S(3001));
    List.Add(D(2001));
    QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
  }
  // Runs the report to a PDF and keeps a copy under the name.
  QString Print(TReport& report, const QString& name) {
    Runner.Run(report);
    const QString kept = QStringLiteral(JX_ARTIFACTS_DIR "/") + name + QStringLiteral(".pdf");
    QFile::remove(kept);
    QFile::copy(Runner.Runs.back().FileName, kept);
    return Runner.Runs.back().FileName;
  }
  static int Pages(const QString& info) {
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
  }
  // Whether the first page is wider than it is high.
  static bool Landscape(const QString& info) {
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    return m.captured(1).toDouble() > m.captured(2).toDouble();
  }
  static QString Text(const QString& file) {
    return RunTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
  }
  static QString Info(const QString& file) { return RunTool(QStringLiteral("pdfinfo"), {file}); }

  TMatchList List;
  QTemporaryDir Dir;
  TPdfReportRunner Runner{Dir.path()};
};

TEST_F(MatchSheetPdf, ScoreSheetsOfEverySport) {
  TScoringFormat* three = T.ScoringFormats().Add();
  three->NumSets = 3;
  S(3001)->SetScoringFormat(three);
  D(2001)->SetScoringFormat(three);
  const struct {
    int32_t Sport;
    const char* Name;
    int Pages;
    bool Landscape;
    QStringList Texts;
  } cases[] = {
      {scoreSheetTennis,
       "scoresheet-tennis",
       4,
       true,
       {"SCORECARD", "SET No. 3", "EXTENDED GAMES", "Spring Open"}},
      {scoreSheetSquash, "scoresheet-squash", 2, false, {"1st game", "5th game", "Winner:", "Spring Open"}},
      {scoreSheetBadminton,
       "scoresheet-badminton",
       2,
       true,
       {"Umpire:", "Service Judge:", "Shuttles:", "Score"}},
      {scoreSheetTableTennis, "scoresheet-tabletennis", 2, false, {"Registration Check", "Result", "Games"}},
      {scoreSheetVolleyball, "scoresheet-volleyball", 2, false, {"Set #5", "Referee Signature", "30"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    T.SetSport(c.Sport);
    TqrScoreSheet report(T);
    report.SetMatchList(&List);
    const QString file = Print(report, QString::fromLatin1(c.Name));
    const QString info = Info(file);
    EXPECT_EQ(Pages(info), c.Pages);
    EXPECT_EQ(Landscape(info), c.Landscape);
    const QString text = Text(file);
    for (const QString& expected : c.Texts)
      EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    EXPECT_TRUE(text.contains(S(3001)->Player1()->LastName)) << "the players' names";
    EXPECT_TRUE(text.contains(D(2001)->Player4()->LastName));
  }
}

TEST_F(MatchSheetPdf, CardsSignsAndForms) {
  TqrMatchCards cards;
  cards.Init(&List);
  const QString cardFile = Print(cards, QStringLiteral("matchcards"));
  EXPECT_TRUE(Landscape(Info(cardFile)));
  const QString cardText = Text(cardFile);
  EXPECT_EQ(cardText.count(QStringLiteral("Please circle the winner")), 2);
  EXPECT_TRUE(cardText.contains(D(2001)->Player1()->FormatName() + u'+' + D(2001)->Player2()->FormatName()));

  TqrMatchSigns signs;
  signs.Init(&List);
  signs.SetSignsPerPage(2);
  const QString signFile = Print(signs, QStringLiteral("matchsigns"));
  const QString signInfo = Info(signFile);
  EXPECT_EQ(Pages(signInfo), 1);
  EXPECT_FALSE(Landscape(signInfo));
  EXPECT_TRUE(Text(signFile).contains(QStringLiteral("Court: Centre")));

  TqrMatchForm form;
  form.Init(&List);
  const QString formFile = Print(form, QStringLiteral("matchform"));
  EXPECT_TRUE(Landscape(Info(formFile)));
  const QString formText = Text(formFile);
  EXPECT_TRUE(formText.contains(QStringLiteral(" - #3"))) << "the round and the number";
  EXPECT_TRUE(formText.contains(QStringLiteral("Location:")));
}
}  // namespace
