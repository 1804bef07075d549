#include "tests/app/appfixture.h"

#include "app/commands/messagecommands.h"
#include "foundation/displayformat.h"
#include "model/matches/match.h"
#include "model/messages/tournamentmessage.h"
#include "model/people/player.h"
#include "online/cloudmailer.h"
#include "online/messageconfirmations.h"
#include "tests/support/localepin.h"

namespace {
constexpr TDateTime kMessageDay = 46204;  // Wed 1 July 2026

TDateTime At(double hours) {
  return kMessageDay + hours / 24;
}

// The message commands on an open file with the composer, wizard and options present. The
// first round of the eight-line draw: 3001 to 3004, each between two players.
class MessageCommands : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Session->OpenFile(SmallFile(QStringLiteral("messages.jx")), false);
    ASSERT_TRUE(Session->IsOpen()) << UI.Messages.join(u'\n').toStdString();
    for (TDialog d : {TDialog::MailPlayers, TDialog::MessageWizard, TDialog::SelectPlayers, TDialog::Options,
                      TDialog::MessageProperties})
      Dialogs.Present.insert(d);
    Session->ShowMenus();
    SetDateDisplayStyle(0);
    SetTimeDisplayStyle(0);
    Config.CountryCode = QStringLiteral("31");
    Config.MailServer = QStringLiteral("smtp.example.org");
    UI.Messages.clear();
  }
  TMessageCommands& M() { return Commands->Messages(); }
  TMatch* Match(int32_t planning) { return Tournament.Events()[0]->Draws()[0]->MatchByPlanning(planning); }
  TTournamentMessage* Message(TPlayer* player, int32_t status, TMessageType type = mtEmail) {
    TTournamentMessage* message = Tournament.TournamentMessages().Add();
    message->SetPlayer(player);
    message->Status = status;
    message->MessageType = type;
    return message;
  }
  TScopedLocale FLocale{EnglishUS()};
};

TEST_F(MessageCommands, MatchBodyNamesTheTimeThePlayerWasToldAndTheNewOne) {
  struct Case {
    const char* name;
    int32_t event;
    int32_t planning;
    std::vector<double> times;  // the match's times in turn; the player is told of the first
    bool told;
    QString line;
  } cases[] = {
      {"moved 10:00 to 11:30", 0, 3001, {10, 11.5}, true,
       QStringLiteral("Your match for Wed 7/1/26 10:00 AM has been moved to Wed 7/1/26 11:30 AM.")},
      {"back at 10:00", 0, 3002, {10, 11.5, 10}, true, QString()},
      {"taken off the schedule", 0, 3003, {10, 0}, true,
       QStringLiteral("Your match for Wed 7/1/26 10:00 AM has been cancelled")},
      {"never scheduled", 0, 3004, {0}, false, QStringLiteral("Your match has not been scheduled yet.")},
      {"scheduled, never told", 1, 2001, {14}, false, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMatch* match = Tournament.Events()[c.event]->Draws()[0]->MatchByPlanning(c.planning);
    TPlayer* player = match->Player1();
    ASSERT_NE(player, nullptr);
    for (size_t i = 0; i < c.times.size(); ++i) {
      match->SetPlayTime(c.times[i] == 0 ? 0 : At(c.times[i]));
      match->Save();
      if (i == 0 && c.told)
        SetMatchPlayerWarned(match, player);
    }
    const QString line =
        c.line.isEmpty() ? QStringLiteral("Your match is scheduled for ") + match->PlayTimeAsString() + u'.' : c.line;
    EXPECT_EQ(M().MatchMessageBody(player, match),
              (QStringList{player->FLName(), QString(), match->Draw()->DrawName(), line}));
  }
}

TEST_F(MessageCommands, MatchMessageOpensTheComposerForOnePlayerAndTheMatch) {
  TMatch* match = Match(3001);
  match->SetPlayTime(At(10));
  TPlayer* player = match->Player3();
  ASSERT_TRUE(M().SendMatchMessage(player, match, true, emailMatch, mtEmail));
  ASSERT_EQ(Dialogs.MailRequests.size(), 1u);
  const TMailPlayersRequest& request = Dialogs.MailRequests[0];
  EXPECT_EQ(request.Players, std::vector<TPlayer*>{player});
  EXPECT_EQ(request.Match, match);
  EXPECT_FALSE(request.ShowSummary);
  EXPECT_TRUE(request.Direct);
  EXPECT_EQ(request.EmailType, 0);
  EXPECT_EQ(request.MessageType, 0);
  EXPECT_EQ(request.Body, M().MatchMessageBody(player, match).join(u'\n'));

  // An SMS without a country code asks for one in the options and composes nothing.
  Config.CountryCode.clear();
  Dialogs.Shown.clear();
  EXPECT_FALSE(M().SendMatchMessage(player, match, false, 1, 1));
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Information: Please set the correct country code in the program options")});
  EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("Options 0")});
  EXPECT_EQ(Dialogs.MailRequests.size(), 1u);
}

