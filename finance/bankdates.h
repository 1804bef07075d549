#pragma once

#include "foundation/datetime.h"

#include <QString>

// Dates and times as the bank files and their file names write them; always in digits,
// whatever the user's locale.

// 2025-06-06
QString BankDateText(TDateTime value);
// 2025-06-01T14:03:09, local time without a zone
QString BankDateTimeText(TDateTime value);
// 20250606
QString BankDayText(TDateTime value);
// 20250601140309
QString BankStampText(TDateTime value);
// 060625 (day, month, two-digit year)
QString BankShortDateText(TDateTime value);
