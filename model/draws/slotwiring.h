#pragma once

#include <cstdint>
#include <vector>

// One slot of a stored draw as the file names it: its planning number and the planning
// numbers of what feeds its two sides and where its winner and loser go (0 for none).
struct TSlotWiring {
  int32_t Planning = 0;
  int32_t Source1 = 0;
  int32_t Source2 = 0;
  int32_t WinnerTo = 0;
  int32_t LoserTo = 0;
};

// The longest chain of slots a draw of this program holds is a few dozen; the walks over
// sources, winners and losers recurse along such chains.
inline constexpr int32_t MaxSlotChain = 1000;

enum class TWiringFault : uint8_t {
  None,
  Loop,     // a slot reaches itself through sources, winner-to or loser-to
  TooDeep,  // a chain longer than MaxSlotChain
};

struct TWiringCheck {
  TWiringFault Fault = TWiringFault::None;
  int32_t Planning = 0;  // a slot on the loop, or at the end of the chain
};

// Checks the wiring the way the loader resolves it: a reference to a planning number that
// no slot has counts as none, and of slots sharing a planning number the last one's wiring
// stands. A slot feeds the slots that name it as a source and the slots it names as its
// winner-to and loser-to; every draw the generator lays out is free of loops along these.
// Runs in time linear in the slots, without recursion.
TWiringCheck CheckSlotWiring(const std::vector<TSlotWiring>& wiring);