TEST_F(MessageCommands, PlayerCommandsCheckAddressNumberAndServer) {
  TPlayer* player = Match(3001)->Player1();
  M().SelectedPlayer = [player] { return player; };
  const QString name = player->FLName();
  struct Case {
    const char* name;
    const char* command;
    int method;
    const char* server;
    const char* email;
    const char* mobile;
    QStringList messages;
    QStringList shown;
  } cases[] = {
      {"no address", "PlayerSendEmail", 0, "smtp.example.org", " ", "0612345678",
       {"Information: " + name + " does not have an email-address."}, {}},
      {"no at sign", "PlayerSendEmail", 0, "smtp.example.org", "anna.example.org", "0612345678",
       {"Information: " + name + " does not have a valid email-address."}, {}},
      {"no mail server", "PlayerSendEmail", 0, " ", "anna@example.org", "0612345678",
       {"Error: No valid mailserver has been found in the program options."}, {"Options 4"}},
      {"a mail account needs no server", "PlayerSendEmail", 1, "", "anna@example.org", "0612345678", {},
       {"MailPlayers"}},
      {"fewer than six digits is no mobile", "PlayerSendSMS", 0, "", "", "1",
       {"Information: " + name + " does not have a mobile number."}, {}},
      {"SMS", "PlayerSendSMS", 0, "", "", "0612345678", {}, {"MailPlayers"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI.Messages.clear();
    Dialogs.Shown.clear();
    Dialogs.MailRequests.clear();
    Config.EmailMethod = c.method;
    Config.MailServer = QString::fromLatin1(c.server);
    player->Email = QString::fromLatin1(c.email);
    player->Mobile = QString::fromLatin1(c.mobile);
    M().SelectedPlayer = [player] { return player; };
    const QString command = QString::fromLatin1(c.command);
    command == QStringLiteral("PlayerSendEmail") ? M().PlayerSendEmailExecute() : M().PlayerSendSMSExecute();
    EXPECT_EQ(UI.Messages, c.messages);
    EXPECT_EQ(Dialogs.Shown, c.shown);
    if (!Dialogs.MailRequests.empty()) {
      EXPECT_EQ(Dialogs.MailRequests[0].Players, std::vector<TPlayer*>{player});
      EXPECT_EQ(Dialogs.MailRequests[0].MessageType, command == QStringLiteral("PlayerSendSMS") ? 1 : 0);
    }
  }
  // Nothing selected: nothing happens.
  M().SelectedPlayer = [] { return nullptr; };
  UI.Messages.clear();
  M().PlayerSendEmailExecute();
  EXPECT_TRUE(UI.Messages.isEmpty());
}

TEST_F(MessageCommands, SendAllOnlyWithUnsentMessages) {
  TPlayer* player = Match(3001)->Player1();
  Message(player, msgSentEmail);
  Message(player, msgConfirmed);
  EXPECT_TRUE(Commands->Execute(QStringLiteral("MessagesSend")));
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Information: There are no messages to send.")});
  EXPECT_TRUE(Dialogs.Shown.isEmpty());

  Message(player, msgMade, mtSMS);
  View.Calls.clear();
  EXPECT_TRUE(Commands->Execute(QStringLiteral("MessagesSend")));
  EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("MessageWizard")});
  EXPECT_EQ(Session->ActivePage(), pgMessages);
  EXPECT_TRUE(View.Calls.contains(QStringLiteral("Refresh ShowMessages")));
}

