#include "online/mailtransport.h"

#include "foundation/configuration.h"
#include "foundation/korvelmail.h"
#include "foundation/programcontext.h"
#include "foundation/sysarchive.h"
#include "foundation/userinterface.h"
#include "online/cloudmailer.h"
#include "online/offmainthread.h"

#include <QBuffer>
#include <QIODevice>

namespace {
QString& CertificateAuthorities() {
  static QString file;
  return file;
}

// The sender of the mail; the wizard attaches its log handler to the cloud mailer.
SecretStore*& ConfiguredSecrets() {
  static SecretStore* secrets = nullptr;
  return secrets;
}

bool SendBySmtp(const TConfiguration& configuration, IUserInterface& ui, const QStringList& recipients,
                const QStringList& plainText, const QStringList& html, const QString& sender,
                const QString& subject) {
  // No user interface inside: the failure is shown here, on the main thread.
  TKorvelMail mail(nullptr);
  mail.Host = configuration.MailServer;
  mail.Port = configuration.MailPort;
  mail.UserName = configuration.MailAccount;
  mail.Password = configuration.MailPassword;
  mail.UseAuthentication = configuration.MailLogin;
  mail.UseSSL = configuration.MailSSL;
  mail.CAFile = CertificateAuthorities();
  mail.Clear();
  mail.ATo = recipients;
  mail.ASubject = subject;
  mail.ASender = sender;
  mail.APlainText = plainText;
  mail.AHTML = html;
  mail.OnPictureEvent = LoadMailPicture;
  bool sent = false;
  try {
    sent = RunOffMainThread([&mail] { return mail.SendHTML(); });
  } catch (const std::exception& e) {
    ui.ShowMessage(TMessageKind::Error, QString::fromUtf8(e.what()));
    return false;
  }
  if (!sent && !mail.LastError().isEmpty())
    ui.ShowMessage(TMessageKind::Error, mail.LastError());
  return sent;
}

bool SendByCloudAccount(const TConfiguration& configuration, IUserInterface& ui, const QStringList& recipients,
                        const QStringList& plainText, const QStringList& html, const QString& subject) {
  TCloudMailer& mailer = CloudMailer();
  mailer.Config(QStringLiteral("OAuthBrowserResponseTimeout=180"));
  mailer.Config(QStringLiteral("OAuthTimeout=180"));
  mailer.Config(QStringLiteral("LogLevel=3"));
  bool authorized = false;
  try {
    if (!mailer.Authorized())
      mailer.Authorize(ui);
    authorized = true;
    mailer.Recipients = recipients;
    mailer.Subject = subject;
    mailer.HtmlText = html.join(QStringLiteral("\r\n"));
    mailer.PlainText = plainText.join(QStringLiteral("\r\n"));
    mailer.Send();
    return true;
  } catch (const std::exception&) {
    const QString statusLine = mailer.Query(QStringLiteral("statusline"));
    const int statusCode = mailer.Query(QStringLiteral("statuscode")).toInt();
    ConfigureCloudMailer(configuration, ConfiguredSecrets());
    if (!authorized)
      ui.ShowMessage(TMessageKind::Error, LoadStr(str::mailtransport::LoginFailed));
    else if (statusCode == 403)
      ui.ShowMessage(TMessageKind::Error, LoadStr(str::mailtransport::ConsentMissing));
    else
      ui.ShowMessage(TMessageKind::Error, statusLine);
    return false;
  }
}
}  // namespace

bool SendPlayerMail(const TConfiguration& configuration, IUserInterface& ui, const QStringList& recipients,
                    const QStringList& plainText, const QStringList& html, const QString& sender,
                    const QString& subject) {
  switch (configuration.EmailMethod) {
    case 0:
      return SendBySmtp(configuration, ui, recipients, plainText, html, sender, subject);
    case 1:
    case 2:
      return SendByCloudAccount(configuration, ui, recipients, plainText, html, subject);
    default:
      return false;
  }
}

void ConfigureCloudMailer(const TConfiguration& configuration, SecretStore* secrets) {
  ConfiguredSecrets() = secrets;
  TCloudMailer& mailer = CloudMailer();
  auto onLog = mailer.OnLog;  // the wizard's handler stays attached across a reset
  mailer.Reset();
  mailer.OnLog = onLog;
  mailer.Config(QStringLiteral("LogLevel=3"));
  TCloudProvider provider = TCloudProvider::None;
  if (configuration.EmailMethod == 1)
    provider = TCloudProvider::Gmail;
  else if (configuration.EmailMethod == 2)
    provider = TCloudProvider::Office365;
  else
    return;
  mailer.Provider = provider;
  mailer.Endpoints = LoadCloudMailEndpoints(provider, Program().ProgramFolder + QStringLiteral("jx.ini"), secrets);
}

void LoadMailPicture(const QString& name, QIODevice& stream) {
  // Picture names come from the HTML of a message: a name that climbs out of the folder or
  // names another one is not looked up.
  if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(u':') ||
      name == QStringLiteral(".") || name == QStringLiteral(".."))
    return;
  QByteArray bytes;
  if (!ReadSysArchiveMember(QStringLiteral("mail\\") + name, bytes))
    return;
  if (!stream.isOpen())
    stream.open(QIODevice::ReadWrite);
  stream.write(bytes);
  stream.seek(0);
}

void SetMailCertificateAuthorities(const QString& caFile) {
  CertificateAuthorities() = caFile;
}
