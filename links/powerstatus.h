#pragma once

#include <cstdint>

// The system power status as the court controller is told it: the AC line (0 offline, 1
// online), the battery flag (1 high, 2 low, 4 critical, 8 charging, 128 no battery) and the
// battery charge in percent; 255 for what the system does not say.
struct TPowerStatus {
  int32_t Power = 255;
  int32_t Battery = 255;
  int32_t BatteryLife = 255;
};

// False, with every value 255, when the system gives no power status at all.
bool ReadPowerStatus(TPowerStatus& status);
