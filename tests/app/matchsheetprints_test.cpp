// The match-sheet prints from the desk: each dialog of the program's factory opens on the
// tournament, is shown offscreen and prints through the report runner; the match lists' score
// sheet and sign and the match dialog's score-sheet button print one match.
#include "tests/app/appfixture.h"

#include "app/dialogs/programdialogs.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/matchlists/matchespage.h"
#include "foundation/clock.h"
#include "model/venue/tournamentday.h"
#include "reports/frmmatchcards.h"
#include "reports/frmmatchform.h"
#include "reports/frmmatchsigns.h"
#include "reports/frmprintscoresheets.h"
#include "reports/frmselectmatches.h"
#include "results/frmmatchproperties.h"
#include "results/frmmatchresultsform.h"
#include "tests/support/pdfreportrunner.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
class MatchSheetPrints : public AppTest {
 protected:
  static void Keep(QWidget& window, const char* name) {
    QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
    window.grab().save(QStringLiteral(JX_ARTIFACTS_DIR "/") + QString::fromLatin1(name));
  }
  // The file's quarter-finals planned today at 10:00 and 11:00.
  void PlanToday(TTournament& t) {
    TTournamentDay* day = t.TournamentDays().Add();
    day->Date = std::floor(Program().Clock->Now());
    int hour = 10;
    for (TMatch* match : t.Matches())
      if (match->IsMatch() && match->Planning() / 1000 == 3 && match->Entry1() && match->Entry2())
        match->SetPlayTime(day->Date + (hour++ % 12) / 24.0);
    t.ClassifyAllMatches();
  }
  // The program on its real dialogs, printing to `runner`, with the file open.
  std::unique_ptr<TMainProgram> StartProgram(TProgramDialogs& real, TPdfReportRunner& runner,
                                             const QString& file) {
    real.SetReportRunner(&runner);
    auto program = std::make_unique<TMainProgram>(UI, Config, real, &Secrets);
    InstallProgramDialogs(*program, real, UI);
    program->Create(TStartupSwitches{});
    program->Show({});
    program->Session().OpenFile(file, false);
    return program;
  }
  static QPushButton* Button(QDialog& dialog, const char* name) {
    auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
  }
};

