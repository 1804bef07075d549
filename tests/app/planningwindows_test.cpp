#include "tests/app/realprogram.h"

#include "app/dialogs/programdialogs.h"
#include "app/drawspage/drawspage.h"
#include "app/main/courtusagesheet.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/matchlists/courtstrip.h"
#include "app/matchlists/matchespage.h"
#include "controls/courtoverview.h"
#include "controls/courtusage.h"
#include "controls/courtusagegraph.h"
#include "controls/drawviewset.h"
#include "controls/helpwindow.h"
#include "controls/htmlhelp.h"
#include "controls/korveldraw.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/support/fakes.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The program on its real dialogs over a small file with a day of play and two courts; every
// dialog a command opens is recorded by its name and closed at once.
class PlanningWindowsTest : public RealProgramTest {
 protected:
  TMainProgram& Start() {
    StartProgram();
    Program->Session().OpenFile(SmallFile(QStringLiteral("windows.jx")), false);
    TTournament& t = Program->Tournament();
    AddDay(t, EncodeDate(2026, 6, 1), {Hm(9, 0), Hm(10, 0), Hm(11, 0)});
    TTournamentBuilder b(t);
    TLocation* park = b.Location();
    park->Name = QStringLiteral("Park");
    for (const char* name : {"Centre", "Two"})
      b.Court(park)->Name = QString::fromLatin1(name);
    return *Program;
  }
};

