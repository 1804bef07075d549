#include "online/cloudmailer.h"

#include "foundation/secretstore.h"
#include "foundation/userinterface.h"
#include "online/httppost.h"
#include "online/offmainthread.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <memory>

namespace {
QString RandomText(int length) {
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  QString text;
  text.reserve(length);
  for (int i = 0; i < length; ++i)
    text += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet) - 1))]);
  return text;
}

QByteArray Base64Url(const QByteArray& bytes) {
  return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QString SectionOf(TCloudProvider provider) {
  return provider == TCloudProvider::Gmail ? QStringLiteral("GMAIL") : QStringLiteral("OFFICE365");
}

// What the browser brought back to the loopback address.
struct TBrowserAnswer {
  bool Came = false;
  QString Code, State, Error;
};

// The one request line of an HTTP GET, or empty while it is incomplete.
QByteArray RequestTarget(const QByteArray& request) {
  const qsizetype end = request.indexOf("\r\n");
  if (end < 0)
    return {};
  const QList<QByteArray> parts = request.left(end).split(' ');
  return parts.size() >= 2 && parts[0] == "GET" ? parts[1] : QByteArray("-");
}

void Answer(QTcpSocket& socket, const QByteArray& status, const QByteArray& text) {
  const QByteArray body = "<html><body><p>" + text + "</p></body></html>";
  socket.write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
  socket.flush();
  socket.disconnectFromHost();
}

QString StatusLineOf(const THttpPostResult& result) {
  if (!result.Ok())
    return result.ErrorText;
  QString line = QStringLiteral("%1 %2").arg(result.Status).arg(QString::fromUtf8(result.Reason));
  const QJsonObject json = QJsonDocument::fromJson(result.Body).object();
  QString detail = json.value(QStringLiteral("error_description")).toString();
  if (detail.isEmpty()) {
    const QJsonValue error = json.value(QStringLiteral("error"));
    detail = error.isObject() ? error.toObject().value(QStringLiteral("message")).toString() : error.toString();
  }
  if (!detail.isEmpty())
    line += QStringLiteral(": ") + detail;
  return line.trimmed();
}

std::unique_ptr<TCloudMailer>& Instance() {
  static std::unique_ptr<TCloudMailer> mailer;
  return mailer;
}
}  // namespace

TCloudMailEndpoints LoadCloudMailEndpoints(TCloudProvider provider, const QString& iniFileName,
                                           SecretStore* secrets) {
  TCloudMailEndpoints endpoints;
  if (provider == TCloudProvider::Gmail) {
    endpoints.AuthorizeUrl = QStringLiteral("https://accounts.google.com/o/oauth2/auth");
    endpoints.TokenUrl = QStringLiteral("https://accounts.google.com/o/oauth2/token");
    endpoints.SendUrl = QStringLiteral("https://gmail.googleapis.com/gmail/v1/users/me/messages/send");
    endpoints.Scope = QStringLiteral(
        "https://www.googleapis.com/auth/gmail.send  https://www.googleapis.com/auth/userinfo.email");
  } else if (provider == TCloudProvider::Office365) {
    endpoints.AuthorizeUrl = QStringLiteral("https://login.microsoftonline.com/common/oauth2/v2.0/authorize");
    endpoints.TokenUrl = QStringLiteral("https://login.microsoftonline.com/common/oauth2/v2.0/token");
    endpoints.SendUrl = QStringLiteral("https://graph.microsoft.com/v1.0/me/sendMail");
    endpoints.Scope = QStringLiteral("user.read mail.send");
  } else {
    return endpoints;
  }
  const QString section = SectionOf(provider);
  if (!iniFileName.isEmpty()) {
    QSettings ini(iniFileName, QSettings::IniFormat);
    ini.beginGroup(section);
    endpoints.AuthorizeUrl = ini.value(QStringLiteral("AuthorizeUrl"), endpoints.AuthorizeUrl).toString();
    endpoints.TokenUrl = ini.value(QStringLiteral("TokenUrl"), endpoints.TokenUrl).toString();
    endpoints.SendUrl = ini.value(QStringLiteral("SendUrl"), endpoints.SendUrl).toString();
    endpoints.ClientId = ini.value(QStringLiteral("ClientID")).toString();
    endpoints.Scope = ini.value(QStringLiteral("Scope"), endpoints.Scope).toString();
  }
  if (secrets)
    endpoints.ClientSecret =
        secrets->Get(QStringLiteral("CloudMail/") + section + QStringLiteral("/ClientSecret")).value_or(QString());
  return endpoints;
}

