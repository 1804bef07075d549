#include "foundation/xlsxsheet.h"

#include "foundation/exceptions.h"

#include <QFile>
#include <QXmlStreamReader>

#include <unzip.h>

#include <algorithm>
#include <cstring>

namespace {
// A workbook member larger than this is refused rather than unpacked into memory.
constexpr qint64 MaxMemberSize = 64 * 1024 * 1024;
// Cells beyond this column or row are refused: a hostile sheet could name cell XFD1048576.
constexpr int32_t MaxColumns = 16384;
constexpr int32_t MaxRows = 1048576;

// minizip reads the workbook from memory through these callbacks.
struct TMemoryFile {
  const QByteArray* Bytes;
  qint64 Position = 0;
};

voidpf ZCALLBACK MemOpen(voidpf opaque, const char*, int) {
  return opaque;
}
uLong ZCALLBACK MemRead(voidpf, voidpf stream, void* buf, uLong size) {
  auto* file = static_cast<TMemoryFile*>(stream);
  const qint64 available = std::max<qint64>(0, file->Bytes->size() - file->Position);
  const qint64 n = std::min<qint64>(available, qint64(size));
  if (n > 0)
    std::memcpy(buf, file->Bytes->constData() + file->Position, size_t(n));
  file->Position += n;
  return uLong(n);
}
uLong ZCALLBACK MemWrite(voidpf, voidpf, const void*, uLong) {
  return 0;
}
long ZCALLBACK MemTell(voidpf, voidpf stream) {
  return long(static_cast<TMemoryFile*>(stream)->Position);
}
long ZCALLBACK MemSeek(voidpf, voidpf stream, uLong offset, int origin) {
  auto* file = static_cast<TMemoryFile*>(stream);
  qint64 base = 0;
  if (origin == ZLIB_FILEFUNC_SEEK_CUR)
    base = file->Position;
  else if (origin == ZLIB_FILEFUNC_SEEK_END)
    base = file->Bytes->size();
  const qint64 target = base + qint64(offset);
  if (target < 0 || target > file->Bytes->size())
    return -1;
  file->Position = target;
  return 0;
}
int ZCALLBACK MemClose(voidpf, voidpf) {
  return 0;
}
int ZCALLBACK MemError(voidpf, voidpf) {
  return 0;
}

[[noreturn]] void Damaged(const QString& what) {
  throw Exception(LoadStr(str::xlsx::DamagedWorkbook).arg(what));
}

class TZip {
 public:
  explicit TZip(const QByteArray& bytes) : FFile{&bytes} {
    zlib_filefunc_def functions{};
    functions.zopen_file = MemOpen;
    functions.zread_file = MemRead;
    functions.zwrite_file = MemWrite;
    functions.ztell_file = MemTell;
    functions.zseek_file = MemSeek;
    functions.zclose_file = MemClose;
    functions.zerror_file = MemError;
    functions.opaque = &FFile;
    FZip = unzOpen2(nullptr, &functions);
    if (!FZip)
      throw Exception(LoadStr(str::xlsx::NotAWorkbook));
  }
  ~TZip() { unzClose(FZip); }
  TZip(const TZip&) = delete;
  TZip& operator=(const TZip&) = delete;

  // The member's bytes; empty when the workbook has no such member.
  bool Read(const QString& name, QByteArray& bytes) {
    if (unzLocateFile(FZip, name.toUtf8().constData(), 2) != UNZ_OK)
      return false;
    unz_file_info info{};
    if (unzGetCurrentFileInfo(FZip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
      Damaged(name);
    if (qint64(info.uncompressed_size) > MaxMemberSize)
      Damaged(name);
    if (unzOpenCurrentFile(FZip) != UNZ_OK)
      Damaged(name);
    bytes.clear();
    char buffer[16384];
    int n = 0;
    while ((n = unzReadCurrentFile(FZip, buffer, sizeof buffer)) > 0) {
      bytes.append(buffer, n);
      if (bytes.size() > MaxMemberSize)
        break;
    }
    const int closed = unzCloseCurrentFile(FZip);
    if (n < 0 || closed != UNZ_OK || bytes.size() > MaxMemberSize)
      Damaged(name);
    return true;
  }

 private:
  TMemoryFile FFile;
  unzFile FZip = nullptr;
};

void CheckXml(const QXmlStreamReader& xml, const QString& member) {
  if (xml.hasError())
    Damaged(member + QStringLiteral(": ") + xml.errorString());
}

// The member of the first worksheet, from the workbook's sheet list and its relationships.
QString FirstSheetMember(TZip& zip) {
  const QString fallback = QStringLiteral("xl/worksheets/sheet1.xml");
  QByteArray workbook;
  if (!zip.Read(QStringLiteral("xl/workbook.xml"), workbook))
    throw Exception(LoadStr(str::xlsx::NotAWorkbook));
  QString relationId;
  {
    QXmlStreamReader xml(workbook);
    while (!xml.atEnd() && relationId.isEmpty()) {
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sheet"))
        for (const QXmlStreamAttribute& attribute : xml.attributes())
          if (attribute.name() == QLatin1String("id"))
            relationId = attribute.value().toString();
    }
    CheckXml(xml, QStringLiteral("xl/workbook.xml"));
  }
  QByteArray relations;
  if (relationId.isEmpty() || !zip.Read(QStringLiteral("xl/_rels/workbook.xml.rels"), relations))
    return fallback;
  QXmlStreamReader xml(relations);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Relationship") ||
        xml.attributes().value(QLatin1String("Id")) != relationId)
      continue;
    QString target = xml.attributes().value(QLatin1String("Target")).toString();
    if (target.startsWith(u'/'))
      return target.mid(1);
    return QStringLiteral("xl/") + target;
  }
  CheckXml(xml, QStringLiteral("xl/_rels/workbook.xml.rels"));
  return fallback;
}

// The text of the element the reader stands on: every <t> inside it, phonetic runs left out.
QString ReadRichText(QXmlStreamReader& xml) {
  QString text;
  int depth = 1;
  bool phonetic = false;
  while (depth > 0 && !xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement:
        ++depth;
        if (xml.name() == QLatin1String("rPh"))
          phonetic = true;
        else if (xml.name() == QLatin1String("t") && !phonetic) {
          // Reading the text consumes the element's end as well.
          text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
          --depth;
        }
        break;
      case QXmlStreamReader::EndElement:
        --depth;
        if (xml.name() == QLatin1String("rPh"))
          phonetic = false;
        break;
      default:
        break;
    }
  }
  return text;
}

