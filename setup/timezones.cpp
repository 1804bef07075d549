#include "setup/timezones.h"

#include <QDateTime>
#include <QTimeZone>
#include <set>

std::vector<TTimeZoneInfo> SystemTimeZones() {
  std::vector<TTimeZoneInfo> zones;
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // Qt lists the zones by IANA id; each Windows id is taken once, in sorted order. Some
  // systems leave the "Etc/" zones out of that list: UTC and the computer's own zone are
  // always there.
  std::set<QByteArray> windowsIds{QByteArrayLiteral("UTC")};
  QList<QByteArray> ianaIds = QTimeZone::availableTimeZoneIds();
  ianaIds << QTimeZone::systemTimeZoneId();
  for (const QByteArray& ianaId : ianaIds)
    if (const QByteArray windowsId = QTimeZone::ianaIdToWindowsId(ianaId); !windowsId.isEmpty())
      windowsIds.insert(windowsId);
  for (const QByteArray& windowsId : windowsIds) {
    const QTimeZone zone(QTimeZone::windowsIdToDefaultIanaId(windowsId));
    if (!zone.isValid())
      continue;
    const int32_t minutes = zone.standardTimeOffset(now) / 60;
    const QString id = QString::fromLatin1(windowsId);
    const int32_t magnitude = std::abs(minutes);
    TTimeZoneInfo info;
    info.KeyName = id;
    info.StandardName = id;
    info.Bias = -minutes;
    info.DisplayName = QStringLiteral("(UTC%1%2:%3) ")
                           .arg(QChar(minutes < 0 ? u'-' : u'+'))
                           .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
                           .arg(magnitude % 60, 2, 10, QLatin1Char('0')) +
                       id;
    zones.push_back(info);
  }
  return zones;
}

QString CurrentTimeZoneName() {
  return QString::fromLatin1(QTimeZone::ianaIdToWindowsId(QTimeZone::systemTimeZoneId()));
}
