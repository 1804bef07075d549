#include "tests/app/appfixture.h"

#include "app/dialogs/programdialogs.h"
#include "reports/gui/frmactiveplayers.h"
#include "reports/gui/frmplayermatches.h"
#include "reports/gui/frmprintplayers.h"
#include "tests/support/pdfreportrunner.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace {
// The program's own factory: the players list, the active players and the player matches
// open on the tournament and print through the report runner.
class ReportWindows : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Session->OpenFile(SmallFile(QStringLiteral("windows.jx")), false);
    ASSERT_TRUE(Session->IsOpen());
    Dialogs.SetUserInterface(&UI);
    Dialogs.SetSession(Session.get());
    Dialogs.SetReportRunner(&Runner);
    QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
  }
  static void Keep(QWidget& window, const char* name) {
    window.grab().save(QStringLiteral(JX_ARTIFACTS_DIR "/") + QString::fromLatin1(name));
  }

  TProgramDialogs Dialogs;
  TPdfReportRunner Runner{FDir.path()};
};
}  // namespace

TEST_F(ReportWindows, ThePlayersListPrintsTheChosenPlayers) {
  EXPECT_TRUE(Dialogs.Has(TDialog::PrintPlayers));
  EXPECT_TRUE(Dialogs.Has(TDialog::SelectPlayers));
  Dialogs.RunDialog = [](QDialog& dialog) {
    auto& players = dynamic_cast<TfrmPrintPlayers&>(dialog);
    EXPECT_EQ(players.Form().PlayerList.Count(), 3);
    players.show();
    Keep(players, "print-players.png");
    players.findChild<QPushButton*>(QStringLiteral("Button3"))->click();
    return int(QDialog::Rejected);
  };
  TPrintRequest request;
  for (int i = 0; i < 3; ++i)
    request.Players.push_back(Tournament.Players()[i]);
  Dialogs.ShowPrint(TDialog::PrintPlayers, request);
  ASSERT_EQ(Runner.Runs.size(), 1u);
  QFile::remove(QStringLiteral(JX_ARTIFACTS_DIR "/players-list.pdf"));
  QFile::copy(Runner.Runs[0].FileName, QStringLiteral(JX_ARTIFACTS_DIR "/players-list.pdf"));
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
}

TEST_F(ReportWindows, ActivePlayersKeepsTheMinimumInTheFile) {
  ASSERT_TRUE(Dialogs.Has(TDialog::ActivePlayers));
  Dialogs.RunDialog = [](QDialog& dialog) {
    auto& active = dynamic_cast<TfrmActivePlayers&>(dialog);
    active.show();
    Keep(active, "active-players.png");
    active.Minimum()->setValue(3);
    active.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    return active.result();
  };
  Dialogs.ShowPrint(TDialog::ActivePlayers, {});
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(DM.Settings().GetSettingInteger(QStringLiteral("NumActivePlayers"), 1), 3);
}

TEST_F(ReportWindows, ThePlayerMatchesWindowListsAndPrints) {
  ASSERT_TRUE(Dialogs.Has(TDialog::PlayerMatches));
  TPlayer* player = Tournament.Draws()[0]->MatchByPlanning(3001)->Player1();
  ASSERT_NE(player, nullptr);
  Dialogs.RunDialog = [](QDialog& dialog) {
    auto& window = dynamic_cast<TfrmPlayerMatches&>(dialog);
    window.show();
    EXPECT_EQ(window.List()->topLevelItemCount(), 1) << "the next match, not yet planned";
    Keep(window, "player-matches.png");
    window.findChild<QAction*>(QStringLiteral("dxBarBtnPrint"))->trigger();
    return int(QDialog::Rejected);
  };
  Dialogs.ShowPlayerMatches(player);
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(Runner.Runs[0].Pages, 1);
}
