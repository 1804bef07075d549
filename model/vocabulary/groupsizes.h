#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>

// Small helpers of draw set-up: splitting entries into round-robin groups, draw sizes,
// group names, final-position order, ages and which consolations go with a play-off.

// How round-robin groups are counted (a draw-format item's group method).
enum TGroupMethodCode : int32_t {
  groupMethodMinimal = 1,     // "Minimal # groups"
  groupMethodEven = 2,        // "Prefer even groups"
  groupMethodPowerOfTwo = 3,  // "Prefer 2/4/8/16 groups"
};

struct TGroupSizes {
  int Size = 0;   // entries in a full group
  int Full = 0;   // groups of Size entries
  int Short = 0;  // groups of Size - 1 entries
  bool operator==(const TGroupSizes&) const = default;
};

// Full × Size + Short × (Size - 1) is the number of entries (2 for a single entry).
TGroupSizes CalculateGroupSizes(int groupMethod, int entries, int maxGroupSize);

// The smallest power of two not below n; 1 for n up to 1. EIntOverflow above 2^30.
int NextPowerOfTwo(int n);

// The letter name of group `number`: "A".."Z", then "AA", "BB", ... ("AAA" for 53),
// padded on the left with blanks to the width of the name of group `highest`. Empty for
// a number below 1.
QString GroupLetters(int number, int highest);

// Ascending order of final-position ranges by Position1 × 100000 + Position2: -1, 0 or 1.
// EIntOverflow when a key does not fit in 32 bits.
int CompareFinalPositions(int32_t position1A, int32_t position2A, int32_t position1B, int32_t position2B);

// The age on `second` of someone born on `first`, in full years.
int FullYearsBetween(TDateTime first, TDateTime second);

// Whether a consolation of the given type may go with a play-off of the given size.
// The consolation play-off size and the last feed-in round do not change the answer.
bool ConsolationAllowedWithPlayoff(int32_t consolationType, int playOffSize, int consolationPlayOffSize,
                                   int lastFeedInRound, int mainDrawSize);

namespace str::groups {
// Shown by the draw dialogs when ConsolationAllowedWithPlayoff says no.
inline constexpr TStringEntry ConsolationWithPlayoffNotPossible{
    0, "The combination of playoffsize and consolation you have selected is not possible."};
}  // namespace str::groups
