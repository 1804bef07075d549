// The association's results command on the program's real dialogs: its set-up checks, then
// the workbook window with its findings.
#include "tests/app/realdesk.h"

#include "app/commands/maincommands.h"
#include "storage/settings.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidget>

TEST_F(TRealDeskTest, LTAResultsCheckTheSetUpBeforeTheWorkbookWindow) {
  FContext->Organization = 17;
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("lta.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  const QStringList absent = program.Commands().AbsentCommands();
  for (const char* name : {"TournamentLTAResults", "TournamentLTAPlayerValidation"})
    EXPECT_FALSE(absent.contains(QString::fromLatin1(name))) << name;
  TSettings settings(program.Session().DM());

  // Each missing setting stops the command with its message, the number first.
  const struct {
    const char* Setting;
    const char* Message;
  } missing[] = {{"TournamentNr", "tournament number"}, {"DirectorEmail", "organizer's email address"}};
  for (const auto& m : missing) {
    UI.Messages.clear();
    EXPECT_TRUE(program.Commands().Execute(QStringLiteral("TournamentLTAResults")));
    ASSERT_EQ(UI.Messages.size(), 1) << m.Setting;
    EXPECT_TRUE(UI.Messages[0].contains(QString::fromLatin1(m.Message))) << qPrintable(UI.Messages[0]);
    settings.SetSettingString(QString::fromLatin1(m.Setting), QStringLiteral(" x1 "));
  }
  EXPECT_TRUE(Opened.isEmpty());

  // No to the draw-stage question ends it; Yes opens the window, after the validation question.
  UI.ExpectYesNo(QStringLiteral("draw stages"), false);
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("TournamentLTAResults")));
  EXPECT_TRUE(Opened.isEmpty());
  UI.ExpectYesNo(QStringLiteral("draw stages"), true);
  UI.ExpectYesNo(QStringLiteral("not validated"), true);
  int findings = -1;
  bool saveEnabled = false;
  const QString saved = Path(QStringLiteral("results.xlsx"));
  UI.ExpectSaveFile(saved);
  Answer = [&](QDialog& dialog) {
    findings = dialog.findChild<QTreeWidget*>(QStringLiteral("lvLog"))->topLevelItemCount();
    auto* save = dialog.findChild<QPushButton*>(QStringLiteral("btnSave"));
    saveEnabled = save->isEnabled();
    Grab(dialog, "ltaresults");
    save->click();
    return int(QDialog::Rejected);
  };
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("TournamentLTAResults")));
  EXPECT_EQ(Opened, QStringList{QStringLiteral("LTA Results")});
  EXPECT_GT(findings, 0);  // the small file's players have no valid association numbers
  EXPECT_TRUE(saveEnabled);
  EXPECT_TRUE(QFileInfo::exists(saved));
  EXPECT_TRUE(UI.AllUsed());
}