TEST_F(MessageCommands, DeleteAsksAndAlwaysRefreshesTheCount) {
  TPlayer* player = Match(3001)->Player1();
  TTournamentMessage* first = Message(player, msgMade);
  TTournamentMessage* second = Message(player, msgSentEmail);
  M().SelectedMessages = [first, second] { return std::vector<TTournamentMessage*>{first, second}; };
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to delete 2 message(s)?"), false);
  View.Calls.clear();
  M().MessagesDeleteExecute();
  EXPECT_EQ(Tournament.TournamentMessages().Count(), 2);
  EXPECT_EQ(View.Calls, QStringList{QStringLiteral("Refresh UpdateStatusCount")});
  UI.ExpectYesNo(QStringLiteral("delete 2 message(s)"), true);
  M().MessagesDeleteExecute();
  EXPECT_EQ(Tournament.TournamentMessages().Count(), 0);
  EXPECT_TRUE(player->TournamentMessages().IsEmpty());
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(MessageCommands, ConfirmedNotSentAndProperties) {
  TMatch* match = Match(3001);
  match->SetPlayTime(At(10));
  TPlayer* player = match->Player1();
  TTournamentMessage* message = Message(player, msgSentWebConfirm);
  TMessageMatch* link = Tournament.MessageMatches().Add();
  link->SetTournamentMessage(message);
  link->SetMatch(match);
  link->PlayTime = match->PlayTime();
  Message(player, msgMade);
  M().SelectedMessages = [message] { return std::vector<TTournamentMessage*>{message}; };
  M().MessageConfirmed();
  EXPECT_EQ(message->Status, msgConfirmed);
  EXPECT_TRUE(match->IsPlayerWarned(player));
  M().MessageNotSent();
  EXPECT_EQ(message->Status, msgMade);
  message->Subject = QStringLiteral("first");
  M().MessageProperties();
  EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("MessageProperties first")});
}

TEST_F(MessageCommands, StatusCountLine) {
  TPlayer* player = Match(3001)->Player1();
  Message(player, msgMade);
  Message(player, msgSentSMS, mtSMS);
  Message(player, msgMade, mtSMS);
  EXPECT_EQ(MessagesStatusCount(Tournament), QStringLiteral("3 message(s), 2 not sent"));
}

// ---- the rows, the preview and the order of the messages page ------------------------------

class MessageRows : public testing::Test {
 protected:
  MessageRows() {
    Anna = B.Person("Anna");
    Anna->FirstName = QStringLiteral("A");
    Anna->Email = QStringLiteral("anna@example.org");
    Anna->Mobile = QStringLiteral("06-12345678");
    Bert = B.Person("Bert");
    Bert->FirstName = QStringLiteral("B");
  }
  TTournamentMessage* Message(TPlayer* player, int32_t status, TMessageType type, double created, double sent,
                              const char* subject) {
    TTournamentMessage* message = T.TournamentMessages().Add();
    message->SetPlayer(player);
    message->Status = status;
    message->MessageType = type;
    message->Created = created == 0 ? 0 : kMessageDay + created;
    message->Sent = sent == 0 ? 0 : kMessageDay + sent;
    message->Subject = QString::fromLatin1(subject);
    return message;
  }
  TScopedLocale FLocale{EnglishUS()};
  TScopedProgramContext FContext;
  TTournament T;
  TTournamentBuilder B{T};
  TPlayer* Anna = nullptr;
  TPlayer* Bert = nullptr;
};

