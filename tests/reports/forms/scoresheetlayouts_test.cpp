// The score-sheet layouts on a recording canvas: the geometry the tables of each sport give.
#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "reports/forms/qrtelformulier.h"
#include "tests/reports/engine/pageprobe.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {
// A sheet with every file picture switched off, so a local data folder does not show through.
TQRTelFormulier Sheet(int32_t sport, int width = 2717) {
  TQRTelFormulier sheet;
  sheet.Sport = sport;
  sheet.Width = width;
  sheet.Height = 1844;
  sheet.HeaderLogo.clear();
  sheet.FooterLogo.clear();
  sheet.TournamentName = QStringLiteral("Spring Open");
  return sheet;
}

TEST(ScoreSheetLayouts, EachSportHasItsSheetAndOthersPrintNothing) {
  for (int32_t sport = 0; sport <= 6; ++sport) {
    TQRTelFormulier sheet = Sheet(sport);
    TCanvasRun run;
    run.Print(sheet);
    EXPECT_EQ(run.Page.Items.empty(), sport > 4) << "sport " << sport;
  }
}

TEST(ScoreSheetLayouts, ADisabledSheetDrawsNothing) {
  TQRTelFormulier sheet = Sheet(scoreSheetSquash);
  sheet.Enabled = false;
  TCanvasRun run;
  run.Print(sheet);
  EXPECT_TRUE(run.Page.Items.empty());
}

TEST(ScoreSheetLayouts, BadmintonSetRowsCellsAndGrid) {
  const struct {
    int Sets;
    int Bottom;
    int Colons;
  } cases[] = {{3, 320, 3}, {5, 410, 5}, {0, 110, 0}};
  for (const auto& c : cases) {
    TQRTelFormulier sheet = Sheet(scoreSheetBadminton);
    sheet.BestOfSets = c.Sets;
    TCanvasRun run;
    run.Print(sheet);
    TPageProbe probe(run.Page);
    EXPECT_TRUE(probe.HasRect(1230, 110, 1500, c.Bottom, 4)) << c.Sets << " sets";
    EXPECT_EQ(probe.CountTexts(QStringLiteral(":")), c.Colons) << c.Sets << " sets";
    // q 65 and R 2705 on the standard band: 36 cells after the name column, the second line heavy.
    EXPECT_TRUE(probe.HasRect(0, 450, 2705, 650, 4));
    EXPECT_TRUE(probe.HasLine(300 + 36 * 65, 450, 300 + 36 * 65, 650, 1));
    EXPECT_TRUE(probe.HasLine(300 + 2 * 65, 450, 300 + 2 * 65, 650, 4));
    EXPECT_TRUE(probe.HasRect(0, 450 + 5 * 210, 2705, 650 + 5 * 210, 4)) << "six blocks";
    EXPECT_FALSE(probe.HasRect(0, 450 + 6 * 210, 2705, 650 + 6 * 210));
    EXPECT_TRUE(probe.HasLine(0, 1810, 2705, 1810, 1));
  }
}

TEST(ScoreSheetLayouts, BadmintonHeaderScalesWithTheWidth) {
  // A narrower band: the header's x values shrink, the cells follow the width.
  TQRTelFormulier sheet = Sheet(scoreSheetBadminton, 2000);
  sheet.BestOfSets = 3;
  TCanvasRun run;
  run.Print(sheet);
  TPageProbe probe(run.Page);
  const double s = 2000.0 / 2717;
  EXPECT_TRUE(probe.HasRect(qRound(700 * s), 110, qRound(1180 * s), 320));
  const int q = qRound((2000 - 430) / 35.0);
  EXPECT_TRUE(probe.HasRect(0, 450, 430 + 35 * q, 650));
}

