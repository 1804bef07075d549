// The scoring rule tables: set targets, finished sets, completion of unfinished results
// and winners. Pure functions of the score and the rules, shared by matches and rubbers.
#include "model/matches/score.h"

#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "model/vocabulary/vocabulary.h"

#include <algorithm>
#include <cstdlib>

namespace {

// ---- set targets ---------------------------------------------------------------------------

struct TSetTarget {
  int32_t SetType;
  int32_t Target;  // -1: the tournament's default score, -2: the format's own score
};

constexpr int32_t DefaultTarget = -1;
constexpr int32_t CustomTarget = -2;

constexpr TSetTarget SetTargets[] = {
    {0, DefaultTarget}, {101, 10}, {102, 1},  {103, 7},  {104, 4},
    {105, 6},           {106, 10}, {107, 7},  {108, 8},  {109, 4},
    {110, 10},          {111, 4},  {112, 7},  {113, 15}, {114, 4},
    {204, 9},           {206, 11}, {299, 21}, {351, 16}, {999, CustomTarget},
    {1000, 0},
};

// ---- finished sets -------------------------------------------------------------------------

enum class TSetKind {
  Always,      // any score finishes the set
  Standard,    // Target-0 to Target-LoserMax, then Beyond and Cap
  MultipleOf,  // the higher value is a multiple of Target, 0 included
  Judo,        // the higher value is 1, 5, 7 or 10 and the lower 0
  FiveInLast,  // in set 5: 5-0 to 5-4, 3-0, 4-1; otherwise 9-0 to 9-8
};
enum class TBeyond { None, LeadTwo, LeadAtMostTwo };

struct TSetRule {
  TSetKind Kind = TSetKind::Always;
  int32_t Target = 0;
  int32_t LoserMax = 0;
  TBeyond Beyond = TBeyond::None;
  int32_t BeyondMax = 0;  // the highest value the beyond rule accepts; 0 for no limit
  int32_t Cap = 0;        // a capped set ends at Cap against CapLoserMin to Cap - 1
  int32_t CapLoserMin = 0;
  int32_t NeedsTarget = 0;  // when set, a format whose set target differs finishes any score
};

constexpr int32_t AnySetType = -1;

struct TSetRuleRow {
  int32_t Sport;  // padel reads tennis's rows
  int32_t SetType;
  TSetRule Rule;
};

constexpr TSetRule Std(int32_t target, int32_t loserMax, TBeyond beyond = TBeyond::None,
                       int32_t beyondMax = 0, int32_t cap = 0, int32_t capLoserMin = 0) {
  return {TSetKind::Standard, target, loserMax, beyond, beyondMax, cap, capLoserMin, 0};
}
constexpr TSetRule Always() {
  return {};
}
constexpr TSetRule Kind(TSetKind kind, int32_t target = 0) {
  return {kind, target, 0, TBeyond::None, 0, 0, 0, 0};
}
constexpr TSetRule WithTarget(TSetRule rule, int32_t target) {
  rule.NeedsTarget = target;
  return rule;
}

constexpr TBeyond Lead2 = TBeyond::LeadTwo;

// The first row of the sport for the set type decides, else the sport's AnySetType row,
// else every score finishes a set.
constexpr TSetRuleRow SetRules[] = {
    {sportTennis, 0, Std(6, 4, TBeyond::None, 0, 7, 5)},
    {sportTennis, 100, Std(6, 4, TBeyond::None, 0, 7, 5)},
    {sportTennis, 101, Std(10, 8, Lead2)},
    {sportTennis, 106, Std(10, 8, Lead2)},
    {sportTennis, 102, Std(1, 0)},
    {sportTennis, 103, Std(7, 5, Lead2)},
    {sportTennis, 107, Std(7, 5, Lead2)},
    {sportTennis, 104, Std(4, 2, TBeyond::None, 0, 5, 3)},
    {sportTennis, 105, Std(6, 4, Lead2)},
    {sportTennis, 108, Std(8, 6, TBeyond::None, 0, 9, 7)},
    {sportTennis, 109, Std(4, 3)},
    {sportTennis, 111, Std(4, 3)},
    {sportTennis, 114, Std(4, 3)},
    {sportTennis, 110, Std(10, 9)},
    {sportTennis, 112, Std(7, 6)},
    {sportTennis, 113, Std(15, 13, Lead2)},

    {sportSquash, 204, Std(9, 7, TBeyond::None, 0, 10, 8)},
    {sportSquash, 206, Std(11, 10)},
    {sportSquash, 299, Always()},
    {sportSquash, AnySetType, WithTarget(Std(11, 10, TBeyond::LeadAtMostTwo), 11)},

    {sportBadminton, 0, Std(21, 19, Lead2, 29, 30, 28)},
    {sportBadminton, 300, Std(21, 19, Lead2, 29, 30, 28)},
    {sportBadminton, 301, Std(11, 10)},
    {sportBadminton, 302, Kind(TSetKind::FiveInLast)},
    {sportBadminton, 303, Std(15, 14)},
    {sportBadminton, 304, Std(11, 9, Lead2, 15, 15, 14)},
    {sportBadminton, 305, Std(11, 9, TBeyond::None, 0, 13, 10)},
    {sportBadminton, 307, Kind(TSetKind::MultipleOf, 11)},
    {sportBadminton, 308, Kind(TSetKind::MultipleOf, 15)},
    {sportBadminton, 309, Std(11, 9, Lead2, 13, 13, 12)},
    {sportBadminton, 310, Kind(TSetKind::MultipleOf, 9)},
    {sportBadminton, 311, Std(9, 7, Lead2, 12, 13, 12)},
    {sportBadminton, 351, Std(16, 14, Lead2)},

    {sportTableTennis, AnySetType, WithTarget(Std(11, 9, Lead2), 11)},

    {sportVolleyball, 1101, Std(15, 13, Lead2)},
    {sportVolleyball, 1102, Std(25, 23, Lead2)},

    {sportJudo, 0, Kind(TSetKind::Judo)},

    // Beyond the target a pickleball set needs a lead of exactly two.
    {sportPickleball, 1601, Std(11, 9, Lead2)},
    {sportPickleball, 1602, Std(15, 13, Lead2)},
    {sportPickleball, 1603, Std(21, 19, Lead2)},
};

const TSetRule& SetRuleFor(int32_t sport, int32_t setType) {
  static constexpr TSetRule always = Always();
  if (sport == sportPadel)
    sport = sportTennis;
  const TSetRule* fallback = &always;
  for (const TSetRuleRow& row : SetRules) {
    if (row.Sport != sport)
      continue;
    if (row.SetType == setType)
      return row.Rule;
    if (row.SetType == AnySetType)
      fallback = &row.Rule;
  }
  return *fallback;
}

bool StandardComplete(const TSetRule& rule, int32_t high, int32_t low) {
  if (high == rule.Target && low <= rule.LoserMax)
    return true;
  if (rule.Cap != 0 && high == rule.Cap && low >= rule.CapLoserMin && low < rule.Cap)
    return true;
  if (high > rule.Target && (rule.BeyondMax == 0 || high <= rule.BeyondMax)) {
    const int32_t lead = high - low;
    switch (rule.Beyond) {
      case TBeyond::None:
        return false;
      case TBeyond::LeadTwo:
        return lead == 2;
      case TBeyond::LeadAtMostTwo:
        return lead > 0 && lead <= 2;  // a tied set is never finished
    }
  }
  return false;
}

// ---- completing an unfinished set for the winner ----------------------------------------------

enum class TFill {
  Unchanged,
  Fixed,         // Value
  TieBreakAt,    // target + 1 when the loser has target - 1 or target, else the target
  LeadTwo,       // the target when the loser is more than two behind it, else loser + 2
  ElevenPoints,  // loser + 2 when the loser has 9 or more, else 11
  Target,
};

struct TFillRow {
  int32_t SetType;
  TFill Fill;
  int32_t Value = 0;
};

constexpr TFillRow FillRows[] = {
    {0, TFill::TieBreakAt},     {100, TFill::TieBreakAt}, {104, TFill::TieBreakAt}, {108, TFill::TieBreakAt},
    {114, TFill::TieBreakAt},   {101, TFill::LeadTwo},    {103, TFill::LeadTwo},    {105, TFill::LeadTwo},
    {106, TFill::LeadTwo},      {107, TFill::LeadTwo},    {113, TFill::LeadTwo},    {102, TFill::Fixed, 1},
    {109, TFill::Fixed, 4},     {111, TFill::Fixed, 4},   {110, TFill::Fixed, 10},  {112, TFill::Fixed, 7},
    {301, TFill::ElevenPoints}, {999, TFill::Target},
};

int32_t FilledWinnerValue(int32_t setType, int32_t target, int32_t loser, int32_t current) {
  for (const TFillRow& row : FillRows) {
    if (row.SetType != setType)
      continue;
    switch (row.Fill) {
      case TFill::Unchanged:
        return current;
      case TFill::Fixed:
        return row.Value;
      case TFill::TieBreakAt:
        return (loser == target - 1 || loser == target) ? target + 1 : target;
      case TFill::LeadTwo:
        return loser < target - 2 ? target : loser + 2;
      case TFill::ElevenPoints:
        return loser >= 9 ? loser + 2 : 11;
      case TFill::Target:
        return target;
    }
  }
  return current;
}

bool CompletesForSport(const TScoreRules& rules) {
  switch (rules.Edition) {
    case edRERUD:
    case edDEZURA:
    case edMVJX:
    case edRUREDI:
    case edZIVOVA:
    case edRURODE:
      return true;
    default:
      break;
  }
  switch (rules.Sport) {
    case sportTennis:
    case sportSquash:
    case sportBadminton:
    case sportTableTennis:
    case sportPadel:
    case sportPickleball:
      return true;
    default:
      break;
  }
  return rules.PointsType == 10 || rules.PointsType == 102 || rules.PointsType == 300;
}

void SetSide(TScore& score, int32_t setNr, int32_t side, int32_t value) {
  score[(setNr - 1) * 3 + (side - 1)] = value;
}

}  // namespace

