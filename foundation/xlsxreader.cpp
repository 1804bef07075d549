#include "foundation/exceptions.h"
#include "foundation/xlsworkbook.h"

#include <QDateTime>
#include <QHash>
#include <QIODevice>
#include <QXmlStreamReader>

#include <unzip.h>

#include <algorithm>
#include <cmath>
#include <cstring>

// Our own .xlsx reader: minizip opens the package and every member is parsed by
// QXmlStreamReader straight from the inflating stream, so a large sheet is never held
// inflated in memory.
namespace {
constexpr int32_t MaxColumns = 16384;  // A to XFD
constexpr int32_t MaxRows = 1048576;
// Excel stores 1904-based serials 1462 days below the 1900-based ones.
constexpr double Days1904 = 1462;

[[noreturn]] void Damaged(const QString& what) {
  throw Exception(LoadStr(str::workbook::Damaged).arg(what));
}

// minizip reads the package from memory through these callbacks.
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

// The current member of an open package as a sequential device. It counts what it inflates
// and stops at the limits; the reason is kept for the caller, since the XML parser only
// sees the stream end early.
class TMemberDevice final : public QIODevice {
 public:
  TMemberDevice(unzFile zip, QString name, qint64 compressed, const TWorkbookLimits& limits)
      : FZip(zip), FName(std::move(name)), FCompressed(std::max<qint64>(1, compressed)), FLimits(limits) {
    open(QIODevice::ReadOnly);
  }
  bool isSequential() const override { return true; }
  const QString& Failure() const { return FFailure; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    if (!FFailure.isEmpty() || maxSize <= 0)
      return -1;
    const int n = unzReadCurrentFile(FZip, data, unsigned(std::min<qint64>(maxSize, 1 << 20)));
    if (n < 0) {
      FFailure = LoadStr(str::workbook::Damaged).arg(FName);
      return -1;
    }
    FInflated += n;
    if (FInflated > FLimits.MaxMemberBytes ||
        (FInflated > FLimits.MinRatioCheckBytes && FInflated / FCompressed > FLimits.MaxRatio)) {
      FFailure = LoadStr(str::workbook::TooLarge).arg(FName);
      return -1;
    }
    return n == 0 ? -1 : n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  unzFile FZip;
  QString FName;
  qint64 FCompressed;
  const TWorkbookLimits& FLimits;
  qint64 FInflated = 0;
  QString FFailure;
};

class TPackage {
 public:
  TPackage(const QByteArray& bytes, const TWorkbookLimits& limits) : FFile{&bytes}, FLimits(limits) {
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
      throw Exception(LoadStr(str::workbook::NoWorkbook));
  }
  ~TPackage() { unzClose(FZip); }
  TPackage(const TPackage&) = delete;
  TPackage& operator=(const TPackage&) = delete;

