#include "tests/support/fakes.h"

uint32_t TScriptedRandom::Below(uint32_t range) {
  if (!FValues.empty()) {
    FLast = FValues.front();
    FValues.pop_front();
  }
  return range == 0 ? 0 : FLast % range;
}
