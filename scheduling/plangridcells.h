#pragma once

#include "foundation/configuration.h"

#include <QPoint>
#include <QString>

class TPlanEngine;

// The plan grid's colours, as the platform's 0x00BBGGRR numbers.
struct TPlanGridColors {
  TColor PreviousMatch = 0x808080;       // gray
  TColor CurrentSchedule = 0xFF8080;     // red 128, green 128, blue 255
  TColor NoCourts = 0x000000;            // black
  TColor PlayerNotAvailable = 0x8080FF;  // red 255, green 128, blue 128
  TColor RestPeriod = 0x80C0FF;          // red 255, green 192, blue 128
  TColor CourtsBusy = 0xA0FFA0;          // red 160, green 255, blue 160
};

inline constexpr TColor kPlanGridWhite = 0xFFFFFF;
inline constexpr TColor kPlanGridSinglesDoubles = 0x80FFFF;  // light yellow
inline constexpr TColor kPlanGridOutsideDraw = 0xFF00FF;     // fuchsia

// What one body cell of the plan grid shows for the engine's match: the colour of the last
// rule that holds (rest, singles before doubles, player, event, courts with a player corner,
// other matches, the draw's dates, the matches before and after, the current time, no courts
// at all), the number of swap candidates there (bold when one of them swaps) and whether a
// player of the match already plays there.
struct TPlanGridCell {
  TColor Color = kPlanGridWhite;
  bool ShowBottomRightColor = false;
  TColor BottomRightColor = kPlanGridWhite;
  QString Text;
  bool Bold = false;
  bool PlanImage = false;
};
// `cell` is the engine's (slot, day); outside the days or slots the cell reads as white.
TPlanGridCell PlanGridCell(const TPlanEngine& engine, QPoint cell, const TPlanGridColors& colors);

// The swap candidates now scheduled in the cell; 0 outside or without swap days.
int32_t PlanSwapCount(const TPlanEngine& engine, QPoint cell, bool* anySwap = nullptr);
