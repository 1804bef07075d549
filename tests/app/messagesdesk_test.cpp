#include "tests/app/realdesk.h"

#include "app/commands/messagecommands.h"
#include "app/dialogs/programdialogs.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/messages/messagespage.h"
#include "controls/korvellistview.h"
#include "controls/listpictures.h"
#include "model/matches/match.h"
#include "model/messages/matchwarning.h"
#include "model/messages/messagematch.h"
#include "model/messages/tournamentmessage.h"
#include "model/people/player.h"
#include "online/gui/messagingdialogs.h"
#include "online/synctransport.h"
#include "results/frmmatchproperties.h"
#include "results/frmmessageproperties.h"
#include "tests/support/loopbackhttpserver.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {
constexpr TDateTime kDeskDay = 46204;  // 1 July 2026

// The program on its real dialogs, the messaging ones included, with a small file open and
// every player with an address and a mobile number.
class MessagesDeskTest : public TRealDeskTest {
 protected:
  TMainProgram& Start(const QString& file) {
    TMainProgram& program = StartWith(file);
    Config.CountryCode = QStringLiteral("31");
    Config.MailServer = QStringLiteral("smtp.example.org");
    Config.FromEmail = QStringLiteral("desk@example.org");
    for (TPlayer* player : program.Tournament().Players()) {
      player->Email = player->LastName.simplified().remove(u' ') + QStringLiteral("@example.org");
      player->Mobile = QStringLiteral("0612345678");
    }
    return program;
  }
  TMatch* Match(int32_t planning) {
    return Program->Tournament().Events()[0]->Draws()[0]->MatchByPlanning(planning);
  }
  // The first enabled button of that caption (the rows of the match dialog repeat them).
  static QPushButton* FirstButton(QWidget& parent, const QString& text) {
    for (QPushButton* button : parent.findChildren<QPushButton*>())
      if (button->text() == text && button->isEnabled())
        return button;
    return nullptr;
  }
  TTournamentMessage* Message(TPlayer* player, int32_t status, TMessageType type, const char* subject) {
    TTournamentMessage* message = Program->Tournament().TournamentMessages().Add();
    message->SetPlayer(player);
    message->Status = status;
    message->MessageType = type;
    message->Subject = QString::fromLatin1(subject);
    message->Created = kDeskDay;
    message->Save();
    return message;
  }

};

