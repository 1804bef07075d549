#include "foundation/worksheetcell.h"

#include "foundation/numeric.h"

#include <QLocale>
#include <cmath>
#include <limits>

TDateTime GetCellAsDateTime(const IWorksheet& sheet, int32_t column, int32_t row) {
  const TCellValue cell = sheet.Cell(column, row);
  return cell.IsNumeric() ? TDateTime(cell.Number) : TDateTime(0);
}

double GetCellAsFloat(const IWorksheet& sheet, int32_t column, int32_t row) {
  const TCellValue cell = sheet.Cell(column, row);
  if (cell.IsNumeric())
    return cell.Number;
  if (cell.Kind != TCellKind::Text)
    return 0;
  QLocale locale;
  locale.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double value = locale.toDouble(cell.Text.trimmed(), &ok);
  return ok && std::isfinite(value) ? value : 0;
}

int32_t GetCellAsInteger(const IWorksheet& sheet, int32_t column, int32_t row) {
  const TCellValue cell = sheet.Cell(column, row);
  if (cell.IsNumeric()) {
    // A value that no integer holds reads as unsuitable, like any other.
    constexpr double limit = double(std::numeric_limits<int32_t>::max()) + 0.5;
    if (!std::isfinite(cell.Number) || std::fabs(cell.Number) >= limit)
      return 0;
    return int32_t(Round(cell.Number));
  }
  if (cell.Kind != TCellKind::Text)
    return 0;
  bool ok = false;
  const int32_t value = cell.Text.trimmed().toInt(&ok, 10);
  return ok ? value : 0;
}

QString RemoveInvalidSheetNameChars(const QString& text) {
  static const QString invalid = QStringLiteral("*./?[\\]:");
  constexpr qsizetype MaxSheetName = 31;
  QString result;
  result.reserve(text.size());
  for (QChar c : text)
    if (!invalid.contains(c))
      result += c;
  return result.left(MaxSheetName);
}
