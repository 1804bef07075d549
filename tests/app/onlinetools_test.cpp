#include "app/commands/maincommands.h"
#include "app/dialogs/programdialogs.h"
#include "app/dialogs/dialogfactory.h"
#include "app/session/mainsession.h"
#include "tests/app/appfixture.h"

#include <QDialog>

namespace {
using OnlineToolsAppTest = AppTest;

// Ctrl+Shift+G opens the league results import only under the diagnostic switch.
TEST_F(OnlineToolsAppTest, LeagueImportKeyNeedsTheDiagnosticSwitch) {
  Session->OpenFile(SmallFile(QStringLiteral("league.jx")), false);
  Dialogs.Present.insert(TDialog::ImportOnlineCompetitie);
  const auto keys = Qt::ControlModifier | Qt::ShiftModifier;
  EXPECT_FALSE(Commands->HandleKey(Qt::Key_G, keys));
  Session->Switches.KorvelDebug = true;
  EXPECT_FALSE(Commands->HandleKey(Qt::Key_G, Qt::ControlModifier));
  View.Calls.clear();
  EXPECT_TRUE(Commands->HandleKey(Qt::Key_G, keys));
  EXPECT_TRUE(View.Calls.contains(QStringLiteral("Refresh LoadPlayers")));
  EXPECT_TRUE(View.Calls.contains(QStringLiteral("Refresh ShowEvents")));
}

}  // namespace

namespace {
// The program's factory has the league import and the update check; with a file open their
// commands exist.
TEST_F(OnlineToolsAppTest, ProgramDialogsOpenTheToolsWindows) {
  TProgramDialogs program;
  program.SetUserInterface(&UI);
  program.SetSession(Session.get());
  EXPECT_TRUE(program.Has(TDialog::AutoUpdate));
  EXPECT_FALSE(program.Has(TDialog::ImportOnlineCompetitie));
  Session->OpenFile(SmallFile(QStringLiteral("tools.jx")), false);
  ASSERT_TRUE(Session->IsOpen());
  EXPECT_TRUE(program.Has(TDialog::ImportOnlineCompetitie));
  Dialogs.Present.insert(TDialog::AutoUpdate);
  EXPECT_FALSE(Commands->AbsentCommands().contains(QStringLiteral("HelpAutoUpdate")));
  QStringList shown;
  program.RunDialog = [&shown](QDialog& dialog) {
    shown << dialog.windowTitle();
    return int(QDialog::Rejected);
  };
  program.ShowImportOnlineCompetitie();
  // Closed before its check ran: nothing to say.
  program.ShowAutoUpdate();
  EXPECT_EQ(shown, (QStringList{QStringLiteral("Import Online Competitie"), QStringLiteral("Auto Update")}));
  EXPECT_TRUE(UI.Messages.isEmpty());
}
}  // namespace