QStringList ReadSharedStrings(TZip& zip) {
  QStringList strings;
  QByteArray bytes;
  if (!zip.Read(QStringLiteral("xl/sharedStrings.xml"), bytes))
    return strings;
  QXmlStreamReader xml(bytes);
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si"))
      strings << ReadRichText(xml);
  CheckXml(xml, QStringLiteral("xl/sharedStrings.xml"));
  return strings;
}

// "B12" → column 1; -1 without letters.
int32_t ColumnOf(QStringView reference) {
  int32_t column = 0;
  int32_t letters = 0;
  for (QChar c : reference) {
    if (c >= u'A' && c <= u'Z')
      column = column * 26 + (c.unicode() - u'A' + 1);
    else if (c >= u'a' && c <= u'z')
      column = column * 26 + (c.unicode() - u'a' + 1);
    else
      break;
    if (++letters > 3)
      return MaxColumns;
  }
  return letters == 0 ? -1 : column - 1;
}
}  // namespace

TXlsxSheet TXlsxSheet::FromFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw Exception(LoadStr(str::xlsx::NotAWorkbook));
  return FromBytes(file.readAll());
}

TXlsxSheet TXlsxSheet::FromBytes(const QByteArray& workbook) {
  TZip zip(workbook);
  const QString member = FirstSheetMember(zip);
  const QStringList shared = ReadSharedStrings(zip);
  QByteArray bytes;
  if (!zip.Read(member, bytes))
    Damaged(member);

  TXlsxSheet sheet;
  QXmlStreamReader xml(bytes);
  int32_t row = -1;
  int32_t column = -1;
  QString type;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement)
      continue;
    const QStringView name = xml.name();
    if (name == QLatin1String("row")) {
      bool ok = false;
      const int32_t number = xml.attributes().value(QLatin1String("r")).toInt(&ok);
      row = ok ? number - 1 : row + 1;
      column = -1;
    } else if (name == QLatin1String("c")) {
      const int32_t at = ColumnOf(xml.attributes().value(QLatin1String("r")));
      column = at >= 0 ? at : column + 1;
      type = xml.attributes().value(QLatin1String("t")).toString();
      if (row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns)
        Damaged(member);
      if (int32_t(sheet.FRows.size()) <= row)
        sheet.FRows.resize(size_t(row) + 1);
      QStringList& cells = sheet.FRows[size_t(row)];
      while (cells.size() <= column)
        cells << QString();
    } else if (name == QLatin1String("v") && row >= 0 && column >= 0) {
      QString value = xml.readElementText();
      if (type == QLatin1String("s")) {
        bool ok = false;
        const int32_t index = value.toInt(&ok);
        value = ok && index >= 0 && index < shared.size() ? shared[index] : QString();
      }
      sheet.FRows[size_t(row)][column] = value;
    } else if (name == QLatin1String("is") && row >= 0 && column >= 0) {
      sheet.FRows[size_t(row)][column] = ReadRichText(xml);
    }
  }
  CheckXml(xml, member);
  return sheet;
}

QString TXlsxSheet::Cell(int32_t row, int32_t column) const {
  if (row < 0 || row >= int32_t(FRows.size()))
    return QString();
  const QStringList& cells = FRows[size_t(row)];
  return column >= 0 && column < cells.size() ? cells[column] : QString();
}

const QStringList& TXlsxSheet::Row(int32_t row) const {
  static const QStringList empty;
  return row >= 0 && row < int32_t(FRows.size()) ? FRows[size_t(row)] : empty;
}