TEST_F(MessageRows, TextsAndStatePictures) {
  struct Case {
    int32_t status;
    TMessageType type;
    int32_t icon;
    const char* typeText;
  } cases[] = {
      {msgMade, mtEmail, 0, "E-mail"},         {msgMade, mtSMS, 1, "SMS"},
      {msgSentEmail, mtEmail, 2, "E-mail"},    {msgSentSMS, mtSMS, 3, "SMS"},
      {msgSentWebConfirm, mtEmail, 4, "E-mail"}, {msgConfirmed, mtSMS, 5, "SMS"},
      {7, mtEmail, -1, "E-mail"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    const TMessageListRow row = MessageRow(Message(Anna, c.status, c.type, 0.5, 0, "Hello"));
    EXPECT_EQ(row.Icon, c.icon);
    EXPECT_EQ(row.Type, QString::fromLatin1(c.typeText));
    EXPECT_EQ(row.Status, MessageStatusToText(c.status));
    EXPECT_EQ(row.Player, Anna->FormatName());
    // The locale's short date and long time, without a time zone.
    EXPECT_TRUE(row.Created.startsWith(QLocale().toString(QDate(2026, 7, 1), QLocale::ShortFormat) +
                                       QStringLiteral(" 12:00:00")))
        << row.Created.toStdString();
    EXPECT_TRUE(row.Created.endsWith(QStringLiteral("PM"))) << row.Created.toStdString();
    EXPECT_EQ(row.Sent, QString()) << "0 shows nothing";
    EXPECT_EQ(row.Subject, QStringLiteral("Hello"));
  }
  // Without a player the address stands in the player column and in "To".
  TTournamentMessage* loose = Message(nullptr, msgMade, mtEmail, 0, 0, "");
  loose->Email = QStringLiteral("guest@example.org");
  EXPECT_EQ(MessageRow(loose).Player, QStringLiteral("guest@example.org"));
  EXPECT_EQ(MessageRecipient(loose, QStringLiteral("31")), QStringLiteral("guest@example.org"));
}

TEST_F(MessageRows, PreviewAndRecipient) {
  TTournamentMessage* page = Message(Anna, msgMade, mtEmail, 0, 0, "");
  page->HTML = QStringLiteral("<html><body>Hi</body></html>");
  page->PlainText = QStringLiteral("ignored");
  TTournamentMessage* plain = Message(Anna, msgMade, mtSMS, 0, 0, "");
  plain->HTML = QStringLiteral("  \r\n ");
  plain->PlainText = QStringLiteral("one\r\ntwo <3\r\nthree");
  struct Case {
    const char* name;
    TTournamentMessage* message;
    QString html, to;
  } cases[] = {
      {"the page as it is; e-mail to the player's address", page, page->HTML, QStringLiteral("anna@example.org")},
      {"a blank page: the plain text line by line; SMS to the mobile made international", plain,
       QStringLiteral("one<BR>two &lt;3<BR>three<BR>"), QStringLiteral("0031612345678")},
      {"nothing", nullptr, QString(), QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessagePreviewHtml(c.message), c.html);
    EXPECT_EQ(MessageRecipient(c.message, QStringLiteral("31")), c.to);
  }
  page->Email = QStringLiteral("other@example.org");
  EXPECT_EQ(MessageRecipient(page, QStringLiteral("31")), QStringLiteral("other@example.org")) << "its own first";
}

TEST_F(MessageRows, OrderByColumn) {
  TTournamentMessage* a = Message(Anna, msgSentEmail, mtEmail, 0.2, 0.6, "Beta");
  TTournamentMessage* b = Message(Bert, msgMade, mtSMS, 0.3, 0, "Alpha");
  struct Case {
    const char* name;
    int32_t column;
    int32_t sign;  // of comparing a with b, ascending
  } cases[] = {
      {"picture column: status", 0, 1}, {"type column: status", 1, 1}, {"status", 2, 1},
      {"player", 3, -1},                {"created", 4, -1},           {"sent", 5, 1},
      {"subject", 6, 1},                {"no such column", 7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto sign = [](int32_t v) { return (v > 0) - (v < 0); };
    EXPECT_EQ(sign(CompareMessages(a, b, c.column, true)), c.sign);
    EXPECT_EQ(sign(CompareMessages(a, b, c.column, false)), -c.sign) << "descending";
    EXPECT_EQ(sign(CompareMessages(b, a, c.column, true)), -c.sign);
  }
}

}  // namespace

namespace {

// The options say which mail account the cloud mailer signs in to, with the client id the
// program's "jx.ini" names; applying the options prepares it anew.
TEST_F(AppTest, ApplyingTheOptionsPreparesTheCloudMailer) {
  QSettings ini(Path(QStringLiteral("jx.ini")), QSettings::IniFormat);
  ini.setValue(QStringLiteral("OFFICE365/ClientID"), QStringLiteral("desk-client"));
  ini.sync();
  Config.EmailMethod = 2;
  Commands->Files().ApplyConfiguration();
  EXPECT_EQ(CloudMailer().Provider, TCloudProvider::Office365);
  EXPECT_EQ(CloudMailer().Endpoints.ClientId, QStringLiteral("desk-client"));
  Config.EmailMethod = 0;
  Commands->Files().ApplyConfiguration();
  EXPECT_EQ(CloudMailer().Provider, TCloudProvider::None);
}

}  // namespace
