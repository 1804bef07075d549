#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "online/cloudmailer.h"
#include "online/mailtransport.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/smtptestserver.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

namespace {

// A program folder with the built archive (for the mail pictures) and options of our own.
class MailTransport : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    ASSERT_TRUE(QFile::copy(QStringLiteral(JX_SYSARCHIVE_FILE), Dir.filePath(QStringLiteral("JXSYS.DAT"))));
    scope->ProgramFolder = Dir.path() + u'/';
    SetMailCertificateAuthorities(SmtpTestCertificateFolder() + QStringLiteral("ca.pem"));
    Config.MailServer = QStringLiteral("localhost");
    Config.FromEmail = QStringLiteral("desk@example.org");
  }
  void TearDown() override {
    SetMailCertificateAuthorities(QString());
    FreeCloudMailer();
  }
  bool Send(const QStringList& html = {QStringLiteral("<html><body>"), QStringLiteral("<img src=\"mailheader.png\">"),
                                       QStringLiteral("<p>Match at 10:00</p>"), QStringLiteral("</body></html>")}) {
    return SendPlayerMail(Config, UI, {QStringLiteral("player@example.org")}, {QStringLiteral("Match at 10:00")},
                          html, QStringLiteral("desk@example.org"), QStringLiteral("Your match"));
  }

  QTemporaryDir Dir;
  TScopedProgramContext scope;
  TMemorySecretStore Secrets;
  TConfiguration Config{Secrets, {Dir.filePath(QStringLiteral("options.ini")), QSettings::IniFormat}};
  TScriptedUserInterface UI;
};

TSmtpScript Script(TSmtpScript::TTls tls) {
  TSmtpScript script;
  script.Tls = tls;
  script.CertificateFile = SmtpTestCertificateFolder() + QStringLiteral("server.pem");
  script.KeyFile = SmtpTestCertificateFolder() + QStringLiteral("server.key");
  return script;
}

TEST_F(MailTransport, SmtpSendsThePageWithItsPictureInline) {
  struct Case {
    const char* name;
    TSmtpScript::TTls tls;
    bool implicit;
  };
  for (const Case& c : {Case{"STARTTLS", TSmtpScript::TTls::StartTls, false},
                        Case{"TLS from the first byte", TSmtpScript::TTls::Implicit, true}}) {
    SCOPED_TRACE(c.name);
    TSmtpScript script = Script(c.tls);
    // TLS from the first byte is what port 465 means; where it cannot be had, that case is
    // left to the mailer's own tests.
    if (c.implicit)
      script.Port = 465;
    TSmtpTestServer server(script);
    if (server.Port() == 0)
      continue;
    Config.MailPort = server.Port();
    Config.MailSSL = true;
    Config.MailLogin = true;
    Config.MailAccount = QStringLiteral("desk");
    Config.MailPassword = QStringLiteral("secret");
    ASSERT_TRUE(Send()) << UI.Messages.join(u'\n').toStdString();
    const auto connections = server.Connections();
    ASSERT_EQ(connections.size(), 1u);
    EXPECT_TRUE(connections[0].Encrypted);
    EXPECT_TRUE(connections[0].LoginUnderTls);
    ASSERT_EQ(connections[0].Messages.size(), 1);
    const QByteArray message = connections[0].Messages[0];
    EXPECT_TRUE(message.contains("multipart/alternative"));
    EXPECT_TRUE(message.contains("multipart/related"));
    EXPECT_TRUE(message.contains("Content-ID: <mailheader.png>"));
    EXPECT_TRUE(message.contains("image/png"));
    EXPECT_TRUE(UI.Messages.isEmpty());
  }
}

TEST_F(MailTransport, ServerRefusalIsShownAndNothingCountsAsSent) {
  TSmtpScript script = Script(TSmtpScript::TTls::StartTls);
  script.DataReply = "554 5.7.1 Message rejected";
  TSmtpTestServer server(script);
  Config.MailPort = server.Port();
  Config.MailSSL = true;
  EXPECT_FALSE(Send());
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].startsWith(QStringLiteral("Error: "))) << UI.Messages[0].toStdString();
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("554"))) << UI.Messages[0].toStdString();
}

