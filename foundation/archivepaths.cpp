#include "foundation/archivepaths.h"

#include "foundation/exceptions.h"

QString AddTrailingBackslash(const QString& APath) {
  if (APath.isEmpty() || APath.endsWith(QLatin1Char('\\')))
    return APath;
  return APath + QLatin1Char('\\');
}

QString RemoveLeadingBackslash(const QString& APath) {
  return APath.startsWith(QLatin1Char('\\')) ? APath.mid(1) : APath;
}

QString RemoveTrailingBackslash(const QString& APath) {
  if (APath.size() >= 256)
    throw ERangeError(QStringLiteral("Range check error"));
  if (APath.size() < 3 || !APath.endsWith(QLatin1Char('\\')) ||
      APath.at(APath.size() - 2) == QLatin1Char(':'))
    return APath;
  return APath.left(APath.size() - 1);
}

QString PadRight(const QString& AText, int AWidth) {
  return AText.leftJustified(AWidth, QLatin1Char(' '));
}

QString PadLeft(const QString& AText, int AWidth) {
  return AText.rightJustified(AWidth, QLatin1Char(' '));
}

int LastPathSeparator(const QString& AName) {
  return qMax(AName.lastIndexOf(QLatin1Char('/')), AName.lastIndexOf(QLatin1Char('\\')));
}
