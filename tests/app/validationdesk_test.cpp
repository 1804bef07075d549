// Player validation from the main window on the program's real dialogs and a real file.
#include "tests/app/realdesk.h"

#include "app/commands/maincommands.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "online/synctransport.h"
#include "tests/online/syncfakes.h"

#include <QLabel>
#include <QTreeWidget>

namespace {
QString ValidationReply(int32_t playerID, const QString& name) {
  return TScriptedTransport::Reply(QStringLiteral(
      "<GROUP ID=\"Result\"><GROUP ID=\"Tournament\"><GROUP ID=\"Players\"><GROUP ID=\"Player\">"
      "<ITEM ID=\"ID\" TYPE=\"Integer\">%1</ITEM><GROUP ID=\"Validation\"><ITEM ID=\"Status\" "
      "TYPE=\"Integer\">1</ITEM></GROUP><ITEM ID=\"Lastname\" TYPE=\"String\">%2</ITEM></GROUP>"
      "</GROUP></GROUP></GROUP>")
                                       .arg(playerID)
                                       .arg(name));
}
}  // namespace

TEST_F(TRealDeskTest, PlayerValidationRunsItsDialogAndTheRepliesStayInTheFile) {
  const QString file = SmallFile(QStringLiteral("validation.jx"));
  TMainProgram& program = StartWith(file);
  ASSERT_TRUE(program.Session().IsOpen());
  const QStringList absent = program.Commands().AbsentCommands();
  for (const char* name : {"TournamentPlayerValidation", "KNLTBControleerInschrijvingen"})
    EXPECT_FALSE(absent.contains(QString::fromLatin1(name))) << name;

  TPlayer* player = program.Tournament().Players()[0];
  player->MemberID = QStringLiteral("M-1");
  player->Save();
  const int32_t id = player->ID();
  TScriptedTransport transport(
      [id](const QString&) { return TSyncReply{0, ValidationReply(id, QStringLiteral("Validated Name"))}; });
  SetDefaultSyncTransport(&transport);
  SetSyncServer(QStringLiteral("https://sync.platform.test"));
  QString players;
  Answer = [&players](QDialog& dialog) {
    QApplication::processEvents();
    if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("lblPlayers")))
      players = label->text();
    Grab(dialog, "playervalidation2");
    return int(QDialog::Accepted);
  };
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("TournamentPlayerValidation")));
  SetDefaultSyncTransport(nullptr);
  SetSyncServer(QString());
  EXPECT_EQ(Opened, QStringList{QStringLiteral("Player Validation")});
  EXPECT_EQ(transport.Requests().size(), 1u);
  EXPECT_EQ(players, QStringLiteral("1/1"));
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Information: The validation is completed without errors.")});

  // The file keeps what the reply said.
  program.Session().OpenFile(file, false);
  TPlayer* reopened = program.Tournament().Players().ItemByID(id);
  ASSERT_NE(reopened, nullptr);
  EXPECT_TRUE(reopened->Validated);
  // The name setter writes it in the tournament's name format.
  EXPECT_EQ(reopened->LastName.toUpper(), QStringLiteral("VALIDATED NAME"));
}

TEST_F(TRealDeskTest, TheFederationEditionsVerifyOnlyWhileSomebodyIsNotValidated) {
  FContext->Edition = edDEZURA;
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("verification.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  Answer = [](QDialog& dialog) {
    Grab(dialog, "qorjuniorvalidation");
    return int(QDialog::Rejected);
  };
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("TournamentPlayerValidation")));
  EXPECT_EQ(Opened, QStringList{QStringLiteral("QOR Validation")});
  for (TPlayer* player : program.Tournament().Players())
    player->Validated = true;
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("TournamentPlayerValidation")));
  EXPECT_EQ(Opened.size(), 1);
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Information: All players in this tournament are validated.")});
}

TEST_F(TRealDeskTest, Organization16ValidatesOnePlayerAtATime) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("interactive.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  program.Tournament().SetOrganization(16);
  QString shown;
  Answer = [&shown](QDialog& dialog) {
    shown = dialog.objectName();
    return int(QDialog::Rejected);
  };
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("TournamentPlayerValidation")));
  EXPECT_EQ(shown, QStringLiteral("frmPlayerValidation"));
}
