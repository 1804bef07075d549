// The federation's import wizard and master-list validation on the program's real dialogs.
#include "tests/app/realdesk.h"

#include "app/commands/maincommands.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "reports/gui/frmprintdrawsqor.h"
#include "tests/support/pdfreportrunner.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

TEST_F(TRealDeskTest, TheFederationImportsAreThereAndOpenTheirWindows) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("federation.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  const QStringList absent = program.Commands().AbsentCommands();
  for (const char* name : {"ImportQORData", "actQORReDownload", "PlayerValidatePlayerDB"})
    EXPECT_FALSE(absent.contains(QString::fromLatin1(name))) << name;
  int rows = -1;
  Answer = [&rows](QDialog& dialog) {
    if (auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("lvPlayer")))
      rows = list->topLevelItemCount();
    return int(QDialog::Rejected);
  };
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("ImportQORData")));
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("actQORReDownload")));
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("PlayerValidatePlayerDB")));
  EXPECT_EQ(Opened, (QStringList{QStringLiteral("Import QOR Data"), QStringLiteral("Import QOR Data"),
                                 QStringLiteral("Player Validation")}));
  // Every player of the file has a row, whatever the master list holds.
  EXPECT_EQ(rows, program.Tournament().Players().Count());
}

TEST_F(TRealDeskTest, ResultsSubmissionAsksForValidationFirstAndOpensItsWizard) {
  FContext->Edition = edRERUD;
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("results.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  const QStringList absent = program.Commands().AbsentCommands();
  for (const char* name : {"TournamentQORResults", "HelpGenerateQORResults"})
    EXPECT_FALSE(absent.contains(QString::fromLatin1(name))) << name;

  // Players with matches who are not validated stop the submission before its window.
  UI.ExpectYesNo(QStringLiteral("not validated"), false);
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("TournamentQORResults")));
  EXPECT_TRUE(Opened.isEmpty());
  EXPECT_TRUE(UI.AllUsed());

  // Only men's events: one results file is asked for, and without a key none.
  for (TEvent* event : program.Tournament().Events())
    event->Gender = 1;
  UI.Messages.clear();
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("HelpGenerateQORResults")));
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("your mens tournament"))) << qPrintable(UI.Messages[0]);

  // The doubles edition skips the validation count and opens the wizard.
  FContext->Edition = edMVJX;
  QString subtitle;
  Answer = [&subtitle](QDialog& dialog) {
    if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("lblPageSubtitle")))
      subtitle = label->text();
    Grab(dialog, "qorresults");
    return int(QDialog::Rejected);
  };
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("TournamentQORResults")));
  EXPECT_EQ(Opened, QStringList{QStringLiteral("QOR Results")});
  EXPECT_TRUE(subtitle.startsWith(QStringLiteral("You are about to send your results"))) << qPrintable(subtitle);
}

// The federation's draw print previews its sectioned draws through the program's report
// runner, as every other print does; a footer dialog cancelled still lets the draw print.
TEST_F(TRealDeskTest, FederationDrawPrintPreviewGoesThroughTheReportRunner) {
  FContext->Edition = edRERUD;
  TPdfReportRunner runner(Path(QString()));
  Real.SetReportRunner(&runner);
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("federation.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  program.Session().ShowPage(pgDraws);
  int footers = 0;
  Answer = [&footers](QDialog& dialog) {
    if (dialog.objectName() == QStringLiteral("frmDrawFooterProperties")) {
      ++footers;
      return int(QDialog::Rejected);
    }
    auto& print = dynamic_cast<TfrmPrintDrawsQOR&>(dialog);
    print.Form().CheckAll(true);
    print.ShowForm();
    for (QPushButton* button : print.findChildren<QPushButton*>())
      if (button->text() == QStringLiteral("Preview"))
        button->click();
    return int(QDialog::Rejected);
  };
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("DrawPrintQOR")));
  EXPECT_EQ(Opened.size(), 3) << qPrintable(Opened.join(u','));
  EXPECT_EQ(footers, 2);
  ASSERT_EQ(runner.Runs.size(), 1u) << "both knock-out draws in one report";
  EXPECT_EQ(runner.Runs[0].How, TReportRun::Preview);
  EXPECT_EQ(runner.Runs[0].Pages, 2);
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
}
