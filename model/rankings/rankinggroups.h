#pragma once

#include <cstdint>

// Ranking groups of the professional and junior circuits: bands of players by the rankings
// they hold, lower groups better.

// 1 with a professional ranking, else 2 with a federation ranking, else 999.
int32_t ProRankingGroup(int32_t proRanking, int32_t federationRanking);
// The better of the junior ranking's odd band and the professional ranking's even band by
// the gender's tables; 0 when neither falls into a band and for genders other than 1 and 2.
int32_t JuniorRankingGroup(int32_t juniorRanking, int32_t proRanking, int32_t gender);
// Negative when the first player belongs before the second.
int32_t CompareProRankingGroups(int32_t group1, int32_t group2, int32_t pro1, int32_t pro2,
                                int32_t federation1, int32_t federation2, int32_t gender);
int32_t CompareJuniorRankingGroups(int32_t group1, int32_t group2, int32_t junior1, int32_t junior2,
                                   int32_t pro1, int32_t pro2, int32_t gender);