TEST_F(MessagesDeskTest, TheCommandsExistAndTheMatchDialogComposesThroughThem) {
  TMainProgram& program = Start(SmallFile(QStringLiteral("compose.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  const QStringList absent = program.Commands().AbsentCommands();
  for (const char* name : {"MessagesSend", "MessagesPickup", "MessagesDelete", "MessageGotoPlayer", "PlayerSendEmail",
                           "PlayerSendSMS", "PlayersSMS", "PlayersMail", "PlayersNotWarned", "ReportFirstMatchMail",
                           "ReportFirstMatchSMS", "ReportAllPlayerMatchesMail"})
    EXPECT_FALSE(absent.contains(QString::fromLatin1(name))) << name;
  // One handler each, whatever the window and the other command tables add.
  EXPECT_EQ(program.Commands().RegisteredTwice(), QStringList()) << program.Commands().RegisteredTwice().join(u',').toStdString();

  TMatch* match = Match(3001);
  match->SetPlayTime(kDeskDay + 10.0 / 24);
  match->Save();
  TPlayer* player = match->Player1();
  QString body;
  // E-mail, then SMS, for the match's first player: each opens the composer with the match's
  // four lines; the e-mail is sent, the SMS closed.
  Answer = [&](QDialog& dialog) -> int {
    if (dynamic_cast<TfrmMatchProperties*>(&dialog)) {
      QPushButton* email = FirstButton(dialog, QStringLiteral("E-mail"));
      QPushButton* sms = FirstButton(dialog, QStringLiteral("SMS"));
      EXPECT_NE(email, nullptr);
      EXPECT_NE(sms, nullptr);
      if (email)
        email->click();
      if (sms)
        sms->click();
      return int(QDialog::Rejected);
    }
    if (auto* composer = dynamic_cast<TfrmMailPlayers*>(&dialog)) {
      body = composer->MemoBody()->toPlainText();
      if (composer->windowTitle() == QStringLiteral("Mail Players")) {
        composer->findChild<QPushButton*>(QStringLiteral("btnSend"))->click();
        return dialog.result();
      }
    }
    return int(QDialog::Rejected);
  };
  Real.ShowMatchProperties(match, true, nullptr);
  ASSERT_EQ(Opened.size(), 3) << Opened.join(u',').toStdString();
  EXPECT_EQ(Opened[1], QStringLiteral("Mail Players"));
  EXPECT_TRUE(Opened[2].startsWith(QStringLiteral("SMS Players ("))) << Opened[2].toStdString();
  EXPECT_EQ(body, program.Commands().Messages().MatchMessageBody(player, match).join(u'\n'));
  ASSERT_EQ(player->TournamentMessages().Count(), 1) << "the cancelled SMS makes none";
  const TTournamentMessage* message = player->TournamentMessages().First();
  EXPECT_EQ(message->MessageType, mtEmail);
  EXPECT_EQ(message->EmailType, emailMatch);
  ASSERT_EQ(message->MessageMatches().Count(), 1);
  EXPECT_EQ(message->MessageMatches()[0]->Match(), match);
  EXPECT_EQ(match->CheckMatchPlayerWarnings(player)->Status, mwSentEmail);

  // The players not warned: the other player of the match is listed.
  Opened.clear();
  Answer = [&](QDialog& dialog) {
    auto& list = dynamic_cast<TfrmPlayerNotWarned&>(dialog);
    QStringList names;
    for (int i = 0; i < list.List()->topLevelItemCount(); ++i)
      names << list.List()->topLevelItem(i)->text(1);
    EXPECT_TRUE(names.contains(match->Player3()->FLName())) << names.join(u',').toStdString();
    return int(QDialog::Rejected);
  };
  UI.ExpectYesNo(QStringLiteral("unsent messages"), false);
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("PlayersNotWarned")));
  EXPECT_EQ(Opened, QStringList{QStringLiteral("Not Warned")});
  UI.DropUnused();
  CloseWindow();
}

TEST_F(MessagesDeskTest, TheMessagesPageListsSortsPreviewsAndActs) {
  TMainProgram& program = Start(SmallFile(QStringLiteral("page.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  TfrmMain& window = program.Window();
  TPlayer* anna = Match(3001)->Player1();
  TPlayer* bert = Match(3001)->Player3();
  TTournamentMessage* waiting = Message(anna, msgSentWebConfirm, mtEmail, "Zeta");
  waiting->HTML = QStringLiteral("<html><body><p>Hello Anna</p></body></html>");
  TTournamentMessage* sms = Message(bert, msgMade, mtSMS, "Alpha");
  sms->PlainText = QStringLiteral("one\r\ntwo");
  TTournamentMessage* loose = Message(nullptr, msgConfirmed, mtEmail, "Mid");
  loose->Email = QStringLiteral("guest@example.org");

  program.Session().ShowPage(pgMessages);
  TMessagesPage* page = window.MessagesPage();
  ASSERT_NE(page, nullptr);
  TKorvelListview* list = page->List();
  ASSERT_EQ(list->ItemCount(), 3);
  auto row = [list](const TTournamentMessage* message) {
    for (int32_t i = 0; i < list->ItemCount(); ++i)
      if (list->Item(i).Data == message)
        return i;
    return -1;
  };
  EXPECT_EQ(list->Item(row(waiting)).ImageIndex, listpictures::WaitingConfirmation);
  EXPECT_EQ(list->Item(row(sms)).ImageIndex, listpictures::SmsNotSent);
  EXPECT_EQ(list->Item(row(loose)).ImageIndex, listpictures::Confirmed);
  EXPECT_EQ(list->Item(row(loose)).SubItems.value(2), QStringLiteral("guest@example.org"));

  // By subject, then the other way round.
  list->ColumnClick(6);
  EXPECT_EQ(row(sms), 0);
  EXPECT_EQ(row(waiting), 2);
  list->ColumnClick(6);
  EXPECT_EQ(row(waiting), 0);

  // The preview of the SMS: its lines, the international number and the subject.
  list->SetSelected(row(sms));
  auto* to = window.findChild<QLabel*>(QStringLiteral("lblTo"));
  auto* subject = window.findChild<QLabel*>(QStringLiteral("lblSubject"));
  auto* preview = window.findChild<QTextBrowser*>(QStringLiteral("HTMLMessage"));
  ASSERT_TRUE(to && subject && preview);
  EXPECT_EQ(to->text(), QStringLiteral("0031612345678"));
  EXPECT_EQ(subject->text(), QStringLiteral("Alpha"));
  EXPECT_EQ(preview->toPlainText(), QStringLiteral("one\ntwo\n"));
  // Ctrl+C copies what is selected of the message.
  preview->selectAll();
  QTest::keyClick(preview, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(UI.Clipboard, QStringLiteral("one\ntwo\n"));
  QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
  QApplication::processEvents();
  window.grab().save(QStringLiteral(JX_ARTIFACTS_DIR "/messages-page.png"));

  // The two buttons of the row menu follow the selected message.
  page->MouseDown(Qt::LeftButton);
  EXPECT_FALSE(page->ConfirmedButton()->isEnabled());
  EXPECT_FALSE(page->NotSentButton()->isEnabled());
  list->SetSelected(row(waiting));
  page->MouseDown(Qt::LeftButton);
  EXPECT_TRUE(page->ConfirmedButton()->isEnabled());
  EXPECT_TRUE(page->NotSentButton()->isEnabled());
  // A right click opens the row menu: the page's commands, then the two buttons.
  page->MouseDown(Qt::RightButton);
  QStringList items;
  for (QAction* action : page->Popup()->actions())
    items << (action->isSeparator() ? QStringLiteral("-") : action->text());
  page->Popup()->close();
  EXPECT_EQ(items, (QStringList{"Send All...", "Pickup Confirmations", "Delete", "Show Player", "-", "Confirmed",
                                "Not Sent"}));
  page->NotSentButton()->trigger();
  EXPECT_EQ(waiting->Status, msgMade);
  EXPECT_EQ(list->Item(row(waiting)).ImageIndex, listpictures::EmailNotSent);

  // A double-click opens the message; Show Player goes to the players page and its row.
  list->SetSelected(row(waiting));
  list->OnDblClick(list, row(waiting));
  EXPECT_EQ(Opened, QStringList{QStringLiteral("Message Properties")});
  list->SetSelected(row(sms));
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("MessageGotoPlayer")));
  EXPECT_EQ(program.Session().ActivePage(), pgPlayers);
  EXPECT_EQ(window.SelectedPlayer(), bert);

  // Ctrl+A selects every row; Delete asks and deletes them.
  program.Session().ShowPage(pgMessages);
  QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(page->SelectedMessages().size(), 3u);
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to delete 3 message(s)?"), true);
  QTest::keyClick(list, Qt::Key_Delete);
  EXPECT_EQ(list->ItemCount(), 0);
  EXPECT_TRUE(program.Tournament().TournamentMessages().IsEmpty());
  EXPECT_TRUE(UI.AllUsed());
  CloseWindow();
}

TEST_F(MessagesDeskTest, ThePlayersListsSelectionIsWhomTheCommandsWriteTo) {
  TMainProgram& program = Start(SmallFile(QStringLiteral("players.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  TfrmMain& window = program.Window();
  program.Session().ShowPage(pgPlayers);
  window.Refresh(TViewRefresh::LoadPlayers);
  TPlayer* chosen = program.Tournament().PlayersList()[2];
  ASSERT_TRUE(window.SelectPlayerRow(chosen));
  QStringList listed;
  Answer = [&](QDialog& dialog) {
    auto* players = dialog.findChild<QTreeWidget*>(QStringLiteral("lvPlayer"));
    for (int i = 0; players && i < players->topLevelItemCount(); ++i)
      listed << players->topLevelItem(i)->text(0);
    return int(QDialog::Rejected);
  };
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("PlayerSendEmail")));
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("PlayerSendSMS")));
  EXPECT_EQ(Opened.size(), 2);
  EXPECT_EQ(listed, (QStringList{chosen->LFName(), chosen->LFName()}));
  CloseWindow();
}

// A reply document of the platform around the given groups.
QByteArray PlatformReply(const QString& groups) {
  return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KORVELXML VERSION=\"1.0\">") + groups +
          QStringLiteral("</KORVELXML>"))
      .toUtf8();
}

