// Result cards: the card on a recording canvas and the report of 21 a page.
#include "foundation/displayformat.h"
#include "model/formats/scoringformat.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "reports/engine/korvelheader.h"
#include "reports/forms/qrtelformulier.h"
#include "results/matchresultsformform.h"
#include "results/qrmatchresultlabel.h"
#include "results/qrmatchresults.h"
#include "tests/reports/engine/pageprobe.h"
#include "tests/reports/forms/matchsheetfixture.h"
#include "tests/reports/forms/memoryprintsettings.h"
#include "tests/support/pdfreportrunner.h"

#include <QTemporaryDir>

namespace {
class MatchResultCards : public TMatchSheetFixture {
 protected:
  TDisplayPage Card(const TMatch* match, int32_t show = 0) {
    TQRMatchResultLabel card;
    card.Match = match;
    card.ShowExtraInfo = show;
    card.Images = &MatchResultPictures();
    card.Width = 950;
    card.Height = 250;
    TCanvasRun run;
    run.Print(card);
    return run.Page;
  }
  // A cell of the day's order of play in the row.
  void InRound(TMatch* match, int day, int32_t round) {
    if (!Orders[day]) {
      Orders[day] = T.OrderOfPlays().Add();
      Orders[day]->TournamentDay = Days[day];
    }
    TOrderOfPlayItem* item = T.OrderOfPlayItems().Add();
    item->SetOrderOfPlay(Orders[day]);
    item->Planning = round * 1000 + 1;
    item->SetMatch(match);
  }
  TOrderOfPlay* Orders[3] = {};
};

TEST_F(MatchResultCards, TheNewTimeTriangle) {
  TMatchList list;
  list.Add(Plan(S(3001), 0, 10, 0));
  list.Add(Plan(S(3002), 0, 10, 0));
  list.Add(Plan(S(3003), 0, 11, 0));
  const auto triangles = [&] {
    TqrMatchResults report;
    report.Init(&list);
    const TDisplayList pages = report.Prepare();
    int count = 0;
    for (const TDisplayItem& item : pages.Pages[0].Items)
      count += item.Kind == TDisplayItem::Polygon && item.FillColor == QColor(Qt::black);
    return count;
  };
  EXPECT_EQ(triangles(), 1) << "only the card at another time";
  InRound(S(3001), 0, 1);
  InRound(S(3002), 0, 1);
  EXPECT_EQ(triangles(), 1) << "the same round";
  InRound(S(3002), 0, 2);
  EXPECT_EQ(triangles(), 1) << "the first cell of the day counts";
  S(3002)->OrderOfPlayItems().Clear();
  InRound(S(3002), 0, 2);
  EXPECT_EQ(triangles(), 2) << "another round of the order of play at the same time";
}

TEST_F(MatchResultCards, TwentyOneAPageBelowTheHeader) {
  TMatchList list;
  for (int i = 0; i < 22; ++i)
    list.Add(Plan(i % 2 ? S(3001 + i % 4) : D(2001 + i % 2), 0, 10, i));
  TqrMatchResults report;
  report.Location = North;
  report.Init(&list);
  const TDisplayList pages = report.Prepare();
  EXPECT_EQ(pages.PageCount(), 2);
  EXPECT_TRUE(pages.Pages[0].Landscape);
  EXPECT_EQ(report.DetailBand1->Height, int((2100 - 160 - report.PageHeaderBand1->Height) / 7.0 - 0.1));
  EXPECT_EQ(report.QRMatchResultLabel1->Width, (2970 - 120) / 3);
  EXPECT_EQ(
      report.QRKorvelHeader1->ReportTitle,
      QStringLiteral("Results Form ") + FormatLongDayDate(list[0]->PlayTime()) + QStringLiteral(" North"));
}

TEST_F(MatchResultCards, ColumnsSidesAndMarks) {
  TScoringFormat* five = T.ScoringFormats().Add();
  five->NumSets = 5;
  Plan(S(3001), 0, 10, 0, Court1);
  S(3001)->SetScoringFormat(five);
  S(3001)->Player3()->Discount = Currency::Parse(QStringLiteral("-1"));
  S(3001)->Player1()->State = QStringLiteral("UT");
  // The first player plays again at the other location later that day.
  D(2001)->Entry1()->SetPlayer1(S(3001)->Player1());
  Plan(D(2001), 0, 15, 0, Court2);
  Classify();
  const int F = 5, W = 940, H = 240;
  const int X70 = F + qRound(0.7 * W);
  for (int32_t sport : {scoreSheetTennis, scoreSheetTableTennis}) {
    T.SetSport(sport);
    const TDisplayPage page = Card(S(3001), 3);
    TPageProbe probe(page);
    const int columns = sport == scoreSheetTableTennis ? 6 : 5;
    const int w = (F + W - X70) / columns;
    for (int i = 0; i < columns; ++i)
      EXPECT_TRUE(probe.HasLine(X70 + i * w, F + qRound(0.15 * H), X70 + i * w, F + qRound(0.85 * H),
                                sport == scoreSheetTableTennis && i == columns - 1 ? 2 : 1))
          << sport << " " << i;
    EXPECT_FALSE(
        probe.HasLine(X70 + columns * w, F + qRound(0.15 * H), X70 + columns * w, F + qRound(0.85 * H)));
    EXPECT_TRUE(probe.Text(S(3001)->Player3()->FormatName())->Font.Underline);
    EXPECT_FALSE(probe.Text(S(3001)->Player1()->FormatName())->Font.Underline);
    EXPECT_TRUE(probe.Text(QStringLiteral("UT ")));
    EXPECT_TRUE(probe.Text(QStringLiteral("MD ") + FormatTimeDisplay(D(2001)->PlayTime()) + u' '))
        << "the note of the further match";
    EXPECT_EQ(probe.Count(TDisplayItem::Picture), 3) << "the time's symbol, another place, a further match";
  }
  // A side not known yet stays empty.
  const TDisplayPage semi = Card(Plan(S(2001), 1, 9, 0));
  for (const TDisplayItem& item : semi.Items)
    EXPECT_NE(item.TextValue, S(2001)->Team1(false, false, true));
}
}  // namespace

