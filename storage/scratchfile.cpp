#include "storage/scratchfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

QString ReserveScratchName(const QString& folder, const QString& suffix) {
  QTemporaryFile file(QDir(folder).filePath(QStringLiteral(".jxrestore-XXXXXX") + suffix));
  file.setAutoRemove(false);
  if (!file.open())
    return QString();
  return file.fileName();
}

TScratchFile::~TScratchFile() {
  if (!FFileName.isEmpty())
    QFile::remove(FFileName);
}
