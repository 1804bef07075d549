// Match signs: the sign's lines, title and grid, and the report's pages.
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/formats/scoringformat.h"
#include "model/people/entry.h"
#include "reports/forms/qrmatchsign.h"
#include "reports/forms/qrmatchsigns.h"
#include "tests/reports/engine/pageprobe.h"
#include "tests/reports/forms/matchsheetfixture.h"

#include <QImage>
#include <QTemporaryDir>

namespace {
class MatchSigns : public TMatchSheetFixture {
 protected:
  MatchSigns() {
    TStage* stage = B.Stage(MS);
    Singles->SetStage(stage);
    S(3001)->Entry1()->AddToStage(stage)->Seed1 = 1;
    TStageEntry* second = S(3001)->Entry2()->AddToStage(stage);
    second->Seed1 = 5;
    second->Seed2 = 8;
    Plan(S(3001), 0, 10, 0, Court1);
  }
  TDisplayPage Sign(const TMatch* match, int width = 2870, int height = 1850) {
    TQRMatchSign sign;
    sign.Match = match;
    sign.Width = width;
    sign.Height = height;
    sign.ShowRound = true;
    TCanvasRun run;
    run.Print(sign);
    return run.Page;
  }
};

TEST_F(MatchSigns, NameLinesWithSeeds) {
  TQRMatchSign sign;
  sign.Match = S(3001);
  T.ScoreSheetInfo = 3;
  S(3001)->Player1()->State = QStringLiteral("UT");
  const QString first = S(3001)->Player1()->FLName() + QStringLiteral(" (UT) [1]");
  const QString second = S(3001)->Player3()->FLName() + QStringLiteral(" [5/8]");
  EXPECT_EQ(sign.NameLines(), QStringList({QString(), first, second, QString()}))
      << "singles: the middle lines";
  // The first slot stays on top whatever home and away say.
  S(3001)->ReverseHomeAway = true;
  EXPECT_EQ(sign.NameLines()[1], first);
  sign.Match = D(2001);
  const QStringList doubles = sign.NameLines();
  EXPECT_EQ(doubles[0], D(2001)->Player1()->FLName());
  EXPECT_EQ(doubles[3], D(2001)->Player4()->FLName());
  sign.Match = S(2001);
  EXPECT_EQ(sign.NameLines(), QStringList(4)) << "opponents not known: empty lines";
}

TEST_F(MatchSigns, TitleGridAndSquares) {
  TScoringFormat* three = T.ScoringFormats().Add();
  three->NumSets = 3;
  S(3001)->SetScoringFormat(three);
  S(3001)->matchNr = 7;
  const TDisplayPage page = Sign(S(3001));
  TPageProbe probe(page);
  const int u = qRound(1850 / 18.0);
  EXPECT_TRUE(probe.Text(Singles->DrawName() + QStringLiteral(" - Quarter-final")));
  EXPECT_TRUE(probe.HasLine(0, 2 * u, 2870, 2 * u, 4));
  EXPECT_TRUE(probe.HasLine(0, 9 * u, 0, 11 * u, 12)) << "the bar between the sides";
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(probe.HasRect(2870 - 6 * u + 2 * u * i, 8 * u, 2870 - 4 * u + 2 * u * i, 10 * u, 4)) << i;
    EXPECT_TRUE(probe.HasRect(2870 - 6 * u + 2 * u * i, 10 * u, 2870 - 4 * u + 2 * u * i, 12 * u, 4)) << i;
  }
  const auto court = probe.TextBox(QStringLiteral("Court: Centre"));
  ASSERT_TRUE(court);
  EXPECT_EQ(court->left(), 50) << "5 mm in";
  EXPECT_EQ(court->top(), 10 * u);
}

TEST_F(MatchSigns, TheLogoStandsRightOfTheTitle) {
  QTemporaryDir dir;
  QImage logo(200, 100, QImage::Format_RGB32);
  logo.fill(Qt::red);
  T.Logo = dir.filePath(QStringLiteral("logo.png"));
  ASSERT_TRUE(logo.save(T.Logo));
  const TDisplayPage page = Sign(S(3001));
  TPageProbe probe(page);
  const int u = qRound(1850 / 18.0);
  ASSERT_EQ(probe.Count(TDisplayItem::Picture), 1);
  const QString title = Singles->DrawName() + QStringLiteral(" - Quarter-final");
  EXPECT_EQ(probe.TextBox(title)->right() + 1, 2870 - 4 * u) << "the title ends where the logo begins";
  T.Logo = dir.filePath(QStringLiteral("missing.png"));
  EXPECT_EQ(TPageProbe(Sign(S(3001))).Count(TDisplayItem::Picture), 0);
}

TEST_F(MatchSigns, OneOrTwoAPage) {
  TMatchList list;
  list.Add(S(3001));
  list.Add(Plan(S(3002), 0, 11, 0, Court2));
  list.Add(Plan(D(2001), 0, 12, 0, Court2));
  const struct {
    int Signs;
    bool Landscape;
    int Pages;
    int SignHeight;
    int Width;
  } cases[] = {{1, true, 3, 1850, 2870}, {2, false, 2, 1100, 2000}};
  for (const auto& c : cases) {
    TqrMatchSigns report;
    report.Init(&list);
    report.SetSignsPerPage(c.Signs);
    report.SetSignsPerPage(3);
    const TDisplayList pages = report.Prepare();
    EXPECT_EQ(pages.PageCount(), c.Pages) << c.Signs;
    EXPECT_EQ(pages.Pages[0].Landscape, c.Landscape);
    EXPECT_EQ(report.QRMatchSign1->Height, c.SignHeight);
    EXPECT_EQ(report.QRMatchSign1->Width, c.Width);
    if (c.Signs == 2) {
      EXPECT_EQ(report.DetailBand1->Height, 1360);
      EXPECT_TRUE(report.DetailBand1->FrameTop) << "a line above each sign";
    }
  }
}
}  // namespace
