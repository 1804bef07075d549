#include "model/entry.h"

// Acceptance methods and ranking values are not derived yet: every entry gives the neutral value.
QString TEntry::AcceptMethod(int32_t) const { return {}; }
QString TEntry::SeniorAcceptMethod() const { return {}; }
QString TEntry::SeniorAcceptMethodDoubles() const { return {}; }
QString TEntry::BeachAcceptMethod() const { return {}; }
QString TEntry::WheelAcceptMethod() const { return {}; }
QString TEntry::WheelAcceptMethodDoubles() const { return {}; }
QString TEntry::JuniorAcceptMethod() const { return {}; }
QString TEntry::JuniorAcceptMethodDoubles() const { return {}; }
QString TEntry::MalvoriAcceptMethod() const { return {}; }
QString TEntry::MalvoriAcceptMethodDoubles() const { return {}; }
void TEntry::JuniorDoublesNumMainDraw(int32_t& main, int32_t& qualifyOrWildCard) const {
  main = qualifyOrWildCard = 0;
}
int32_t TEntry::JuniorDoublesNumRanked() const { return 0; }
int32_t TEntry::Ranking() const { return 0; }
int32_t TEntry::RankingGroup() const { return 0; }
int32_t TEntry::ZRPConfidence() const { return 0; }
int32_t TEntry::Level() const { return 0; }
int32_t TEntry::UTRStatus() const { return 0; }
double TEntry::ZRP() const { return 0; }
double TEntry::UTR() const { return 0; }
double TEntry::Rating() const { return 0; }
double TEntry::LTAPseudoRating() const { return 0; }
double TEntry::Points() const { return 0; }
double TEntry::TeamRating() const { return 0; }
int32_t TEntry::CombinedPro_or_QORRanking() const { return 0; }
int32_t TEntry::CombinedProRanking() const { return 0; }
int32_t TEntry::CombinedRanking() const { return 0; }
int32_t TEntry::CombinedRankWheel() const { return 0; }
int32_t TEntry::CombinedSeedRanking() const { return 0; }
int32_t TEntry::CombinedAcceptRanking() const { return 0; }
int32_t TEntry::BestSinglesRanking() const { return 0; }
int32_t TEntry::BestDoublesRanking() const { return 0; }
int32_t TEntry::CombinedJuniorRankingGroup() const { return 0; }
int32_t TEntry::CombinedSeedRankingJunior() const { return 0; }
int32_t TEntry::CombinedSeedRankingPro() const { return 0; }
int32_t TEntry::CombinedRankingJunior() const { return 0; }
int32_t TEntry::VirtualSeedRankingJunior() const { return 0; }
int32_t TEntry::CombinedRankingPro() const { return 0; }
QString TEntry::QORProDoublesSeedPrio() const { return QStringLiteral("ZZZ"); }
void TEntry::CalculateMeritsMD(int32_t&, int32_t&, int32_t&, bool&, bool&) const {}
