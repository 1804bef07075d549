#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "reports/engine/reportprintable.h"

namespace str::deadline {
inline constexpr TStringEntry Day{0, "Day"};
inline constexpr TStringEntry Date{0, "Date"};
inline constexpr TStringEntry Time{0, "Time"};
inline constexpr TStringEntry Place{0, "Place"};
inline constexpr TStringEntry SignInDeadline{0, "Sign-in deadline:"};
}  // namespace str::deadline

// A framed box with the sign-in deadline (day, date, time, place) or a free text, used on
// the federation's lists.
class TQRQORDeadlineHeader : public TReportPrintable {
 public:
  TQRQORDeadlineHeader();

  TDateTime DateTime = 0;  // 0: none
  QString Place;
  QString FreeText;  // replaces the deadline line when not empty

  void Print(TReport& report, int ofsX, int ofsY) override;
};