// Two messages made, sent to the platform and one confirmed are in the file with their
// statuses after it is opened again; the player who confirmed is warned of his match.
TEST_F(MessagesDeskTest, MadeSentAndConfirmedMessagesAreThereAfterReopening) {
  // The platform hands out a code for each uploaded message and confirms the first.
  TLoopbackHttpServer server([](const TLoopbackRequest& request) {
    const QString text = QString::fromUtf8(request.Body);
    QString groups;
    if (text.contains(QStringLiteral("SENDMESSAGES"))) {
      static const QRegularExpression reference(QStringLiteral("ID=\"ReferenceCode\"[^>]*>([^<]*)<"));
      int number = 0;
      for (const QRegularExpressionMatch& m : reference.globalMatch(text))
        groups += QStringLiteral("<GROUP ID=\"M\"><ITEM ID=\"ReferenceCode\" TYPE=\"String\">%1</ITEM>"
                                 "<ITEM ID=\"MessageCode\" TYPE=\"String\">MC-%2</ITEM></GROUP>")
                      .arg(m.captured(1))
                      .arg(++number);
    } else if (text.contains(QStringLiteral("GETMESSAGEREPLIES"))) {
      groups = QStringLiteral("<GROUP ID=\"R\"><ITEM ID=\"ID\" TYPE=\"String\">MC-1</ITEM></GROUP>");
    }
    return TLoopbackReply::Ok("text/xml", PlatformReply(QStringLiteral("<GROUP ID=\"Result\">") + groups +
                                                         QStringLiteral("</GROUP>")));
  });
  SetDefaultSyncTransport(nullptr);
  SetSyncServer(server.Url(QString()));
  const QString file = SmallFile(QStringLiteral("roundtrip.jx"));
  TMainProgram& program = Start(file);
  ASSERT_TRUE(program.Session().IsOpen());
  program.DM().Settings().SetSettingString(QStringLiteral("SiteCode"), QStringLiteral("SITE1"));
  program.DM().Settings().SetSettingString(QStringLiteral("DirectorEmail"), QStringLiteral("director@example.org"));
  TMatch* match = Match(3001);
  match->SetPlayTime(kDeskDay + 10.0 / 24);
  match->Save();
  TPlayer* first = match->Player1();
  TPlayer* second = match->Player3();
  TMessageCommands& messages = program.Commands().Messages();
  for (TPlayer* player : {first, second})
    ASSERT_TRUE(messages.SendMatchMessage(player, match, true, emailMatch, mtEmail));

  // Send All: the wizard goes to the platform with web confirmation, then closes.
  Answer = [](QDialog& dialog) {
    auto& wizard = dynamic_cast<TfrmMessageWizard&>(dialog);
    wizard.NextButton()->click();
    wizard.NextButton()->click();
    return dialog.result();
  };
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("MessagesSend")));
  EXPECT_EQ(Opened, QStringList{QStringLiteral("Send Messages")});
  std::vector<TLoopbackRequest> requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u) << UI.Messages.join(u'\n').toStdString();
  const QString upload = QString::fromUtf8(requests[0].Body);
  EXPECT_TRUE(upload.contains(QStringLiteral("SENDMESSAGES")));
  EXPECT_EQ(upload.count(QStringLiteral("ID=\"ReferenceCode\"")), 2);
  EXPECT_TRUE(upload.contains(first->Email)) << "the recipient's address";
  EXPECT_FALSE(upload.contains(QStringLiteral("<TAG:CONFIRMATION>")));

  UI.Messages.clear();
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("MessagesPickup")));
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Information: 1 messages have been confirmed.")});
  requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_TRUE(QString::fromUtf8(requests[1].Body).contains(QStringLiteral("SITE1")));
  program.Session().ShowPage(pgMessages);
  program.Window().MessagesPage()->List()->SetSelected(0);
  QApplication::processEvents();
  program.Window().grab().save(QStringLiteral(JX_ARTIFACTS_DIR "/messages-page-mail.png"));

  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("TournamentClose")));
  program.Session().OpenFile(file, false);
  ASSERT_TRUE(program.Session().IsOpen());
  TTournament& t = program.Tournament();
  ASSERT_EQ(t.TournamentMessages().Count(), 2);
  QHash<QString, int32_t> statuses;
  for (const TTournamentMessage* message : t.TournamentMessages()) {
    statuses.insert(message->GUID, message->Status);
    EXPECT_NE(message->Sent, 0);
    EXPECT_EQ(message->MessageMatches().Count(), 1);
  }
  EXPECT_EQ(statuses, (QHash<QString, int32_t>{{QStringLiteral("MC-1"), msgConfirmed},
                                               {QStringLiteral("MC-2"), msgSentWebConfirm}}));
  TMatch* reopened = Match(3001);
  EXPECT_EQ(reopened->Status & 16, 16) << "the first player was told";
  EXPECT_EQ(reopened->Status & 64, 0);
  EXPECT_TRUE(reopened->IsPlayerWarned(reopened->Player1()));
  SetSyncServer(QString());
  CloseWindow();
}

}  // namespace
