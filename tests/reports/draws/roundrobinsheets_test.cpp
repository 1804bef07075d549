#include "controls/rowlist.h"
#include "reports/gui/frmleagueschedule.h"
#include "reports/gui/frmprintdrawgroup.h"
#include "reports/draws/leaguescheduleform.h"
#include "reports/draws/printdrawgroupform.h"
#include "reports/draws/qrgroups.h"
#include "reports/draws/qrleagueschedule.h"
#include "reports/draws/qrroundrobincomposition.h"
#include "reports/draws/roundrobingrouplabel.h"
#include "foundation/displayformat.h"
#include "roundrobinfixture.h"

#include "controls/korvellistview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>


namespace {
class RoundRobinSheets : public RoundRobinTest {
 protected:
  std::vector<TDraw*> Groups(TEvent* event, int count, int32_t size, const char* prefix) {
    std::vector<TDraw*> draws;
    for (int i = 0; i < count; ++i)
      draws.push_back(Group(event, size, qPrintable(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i))));
    return draws;
  }
  static std::vector<TDraw*> Joined(std::vector<TDraw*> a, const std::vector<TDraw*>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  // Where a group block's name was drawn.
  static TTextHit Block(const TDisplayList& list, const TDraw* draw) {
    const auto hit = FindText(list, draw->Name);
    EXPECT_TRUE(hit) << draw->Name.toStdString();
    return hit.value_or(TTextHit{});
  }
  TMapSettings Settings;
};

TEST_F(RoundRobinSheets, SevenGroupsMakeRowsOfFourAndThreeAndAnotherEventANewRow) {
  const std::vector<TDraw*> men = Groups(Singles, 7, 4, "G");
  const std::vector<TDraw*> pairs = Groups(Doubles, 2, 4, "H");
  TqrGroups report;
  report.Init(Joined(men, pairs));
  const TDisplayList list = report.Prepare(TReportTarget::Pdf);
  ASSERT_EQ(list.PageCount(), 1);
  const QStringList texts = PageTexts(list, 1);
  EXPECT_EQ(texts.count(QStringLiteral("MS")), 1) << "one heading per event";
  EXPECT_EQ(texts.count(QStringLiteral("MD")), 1);
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(Block(list, men[i]).Box.top(), Block(list, men[0]).Box.top()) << "the first row of four";
  EXPECT_GT(Block(list, men[4]).Box.top(), Block(list, men[0]).Box.top());
  EXPECT_EQ(Block(list, men[4]).Box.left(), Block(list, men[0]).Box.left());
  EXPECT_EQ(Block(list, men[6]).Box.top(), Block(list, men[4]).Box.top()) << "the second row of three";
  EXPECT_GT(Block(list, pairs[0]).Box.top(), Block(list, men[6]).Box.top()) << "the doubles start a row";
  EXPECT_EQ(Block(list, pairs[0]).Box.left(), Block(list, men[0]).Box.left());
  EXPECT_TRUE(texts.contains(QStringLiteral("MateH01, Sam"))) << "the partner below";
  const QString file = Dir.filePath(QStringLiteral("groups.pdf"));
  SaveDisplayListPdf(list, file);
  EXPECT_TRUE(PdfText(file).contains(QStringLiteral("G6")));
  KeepPdf(file, "draw-groups.pdf");
}

TEST_F(RoundRobinSheets, AnExtraMakesThreeWiderGroupsARowWithTheValueInBrackets) {
  const std::vector<TDraw*> men = Groups(Singles, 4, 4, "G");
  TCountry* country = T.Countries().Add();
  country->Code = QStringLiteral("UTO");
  men[0]->MatchByPlanning(1000)->Entry()->Player1()->Country = country;
  TqrGroups report;
  report.Init(men);
  report.ShowCountry = true;
  report.SetNumLabels(3);
  const TDisplayList list = report.Prepare(TReportTarget::Pdf);
  EXPECT_EQ(Block(list, men[2]).Box.top(), Block(list, men[0]).Box.top());
  EXPECT_GT(Block(list, men[3]).Box.top(), Block(list, men[0]).Box.top()) << "three to a row";
  EXPECT_TRUE(FindText(list, "G01, Pat (UTO)"));
  EXPECT_TRUE(FindText(list, "G02, Pat")) << "no brackets without a value";
  EXPECT_EQ(report.LabelList[0]->Width, report.ColumnWidth() / 3);
}

// Rows are as high as their largest group; pairs take two lines a position.
TEST_F(RoundRobinSheets, RowsAreAsHighAsTheirLargestGroup) {
  const int four = TQRRoundRobinGroupLabel::CalculateGroupHeight(4, false);
  const int five = TQRRoundRobinGroupLabel::CalculateGroupHeight(5, false);
  const int pairs = TQRRoundRobinGroupLabel::CalculateGroupHeight(4, true);
  const int h = five - four;
  EXPECT_GT(h, 0);
  EXPECT_EQ(four, 2 * h + 4 * h + h / 2);
  EXPECT_EQ(pairs, 2 * h + 8 * h + h / 2);
  TDraw* small = Group(Singles, 4, "A");
  TDraw* large = Group(Singles, 5, "B");
  TDraw* next = Group(Singles, 4, "C");
  TqrGroups report;
  report.SetNumLabels(2);
  report.Init({small, large, next});
  const TDisplayList list = report.Prepare(TReportTarget::Pdf);
  EXPECT_EQ(Block(list, next).Box.top() - Block(list, small).Box.top(), five) << "the row of 4 and 5";
}

TEST_F(RoundRobinSheets, TheInformationLineFollowsTheSwitches) {
  TDraw* draw = Group(Singles, 4, "I");
  TQRRoundRobinGroupLabel label;
  label.Draw = draw;
  EXPECT_EQ(label.InfoLine(), QString()) << "nothing planned: no line";
  TCourt* court = B.Court(B.Location());
  court->Name = QStringLiteral("7");
  const TDateTime time = EncodeDate(2026, 7, 10) + 13.5 / 24;
  Real(draw)[0]->SetPlayTime(time);
  Real(draw)[0]->SetCourt(court);
  EXPECT_EQ(label.InfoLine(),
            u' ' + FormatShortDayName(time) + u' ' + FormatTimeDisplay(time) + QStringLiteral("  Court: 7 "));
  label.ShowCourt = false;
  EXPECT_EQ(label.InfoLine(), u' ' + FormatShortDayName(time) + u' ' + FormatTimeDisplay(time));
  label.ShowStartTime = false;
  EXPECT_EQ(label.InfoLine(), QStringLiteral(" ")) << "both off: a blank";
}

TEST_F(RoundRobinSheets, AnEventWhoseRowsDoNotFitStartsAPage) {
  const std::vector<TDraw*> a = Groups(Singles, 8, 8, "A");
  const std::vector<TDraw*> b = Groups(Doubles, 8, 4, "B");
  TEvent* third = B.Event("XD");
  const std::vector<TDraw*> c = Groups(third, 12, 8, "C");
  TqrGroups report;
  report.Init(Joined(Joined(a, b), c));
  const TDisplayList list = report.Prepare(TReportTarget::Pdf);
  ASSERT_EQ(list.PageCount(), 2);
  EXPECT_EQ(Block(list, a.back()).Page, 1);
  EXPECT_EQ(Block(list, b.back()).Page, 1);
  EXPECT_EQ(Block(list, c.front()).Page, 2) << "the whole event on the next page";
  EXPECT_TRUE(PageTexts(list, 2).contains(QStringLiteral("XD")));
}

TEST_F(RoundRobinSheets, TheDrawGroupDialogKeepsItsOptionsAndPrintsTheTickedEvents) {
  Groups(Singles, 2, 4, "G");
  B.KnockOut(Doubles, 8);
  TEvent* other = B.Event("WS");
  Groups(other, 1, 3, "W");
  TPrintDrawGroupForm form(T, Settings.Access(), Runner);
  form.Create();
  ASSERT_EQ(form.EventRows.size(), 2u) << "the events with round robins";
  EXPECT_TRUE(form.ShowStartTime);
  EXPECT_TRUE(form.ShowCourt);
  EXPECT_EQ(form.Extra, 0);
  EXPECT_EQ(form.ExtraChoices[2], Context->MemberIDCaption);
  form.CheckAll(false);
  EXPECT_FALSE(form.Ok()) << "nothing ticked or selected: stays open";
  EXPECT_TRUE(Runner.Runs.empty());
  form.EventRows[1].Checked = true;
  form.ShowCourt = false;
  form.Extra = 2;
  EXPECT_TRUE(form.Ok());
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_TRUE(FindText(Runner.Runs[0].List, "W0"));
  EXPECT_FALSE(FindText(Runner.Runs[0].List, "G0"));
  EXPECT_FALSE(Settings.Values[QStringLiteral("ShowDrawGroupCourt")].toBool());
  EXPECT_TRUE(Settings.Values[QStringLiteral("ShowDrawGroupStartTime")].toBool());
  EXPECT_EQ(Settings.Values[QStringLiteral("DrawGroupExtra")].toInt(), 2);
  // A selected row with nothing ticked still prints (an empty sheet).
  form.CheckAll(false);
  form.SelectedRow = 0;
  EXPECT_TRUE(form.Ok());
  EXPECT_EQ(Runner.Runs.size(), 2u);

  TfrmPrintDrawGroup dialog(T, Settings.Access(), Runner, UI);
  EXPECT_FALSE(dialog.findChild<QCheckBox*>(QStringLiteral("chkShowCourt"))->isChecked());
  EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("cbPlayerExtra"))->currentIndex(), 2);
  dialog.show();
  QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
  dialog.grab().save(QStringLiteral(JX_ARTIFACTS_DIR "/print-draw-group.png"));
  dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Runner.Runs.size(), 3u);
}

