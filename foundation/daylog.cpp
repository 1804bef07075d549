#include "foundation/daylog.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/fileutils.h"
#include "foundation/programcontext.h"
#include "foundation/win1252.h"

#include <QDir>
#include <QFile>

const IClock& TDayLog::Clock() const {
  return FClock ? *FClock : *Program().Clock;
}

void TDayLog::Start(const QString& folder) {
  QDir().mkpath(folder);
  QString path = folder;
  if (!path.isEmpty() && !path.endsWith(u'/'))
    path += u'/';
  FFileName = path + FormatDateTime(QStringLiteral("yyyymmdd"), Clock().Now()) + QStringLiteral(".log");
  FOn = true;
}

void TDayLog::Write(const QString& text) const {
  if (!FOn)
    return;
  QFile file(FFileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
    return;
  const QString line =
      FormatDateTime(QStringLiteral("yyyy/mm/dd hh:nn:ss.zzz"), Clock().Now()) + QStringLiteral(": ") + text;
  file.write(ToWin1252(line) + "\r\n");
}

TDayLog& DayLog() {
  static TDayLog log;
  return log;
}

void StartLogging() {
  DayLog().Start(GetCommonAppDataFolder() + QStringLiteral("Log/"));
}

void WriteLog(const QString& text) {
  DayLog().Write(text);
}
