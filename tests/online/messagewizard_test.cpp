#include "foundation/configuration.h"
#include "foundation/secretstore.h"
#include "model/messages/tournamentmessage.h"
#include "model/people/player.h"
#include "online/messagewizardform.h"
#include "tests/online/messagingfixture.h"
#include "tests/online/syncfakes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class MessageWizard : public TMessagingFixture, public testing::Test {
 protected:
  MessageWizard() {
    Settings.Values[QStringLiteral("SiteCode")] = QStringLiteral("SITE1");
    Settings.Values[QStringLiteral("DirectorEmail")] = QStringLiteral("director@example.org");
    Config.CountryCode = QStringLiteral("31");
  }
  TTournamentMessage* Message(int player, TMessageType type, TEmailType kind, const QString& text = QStringLiteral("Hi")) {
    TTournamentMessage* m = T.TournamentMessages().Add();
    m->SetPlayer(P[player]);
    m->MessageType = type;
    m->EmailType = kind;
    m->PlainText = text;
    m->HTML = QStringLiteral("<html>\r\n<table>\r\n<tr><td>x</td></tr>\r\n</table>\r\n<TAG:CONFIRMATION>\r\n</html>");
    m->Subject = QStringLiteral("Subject");
    return m;
  }
  std::unique_ptr<TMessageWizardForm> Wizard() {
    TMessageWizardForm::TServices s;
    s.Tournament = &T;
    s.Settings = &Settings;
    s.UI = &UI;
    s.Configuration = &Config;
    s.Now = [this] { return Now(); };
    s.Transport = &Transport;
    s.SendMail = [this](const QStringList& to, const QStringList&, const QStringList& html, const QString& sender,
                        const QString&) {
      Sent << to.join(u',');
      Senders << sender;
      Html << html.join(u'\n');
      return SendResult;
    };
    return std::make_unique<TMessageWizardForm>(s);
  }

  QTemporaryDir Dir;
  TMemorySecretStore Secrets;
  TConfiguration Config{Secrets, {Dir.filePath(QStringLiteral("options.ini")), QSettings::IniFormat}};
  TScriptedTransport Transport;
  QStringList Sent, Senders, Html;
  bool SendResult = true;
};

TEST_F(MessageWizard, MatchRelatedGoesToThePlatformAndTheOtherWaits) {
  TTournamentMessage* match = Message(0, mtEmail, emailMatch);
  TTournamentMessage* other = Message(1, mtEmail, emailOther);
  auto wizard = Wizard();
  EXPECT_TRUE(wizard->WebConfirmation()) << "web confirmation wins when both kinds wait";
  EXPECT_EQ(wizard->EmailCountText(),
            QStringLiteral("You have 2 email messages to send.  (1 match-related)  (1 not match-related)"));
  Transport.SetScript([](const QString&) {
    return TSyncReply{0, TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\"/>"))};
  });
  EXPECT_FALSE(wizard->Next());
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("You currently have 1 email messages which are not match-related.")));
  ASSERT_EQ(Transport.Requests().size(), 1u);
  const QString request = Transport.Requests()[0];
  EXPECT_TRUE(request.contains(QStringLiteral("SENDMESSAGES")));
  EXPECT_TRUE(request.contains(match->GUID)) << "its GUID goes as reference code";
  EXPECT_FALSE(request.contains(QStringLiteral("TAG:CONFIRMATION")));
  EXPECT_EQ(match->Status, msgSentWebConfirm);
  EXPECT_EQ(other->Status, msgMade);
  EXPECT_EQ(wizard->Page(), TMessageWizardForm::pgEmail);
  EXPECT_FALSE(wizard->WebConfirmation()) << "the other one now preselects no confirmation";
}

TEST_F(MessageWizard, WebConfirmationRefusals) {
  struct Case {
    const char* name;
    bool published;
    TEmailType kind;
    const char* message;
  } cases[] = {
      {"only other e-mails", true, emailOther, "Warning: You can only send match-related emails"},
      {"not published", false, emailMatch, "Error: You have selected the web confirmation, but your tournament"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    T.TournamentMessages().Clear();
    UI.Messages.clear();
    if (!c.published)
      Settings.Values.remove(QStringLiteral("SiteCode"));
    Message(0, mtEmail, c.kind);
    auto wizard = Wizard();
    wizard->SetWebConfirmation(true);
    EXPECT_FALSE(wizard->Next());
    EXPECT_EQ(wizard->Page(), TMessageWizardForm::pgEmail);
    ASSERT_FALSE(UI.Messages.isEmpty());
    EXPECT_TRUE(UI.Messages[0].startsWith(QString::fromLatin1(c.message))) << UI.Messages[0].toStdString();
    EXPECT_TRUE(Transport.Requests().empty());
  }
}

TEST_F(MessageWizard, DirectSendingStopsAtTheMaximum) {
  for (int k = 0; k < 5; ++k)
    Message(k, mtEmail, emailOther);
  auto wizard = Wizard();
  EXPECT_FALSE(wizard->WebConfirmation());
  wizard->MaxEmails = 2;
  wizard->Next();
  EXPECT_EQ(Sent.size(), 2);
  EXPECT_EQ(Senders[0], QStringLiteral("director@example.org"));
  EXPECT_FALSE(Html[0].contains(QStringLiteral("<TAG:CONFIRMATION>")));
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral(
                             "Information: You have set the maximum number of emails to 2. This number has now been reached.")});
  int32_t unsent = 0;
  for (TTournamentMessage* m : T.TournamentMessages())
    unsent += m->Status == msgMade;
  EXPECT_EQ(unsent, 3);
  EXPECT_EQ(wizard->Page(), TMessageWizardForm::pgEmail) << "e-mail stays unsent";
}