// Three days: three columns side by side; each day's side lines run to the footer; a sixth
// day goes to a second page.
TEST_F(RoundRobinSheets, TheLeagueScheduleGivesADayAColumn) {
  TDraw* league = Group(Singles, 8, "L");
  std::vector<TMatch*> matches = Real(league);
  const TDateTime first = EncodeDate(2026, 9, 1);
  for (size_t i = 0; i < 12; ++i)
    matches[i]->SetPlayTime(first + double(i / 4) + (10 + i % 4) / 24.0);
  matches[12]->SetPlayTime(0);
  TLeagueScheduleForm form(T, Runner, UI);
  form.Create();
  std::vector<TMatch*> planned = form.ScheduleMatches();
  ASSERT_EQ(planned.size(), 12u) << "planned matches only";
  TqrLeagueSchedule report;
  report.Init(planned);
  TDisplayList list = report.Prepare(TReportTarget::Pdf);
  ASSERT_EQ(list.PageCount(), 1);
  const QStringList texts = PageTexts(list, 1);
  EXPECT_TRUE(texts.contains(QStringLiteral("League Schedule")));
  EXPECT_TRUE(texts.contains(planned[0]->Team1(false, false, false))) << "the sides, not entry ids";
  const auto day1 = FindText(list, FormatDateDisplay(first)), day2 = FindText(list, FormatDateDisplay(first + 1)),
             day3 = FindText(list, FormatDateDisplay(first + 2));
  ASSERT_TRUE(day1 && day2 && day3);
  EXPECT_EQ(day1->Box.top(), day2->Box.top());
  EXPECT_EQ(day2->Box.top(), day3->Box.top());
  EXPECT_LT(day1->Box.left(), day2->Box.left());
  EXPECT_LT(day2->Box.left(), day3->Box.left());
  // The side lines of every day end where the footer begins.
  const int footer = report.PageHeight() - report.BottomMargin - report.PageFooterBand1->Height;
  int toFooter = 0;
  for (const TDisplayItem& item : list.Pages[0].Items)
    if (item.Kind == TDisplayItem::Line && item.From.x() == item.To.x() && std::max(item.From.y(), item.To.y()) == footer)
      ++toFooter;
  EXPECT_EQ(toFooter, 6) << "left and right of three days";

  // Six days: five columns, then a page.
  for (size_t i = 12; i < 18; ++i)
    matches[i]->SetPlayTime(first + 3 + double((i - 12) / 2) + (10 + i % 2) / 24.0);
  report.Init(form.ScheduleMatches());
  list = report.Prepare(TReportTarget::Pdf);
  ASSERT_EQ(list.PageCount(), 2);
  EXPECT_EQ(FindText(list, FormatDateDisplay(first + 4))->Page, 1);
  EXPECT_EQ(FindText(list, FormatDateDisplay(first + 5))->Page, 2);
  const QString file = Dir.filePath(QStringLiteral("league.pdf"));
  SaveDisplayListPdf(list, file);
  EXPECT_EQ(PdfPages(file), 2);
  EXPECT_TRUE(PdfText(file).contains(QStringLiteral("League Schedule")));
  KeepPdf(file, "league-schedule.pdf");
}

