#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace str::times {
inline constexpr TStringEntry Caption{0, "Times"};
inline constexpr TStringEntry Minutes{0, "minutes"};
inline constexpr TStringEntry SelectStart{0, "Select a start time"};
inline constexpr TStringEntry SelectInterval{0, "Select an interval"};
}  // namespace str::times

// A pattern of start times, all in minutes since midnight.
struct TTimesPattern {
  int32_t Start = 9 * 60;
  int32_t Stop = 23 * 60 + 55;  // inclusive
  int32_t Interval = 75;
  int32_t Staggers = 1;  // starts within each interval
  int32_t StaggerInterval = 5;
};

// The start times of one day's row: in Add mode (`replace` false) the existing texts first,
// then the pattern's times up to `max` texts in all (a time already there is not repeated),
// sorted ascending; at most `columns` of them (the grid's slot columns). Times read "hh:mm".
QStringList MaakTijden(const TTimesPattern& pattern, const QStringList& existing, bool replace, int32_t max,
                       int32_t columns);

// "Times": the start-time generator's form. The opener fills ExistingTimes (one day's times),
// sets Columns and the bounds and value of MaxTimes, shows it, and on OK writes MaakTijden's
// result into its own grid, for one day or for every day in turn.
class TMaakTijdenForm {
 public:
  explicit TMaakTijdenForm(int32_t sport);

  TChoiceField Start, Stop, Interval, Staggers, StaggerInterval;
  TSpinField MaxTimes{0, 0, 0};
  TCheckField Replace;   // "Replace" checked, "Add" otherwise
  TFormField AddChoice;  // disabled when the opener generates every day
  QStringList ExistingTimes;
  int32_t Columns = 0;

  // The pattern of the five lists; nothing selected reads as 0.
  TTimesPattern Pattern() const;
  QStringList MaakTijden(bool replace, int32_t max, int32_t columns) const;
  // The preview grid: "#1", "#2", ... and one generated row.
  QStringList Headers() const;
  QStringList Preview;
  // On show and on every change of a list or of the maximum.
  void RefreshPreview();
  // OK: a start time and an interval must be chosen.
  TApplyResult Ok() const;

  // "hh:mm" of minutes since midnight.
  static QString TimeText(int32_t minutes);
};