TEST(ScoreSheetLayouts, BadmintonClubsOfficialsAndHandEntryLines) {
  TQRTelFormulier sheet = Sheet(scoreSheetBadminton);
  sheet.BestOfSets = 3;
  sheet.T1P1 = QStringLiteral("Ann Adams");
  sheet.T1P2 = QStringLiteral("Bea Brown");
  sheet.Club1 = sheet.Club2 = QStringLiteral("BC Utrecht");
  sheet.T2P1 = QStringLiteral("Cas Cole");
  sheet.T2P2 = QStringLiteral("Dirk Dale");
  sheet.Club3 = QStringLiteral("BC Delft");
  sheet.Club4 = QStringLiteral("BC Gouda");
  sheet.Official1 = QStringLiteral("Uma Umpire");
  sheet.Official1Country = QStringLiteral("NED");
  sheet.Shading = 0;
  TCanvasRun run;
  run.Print(sheet);
  TPageProbe probe(run.Page);
  ASSERT_EQ(probe.CountTexts(QStringLiteral("BC Utrecht")), 1) << "a pair of one club shows it once";
  EXPECT_EQ(probe.TextBox(QStringLiteral("BC Utrecht"))->top(), 270);
  EXPECT_EQ(probe.TextBox(QStringLiteral("BC Delft"))->top(), 251);
  EXPECT_EQ(probe.TextBox(QStringLiteral("BC Gouda"))->top(), 286);
  EXPECT_TRUE(probe.Text(QStringLiteral("Uma Umpire (NED)")));
  EXPECT_EQ(probe.TextBox(QStringLiteral("Shuttles:"))->topLeft(), QPoint(1750, 375));
  // Court, service judge, start, end and duration are empty: five dotted lines from 2300 to 2620.
  int dotsAtCourt = 0;
  for (const TDisplayItem& item : run.Page.Items)
    if (item.Kind == TDisplayItem::Text && item.TextValue == u"." && item.Box.top() == 0)
      ++dotsAtCourt;
  EXPECT_GT(dotsAtCourt, 10);
  EXPECT_EQ(probe.FillItem(0, 550, 2705, 650)->Color, QColor(Qt::white)) << "shading 0 is white";
}

TEST(ScoreSheetLayouts, BadmintonNameTooWideShrinks) {
  TQRTelFormulier sheet = Sheet(scoreSheetBadminton);
  sheet.T1P1 = QStringLiteral("Maximiliana Wilhelmina van der Oosterhuizen-Vanderbilt");
  TCanvasRun run;
  run.Print(sheet);
  int smallest = 99;
  for (const TDisplayItem& item : run.Page.Items)
    if (item.TextValue == sheet.T1P1)
      smallest = std::min(smallest, item.Font.Size);
  EXPECT_LT(smallest, 8);
  EXPECT_GE(smallest, 4);
}

TEST(ScoreSheetLayouts, SquashSinglesAndDoubles) {
  const struct {
    bool Doubles;
    QString Second;
    int NameRow;
    QString SideText;
  } cases[] = {
      {false, {}, 50, QStringLiteral("Ann Adams")},
      {true, QStringLiteral("Bea Brown"), 60, QStringLiteral("Ann Adams\nBea Brown")},
      {true, {}, 60, QStringLiteral("Ann Adams")},
  };
  for (const auto& c : cases) {
    TQRTelFormulier sheet = Sheet(scoreSheetSquash, 1846);
    sheet.IsDoubles = c.Doubles;
    sheet.T1P1 = QStringLiteral("Ann Adams");
    sheet.T1P2 = c.Second;
    sheet.SubMatchNrString = QStringLiteral("MS1");
    TCanvasRun run;
    run.Print(sheet);
    TPageProbe probe(run.Page);
    EXPECT_TRUE(probe.HasLine(0, 700 + c.NameRow, 1850, 700 + c.NameRow, 4)) << c.NameRow;
    EXPECT_EQ(probe.CountTexts(c.SideText), 6) << "the sides box and five game columns";
    EXPECT_EQ(bool(probe.Text(c.SideText)->Flags & dtSingleLine), !c.Doubles);
    EXPECT_EQ(probe.CountTexts(QStringLiteral("MS1")), 2);
    for (int g = 0; g < 5; ++g)
      EXPECT_TRUE(probe.HasRect(370 * g, 600, 370 * g + 370, 2400, 6));
    EXPECT_TRUE(probe.Text(QStringLiteral("5th game")));
    EXPECT_EQ(probe.CountTexts(QStringLiteral("Winner:")), 5);
  }
}