TEST_F(RoundRobinSheets, TheScheduleLeavesOutMatchesThatCannotBePlayed) {
  TDraw* league = Group(Singles, 4, "L");
  std::vector<TMatch*> matches = Real(league);
  for (TMatch* match : matches)
    match->SetPlayTime(EncodeDate(2026, 9, 1) + 0.5);
  // A line without an entry: its matches are byes.
  league->MatchByPlanning(4000)->SetEntry(nullptr);
  TLeagueScheduleForm form(T, Runner, UI);
  form.Create();
  for (const TMatch* match : form.ScheduleMatches())
    EXPECT_NE(match->Planning() % 1000, 4) << match->Planning();
  EXPECT_EQ(form.ScheduleMatches().size(), 3u);
}

// Two groups side by side, the third in the next page's first column when it does not fit;
// an empty position prints an empty row.
TEST_F(RoundRobinSheets, TheCompositionKeepsEachGroupInOneColumn) {
  const std::vector<TDraw*> groups = Groups(Singles, 3, 40, "K");
  groups[0]->MatchByPlanning(2000)->SetEntry(nullptr);
  groups[0]->MatchByPlanning(1000)->Entry()->Player1()->Mobile = QStringLiteral("0611");
  TqrRoundRobinComposition report;
  report.Init(groups);
  const TDisplayList list = report.Prepare(TReportTarget::Pdf);
  ASSERT_EQ(list.PageCount(), 2);
  const auto a = FindText(list, groups[0]->DrawName()), b = FindText(list, groups[1]->DrawName()),
             c = FindText(list, groups[2]->DrawName());
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->Page, 1);
  EXPECT_EQ(b->Page, 1);
  EXPECT_EQ(a->Box.top(), b->Box.top());
  EXPECT_GT(b->Box.left(), a->Box.left());
  EXPECT_EQ(c->Page, 2);
  EXPECT_EQ(c->Box.left(), a->Box.left());
  EXPECT_TRUE(PageTexts(list, 1).contains(QStringLiteral("Round Robin Composition")));
  EXPECT_TRUE(PageTexts(list, 1).contains(QStringLiteral("0611")));
  EXPECT_FALSE(FindText(list, "K02, Pat")) << "the emptied position";
}

