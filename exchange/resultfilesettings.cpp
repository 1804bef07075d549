#include "exchange/resultfilesettings.h"

#include "foundation/exceptions.h"
#include "foundation/fileutils.h"
#include "foundation/win1252.h"
#include "storage/settings.h"

#include <QSaveFile>

TResultFileSettings ReadResultFileSettings(TSettings& settings, TDateTime now) {
  TResultFileSettings values;
  values.TournamentNr = settings.GetSettingString(QStringLiteral("TournamentNr"), QString());
  values.Tournament = settings.GetSettingString(QStringLiteral("Tournament"), QString());
  values.WeekOf = settings.GetSettingFloat(QStringLiteral("WeekOf"), now);
  return values;
}

void SaveAnsiLines(const QString& fileName, const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines)
    bytes += ToWin1252(line) + "\r\n";
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw Exception(LoadStr(str::files::CannotWrite).arg(fileName, file.errorString()));
}

QString DottedDate(TDateTime value) {
  int year = 0, month = 0, day = 0;
  DecodeDate(value, year, month, day);
  return QStringLiteral("%1.%2.%3")
      .arg(day, 2, 10, QLatin1Char('0'))
      .arg(month, 2, 10, QLatin1Char('0'))
      .arg(year, 4, 10, QLatin1Char('0'));
}
