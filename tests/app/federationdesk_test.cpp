// The federation's import wizard and master-list validation on the program's real dialogs.
#include "tests/app/realdesk.h"

#include "app/commands/maincommands.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"

#include <QLabel>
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
