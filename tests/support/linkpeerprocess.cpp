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
  if (!FProcess.Start(python, arguments)) {
    FError = FProcess.Error();
    return;
  }
  QDeadlineTimer deadline(15000);
  while (!FProcess.CanReadLine() && !deadline.hasExpired() && FProcess.Running())
    FProcess.Pump(100);
  FProcess.Pump(0);
  const QString first = QString::fromUtf8(FProcess.ReadLine()).trimmed();
  if (!first.startsWith(QLatin1String("PORT "))) {
    FError = first + QString::fromUtf8(FProcess.ReadAllError());
    return;
  }
  FPort = quint16(first.mid(5).toUInt());
}

TLinkPeerProcess::~TLinkPeerProcess() = default;

void TLinkPeerProcess::Command(const QString& line) {
  FProcess.Write((line + u'\n').toUtf8());
}

void TLinkPeerProcess::ReadAvailable() {
  FProcess.Pump(0);
  while (FProcess.CanReadLine()) {
    FLines << QString::fromUtf8(FProcess.ReadLine());
    FTaken << false;
  }
}

std::optional<QStringList> TLinkPeerProcess::Next(const QString& key, int timeOut) {
  QDeadlineTimer deadline(timeOut);
  for (;;) {
    // Read after looking: what a peer wrote before it ended is still read.
    const bool running = FProcess.Running();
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
    if (deadline.hasExpired() || !running)
      return std::nullopt;
    QCoreApplication::processEvents();
    FProcess.Pump(5);
  }
}

bool TLinkPeerProcess::Quiet(const QString& key, int timeOut) {
  return !Next(key, timeOut).has_value();
}
