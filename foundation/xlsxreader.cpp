#include "foundation/exceptions.h"
#include "foundation/xlsworkbook.h"
#include "foundation/xlsxpackage.h"

#include <QDateTime>
#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

// Our own .xlsx reader: the SpreadsheetML of a package's parts, read into a TXLSWorkbook.
namespace {
// Excel stores 1904-based serials 1462 days below the 1900-based ones.
constexpr double Days1904 = 1462;

// Workbook texts escape characters XML cannot carry (a carriage return among them) as
// _xHHHH_; "_x005F_" stands for the underscore itself. Decoded in place, as the text only
// shrinks: a text of many megabytes is not held twice.
void DecodeEscapes(QString& text) {
  if (!text.contains(QLatin1String("_x")))
    return;
  QChar* out = text.data();
  const QChar* in = out;
  const QChar* end = in + text.size();
  qsizetype kept = 0;
  while (in < end) {
    if (*in == u'_' && end - in > 6 && in[1] == u'x' && in[6] == u'_') {
      bool ok = false;
      const uint code = QStringView(in + 2, 4).toUInt(&ok, 16);
      if (ok) {
        out[kept++] = QChar(char16_t(code));
        in += 7;
        continue;
      }
    }
    out[kept++] = *in++;
  }
  text.truncate(kept);
}

// The text of the element the reader stands on (a shared string or an inline string): its
// runs joined, phonetic runs left out. False, with the text unfinished, as soon as its runs
// hold more than maxLength characters.
bool ReadRichText(TXlsxPart& part, qint64 maxLength, QString& text) {
  text.clear();
  int depth = 1;
  int phonetic = 0;
  bool inText = false;
  while (depth > 0 && !part.AtEnd()) {
    switch (part.Next()) {
      case QXmlStreamReader::StartElement:
        ++depth;
        if (part.Xml().name() == QLatin1String("rPh"))
          ++phonetic;
        else if (part.Xml().name() == QLatin1String("t"))
          inText = true;
        break;
      case QXmlStreamReader::EndElement:
        --depth;
        if (part.Xml().name() == QLatin1String("rPh"))
          --phonetic;
        else if (part.Xml().name() == QLatin1String("t"))
          inText = false;
        break;
      case QXmlStreamReader::Characters:
        if (inText && phonetic == 0) {
          if (text.size() + part.Xml().text().size() > maxLength)
            return false;
          text += part.Xml().text();
        }
        break;
      default:
        break;
    }
  }
  DecodeEscapes(text);
  return true;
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

TBook ReadBook(TXlsxPackage& package, const TWorkbookLimits& limits) {
  TBook book;
  const bool found = package.Parse(QStringLiteral("xl/workbook.xml"), [&](TXlsxPart& part) {
    while (!part.AtEnd()) {
      if (part.Next() != QXmlStreamReader::StartElement)
        continue;
      if (part.IsStart("workbookPr")) {
        book.Date1904 = IsTrue(part.Xml().attributes().value(QLatin1String("date1904")));
      } else if (part.IsStart("sheet")) {
        if (int64_t(book.Sheets.size()) >= limits.MaxSheets)
          throw Exception(LoadStr(str::workbook::TooManySheets).arg(limits.MaxSheets));
        TSheetEntry entry;
        for (const QXmlStreamAttribute& attribute : part.Xml().attributes()) {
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
QHash<QString, QString> ReadRelations(TXlsxPackage& package) {
  QHash<QString, QString> targets;
  package.Parse(QStringLiteral("xl/_rels/workbook.xml.rels"), [&](TXlsxPart& part) {
    while (!part.AtEnd()) {
      if (part.Next() != QXmlStreamReader::StartElement || !part.IsStart("Relationship"))
        continue;
      const QXmlStreamAttributes attributes = part.Xml().attributes();
      const QString target = attributes.value(QLatin1String("Target")).toString();
      QStringList parts = target.startsWith(u'/') ? QStringList() : QStringList{QStringLiteral("xl")};
      for (const QString& step : target.split(u'/', Qt::SkipEmptyParts)) {
        if (step == QLatin1String(".."))
          parts.isEmpty() ? void() : parts.removeLast();
        else if (step != QLatin1String("."))
          parts << step;
      }
      targets.insert(attributes.value(QLatin1String("Id")).toString(), parts.join(u'/'));
    }
  });
  return targets;
}

// In a deque, which grows without copying the strings it already holds.
using TSharedStrings = std::deque<QString>;

TSharedStrings ReadSharedStrings(TXlsxPackage& package, const TWorkbookLimits& limits) {
  TSharedStrings strings;
  qint64 characters = 0;
  package.Parse(QStringLiteral("xl/sharedStrings.xml"), [&](TXlsxPart& part) {
    QString text;
    while (!part.AtEnd()) {
      if (part.Next() != QXmlStreamReader::StartElement || !part.IsStart("si"))
        continue;
      if (qint64(strings.size()) >= limits.MaxSharedStrings)
        throw Exception(LoadStr(str::workbook::TooManyStrings).arg(limits.MaxSharedStrings));
      if (!ReadRichText(part, limits.MaxSharedChars - characters, text))
        throw Exception(LoadStr(str::workbook::StringsTooLong).arg(limits.MaxSharedChars));
      characters += text.size();
      strings.push_back(std::move(text));
    }
  });
  return strings;
}

// For every cell format (the s attribute of a cell) whether it shows a date.
std::vector<bool> ReadDateStyles(TXlsxPackage& package) {
  QHash<int, bool> custom;
  std::vector<bool> styles;
  package.Parse(QStringLiteral("xl/styles.xml"), [&](TXlsxPart& part) {
    bool inCellFormats = false;
    while (!part.AtEnd()) {
      const auto token = part.Next();
      if (part.IsStart("numFmt")) {
        const QXmlStreamAttributes attributes = part.Xml().attributes();
        const int id = attributes.value(QLatin1String("numFmtId")).toInt();
        custom.insert(id, IsDateFormatCode(attributes.value(QLatin1String("formatCode"))));
      } else if (part.IsStart("cellXfs")) {
        inCellFormats = true;
      } else if (part.IsEnd("cellXfs")) {
        inCellFormats = false;
      } else if (inCellFormats && token == QXmlStreamReader::StartElement && part.IsStart("xf")) {
        const int id = part.Xml().attributes().value(QLatin1String("numFmtId")).toInt();
        styles.push_back(custom.contains(id) ? custom.value(id) : IsBuiltInDateFormat(id));
      }
    }
  });
  return styles;
}

// A reference such as "B12": column 1 and row 11. Either part may be missing and stays -1;
// false when the reference is none or lies outside the largest worksheet. The letters and
// digits are counted before they are added up, so no reference can overflow.
bool ParseReference(QStringView reference, int32_t& column, int32_t& row) {
  column = -1;
  row = -1;
  qsizetype i = 0;
  int32_t c = 0;
  for (; i < reference.size(); ++i) {
    char16_t ch = reference[i].unicode();
    if (ch >= u'a' && ch <= u'z')
      ch = char16_t(ch - u'a' + u'A');
    if (ch < u'A' || ch > u'Z')
      break;
    if (i == 3)  // XFD is the last column
      return false;
    c = c * 26 + (ch - u'A' + 1);
  }
  const qsizetype letters = i;
  int32_t r = 0;
  for (; i < reference.size(); ++i) {
    const char16_t ch = reference[i].unicode();
    if (ch < u'0' || ch > u'9' || i - letters == 7)  // 1048576 has seven digits
      return false;
    r = r * 10 + (ch - u'0');
  }
  if (c > MaxSheetColumns || (i > letters && (r < 1 || r > MaxSheetRows)))
    return false;
  if (letters > 0)
    column = c - 1;
  if (i > letters)
    row = r - 1;
  return true;
}

// The place as a reference ("XFE1"), for messages.
QString ReferenceText(int32_t column, int32_t row) {
  QString letters;
  for (int32_t c = column + 1; c > 0; c = (c - 1) / 26)
    letters.prepend(QChar(u'A' + (c - 1) % 26));
  return letters + QString::number(qint64(row) + 1);
}

// An attribute's value as a message shows it: a hostile one may be megabytes long.
QString Shown(QStringView value) {
  return value.size() <= 24 ? value.toString() : value.left(24).toString() + QStringLiteral("...");
}

double DaySerial(const QDateTime& moment) {
  const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), moment.timeSpec());
  return double(epoch.msecsTo(moment)) / 86400000.0;
}

class TSheetReader {
 public:
  TSheetReader(TXLSWorksheet& sheet, const TSharedStrings& shared, const std::vector<bool>& dateStyles,
               bool date1904, qint64& cells, const TWorkbookLimits& limits)
      : FSheet(sheet),
        FShared(shared),
        FDateStyles(dateStyles),
        FDate1904(date1904),
        FCells(cells),
        FLimits(limits) {}

  void Read(TXlsxPart& part) {
    while (!part.AtEnd()) {
      if (part.Next() != QXmlStreamReader::StartElement)
        continue;
      if (part.IsStart("row")) {
        FRow = RowOf(part.Xml().attributes());
        FColumn = -1;
      } else if (part.IsStart("c")) {
        ReadCell(part);
      }
    }
  }

 private:
  // The zero-based row of a row element: its number, or the row after the one before. The
  // number is checked before anything is added to it or taken from it.
  int32_t RowOf(const QXmlStreamAttributes& attributes) const {
    if (!attributes.hasAttribute(QLatin1String("r"))) {
      if (FRow >= MaxSheetRows - 1)
        throw Exception(LoadStr(str::workbook::RowOutside).arg(qint64(FRow) + 2));
      return FRow + 1;
    }
    const QStringView text = attributes.value(QLatin1String("r"));
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    if (!ok || number < 1 || number > MaxSheetRows)
      throw Exception(LoadStr(str::workbook::RowOutside).arg(Shown(text)));
    return int32_t(number - 1);
  }

  void ReadCell(TXlsxPart& part) {
    const QXmlStreamAttributes attributes = part.Xml().attributes();
    const QStringView reference = attributes.value(QLatin1String("r"));
    int32_t column = -1;
    int32_t row = -1;
    if (!ParseReference(reference, column, row))
      throw Exception(LoadStr(str::workbook::CellOutside).arg(Shown(reference)));
    // FColumn stays below the last column, so the next one is at most one past it.
    FColumn = column >= 0 ? column : FColumn + 1;
    if (row >= 0)
      FRow = row;
    if (FRow < 0 || FColumn >= MaxSheetColumns)
      throw Exception(LoadStr(str::workbook::CellOutside)
                          .arg(FRow < 0 ? Shown(reference) : ReferenceText(FColumn, FRow)));
    const QString type = attributes.value(QLatin1String("t")).toString();
    const int style = attributes.value(QLatin1String("s")).toInt();
    bool formula = false;
    bool hasValue = false;
    QString value;
    QString inlineText;
    while (!part.AtEnd()) {
      const auto token = part.Next();
      if (token == QXmlStreamReader::EndElement && part.IsEnd("c"))
        break;
      if (token != QXmlStreamReader::StartElement)
        continue;
      if (part.IsStart("f")) {
        formula = true;
        part.Skip();
      } else if (part.IsStart("v")) {
        hasValue = true;
        value = part.Text();
      } else if (part.IsStart("is")) {
        hasValue = true;
        ReadRichText(part, std::numeric_limits<qint64>::max(), inlineText);
      } else {
        part.Skip();
      }
    }
    if (part.Xml().hasError())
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
      cell.Text = ok && index >= 0 && size_t(index) < FShared.size() ? FShared[size_t(index)] : QString();
    } else if (type == QLatin1String("inlineStr")) {
      cell.Kind = TCellKind::Text;
      cell.Text = inlineText;
    } else if (type == QLatin1String("str")) {
      cell.Kind = formula ? TCellKind::TextFormula : TCellKind::Text;
      cell.Text = value;
      DecodeEscapes(cell.Text);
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
  const TSharedStrings& FShared;
  const std::vector<bool>& FDateStyles;
  bool FDate1904;
  qint64& FCells;
  const TWorkbookLimits& FLimits;
  int32_t FRow = -1;
  int32_t FColumn = -1;
};
}  // namespace

void ReadXlsxWorkbook(const QByteArray& bytes, TXLSWorkbook& workbook, const TWorkbookLimits& limits) {
  TXlsxPackage package(bytes, limits);
  const TBook book = ReadBook(package, limits);
  workbook.SetDate1904(book.Date1904);
  const QHash<QString, QString> relations = ReadRelations(package);
  const TSharedStrings shared = ReadSharedStrings(package, limits);
  const std::vector<bool> dateStyles = ReadDateStyles(package);
  qint64 cells = 0;
  for (size_t i = 0; i < book.Sheets.size(); ++i) {
    TXLSWorksheet& sheet = workbook.AddSheet(book.Sheets[i].Name);
    // Without relationships the sheets are found where writers put them.
    const QString member =
        relations.value(book.Sheets[i].RelationId, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1));
    TSheetReader reader(sheet, shared, dateStyles, book.Date1904, cells, limits);
    // A sheet whose part is missing reads as an empty sheet.
    package.Parse(member, [&](TXlsxPart& part) { reader.Read(part); });
  }
}
