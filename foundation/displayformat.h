#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <cstdint>
#include <optional>

class Currency;

// Every date and time shown to the user goes through these. Two process-wide styles pick
// the layout; the main window sets them from the options (the date display and time
// format values) when it starts and when the options are saved.
uint8_t DateDisplayStyle();
void SetDateDisplayStyle(uint8_t style);
uint8_t TimeDisplayStyle();
void SetTimeDisplayStyle(uint8_t style);

// A date-time written by a classic picture pattern, with the current locale and date names:
// d dd ddd dddd, ddddd (the locale's short date), dddddd (its long date), m mm mmm mmmm
// (minutes right after an hour), yy yyyy, h hh (12-hour only when AM/PM follows), n nn
// (minutes), s ss, z zzz, t (the locale's short time), tt (its long time), AM/PM, am/pm;
// "/" and ":" are the locale's date and time separators; text in quotes is copied.
QString FormatDateTime(const QString& pattern, TDateTime value);

QString FormatDateDisplay(TDateTime value);      // empty for 0
QString FormatTimeDisplay(TDateTime value);      // empty at midnight
QString FormatDateTimeDisplay(TDateTime value);  // date, a blank, time
QString FormatDayDate(TDateTime value);          // "ddd ddddd"; empty for 0
QString FormatLongDayDate(TDateTime value);      // "dddd ddddd"; empty for 0
QString FormatShortDayName(TDateTime value);     // "ddd", also for 0
QString FormatShortTime(TDateTime value);        // "hh:nn", also for 0

// A date typed as the locale's short date or as the display writes it: day, month and year
// in the locale's order, the month as a number or a name (the display's or the locale's),
// any separators; or written ISO (year first). The date, or none when the text is no date. A
// two-digit year is this century's up to the current year, else the last century's.
std::optional<TDateTime> ParseShortDate(const QString& text);

// A period of days as the start page shows it: "03 - 05 Jul 2025", "30 Jun - 02 Jul 2025".
QString FormatDateRange(TDateTime first, TDateTime last);

// Money in the locale's currency format (symbol, grouping, the currency's decimals).
QString FormatCurrencyAmount(Currency amount);
// Money with the currency's decimals and the locale's decimal separator, nothing else.
QString FormatFixedAmount(Currency amount);
// The number of decimals the locale's currency shows.
int LocaleCurrencyDecimals();

// The locale's separators as the display patterns use them.
QChar LocaleDateSeparator();
QChar LocaleTimeSeparator();
