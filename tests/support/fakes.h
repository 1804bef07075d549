#pragma once

#include "foundation/clock.h"
#include "foundation/randomsource.h"

#include <deque>

// A clock that shows whatever the test sets.
class TFakeClock final : public IClock {
public:
  explicit TFakeClock(TDateTime now = 0) : FNow(now) {}
  TDateTime Now() const override { return FNow; }
  void Set(TDateTime now) { FNow = now; }
  void Advance(TDateTime days) { FNow += days; }

private:
  TDateTime FNow;
};

// Returns scripted values (each taken modulo the range), then repeats the last one;
// with no script, always 0.
class TScriptedRandom final : public IRandomSource {
public:
  TScriptedRandom() = default;
  explicit TScriptedRandom(std::initializer_list<uint32_t> values) : FValues(values) {}
  uint32_t Below(uint32_t range) override;
  void Push(uint32_t value) { FValues.push_back(value); }

private:
  std::deque<uint32_t> FValues;
  uint32_t FLast = 0;
};
