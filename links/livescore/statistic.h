#pragma once

#include <cstdint>

namespace livescore {

// One statistic read out by its code: a count has number = total and percentage 0, a ratio
// of a over b has number a, total b and the percentage of a in b.
struct TStatisticReading {
  int32_t Number = 0;
  double Percentage = 0;
  int32_t Total = 0;
};

// The counts of one team over a game, a set or the whole match. The game level counts the
// point scores; the set and match levels add up the level below.
class TStatistic {
 public:
  int32_t NumServes = 0;
  int32_t LongServes = 0;
  int32_t ShortServes = 0;
  int32_t ServiceErrors = 0;
  int32_t NumRallies = 0;
  int32_t RalliesWon = 0;  // on the team's own service
  int32_t SmashWinners = 0;
  int32_t NetWinners = 0;
  int32_t ClearWinners = 0;
  int32_t Other = 0;
  int32_t ScoringRun = 0;  // longest run of consecutive points
  int32_t GamePoints = 0;
  int32_t SecondsPlayed = 0;
  int32_t ReceivingPointsWon = 0;
  int32_t BreakPoints = 0;
  int32_t BreakPointsWon = 0;
  int32_t PointsWonOn1stService = 0;
  int32_t PointsWonOn2ndService = 0;
  int32_t Aces = 0;
  int32_t DoubleFaults = 0;
  int32_t FirstService = 0;  // points played on a first service
  int32_t ChallengesUsed = 0;
  int32_t ChallengesWon = 0;
  int32_t ChallengesLost = 0;
  int32_t ChallengesNoDecision = 0;

  void Init() { *this = TStatistic(); }
  void Clear() { Init(); }
  // Adds every counter of the other statistic but ScoringRun: a run does not add up.
  void AddCounts(const TStatistic& other);

  // number / total × 100; 0 when the total is 0.
  static double Percent(int32_t number, int32_t total);
  static TStatisticReading Count(int32_t value);
  static TStatisticReading Ratio(int32_t number, int32_t total);

  // By code, 1xx and 3xx reading this same statistic; an unknown code reads all 0.
  TStatisticReading ReadStatistic(int32_t code) const;

  bool operator==(const TStatistic&) const = default;
};

// True when one kind of winner makes up 90 % or more of a team's winners.
bool WinnersDominatedByOneKind(const TStatistic& statistic);

// The set and match read-outs: 1xx codes (and 1103) read team 1, 3xx (and 1303) team 2.
TStatisticReading ServiceStat(const TStatistic& team1, const TStatistic& team2, int32_t code);
TStatisticReading RallyStat(const TStatistic& team1, const TStatistic& team2, int32_t code,
                            bool withChallenges);

}  // namespace livescore