TEST_F(RoundRobinSheets, TheLeagueDialogListsRoundRobinsByNameAndPrints) {
  TDraw* zulu = Group(Singles, 4, "Zulu");
  TDraw* alpha = Group(Singles, 4, "Alpha");
  alpha->DrawType = 4;
  B.KnockOut(Singles, 4)->Name = QStringLiteral("Knock");
  TDraw* swiss = Group(Doubles, 4, "Beta");
  swiss->DrawType = 17;
  TfrmLeagueSchedule dialog(T, Runner, UI);
  ASSERT_EQ(dialog.Form().Rows.size(), 2u) << "round robins of the four types";
  EXPECT_EQ(dialog.Form().Rows[0].Draw, alpha) << "sorted by caption";
  EXPECT_EQ(dialog.Form().Rows[1].Draw, zulu);
  EXPECT_EQ(dialog.Form().SelectedRow, 0);
  dialog.show();
  QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
  dialog.grab().save(QStringLiteral(JX_ARTIFACTS_DIR "/league-schedule.png"));
  dialog.List()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(dialog.Form().CompositionDraws(), std::vector<TDraw*>{alpha});
  dialog.findChild<QPushButton*>(QStringLiteral("btnComposition"))->click();
  dialog.findChild<QPushButton*>(QStringLiteral("btnSchedule"))->click();
  ASSERT_EQ(Runner.Runs.size(), 2u);
  EXPECT_TRUE(FindText(Runner.Runs[0].List, "Round Robin Composition"));
  EXPECT_TRUE(FindText(Runner.Runs[1].List, "League Schedule"));
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
}
}  // namespace
