#pragma once

#include <cstdint>

class TEntry;

// The list an entry dialog steps through with Previous and Next.
class IEntryStepper {
 public:
  virtual ~IEntryStepper() = default;
  // The entry of the row above (-1) or below (+1) after moving the selection there; none
  // without a selected row or at the end of the list (the selection then stays).
  virtual TEntry* StepEntry(int32_t delta) = 0;
};
