#include "model/kernel/modelservices.h"

#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/tournamentday.h"

#include <algorithm>

// A pair's combined values in doubles, else the entry's group and player 1's seed rankings.
void TModelServices::EntrySeedingValues(const TEntry* entry, int32_t& group, int32_t& junior, int32_t& pro) {
  group = junior = pro = 0;
  if (!entry)
    return;
  if (entry->Event() && entry->Event()->IsDoubles()) {
    group = entry->CombinedJuniorRankingGroup();
    junior = entry->CombinedSeedRankingJunior();
    pro = entry->CombinedSeedRankingPro();
    return;
  }
  group = entry->RankingGroup();
  if (const TPlayer* player = entry->Player1()) {
    junior = player->SeedRankingJunior;
    pro = player->SeedRankingPro;
  }
}
