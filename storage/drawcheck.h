#pragma once

#include "foundation/exceptions.h"
#include "model/draws/slotwiring.h"

#include <cstdint>
#include <vector>

class TDraw;
class TTournament;

// A draw of the file holds what no draw of this program can: its sizes, its slots' numbers or
// its wiring. The opening refuses the file with a message naming the draw, before the model
// walks anything of it.
class EDamagedDraw : public Exception {
 public:
  using Exception::Exception;
};

// The draw's sizes and counts from its row.
void CheckStoredDraw(const TDraw& draw);

// One slot's stored numbers: planning number, round number and its date-times.
struct TStoredSlot {
  int32_t Planning = 0;
  int32_t RoundNr = 0;
  std::vector<std::pair<const char*, double>> Dates;
};
void CheckStoredSlot(const TDraw& draw, const TStoredSlot& slot);

// The wiring of the draw's slots as the loader is about to resolve it.
void CheckStoredWiring(const TDraw& draw, const std::vector<TSlotWiring>& wiring);

// Links carry finishers from one draw into a later one: no draw may feed itself, directly or
// through other draws.
void CheckDrawLinks(TTournament& tournament);
