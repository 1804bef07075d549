#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <stdexcept>

class IUserInterface;
class SecretStore;

// Which account the cloud mailer signs in to.
enum class TCloudProvider { None, Gmail, Office365 };

// Where a provider lives and who we are to it. Nothing is built in beyond the providers'
// published addresses: the client ids and scopes come from the program's configuration, a
// client secret (only a registration that demands one) from the secret store.
struct TCloudMailEndpoints {
  QString AuthorizeUrl;
  QString TokenUrl;
  QString SendUrl;
  QString ClientId;
  QString ClientSecret;  // empty: none is sent (PKCE alone)
  QString Scope;
};

// The endpoints of the provider: the published addresses, then what section GMAIL or
// OFFICE365 of the ini file sets (AuthorizeUrl, TokenUrl, SendUrl, ClientID, Scope), the
// client secret from the store under "CloudMail/<section>/ClientSecret".
TCloudMailEndpoints LoadCloudMailEndpoints(TCloudProvider provider, const QString& iniFileName,
                                           SecretStore* secrets);

// A failed authorisation or send; the status code and line are the provider's answer when
// one came (0 and the transport's text otherwise).
class TCloudMailError : public std::runtime_error {
 public:
  TCloudMailError(int32_t statusCode, const QString& statusLine)
      : std::runtime_error(statusLine.toStdString()), StatusCode(statusCode), StatusLine(statusLine) {}
  int32_t StatusCode;
  QString StatusLine;
};

// Mail through a Google or Microsoft account: OAuth 2.0 authorisation code flow with PKCE,
// the browser sent to the provider's sign-in page and the answer taken on a loopback address
// of this machine (with its state checked), then the message posted to the provider's send
// interface. The token lives in this object only and is forgotten by Reset.
class TCloudMailer {
 public:
  // Empties everything: provider, endpoints, token, status and configuration.
  void Reset();
  // "Name=Value" lines: OAuthBrowserResponseTimeout and OAuthTimeout (seconds), LogLevel.
  void Config(const QString& line);
  // "statusline" and "statuscode" of the last exchange.
  QString Query(const QString& name) const;

  TCloudProvider Provider = TCloudProvider::None;
  TCloudMailEndpoints Endpoints;

  // Signs in through the browser; raises TCloudMailError when the user does not come back
  // within the time-out, the state does not match or the token is refused. The wait keeps
  // the window's messages running; the token request runs off the main thread.
  void Authorize(IUserInterface& ui);
  bool Authorized() const { return !FAccessToken.isEmpty(); }

  // The message for the signed-in account; raises TCloudMailError when the provider refuses.
  QStringList Recipients;
  QString Subject;
  QString HtmlText;
  QString PlainText;
  void Send();

  // Log events: level, text, kind.
  std::function<void(int32_t level, const QString& message, int32_t logType)> OnLog;

  int32_t BrowserTimeoutSeconds = 180;
  int32_t TimeoutSeconds = 180;
  int32_t LogLevel = 0;

 private:
  void Log(const QString& message);
  void SetStatus(int32_t code, const QString& line);

  QString FAccessToken;
  int32_t FStatusCode = 0;
  QString FStatusLine;
};

// The program's one cloud mailer, made at start and freed at the end.
void CreateCloudMailer();
void FreeCloudMailer();
TCloudMailer& CloudMailer();

// The MIME text of the message as the Gmail interface takes it (before its base64url).
QByteArray CloudMimeMessage(const QStringList& recipients, const QString& subject, const QString& html,
                            const QString& plain);