TEST_F(PlanningWindowsTest, EachActionAndKeyOpensItsWindow) {
  TMainProgram& program = Start();
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  TfrmMain& window = program.Window();
  TTournament& t = program.Tournament();
  // The draws page's view with a first-round match selected.
  program.Session().ShowPage(pgDraws);
  window.DrawsPage()->ShowEventDraws(t.Events()[0]);
  TKorvelDraw* view = window.DrawsPage()->ActiveView();
  ASSERT_NE(view, nullptr);
  view->SelectMatch(t.Draws()[0]->MatchByPlanning(3001));
  const struct {
    const char* Action;
    const char* Window;
  } cases[] = {
      {"DrawSchedule", "frmPlan"},
      {"DrawValidateSchedule", "frmScheduleValidation"},
      {"DrawCheckConflicts", "frmConflicts"},
      {"DrawCheckRestTime", "frmPlayerRestTime"},
      {"DrawConflictSingleDouble", "frmConflictSingleDouble"},
      {"DrawUrgentMatches", "frmMatchPriorities"},
      {"DrawLocation", "frmDrawLocation"},
      {"DrawSchedulePerDay", "frmPlanMultiRound"},
      {"DrawScheduleTournament", "frmAutoPlan"},
      {"DrawScheduleRound", "frmPlanRound"},
      {"DrawScheduleRoundRobin", "frmPlanRound"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Action);
    Opened.clear();
    ASSERT_TRUE(program.Commands().Exists(QString::fromLatin1(c.Action)));
    program.Commands().Execute(QString::fromLatin1(c.Action));
    EXPECT_EQ(Opened, QStringList{QString::fromLatin1(c.Window)});
  }
  OnDialog = [this](QDialog& dialog) { Grab(dialog, "planning-frmplan"); };
  Opened.clear();
  program.Commands().Execute(QStringLiteral("DrawSchedule"));
  OnDialog = [this](QDialog& dialog) { Grab(dialog, "planning-frmplanmultiround"); };
  program.Commands().Execute(QStringLiteral("DrawSchedulePerDay"));
  // The wizard's Help shows the topic of its first page in the program's help window.
  if (THelpWindow* help = HTMLHelp().Window())
    help->hide();
  OnDialog = [this](QDialog& dialog) {
    Grab(dialog, "planning-frmautoplan");
    dialog.findChild<QPushButton*>(QStringLiteral("btnHelp"))->click();
  };
  program.Commands().Execute(QStringLiteral("DrawScheduleTournament"));
  ASSERT_NE(HTMLHelp().Window(), nullptr);
  EXPECT_TRUE(HTMLHelp().Window()->isVisible());
  EXPECT_EQ(HTMLHelp().Window()->CurrentPage(), HTMLHelp().Topics().PageFor(4320));
  HTMLHelp().Window()->hide();
  OnDialog = [this](QDialog& dialog) { Grab(dialog, "planning-frmplanround"); };
  program.Commands().Execute(QStringLiteral("DrawScheduleRound"));
  OnDialog = nullptr;
  // The court planner on its key, when the start-up switch allows it.
  program.Session().Switches.AllowCourtPlan = true;
  Opened.clear();
  EXPECT_TRUE(
      program.Commands().HandleKey(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
  EXPECT_EQ(Opened, QStringList{QStringLiteral("frmPlanCourt")});
}

TEST_F(PlanningWindowsTest, TheMatchesPageHasTheCourtStripAndTheOverviewTheCourtUsage) {
  TMainProgram& program = Start();
  TfrmMain& window = program.Window();
  TTournament& t = program.Tournament();
  TMatch* match = t.Draws()[0]->MatchByPlanning(3001);
  match->SetPlayTime(t.TournamentDays()[0]->TournamentTimes()[0]->DateTime());
  t.Courts()[0]->SetMatch(match);
  match->StartTime = match->PlayTime();
  t.ClassifyAllMatches();
  program.Session().ShowPage(pgMatches);
  window.Refresh(TViewRefresh::ShowCourts);
  auto* strip = window.findChild<TCourtOverview*>(QStringLiteral("CourtOverview1"));
  ASSERT_NE(strip, nullptr);
  EXPECT_GT(strip->height(), 0);
  TFakeClock clock(match->StartTime + 23.0 / 1440);
  EXPECT_TRUE(TCourtStrip::HintText(*t.Courts()[0], clock).endsWith(QStringLiteral("(23 minutes)")));
  EXPECT_TRUE(TCourtStrip::HintText(*t.Courts()[1], clock).isEmpty()) << "no match, no hint";
  Grab(window, "planning-matchespage");

  // "Free Court" once on the Matches menu, whose actions the page's tool bar shows.
  auto* matchesMenu = window.findChild<QMenu*>(QStringLiteral("mnuMatches"));
  ASSERT_NE(matchesMenu, nullptr);
  const QList<QAction*> menuActions = matchesMenu->actions();
  EXPECT_EQ(std::count_if(menuActions.begin(), menuActions.end(),
                          [](const QAction* a) { return a->text() == QLatin1String("Free Court"); }),
            1);

  // The court strip's "Free Court" frees the court under the right click without a question.
  strip->OnMouseDown(Qt::RightButton, t.Courts()[0]->ItemRect.center());
  QApplication::processEvents();
  for (QWidget* popup : QApplication::topLevelWidgets())
    if (popup->objectName() == QLatin1String("PopupCourtoverview"))
      popup->hide();
  program.Commands().Execute(QStringLiteral("CourtOverviewFreeCourt"));
  EXPECT_EQ(t.Courts()[0]->Match(), nullptr);

  // The court-usage sheet of the overview: the grid, the tabs and the location box.
  program.Session().ShowPage(pgOverview);
  window.ShowOverviewSubPage(1);
  auto* sheet = window.findChild<TCourtUsageSheet*>();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->CourtUsage1().Rows(), 2);
  EXPECT_EQ(sheet->LocationFilter()->count(), 2);
  EXPECT_EQ(sheet->LocationFilter()->itemText(1), QStringLiteral("Park (2 courts)"));
  sheet->Tabs()->setCurrentIndex(0);
  EXPECT_EQ(sheet->CourtUsage1().CourtUsageType(), cuUsed);
  sheet->CourtUsage1().SetCol(3);
  EXPECT_EQ(sheet->Graph()->TournamentTime(), t.TournamentDays()[0]->TournamentTimes()[1]);
  Grab(window, "planning-courtusage");
}

}  // namespace
