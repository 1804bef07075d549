#include "reports/engine/exportwriters.h"

#include "foundation/exceptions.h"
#include "reports/engine/reportpdf.h"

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

// An apostrophe first makes a spreadsheet take the cell as text instead of evaluating it.
QString CsvCell(const QString& text) {
  return CsvQuote(ClassifyExportCell(text) == TExportCellKind::FormulaLike ? u'\'' + text : text);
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

TExportCellKind ClassifyExportCell(const QString& text, double* value) {
  if (text.isEmpty())
    return TExportCellKind::Empty;
  double number = 0;
  if (!IsPlainNumber(text, &number)) {
    static const QString triggers = QStringLiteral("=+-@\t\r");
    return triggers.contains(text.front()) ? TExportCellKind::FormulaLike : TExportCellKind::Text;
  }
  // A number cell shows the value, not the text: leading zeros would go ("007"), trailing
  // decimal zeros too ("4.20" shows as 4.2), a negative zero shows as 0, and past 15 digits a
  // spreadsheet keeps no more than an approximation. Such a text stays text.
  const qsizetype sign = text.startsWith(u'-') ? 1 : 0;
  if (text.size() > sign + 1 && text.at(sign) == u'0' && text.at(sign + 1) != u'.')
    return TExportCellKind::Text;
  if (text.contains(u'.') && text.endsWith(u'0'))
    return TExportCellKind::Text;
  if (sign && number == 0)
    return TExportCellKind::Text;
  qsizetype digits = 0;
  bool leading = true;
  for (QChar ch : text)
    if (ch.isDigit() && !(leading && ch == u'0')) {
      leading = false;
      ++digits;
    }
  if (digits > 15)
    return TExportCellKind::Text;
  if (value)
    *value = number;
  return TExportCellKind::Number;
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
      cells << CsvCell(cell.Text.trimmed());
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