TEST(ScoreSheetLayouts, TableTennisColumnsForTheGames) {
  const struct {
    int Sets;
    int MatchNr;
  } cases[] = {{5, 0}, {0, 17}};
  for (const auto& c : cases) {
    TQRTelFormulier sheet = Sheet(scoreSheetTableTennis, 1846);
    sheet.BestOfSets = c.Sets;
    sheet.MatchNr = c.MatchNr;
    TCanvasRun run;
    run.Print(sheet);
    TPageProbe probe(run.Page);
    const int W = 1846, M = 923;
    const auto column = [&](int k) { return M + k * (W - M) / (c.Sets + 1); };
    for (int k = 1; k <= c.Sets; ++k)
      EXPECT_TRUE(probe.HasLine(column(k), 710, column(k), 990, 2)) << k;
    EXPECT_TRUE(probe.HasLine(column(c.Sets), 640, column(c.Sets), 990, 2));
    const TDisplayItem* result = probe.Text(QStringLiteral("Result"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Box.left(), column(c.Sets));
    EXPECT_EQ(result->Box.right() + 1, W);
    EXPECT_EQ(bool(probe.Text(QStringLiteral("Match No: 17"))), c.MatchNr != 0);
    EXPECT_TRUE(probe.HasRect(W - W / 4, 400, W, 610, 4)) << "date, time and table";
  }
}

TEST(ScoreSheetLayouts, TableTennisPlayersRowsAndHeaderPicture) {
  QTemporaryDir dir;
  TQRTelFormulier sheet = Sheet(scoreSheetTableTennis, 1846);
  sheet.BestOfSets = 5;
  sheet.IsDoubles = true;
  sheet.T1P1 = QStringLiteral("Ann");
  sheet.BackNr1 = QStringLiteral("7");
  sheet.T2P2 = QStringLiteral("Dirk");
  sheet.BackNr4 = QStringLiteral("12");
  sheet.DrawName = QStringLiteral("Main Draw");
  {
    TCanvasRun run;
    run.Print(sheet);
    TPageProbe probe(run.Page);
    EXPECT_EQ(probe.TextBox(QStringLiteral("7"))->top(), 710);
    EXPECT_EQ(probe.TextBox(QStringLiteral("12"))->top(), 920) << "the fourth row of doubles";
    EXPECT_TRUE(probe.Text(QStringLiteral("Spring Open")));
  }
  QImage banner(400, 50, QImage::Format_RGB32);
  banner.fill(Qt::darkBlue);
  sheet.HeaderLogo = dir.filePath(QStringLiteral("scoresheetheader.png"));
  ASSERT_TRUE(banner.save(sheet.HeaderLogo));
  {
    TCanvasRun run;
    run.Print(sheet);
    TPageProbe probe(run.Page);
    EXPECT_FALSE(probe.Text(QStringLiteral("Spring Open"))) << "the picture replaces the names";
    EXPECT_FALSE(probe.Text(QStringLiteral("Main Draw")));
    ASSERT_EQ(probe.Count(TDisplayItem::Picture), 1);
  }
  // A header that is there but cannot be read stops the print and names the file.
  QFile broken(sheet.HeaderLogo);
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
  broken.write("not a picture");
  broken.close();
  TCanvasRun run;
  try {
    run.Print(sheet);
    FAIL() << "an unreadable header must stop the print";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message().contains(sheet.HeaderLogo));
  }
}