// ---- TScore --------------------------------------------------------------------------------------

TScore TScore::Cleared() {
  TScore score;
  for (int32_t s = 1; s <= NumSets; ++s)
    score.FValues[(s - 1) * 3 + 2] = -1;
  return score;
}

int32_t TScore::Get(int32_t setNr, int32_t valueNr) const {
  if (setNr < 1 || setNr > NumSets || valueNr < 1 || valueNr > 3)
    throw ERangeError(QStringLiteral("Score value %1 of set %2 is out of range").arg(valueNr).arg(setNr));
  return FValues[(setNr - 1) * 3 + (valueNr - 1)];
}

void TScore::Set(int32_t setNr, int32_t valueNr, int32_t value) {
  if (setNr < 1 || setNr > NumSets || valueNr < 1 || valueNr > 3)
    throw ERangeError(QStringLiteral("Score value %1 of set %2 is out of range").arg(valueNr).arg(setNr));
  FValues[(setNr - 1) * 3 + (valueNr - 1)] = value;
}

// ---- rules ------------------------------------------------------------------------------------

int32_t SetTargetOf(int32_t setType, int32_t customScore, int32_t defaultScore) {
  for (const TSetTarget& row : SetTargets)
    if (row.SetType == setType)
      return row.Target == DefaultTarget  ? defaultScore
             : row.Target == CustomTarget ? customScore
                                          : row.Target;
  return defaultScore;
}

