#pragma once

#include "tests/support/serverthread.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// The folder of the test certificates (ca.pem, server.pem/.key signed by it, other.pem/.key
// signed by nobody we trust), with a trailing slash.
QString SmtpTestCertificateFolder();
class QSslSocket;

// A small SMTP server on 127.0.0.1 for the mail sender's tests, on a thread of its own so
// the sender may block. It speaks plain SMTP, STARTTLS or TLS from the first byte with the
// certificate it is given, answers from a script and records each connection's commands and
// message. Connections are served one after the other.
struct TSmtpScript {
  enum class TTls { None, StartTls, Implicit };
  TTls Tls = TTls::None;
  QString CertificateFile;  // PEM certificate and key of the server for TLS
  QString KeyFile;
  QByteArray Greeting = "220 127.0.0.1 test mail server ready";
  QByteArray MailFromReply = "250 2.1.0 Ok";
  QByteArray DataReply = "250 2.0.0 Ok: queued";
  bool DropAfterMailFrom = false;  // closes the connection instead of answering MAIL FROM
  quint16 Port = 0;                // 0: any free port
};

struct TSmtpConnection {
  QByteArrayList Commands;  // as received, without CR LF; an AUTH line is kept as "AUTH"
  bool Encrypted = false;   // the connection was under TLS when the message came
  bool LoginUnderTls = false;
  QByteArrayList Messages;  // the DATA of each message accepted, without the final dot line
};

class TSmtpTestServer {
 public:
  explicit TSmtpTestServer(TSmtpScript script);
  ~TSmtpTestServer();
  TSmtpTestServer(const TSmtpTestServer&) = delete;
  TSmtpTestServer& operator=(const TSmtpTestServer&) = delete;

  quint16 Port() const { return FPort; }  // 0 when the script's port was taken
  std::vector<TSmtpConnection> Connections() const;

 private:
  void Run(const std::function<void()>& ready);
  void Serve(QSslSocket& socket);

  TSmtpScript FScript;
  quint16 FPort = 0;
  std::atomic<bool> FStop{false};
  mutable std::mutex FLock;
  std::vector<TSmtpConnection> FConnections;
  TServerThread FThread;  // last: it ends before the state it serves
};
