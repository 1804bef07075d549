#include "foundation/systeminfo.h"

#include "foundation/exceptions.h"
#include "foundation/programcontext.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QSettings>
#include <QSysInfo>
#include <QUuid>

namespace {
constexpr qsizetype MaxNameLength = 256;

// Makes the identifier ours alone: another program hashing the same machine id with
// another key gets an unrelated value, so the two cannot be linked.
const QByteArray MachineGuidKey = QByteArrayLiteral("Korvelia tournament desk: machine identifier v1");

QByteArray SystemMachineId() {
#ifdef Q_OS_WIN
  QSettings registry(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Cryptography"),
                     QSettings::Registry64Format);
  return registry.value(QStringLiteral("MachineGuid")).toString().toUtf8();
#else
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    QFile file(QString::fromLatin1(path));
    if (file.open(QIODevice::ReadOnly)) {
      const QByteArray id = file.readAll().trimmed();
      if (!id.isEmpty())
        return id;
    }
  }
  return {};
#endif
}
}  // namespace

QString GetComputerNameStr() {
  return QSysInfo::machineHostName().left(MaxNameLength);
}

QString GetUserNameStr() {
  QString name = qEnvironmentVariable("USER");
  if (name.isEmpty())
    name = qEnvironmentVariable("USERNAME");
  if (name.isEmpty())
    name = qEnvironmentVariable("LOGNAME");
  return name.left(MaxNameLength);
}

QString GetApplicationTitle() {
  return Program().ProductTitle;
}

QString MachineGuidFrom(const QByteArray& machineId, QSettings& settings) {
  if (!machineId.isEmpty()) {
    const QByteArray mac =
        QMessageAuthenticationCode::hash(machineId, MachineGuidKey, QCryptographicHash::Sha256);
    return QUuid::fromRfc4122(mac.left(16)).toString(QUuid::WithoutBraces);
  }
  const QString key = QStringLiteral("MachineGuid");
  QString guid = settings.value(key).toString();
  if (guid.isEmpty()) {
    settings.setValue(key, QUuid::createUuid().toString(QUuid::WithoutBraces).toLower());
    settings.sync();
    // A value that could not be stored would change with every run.
    if (settings.status() == QSettings::NoError)
      guid = settings.value(key).toString();
  }
  if (guid.isEmpty())
    throw Exception(LoadStr(str::systeminfo::NoMachineGuid));
  return guid;
}

QString GetMachineGuid() {
  QSettings settings(QStringLiteral("Korvelia"), QStringLiteral("Machine"));
  return MachineGuidFrom(SystemMachineId(), settings);
}

QString GetSystemErrorText(int code, const QString& argument) {
  QString text = qt_error_string(code);
  text.replace(QStringLiteral("%1"), argument);
  qsizetype end = text.size();
  while (end > 0 && (text[end - 1].isSpace() || text[end - 1].category() == QChar::Other_Control ||
                     text[end - 1] == u'.'))
    --end;
  text.truncate(end);
  return text;
}
