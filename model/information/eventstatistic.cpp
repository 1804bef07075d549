#include "model/information/eventstatistic.h"

#include "foundation/numeric.h"

#include <algorithm>

TEventStatistic::TEventStatistic() {
  std::fill(std::begin(Minimum), std::end(Minimum), 9999);
}

void TEventStatistic::Totalize() {
  Matches[0] = 0;
  TotalTime[0] = 0;
  for (int32_t r = 1; r <= 10; ++r) {
    Matches[0] = CheckedAdd(Matches[0], Matches[r]);
    TotalTime[0] = CheckedAdd(TotalTime[0], TotalTime[r]);
    Average[0] = Matches[0] == 0 ? 0 : static_cast<double>(TotalTime[0]) / Matches[0];
    if (Minimum[r] > 0 && Minimum[r] < Minimum[0])
      Minimum[0] = Minimum[r];
    if (Maximum[r] > Maximum[0])
      Maximum[0] = Maximum[r];
  }
}
