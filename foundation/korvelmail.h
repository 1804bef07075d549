#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class IUserInterface;
class QIODevice;

// Fills the stream with the bytes of the named picture; an empty stream leaves it out.
using TPictureEvent = std::function<void(const QString& name, QIODevice& stream)>;

// Sends one HTML e-mail with a plain-text alternative, inline pictures and attachments
// through an SMTP server. The connection stays open after a sending and is reused by the
// next one on the same object; it closes when the object goes.
//
// Certificates and host names are always verified and TLS is 1.2 or later; a login is sent
// only over TLS. The password is never logged or shown: failures show the server's replies,
// never what was sent.
class TKorvelMail {
 public:
  // Failures are shown through `ui`; without one they are only returned.
  explicit TKorvelMail(IUserInterface* ui = nullptr);
  ~TKorvelMail();
  TKorvelMail(const TKorvelMail&) = delete;
  TKorvelMail& operator=(const TKorvelMail&) = delete;

  // Server settings.
  QString Host;
  int Port = 25;
  QString UserName;
  QString Password;
  bool UseAuthentication = false;
  // On ImplicitTlsPort: TLS from the first byte; any other port: STARTTLS before anything is sent.
  bool UseSSL = false;
  // The SMTPS port. Only a test server that cannot take a privileged port moves it.
  int ImplicitTlsPort = 465;
  // Certificates of the authorities trusted for the server (a PEM file); empty: the system's.
  QString CAFile;
  int ConnectTimeoutMs = 30000;
  TPictureEvent OnPictureEvent;

  // The message.
  QStringList ATo;
  QStringList ACC;
  QStringList ABCC;
  QStringList APlainText;
  QStringList AHTML;
  QStringList Attachments;  // full paths; missing files are skipped
  QString ASubject;
  bool RequestReadReceipt = false;
  QString ASender;
  QString ASenderName;
  // Put before a picture reference of the HTML to find its file; references that would
  // leave this folder are not read.
  QString ImagePath;

  // Empties the message; server settings and the picture event stay.
  void Clear();
  // Builds and sends the message; true only when the server accepted it. Nothing is sent
  // without HTML. A failure is shown as a message; the reason stays in LastError.
  bool SendHTML();
  QString LastError() const { return FLastError; }

  // Rewrites the pictures of the HTML (parsed as XML) to "cid:image1", "cid:image2", ... and
  // lists their files in `images`.
  void GetPictures(QStringList& images);

  static QString ImageContentType(const QString& fileName);
  // The mail library was built with TLS.
  static bool TlsAvailable();
  // The text's bytes without a byte-order mark: Windows-1252 unless `utf8`.
  static void WriteTextToStream(const QString& text, QIODevice& stream, bool utf8 = false);

 private:
  struct TConnection;
  void Report(const QString& message);

  IUserInterface* FUI;
  std::unique_ptr<TConnection> FConnection;
  QString FLastError;
};
