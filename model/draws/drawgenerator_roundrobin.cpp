#include "model/draws/drawgenerator.h"

void TDrawGenerator::MakeRoundRobin(int32_t aSize, int32_t aNumDouble) {
  DBMatches.Clear();
  for (int32_t i = 0; i <= aSize * aNumDouble; ++i) {
    if (i == 0) {
      for (int32_t j = 1; j <= aSize; ++j)
        DBMatches.Add(j * 1000, 0, 0, 0, 0);
      continue;
    }
    // Column i is the opponent r; the diagonal cell (r, r) does not exist.
    const int32_t r = (i - 1) % aSize + 1;
    for (int32_t j = 1; j <= aSize; ++j)
      if (j != r)
        DBMatches.Add(j * 1000 + i, j * 1000, r * 1000, 0, 0);
  }
}

void TDrawGenerator::MakeSwissLadder(int32_t aSize, int32_t NumRounds) {
  DBMatches.Clear();
  for (int32_t i = 0; i <= NumRounds; ++i)
    for (int32_t j = 1; j <= aSize; ++j)
      DBMatches.Add(j * 1000 + i, 0, 0, 0, 0);
}
