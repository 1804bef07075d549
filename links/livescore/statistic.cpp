#include "links/livescore/statistic.h"

#include "links/livescore/playercodes.h"

namespace livescore {

namespace {
constexpr int32_t TStatistic::*Counters[] = {
    &TStatistic::NumServes,
    &TStatistic::LongServes,
    &TStatistic::ShortServes,
    &TStatistic::ServiceErrors,
    &TStatistic::NumRallies,
    &TStatistic::RalliesWon,
    &TStatistic::SmashWinners,
    &TStatistic::NetWinners,
    &TStatistic::ClearWinners,
    &TStatistic::Other,
    &TStatistic::ScoringRun,
    &TStatistic::GamePoints,
    &TStatistic::SecondsPlayed,
    &TStatistic::ReceivingPointsWon,
    &TStatistic::BreakPoints,
    &TStatistic::BreakPointsWon,
    &TStatistic::PointsWonOn1stService,
    &TStatistic::PointsWonOn2ndService,
    &TStatistic::Aces,
    &TStatistic::DoubleFaults,
    &TStatistic::FirstService,
    &TStatistic::ChallengesUsed,
    &TStatistic::ChallengesWon,
    &TStatistic::ChallengesLost,
    &TStatistic::ChallengesNoDecision,
};

// Team 2's codes are team 1's with 3 in place of the leading 1.
int32_t Team1Code(int32_t code) {
  if (code >= 300 && code <= 399)
    return code - 200;
  if (code == 1303)
    return 1103;
  return code;
}
bool IsTeam2Code(int32_t code) {
  return (code >= 300 && code <= 399) || code == 1303;
}
}  // namespace

void TStatistic::AddCounts(const TStatistic& other) {
  for (auto counter : Counters)
    if (counter != &TStatistic::ScoringRun)
      this->*counter = WrapAdd(this->*counter, other.*counter);
}

double TStatistic::Percent(int32_t number, int32_t total) {
  return total == 0 ? 0.0 : double(number) / double(total) * 100.0;
}

TStatisticReading TStatistic::Count(int32_t value) {
  return {value, 0.0, value};
}

TStatisticReading TStatistic::Ratio(int32_t number, int32_t total) {
  return {number, Percent(number, total), total};
}

TStatisticReading TStatistic::ReadStatistic(int32_t code) const {
  switch (Team1Code(code)) {
    case 101:
      return Count(SmashWinners);
    case 102:
      return Count(NetWinners);
    case 103:
      return Count(ClearWinners);
    case 111:
      return Count(Aces);
    case 112:
      return Count(DoubleFaults);
    case 121:
      return Count(ChallengesUsed);
    case 122:
      return Ratio(ChallengesWon, ChallengesUsed);
    case 123:
      return Ratio(ChallengesLost, ChallengesUsed);
    case 124:
      return Ratio(ChallengesNoDecision, ChallengesUsed);
    case 151:
      return Count(ScoringRun);
    case 152:
      return Count(GamePoints);
    case 153:
      return Count(NumRallies);
    case 154:
      return Count(RalliesWon);
    case 161:
      return Ratio(ReceivingPointsWon, WrapSub(NumRallies, NumServes));  // points won on return
    case 162:
      return Ratio(BreakPointsWon, BreakPoints);
    case 164:
      return Ratio(PointsWonOn1stService, FirstService);
    case 165:
      return Ratio(PointsWonOn2ndService, WrapSub(NumServes, FirstService));
    case 166:
      return Ratio(FirstService, NumServes);  // first-service percentage
    case 199:
      return Count(Other);
    default:
      return {};
  }
}

bool WinnersDominatedByOneKind(const TStatistic& s) {
  const int64_t total = int64_t(s.SmashWinners) + s.NetWinners + s.ClearWinners + s.Other;
  if (total <= 0)
    return false;
  // 9 of 10 counts: compared in whole numbers, not against 0.9 × total.
  for (int64_t kind :
       {int64_t(s.SmashWinners), int64_t(s.NetWinners), int64_t(s.ClearWinners), int64_t(s.Other)})
    if (kind * 10 >= total * 9)
      return true;
  return false;
}

TStatisticReading ServiceStat(const TStatistic& team1, const TStatistic& team2, int32_t code) {
  const TStatistic& s = IsTeam2Code(code) ? team2 : team1;
  switch (Team1Code(code)) {
    case 101:
      return TStatistic::Ratio(s.ShortServes, s.NumServes);
    case 102:
      return TStatistic::Ratio(s.LongServes, s.NumServes);
    default:
      return {};
  }
}

TStatisticReading RallyStat(const TStatistic& team1, const TStatistic& team2, int32_t code,
                            bool withChallenges) {
  const TStatistic& s = IsTeam2Code(code) ? team2 : team1;
  switch (Team1Code(code)) {
    case 101:
      return TStatistic::Count(s.SmashWinners);
    case 102:
      return TStatistic::Count(s.NetWinners);
    case 103:
      return TStatistic::Count(s.ClearWinners);
    case 199:
      return TStatistic::Count(s.Other);
    case 151:
      return TStatistic::Count(s.ScoringRun);
    case 152:
      return TStatistic::Count(s.GamePoints);
    case 153:
      return TStatistic::Count(s.NumRallies);
    case 154:
      return TStatistic::Count(s.RalliesWon);
    case 1103:
      return TStatistic::Ratio(s.ServiceErrors, s.NumServes);
    default:
      break;
  }
  if (!withChallenges)
    return {};
  switch (Team1Code(code)) {
    case 121:
      return TStatistic::Count(s.ChallengesUsed);
    case 122:
      return TStatistic::Ratio(s.ChallengesWon, s.ChallengesUsed);
    case 123:
      return TStatistic::Ratio(s.ChallengesLost, s.ChallengesUsed);
    case 124:
      return TStatistic::Ratio(s.ChallengesNoDecision, s.ChallengesUsed);
    default:
      return {};
  }
}

}  // namespace livescore
