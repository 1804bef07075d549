#include "model/kernel/sysarchiveresources.h"

#include "foundation/sysarchive.h"

QStringList TSysArchiveResources::Lines(const QString& memberName) {
  QStringList lines;
  LoadStringsFromSysArchive(lines, memberName);
  return lines;
}
