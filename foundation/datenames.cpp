#include "foundation/datenames.h"

#include "foundation/programcontext.h"

#include <QLocale>
#include <optional>

namespace {
std::optional<TDateNames>& Pinned() {
  static std::optional<TDateNames> names;
  return names;
}
}  // namespace

TDateNames EnglishDateNames() {
  using namespace str::datenames;
  static const TStringEntry shortMonths[12] = {Jan, Feb, Mar, Apr, MayShort, Jun,
                                               Jul, Aug, Sep, Oct, Nov,      Dec};
  static const TStringEntry longMonths[12] = {January, February, March,     April,   May,      June,
                                              July,    August,   September, October, November, December};
  static const TStringEntry shortDays[7] = {Sun, Mon, Tue, Wed, Thu, Fri, Sat};
  static const TStringEntry longDays[7] = {Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday};
  TDateNames names;
  for (int i = 0; i < 12; ++i) {
    names.ShortMonthNames[i] = LoadStr(shortMonths[i]);
    names.LongMonthNames[i] = LoadStr(longMonths[i]);
  }
  for (int i = 0; i < 7; ++i) {
    names.ShortDayNames[i] = LoadStr(shortDays[i]);
    names.LongDayNames[i] = LoadStr(longDays[i]);
  }
  return names;
}

TDateNames LocaleDateNames() {
  QLocale locale;
  TDateNames names;
  for (int i = 0; i < 12; ++i) {
    names.ShortMonthNames[i] = locale.monthName(i + 1, QLocale::ShortFormat);
    names.LongMonthNames[i] = locale.monthName(i + 1, QLocale::LongFormat);
  }
  for (int i = 0; i < 7; ++i) {
    int qtDay = i == 0 ? 7 : i;  // Qt counts Monday 1 .. Sunday 7
    names.ShortDayNames[i] = locale.dayName(qtDay, QLocale::ShortFormat);
    names.LongDayNames[i] = locale.dayName(qtDay, QLocale::LongFormat);
  }
  return names;
}

TDateNames CurrentDateNames() {
  if (Pinned())
    return *Pinned();
  return IsFederationEdition() ? EnglishDateNames() : LocaleDateNames();
}

void LoadLocalizedDateNames() {
  Pinned() = EnglishDateNames();
}

void ResetLocalizedDateNames() {
  Pinned().reset();
}
