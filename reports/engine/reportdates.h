#pragma once

#include "foundation/datetime.h"

#include <QString>

// Date texts of printed pages, all through the foundation's display formats.
QString FormatReportDate(TDateTime date);      // "dd mmm yyyy"
QString FormatReportDayName(TDateTime date);   // "dddd"
// Short date and long time, the time left out at midnight (the classic "c" format).
QString FormatReportDateTime(TDateTime value);
