#include "foundation/folderlisting.h"

#include <QDir>
#include <QFileInfo>

void ListFilesRecursive(const QString& folder, bool recurse, QStringList& list) {
  QString base = folder;
  if (!base.endsWith(u'/') && !base.endsWith(QDir::separator()))
    base += u'/';
  QDir dir(base);
  const QFileInfoList entries = dir.entryInfoList(
      QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
  for (const QFileInfo& entry : entries) {
    QString name = entry.fileName();
    if (name.startsWith(u'.') || entry.isSymLink())
      continue;
    if (entry.isDir()) {
      if (recurse)
        ListFilesRecursive(base + name, true, list);
    } else {
      list.append(base + name);
    }
  }
}
