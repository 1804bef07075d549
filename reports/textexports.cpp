#include "reports/exportwriters.h"

#include "foundation/exceptions.h"
#include "reports/reportpdf.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace {
void WriteUtf8(const QString& fileName, const QString& text) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
    throw Exception(LoadStr(str::reportprint::CannotWrite).arg(fileName, file.errorString()));
}

QString CsvQuote(QString text) {
  return u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString RtfEscape(const QString& text) {
  QString out;
  for (QChar ch : text) {
    const ushort u = ch.unicode();
    if (ch == u'\\' || ch == u'{' || ch == u'}')
      out += u'\\' + QString(ch);
    else if (u < 0x80)
      out += ch;
    else
      out += QStringLiteral("\\u%1?").arg(short(u));
  }
  return out;
}
}  // namespace

bool IsPlainNumber(const QString& text, double* value) {
  static const QRegularExpression number(QStringLiteral("^-?(\\d+)(\\.\\d+)?$"));
  if (!number.match(text).hasMatch())
    return false;
  bool ok = false;
  const double v = text.toDouble(&ok);
  if (ok && value)
    *value = v;
  return ok;
}

void ExportToText(const std::vector<TExportItem>& items, const QString& fileName) {
  constexpr int kUnitsPerChar = 25;
  QString out;
  for (const TExportRow& row : ExportRows(items)) {
    QString line;
    for (const TExportItem& cell : row) {
      const int column = cell.X / kUnitsPerChar;
      if (!line.isEmpty())
        line += u' ';
      if (line.size() < column)
        line = line.leftJustified(column, u' ');
      line += cell.Text.trimmed();
    }
    out += line + u'\n';
  }
  WriteUtf8(fileName, out);
}

void ExportToCsv(const std::vector<TExportItem>& items, const QString& fileName) {
  QString out;
  for (const TExportRow& row : ExportRows(items)) {
    QStringList cells;
    for (const TExportItem& cell : row)
      cells << CsvQuote(cell.Text.trimmed());
    out += cells.join(u',') + QStringLiteral("\r\n");
  }
  WriteUtf8(fileName, out);
}

void ExportToHtml(const std::vector<TExportItem>& items, const QString& fileName, const QString& title) {
  QString out = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") +
                title.toHtmlEscaped() + QStringLiteral("</title></head>\n<body>\n<table>\n");
  for (const TExportRow& row : ExportRows(items)) {
    out += QStringLiteral("<tr>");
    for (const TExportItem& cell : row) {
      const QString align = cell.Alignment == TTextAlignment::Right    ? QStringLiteral(" align=\"right\"")
                            : cell.Alignment == TTextAlignment::Center ? QStringLiteral(" align=\"center\"")
                                                                       : QString();
      QString text = cell.Text.trimmed().toHtmlEscaped();
      if (cell.Font.Bold)
        text = QStringLiteral("<b>") + text + QStringLiteral("</b>");
      out += QStringLiteral("<td%1>%2</td>").arg(align, text);
    }
    out += QStringLiteral("</tr>\n");
  }
  out += QStringLiteral("</table>\n</body></html>\n");
  WriteUtf8(fileName, out);
}

void ExportToRtf(const std::vector<TExportItem>& items, const QString& fileName) {
  QString out =
      QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}\n");
  for (const TExportRow& row : ExportRows(items)) {
    QStringList cells;
    for (const TExportItem& cell : row) {
      QString text = RtfEscape(cell.Text.trimmed());
      if (cell.Font.Bold)
        text = QStringLiteral("{\\b ") + text + u'}';
      cells << text;
    }
    out += QStringLiteral("\\f0\\fs%1 ").arg(row.front().Font.Size * 2) +
           cells.join(QStringLiteral("\\tab ")) + QStringLiteral("\\par\n");
  }
  out += QStringLiteral("}\n");
  WriteUtf8(fileName, out);
}
