#pragma once

// Which part of a draw a view shows; the values are stored with view settings, so the order
// is fixed.
enum TKorvelDrawSubType : int {
  vdMain = 0,
  vdPlayOff = 1,
  vdConsolation = 2,
  vdConsolationPlayoff = 3,
  vdPlate = 4,
  vdSpecialPlate = 5,
  vdConsolationPlate = 6,
  vdPlate5_8 = 7,
  vdPlate17_32 = 8,
  vdPlate33_36 = 9,
  vdPlate37_48 = 10,
  vdPlate49_64 = 11,
  vdPlate65_128 = 12,
  vdPlate69_80 = 13,
  vdPlate81_96 = 14,
  vdPlate97_100 = 15,
  vdPlate101_112 = 16,
  vdPlate113_128 = 17,
  vdCompassW = 18,
  vdCompassS = 19,
  vdCompassN = 20,
  vdCompassSW = 21,
  vdCompassSE = 22,
  vdCompassNW = 23,
  vdCompassNE = 24,
};