TEST(ScoreSheetLayouts, TennisSheetsOfOneMatch) {
  const int fold = 2717 / 2;
  const struct {
    int32_t Page;
    int SetNo;
    int OriginX;
    int Rows;
  } cases[] = {{1, 3, fold - 1170, 16}, {0, 1, fold - 1170, 12}, {0, 2, fold + 130, 12}};
  const int thick = TQRTelFormulier::ScalePenWidth(2), thin = TQRTelFormulier::ScalePenWidth(1);
  EXPECT_EQ(thick, 7);
  EXPECT_EQ(thin, 4);
  for (const auto& c : cases) {
    TQRTelFormulier sheet = Sheet(scoreSheetTennis);
    sheet.TennisPage = c.Page;
    TCanvasRun run;
    run.Print(sheet);
    TPageProbe probe(run.Page, QPoint(c.OriginX, 50));
    const int H = c.SetNo == 3 ? 1560 : 1290;
    EXPECT_TRUE(probe.HasRect(0, 0, 1040, H, thick)) << "set " << c.SetNo;
    EXPECT_TRUE(probe.Text(QStringLiteral(" SET No. %1").arg(c.SetNo)));
    EXPECT_TRUE(probe.HasLine(0, 120 + 90 * (c.Rows - 1), 950, 120 + 90 * (c.Rows - 1), thin));
    EXPECT_EQ(bool(probe.Text(QStringLiteral(" EXTENDED GAMES"))), c.SetNo != 3);
    EXPECT_EQ(probe.HasLine(100, 1200, 950, 1200, thick), c.SetNo == 3) << "after the twelfth game";
    // Ball changes: set 1 after games 7, 9 and 11, the others after every game.
    int marks = 0;
    for (int q = 0; q < c.Rows; ++q)
      marks += probe.HasLine(950, 210 + 90 * q, 1000, 210 + 90 * q, thick);
    EXPECT_EQ(marks, c.SetNo == 1 ? 3 : c.Rows) << "set " << c.SetNo;
    EXPECT_EQ(probe.CountTexts(QStringLiteral("SCORECARD")), c.Page != 0 ? 1 : 0);
    EXPECT_TRUE(probe.HasLine(fold - c.OriginX, -50, fold - c.OriginX, 1844 - 50, 1)) << "the fold";
  }
}

TEST(ScoreSheetLayouts, TennisCoverInformationHeader) {
  const char* const expected[] = {" Country", " Country", " County", " State", " Club"};
  for (int32_t info = 0; info <= 4; ++info) {
    TQRTelFormulier sheet = Sheet(scoreSheetTennis);
    sheet.TennisPage = 1;
    sheet.ScoreSheetInfo = info;
    TCanvasRun run;
    run.Print(sheet);
    EXPECT_EQ(TPageProbe(run.Page).CountTexts(QString::fromLatin1(expected[info])), 2) << info;
  }
}

TEST(ScoreSheetLayouts, VolleyballPointRows) {
  TQRTelFormulier sheet = Sheet(scoreSheetVolleyball, 1846);
  sheet.IsDoubles = false;
  TCanvasRun run;
  run.Print(sheet);
  TPageProbe probe(run.Page);
  const int bottoms[] = {803, 857, 910, 963, 1017};
  for (int b : bottoms)
    EXPECT_TRUE(probe.HasLine(0, b, 370, b, 1)) << b;
  EXPECT_TRUE(probe.HasLine(4 * 370, 2350, 5 * 370, 2350, 1)) << "the thirtieth row ends the column";
  EXPECT_EQ(probe.CountTexts(QStringLiteral("30")), 10);
  EXPECT_TRUE(probe.Text(QStringLiteral("Set #5")));
  EXPECT_TRUE(probe.HasRect(4 * 370, 550, 5 * 370 + 1, 2350, 6)) << "one pixel further right";
  EXPECT_EQ(probe.CountTexts(QStringLiteral(" ")), 2) << "an empty club still writes its blank";
}

TEST(ScoreSheetLayouts, DottedLeader) {
  TReportCanvas canvas;
  TDisplayPage page;
  canvas.SetPage(&page);
  TQRTelFormulier::DrawDottedLeader(canvas, QString(), 100, 100, 0);
  EXPECT_TRUE(page.Items.empty());
  TQRTelFormulier::DrawDottedLeader(canvas, QStringLiteral("Court"), 100, 101, 0);
  EXPECT_EQ(page.Items.size(), 1u) << "the text reaches past the end: no dot";
  page.Items.clear();
  TQRTelFormulier::DrawDottedLeader(canvas, QString(), 0, 200, 0);
  const int dot = canvas.TextWidth(QStringLiteral("."));
  EXPECT_EQ(int(page.Items.size()), (200 + dot - 1) / dot);
}

TEST(ScoreSheetLayouts, ShadingColours) {
  EXPECT_EQ(TQRTelFormulier::ShadingColor(0), QColor(255, 255, 255));
  EXPECT_EQ(TQRTelFormulier::ShadingColor(1), QColor(224, 224, 224));
  EXPECT_EQ(TQRTelFormulier::ShadingColor(2), QColor(192, 192, 192));
  EXPECT_EQ(TQRTelFormulier::ShadingColor(3), QColor(128, 128, 128));
  EXPECT_EQ(TQRTelFormulier().Shading, 2);
}
}  // namespace
