#pragma once

#include <cstdint>
#include <vector>

class TEvent;

// The event `delta` rows from `current` in the opener's list that Previous and Next walk;
// none at either end, or when `current` is not listed.
TEvent* NeighbourEvent(const std::vector<TEvent*>& rows, const TEvent* current, int32_t delta);
