#pragma once

#include "foundation/datetime.h"

// Where "now" comes from, so that stamps, logs and day rollovers can be tested.
class IClock {
public:
  virtual ~IClock() = default;
  virtual TDateTime Now() const = 0;  // local date and time
  TDateTime Today() const { return DateOf(Now()); }
};

// The computer's local clock.
class TSystemClock final : public IClock {
public:
  TDateTime Now() const override;
};
