#include "foundation/importtext.h"

#include "foundation/stringtable.h"
#include "foundation/win1252.h"

#include <QFile>
#include <QStringDecoder>

namespace str::importtext {
inline constexpr TStringEntry TooLarge{0, "it is larger than %1 MB"};
inline constexpr TStringEntry LineTooLong{0, "line %1 is longer than %2 characters"};
}  // namespace str::importtext

QString DecodeImportText(QByteArrayView bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF"))
    return QStringDecoder(QStringConverter::Utf8).decode(bytes.sliced(3));
  if (bytes.startsWith("\xFF\xFE"))
    return QStringDecoder(QStringConverter::Utf16LE).decode(bytes.sliced(2));
  if (bytes.startsWith("\xFE\xFF"))
    return QStringDecoder(QStringConverter::Utf16BE).decode(bytes.sliced(2));
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (utf8.hasError())
    return FromWin1252(bytes.data(), bytes.size());
  return text;
}

bool ReadImportBytes(const QString& fileName, qint64 maxSize, QByteArray& bytes, QString& problem) {
  bytes.clear();
  problem.clear();
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  if (file.size() > maxSize) {
    problem = LoadStr(str::importtext::TooLarge).arg(maxSize / (1024 * 1024));
    return false;
  }
  bytes = file.read(maxSize + 1);
  if (bytes.size() > maxSize) {
    bytes.clear();
    problem = LoadStr(str::importtext::TooLarge).arg(maxSize / (1024 * 1024));
    return false;
  }
  return true;
}

bool ReadImportText(const QString& fileName, qint64 maxSize, QString& text, QString& problem,
                    qsizetype maxLine) {
  text.clear();
  QByteArray bytes;
  if (!ReadImportBytes(fileName, maxSize, bytes, problem))
    return false;
  QString decoded = DecodeImportText(bytes);
  qsizetype lineStart = 0;
  int32_t line = 1;
  for (qsizetype i = 0; i <= decoded.size(); ++i) {
    if (i == decoded.size() || decoded[i] == u'\n') {
      if (i - lineStart > maxLine) {
        problem = LoadStr(str::importtext::LineTooLong).arg(line).arg(maxLine);
        return false;
      }
      lineStart = i + 1;
      ++line;
    }
  }
  text = std::move(decoded);
  return true;
}

QStringList SplitImportLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n' || text[i] == u'\r') {
      lines << text.mid(start, i - start);
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
        ++i;
      start = i + 1;
    }
  }
  if (start < text.size())
    lines << text.mid(start);
  return lines;
}

QStringList SplitSemicolonFields(const QString& line) {
  QStringList fields;
  QString field;
  bool quoted = false;
  bool fieldStart = true;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar ch = line[i];
    if (quoted) {
      if (ch == u'"') {
        if (i + 1 < line.size() && line[i + 1] == u'"') {
          field += u'"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        field += ch;
      }
    } else if (ch == u';') {
      fields << field;
      field.clear();
      fieldStart = true;
      continue;
    } else if (ch == u'"' && fieldStart) {
      quoted = true;
    } else {
      field += ch;
    }
    fieldStart = false;
  }
  fields << field;
  return fields;
}
