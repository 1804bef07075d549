#include "reports/engine/reportdates.h"

#include "foundation/displayformat.h"

QString FormatReportDate(TDateTime date) { return FormatDateTime(QStringLiteral("dd mmm yyyy"), date); }

QString FormatReportDayName(TDateTime date) { return FormatDateTime(QStringLiteral("dddd"), date); }

QString FormatReportDateTime(TDateTime value) {
  QString result = FormatDateTime(QStringLiteral("ddddd"), value);
  if (TimeOf(value) != 0)
    result += u' ' + FormatDateTime(QStringLiteral("tt"), value);
  return result;
}
