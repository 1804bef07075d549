#include "foundation/fileversion.h"

#include "foundation/datetime.h"
#include "foundation/displayformat.h"
#include "foundation/version.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

TVSFixedFileInfo ProgramFixedFileInfo() {
  const QDate built = QDate::fromString(QString::fromLatin1(ProgramBuildDate), Qt::ISODate);
  const qint64 days = built.isValid() ? QDate(2000, 1, 1).daysTo(built) : 0;
  TVSFixedFileInfo info;
  info.FileVersionMS =
      static_cast<uint32_t>(ProgramVersionMajor) << 16 | static_cast<uint16_t>(ProgramVersionMinor);
  info.FileVersionLS = static_cast<uint32_t>(qBound<qint64>(0, days, qint64(0xFFFF))) << 16;
  info.ProductVersionMS = info.FileVersionMS;
  info.ProductVersionLS = info.FileVersionLS;
  return info;
}

bool GetFileFixedVersionInfo(const QString& fileName, TVSFixedFileInfo& info) {
  info = {};
  const QString program = QCoreApplication::applicationFilePath();
  if (program.isEmpty() || QFileInfo(fileName).canonicalFilePath() != QFileInfo(program).canonicalFilePath())
    return false;
  info = ProgramFixedFileInfo();
  return true;
}

QString FormatFileVersion(const TVSFixedFileInfo& info) {
  return QStringLiteral("%1.%2.%3.%4")
      .arg(HiWordOf(info.FileVersionMS))
      .arg(LoWordOf(info.FileVersionMS))
      .arg(HiWordOf(info.FileVersionLS))
      .arg(LoWordOf(info.FileVersionLS));
}

QString FormatBuildDate(const TVSFixedFileInfo& info) {
  const TDateTime moment =
      EncodeDate(2000, 1, 1) + HiWordOf(info.FileVersionLS) + LoWordOf(info.FileVersionLS) * 2.0 / 86400.0;
  return FormatDateTime(QStringLiteral("dd-MMM-yyyy hh:nn"), moment);
}
