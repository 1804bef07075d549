#include "tests/app/realdesk.h"

#include "app/dialogs/programdialogs.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/players/playerspage.h"
#include "app/resultentry/resultentry.h"
#include "controls/korvellistview.h"
#include "controls/rowlist.h"
#include "model/kernel/alltournamentkinds.h"
#include "people/frmclub.h"
#include "people/frmnoteproperties.h"
#include "people/frmpaymentproperties.h"
#include "people/frmplayerproperties.h"
#include "people/frmselectplayers.h"
#include "people/frmwithdrawalproperties.h"
#include "results/frmcodeviolationproperties.h"
#include "results/frmmatchproperties.h"
#include "setup/frmselectplayer.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// The program on its real dialogs with a small file open.
class PlayerDeskTest : public TRealDeskTest {};

TEST_F(PlayerDeskTest, ThePlayersCommandsAndListsOpenThePlayerDialogs) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("players.jx")));
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  TfrmMain& window = program.Window();
  TTournament& t = program.Tournament();
  for (const char* name : {"PlayerProperties", "PlayerAdd", "PlayerCLubs"})
    EXPECT_TRUE(program.Commands().Exists(QString::fromLatin1(name))) << name;
  program.Session().ShowPage(pgPlayers);
  window.Refresh(TViewRefresh::LoadPlayers);
  auto* list = window.findChild<TKorvelListview*>(QStringLiteral("lvPlayer"));
  ASSERT_NE(list, nullptr);
  ASSERT_GE(list->ItemCount(), 3);
  list->SetSelected(0);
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
    EXPECT_EQ(list->Selected(), 1) << "Next moves the list's selection";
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
  list->SetSelected(1);
  window.PlayersPage()->DoubleClick(1, 5);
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
  EXPECT_EQ(Opened,
            (QStringList{QStringLiteral("Match Information"), QStringLiteral("Payment Properties"),
                         QStringLiteral("Code Violation Properties"), QStringLiteral("Message Properties")}));
  EXPECT_TRUE(match->CodeViolations().IsEmpty()) << "the cancelled violation is gone";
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
  EXPECT_TRUE(Opened.contains(QStringLiteral("Withdrawal/Retirement Properties")))
      << Opened.join(u',').toStdString();
  EXPECT_TRUE(UI.AllUsed());
  t.SetOrganization(0);
  CloseWindow();
}

