#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <vector>

class TCourt;
class TDraw;
class TMatchList;

// The first planned match of a round robin as its printed forms show it: the earliest
// planned time of its real matches and the courts those matches are planned on, each once,
// by location, order and name.
struct TFirstPlannedMatch {
  TDateTime Time = 0;  // 0: nothing planned
  std::vector<const TCourt*> Courts;
};
TFirstPlannedMatch FirstPlannedMatch(const TDraw& draw);

// Two blanks, the sport's word for a court, ":" and every court's name between blanks;
// empty without courts.
QString CourtsText(const std::vector<const TCourt*>& courts);

// The draw's real matches (not its positions), in the draw's order.
void RealMatches(const TDraw& draw, TMatchList& list);
