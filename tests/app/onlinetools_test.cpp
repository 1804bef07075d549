#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/session/mainsession.h"
#include "tests/app/appfixture.h"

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