namespace {
// The result forms dialog: the open matches of the day in the window, and "Show:" stored
// before the print, so it counts at once.
TEST_F(MatchResultCards, TheDialogsMatchesAndItsStoredChoices) {
  Plan(S(3001), 0, 10, 0, Court1);
  Plan(S(3002), 0, 10, 0, Court2);
  Plan(S(3003), 0, 23, 59)->SetWinner(1);
  Plan(S(3004), 0, 23, 59, nullptr, 30);
  Plan(D(2001), 0, 14, 0)->SetScoreStatus(7);
  Classify();
  QTemporaryDir dir;
  TPdfReportRunner runner(dir.path());
  TMemoryPrintSettings settings;
  TMatchResultsFormForm form(T, settings, runner, kDay1);
  EXPECT_EQ(form.Day, 0);
  TDateTime start = 0, end = 0;
  ASSERT_TRUE(form.ReadTimes(start, end));
  TMatchList list;
  form.CollectMatches(list, start, end);
  ASSERT_EQ(list.Count(), 2) << "neither decided, nor not played, nor after 23:59";
  form.Location.SelectObject(North);
  form.CollectMatches(list, start, end);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0], S(3001));
  form.Show.SelectCode(4);
  form.ShowMatchNrs.Checked = true;
  ASSERT_TRUE(form.Print());
  EXPECT_EQ(T.ScoreSheetInfo, 4) << "stored before the print";
  ASSERT_EQ(runner.Runs.size(), 1u);
  EXPECT_TRUE(runner.Runs[0].List.Pages[0].Texts().contains(
      QStringLiteral("Results Form ") + FormatLongDayDate(S(3001)->PlayTime()) + QStringLiteral(" North")));
  form.Time1.Text = QStringLiteral("8");
  const TApplyResult invalid = form.Print();
  EXPECT_EQ(invalid.Message, QStringLiteral("Not a valid time"));
  EXPECT_EQ(invalid.Field, &form.Time1);
  EXPECT_EQ(runner.Runs.size(), 1u);
}
}  // namespace
