// The judo pages of the main window and the judo report dialogs from the desk.
#include "tests/app/appfixture.h"

#include "app/dialogs/programdialogs.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "model/venue/tournamentday.h"
#include "scheduling/gui/frmjudoplanning.h"
#include "scheduling/gui/frmweighin.h"
#include "tests/support/pdfreportrunner.h"

#include <QAction>
#include <QApplication>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

class JudoPages : public AppTest {};

TEST_F(JudoPages, MatScheduleAndWeighInShowTheirFrames) {
  Config.TournamentFolder = FDir.path();
  TMainProgram program(UI, Config, Dialogs, &Secrets);
  TfrmMain& window = program.Window();
  window.resize(1100, 720);
  program.Create(TStartupSwitches{});
  program.Show({});
  const QString file = Path(QStringLiteral("judo.jx"));
  WriteLargeTournamentFile(file, 64, 3);
  UI.ExpectOpenFile(file);
  window.Action(QStringLiteral("TournamentOpen"))->trigger();
  ASSERT_TRUE(program.Session().IsOpen());
  TTournament& t = program.Tournament();
  t.SetSport(sportJudo);
  TTournamentDay* day = t.TournamentDays().Add();
  day->Date = EncodeDate(2026, 6, 13);
  day->Save();

  program.Session().ShowPage(pgMatSchedule);
  auto* planning = window.findChild<TFrame_JudoPlanning*>();
  ASSERT_NE(planning, nullptr);
  EXPECT_TRUE(planning->isVisible());
  ASSERT_EQ(planning->Pages()->count(), 2);
  QAction* generate = window.Action(QStringLiteral("actJudoGenerate"));
  ASSERT_NE(generate, nullptr);
  EXPECT_FALSE(generate->isEnabled());
  planning->Pages()->setCurrentIndex(1);
  for (const char* name : {"actJudoGenerate", "actJudoClearSchedule", "actJudoScheduleProperties"})
    EXPECT_TRUE(window.Action(QLatin1String(name))->isEnabled()) << name;
  planning->Pages()->setCurrentIndex(0);
  EXPECT_FALSE(window.Action(QStringLiteral("actJudoClearSchedule"))->isEnabled());

  program.Session().ShowPage(pgWeighIn);
  auto* weighIn = window.findChild<TFrame_WeighIn*>();
  ASSERT_NE(weighIn, nullptr);
  EXPECT_TRUE(weighIn->isVisible());
  EXPECT_GT(weighIn->PlayerModel()->rowCount(), 0);
  QApplication::processEvents();
  window.grab().save(QStringLiteral(JX_ARTIFACTS_DIR "/judo-weighin-page.png"));

  UI.ExpectYesNo(QStringLiteral("Do you want to close"), true);
  window.close();
  UI.DropUnused();
}

TEST_F(JudoPages, ReportCommandsOpenTheJudoDialogs) {
  Session->OpenFile(SmallFile(QStringLiteral("judo-reports.jx")), false);
  ASSERT_TRUE(Session->IsOpen());
  TProgramDialogs program;
  TPdfReportRunner runner(FDir.path());
  program.SetUserInterface(&UI);
  program.SetSession(Session.get());
  program.SetReportRunner(&runner);
  QStringList opened;
  program.RunDialog = [&](QDialog& dialog) {
    opened << dialog.objectName();
    return int(QDialog::Rejected);
  };
  for (TDialog print : {TDialog::WeighList, TDialog::WeighCards, TDialog::JudoCoachList, TDialog::JudoMatPlanning}) {
    ASSERT_TRUE(program.Has(print)) << DialogName(print).toStdString();
    program.ShowPrint(print, {});
  }
  EXPECT_EQ(opened, (QStringList{"frmPrintWeighList", "frmPrintWeighCards", "frmPrintCoachList",
                                 "frmPrintScheduleJudo"}));
}

}  // namespace
