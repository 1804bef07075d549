#pragma once

#include <unzip.h>
#include <QByteArray>
#include <QFile>
#include <QString>

// One member of a zip file (an .xlsx workbook) read with minizip; empty when missing.
inline QByteArray ZipMember(const QString& zip, const char* member) {
  unzFile archive = unzOpen(QFile::encodeName(zip).constData());
  if (!archive)
    return {};
  QByteArray data;
  if (unzLocateFile(archive, member, 0) == UNZ_OK && unzOpenCurrentFile(archive) == UNZ_OK) {
    char buffer[4096];
    int n;
    while ((n = unzReadCurrentFile(archive, buffer, sizeof buffer)) > 0)
      data.append(buffer, n);
    unzCloseCurrentFile(archive);
  }
  unzClose(archive);
  return data;
}