TEST_F(MailTransport, UnknownMethodSendsNothing) {
  Config.EmailMethod = 3;
  EXPECT_FALSE(Send());
  EXPECT_TRUE(UI.Messages.isEmpty());
}

TEST_F(MailTransport, PicturesArePlainNamesBelowTheMailFolder) {
  for (const char* name : {"mailheader.png", "../mail/mailheader.png", "mail\\mailheader.png", "..", ""}) {
    QByteArray bytes;
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadWrite);
    LoadMailPicture(QString::fromLatin1(name), stream);
    EXPECT_EQ(!bytes.isEmpty(), QByteArray(name) == "mailheader.png") << name;
    if (!bytes.isEmpty()) {
      EXPECT_TRUE(bytes.startsWith("\x89PNG"));
    }
  }
}

// ---- the cloud account flow against a fake provider on 127.0.0.1 -------------------------------

// The desk of the cloud tests: it plays the browser, following the sign-in address to the
// loopback redirect with a code and the state it was given (or another state), and records
// the messages shown.
class TBrowserDesk final : public IUserInterface {
 public:
  QStringList Messages;
  QStringList OpenedUrls;
  bool WrongState = false;
  bool NeverComesBack = false;

  void ShowMessage(TMessageKind kind, const QString& text) override {
    Messages << TScriptedUserInterface::KindName(kind) + QStringLiteral(": ") + text;
  }
  bool AskYesNo(TMessageKind, const QString&) override { return false; }
  bool AskOkCancel(TMessageKind, const QString&) override { return false; }
  QString ChooseOpenFile(const TFileChoice&) override { return {}; }
  QString ChooseSaveFile(const TFileChoice&) override { return {}; }
  QString ChooseFolder(const QString&, const QString&) override { return {}; }
  std::optional<int32_t> ChooseColor(int32_t) override { return std::nullopt; }
  void SetClipboardText(const QString&) override {}
  QString ClipboardText() override { return {}; }
  void ProcessEvents() override {}
  void ShowTaskWindow(TFormProgress&) override {}
  void CloseTaskWindow(TFormProgress&) override {}
  bool OpenUrl(const QString& url) override {
    OpenedUrls << url;
    if (NeverComesBack)
      return true;
    const QUrlQuery query{QUrl(url)};
    const QUrl redirect(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    const QString state =
        WrongState ? QStringLiteral("forged") : query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    QList<QByteArray> targets{"/?code=the-code&state=" + QUrl::toPercentEncoding(state)};
    // After a forged answer the real one says the user gave up, so the wait ends.
    if (WrongState)
      targets << "/?error=access_denied&state=" +
                     QUrl::toPercentEncoding(query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
    const quint16 port = quint16(redirect.port());
    // The browser comes back while the program waits; a thread of its own, like a browser.
    std::thread([port, targets] {
      for (const QByteArray& target : targets) {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!socket.waitForConnected(5000))
          return;
        socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        socket.waitForBytesWritten(5000);
        socket.waitForReadyRead(5000);
        socket.waitForDisconnected(2000);
      }
    }).detach();
    return true;
  }

 protected:
  void SetBusyCursor(bool) override {}
  void OpenProgressForm(const QString&) override {}
  void MoveProgressForm(int32_t) override {}
  void FreeProgressForm() override {}
};

// The provider: its token endpoint and its send interface, scripted per test.
class CloudMail : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    scope->ProgramFolder = Dir.path() + u'/';
  }
  void TearDown() override { FreeCloudMailer(); }
  void WriteIni(const char* section) {
    QSettings ini(Dir.filePath(QStringLiteral("jx.ini")), QSettings::IniFormat);
    ini.beginGroup(QString::fromLatin1(section));
    ini.setValue(QStringLiteral("AuthorizeUrl"), QStringLiteral("https://signin.example.org/authorize"));
    ini.setValue(QStringLiteral("TokenUrl"), Provider.Url(QStringLiteral("/token")));
    ini.setValue(QStringLiteral("SendUrl"), Provider.Url(QStringLiteral("/send")));
    ini.setValue(QStringLiteral("ClientID"), QStringLiteral("our-client"));
  }
  bool Send(int method) {
    Config.EmailMethod = method;
    ConfigureCloudMailer(Config, nullptr);
    return SendPlayerMail(Config, Desk, {QStringLiteral("player@example.org")}, {QStringLiteral("plain")},
                          {QStringLiteral("<p>html</p>")}, QStringLiteral("ignored@example.org"),
                          QStringLiteral("Your match"));
  }

  std::atomic<int> SendStatus{202};  // set by the test, read by the server's thread
  TLoopbackHttpServer Provider{[this](const TLoopbackRequest& request) {
    if (request.Target == "/token")
      return TLoopbackReply::Ok("application/json", R"({"access_token":"tok-123","token_type":"Bearer"})");
    const int status = SendStatus;
    if (status >= 300)
      return TLoopbackReply::WithStatus(status, "Forbidden", "application/json",
                                        R"({"error":{"message":"Insufficient permission"}})");
    return TLoopbackReply::WithStatus(status, "Accepted", "application/json", "{}");
  }};
  QTemporaryDir Dir;
  TScopedProgramContext scope;
  TMemorySecretStore Secrets;
  TConfiguration Config{Secrets, {Dir.filePath(QStringLiteral("options.ini")), QSettings::IniFormat}};
  TBrowserDesk Desk;
};

