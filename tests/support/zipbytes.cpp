#include "tests/support/zipbytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

QByteArray ZipBytes(const std::vector<std::pair<QByteArray, QByteArray>>& members) {
  QTemporaryDir dir;
  const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("archive.zip")));
  zipFile zip = zipOpen(path.constData(), APPEND_STATUS_CREATE);
  if (!zip)
    return {};
  for (const auto& [name, bytes] : members) {
    zipOpenNewFileInZip(zip, name.constData(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                        Z_DEFAULT_COMPRESSION);
    zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size()));
    zipCloseFileInZip(zip);
  }
  zipClose(zip, nullptr);
  QFile file(QFile::decodeName(path));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return file.readAll();
}