TEST_F(MessageWizard, FailuresOpenTheHelpOnceAndAskToContinue) {
  Message(0, mtEmail, emailOther);
  Message(1, mtEmail, emailOther);
  Message(2, mtEmail, emailOther);
  P[1]->Email = QStringLiteral("no-at-sign");
  SendResult = false;
  auto wizard = Wizard();
  UI.ExpectYesNo(QStringLiteral("continue sending"), true);
  wizard->SendEmailMessages();
  EXPECT_EQ(UI.OpenedUrls, QStringList{QStringLiteral("http://www.example.org/link/redirect.aspx?id=sslmail")});
  EXPECT_TRUE(UI.Messages.contains(QStringLiteral("Error: no-at-sign (First1 Last1) is not a valid email-address.")));
  EXPECT_EQ(Sent.size(), 2) << "the last message is not followed by the question";
}

TEST_F(MessageWizard, SMSCutAndCredits) {
  TTournamentMessage* longOne = Message(0, mtSMS, emailOther, QString(200, u'x'));
  TTournamentMessage* second = Message(1, mtSMS, emailOther);
  TTournamentMessage* third = Message(2, mtSMS, emailOther);
  Transport.SetScript([](const QString& request) {
    if (request.contains(QStringLiteral("GETSMSSUBSCRIPTION")))
      return TSyncReply{0, TScriptedTransport::Reply(QStringLiteral(
                               "<GROUP ID=\"Result\"><ITEM ID=\"Subscription\" TYPE=\"Bool\">true</ITEM>"
                               "<ITEM ID=\"Credits\" TYPE=\"Integer\">2</ITEM></GROUP>"))};
    return TSyncReply{0, TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\"/>"))};
  });
  auto wizard = Wizard();
  EXPECT_FALSE(wizard->Next());
  EXPECT_EQ(wizard->Page(), TMessageWizardForm::pgSMS);
  EXPECT_FALSE(wizard->Next());
  EXPECT_EQ(wizard->Page(), TMessageWizardForm::pgSummary);
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Warning: You did not have enough credits to send all your messages.")});
  ASSERT_EQ(Transport.Requests().size(), 2u);
  const QString send = Transport.Requests()[1];
  EXPECT_TRUE(send.contains(QString(160, u'x')));
  EXPECT_FALSE(send.contains(QString(161, u'x')));
  EXPECT_EQ(longOne->PlainText.size(), 200);
  EXPECT_EQ(longOne->Status, msgSentSMS);
  EXPECT_EQ(second->Status, msgSentSMS);
  EXPECT_EQ(third->Status, msgMade);
  EXPECT_EQ(wizard->CreditsLeftText(), QStringLiteral("0"));
  EXPECT_TRUE(wizard->Next()) << "Close";
}

TEST_F(MessageWizard, DisabledSMSAccountSendsNothing) {
  Message(0, mtSMS, emailOther);
  Transport.SetScript([](const QString&) {
    return TSyncReply{0, TScriptedTransport::Reply(QStringLiteral(
                             "<GROUP ID=\"Result\"><ITEM ID=\"Subscription\" TYPE=\"Bool\">false</ITEM></GROUP>"))};
  });
  auto wizard = Wizard();
  wizard->SendSMSMessages();
  ASSERT_EQ(Transport.Requests().size(), 1u);
  EXPECT_FALSE(Transport.Requests()[0].contains(QStringLiteral("SENDSMSMESSAGES")));
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].startsWith(QStringLiteral("Error: Your SMS account has been disabled, please contact ")));
  EXPECT_EQ(wizard->CreditsLeftText(), QStringLiteral("?"));
}

TEST_F(MessageWizard, ReplyNamingNoMessageStillMarksEveryUpload) {
  TTournamentMessage* a = Message(0, mtEmail, emailMatch);
  TTournamentMessage* b = Message(1, mtEmail, emailMatch);
  const QString guidA = a->GUID;
  Transport.SetScript([b](const QString&) {
    return TSyncReply{0, TScriptedTransport::Reply(
                             QStringLiteral("<GROUP ID=\"Result\"><GROUP ID=\"M\"><ITEM ID=\"ReferenceCode\" "
                                            "TYPE=\"String\">%1</ITEM><ITEM ID=\"MessageCode\" "
                                            "TYPE=\"String\">PLATFORM-7</ITEM></GROUP>"
                                            "<GROUP ID=\"N\"><ITEM ID=\"ReferenceCode\" TYPE=\"String\">nobody</ITEM>"
                                            "<ITEM ID=\"MessageCode\" TYPE=\"String\">PLATFORM-8</ITEM></GROUP></GROUP>")
                                 .arg(b->GUID))};
  });
  auto wizard = Wizard();
  wizard->UploadEmailMessages();
  EXPECT_EQ(a->Status, msgSentWebConfirm);
  EXPECT_EQ(b->Status, msgSentWebConfirm);
  EXPECT_EQ(a->GUID, guidA);
  EXPECT_EQ(b->GUID, QStringLiteral("PLATFORM-7"));
  EXPECT_EQ(wizard->EmailSent, 2);
}

TEST_F(MessageWizard, MailLogGoesToTheClipboard) {
  auto wizard = Wizard();
  wizard->CloudMailerLog(3, QStringLiteral("one"), 0);
  wizard->CloudMailerLog(3, QStringLiteral("two"), 0);
  wizard->CopyLog();
  EXPECT_EQ(UI.Clipboard, QStringLiteral("one\r\ntwo"));
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Information: The mail log has been copied to your clipboard")});
}

}  // namespace
