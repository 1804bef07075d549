#pragma once

#include <cstdint>

class TTournament;

// An unset game type (0) of a ranking category becomes singles (1) when the tournament keeps
// no separate doubles ranking for that age group (juniors by maximum age, seniors by
// minimum age, otherwise the open ranking).
int32_t NormalizeRankingGameType(const TTournament& tournament, int32_t gameType, int32_t minAge,
                                 int32_t maxAge);
