#include "controls/drawsubtypes.h"

int32_t SubTypePlanningOffset(TKorvelDrawSubType subType) {
  switch (subType) {
    case vdConsolation:
    case vdPlate:
    case vdCompassW:
      return 100000;
    case vdConsolationPlayoff:
      return 100002;
    case vdSpecialPlate:
    case vdCompassNE:
      return 200000;
    case vdConsolationPlate:
    case vdCompassSW:
      return 300000;
    case vdCompassN:
      return 400000;
    case vdCompassNW:
      return 500000;
    case vdCompassS:
      return 600000;
    case vdCompassSE:
      return 700000;
    default:
      return 0;
  }
}

int32_t SubTypeLines(TKorvelDrawSubType subType, int32_t drawSize) {
  switch (subType) {
    case vdConsolation:
    case vdPlate:
    case vdSpecialPlate:
    case vdCompassW:
      return drawSize / 2;
    case vdConsolationPlate:
    case vdCompassS:
    case vdCompassN:
      return drawSize / 4;
    case vdCompassSW:
    case vdCompassSE:
    case vdCompassNW:
    case vdCompassNE:
      return drawSize / 8;
    default:
      return drawSize;
  }
}