int32_t TScoreRules::SetScore(int32_t setNr) const {
  return SetTargetOf(SetTypeForSet(setNr), CustomScore, DefaultScore);
}

bool IsSetTypeCountedAsWins(int32_t setType) {
  switch (setType) {
    case 101:
    case 102:
    case 103:
    case 110:
    case 112:
    case 113:
      return true;
    default:
      return false;
  }
}

bool IsSetComplete(const TScoreRules& rules, int32_t setNr, int32_t value1, int32_t value2) {
  const int32_t high = std::max(value1, value2);
  const int32_t low = std::min(value1, value2);
  const TSetRule& rule = SetRuleFor(rules.Sport, rules.SetTypeForSet(setNr));
  if (rule.NeedsTarget != 0 && rules.SetScore(setNr) != rule.NeedsTarget)
    return true;
  switch (rule.Kind) {
    case TSetKind::Always:
      return true;
    case TSetKind::Standard:
      return StandardComplete(rule, high, low);
    case TSetKind::MultipleOf:
      return high % rule.Target == 0;
    case TSetKind::Judo:
      return (high == 1 || high == 5 || high == 7 || high == 10) && low == 0;
    case TSetKind::FiveInLast:
      if (setNr == 5)
        return (high == 5 && low <= 4) || (high == 3 && low == 0) || (high == 4 && low == 1);
      return high == 9 && low <= 8;
  }
  return true;
}

bool MatchDecidedBySets(const TScoreRules& rules, const TScore& score) {
  int32_t won1 = 0, won2 = 0;
  for (int32_t s = 1; s <= TScore::NumSets; ++s) {
    if (!IsSetComplete(rules, s, score.Side1(s), score.Side2(s)))
      continue;
    if (score.Side1(s) > score.Side2(s))
      ++won1;
    else if (score.Side2(s) > score.Side1(s))
      ++won2;
  }
  const int32_t need = rules.NumSetsToWin();
  return won1 >= need || won2 >= need;
}

