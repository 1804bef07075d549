#include "model/match.h"

void TMatch::AddRankingStats() {
  if (!FEntryStats)
    FEntryStats = std::make_unique<TEntryStats>();
}
