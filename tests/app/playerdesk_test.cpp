#include "tests/app/appfixture.h"

#include "app/dialogs/programdialogs.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/resultentry/resultentry.h"
#include "model/kernel/alltournamentkinds.h"
#include "people/frmplayerproperties.h"
#include "results/frmmatchproperties.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The program on its real dialogs with a small file open; every dialog it runs is recorded by
// its title and answered by the test.
class PlayerDeskTest : public AppTest {
 protected:
  TMainProgram& StartWith(const QString& file) {
    Real.SetUserInterface(&UI);
    Program = std::make_unique<TMainProgram>(UI, Config, Real, &Secrets);
    Real.SetOwner(&Program->Window());
    Real.SetSession(&Program->Session());
    Real.SetDrawViews(&Program->DrawViews());
    Program->Create(TStartupSwitches{});
    Program->Show({});
    Program->Session().OpenFile(file, false);
    Real.RunDialog = [this](QDialog& dialog) {
      Opened << dialog.windowTitle();
      dialog.show();
      const int result = Answer ? Answer(dialog) : QDialog::Rejected;
      dialog.hide();
      return result;
    };
    return *Program;
  }
  void CloseWindow() {
    UI.ExpectYesNo(QStringLiteral("Do you want to close"), true);
    Program->Window().close();
    EXPECT_TRUE(UI.AllUsed());
  }
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    emit edit->textEdited(text);
  }
  static int ClickOk(QDialog& dialog) {
    dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    return dialog.result();
  }

  TProgramDialogs Real;
  std::unique_ptr<TMainProgram> Program;
  QStringList Opened;
  std::function<int(QDialog&)> Answer;
};

TEST_F(PlayerDeskTest, ThePlayersCommandsAndListsOpenThePlayerDialogs) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("players.jx")));
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  TfrmMain& window = program.Window();
  TTournament& t = program.Tournament();
  for (const char* name : {"PlayerProperties", "PlayerAdd", "PlayerCLubs"})
    EXPECT_TRUE(program.Commands().Exists(QString::fromLatin1(name))) << name;
  program.Session().ShowPage(pgPlayers);
  window.Refresh(TViewRefresh::LoadPlayers);
  auto* list = window.findChild<QTreeWidget*>(QStringLiteral("lvPlayer"));
  ASSERT_NE(list, nullptr);
  ASSERT_GE(list->topLevelItemCount(), 3);
  list->setCurrentItem(list->topLevelItem(0));
  TPlayer* first = t.PlayersList()[0];
  TPlayer* second = t.PlayersList()[1];
  const QString firstTitle = first->FormatName() + QStringLiteral(" Properties");

  // Properties...: a first name, then Next to the second row, OK.
  Answer = [&](QDialog& dialog) {
    auto& player = dynamic_cast<TfrmPlayerProperties&>(dialog);
    Type(player.edtFirstName, QStringLiteral("Anna"));
    player.cbGender->setCurrentIndex(2);
    player.btnNext->click();
    EXPECT_EQ(player.Form().Player(), second);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1)) << "Next moves the list's selection";
    player.cbGender->setCurrentIndex(1);
    return ClickOk(dialog);
  };
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("PlayerProperties")));
  EXPECT_EQ(Opened, QStringList{firstTitle});
  EXPECT_EQ(first->FirstName, QStringLiteral("Anna"));
  EXPECT_EQ(first->Gender, 2);
  EXPECT_EQ(second->Gender, 1);

  // A double-click on a row opens the same.
  Opened.clear();
  Answer = nullptr;
  list->setCurrentItem(list->topLevelItem(1));
  emit list->itemDoubleClicked(list->topLevelItem(1), 0);
  EXPECT_EQ(Opened, QStringList{second->FormatName() + QStringLiteral(" Properties")});

  // Add Player...: cancelled, nothing stays; confirmed, the new row is selected.
  const int32_t players = t.Players().Count();
  Opened.clear();
  program.Commands().Execute(QStringLiteral("PlayerAdd"));
  EXPECT_EQ(Opened.size(), 1);
  EXPECT_EQ(t.Players().Count(), players);
  Answer = [](QDialog& dialog) {
    auto& player = dynamic_cast<TfrmPlayerProperties&>(dialog);
    Type(player.edtName, QStringLiteral("Newcomer"));
    player.cbGender->setCurrentIndex(1);
    return ClickOk(dialog);
  };
  program.Commands().Execute(QStringLiteral("PlayerAdd"));
  ASSERT_EQ(t.Players().Count(), players + 1);
  ASSERT_NE(window.SelectedPlayer(), nullptr);
  EXPECT_EQ(window.SelectedPlayer()->LastName.compare(QStringLiteral("Newcomer"), Qt::CaseInsensitive), 0);

  // Clubs...
  Opened.clear();
  Answer = nullptr;
  program.Commands().Execute(QStringLiteral("PlayerCLubs"));
  EXPECT_EQ(Opened, QStringList{QStringLiteral("Clubs")});

  // A double-click in the notes list opens the note.
  TNote* note = t.Notes().Add();
  note->Note = QStringLiteral("Call the referee");
  note->Save();
  window.Refresh(TViewRefresh::LoadNotes);
  auto* notes = window.findChild<QTreeWidget*>(QStringLiteral("lvNotes"));
  ASSERT_NE(notes, nullptr);
  ASSERT_EQ(notes->topLevelItemCount(), 1);
  Opened.clear();
  emit notes->itemDoubleClicked(notes->topLevelItem(0), 0);
  EXPECT_EQ(Opened, QStringList{QStringLiteral("Note Properties")});
  CloseWindow();
}