void CompleteCalculatedScores(const TScoreRules& rules, int32_t scoreStatus, int32_t winner,
                              TScore& destination, const TScore& source) {
  destination = source;
  if (!CompletesForSport(rules))
    return;
  if (winner != 1 && winner != 2)
    return;
  const int32_t loser = 3 - winner;
  switch (scoreStatus) {
    case scoreWalkover:
    case scoreWalkoverMedical:
      for (int32_t s = 1; s <= std::min(rules.NumSetsToWin(), TScore::NumSets); ++s) {
        SetSide(destination, s, winner, rules.SetScore(s));
        SetSide(destination, s, loser, 0);
      }
      return;
    case scoreRetired:
    case scoreDefault:
    case scoreDefaultMisconduct:
    case scoreDefaultOther:
      for (int32_t s = 1; s <= std::min(rules.NumSets, TScore::NumSets); ++s) {
        if (MatchDecidedBySets(rules, destination))
          return;
        if (IsSetComplete(rules, s, destination.Side1(s), destination.Side2(s)))
          continue;
        const int32_t value = FilledWinnerValue(rules.SetTypeForSet(s), rules.SetScore(s),
                                                destination.Side(s, loser), destination.Side(s, winner));
        SetSide(destination, s, winner, value);
      }
      return;
    default:
      return;
  }
}

int32_t WinnerFromScore(const TScoreRules& rules, const TScore& score) {
  if (rules.PointsType == 2) {
    int32_t total1 = 0, total2 = 0;
    return WinnerFromSetTotals(score, total1, total2);
  }
  return WinnerFromSets(rules, score);
}

int32_t WinnerFromSets(const TScoreRules& rules, const TScore& score) {
  const int32_t need = rules.NumSets / 2 + 1;
  int32_t scored = 0, won1 = 0, won2 = 0, total1 = 0, total2 = 0;
  for (int32_t s = 1; s <= TScore::NumSets; ++s) {
    if (score.HasScore(s))
      ++scored;
    if (score.Side1(s) > score.Side2(s))
      ++won1;
    else if (score.Side2(s) > score.Side1(s))
      ++won2;
    total1 += score.Side1(s);
    total2 += score.Side2(s);
  }
  int32_t result = 0;
  int32_t difference = 0;
  if (rules.SetType == 299) {
    result = total1 > total2 ? 1 : total2 > total1 ? 2 : 0;
    difference = total1 - total2;
  } else {
    if (won1 > won2 && won1 >= need)
      result = 1;
    else if (won2 > won1 && won2 >= need)
      result = 2;
    difference = won1 - won2;
  }
  if (scored > 0 && difference == 0)
    result = 3;
  return result;
}

int32_t WinnerFromSetTotals(const TScore& score, int32_t& total1, int32_t& total2) {
  total1 = total2 = 0;
  for (int32_t s = 1; s <= TScore::NumSets; ++s)
    if (score.HasScore(s)) {
      total1 += score.Side1(s);
      total2 += score.Side2(s);
    }
  if (total1 > total2)
    return 1;
  if (total2 > total1)
    return 2;
  return total1 > 0 ? 3 : 0;
}

TScoreTotals ScoreTotalsOf(const TScoreRules& rules, const TScore& calcScores) {
  TScoreTotals totals;
  for (int32_t s = 1; s <= TScore::NumSets; ++s) {
    const int32_t v1 = calcScores.Side1(s);
    const int32_t v2 = calcScores.Side2(s);
    if (IsSetTypeCountedAsWins(rules.SetTypeForSet(s))) {
      totals.GamesFor += v1 > v2 ? 1 : 0;
      totals.GamesAgainst += v2 > v1 ? 1 : 0;
      totals.ScoreDifference += v1 > v2 ? 1 : v2 > v1 ? -1 : 0;
    } else {
      totals.GamesFor += v1;
      totals.GamesAgainst += v2;
      totals.ScoreDifference += v1 - v2;
    }
    totals.SetsFor += v1 > v2 ? 1 : 0;
    totals.SetsAgainst += v2 > v1 ? 1 : 0;
  }
  return totals;
}

int32_t EventStatusFromDrawStats(const TDrawStatsCounters& stats) {
  if (stats.NumMatches > 0) {
    if (stats.NumEntriesInDraw == 0)
      return esNoPlayersInDraw;
    if (stats.NumResults == stats.NumMatches)
      return esFinished;
    if (stats.NumScheduled == 0 && stats.NumResults == 0)
      return esNoSchedule;
    if (stats.NumNotScheduled == 0)
      return esScheduled;
    if (stats.NumScheduled > 0 || stats.NumResults > 0)
      return esPartialSchedule;
    return esNoRoster;
  }
  if (stats.NumEntries > 0)
    return stats.NumDraws < 1 ? esNoDraws : esNoPlayersInDraw;
  return esNoRoster;
}
