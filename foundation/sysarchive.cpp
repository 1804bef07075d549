#include "foundation/sysarchive.h"

#include "foundation/archive.h"
#include "foundation/programcontext.h"

#include <QBuffer>
#include <QStringDecoder>

QString SysArchiveFilename() {
  return Program().ProgramFolder + QStringLiteral("JXSYS.DAT");
}

bool ReadSysArchiveMember(const QString& AMemberName, QByteArray& ABytes) {
  TArchive archive;
  archive.Open(SysArchiveFilename());
  const int index = archive.FilenameToIndex(AMemberName);
  if (index < 0)
    return false;
  QBuffer buffer(&ABytes);
  buffer.open(QIODevice::WriteOnly);
  archive.ExtractFileToStream(buffer, index);
  return true;
}

void LoadStreamFromSysArchive(QIODevice& AStream, const QString& AMemberName) {
  TArchive archive;
  archive.Open(SysArchiveFilename());
  const int index = archive.FilenameToIndex(AMemberName);
  if (index < 0)
    return;
  archive.ExtractFileToStream(AStream, index);
  AStream.seek(0);
}

void LoadStringsFromSysArchive(QStringList& AStrings, const QString& AMemberName) {
  QByteArray bytes;
  AStrings.clear();
  if (!ReadSysArchiveMember(AMemberName, bytes))
    return;
  if (bytes.startsWith("\xEF\xBB\xBF"))
    bytes.remove(0, 3);
  const QString text = QString::fromUtf8(bytes);
  // Line breaks CR LF, LF or CR; a break at the very end starts no further line.
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      AStrings.append(text.mid(start, i - start));
      if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
        ++i;
      start = i + 1;
    }
  }
  if (start < text.size())
    AStrings.append(text.mid(start));
}

bool VerifyArchive(const QString& AArchiveFilename) {
  TArchive archive;
  archive.Open(AArchiveFilename);
  bool ok = true;
  for (int i = 0; i < archive.FAT().Count(); ++i) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    try {
      archive.ExtractFileToStream(buffer, i);
      if (bytes.size() != archive.FAT().GetFATEntry(i)->Size)
        ok = false;
    } catch (const std::exception&) {
      ok = false;
    }
  }
  return ok;
}