  // Parses the member with parse(xml); false when the package has no such member.
  template <typename TParse>
  bool Parse(const QString& name, TParse parse) {
    if (unzLocateFile(FZip, name.toUtf8().constData(), 2) != UNZ_OK)
      return false;
    unz_file_info info{};
    if (unzGetCurrentFileInfo(FZip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(FZip) != UNZ_OK)
      Damaged(name);
    struct TCloser {
      unzFile Zip;
      ~TCloser() { unzCloseCurrentFile(Zip); }
    } closer{FZip};
    TMemberDevice device(FZip, name, qint64(info.compressed_size), FLimits);
    QXmlStreamReader xml(&device);
    try {
      parse(xml);
    } catch (const Exception&) {
      if (!device.Failure().isEmpty())
        throw Exception(device.Failure());
      throw;
    }
    if (!device.Failure().isEmpty())
      throw Exception(device.Failure());
    if (xml.hasError())
      Damaged(name + QStringLiteral(": ") + xml.errorString());
    return true;
  }

 private:
  TMemoryFile FFile;
  const TWorkbookLimits& FLimits;
  unzFile FZip = nullptr;
};

// The next token; a document type declaration is refused (it could declare entities that
// expand without bound) and a parse error ends the member.
QXmlStreamReader::TokenType Next(QXmlStreamReader& xml, const QString& member) {
  const QXmlStreamReader::TokenType token = xml.readNext();
  if (token == QXmlStreamReader::DTD)
    throw Exception(LoadStr(str::workbook::DtdRefused).arg(member));
  if (token == QXmlStreamReader::Invalid)
    Damaged(member + QStringLiteral(": ") + xml.errorString());
  return token;
}

bool IsStart(const QXmlStreamReader& xml, const char* name) {
  return xml.tokenType() == QXmlStreamReader::StartElement && xml.name() == QLatin1String(name);
}
bool IsEnd(const QXmlStreamReader& xml, const char* name) {
  return xml.tokenType() == QXmlStreamReader::EndElement && xml.name() == QLatin1String(name);
}

// Workbook texts escape characters XML cannot carry (a carriage return among them) as
// _xHHHH_; "_x005F_" stands for the underscore itself.
QString DecodeEscapes(const QString& text) {
  if (!text.contains(QLatin1String("_x")))
    return text;
  QString decoded;
  decoded.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
      bool ok = false;
      const uint code = text.mid(i + 2, 4).toUInt(&ok, 16);
      if (ok) {
        decoded += QChar(char16_t(code));
        i += 6;
        continue;
      }
    }
    decoded += text[i];
  }
  return decoded;
}

// The text of the element the reader stands on (a shared string or an inline string): its
// runs joined, phonetic runs left out.
QString ReadRichText(QXmlStreamReader& xml, const QString& member) {
  QString text;
  int depth = 1;
  int phonetic = 0;
  bool inText = false;
  while (depth > 0 && !xml.atEnd()) {
    switch (Next(xml, member)) {
      case QXmlStreamReader::StartElement:
        ++depth;
        if (xml.name() == QLatin1String("rPh"))
          ++phonetic;
        else if (xml.name() == QLatin1String("t"))
          inText = true;
        break;
      case QXmlStreamReader::EndElement:
        --depth;
        if (xml.name() == QLatin1String("rPh"))
          --phonetic;
        else if (xml.name() == QLatin1String("t"))
          inText = false;
        break;
      case QXmlStreamReader::Characters:
        if (inText && phonetic == 0)
          text += xml.text();
        break;
      default:
        break;
    }
  }
  return DecodeEscapes(text);
}

// Whether a custom number format shows a date or a time: a d, m, y, h or s outside quoted
// texts, bracketed parts and escaped characters.
bool IsDateFormatCode(QStringView code) {
  bool quoted = false;
  bool bracketed = false;
  for (qsizetype i = 0; i < code.size(); ++i) {
    const QChar c = code[i];
    if (quoted) {
      quoted = c != u'"';
      continue;
    }
    if (bracketed) {
      bracketed = c != u']';
      continue;
    }
    if (c == u'"')
      quoted = true;
    else if (c == u'[')
      bracketed = true;
    else if (c == u'\\' || c == u'_' || c == u'*')
      ++i;  // the next character is shown as it is
    else {
      const char16_t lower = c.toLower().unicode();
      if (lower == u'd' || lower == u'm' || lower == u'y' || lower == u'h' || lower == u's')
        return true;
    }
  }
  return false;
}

bool IsBuiltInDateFormat(int id) {
  return (id >= 14 && id <= 22) || (id >= 45 && id <= 47);
}

struct TSheetEntry {
  QString Name;
  QString RelationId;
};

struct TBook {
  std::vector<TSheetEntry> Sheets;
  bool Date1904 = false;
};

bool IsTrue(QStringView text) {
  return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

TBook ReadBook(TPackage& package) {
  TBook book;
  const QString member = QStringLiteral("xl/workbook.xml");
  const bool found = package.Parse(member, [&](QXmlStreamReader& xml) {
    while (!xml.atEnd()) {
      if (Next(xml, member) != QXmlStreamReader::StartElement)
        continue;
      if (IsStart(xml, "workbookPr"))
        book.Date1904 = IsTrue(xml.attributes().value(QLatin1String("date1904")));
      else if (IsStart(xml, "sheet")) {
        TSheetEntry entry;
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
          if (attribute.name() == QLatin1String("name"))
            entry.Name = attribute.value().toString();
          else if (attribute.name() == QLatin1String("id"))
            entry.RelationId = attribute.value().toString();
        }
        book.Sheets.push_back(entry);
      }
    }
  });
  if (!found)
    throw Exception(LoadStr(str::workbook::NoWorkbook));
  return book;
}

// Member names of the workbook's relationships by id, resolved against "xl/".
QHash<QString, QString> ReadRelations(TPackage& package) {
  QHash<QString, QString> targets;
  const QString member = QStringLiteral("xl/_rels/workbook.xml.rels");
  package.Parse(member, [&](QXmlStreamReader& xml) {
    while (!xml.atEnd()) {
      if (Next(xml, member) != QXmlStreamReader::StartElement || !IsStart(xml, "Relationship"))
        continue;
      const QString target = xml.attributes().value(QLatin1String("Target")).toString();
      QStringList parts = target.startsWith(u'/') ? QStringList() : QStringList{QStringLiteral("xl")};
      for (const QString& part : target.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
          parts.isEmpty() ? void() : parts.removeLast();
        else if (part != QLatin1String("."))
          parts << part;
      }
      targets.insert(xml.attributes().value(QLatin1String("Id")).toString(), parts.join(u'/'));
    }
  });
  return targets;
}

QStringList ReadSharedStrings(TPackage& package) {
  QStringList strings;
  const QString member = QStringLiteral("xl/sharedStrings.xml");
  package.Parse(member, [&](QXmlStreamReader& xml) {
    while (!xml.atEnd())
      if (Next(xml, member) == QXmlStreamReader::StartElement && IsStart(xml, "si"))
        strings << ReadRichText(xml, member);
  });
  return strings;
}

// For every cell format (the s attribute of a cell) whether it shows a date.
std::vector<bool> ReadDateStyles(TPackage& package) {
  QHash<int, bool> custom;
  std::vector<bool> styles;
  const QString member = QStringLiteral("xl/styles.xml");
  package.Parse(member, [&](QXmlStreamReader& xml) {
    bool inCellFormats = false;
    while (!xml.atEnd()) {
      const auto token = Next(xml, member);
      if (IsStart(xml, "numFmt")) {
        const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
        custom.insert(id, IsDateFormatCode(xml.attributes().value(QLatin1String("formatCode"))));
      } else if (IsStart(xml, "cellXfs")) {
        inCellFormats = true;
      } else if (IsEnd(xml, "cellXfs")) {
        inCellFormats = false;
      } else if (inCellFormats && token == QXmlStreamReader::StartElement && IsStart(xml, "xf")) {
        const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
        styles.push_back(custom.contains(id) ? custom.value(id) : IsBuiltInDateFormat(id));
      }
    }
  });
  return styles;
}

// "B12" → column 1 and row 11; a part that is missing stays -1.
void ParseReference(QStringView reference, int32_t& column, int32_t& row) {
  column = -1;
  row = -1;
  qsizetype i = 0;
  int64_t c = 0;
  for (; i < reference.size(); ++i) {
    const char16_t ch = QChar(reference[i]).toUpper().unicode();
    if (ch < u'A' || ch > u'Z')
      break;
    c = std::min<int64_t>(c * 26 + (ch - u'A' + 1), int64_t(MaxColumns) + 1);
  }
  if (i > 0)
    column = int32_t(c - 1);
  int64_t r = 0;
  const qsizetype digits = i;
  for (; i < reference.size() && reference[i].isDigit(); ++i)
    r = std::min<int64_t>(r * 10 + reference[i].digitValue(), int64_t(MaxRows) + 1);
  if (i > digits)
    row = int32_t(r - 1);
}

double DaySerial(const QDateTime& moment) {
  const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), moment.timeSpec());
  return double(epoch.msecsTo(moment)) / 86400000.0;
}