void TCloudMailer::Reset() {
  Provider = TCloudProvider::None;
  Endpoints = {};
  FAccessToken.clear();
  FStatusCode = 0;
  FStatusLine.clear();
  Recipients.clear();
  Subject.clear();
  HtmlText.clear();
  PlainText.clear();
  BrowserTimeoutSeconds = 180;
  TimeoutSeconds = 180;
  LogLevel = 0;
}

void TCloudMailer::Config(const QString& line) {
  const qsizetype eq = line.indexOf(u'=');
  if (eq < 0)
    return;
  const QString name = line.left(eq).trimmed();
  const int value = line.mid(eq + 1).trimmed().toInt();
  if (name.compare(QStringLiteral("OAuthBrowserResponseTimeout"), Qt::CaseInsensitive) == 0)
    BrowserTimeoutSeconds = value;
  else if (name.compare(QStringLiteral("OAuthTimeout"), Qt::CaseInsensitive) == 0)
    TimeoutSeconds = value;
  else if (name.compare(QStringLiteral("LogLevel"), Qt::CaseInsensitive) == 0)
    LogLevel = value;
}

QString TCloudMailer::Query(const QString& name) const {
  if (name.compare(QStringLiteral("statusline"), Qt::CaseInsensitive) == 0)
    return FStatusLine;
  if (name.compare(QStringLiteral("statuscode"), Qt::CaseInsensitive) == 0)
    return QString::number(FStatusCode);
  return QString();
}

void TCloudMailer::Log(const QString& message) {
  if (OnLog && LogLevel > 0)
    OnLog(LogLevel, message, 0);
}

void TCloudMailer::SetStatus(int32_t code, const QString& line) {
  FStatusCode = code;
  FStatusLine = line;
}

void TCloudMailer::Authorize(IUserInterface& ui) {
  FAccessToken.clear();
  SetStatus(0, QString());
  if (Provider == TCloudProvider::None || Endpoints.AuthorizeUrl.isEmpty() || Endpoints.ClientId.isEmpty())
    throw TCloudMailError(0, QStringLiteral("No mail account is configured."));

  const QString verifier = RandomText(64);
  const QByteArray challenge = Base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256));
  const QString state = RandomText(32);

  QTcpServer server;
  if (!server.listen(QHostAddress::LocalHost, 0))
    throw TCloudMailError(0, QStringLiteral("No local port for the sign-in answer."));
  const QString redirect = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());

  QStringList items;
  auto item = [&items](const char* name, const QString& value) {
    items << QString::fromLatin1(name) + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
  };
  item("response_type", QStringLiteral("code"));
  item("client_id", Endpoints.ClientId);
  item("redirect_uri", redirect);
  item("scope", Endpoints.Scope);
  item("state", state);
  item("code_challenge", QString::fromLatin1(challenge));
  item("code_challenge_method", QStringLiteral("S256"));
  const QString url = Endpoints.AuthorizeUrl + (Endpoints.AuthorizeUrl.contains(u'?') ? u'&' : u'?') +
                      items.join(u'&');
  Log(QStringLiteral("Opening the browser for the sign-in"));

  TBrowserAnswer answer;
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(&server, &QTcpServer::newConnection, &loop, [&] {
    while (QTcpSocket* socket = server.nextPendingConnection()) {
      QPointer<QTcpSocket> guarded(socket);
      auto buffer = std::make_shared<QByteArray>();
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QTcpSocket::readyRead, &loop, [&, socket, buffer] {
        *buffer += socket->readAll();
        if (buffer->size() > 16384) {
          socket->abort();
          return;
        }
        const QByteArray target = RequestTarget(*buffer);
        if (target.isEmpty())
          return;
        const QUrlQuery back(QUrl(QString::fromUtf8(target)).query());
        const QString code = back.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
        const QString error = back.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded);
        const QString gotState = back.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
        if (code.isEmpty() && error.isEmpty()) {
          Answer(*socket, "404 Not Found", "Not found.");  // a favicon, say: keep waiting
          return;
        }
        // Another page of this machine must not slip us a code of its own.
        if (gotState != state) {
          Answer(*socket, "400 Bad Request", "This answer was not asked for.");
          return;
        }
        Answer(*socket, "200 OK", "You can close this window and return to the program.");
        answer = {true, code, gotState, error};
        loop.quit();
      });
    }
  });
  if (!ui.OpenUrl(url))
    throw TCloudMailError(0, QStringLiteral("The browser could not be opened."));
  timer.start(std::max(1, BrowserTimeoutSeconds) * 1000);
  loop.exec();
  server.close();
  if (!answer.Came)
    throw TCloudMailError(0, QStringLiteral("No answer from the sign-in."));
  if (!answer.Error.isEmpty())
    throw TCloudMailError(0, answer.Error);

  QStringList form;
  auto add = [&form](const char* name, const QString& value) {
    form << QString::fromLatin1(name) + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
  };
  add("grant_type", QStringLiteral("authorization_code"));
  add("code", answer.Code);
  add("redirect_uri", redirect);
  add("client_id", Endpoints.ClientId);
  add("code_verifier", verifier);
  if (!Endpoints.ClientSecret.isEmpty())
    add("client_secret", Endpoints.ClientSecret);
  THttpPostRequest request;
  request.Url = Endpoints.TokenUrl;
  request.ContentType = "application/x-www-form-urlencoded";
  request.Body = form.join(u'&').toLatin1();
  request.TotalTimeoutMs = std::max(1, TimeoutSeconds) * 1000;
  const THttpPostResult result = RunOffMainThread([&request] { return HttpPost(request); });
  SetStatus(result.Status, StatusLineOf(result));
  const QString token =
      QJsonDocument::fromJson(result.Body).object().value(QStringLiteral("access_token")).toString();
  if (!result.Ok() || result.Status != 200 || token.isEmpty())
    throw TCloudMailError(result.Status, StatusLineOf(result));
  FAccessToken = token;
  Log(QStringLiteral("Signed in"));
}

