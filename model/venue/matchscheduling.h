#pragma once

#include "foundation/stringtable.h"

// The texts of match scheduling and of the players' conflict check.
namespace str::scheduling {
inline constexpr TStringEntry NoDaysToSchedule{0,
                                               "This tournament does not have any days to schedule matches."};
inline constexpr TStringEntry CheckTournamentProperties{0, "Please check the tournament properties."};
inline constexpr TStringEntry ConflictingMatch{0, "%1 has a conflicting match on %2 [%3 and %4]"};
}  // namespace str::scheduling
