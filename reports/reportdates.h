#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"

#include <QString>

namespace str::reportdates {
inline constexpr TStringEntry January{0, "January"};
inline constexpr TStringEntry February{0, "February"};
inline constexpr TStringEntry March{0, "March"};
inline constexpr TStringEntry April{0, "April"};
inline constexpr TStringEntry May{0, "May"};
inline constexpr TStringEntry June{0, "June"};
inline constexpr TStringEntry July{0, "July"};
inline constexpr TStringEntry August{0, "August"};
inline constexpr TStringEntry September{0, "September"};
inline constexpr TStringEntry October{0, "October"};
inline constexpr TStringEntry November{0, "November"};
inline constexpr TStringEntry December{0, "December"};
inline constexpr TStringEntry Jan{0, "Jan"};
inline constexpr TStringEntry Feb{0, "Feb"};
inline constexpr TStringEntry Mar{0, "Mar"};
inline constexpr TStringEntry Apr{0, "Apr"};
inline constexpr TStringEntry MayShort{0, "May"};
inline constexpr TStringEntry Jun{0, "Jun"};
inline constexpr TStringEntry Jul{0, "Jul"};
inline constexpr TStringEntry Aug{0, "Aug"};
inline constexpr TStringEntry Sep{0, "Sep"};
inline constexpr TStringEntry Oct{0, "Oct"};
inline constexpr TStringEntry Nov{0, "Nov"};
inline constexpr TStringEntry Dec{0, "Dec"};
inline constexpr TStringEntry Sunday{0, "Sunday"};
inline constexpr TStringEntry Monday{0, "Monday"};
inline constexpr TStringEntry Tuesday{0, "Tuesday"};
inline constexpr TStringEntry Wednesday{0, "Wednesday"};
inline constexpr TStringEntry Thursday{0, "Thursday"};
inline constexpr TStringEntry Friday{0, "Friday"};
inline constexpr TStringEntry Saturday{0, "Saturday"};
}  // namespace str::reportdates

// Date texts of printed pages. These stand in for the foundation's display formats until
// the reports are bound to them; the footer's date and time goes through one seam.
QString LongMonthName(int month);   // 1..12
QString ShortMonthName(int month);  // 1..12
QString LongDayName(TDateTime date);
QString FormatReportDate(TDateTime date);  // "dd mmm yyyy"
// "dd" / "dd mmm" / "dd mmm yyyy" of the first day, " - ", the last day "dd mmm yyyy";
// one day alone when both are the same.
QString ReportDateRange(TDateTime first, TDateTime last);
// Short date and long time, the time left out at midnight ("c" format).
QString FormatReportDateTime(TDateTime value);
