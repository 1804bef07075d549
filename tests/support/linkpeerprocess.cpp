#include "tests/support/linkpeerprocess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>

TLinkPeerProcess::TLinkPeerProcess(const QString& role) {
  const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
  if (python.isEmpty()) {
    FError = QStringLiteral("python3 is needed for this test (tools/dev.sh installs it)");
    return;
  }
  Start(python, {QStringLiteral(JX_LINKPEER_SCRIPT), role});
}

TLinkPeerProcess::TLinkPeerProcess(const QString& script, const QStringList& arguments) {
  QString python = QStringLiteral("/usr/bin/python3");
  if (!QFileInfo::exists(python))
    python = QStandardPaths::findExecutable(QStringLiteral("python3"));
  if (python.isEmpty()) {
    FError = QStringLiteral("python3 is needed for this test (tools/dev.sh installs it)");
    return;
  }
  Start(python, QStringList{script} + arguments);
}

void TLinkPeerProcess::Start(const QString& python, const QStringList& arguments) {
  FProcess.start(python, arguments);
  if (!FProcess.waitForStarted(10000)) {
    FError = FProcess.errorString();
    return;
  }
  QDeadlineTimer deadline(15000);
  while (!FProcess.canReadLine() && !deadline.hasExpired())
    FProcess.waitForReadyRead(100);
  const QString first = QString::fromUtf8(FProcess.readLine()).trimmed();
  if (!first.startsWith(QLatin1String("PORT "))) {
    FError = first + QString::fromUtf8(FProcess.readAllStandardError());
    return;
  }
  FPort = quint16(first.mid(5).toUInt());
}

TLinkPeerProcess::~TLinkPeerProcess() {
  if (FProcess.state() == QProcess::NotRunning)
    return;
  FProcess.closeWriteChannel();
  if (!FProcess.waitForFinished(5000)) {
    FProcess.kill();
    FProcess.waitForFinished(5000);
  }
}

void TLinkPeerProcess::Command(const QString& line) {
  FProcess.write((line + u'\n').toUtf8());
  FProcess.waitForBytesWritten(5000);
}

void TLinkPeerProcess::ReadAvailable() {
  while (FProcess.canReadLine()) {
    FLines << QString::fromUtf8(FProcess.readLine()).chopped(1);
    FTaken << false;
  }
}

std::optional<QStringList> TLinkPeerProcess::Next(const QString& key, int timeOut) {
  QDeadlineTimer deadline(timeOut);
  for (;;) {
    ReadAvailable();
    for (int i = FConsumed; i < FLines.size(); ++i) {
      if (FTaken[i])
        continue;
      QStringList fields = FLines[i].split(u'\t');
      if (fields.first() != key)
        continue;
      FTaken[i] = true;
      while (FConsumed < FLines.size() && FTaken[FConsumed])
        ++FConsumed;
      fields.removeFirst();
      return fields;
    }
    if (deadline.hasExpired() || FProcess.state() == QProcess::NotRunning)
      return std::nullopt;
    QCoreApplication::processEvents();
    FProcess.waitForReadyRead(5);
  }
}

bool TLinkPeerProcess::Quiet(const QString& key, int timeOut) {
  return !Next(key, timeOut).has_value();
}