TEST_F(PlayerDeskTest, TheMatchDialogPaysAndRecordsViolationsAndShowsMessagesThroughTheRealDialogs) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("match.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  TTournament& t = program.Tournament();
  TMatch* match = t.Events()[0]->Draws()[0]->MatchByPlanning(3001);
  ASSERT_NE(match, nullptr);
  ASSERT_NE(match->Player1(), nullptr);
  TTournamentMessage* message = t.TournamentMessages().Add();
  message->Subject = QStringLiteral("Your match");
  message->SetPlayer(match->Player1());
  t.MessageMatches().Add()->SetMatch(match);
  t.MessageMatches().Items(0)->SetTournamentMessage(message);
  Answer = [&](QDialog& dialog) {
    auto* matchDialog = dynamic_cast<TfrmMatchProperties*>(&dialog);
    if (!matchDialog)
      return int(QDialog::Rejected);
    TMatchPropertiesForm& form = matchDialog->Form();
    EXPECT_TRUE(form.Rows[0].Pay.Enabled);
    EXPECT_TRUE(form.AddViolationButton.Enabled);
    form.Rows[0].Discount.Text = QStringLiteral("-20");
    form.PayPlayer(1);
    form.AddCodeViolation();
    form.OpenMessage(0);
    return int(QDialog::Rejected);
  };
  Real.ShowMatchProperties(match, true, nullptr);
  EXPECT_EQ(Opened, (QStringList{QStringLiteral("Match Information"), QStringLiteral("Payment Properties"),
                                 QStringLiteral("Code Violation Properties"), QStringLiteral("Message Properties")}));
  EXPECT_TRUE(match->CodeViolations().IsEmpty()) << "the cancelled violation is gone";
  UI.ExpectYesNo(QStringLiteral("unsent messages"), false);
  CloseWindow();
}

TEST_F(PlayerDeskTest, TheResultEntryOpensTheWithdrawalDialogItAsksAbout) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("withdrawal.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  TTournament& t = program.Tournament();
  t.SetOrganization(31);
  TMatch* match = t.Events()[0]->Draws()[0]->MatchByPlanning(3001);
  ASSERT_NE(match, nullptr);
  // The match dialog ends the match with a withdrawal of side 2.
  Answer = [&](QDialog& dialog) {
    if (auto* matchDialog = dynamic_cast<TfrmMatchProperties*>(&dialog)) {
      TMatchPropertiesForm& form = matchDialog->Form();
      form.ScoreStatus.SelectCode(1);
      form.ScoreStatusChanged();
      form.WinnerClicked(1);
      form.Apply();
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  };
  UI.ExpectYesNo(QStringLiteral("withdrawal"), true);
  t.OnMatchProperties(match);
  EXPECT_TRUE(Opened.contains(QStringLiteral("Withdrawal/Retirement Properties"))) << Opened.join(u',').toStdString();
  EXPECT_TRUE(UI.AllUsed());
  t.SetOrganization(0);
  UI.ExpectYesNo(QStringLiteral("Do you want to close"), true);
  program.Window().close();
}

}  // namespace
