#include "model/rankings/rankinggroups.h"

#include "model/kernel/exchangesort.h"
#include "model/people/player.h"

#include <algorithm>
#include <array>

namespace {
struct TBand {
  int32_t Low, High, Band;
};

// The band of a ranking, 0 when it falls into none.
template <size_t N>
int32_t BandOf(const std::array<TBand, N>& table, int32_t ranking) {
  for (const TBand& band : table)
    if (ranking >= band.Low && ranking <= band.High)
      return band.Band;
  return 0;
}

constexpr std::array<TBand, 6> BoysJunior{
    {{1, 1, 1}, {2, 2, 3}, {3, 4, 5}, {5, 6, 7}, {7, 15, 9}, {16, 100015, 11}}};
constexpr std::array<TBand, 5> BoysPro{
    {{1, 250, 2}, {251, 350, 4}, {351, 450, 6}, {451, 500, 8}, {501, 550, 10}}};
constexpr std::array<TBand, 12> GirlsJunior{{{1, 1, 1},
                                             {2, 2, 3},
                                             {3, 4, 5},
                                             {5, 6, 7},
                                             {7, 8, 9},
                                             {9, 11, 11},
                                             {12, 14, 13},
                                             {15, 19, 15},
                                             {20, 24, 17},
                                             {25, 29, 19},
                                             {30, 35, 21},
                                             {36, 99999, 23}}};
constexpr std::array<TBand, 11> GirlsPro{{{1, 150, 2},
                                          {151, 175, 4},
                                          {176, 200, 6},
                                          {201, 225, 8},
                                          {226, 250, 10},
                                          {251, 275, 12},
                                          {276, 300, 14},
                                          {301, 325, 16},
                                          {326, 350, 18},
                                          {351, 375, 20},
                                          {376, 400, 22}}};

int64_t Unranked(int32_t ranking) {
  return ranking == 0 ? 999999 : ranking;
}
}  // namespace

int32_t ProRankingGroup(int32_t proRanking, int32_t federationRanking) {
  if (proRanking > 0)
    return 1;
  if (federationRanking > 0)
    return 2;
  return 999;
}

int32_t JuniorRankingGroup(int32_t juniorRanking, int32_t proRanking, int32_t gender) {
  int32_t junior = 0, pro = 0;
  if (gender == 1) {
    junior = BandOf(BoysJunior, juniorRanking);
    pro = BandOf(BoysPro, proRanking);
  } else if (gender == 2) {
    junior = BandOf(GirlsJunior, juniorRanking);
    pro = BandOf(GirlsPro, proRanking);
  }
  if (junior == 0 || pro == 0)
    return std::max(junior, pro);
  return std::min(junior, pro);
}

int32_t CompareProRankingGroups(int32_t group1, int32_t group2, int32_t pro1, int32_t pro2,
                                int32_t federation1, int32_t federation2, int32_t) {
  if (group1 != group2)
    return CompareInt(group1, group2);
  if (group1 == 999)
    return 0;
  if (group1 % 2 == 1)
    return CompareInt(Unranked(pro1), Unranked(pro2));
  return CompareInt(Unranked(federation1), Unranked(federation2));
}

int32_t CompareJuniorRankingGroups(int32_t group1, int32_t group2, int32_t junior1, int32_t junior2,
                                   int32_t pro1, int32_t pro2, int32_t gender) {
  if (group1 != group2)
    return CompareInt(group1, group2);
  if (group1 == 999 || (gender != 1 && gender != 2))
    return 0;
  if (group1 % 2 == 1)
    return CompareInt(Unranked(junior1), Unranked(junior2));
  return CompareInt(Unranked(pro1), Unranked(pro2));
}

int32_t TPlayer::RankingGroup() const {
  return JuniorRankingGroup(SeedRankingJunior, SeedRankingPro, Gender);
}
