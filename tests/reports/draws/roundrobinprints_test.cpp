#include "foundation/displayformat.h"
#include "roundrobinfixture.h"
#include "model/vocabulary/vocabulary.h"
#include "model/vocabulary/sportsetup.h"
#include "reports/gui/frmselectdraw.h"
#include "reports/draws/qrdrawstandings.h"
#include "reports/draws/qrroundrobinform.h"
#include "reports/forms/qrroundrobinjudo.h"
#include "reports/draws/qrroundrobinoverview.h"
#include "reports/engine/reportunits.h"
#include "reports/draws/rrformlabels.h"
#include "reports/draws/selectdrawform.h"

#include "controls/korvellistview.h"

#include <QPushButton>

namespace {
class RoundRobinPrints : public RoundRobinTest {
 protected:
  TDisplayList Form(std::vector<TDraw*> draws) {
    TqrRoundRobinForm report;
    report.Init(draws);
    return report.Prepare(TReportTarget::Pdf);
  }
};

TEST(RoundRobinForm, RoundBoxesForEvenAndOddDraws) {
  const std::pair<int32_t, int32_t> cases[] = {{3, 3}, {4, 3}, {5, 5}, {6, 5}, {8, 7}};
  for (const auto& [size, boxes] : cases)
    EXPECT_EQ(TQrRRFormEntryLabel::RoundBoxes(size), boxes) << size;
}

TEST_F(RoundRobinPrints, ADrawOfFourHasThreeRoundsInTwoPairs) {
  TDraw* draw = Group(Singles, 4, "A");
  const TDisplayList list = Form({draw});
  ASSERT_EQ(list.PageCount(), 1);
  const QStringList texts = PageTexts(list, 1);
  EXPECT_TRUE(texts.contains(QStringLiteral("Round Robin Form")));
  EXPECT_TRUE(texts.contains(draw->DrawName()));
  for (const char* text : {"Nr", "Player", "Club", "R1", "R2", "R3", "Result", "Round 1", "Round 2", "Round 3"})
    EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
  EXPECT_FALSE(texts.contains(QStringLiteral("R4")));
  EXPECT_FALSE(texts.contains(QStringLiteral("Round 4")));
  // Two rows a round: matches 1 to 6, each with the lines that meet.
  EXPECT_TRUE(texts.contains(QStringLiteral("6")));
  EXPECT_TRUE(texts.contains(QStringLiteral("1-2")) || texts.contains(QStringLiteral("1-4")));
  const auto round1 = FindText(list, "Round 1"), round2 = FindText(list, "Round 2"),
             round3 = FindText(list, "Round 3");
  ASSERT_TRUE(round1 && round2 && round3);
  EXPECT_EQ(round1->Box.top(), round2->Box.top()) << "side by side";
  EXPECT_GT(round2->Box.left(), round1->Box.left());
  EXPECT_GT(round3->Box.top(), round1->Box.top()) << "the third round starts the next pair";
  EXPECT_EQ(round3->Box.left(), round1->Box.left());
}

TEST_F(RoundRobinPrints, ADrawOfFiveHasFiveRoundBoxesAndAnEmptyLastHalf) {
  TDraw* draw = Group(Singles, 5, "B");
  const TDisplayList list = Form({draw});
  const QStringList texts = PageTexts(list, 1);
  for (const char* text : {"R5", "Round 5", "5", "10"})
    EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
  EXPECT_FALSE(texts.contains(QStringLiteral("R6")));
  EXPECT_FALSE(texts.contains(QStringLiteral("Round 6")));
  EXPECT_FALSE(texts.contains(QStringLiteral("11"))) << "ten matches, two a round";
  // The rows follow the round order of the real matches.
  std::vector<TMatch*> matches = Real(draw);
  std::stable_sort(matches.begin(), matches.end(), [](TMatch* a, TMatch* b) { return a->RoundNr < b->RoundNr; });
  const QString first = QString::asprintf("%d-%d", matches[0]->Planning() / 1000, matches[0]->Planning() % 1000);
  EXPECT_TRUE(texts.contains(first));
}

TEST_F(RoundRobinPrints, APairShowsBothPlayersInOneRow) {
  TDraw* draw = Group(Doubles, 4, "D");
  const TDisplayList list = Form({draw});
  const auto first = FindText(list, "D1, Pat"), partner = FindText(list, "MateD1, Sam");
  ASSERT_TRUE(first && partner);
  EXPECT_GT(partner->Box.top(), first->Box.top());
  EXPECT_LT(partner->Box.top() - first->Box.top(), PixelsToReportUnits(24)) << "within the one row";
}

TEST_F(RoundRobinPrints, EveryDrawStartsAPageAndAPairOfRoundsMovesWhole) {
  TDraw* small = Group(Singles, 4, "S");
  TDraw* large = Group(Singles, 14, "L");
  const TDisplayList list = Form({small, large});
  ASSERT_GE(list.PageCount(), 3);
  EXPECT_EQ(FindText(list, small->DrawName())->Page, 1);
  EXPECT_EQ(FindText(list, large->DrawName())->Page, 2) << "a new page for the second draw";
  int lastPage = 0;
  // Each pair's heading stands on the page of all its rows (seven rows a round).
  for (int pair = 0; pair < 7; ++pair) {
    const QString heading = QStringLiteral("Round %1").arg(2 * pair + 1);
    std::optional<TTextHit> hit;
    for (int p = 2; p <= list.PageCount() && !hit; ++p)
      if (PageTexts(list, p).contains(heading))
        hit = TTextHit{p, {}};
    ASSERT_TRUE(hit) << heading.toStdString();
    const QStringList texts = PageTexts(list, hit->Page);
    for (int m = pair * 14 + 1; m <= pair * 14 + 14 && m <= 91; ++m)
      EXPECT_TRUE(texts.contains(QString::number(m))) << heading.toStdString() << " match " << m;
    lastPage = hit->Page;
  }
  EXPECT_GT(lastPage, 2) << "the rounds ran onto a further page";
  const QString file = Dir.filePath(QStringLiteral("forms.pdf"));
  SaveDisplayListPdf(list, file);
  EXPECT_EQ(PdfPages(file), list.PageCount());
  EXPECT_TRUE(PdfText(file).contains(QStringLiteral("Round Robin Form")));
  KeepPdf(file, "round-robin-form.pdf");
}

TEST_F(RoundRobinPrints, TheFirstMatchLineNamesTheEarliestTimeAndTheCourts) {
  TDraw* draw = Group(Singles, 4, "C");
  EXPECT_EQ(TqrRoundRobinForm::FirstMatchText(*draw), QString()) << "nothing planned";
  TLocation* location = B.Location();
  TCourt* two = B.Court(location);
  two->Name = QStringLiteral("2");
  two->SortOrder = 2;
  TCourt* one = B.Court(location);
  one->Name = QStringLiteral("1");
  one->SortOrder = 1;
  std::vector<TMatch*> matches = Real(draw);
  matches[0]->SetPlayTime(EncodeDate(2026, 7, 10) + 14.0 / 24);
  matches[0]->SetCourt(two);
  matches[1]->SetPlayTime(EncodeDate(2026, 7, 10) + 10.0 / 24);
  matches[1]->SetCourt(one);
  EXPECT_EQ(TqrRoundRobinForm::FirstMatchText(*draw),
            FormatDateTimeDisplay(EncodeDate(2026, 7, 10) + 10.0 / 24) + QStringLiteral("  Court: 1  2 "));
}

TEST_F(RoundRobinPrints, TheJudoSheetNarrowsItsColumnsAndGreysTheCellsALineDoesNotPlay) {
  const struct {
    int Width, Matches, Unit;
  } units[] = {{2716, 6, 120}, {2716, 10, 120}, {2716, 28, 74}, {2716, 45, 50}, {1846, 15, 80}};
  for (const auto& u : units)
    EXPECT_EQ(TQrRoundRobinJudo::ColumnUnit(u.Width, u.Matches), u.Unit) << u.Matches;

  TDraw* pool = Group(Singles, 5, "J");
  // One record: the sheet fills a landscape band once.
  struct TSheetReport : TReport {
    bool Done = false;
    void NeedData(bool& more) override { more = !Done, Done = true; }
  };
  TSheetReport report;
  report.Landscape = true;
  auto* sheet = report.AddBand(TBandKind::Detail, 1500)->Add<TQrRoundRobinJudo>();
  sheet->Draw = pool;
  sheet->Width = report.ColumnWidth();
  sheet->Height = 1400;
  const TDisplayList list = report.Prepare(TReportTarget::Pdf);
  int silver = 0;
  for (const TDisplayItem& item : list.Pages[0].Items)
    silver += item.Kind == TDisplayItem::Rectangle && item.Filled && item.FillColor == QColor(0xC0, 0xC0, 0xC0);
  EXPECT_EQ(silver, 5 * 10 - 2 * 10) << "each of the ten matches is played by two of the five lines";
  const QStringList texts = PageTexts(list, 1);
  for (const char* text : {"Position", "Points", "Matches Won", "J1, Pat", "10"})
    EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
}

TEST_F(RoundRobinPrints, StandingsKeepEachTableOnOnePage) {
  std::vector<TDraw*> draws;
  for (int i = 0; i < 9; ++i)
    draws.push_back(Group(Singles, 6, qPrintable(QStringLiteral("G%1").arg(i))));
  for (TDraw* draw : draws)
    draw->DoCalculateRanking();
  T.InitStats();
  T.InitSport(sportTennis, ttRacquet);
  ASSERT_FALSE(T.StatList().IsEmpty());
  TqrDrawStandings report;
  report.LayOutStatistics(T.StatList());
  ASSERT_EQ(report.StatLabels.size(), size_t(T.StatList().Count()) + 2);
  EXPECT_EQ(report.StatLabels[0]->Left, PixelsToReportUnits(20));
  EXPECT_EQ(report.StatLabels[1]->Left, PixelsToReportUnits(32));
  // The statistics side by side from 280 pixels, 32 wide, 52 above id 50.
  int left = 280;
  for (size_t i = 2; i < report.StatLabels.size(); ++i) {
    const int32_t id = report.StatLabels[i]->Tag;
    EXPECT_EQ(report.StatLabels[i]->Left, PixelsToReportUnits(left)) << id;
    left += id > 50 ? 52 : 32;
  }
  report.Init(draws);
  const TDisplayList list = report.Prepare(TReportTarget::Pdf);
  EXPECT_GE(list.PageCount(), 2);
  int headings = 0;
  for (int p = 1; p <= list.PageCount(); ++p)
    headings += PageTexts(list, p).count(QStringLiteral("MS"));
  EXPECT_EQ(headings, 1) << "one event heading";
  for (const TDraw* draw : draws) {
    const auto name = FindText(list, draw->Name);
    ASSERT_TRUE(name);
    // The table's last row names its last-ranked entry.
    const TMatch* last = draw->RankingList().Last();
    ASSERT_TRUE(last && last->Entry());
    const auto lastRow = FindText(list, last->Entry()->Caption(false));
    ASSERT_TRUE(lastRow);
    EXPECT_EQ(lastRow->Page, name->Page) << draw->Name.toStdString();
  }
  const QString file = Dir.filePath(QStringLiteral("standings.pdf"));
  SaveDisplayListPdf(list, file);
  const QString text = PdfText(file);
  EXPECT_TRUE(text.contains(QStringLiteral("Draw Standings")));
  EXPECT_TRUE(text.contains(T.StatList()[0]->Caption)) << text.toStdString();
  EXPECT_EQ(PdfPages(file), list.PageCount());
  KeepPdf(file, "draw-standings.pdf");
}

TEST_F(RoundRobinPrints, StandingsRowsWithoutARankingEntryStayEmpty) {
  TDraw* draw = Group(Singles, 4, "E");
  TqrDrawStandings report;
  report.LayOutStatistics(T.StatList());
  report.Init({draw});
  const TDisplayList list = report.Prepare();
  EXPECT_TRUE(PageTexts(list, 1).contains(QStringLiteral("Standings")));
  EXPECT_FALSE(PageTexts(list, 1).contains(QStringLiteral("E1, Pat"))) << "no ranking yet: empty rows";
}

TEST_F(RoundRobinPrints, TheOverviewClosesEachDayButTheLastWithALine) {
  TDraw* draw = Group(Singles, 4, "O");
  TDraw* idle = Group(Singles, 3, "P");
  draw->MatchByPlanning(1000)->Entry()->Player1()->Mobile = QStringLiteral("0612345678");
  std::vector<TMatch*> matches = Real(draw);
  const TDateTime day1 = EncodeDate(2026, 7, 10), day2 = day1 + 1;
  matches[0]->SetPlayTime(day1 + 0.40);
  matches[1]->SetPlayTime(day1 + 0.60);
  matches[2]->SetPlayTime(day2 + 0.40);
  matches[3]->SetPlayTime(day2 + 0.50);
  TqrRoundRobinOverview report;
  report.Init({draw, idle});
  const TDisplayList list = report.Prepare(TReportTarget::Pdf);
  ASSERT_EQ(list.PageCount(), 2) << "a page per draw";
  EXPECT_TRUE(PageTexts(list, 1).contains(QStringLiteral("0612345678")));
  EXPECT_TRUE(PageTexts(list, 2).contains(QStringLiteral("Matches"))) << "an empty Matches section";
  auto lineBelow = [&](const TMatch* match) {
    const auto text = FindText(list, match->PlayTimeAsString());
    if (!text)
      return false;
    const int y = text->Box.top() + PixelsToReportUnits(16);
    for (const TDisplayItem& item : list.Pages[0].Items)
      if (item.Kind == TDisplayItem::Line && item.From.y() == y && item.To.y() == y)
        return true;
    return false;
  };
  EXPECT_FALSE(lineBelow(matches[0]));
  EXPECT_TRUE(lineBelow(matches[1])) << "the first day's last match";
  EXPECT_FALSE(lineBelow(matches[2]));
  EXPECT_FALSE(lineBelow(matches[3])) << "no line after the last day";
  const auto first = FindText(list, matches[0]->PlayTimeAsString()),
             later = FindText(list, matches[3]->PlayTimeAsString());
  ASSERT_TRUE(first && later);
  EXPECT_LT(first->Box.top(), later->Box.top()) << "in time order";
}

TEST_F(RoundRobinPrints, ThePickerListsRoundRobinsAndClosesOnASelectedRow) {
  TDraw* group = Group(Singles, 4, "K");
  TDraw* knockOut = B.KnockOut(Singles, 8);
  knockOut->Name = QStringLiteral("Main");
  TSelectDrawForm form(T);
  form.Show();
  EXPECT_EQ(form.Rows.size(), 2u) << "every draw";
  form.RoundRobinOnly = form.MultiSelect = true;
  form.Show();
  ASSERT_EQ(form.Rows.size(), 1u);
  EXPECT_EQ(form.Rows[0].Draw, group);
  EXPECT_FALSE(form.Ok()) << "nothing selected or ticked: stays open";
  form.SelectedRow = 0;
  EXPECT_TRUE(form.Ok()) << "a selected row closes it";
  EXPECT_TRUE(form.DrawList.empty()) << "and the callers do nothing";
  form.CheckAll(true);
  EXPECT_TRUE(form.Ok());
  EXPECT_EQ(form.DrawList, std::vector<TDraw*>{group});
  TSelectDrawForm single(T);
  single.Show();
  single.SelectedRow = 1;
  EXPECT_TRUE(single.Ok());
  EXPECT_EQ(single.Draw, knockOut);
}

TEST_F(RoundRobinPrints, ThePickerDialogSmoke) {
  TDraw* group = Group(Singles, 4, "K");
  Group(Doubles, 4, "L");
  TfrmSelectDraw dialog(T);
  dialog.Form().RoundRobinOnly = dialog.Form().MultiSelect = true;
  dialog.show();
  TKorvelListview* list = dialog.List();
  ASSERT_EQ(list->ItemCount(), 2);
  EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("btnAll"))->isVisible());
  list->SetChecked(0, true);
  QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
  dialog.grab().save(QStringLiteral(JX_ARTIFACTS_DIR "/select-draw.png"));
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Form().DrawList, std::vector<TDraw*>{group});

  TfrmSelectDraw single(T);
  single.show();
  EXPECT_FALSE(single.findChild<QPushButton*>(QStringLiteral("btnAll"))->isVisible());
  single.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_NE(single.result(), QDialog::Accepted) << "nothing selected";
}
}  // namespace