TEST_F(MatchSheetPrints, EveryDialogOpensOnTheTournamentAndPrints) {
  Session->OpenFile(SmallFile(QStringLiteral("sheets.jx")), false);
  ASSERT_TRUE(Session->IsOpen());
  PlanToday(Tournament);
  TProgramDialogs dialogs;
  dialogs.SetUserInterface(&UI);
  dialogs.SetSession(Session.get());
  TPdfReportRunner runner(FDir.path());
  dialogs.SetReportRunner(&runner);
  for (TDialog print :
       {TDialog::ScoreSheets, TDialog::BlankScoreSheet, TDialog::MatchSigns, TDialog::MatchForm,
        TDialog::MatchResultsForm, TDialog::MatchCards, TDialog::MatchScoreSheet, TDialog::MatchSign})
    EXPECT_TRUE(dialogs.Has(print)) << DialogName(print).toStdString();

  QStringList shown;
  dialogs.RunDialog = [&](QDialog& dialog) {
    shown << dialog.objectName();
    dialog.show();
    QApplication::processEvents();
    Keep(dialog, (dialog.objectName().toStdString() + ".png").c_str());
    if (auto* select = dynamic_cast<TfrmSelectMatches*>(&dialog)) {
      auto* days = select->findChild<QListWidget*>(QStringLiteral("lvDay"));
      days->item(0)->setCheckState(Qt::Checked);
      EXPECT_GT(select->Form().MatchList.Count(), 0);
      Keep(dialog, "frmSelectMatches-ticked.png");
    } else if (dynamic_cast<TfrmMatchSigns*>(&dialog)) {
      // "Club" beside the names, for the prints that follow and the file.
      auto* show = dialog.findChild<QComboBox*>(QStringLiteral("cbShow"));
      show->setCurrentIndex(3);
    }
    Button(dialog, "Button1")->click();
    return dialog.result();
  };
  const auto runs = [&] { return int(runner.Runs.size()); };
  dialogs.ShowPrint(TDialog::ScoreSheets, {});
  EXPECT_EQ(runs(), 1);
  EXPECT_EQ(runner.Runs.back().Pages, 8) << "four tennis matches of today, two sheets each";
  TPrintRequest blank;
  blank.Matches = {nullptr};
  dialogs.ShowPrint(TDialog::BlankScoreSheet, blank);
  EXPECT_EQ(runs(), 2);
  dialogs.ShowPrint(TDialog::MatchSigns, {});
  EXPECT_EQ(runs(), 3);
  EXPECT_EQ(Tournament.ScoreSheetInfo, 4);
  dialogs.ShowPrint(TDialog::MatchForm, {});
  EXPECT_EQ(runs(), 4);
  dialogs.ShowPrint(TDialog::MatchResultsForm, {});
  EXPECT_EQ(runs(), 5);
  dialogs.ShowPrint(TDialog::MatchCards, {});
  EXPECT_EQ(runs(), 6);
  EXPECT_EQ(shown, QStringList({"frmPrintScoreSheets", "frmMatchSigns", "frmMatchForm", "frmMatchResultsForm",
                                "frmSelectMatches", "frmMatchCards"}));
  TMatch* match = Tournament.Draws()[0]->MatchByPlanning(3001);
  TPrintRequest one;
  one.Matches = {match};
  dialogs.ShowPrint(TDialog::MatchSign, one);
  dialogs.ShowPrint(TDialog::MatchScoreSheet, one);
  EXPECT_EQ(runs(), 8);
  EXPECT_EQ(runner.Runs.back().How, TReportRun::Preview);
  EXPECT_FALSE(match->ScoreSheetPrinted) << "a preview marks nothing";
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();

  // The choice of "Show:" is the file's: it is back after opening the file again.
  const QString file = DM.FileName();
  Session->CloseTournament();
  Session->OpenFile(file, false);
  ASSERT_TRUE(Session->IsOpen());
  EXPECT_EQ(Tournament.ScoreSheetInfo, 4);
}

// No day of the tournament is today: the score sheets wait for the desk to pick one, even
// once the list of days has the focus.
TEST_F(MatchSheetPrints, WithNoDayTodayTheScoreSheetsWaitUntilADayIsChosen) {
  const QString file = SmallFile(QStringLiteral("notoday.jx"));
  TProgramDialogs real;
  TPdfReportRunner runner(FDir.path());
  const std::unique_ptr<TMainProgram> started = StartProgram(real, runner, file);
  TMainProgram& program = *started;
  ASSERT_TRUE(program.Session().IsOpen());
  TTournament& t = program.Tournament();
  const TDateTime today = std::floor(Program().Clock->Now());
  for (const int offset : {10, 11}) {
    TTournamentDay* day = t.TournamentDays().Add();
    day->Date = today + offset;
    day->Save();
  }
  int hour = 10;
  for (TMatch* match : t.Matches())
    if (match->IsMatch() && match->Planning() / 1000 == 3 && match->Entry1() && match->Entry2())
      match->SetPlayTime(today + 11 + (hour++ % 12) / 24.0);
  t.ClassifyAllMatches();

  int result = -1;
  size_t runsAfterBareOk = 99;
  QStringList selectedAtFirst;
  real.RunDialog = [&](QDialog& dialog) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* days = dialog.findChild<QListWidget*>(QStringLiteral("lvDay"));
    days->setFocus();
    QApplication::processEvents();
    for (const QListWidgetItem* item : days->selectedItems())
      selectedAtFirst << item->text();
    Keep(dialog, "frmPrintScoreSheets-noday.png");
    Button(dialog, "Button1")->click();
    runsAfterBareOk = runner.Runs.size();
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "still open";
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualItemRect(days->item(1)).center());
    Button(dialog, "Button1")->click();
    result = dialog.result();
    return result;
  };
  program.Window().Action(QStringLiteral("ReportScoreSheets"))->trigger();
  EXPECT_TRUE(selectedAtFirst.isEmpty()) << selectedAtFirst.join(u',').toStdString();
  EXPECT_EQ(runsAfterBareOk, 0u) << "a bare OK prints nothing";
  EXPECT_EQ(result, QDialog::Accepted);
  ASSERT_EQ(runner.Runs.size(), 1u);
  EXPECT_EQ(runner.Runs[0].Pages, 8) << "the four matches of the day chosen";
}