class TSheetReader {
 public:
  TSheetReader(TXLSWorksheet& sheet, const QString& member, const QStringList& shared,
               const std::vector<bool>& dateStyles, bool date1904, qint64& cells,
               const TWorkbookLimits& limits)
      : FSheet(sheet),
        FMember(member),
        FShared(shared),
        FDateStyles(dateStyles),
        FDate1904(date1904),
        FCells(cells),
        FLimits(limits) {}

  void Read(QXmlStreamReader& xml) {
    while (!xml.atEnd()) {
      if (Next(xml, FMember) != QXmlStreamReader::StartElement)
        continue;
      if (IsStart(xml, "row")) {
        bool ok = false;
        const int32_t number = xml.attributes().value(QLatin1String("r")).toInt(&ok);
        FRow = ok ? number - 1 : FRow + 1;
        FColumn = -1;
      } else if (IsStart(xml, "c")) {
        ReadCell(xml);
      }
    }
  }

 private:
  void ReadCell(QXmlStreamReader& xml) {
    int32_t column = -1;
    int32_t row = -1;
    const QStringView reference = xml.attributes().value(QLatin1String("r"));
    ParseReference(reference, column, row);
    FColumn = column >= 0 ? column : FColumn + 1;
    if (row >= 0)
      FRow = row;
    if (FRow < 0 || FRow >= MaxRows || FColumn < 0 || FColumn >= MaxColumns)
      throw Exception(LoadStr(str::workbook::CellOutside).arg(reference.toString()));
    const QString type = xml.attributes().value(QLatin1String("t")).toString();
    const int style = xml.attributes().value(QLatin1String("s")).toInt();
    bool formula = false;
    bool hasValue = false;
    QString value;
    QString inlineText;
    while (!xml.atEnd()) {
      const auto token = Next(xml, FMember);
      if (token == QXmlStreamReader::EndElement && IsEnd(xml, "c"))
        break;
      if (token != QXmlStreamReader::StartElement)
        continue;
      if (IsStart(xml, "f")) {
        formula = true;
        xml.skipCurrentElement();
      } else if (IsStart(xml, "v")) {
        hasValue = true;
        value = xml.readElementText(QXmlStreamReader::SkipChildElements);
      } else if (IsStart(xml, "is")) {
        hasValue = true;
        inlineText = ReadRichText(xml, FMember);
      } else {
        xml.skipCurrentElement();
      }
    }
    if (xml.hasError())
      return;  // the package reports it
    if (++FCells > FLimits.MaxCells)
      throw Exception(LoadStr(str::workbook::TooManyCells));
    FSheet.SetCell(FColumn, FRow, MakeValue(type, style, formula, hasValue, value, inlineText));
  }

