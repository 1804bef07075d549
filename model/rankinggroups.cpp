#include "model/player.h"

// The junior ranking bands are not defined yet.
int32_t TPlayer::RankingGroup() const { return 0; }
