#include "tests/support/smtptestserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

QString SmtpTestCertificateFolder() {
  return QStringLiteral(JX_SUPPORT_DIR "/smtpcerts/");
}

namespace {
constexpr int SmtpPollMs = 20;
constexpr int SmtpIdleLimitMs = 10000;

// Hands out TLS-capable sockets, so a connection can start TLS at once or after STARTTLS.
class TSslTcpServer : public QTcpServer {
 protected:
  void incomingConnection(qintptr descriptor) override {
    auto* socket = new QSslSocket(this);
    if (socket->setSocketDescriptor(descriptor))
      addPendingConnection(socket);
    else
      delete socket;
  }
};
}  // namespace

TSmtpTestServer::TSmtpTestServer(TSmtpScript script) : FScript(std::move(script)) {
  FThread.Start([this](const std::function<void()>& ready) { Run(ready); });
}

TSmtpTestServer::~TSmtpTestServer() {
  FStop = true;
  FThread.Wait();
}

std::vector<TSmtpConnection> TSmtpTestServer::Connections() const {
  std::lock_guard lock(FLock);
  return FConnections;
}

void TSmtpTestServer::Run(const std::function<void()>& ready) {
  TSslTcpServer server;
  const bool listening = server.listen(QHostAddress::LocalHost, FScript.Port);
  FPort = listening ? server.serverPort() : 0;
  ready();
  while (listening && !FStop) {
    if (!server.waitForNewConnection(SmtpPollMs))
      continue;
    while (QTcpSocket* socket = server.nextPendingConnection()) {
      {
        std::lock_guard lock(FLock);
        FConnections.emplace_back();
      }
      Serve(*static_cast<QSslSocket*>(socket));
      socket->abort();
      delete socket;
    }
  }
}

void TSmtpTestServer::Serve(QSslSocket& socket) {
  auto record = [this](auto change) {
    std::lock_guard lock(FLock);
    change(FConnections.back());
  };
  auto send = [&socket](const QByteArray& line) {
    socket.write(line + "\r\n");
    socket.flush();
    socket.waitForBytesWritten(10000);
  };
  auto startTls = [&]() {
    QFile cert(FScript.CertificateFile), key(FScript.KeyFile);
    cert.open(QIODevice::ReadOnly);
    key.open(QIODevice::ReadOnly);
    socket.setLocalCertificate(QSslCertificate(cert.readAll()));
    socket.setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa));
    socket.setProtocol(QSsl::TlsV1_2OrLater);
    socket.startServerEncryption();
    return socket.waitForEncrypted(30000);
  };
  QByteArray buffer;
  QElapsedTimer idle;
  idle.start();
  // The next line from the client; empty and false when it left or went quiet.
  auto readLine = [&](QByteArray& line) {
    while (!FStop && idle.elapsed() < SmtpIdleLimitMs) {
      const qsizetype end = buffer.indexOf("\r\n");
      if (end >= 0) {
        line = buffer.left(end);
        buffer.remove(0, end + 2);
        idle.restart();
        return true;
      }
      if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(SmtpPollMs)) {
        if (socket.state() != QAbstractSocket::ConnectedState)
          return false;
        continue;
      }
      buffer += socket.readAll();
    }
    return false;
  };

  if (FScript.Tls == TSmtpScript::TTls::Implicit && !startTls())
    return;
  send(FScript.Greeting);
  if (!FScript.Greeting.startsWith('2')) {
    // A refusing server still lets the client say QUIT.
    QByteArray line;
    if (readLine(line))
      send("221 Bye");
    return;
  }
  QByteArray line;
  while (readLine(line)) {
    const QByteArray verb = line.left(line.indexOf(' ') < 0 ? line.size() : line.indexOf(' ')).toUpper();
    const bool encrypted = socket.isEncrypted();
    record([&](TSmtpConnection& c) { c.Commands << (verb == "AUTH" ? QByteArray("AUTH") : line); });
    if (verb == "EHLO" || verb == "HELO") {
      if (FScript.Tls == TSmtpScript::TTls::StartTls && !encrypted)
        send("250-STARTTLS");
      send("250-AUTH PLAIN LOGIN");
      send("250 SIZE 10000000");
    } else if (verb == "STARTTLS") {
      send("220 2.0.0 Ready to start TLS");
      buffer.clear();
      if (!startTls())
        return;
    } else if (verb == "AUTH") {
      if (line.split(' ').size() < 3) {
        send("334 ");
        QByteArray credentials;
        if (!readLine(credentials))
          return;
      }
      record([&](TSmtpConnection& c) { c.LoginUnderTls = encrypted; });
      send("235 2.7.0 Authentication successful");
    } else if (verb == "MAIL") {
      if (FScript.DropAfterMailFrom)
        return;
      send(FScript.MailFromReply);
    } else if (verb == "RCPT") {
      send("250 2.1.5 Ok");
    } else if (verb == "DATA") {
      send("354 End data with <CR><LF>.<CR><LF>");
      QByteArray data;
      QByteArray dataLine;
      while (readLine(dataLine) && dataLine != ".")
        data += (dataLine.startsWith("..") ? dataLine.mid(1) : dataLine) + "\r\n";
      if (FScript.DataReply.startsWith('2'))
        record([&](TSmtpConnection& c) {
          c.Messages << data;
          c.Encrypted = encrypted;
        });
      send(FScript.DataReply);
    } else if (verb == "QUIT") {
      send("221 2.0.0 Bye");
      return;
    } else if (verb == "RSET" || verb == "NOOP") {
      send("250 2.0.0 Ok");
    } else {
      send("502 5.5.2 Command not recognized");
    }
  }
}