TEST_F(PlayerDeskTest, EveryPlayerDialogOfTheFactoryOpensTakesItsFieldsAndClosesWithOk) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("factory.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  TTournament& t = program.Tournament();
  t.SetOrganization(17);
  t.InitOrganization();
  TPlayer* player = t.PlayersList()[0];
  TMatch* match = t.Events()[0]->Draws()[0]->MatchByPlanning(3001);

  // The player's properties, with a payment and a code violation through their own dialogs.
  Answer = [&](QDialog& dialog) -> int {
    if (auto* properties = dynamic_cast<TfrmPlayerProperties*>(&dialog)) {
      Type(properties->edtFirstName, QStringLiteral("Anna"));
      properties->cbGender->setCurrentIndex(2);
      properties->findChild<QPushButton*>(QStringLiteral("btnAddPayment"))->click();
      properties->findChild<QPushButton*>(QStringLiteral("btnAddViolation"))->click();
      return ClickOk(dialog);
    }
    if (auto* payment = dynamic_cast<TfrmPaymentProperties*>(&dialog)) {
      Type(payment->edtAmount, QStringLiteral("12.50"));
      return ClickOk(dialog);
    }
    if (auto* violation = dynamic_cast<TfrmCodeViolationProperties*>(&dialog)) {
      violation->cbPlayer->setCurrentIndex(0);
      violation->cbStep->setCurrentIndex(0);
      violation->cbCode->setCurrentIndex(1);
      return ClickOk(dialog);
    }
    return int(QDialog::Rejected);
  };
  ASSERT_TRUE(Real.DoPlayerProperties(player, nullptr, nullptr));
  ASSERT_EQ(Opened.size(), 3);
  EXPECT_TRUE(Opened[0].endsWith(QStringLiteral(" Properties")));
  EXPECT_EQ(Opened.mid(1), (QStringList{"Payment Properties", "Code Violation Properties"}));
  EXPECT_EQ(player->FirstName, QStringLiteral("Anna"));
  ASSERT_EQ(player->Payments().Count(), 1);
  EXPECT_EQ(player->Payments()[0]->Amount, Currency::FromRaw(125000));
  EXPECT_EQ(player->CodeViolations().Count(), 1);

  // On the Code Violations page.
  Opened.clear();
  int page = -1;
  Answer = [&page](QDialog& dialog) {
    page = dynamic_cast<TfrmPlayerProperties&>(dialog).Pages->currentIndex();
    return int(QDialog::Rejected);
  };
  Real.ShowPlayerCodeViolations(player);
  EXPECT_EQ(page, int(plpCodeViolations));

  // The player picker and the players picker.
  Answer = [](QDialog& dialog) {
    auto& picker = dynamic_cast<TfrmSelectPlayer&>(dialog);
    Type(picker.edtName, QStringLiteral("anna"));
    picker.Button1->click();
    return picker.result();
  };
  EXPECT_EQ(Real.SelectPlayer(), player);
  Answer = [](QDialog& dialog) {
    dialog.findChild<QPushButton*>(QStringLiteral("btnAll"))->click();
    return ClickOk(dialog);
  };
  EXPECT_EQ(int32_t(Real.SelectPlayers().size()), t.Players().Count());

  // The clubs, as a picker with a club selected.
  TClub* club = t.Clubs().Add();
  club->Name = QStringLiteral("Holm TC");
  club->Save();
  Answer = [](QDialog& dialog) {
    auto& clubs = dynamic_cast<TfrmClub&>(dialog);
    clubs.lvClubs->setCurrentItem(clubs.lvClubs->topLevelItem(0));
    return ClickOk(dialog);
  };
  EXPECT_TRUE(Real.ShowClubs());

  // A note and a withdrawal.
  TNote* note = t.Notes().Add();
  note->Save();
  Answer = [](QDialog& dialog) {
    auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("memNote"));
    text->setPlainText(QStringLiteral("Call the referee"));
    return ClickOk(dialog);
  };
  EXPECT_TRUE(Real.ShowNoteProperties(note));
  EXPECT_EQ(note->Note, QStringLiteral("Call the referee"));
  TWithDrawal* withdrawal = t.Withdrawals().Add();
  withdrawal->SetPlayer(player);
  withdrawal->Save();
  Answer = [](QDialog& dialog) {
    dynamic_cast<TfrmWithdrawalProperties&>(dialog).cbType->setCurrentIndex(1);
    return ClickOk(dialog);
  };
  EXPECT_TRUE(Real.ShowWithdrawalProperties(withdrawal));
  EXPECT_EQ(withdrawal->WithdrawalType, 2);

  // The player search's pickers take their first row.
  Answer = [](QDialog& dialog) { return ClickOk(dialog); };
  EXPECT_EQ(Real.FindPlayerInDraw({{QStringLiteral("MS"), match}}), match);
  TOrderOfPlayItem* cell = t.OrderOfPlayItems().Add();
  cell->SetMatch(match);
  EXPECT_EQ(Real.FindPlayerInOOP({cell}), cell);
  TEntry* entry = player->Entries().First();
  ASSERT_NE(entry, nullptr);
  TStage* stage = t.Stages().Add();
  stage->StageType = 1;
  stage->SetEvent(entry->Event());
  stage->Save();
  entry->AddToStage(stage);
  EXPECT_EQ(Real.FindPlayerInEntryLists(player), entry->StageEntries().First());
  t.SetOrganization(0);
  CloseWindow();
}

}  // namespace