TEST_F(CloudMail, CodeFlowWithPkceThenTheSendInterface) {
  struct Case {
    const char* section;
    int method;
    const char* bodyPart;  // what the send request carries
  };
  for (const Case& c : {Case{"GMAIL", 1, "\"raw\""}, Case{"OFFICE365", 2, "\"toRecipients\""}}) {
    SCOPED_TRACE(c.section);
    WriteIni(c.section);
    const size_t before = Provider.Requests().size();
    ASSERT_TRUE(Send(c.method)) << Desk.Messages.join(u'\n').toStdString();
    const QUrlQuery asked{QUrl(Desk.OpenedUrls.last())};
    EXPECT_EQ(asked.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
    EXPECT_EQ(asked.queryItemValue(QStringLiteral("client_id")), QStringLiteral("our-client"));
    EXPECT_TRUE(QUrl(asked.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded)).host() ==
                QStringLiteral("127.0.0.1"));
    const auto requests = Provider.Requests();
    ASSERT_EQ(requests.size(), before + 2);
    const QByteArray token = requests[before].Body;
    EXPECT_TRUE(token.contains("grant_type=authorization_code"));
    EXPECT_TRUE(token.contains("code=the-code"));
    EXPECT_TRUE(token.contains("code_verifier="));
    EXPECT_FALSE(token.contains("client_secret")) << "no secret is built in";
    EXPECT_EQ(requests[before + 1].Header("Authorization"), "Bearer tok-123");
    EXPECT_TRUE(requests[before + 1].Body.contains(c.bodyPart));
    FreeCloudMailer();
  }
  EXPECT_TRUE(Desk.Messages.isEmpty());
}

TEST_F(CloudMail, RefusalsAndFailedSignIns) {
  const QString consent = QStringLiteral("Error: During the Gmail authentication");
  const QString loginFailed = QStringLiteral("Error: Your login failed or there was a timeout. Please try again.");
  struct Case {
    const char* name;
    int method;
    int sendStatus;
    bool wrongState;
    QString message;
  } cases[] = {
      {"403 from the Microsoft provider still names the consent box", 2, 403, false, consent},
      {"another refusal shows the provider's status line", 1, 500, false, QStringLiteral("Error: 500 Forbidden")},
      {"an answer with another state is not taken", 1, 202, true, loginFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteIni(c.method == 1 ? "GMAIL" : "OFFICE365");
    SendStatus = c.sendStatus;
    Desk.WrongState = c.wrongState;
    Desk.Messages.clear();
    const size_t before = Provider.Requests().size();
    EXPECT_FALSE(Send(c.method));
    if (c.wrongState) {
      EXPECT_EQ(Provider.Requests().size(), before) << "a forged answer never reaches the token endpoint";
    }
    ASSERT_EQ(Desk.Messages.size(), 1);
    EXPECT_TRUE(Desk.Messages[0].startsWith(c.message)) << Desk.Messages[0].toStdString();
    FreeCloudMailer();
  }
}

}  // namespace