TEST_F(MatchSheetPrints, TheDeskPrintsOneMatchFromItsListsAndItsDialog) {
  const QString file = SmallFile(QStringLiteral("desk.jx"));
  TProgramDialogs real;
  TPdfReportRunner runner(FDir.path());
  const std::unique_ptr<TMainProgram> started = StartProgram(real, runner, file);
  TMainProgram& program = *started;
  ASSERT_TRUE(program.Session().IsOpen());
  TfrmMain& window = program.Window();
  TTournament& t = program.Tournament();
  for (const char* action : {"ReportScoreSheets", "ReportBlankScoreSheet", "ReportMatchCards",
                             "ReportMatchSigns", "ReportMatchForm", "ReportMatchResultsForm"}) {
    ASSERT_NE(window.Action(QString::fromLatin1(action)), nullptr) << action;
    EXPECT_TRUE(window.Action(QString::fromLatin1(action))->isEnabled()) << action;
  }
  // The Reports menu's commands open their dialogs; the blank sheet previews at once.
  QStringList opened;
  real.RunDialog = [&opened](QDialog& dialog) {
    opened << dialog.objectName();
    return int(QDialog::Rejected);
  };
  for (const char* action : {"ReportScoreSheets", "ReportMatchCards", "ReportMatchSigns", "ReportMatchForm",
                             "ReportMatchResultsForm"})
    window.Action(QString::fromLatin1(action))->trigger();
  EXPECT_EQ(opened, QStringList({"frmPrintScoreSheets", "frmSelectMatches", "frmMatchSigns", "frmMatchForm",
                                 "frmMatchResultsForm"}));
  window.Action(QStringLiteral("ReportBlankScoreSheet"))->trigger();
  ASSERT_EQ(runner.Runs.size(), 1u);
  EXPECT_EQ(runner.Runs[0].Pages, 2) << "the blank tennis sheets";

  // The match lists: the selected match's score sheet and sign, previewed.
  program.Session().ShowPage(pgMatches);
  TMatch* match = t.Draws()[0]->MatchByPlanning(3001);
  ASSERT_TRUE(window.MatchesPage()->ShowMatch(match));
  for (const char* action : {"MatchScoreSheet", "MatchSign"}) {
    QAction* a = window.Action(QString::fromLatin1(action));
    ASSERT_NE(a, nullptr) << action;
    EXPECT_TRUE(a->isEnabled()) << action;
    a->trigger();
  }
  ASSERT_EQ(runner.Runs.size(), 3u);
  EXPECT_EQ(runner.Runs[1].Pages, 2);
  EXPECT_EQ(runner.Runs[2].Pages, 1);
  EXPECT_TRUE(runner.Runs[2].List.Pages[0].Landscape);

  // The match dialog's button prints the badminton sheet at once, which marks the match.
  t.SetSport(2);
  real.RunDialog = [](QDialog& dialog) {
    auto& properties = dynamic_cast<TfrmMatchProperties&>(dialog);
    properties.show();
    Keep(properties, "match-dialog-scoresheet.png");
    QPushButton* button = properties.Button4;
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());
    button->click();
    return int(QDialog::Rejected);
  };
  real.ShowMatchProperties(match, false, nullptr);
  ASSERT_EQ(runner.Runs.size(), 4u);
  EXPECT_EQ(runner.Runs[3].How, TReportRun::Print);
  EXPECT_TRUE(match->ScoreSheetPrinted);
  QStringList closing;
  real.RunDialog = [&closing](QDialog& dialog) {
    closing << dialog.objectName();
    return int(QDialog::Accepted);
  };
  window.close();
  EXPECT_EQ(closing, QStringList{"frmConfirmClose"});
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
}
}  // namespace
