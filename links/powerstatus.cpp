#include "links/powerstatus.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
#ifndef Q_OS_WIN
QString ReadPowerValue(const QDir& supply, const char* name) {
  QFile file(supply.filePath(QString::fromLatin1(name)));
  if (!file.open(QIODevice::ReadOnly))
    return QString();
  return QString::fromLatin1(file.readAll()).trimmed();
}
#endif
}  // namespace

bool ReadPowerStatus(TPowerStatus& status) {
  status = TPowerStatus();
#ifdef Q_OS_WIN
  SYSTEM_POWER_STATUS system;
  if (!GetSystemPowerStatus(&system))
    return false;
  status.Power = system.ACLineStatus;
  status.Battery = system.BatteryFlag;
  status.BatteryLife = system.BatteryLifePercent;
  return true;
#else
  const QDir root(QStringLiteral("/sys/class/power_supply"));
  const QStringList supplies = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  if (supplies.isEmpty())
    return false;
  bool battery = false;
  for (const QString& name : supplies) {
    const QDir supply(root.filePath(name));
    const QString type = ReadPowerValue(supply, "type");
    if (type == QLatin1String("Mains")) {
      bool ok = false;
      const int online = ReadPowerValue(supply, "online").toInt(&ok);
      if (ok)
        status.Power = online ? 1 : 0;
    } else if (type == QLatin1String("Battery") && !battery) {
      bool ok = false;
      const int capacity = ReadPowerValue(supply, "capacity").toInt(&ok);
      if (!ok)
        continue;
      battery = true;
      status.BatteryLife = capacity;
      status.Battery = capacity > 66 ? 1 : capacity < 5 ? 4 : capacity < 33 ? 2 : 0;
      if (ReadPowerValue(supply, "status") == QLatin1String("Charging"))
        status.Battery |= 8;
    }
  }
  if (!battery && status.Power != 255)
    status.Battery = 128;
  return true;
#endif
}
