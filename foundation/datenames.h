#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <array>

// Month and day names used by every date display. The general edition takes them from the
// user's locale; the federation editions show English names from the string table, so a
// printed draw reads the same whatever language the desk computer runs in.
struct TDateNames {
  std::array<QString, 12> ShortMonthNames;
  std::array<QString, 12> LongMonthNames;
  std::array<QString, 7> ShortDayNames;  // Sunday first
  std::array<QString, 7> LongDayNames;   // Sunday first
};

// The names the display routines use now: those loaded by LoadLocalizedDateNames, else the
// string table's in a federation edition, else the current default locale's.
TDateNames CurrentDateNames();

// Pins the names to the string table's English names until ResetLocalizedDateNames.
void LoadLocalizedDateNames();
// Drops pinned names, as a change of the system's regional settings does.
void ResetLocalizedDateNames();

TDateNames EnglishDateNames();  // from the string table
TDateNames LocaleDateNames();   // from the current default locale

namespace str::datenames {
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
inline constexpr TStringEntry Sun{0, "Sun"};
inline constexpr TStringEntry Mon{0, "Mon"};
inline constexpr TStringEntry Tue{0, "Tue"};
inline constexpr TStringEntry Wed{0, "Wed"};
inline constexpr TStringEntry Thu{0, "Thu"};
inline constexpr TStringEntry Fri{0, "Fri"};
inline constexpr TStringEntry Sat{0, "Sat"};
inline constexpr TStringEntry Sunday{0, "Sunday"};
inline constexpr TStringEntry Monday{0, "Monday"};
inline constexpr TStringEntry Tuesday{0, "Tuesday"};
inline constexpr TStringEntry Wednesday{0, "Wednesday"};
inline constexpr TStringEntry Thursday{0, "Thursday"};
inline constexpr TStringEntry Friday{0, "Friday"};
inline constexpr TStringEntry Saturday{0, "Saturday"};
}  // namespace str::datenames
