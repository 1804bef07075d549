#include "foundation/fileutils.h"

#include "foundation/exceptions.h"
#include "foundation/systeminfo.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
QString WithSeparator(const QString& folder) {
  return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString CreatedFolder(const QString& folder) {
  QDir().mkpath(folder);
  return folder;
}
}  // namespace

QString GetSpecialFolderPath(int csidl) {
  QString path;
  switch (csidl) {
    case CSIDL_PERSONAL:
      path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
      break;
    case CSIDL_COMMON_APPDATA:
      path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
      break;
    default:
      break;
  }
  while (path.size() > 1 && path.endsWith(u'/'))
    path.chop(1);
  return path;
}

QString GetTempDirectory() {
  return WithSeparator(QDir::tempPath());
}

QString GetCompanyDataFolder() {
  return CreatedFolder(WithSeparator(GetSpecialFolderPath(CSIDL_COMMON_APPDATA)) +
                       QStringLiteral("Korvelia/"));
}

QString GetCommonAppDataFolder() {
  const QString title = GetApplicationTitle();
  if (title.isEmpty())
    return GetCompanyDataFolder();
  return CreatedFolder(GetCompanyDataFolder() + title + u'/');
}

void CopyFileStream(const QString& source, const QString& target) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly))
    throw Exception(LoadStr(str::files::CannotOpen).arg(source, in.errorString()));
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly))
    throw Exception(LoadStr(str::files::CannotCreate).arg(target, out.errorString()));
  constexpr qint64 PieceSize = 1048576;
  QByteArray piece;
  while (!in.atEnd()) {
    piece = in.read(PieceSize);
    if (piece.isEmpty() && in.error() != QFileDevice::NoError)
      throw Exception(LoadStr(str::files::CannotRead).arg(source, in.errorString()));
    if (out.write(piece) != piece.size())
      throw Exception(LoadStr(str::files::CannotWrite).arg(target, out.errorString()));
  }
  if (!out.commit())
    throw Exception(LoadStr(str::files::CannotWrite).arg(target, out.errorString()));
}
