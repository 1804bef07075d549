#include "foundation/displayformat.h"
#include "model/messages/tournamentmessage.h"
#include "setup/frmconfirmclose.h"
#include "tests/setup/propertiesfixture.h"

#include <QCommandLinkButton>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

class ConfirmCloseTest : public PropertiesTest {
 protected:
  TCloseCommands Commands() {
    TCloseCommands commands;
    commands.Visible = [this](const QString& action) { return !Hidden.contains(action); };
    commands.Exists = [this](const QString& action) { return !Absent.contains(action); };
    commands.Run = [this](const QString& action) {
      Ran << action;
      if (action == QLatin1String("TournamentBackup"))
        Settings().SetSettingFloat(QStringLiteral("LastBackup"), EncodeDate(2025, 3, 1) + 0.75);
    };
    return commands;
  }
  void Message(int32_t status) {
    TTournamentMessage* message = Tournament.TournamentMessages().Add();
    message->Status = status;
  }
  QStringList Hidden, Absent, Ran;
};

TEST_F(ConfirmCloseTest, HintsAndTheirCommands) {
  TConfirmCloseForm form(&Tournament, &Settings(), UI, Commands());
  EXPECT_EQ(form.SendMessages.Hint, QStringLiteral("You have 0 unsent messages"));
  EXPECT_FALSE(form.SendMessages.Enabled);
  EXPECT_EQ(form.MakeBackup.Hint, QStringLiteral("Last backup: Never"));
  EXPECT_EQ(form.PublishNow.Hint, QStringLiteral("Last publication: Never"));
  form.Click(form.MakeBackup);
  EXPECT_EQ(Ran, QStringList{"TournamentBackup"});
  EXPECT_EQ(form.MakeBackup.Hint,
            QStringLiteral("Last backup: ") + FormatDateTimeDisplay(EncodeDate(2025, 3, 1) + 0.75));
  Message(msgMade);
  Message(msgMade);
  Message(1);
  form.FillHints();
  EXPECT_EQ(form.SendMessages.Hint, QStringLiteral("You have 2 unsent messages"));
  EXPECT_TRUE(form.SendMessages.Enabled);
}

TEST_F(ConfirmCloseTest, HiddenAndAbsentCommands) {
  struct TCase {
    const char* Name;
    int Edition;
    QStringList Hidden, Absent;
    bool SendShown, PublishShown, PublishEnabled;
  } cases[] = {
      {"general edition", edJX, {}, {}, true, true, true},
      {"federation edition", edRERUD, {}, {}, true, false, true},
      {"regional federation", edMVJX, {}, {}, true, true, true},
      {"hidden by the window", edJX, {"MessagesSend", "InternetPublish"}, {}, false, false, true},
      {"not built yet", edJX, {}, {"InternetPublish"}, true, true, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FContext->Edition = c.Edition;
    Hidden = c.Hidden;
    Absent = c.Absent;
    TConfirmCloseForm form(&Tournament, &Settings(), UI, Commands());
    EXPECT_EQ(form.SendMessages.Visible, c.SendShown);
    EXPECT_EQ(form.PublishNow.Visible, c.PublishShown);
    EXPECT_EQ(form.PublishNow.Enabled, c.PublishEnabled);
    EXPECT_TRUE(form.MakeBackup.Visible);
  }
}

TEST_F(ConfirmCloseTest, NoTournamentDisablesEveryCommand) {
  TConfirmCloseForm form(nullptr, nullptr, UI, Commands());
  for (const auto* button : {&form.SendMessages, &form.MakeBackup, &form.PublishNow}) {
    EXPECT_FALSE(button->Enabled);
    EXPECT_TRUE(button->Hint.isEmpty());
  }
  EXPECT_TRUE(form.Yes());
}

TEST_F(ConfirmCloseTest, YesAsksOnlyAboutTheDraws) {
  Tournament.SetNumDrawsChanged(2);
  Tournament.SetNumResultsAutoPublished(5);
  TConfirmCloseForm form(&Tournament, &Settings(), UI, Commands());
  UI.ExpectYesNo(QStringLiteral("publish some updated draws"), false);
  EXPECT_FALSE(form.Yes());
  UI.ExpectYesNo(QStringLiteral("publish some updated draws"), true);
  EXPECT_TRUE(form.Yes());
  Tournament.SetNumDrawsChanged(0);
  UI.ExpectYesNo(QStringLiteral("publish some updated matches"), false);
  EXPECT_FALSE(form.Yes());
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(ConfirmCloseTest, TheDialogOffscreen) {
  Message(msgMade);
  TConfirmCloseForm form(&Tournament, &Settings(), UI, Commands());
  form.Question = QStringLiteral("Do you want to close Palvento?");
  TfrmConfirmClose dialog(form);
  dialog.show();
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblQuestion"))->text(), form.Question);
  auto* backup = dialog.findChild<QCommandLinkButton*>(QStringLiteral("btnBackup"));
  ASSERT_NE(backup, nullptr);
  EXPECT_EQ(backup->description(), QStringLiteral("Last backup: Never"));
  backup->click();
  EXPECT_NE(backup->description(), QStringLiteral("Last backup: Never"));
  EXPECT_EQ(dialog.findChild<QCommandLinkButton*>(QStringLiteral("btnSendMessages"))->description(),
            QStringLiteral("You have 1 unsent messages"));
  dialog.grab().save(QDir::tempPath() + QStringLiteral("/jx-screens/confirmclose.png"));
  dialog.findChild<QPushButton*>(QStringLiteral("btnYes"))->click();
  EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

}  // namespace
