#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The start times another tournament file holds, for copying them by row order.
struct TOtherTournamentTimes {
  // Its times per day: "NrTimes" of its settings, 0 when absent or no number, else kept
  // within 1..96.
  int32_t NrTimes = 0;
  // One entry per day of its time table, in date order: the day's slots in slot order (one
  // entry per slot, whatever the number of locations); none for a time that is no time of day.
  std::vector<std::vector<std::optional<TDateTime>>> Days;
};

// Reads the file read-only, with bound queries, and closes it again; the file is never
// changed. A file that cannot be read as a tournament file raises EDatabaseError naming it.
TOtherTournamentTimes ReadOtherTournamentTimes(const QString& fileName);
