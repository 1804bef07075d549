#pragma once

#include "foundation/stringtable.h"
#include "setup/setupdialogs.h"

#include <QString>
#include <cstdint>
#include <vector>

class TTournament;
class TTournamentDay;

namespace str::copydays {
inline constexpr TStringEntry Caption{0, "Select Days"};
inline constexpr TStringEntry From{0, "From:"};
inline constexpr TStringEntry To{0, "To:"};
inline constexpr TStringEntry All{0, "All"};
inline constexpr TStringEntry None{0, "None"};
}  // namespace str::copydays

// "Select Days": one source day and any number of ticked target days, in the collection's
// order, every target ticked at first. The opener copies; this form only chooses.
class TCopyDaysForm {
 public:
  struct TDayItem {
    TTournamentDay* Day = nullptr;
    QString Caption;
    bool Checked = true;
  };

  explicit TCopyDaysForm(TTournament& tournament);

  // The rows of both lists: "From:" selects one, "To:" ticks any.
  std::vector<TDayItem> Days;
  int32_t Source = -1;

  // Selects the day's row in "From:".
  void SetDay(TTournamentDay* day);
  void All();
  void None();
  // OK (and a double-click in either list) closes only with a source day.
  bool CanClose() const { return Source >= 0 && Source < int32_t(Days.size()); }
  TCopyDaysResult Result() const;
};
