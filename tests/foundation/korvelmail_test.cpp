#include "foundation/korvelmail.h"
#include "tests/support/smtptestserver.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

namespace {

const QString DataDir = SmtpTestCertificateFolder();

// ---- a small MIME reader: enough to see the parts the sender built.
struct TMimePart {
  QList<QPair<QByteArray, QByteArray>> Headers;
  QByteArray Body;  // decoded
  std::vector<TMimePart> Parts;

  QByteArray Header(const QByteArray& name) const {
    for (const auto& [key, value] : Headers)
      if (key.compare(name, Qt::CaseInsensitive) == 0)
        return value;
    return {};
  }
  QByteArray Type() const {
    const QByteArray type = Header("Content-Type").split(';').value(0).trimmed().toLower();
    return type.isEmpty() ? QByteArray("text/plain") : type;
  }
  QByteArray Parameter(const QByteArray& header, const QByteArray& name) const {
    for (const QByteArray& piece : Header(header).split(';')) {
      const QByteArray p = piece.trimmed();
      if (p.toLower().startsWith(name + "="))
        return p.mid(name.size() + 1).replace("\"", "");
    }
    return {};
  }
};

QByteArray DecodeQuotedPrintable(const QByteArray& text) {
  QByteArray out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '=' && i + 2 < text.size() && text[i + 1] == '\r' && text[i + 2] == '\n') {
      i += 2;  // soft line break
    } else if (text[i] == '=' && i + 2 < text.size()) {
      out += char(text.mid(i + 1, 2).toInt(nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

TMimePart ParseMime(const QByteArray& raw) {
  TMimePart part;
  const qsizetype split = raw.indexOf("\r\n\r\n");
  const QByteArray head = split < 0 ? raw : raw.left(split);
  const QByteArray body = split < 0 ? QByteArray() : raw.mid(split + 4);
  for (const QByteArray& line : head.split('\n')) {
    const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
    if ((l.startsWith(' ') || l.startsWith('\t')) && !part.Headers.isEmpty())
      part.Headers.last().second += " " + l.trimmed();
    else if (const qsizetype colon = l.indexOf(':'); colon > 0)
      part.Headers.append({l.left(colon), l.mid(colon + 1).trimmed()});
  }
  if (part.Type().startsWith("multipart/")) {
    const QByteArray boundary = "--" + part.Parameter("Content-Type", "boundary");
    const QList<QByteArray> pieces = body.split('\n');
    QByteArray current;
    bool inside = false;
    for (const QByteArray& line : pieces) {
      const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
      if (l == boundary || l == boundary + "--") {
        if (inside)
          part.Parts.push_back(ParseMime(current.chopped(std::min<qsizetype>(2, current.size()))));
        current.clear();
        inside = l == boundary;
        continue;
      }
      if (inside)
        current += l + "\r\n";
    }
    return part;
  }
  const QByteArray encoding = part.Header("Content-Transfer-Encoding").toLower();
  if (encoding == "base64")
    part.Body = QByteArray::fromBase64(QByteArray(body).replace("\r\n", ""));
  else if (encoding == "quoted-printable")
    part.Body = DecodeQuotedPrintable(body);
  else
    part.Body = body;
  return part;
}

// One line a part: type, content id, disposition and description, indented by depth.
QString Dump(const TMimePart& part, int depth = 0) {
  QString line = QString(depth * 2, u' ') + QString::fromUtf8(part.Type());
  if (!part.Header("Content-ID").isEmpty())
    line += QStringLiteral(" id=") + QString::fromUtf8(part.Header("Content-ID"));
  if (!part.Header("Content-Disposition").isEmpty())
    line += u' ' + QString::fromUtf8(part.Header("Content-Disposition").split(';').value(0).trimmed());
  if (!part.Header("Content-Description").isEmpty())
    line += QStringLiteral(" \"") + QString::fromUtf8(part.Header("Content-Description")) + u'"';
  QString text = line + u'\n';
  for (const TMimePart& child : part.Parts)
    text += Dump(child, depth + 1);
  return text;
}

const TMimePart* FindType(const TMimePart& part, const QByteArray& type) {
  if (part.Type() == type)
    return &part;
  for (const TMimePart& child : part.Parts)
    if (const TMimePart* found = FindType(child, type))
      return found;
  return nullptr;
}

class KorvelMail : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    WriteFile(QStringLiteral("draw.pdf"), "%PDF-1.4 draw");
    WriteFile(QStringLiteral("logo.png"), "PNG bytes on disk");
  }
  void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(Dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // A sender with one message to the server.
  void Prepare(TKorvelMail& mail, quint16 port) {
    mail.Host = QStringLiteral("127.0.0.1");
    mail.Port = port;
    mail.CAFile = DataDir + QStringLiteral("ca.pem");
    mail.ConnectTimeoutMs = 20000;
    mail.ASender = QStringLiteral("desk@example.org");
    mail.ATo = {QStringLiteral("anna@example.org")};
    mail.ASubject = QStringLiteral("Order of play");
    mail.APlainText = {QStringLiteral("Your match starts at 10:00.")};
    mail.AHTML = {QStringLiteral("<html><body><p>Your match starts at 10:00.</p></body></html>")};
    mail.ImagePath = Dir.path() + u'/';
  }
  static TSmtpScript Tls(TSmtpScript::TTls tls, const QString& name = QStringLiteral("server")) {
    TSmtpScript script;
    script.Tls = tls;
    script.CertificateFile = DataDir + name + QStringLiteral(".pem");
    script.KeyFile = DataDir + name + QStringLiteral(".key");
    return script;
  }

  QTemporaryDir Dir;
  TScriptedUserInterface UI;
};

TEST_F(KorvelMail, PartTreesByPicturesAndAttachments) {
  struct Case {
    const char* name;
    bool picture;
    bool attachments;
    const char* tree;
  } cases[] = {
      {"neither", false, false,
       "multipart/alternative\n"
       "  text/plain\n"
       "  text/html\n"},
      {"a picture", true, false,
       "multipart/alternative\n"
       "  text/plain\n"
       "  multipart/related\n"
       "    text/html\n"
       "    image/png id=<logo.png> inline\n"},
      {"attachments, one of them missing", false, true,
       "multipart/mixed\n"
       "  multipart/alternative\n"
       "    text/plain\n"
       "    text/html\n"
       "  application/pdf attachment \"draw.pdf\"\n"},
      {"both", true, true,
       "multipart/mixed\n"
       "  multipart/alternative\n"
       "    text/plain\n"
       "    multipart/related\n"
       "      text/html\n"
       "      image/png id=<logo.png> inline\n"
       "  application/pdf attachment \"draw.pdf\"\n"},
  };
  for (const Case& c : cases) {
    TSmtpTestServer server({});
    TKorvelMail mail(&UI);
    Prepare(mail, server.Port());
    if (c.picture) {
      mail.AHTML = {QStringLiteral("<html><body>"), QStringLiteral("<IMG SRC=\"logo.png\" alt=\"Logo.png\">"),
                    QStringLiteral("</body></html>")};
      mail.OnPictureEvent = [&](const QString& name, QIODevice& stream) {
        EXPECT_EQ(name, Dir.filePath(QStringLiteral("logo.png")));
        stream.write("PNG from the event");
      };
    }
    if (c.attachments)
      mail.Attachments = {Dir.filePath(QStringLiteral("draw.pdf")), Dir.filePath(QStringLiteral("gone.pdf"))};
    ASSERT_TRUE(mail.SendHTML()) << c.name << ": " << mail.LastError().toStdString();
    const auto connections = server.Connections();
    ASSERT_EQ(connections.size(), 1u) << c.name;
    ASSERT_EQ(connections[0].Messages.size(), 1) << c.name;
    const TMimePart message = ParseMime(connections[0].Messages[0]);
    EXPECT_EQ(Dump(message), QString::fromLatin1(c.tree)) << c.name;
    EXPECT_EQ(message.Header("Subject"), "Order of play") << c.name;
    // Without a display name the address stands in for it.
    EXPECT_EQ(message.Header("From"), "\"desk@example.org\" <desk@example.org>") << c.name;
    const TMimePart* html = FindType(message, "text/html");
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->Parameter("Content-Type", "charset"), "utf-8");
    if (c.picture) {
      EXPECT_TRUE(html->Body.contains("<IMG SRC=\"cid:logo.png\" alt=\"Logo.png\">"))
          << html->Body.constData();
      EXPECT_EQ(FindType(message, "image/png")->Body, "PNG from the event");
    }
    if (c.attachments) {
      EXPECT_EQ(FindType(message, "application/pdf")->Body, "%PDF-1.4 draw");
    }
  }
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
}

TEST_F(KorvelMail, PicturesLeftOutKeepTheirReference) {
  struct Case {
    const char* name;
    QString line;
    bool withEvent;
    QByteArray eventBytes;
    QString html;      // the line as sent
    int pictureParts;  // image parts in the message
  } cases[] = {
      {"an empty stream drops the picture",
       QStringLiteral("<img src=\"logo.png\">"),
       true,
       {},
       QStringLiteral("<img src=\"cid:logo.png\">"),
       0},
      {"a file on disk without an event",
       QStringLiteral("<img src=\"logo.png\">"),
       false,
       {},
       QStringLiteral("<img src=\"cid:logo.png\">"),
       1},
      {"a missing file",
       QStringLiteral("<img src=\"nothere.gif\">"),
       false,
       {},
       QStringLiteral("<img src=\"cid:nothere.gif\">"),
       0},
      {"a reference leaving the folder", QStringLiteral("<img src=\"../logo.png\">"), true, "secret",
       QStringLiteral("<img src=\"cid:../logo.png\">"), 0},
      {"an absolute reference",
       QStringLiteral("<img src=\"/etc/passwd\">"),
       false,
       {},
       QStringLiteral("<img src=\"cid:/etc/passwd\">"),
       0},
      {"only the first picture of a line",
       QStringLiteral("<p><img src=\"logo.png\"> <img src=\"b.png\"></p>"),
       false,
       {},
       QStringLiteral("<p><img src=\"cid:logo.png\"> <img src=\"b.png\"></p>"),
       1},
  };
  for (const Case& c : cases) {
    TSmtpTestServer server({});
    TKorvelMail mail(&UI);
    Prepare(mail, server.Port());
    mail.AHTML = {c.line};
    if (c.withEvent)
      mail.OnPictureEvent = [&](const QString&, QIODevice& stream) { stream.write(c.eventBytes); };
    ASSERT_TRUE(mail.SendHTML()) << c.name;
    const TMimePart message = ParseMime(server.Connections().at(0).Messages.at(0));
    const TMimePart* related = FindType(message, "multipart/related");
    ASSERT_NE(related, nullptr) << c.name;
    EXPECT_EQ(int(related->Parts.size()) - 1, c.pictureParts) << c.name;
    EXPECT_EQ(QString::fromUtf8(FindType(message, "text/html")->Body).trimmed(), c.html) << c.name;
  }
}

TEST_F(KorvelMail, AddressesAndReadReceipt) {
  TSmtpTestServer server({});
  TKorvelMail mail(&UI);
  Prepare(mail, server.Port());
  mail.ATo << QStringLiteral("bo@example.org");
  mail.ACC = {QStringLiteral("club@example.org")};
  mail.ABCC = {QStringLiteral("referee@example.org")};
  mail.ASenderName = QStringLiteral("Tournament desk");
  mail.ASubject = QStringLiteral("Schedule\r\nBcc: everyone@example.org");
  mail.RequestReadReceipt = true;
  ASSERT_TRUE(mail.SendHTML());
  const TSmtpConnection connection = server.Connections().at(0);
  QByteArrayList rcpt;
  for (const QByteArray& command : connection.Commands)
    if (command.startsWith("RCPT TO"))
      rcpt << command;
  EXPECT_EQ(rcpt, (QByteArrayList{"RCPT TO:<anna@example.org>", "RCPT TO:<bo@example.org>",
                                  "RCPT TO:<club@example.org>", "RCPT TO:<referee@example.org>"}));
  const TMimePart message = ParseMime(connection.Messages.at(0));
  EXPECT_EQ(message.Header("From"), "\"Tournament desk\" <desk@example.org>");
  EXPECT_EQ(message.Header("To"), "<anna@example.org>, <bo@example.org>");
  EXPECT_EQ(message.Header("Cc"), "<club@example.org>");
  EXPECT_EQ(message.Header("Bcc"), "");  // neither hidden nor injected through the subject
  EXPECT_EQ(message.Header("Disposition-Notification-To"), "<desk@example.org>");
}

// An address that could end a header or an SMTP command early, or names no mailbox (empty, two
// "@", a blank of any kind in or around it), is refused with its text before anything is built
// or sent: never "RCPT TO:<>".
TEST_F(KorvelMail, AddressesThatCouldInjectAreRefused) {
  struct Case {
    const char* name;
    const char* list;  // "to", "cc", "bcc" or "from"
    QString address;
    QString shown;  // null: the address is accepted
  } cases[] = {
      {"line feed and a header after it", "to", u"anna@example.org\nBcc: all@example.org"_qs,
       u"anna@example.org\\nBcc: all@example.org"_qs},
      {"carriage return", "cc", u"club@example.org\r"_qs, u"club@example.org\\r"_qs},
      {"angle brackets closing the address", "bcc", u"ref@example.org>,<all@example.org"_qs,
       u"ref@example.org>,<all@example.org"_qs},
      {"blank inside", "to", u"anna smith@example.org"_qs, u"anna smith@example.org"_qs},
      {"tab inside", "to", u"anna\t@example.org"_qs, u"anna\\x09@example.org"_qs},
      {"sender with a line feed", "from", u"desk@example.org\nRCPT TO:<x@example.org>"_qs,
       u"desk@example.org\\nRCPT TO:<x@example.org>"_qs},
      {"blanks around it", "to", u"  bo@example.org \t"_qs, u"  bo@example.org \\x09"_qs},
      {"a blank after it", "cc", u"bo@example.org "_qs, u"bo@example.org "_qs},
      {"a non-breaking space inside", "to", u"anna\u00A0smith@example.org"_qs, u"anna\\u00a0smith@example.org"_qs},
      {"a non-breaking space around it", "bcc", u"\u00A0bo@example.org"_qs, u"\\u00a0bo@example.org"_qs},
      {"a line separator", "to", u"bo@example.org\u2028Bcc: all@example.org"_qs,
       u"bo@example.org\\u2028Bcc: all@example.org"_qs},
      {"a paragraph separator", "to", u"bo@example.org\u2029"_qs, u"bo@example.org\\u2029"_qs},
      {"a next-line character", "to", u"bo@example.org\u0085"_qs, u"bo@example.org\\u0085"_qs},
      {"an empty address", "to", QStringLiteral(""), QStringLiteral("")},
      {"an empty sender", "from", QStringLiteral(""), QStringLiteral("")},
      {"two at signs", "to", u"bo@club@example.org"_qs, u"bo@club@example.org"_qs},
      {"nothing before the at sign", "cc", u"@example.org"_qs, u"@example.org"_qs},
      {"nothing after the at sign", "to", u"bo@"_qs, u"bo@"_qs},
      {"a plain address", "to", u"bo@example.org"_qs, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSmtpTestServer server({});
    TScriptedUserInterface ui;
    TKorvelMail mail(&ui);
    Prepare(mail, server.Port());
    const QString list = QString::fromLatin1(c.list);
    if (list == u"to")
      mail.ATo << c.address;
    else if (list == u"cc")
      mail.ACC = {c.address};
    else if (list == u"bcc")
      mail.ABCC = {c.address};
    else
      mail.ASender = c.address;
    const bool accepted = c.shown.isNull();
    EXPECT_EQ(mail.SendHTML(), accepted) << mail.LastError().toStdString();
    if (accepted) {
      ASSERT_EQ(server.Connections().size(), 1u);
      EXPECT_TRUE(server.Connections()[0].Commands.contains("RCPT TO:<bo@example.org>"));
      continue;
    }
    EXPECT_TRUE(server.Connections().empty());
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_TRUE(ui.Messages[0].contains(u'"' + c.shown + QStringLiteral("\" cannot be used")))
        << ui.Messages[0].toStdString();
  }
}

TEST_F(KorvelMail, TlsModesAndLogin) {
  struct Case {
    const char* name;
    TSmtpScript::TTls tls;
    bool useSsl;
    bool startTlsCommand;
  } cases[] = {
      {"plain", TSmtpScript::TTls::None, false, false},
      {"STARTTLS on another port", TSmtpScript::TTls::StartTls, true, true},
  };
  for (const Case& c : cases) {
    TSmtpTestServer server(Tls(c.tls));
    TKorvelMail mail(&UI);
    Prepare(mail, server.Port());
    mail.UseSSL = c.useSsl;
    mail.UseAuthentication = c.useSsl;
    mail.UserName = QStringLiteral("desk");
    mail.Password = QStringLiteral("s3cret");
    ASSERT_TRUE(mail.SendHTML()) << c.name << ": " << mail.LastError().toStdString();
    const TSmtpConnection connection = server.Connections().at(0);
    EXPECT_EQ(connection.Encrypted, c.useSsl) << c.name;
    EXPECT_EQ(connection.Commands.contains("STARTTLS"), c.startTlsCommand) << c.name;
    EXPECT_EQ(connection.Commands.contains("AUTH"), c.useSsl) << c.name;
    if (c.useSsl) {
      EXPECT_TRUE(connection.LoginUnderTls) << c.name;
    }
  }
}

TEST_F(KorvelMail, ImplicitTlsOnTheSmtpsPort) {
  EXPECT_EQ(TKorvelMail().ImplicitTlsPort, 465);
  // A free port stands in for 465, which only a privileged process may take.
  TSmtpTestServer server(Tls(TSmtpScript::TTls::Implicit));
  ASSERT_NE(server.Port(), 0);
  TKorvelMail mail(&UI);
  Prepare(mail, server.Port());
  mail.ImplicitTlsPort = server.Port();
  mail.UseSSL = true;
  ASSERT_TRUE(mail.SendHTML()) << mail.LastError().toStdString();
  const TSmtpConnection connection = server.Connections().at(0);
  EXPECT_TRUE(connection.Encrypted);
  EXPECT_FALSE(connection.Commands.contains("STARTTLS"));
}

TEST_F(KorvelMail, Failures) {
  const QString notFound = QStringLiteral("Error: Your mailserver can not be found.");
  const QString replied = QStringLiteral(
      "Error: An error occurred while sending to anna@example.org.\r\nThe following message came back from "
      "the "
      "mailserver:\r\n\r\n");
  const QString other = QStringLiteral(
      "Error: An error occurred while sending to anna@example.org.\r\nThis is the error message:\r\n\r\n");
  struct Case {
    const char* name;
    bool listening;
    TSmtpScript script;
    bool useSsl;
    QString messageStart;
    QString clipboard;
  } cases[] = {
      {"nothing listening", false, {}, false, notFound, {}},
      {"refused while connecting",
       true,
       [] {
         TSmtpScript s;
         s.Greeting = "554 5.3.2 No service for you";
         return s;
       }(),
       false,
       replied + QStringLiteral("554 5.3.2 No service for you"),
       {}},
      {"refused while sending", true,
       [] {
         TSmtpScript s;
         s.DataReply = "552 5.3.4 Message too big";
         return s;
       }(),
       false, replied + QStringLiteral("552 5.3.4 Message too big"),
       QStringLiteral("552 5.3.4 Message too big")},
      {"connection dropped",
       true,
       [] {
         TSmtpScript s;
         s.DropAfterMailFrom = true;
         return s;
       }(),
       false,
       other,
       {}},
      {"certificate of an unknown authority",
       true,
       Tls(TSmtpScript::TTls::StartTls, QStringLiteral("other")),
       true,
       other,
       {}},
  };
  for (const Case& c : cases) {
    TScriptedUserInterface ui;
    std::unique_ptr<TSmtpTestServer> server;
    if (c.listening)
      server = std::make_unique<TSmtpTestServer>(c.script);
    TKorvelMail mail(&ui);
    Prepare(mail, server ? server->Port() : TLoopbackHttpServer::UnusedPort());
    mail.UseSSL = c.useSsl;
    EXPECT_FALSE(mail.SendHTML()) << c.name;
    ASSERT_EQ(ui.Messages.size(), 1) << c.name;
    EXPECT_TRUE(ui.Messages[0].startsWith(c.messageStart)) << c.name << ": " << ui.Messages[0].toStdString();
    EXPECT_EQ(ui.Clipboard, c.clipboard) << c.name;
    if (server) {
      for (const TSmtpConnection& connection : server->Connections())
        EXPECT_TRUE(connection.Messages.isEmpty()) << c.name;
    }
  }
}

TEST_F(KorvelMail, NothingSentWithoutHtmlOrWithALoginInTheClear) {
  TSmtpTestServer server({});
  TKorvelMail mail(&UI);
  Prepare(mail, server.Port());
  mail.AHTML.clear();
  EXPECT_FALSE(mail.SendHTML());
  EXPECT_TRUE(UI.Messages.isEmpty());

  Prepare(mail, server.Port());
  mail.UseAuthentication = true;
  mail.Password = QStringLiteral("s3cret");
  EXPECT_FALSE(mail.SendHTML());
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_FALSE(UI.Messages[0].contains(QStringLiteral("s3cret")));
  EXPECT_TRUE(server.Connections().empty());
}

TEST_F(KorvelMail, ConnectionReusedForTheNextMessage) {
  TSmtpTestServer server({});
  TKorvelMail mail(&UI);
  Prepare(mail, server.Port());
  ASSERT_TRUE(mail.SendHTML());
  mail.Clear();
  Prepare(mail, server.Port());
  mail.ASubject = QStringLiteral("Second");
  ASSERT_TRUE(mail.SendHTML());
  const auto connections = server.Connections();
  ASSERT_EQ(connections.size(), 1u);
  ASSERT_EQ(connections[0].Messages.size(), 2);
  EXPECT_EQ(ParseMime(connections[0].Messages[1]).Header("Subject"), "Second");
}

TEST_F(KorvelMail, ClearKeepsServerSettings) {
  TKorvelMail mail;
  Prepare(mail, 2525);
  mail.UseSSL = true;
  mail.RequestReadReceipt = true;
  mail.Attachments = {QStringLiteral("a.pdf")};
  mail.Clear();
  EXPECT_TRUE(mail.ATo.isEmpty() && mail.AHTML.isEmpty() && mail.Attachments.isEmpty());
  EXPECT_TRUE(mail.ASender.isEmpty() && mail.ImagePath.isEmpty() && mail.ASubject.isEmpty());
  EXPECT_FALSE(mail.RequestReadReceipt);
  EXPECT_EQ(mail.Host, QStringLiteral("127.0.0.1"));
  EXPECT_EQ(mail.Port, 2525);
  EXPECT_TRUE(mail.UseSSL);
}

TEST(KorvelMailHelpers, ImageContentTypeByExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"a.png", "image/png"},  {"A.PNG", "image/png"},   {"b.bmp", "image/bmp"},
      {"c.jpg", "image/jpeg"}, {"d.JPEG", "image/jpeg"}, {"e.webp", "image/webp"},
      {"f.gif", "image/gif"},  {"g.svg", "image/gif"},   {"noext", "image/gif"},
  };
  for (const auto& [name, type] : cases)
    EXPECT_EQ(TKorvelMail::ImageContentType(QString::fromLatin1(name)), QString::fromLatin1(type)) << name;
}

TEST(KorvelMailHelpers, WriteTextToStreamWithoutByteOrderMark) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  TKorvelMail::WriteTextToStream(QStringLiteral("Café €"), buffer);
  EXPECT_EQ(bytes, QByteArray("Caf\xE9 \x80"));
  bytes.clear();
  buffer.seek(0);
  TKorvelMail::WriteTextToStream(QStringLiteral("Café"), buffer, true);
  EXPECT_EQ(bytes, QByteArray("Caf\xC3\xA9"));
}

TEST(KorvelMailHelpers, GetPicturesNumbersEveryImage) {
  TKorvelMail mail;
  mail.ImagePath = QStringLiteral("/pics/");
  mail.AHTML = {QStringLiteral(
      "<html><body><IMG src=\"a.png\"/><p><img SRC=\"b.jpg\"/></p><img alt=\"x\"/></body></html>")};
  QStringList images{QStringLiteral("stale")};
  mail.GetPictures(images);
  EXPECT_EQ(images, (QStringList{QStringLiteral("/pics/a.png"), QStringLiteral("/pics/b.jpg")}));
  const QString html = mail.AHTML.join(QString());
  EXPECT_TRUE(html.startsWith(QStringLiteral("<?xml"))) << html.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("\"cid:image1\""))) << html.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("\"cid:image2\""))) << html.toStdString();
}

}  // namespace
