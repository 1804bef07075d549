#pragma once

#include "links/jxbase.h"

#include <QString>
#include <cstdint>

// The court-controller link's registration data: what kind of client the planner is, its
// sport and program version, and the code the court controller gave it.
class TJXClient : public TJXBase {
 public:
  TJXClient();

  QString Code;  // empty until a registration succeeds
  int32_t ClientTypeID = 0;
  int32_t ClientSubTypeID = 0;
  int32_t SportID = -1;
  int32_t VersionHi = 0;
  int32_t VersionLo = 0;
};