QByteArray CloudMimeMessage(const QStringList& recipients, const QString& subject, const QString& html,
                            const QString& plain) {
  auto oneLine = [](QString text) { return text.replace(u'\r', u' ').replace(u'\n', u' '); };
  QStringList to;
  for (const QString& r : recipients)
    to << oneLine(r).trimmed();
  const QByteArray boundary = "=_palvento_" + RandomText(16).toLatin1().replace('.', '_').replace('~', '_');
  QByteArray mime;
  mime += "To: " + to.join(QStringLiteral(", ")).toUtf8() + "\r\n";
  mime += "Subject: =?utf-8?B?" + oneLine(subject).toUtf8().toBase64() + "?=\r\n";
  mime += "MIME-Version: 1.0\r\n";
  mime += "Content-Type: multipart/alternative; boundary=\"" + boundary + "\"\r\n\r\n";
  mime += "--" + boundary + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
  mime += plain.toUtf8().toBase64() + "\r\n";
  mime += "--" + boundary + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
  mime += html.toUtf8().toBase64() + "\r\n";
  mime += "--" + boundary + "--\r\n";
  return mime;
}

void TCloudMailer::Send() {
  if (!Authorized())
    throw TCloudMailError(0, QStringLiteral("Not signed in."));
  THttpPostRequest request;
  request.Url = Endpoints.SendUrl;
  request.ContentType = "application/json";
  request.Headers << "Authorization: Bearer " + FAccessToken.toLatin1();
  request.TotalTimeoutMs = std::max(1, TimeoutSeconds) * 1000;
  if (Provider == TCloudProvider::Gmail) {
    QJsonObject body{{QStringLiteral("raw"),
                      QString::fromLatin1(Base64Url(CloudMimeMessage(Recipients, Subject, HtmlText, PlainText)))}};
    request.Body = QJsonDocument(body).toJson(QJsonDocument::Compact);
  } else {
    QJsonArray to;
    for (const QString& address : Recipients)
      to.append(QJsonObject{{QStringLiteral("emailAddress"), QJsonObject{{QStringLiteral("address"), address.trimmed()}}}});
    QJsonObject message{{QStringLiteral("subject"), Subject},
                        {QStringLiteral("body"), QJsonObject{{QStringLiteral("contentType"), QStringLiteral("HTML")},
                                                             {QStringLiteral("content"), HtmlText}}},
                        {QStringLiteral("toRecipients"), to}};
    request.Body = QJsonDocument(QJsonObject{{QStringLiteral("message"), message},
                                             {QStringLiteral("saveToSentItems"), true}})
                       .toJson(QJsonDocument::Compact);
  }
  Log(QStringLiteral("Sending to ") + Recipients.join(QStringLiteral(", ")));
  const THttpPostResult result = RunOffMainThread([&request] { return HttpPost(request); });
  SetStatus(result.Status, StatusLineOf(result));
  if (!result.Ok() || result.Status < 200 || result.Status > 299)
    throw TCloudMailError(result.Status, StatusLineOf(result));
  Log(QStringLiteral("Sent: ") + FStatusLine);
}

void CreateCloudMailer() {
  if (!Instance())
    Instance() = std::make_unique<TCloudMailer>();
}

void FreeCloudMailer() {
  Instance().reset();
}

TCloudMailer& CloudMailer() {
  CreateCloudMailer();
  return *Instance();
}
