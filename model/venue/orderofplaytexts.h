#pragma once

#include "foundation/stringtable.h"

// The texts of orders of play and their cells.
namespace str::orderofplay {
inline constexpr TStringEntry CellName{0, "%1 match on %2"};
inline constexpr TStringEntry Versus{0, "vs."};
inline constexpr TStringEntry ToFinish{0, "To finish"};
inline constexpr TStringEntry CourtIdOutOfRange{
    0, "The court \"%1\" (number %2) cannot hold order-of-play cells: only courts numbered 1 to 999 can."};
inline constexpr TStringEntry LocationCapacityNotFound{0, "LocationCapacity not found"};
}  // namespace str::orderofplay