  TCellValue MakeValue(const QString& type, int style, bool formula, bool hasValue, const QString& value,
                       const QString& inlineText) const {
    TCellValue cell;
    if (!hasValue) {
      cell.Kind = TCellKind::Blank;
      return cell;
    }
    if (type == QLatin1String("s")) {
      bool ok = false;
      const int index = value.trimmed().toInt(&ok);
      cell.Kind = TCellKind::Text;
      cell.Text = ok && index >= 0 && index < FShared.size() ? FShared[index] : QString();
    } else if (type == QLatin1String("inlineStr")) {
      cell.Kind = TCellKind::Text;
      cell.Text = inlineText;
    } else if (type == QLatin1String("str")) {
      cell.Kind = formula ? TCellKind::TextFormula : TCellKind::Text;
      cell.Text = DecodeEscapes(value);
    } else if (type == QLatin1String("b")) {
      cell.Kind = formula ? TCellKind::BooleanFormula : TCellKind::Boolean;
      cell.Boolean = value.trimmed() == QLatin1String("1");
    } else if (type == QLatin1String("e")) {
      cell.Kind = formula ? TCellKind::ErrorFormula : TCellKind::Error;
      cell.Text = value;
    } else if (type == QLatin1String("d")) {
      // An ISO 8601 date stored as text; it is a date whatever its style says.
      QDateTime moment = QDateTime::fromString(value.trimmed(), Qt::ISODateWithMs);
      if (!moment.isValid())
        moment = QDateTime(QDate::fromString(value.trimmed(), Qt::ISODate), QTime(0, 0));
      if (!moment.isValid()) {
        cell.Kind = TCellKind::Text;
        cell.Text = value;
      } else {
        moment.setTimeSpec(Qt::UTC);
        cell.Kind = formula ? TCellKind::NumericFormula : TCellKind::Number;
        cell.Number = DaySerial(moment);
        cell.Date = true;
      }
    } else {
      bool ok = false;
      const double number = value.trimmed().toDouble(&ok);
      if (!ok || !std::isfinite(number)) {
        cell.Kind = TCellKind::Error;
        cell.Text = value;
        return cell;
      }
      cell.Kind = formula ? TCellKind::NumericFormula : TCellKind::Number;
      cell.Number = number;
      cell.Date = style >= 0 && size_t(style) < FDateStyles.size() && FDateStyles[size_t(style)];
      if (cell.Date && FDate1904)
        cell.Number += Days1904;
    }
    return cell;
  }

  TXLSWorksheet& FSheet;
  const QString& FMember;
  const QStringList& FShared;
  const std::vector<bool>& FDateStyles;
  bool FDate1904;
  qint64& FCells;
  const TWorkbookLimits& FLimits;
  int32_t FRow = -1;
  int32_t FColumn = -1;
};
}  // namespace

void ReadXlsxWorkbook(const QByteArray& bytes, TXLSWorkbook& workbook, const TWorkbookLimits& limits) {
  TPackage package(bytes, limits);
  const TBook book = ReadBook(package);
  workbook.SetDate1904(book.Date1904);
  const QHash<QString, QString> relations = ReadRelations(package);
  const QStringList shared = ReadSharedStrings(package);
  const std::vector<bool> dateStyles = ReadDateStyles(package);
  qint64 cells = 0;
  for (size_t i = 0; i < book.Sheets.size(); ++i) {
    TXLSWorksheet& sheet = workbook.AddSheet(book.Sheets[i].Name);
    // Without relationships the sheets are found where writers put them.
    const QString member =
        relations.value(book.Sheets[i].RelationId, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1));
    TSheetReader reader(sheet, member, shared, dateStyles, book.Date1904, cells, limits);
    // A sheet whose part is missing reads as an empty sheet.
    package.Parse(member, [&](QXmlStreamReader& xml) { reader.Read(xml); });
  }
}
