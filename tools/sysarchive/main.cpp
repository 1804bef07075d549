// jx_sysarchive <source folder> <archive file>
// Packs every file below the source folder (except the build description) into a new archive.
// Member names are the relative paths with backslashes, in a fixed order, so the same
// sources always give the same archive.
#include "foundation/archive.h"
#include "foundation/exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <cstdio>

namespace {
// Pictures that are already compressed are stored; everything else gets the default mode.
TCompressMode ModeFor(const QString& name) {
  const QString suffix = QFileInfo(name).suffix().toLower();
  if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("png") ||
      suffix == QLatin1String("xlsx"))
    return cmStore;
  return cmGood;
}
}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: jx_sysarchive <source folder> <archive file>\n");
    return 2;
  }
  const QDir source(args.at(1));
  const QString target = args.at(2);
  QStringList members;
  QDirIterator it(source.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString relative = source.relativeFilePath(it.next());
    if (relative != QLatin1String("CMakeLists.txt"))
      members.append(relative);
  }
  members.sort();
  try {
    QDir().mkpath(QFileInfo(target).absolutePath());
    TArchive archive;
    archive.New(target);
    for (const QString& relative : members) {
      archive.CompressMode = ModeFor(relative);
      QString name = relative;
      archive.AddFile(source.absolutePath(), name.replace(QLatin1Char('/'), QLatin1Char('\\')));
    }
    archive.ProcessChanges();
    std::printf("%s: %d members, %lld bytes\n", qPrintable(QDir::toNativeSeparators(target)),
                archive.FAT().Count(), static_cast<long long>(archive.FileSize()));
  } catch (const Exception& e) {
    std::fprintf(stderr, "jx_sysarchive: %s\n", qPrintable(e.Message()));
    return 1;
  }
  return 0;
}
