#pragma once

#include "foundation/stringtable.h"

#include <cstdint>

class TMatch;
class TMatchList;

namespace str::roundnames {
inline constexpr TStringEntry Final{64319, "Final"};
inline constexpr TStringEntry SF{64288, "SF"};
inline constexpr TStringEntry QF{64289, "QF"};
inline constexpr TStringEntry RoundNr{64291, "R%d"};
inline constexpr TStringEntry RoundOfSize{64290, "%d (%d)"};
inline constexpr TStringEntry ThirdPlace{64292, "3/4"};
inline constexpr TStringEntry Consolation{64293, "C-"};
inline constexpr TStringEntry Qualifying{64294, "-Q"};
inline constexpr TStringEntry Plate{64295, "P-"};
inline constexpr TStringEntry SecondPlate{64296, "SP-"};
inline constexpr TStringEntry ThirdPlate{64297, "CP-"};
inline constexpr TStringEntry West{64298, "W-"};
inline constexpr TStringEntry North{64299, "N-"};
inline constexpr TStringEntry South{64300, "S-"};
inline constexpr TStringEntry NorthWest{64301, "NW-"};
inline constexpr TStringEntry SouthWest{64302, "SW-"};
inline constexpr TStringEntry NorthEast{64303, "NE-"};
inline constexpr TStringEntry SouthEast{64272, "SE-"};
inline constexpr TStringEntry RoundRobin{64318, "RR"};
}  // namespace str::roundnames

// Round-name ids of the three names that carry one.
inline constexpr int32_t rnFinal = 10101;
inline constexpr int32_t rnSemiFinal = 10102;
inline constexpr int32_t rnQuarterFinal = 10103;

// The mirror cell of a round-robin cell (row and column exchanged within its cycle); none
// outside round robins or when the draw lacks it.
TMatch* ReverseMatchOf(const TMatch* match);

// ---- forwards to the match list's own orders, in the given direction ----------------------
void SortRoundNr(TMatchList& list, bool ascending = true);
void SortInitMatchNr(TMatchList& list, bool ascending = true);
// Planning descending (earliest round first), then identifier.
void SortPlanning(TMatchList& list, bool ascending = true);
// Play time (a day without time after the timed matches of that day), court, identifier.
void SortTime(TMatchList& list, bool ascending = true);
// None for planning 0; else the first match in list order with that planning in that draw.
TMatch* ItemByDrawPlanning(const TMatchList& list, int32_t drawId, int32_t planning);
