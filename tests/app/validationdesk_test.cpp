// Player validation from the main window on the program's real dialogs and a real file.
#include "tests/app/realdesk.h"

#include "app/commands/maincommands.h"
#include "foundation/secretstore.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "online/synctransport.h"
#include "storage/settings.h"
#include "tests/online/syncfakes.h"

#include <QLabel>
#include <QTreeWidget>

namespace {
QString ValidationReply(int32_t playerID, const QString& name) {
  return TScriptedTransport::Reply(
      QStringLiteral(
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
  TScriptedTransport transport([id](const QString&) {
    return TSyncReply{0, ValidationReply(id, QStringLiteral("Validated Name"))};
  });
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
  EXPECT_EQ(UI.Messages,
            QStringList{QStringLiteral("Information: The validation is completed without errors.")});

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
  EXPECT_EQ(UI.Messages,
            QStringList{QStringLiteral("Information: All players in this tournament are validated.")});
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

TEST_F(TRealDeskTest, TheWizardCommandsAreThereAndOpenTheWizard) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("wizard.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  const QStringList absent = program.Commands().AbsentCommands();
  for (const char* name : {"TournamentImportTournament", "KNLTBDownloadDefinition"})
    EXPECT_FALSE(absent.contains(QString::fromLatin1(name))) << name;
  Answer = [](QDialog& dialog) {
    Grab(dialog, "tournamentwizard");
    return int(QDialog::Rejected);
  };
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("TournamentImportTournament")));
  EXPECT_EQ(Opened, QStringList{QStringLiteral("Tournament Wizard")});
}

// The start-up download takes the password from the store, never from the command line, and
// the downloaded set-up is in the new file.
TEST_F(TRealDeskTest, AutoDownloadBuildsTheNewFileWithTheStoredPassword) {
  const QString reply = TScriptedTransport::Reply(QStringLiteral(
      "<GROUP ID=\"Result\"><ITEM ID=\"Number\" TYPE=\"String\">T1</ITEM><ITEM ID=\"Name\" "
      "TYPE=\"String\">Club Cup</ITEM><ITEM ID=\"Code\" TYPE=\"String\">SITE-9</ITEM><GROUP "
      "ID=\"Events\"><GROUP "
      "ID=\"Event\"><ITEM ID=\"Code\" TYPE=\"String\">MS1</ITEM><ITEM ID=\"Name\" TYPE=\"String\">Men's "
      "singles</ITEM><ITEM ID=\"GenderID\" TYPE=\"Integer\">1</ITEM><ITEM ID=\"GameTypeID\" "
      "TYPE=\"Integer\">1</ITEM></GROUP></GROUP></GROUP>"));
  TScriptedTransport transport([reply](const QString&) { return TSyncReply{0, reply}; });
  SetDefaultSyncTransport(&transport);
  SetSyncServer(QStringLiteral("https://sync.platform.test"));
  DefaultSecretStore().Set(QStringLiteral("Platform/anna"), QStringLiteral("stored-pw"));
  const QString target = Path(QStringLiteral("Club Cup.jx"));
  MakeProgram();
  Real.RunDialog = [this](QDialog& dialog) {
    Opened << dialog.windowTitle();
    return int(QDialog::Rejected);
  };
  Program->Create(TStartupSwitches{});
  Program->Show({QStringLiteral("-autodownload"), target, QStringLiteral("T1"), QStringLiteral("anna")});
  DefaultSecretStore().Remove(QStringLiteral("Platform/anna"));
  SetDefaultSyncTransport(nullptr);
  SetSyncServer(QString());
  EXPECT_TRUE(Opened.isEmpty());  // no window: the stored password was enough
  ASSERT_EQ(transport.Requests().size(), 1u);
  EXPECT_TRUE(transport.Requests()[0].contains(QStringLiteral("stored-pw")));

  Program->Session().OpenFile(target, false);
  ASSERT_TRUE(Program->Session().IsOpen());
  ASSERT_EQ(Program->Tournament().Events().Count(), 1);
  EXPECT_EQ(Program->Tournament().Events()[0]->ForeignID, QStringLiteral("MS1"));
  EXPECT_EQ(Program->Session().DM().Settings().GetSettingString(QStringLiteral("SiteCode"), QString()),
            QStringLiteral("SITE-9"));
}

TEST_F(TRealDeskTest, AutoDownloadWithoutAStoredPasswordAsksOnceInTheWizard) {
  TScriptedTransport transport;
  SetDefaultSyncTransport(&transport);
  MakeProgram();
  QString user, key;
  Real.RunDialog = [&](QDialog& dialog) {
    Opened << dialog.windowTitle();
    user = dialog.findChild<QLineEdit*>(QStringLiteral("edtUserName"))->text();
    key = dialog.findChild<QLineEdit*>(QStringLiteral("edtTournamentKey"))->text();
    return int(QDialog::Rejected);
  };
  Program->Create(TStartupSwitches{});
  Program->Show({QStringLiteral("-autodownload"), Path(QStringLiteral("Asked.jx")), QStringLiteral("T7"),
                 QStringLiteral("bert"), QStringLiteral("typed-on-the-command-line")});
  SetDefaultSyncTransport(nullptr);
  EXPECT_EQ(Opened, QStringList{QStringLiteral("Tournament Wizard")});
  EXPECT_EQ(user, QStringLiteral("bert"));
  EXPECT_EQ(key, QStringLiteral("T7"));
  EXPECT_TRUE(transport.Requests().empty());
}
