#include "model/events/draw.h"

#include "foundation/numeric.h"
#include "model/draws/entrystats.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/events/stageentrylist.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/submatch.h"
#include "model/people/entry.h"
#include "model/vocabulary/sportsetup.h"
#include "model/vocabulary/vocabulary.h"

#include <cstdint>
#include <limits>
#include <vector>

// ---- the entry line's record and byes -----------------------------------------------------------

TEntryStats& TMatch::AddRankingStats() {
  if (!FEntryStats)
    FEntryStats = std::make_unique<TEntryStats>();
  return *FEntryStats;
}

namespace {

// Criteria that no standings rule carries, numbered below every rule id.
enum : int32_t {
  critMatchesPlayed = -1,
  critBHZ = -2,
  critSetRatioWithinTies = -3,
  critGameRatioWithinTies = -4,
};

// Ratios are compared as integers: ×100000, halves to even.
constexpr double kRatioScale = 100000.0;
constexpr double kPercentageScale = 10000.0;
constexpr double kNoRatio = 999999.0;
// Sets (or games) won and none lost: ahead of every finite ratio.
constexpr int32_t kUnbeatenSortValue = std::numeric_limits<int32_t>::min();

TEntryStats& StatsOf(TMatch* line) {
  return line->AddRankingStats();
}

// The entry lines in draw order, each with its record.
void FetchEntryLines(const TDraw& draw, TMatchList& lines) {
  draw.GetRoundRobinEntryMatches(lines);
  for (TMatch* line : lines)
    line->AddRankingStats();
}

int32_t LastPlace(const TDraw& draw) {
  return CheckedSub(CheckedAdd(draw.Position, draw.DrawSize), 1);
}

// A match's figures seen from one side: as second source the sides are exchanged.
struct TSideFigures {
  int32_t SetsWon = 0;
  int32_t SetsLost = 0;
  int32_t GamesWon = 0;
  int32_t GamesLost = 0;
  int32_t ScoreDifference = 0;
  int32_t SetDifference() const { return CheckedSub(SetsWon, SetsLost); }
};

// The calculated scores of every position and of its rubbers, filled again from the entered.
void RefreshCalculatedScores(const TItemList<TMatch>& matches) {
  for (TMatch* match : matches) {
    match->InitCalcSore();
    for (TSubMatch* rubber : match->SubMatches())
      rubber->InitCalcScores();
  }
}

TSideFigures SideFigures(const TMatch* match, bool second) {
  const TScoreTotals t = ScoreTotalsOf(match->ScoreRules(), match->CalcScores);
  if (!second)
    return {t.SetsFor, t.SetsAgainst, t.GamesFor, t.GamesAgainst, t.ScoreDifference};
  return {t.SetsAgainst, t.SetsFor, t.GamesAgainst, t.GamesFor, CheckedSub(0, t.ScoreDifference)};
}

bool IsSecondSide(const TMatch* match, const TMatch* line) {
  return match->Source1() != line;
}

TMatch* Opponent(const TMatch* match, const TMatch* line) {
  return IsSecondSide(match, line) ? match->Source1() : match->Source2();
}

bool LostBy(const TMatch* match, const TMatch* line) {
  return IsSecondSide(match, line) ? match->Winner() == 1 : match->Winner() == 2;
}

bool IsWalkoverTypeStatus(int32_t status) {
  switch (status) {
    case scoreWalkover:
    case scoreDisqualified:
    case scoreWalkoverUnacceptable:
    case scoreDefault:
    case scoreDefaultMisconduct:
    case scoreDefaultOther:
    case scoreWalkoverMedical:
      return true;
    default:
      return false;
  }
}

// -for/against scaled; an unbeaten line ranks ahead of every finite ratio and a line with
// nothing either way counts as ratio 0.
int32_t RatioSortValue(int32_t won, int32_t lost) {
  if (lost == 0)
    return won > 0 ? kUnbeatenSortValue : 0;
  return CheckedSub(0, RoundInt(static_cast<double>(won) / lost * kRatioScale));
}

double Ratio(int32_t won, int32_t lost) {
  return lost == 0 ? kNoRatio : static_cast<double>(won) / lost;
}

double Percentage(int32_t won, int32_t lost) {
  const int64_t all = int64_t{won} + lost;
  return all == 0 ? 0.0 : static_cast<double>(won) / static_cast<double>(all);
}

int32_t PercentageSortValue(double percentage) {
  return CheckedSub(0, RoundInt(percentage * kPercentageScale));
}

// Sets every line's sort value at once and ranks; never moves a line across a tied group.
template <class Value>
int32_t RankWhole(TDraw& draw, Value value) {
  TMatchList lines;
  FetchEntryLines(draw, lines);
  for (TMatch* line : lines)
    StatsOf(line).FSortValue = value(line, StatsOf(line));
  return draw.RankBySortValue(lines);
}

// Sum over the line's real matches, from its side, optionally leaving out the matches of
// excluded lines.
template <class Figure>
int32_t SumOverMatches(TMatch* line, const TMatchList* excluded, Figure figure) {
  TMatchList matches;
  line->GetPouleMatches(matches);
  int32_t sum = 0;
  for (TMatch* match : matches) {
    if (excluded && (excluded->Contains(match->Source1()) || excluded->Contains(match->Source2())))
      continue;
    sum = CheckedAdd(sum, figure(match, IsSecondSide(match, line)));
  }
  return sum;
}

// Group criterion: every tied place from the last to the first is split by what its lines
// did in the matches among themselves (or, with `allMatches`, in all their matches).
// Visiting the places from the last means a group split at p into p and p + k is not seen
// again by the same criterion.
template <class Accumulate>
int32_t RankGroups(TDraw& draw, bool pairsOnly, bool resetTemp, bool allMatches, Accumulate accumulate) {
  int32_t changed = 0;
  for (int32_t place = LastPlace(draw); place >= draw.Position; --place) {
    TMatchList lines;
    FetchEntryLines(draw, lines);
    TMatchList group;
    for (TMatch* line : lines) {
      TEntryStats& stats = StatsOf(line);
      stats.FSortValue = 0;
      if (resetTemp)
        stats.TempFor = stats.TempAgainst = 0;
      if (stats.FCalcRanking == place)
        group.Add(line);
    }
    if (pairsOnly && group.Count() != 2)
      continue;
    for (TMatch* line : group) {
      TMatchList matches;
      line->GetPouleMatches(matches);
      for (TMatch* match : matches) {
        if (!allMatches && !group.Contains(Opponent(match, line)))
          continue;
        accumulate(StatsOf(line), match, IsSecondSide(match, line));
      }
    }
    changed = CheckedAdd(changed, draw.RankBySortValue(lines));
  }
  return changed;
}

int32_t RankGroupsBy(TDraw& draw, bool pairsOnly, int32_t (*figure)(const TMatch*, bool)) {
  return RankGroups(draw, pairsOnly, false, false, [&](TEntryStats& stats, const TMatch* match, bool second) {
    stats.FSortValue = CheckedSub(stats.FSortValue, figure(match, second));
  });
}

int32_t RankGroupsByRatio(TDraw& draw, bool sets, bool allMatches) {
  return RankGroups(draw, false, true, allMatches, [&](TEntryStats& stats, const TMatch* match, bool second) {
    const TSideFigures f = SideFigures(match, second);
    stats.TempFor = CheckedAdd(stats.TempFor, sets ? f.SetsWon : f.GamesWon);
    stats.TempAgainst = CheckedAdd(stats.TempAgainst, sets ? f.SetsLost : f.GamesLost);
    stats.FSortValue = RatioSortValue(stats.TempFor, stats.TempAgainst);
  });
}

// Stores the percentage among the group in the line's own percentage; the places stay.
int32_t RankGroupsByPercentage(TDraw& draw, bool sets) {
  return RankGroups(draw, false, true, false, [&](TEntryStats& stats, const TMatch* match, bool second) {
    const TSideFigures f = SideFigures(match, second);
    stats.TempFor = CheckedAdd(stats.TempFor, sets ? f.SetsWon : f.GamesWon);
    stats.TempAgainst = CheckedAdd(stats.TempAgainst, sets ? f.SetsLost : f.GamesLost);
    (sets ? stats.FSetPercentage : stats.FGamePercentage) = Percentage(stats.TempFor, stats.TempAgainst);
  });
}

int32_t MatchPointsOf(const TMatch* match, bool second) {
  return match->MatchPoints(second);
}
int32_t SetDifferenceOf(const TMatch* match, bool second) {
  return SideFigures(match, second).SetDifference();
}
int32_t ScoreDifferenceOf(const TMatch* match, bool second) {
  return SideFigures(match, second).ScoreDifference;
}
int32_t GameBalanceOf(const TMatch* match, bool second) {
  const TSideFigures f = SideFigures(match, second);
  return CheckedSub(f.GamesWon, f.GamesLost);
}
int32_t SetsWonOf(const TMatch* match, bool second) {
  return SideFigures(match, second).SetsWon;
}
int32_t GamesWonOf(const TMatch* match, bool second) {
  return SideFigures(match, second).GamesWon;
}

// How many times each pairing meets in the round-robin draw types.
int32_t RoundRobinCycles(int32_t drawType) {
  switch (drawType) {
    case drawTypeRoundRobinHomeAway:
      return 2;
    case drawTypeRoundRobin3:
      return 3;
    case drawTypeRoundRobin4:
      return 4;
    case drawTypeRoundRobin5:
      return 5;
    case drawTypeRoundRobin6:
      return 6;
    default:
      return 1;
  }
}

// A line that won every match it plays goes first, one that won none last.
int32_t RankAllMatchesWon(TDraw& draw, const TMatchList& excluded) {
  TMatchList lines;
  FetchEntryLines(draw, lines);
  const int32_t toPlay =
      CheckedMul(CheckedSub(CheckedSub(lines.Count(), excluded.Count()), 1), RoundRobinCycles(draw.DrawType));
  for (TMatch* line : lines) {
    TEntryStats& stats = StatsOf(line);
    stats.FSortValue = 0;
    if (stats.FNumPlayed >= toPlay) {
      if (stats.FMatchesWon >= toPlay)
        stats.FSortValue = -1;
      else if (stats.FMatchesWon == 0)
        stats.FSortValue = 1;
    }
  }
  return draw.RankBySortValue(lines);
}

// One criterion by rule id (or one of the criteria without a rule); 0 for ids without one.
int32_t ApplyCriterion(TDraw& draw, int32_t id, const TMatchList& excluded) {
  switch (id) {
    case 1:
      return RankWhole(draw, [](TMatch*, const TEntryStats& s) { return CheckedSub(0, s.FMatchPoints); });
    case 16:
      return RankWhole(draw, [](TMatch*, const TEntryStats& s) { return CheckedSub(0, s.FMatchesWon); });
    case 18:
      return RankWhole(draw, [](TMatch*, const TEntryStats& s) { return CheckedSub(0, s.FGamesFor); });
    case 2:
      return RankWhole(draw, [&](TMatch* line, const TEntryStats&) {
        return CheckedSub(0, SumOverMatches(line, &excluded, SetDifferenceOf));
      });
    case 17:
      return RankWhole(draw, [](TMatch* line, const TEntryStats&) {
        return CheckedSub(0, SumOverMatches(line, nullptr, SetsWonOf));
      });
    case 3:
      return RankWhole(draw, [&](TMatch* line, const TEntryStats&) {
        return CheckedSub(0, SumOverMatches(line, &excluded, ScoreDifferenceOf));
      });
    case 4:
      return RankWhole(draw, [](TMatch* line, const TEntryStats&) {
        return CheckedSub(0, SumOverMatches(line, nullptr, GamesWonOf));
      });
    case 5:
      return RankGroupsBy(draw, false, MatchPointsOf);
    case 15:
      return RankGroupsBy(draw, true, MatchPointsOf);
    case 13:
      return RankWhole(draw,
                       [](TMatch*, const TEntryStats& s) { return PercentageSortValue(s.FSetPercentage); });
    case 14:
      return RankWhole(draw,
                       [](TMatch*, const TEntryStats& s) { return PercentageSortValue(s.FGamePercentage); });
    case 6:
      return RankGroupsBy(draw, false, SetDifferenceOf);
    case 7:
      return RankGroupsBy(draw, false, ScoreDifferenceOf);
    case 8:
      return RankWhole(
          draw, [](TMatch*, const TEntryStats& s) { return RatioSortValue(s.FSetsFor, s.FSetsAgainst); });
    case 9:
      return RankWhole(
          draw, [](TMatch*, const TEntryStats& s) { return RatioSortValue(s.FGamesFor, s.FGamesAgainst); });
    case 11:
      return RankWhole(
          draw, [](TMatch*, const TEntryStats& s) { return CheckedSub(s.FGamesAgainst, s.FGamesFor); });
    case 12:
      return RankGroupsBy(draw, false, GameBalanceOf);
    case 22:
      return RankWhole(draw, [](TMatch*, const TEntryStats& s) {
        return PercentageSortValue(Percentage(s.FGamesFor, s.FGamesAgainst));
      });
    case 23:
      return RankGroupsByRatio(draw, true, false);
    case 24:
      return RankGroupsByRatio(draw, false, false);
    case 25:
      return RankGroupsByPercentage(draw, true);
    case 26:
      return RankGroupsByPercentage(draw, false);
    case critMatchesPlayed:
      return RankWhole(draw, [](TMatch*, const TEntryStats& s) { return s.FNumPlayed; });
    case critBHZ:
      return RankWhole(draw, [](TMatch*, const TEntryStats& s) { return CheckedSub(0, s.FBHZ); });
    case critSetRatioWithinTies:
      return RankGroupsByRatio(draw, true, true);
    case critGameRatioWithinTies:
      return RankGroupsByRatio(draw, false, true);
    default:
      return 0;
  }
}

// The fixed tie-break sequence of a points type.
struct TSequence {
  bool Walkovers = false, Retirements = false, Withdrawn = false;
  std::vector<int32_t> Criteria;
  std::vector<int32_t> Pass;  // criteria repeated until a pass changes nothing
};

constexpr int32_t H2H = 15;

bool SequenceOf(int32_t pointsType, TSequence& s) {
  const std::vector<int32_t> byPercentage = {1, H2H, 13, H2H, 14, H2H};
  const std::vector<int32_t> byRubbers = {1, H2H, 11, 13, 14};
  const std::vector<int32_t> byDifference = {1, H2H, 2, H2H, 3, H2H};
  switch (pointsType) {
    case 2:
      s = {true, true, false, {1, 5, 14, 7}, {}};
      return true;
    case 3:
      s = {true, true, false, byPercentage, {}};
      return true;
    case 10:
    case 18:
      s = {true, false, false, byPercentage, {}};
      return true;
    case 12:
    case 16:
      s = {true, true, true, byRubbers, {}};
      return true;
    case 13:
      s = {false, false, false, byPercentage, {}};
      return true;
    case 15:
      s = {true, true, false, {1, critMatchesPlayed, H2H, 2, 3}, {}};
      return true;
    case 17:
    case 100:
      s = {true, true, false, byDifference, {}};
      return true;
    case 101:
      s = {true, true, false, {1, 2, 3, 5, 6, 7}, {}};
      return true;
    case 102:
      s = {true, true, true, {1, H2H, 11, H2H, 2, H2H, 3, H2H}, {}};
      return true;
    case 103:
      s = {true, true, true, {1, 11, H2H, 13, H2H, 14, H2H}, {}};
      return true;
    case 104:
      s = {true, true, true, {1, 11, 2, 3}, {}};
      return true;
    case 109:
      s = {true, true, true, {1, H2H, 11, H2H, 3, H2H}, {}};
      return true;
    case 300:
      s = {false, false, false, {1}, {5, 23, 24, critSetRatioWithinTies, critGameRatioWithinTies}};
      return true;
    case 301:
      s = {false, false, false, {1, 5}, {24, 23, 24, 23}};
      return true;
    case 400:
      s = {false, false, false, {1, H2H, 17, H2H, 2, H2H, 3, H2H}, {}};
      return true;
    case 401:
      s = {false, false, false, {1, H2H, 11, H2H, 2, H2H, 3, H2H}, {}};
      return true;
    case 600:
      s = {true, true, false, {1, 4, H2H}, {}};
      return true;
    default:
      return false;
  }
}

constexpr int32_t kMaxPasses = 50;

// Each pass applies the criteria in order and stops at the first that moved a place.
void RunPasses(TDraw& draw, const std::vector<int32_t>& pass, const TMatchList& excluded) {
  for (int32_t n = 0; n < kMaxPasses; ++n) {
    bool moved = false;
    for (int32_t id : pass)
      if (ApplyCriterion(draw, id, excluded) > 0) {
        moved = true;
        break;
      }
    if (!moved)
      return;
  }
}

bool RuleActive(const TTournament& tournament, int32_t id) {
  const TRule* rule = tournament.Rules().ItemByID(id);
  return rule && rule->Active;
}

}  // namespace

// ---- entry point ----------------------------------------------------------------------------------

void TDraw::DoCalculateRanking() {
  if (!IsRoundRobin()) {
    RefreshCalculatedScores(FMatches);
    return;
  }
  if (DrawType == drawTypeSwissLadder) {
    CalculateSwissRanking();
    return;
  }
  const TTournament* tournament = Tournament();
  if (!tournament)
    return;
  TMatchList excluded;
  TSequence sequence;
  if (SequenceOf(tournament->PointsType, sequence)) {
    CalculateEntryStats(sequence.Walkovers, sequence.Retirements, sequence.Withdrawn, excluded);
    for (int32_t id : sequence.Criteria)
      ApplyCriterion(*this, id, excluded);
    if (!sequence.Pass.empty())
      RunPasses(*this, sequence.Pass, excluded);
  } else {
    const bool retired = RuleActive(*tournament, 10);
    CalculateEntryStats(retired, retired, RuleActive(*tournament, 19), excluded);
    if (RuleActive(*tournament, 21))
      RankAllMatchesWon(*this, excluded);
    for (TRule* rule : tournament->RuleList())
      if (rule->Active)
        ApplyCriterion(*this, rule->RuleID, excluded);
  }
  ApplyManualRanking();
}

void TDraw::CalculateSwissRanking() {
  TMatchList excluded;
  CalculateEntryStats(false, false, false, excluded);
  static constexpr int32_t kSwissCriteria[] = {16, critBHZ, H2H, 2, 3};
  for (int32_t id : kSwissCriteria)
    ApplyCriterion(*this, id, excluded);
}

// ---- statistics -----------------------------------------------------------------------------------

void TDraw::GetExcludedEntryLines(bool walkovers, bool retirements, bool withdrawn, TMatchList& list) const {
  list.Clear();
  TMatchList lines;
  GetRoundRobinEntryMatches(lines);
  for (TMatch* line : lines) {
    TEntry* entry = line->Entry();
    if (!entry)
      continue;
    int32_t status = -1;
    if (const TStageEntry* stageEntry = FStage ? entry->StageEntries().FindStage(FStage) : nullptr)
      status = stageEntry->Status;
    bool excluded = status == entryStatusDisqualified || (withdrawn && status == entryStatusWithdrawn);
    if (!excluded) {
      TMatchList matches;
      line->GetPouleMatches(matches);
      for (TMatch* match : matches) {
        if (!LostBy(match, line))
          continue;
        const int32_t scoreStatus = match->ScoreStatus();
        if ((retirements && scoreStatus == scoreRetired) || (walkovers && IsWalkoverTypeStatus(scoreStatus)))
          excluded = true;
      }
    }
    if (excluded && !list.Contains(line))
      list.Add(line);
  }
}

void TDraw::CalculateEntryStats(bool walkovers, bool retirements, bool withdrawn, TMatchList& excluded) {
  GetExcludedEntryLines(walkovers, retirements, withdrawn, excluded);
  RefreshCalculatedScores(FMatches);

  const TTournament* tournament = Tournament();
  const int32_t pointsType = tournament ? tournament->PointsType : 0;
  const int32_t last = LastPlace(*this);
  TMatchList lines;
  FetchEntryLines(*this, lines);
  for (TMatch* line : lines) {
    TEntryStats& stats = StatsOf(line);
    TEntryStats fresh;
    fresh.FManualRanking = stats.FManualRanking;
    fresh.TempFor = stats.TempFor;
    fresh.TempAgainst = stats.TempAgainst;
    fresh.FCalcRanking = !line->Entry() || excluded.Contains(line) ? last : Position;
    stats = fresh;
  }

  for (TMatch* line : lines) {
    TEntryStats& s = StatsOf(line);
    TMatchList matches;
    line->GetPouleMatches(matches);
    for (TMatch* match : matches) {
      if (excluded.Contains(match->Source1()) || excluded.Contains(match->Source2()))
        continue;
      const bool second = IsSecondSide(match, line);
      const int32_t side = second ? 2 : 1;
      const int32_t penalty = second ? match->Team2PenaltyPoints : match->Team1PenaltyPoints;
      const int32_t rubberPenalty =
          second ? match->Team2PenaltyPointsRubbers : match->Team1PenaltyPointsRubbers;
      s.FPenaltyPoints = CheckedSub(s.FPenaltyPoints, penalty);
      s.FPenaltyPointsRubbers = CheckedSub(s.FPenaltyPointsRubbers, rubberPenalty);
      if (pointsType == 2) {
        int32_t total1 = 0, total2 = 0;
        WinnerFromSetTotals(match->Scores, total1, total2);
        s.FPartijPuntenVoor = CheckedAdd(s.FPartijPuntenVoor, second ? total2 : total1);
        s.FPartijPuntenTegen = CheckedAdd(s.FPartijPuntenTegen, second ? total1 : total2);
      }
      s.FMatchPoints = CheckedSub(s.FMatchPoints, penalty);
      s.FGamesFor = CheckedSub(s.FGamesFor, rubberPenalty);

      const int32_t winner = match->Winner();
      if (winner == 0)
        continue;
      const TSideFigures f = SideFigures(match, second);
      s.FMatchPoints = CheckedAdd(s.FMatchPoints, match->MatchPoints(second));
      s.FNumPlayed = CheckedAdd(s.FNumPlayed, 1);
      s.FSetSaldo = CheckedAdd(s.FSetSaldo, f.SetDifference());
      s.FSetsFor = CheckedAdd(s.FSetsFor, f.SetsWon);
      s.FSetsAgainst = CheckedAdd(s.FSetsAgainst, f.SetsLost);
      s.FGameSaldo = CheckedAdd(s.FGameSaldo, f.ScoreDifference);
      s.FGamesFor = CheckedAdd(s.FGamesFor, f.GamesWon);
      s.FGamesAgainst = CheckedAdd(s.FGamesAgainst, f.GamesLost);
      s.FTeamSetsFor = CheckedAdd(s.FTeamSetsFor, second ? match->TeamSetsAgainst() : match->TeamSetsFor());
      s.FTeamSetsAgainst =
          CheckedAdd(s.FTeamSetsAgainst, second ? match->TeamSetsFor() : match->TeamSetsAgainst());
      s.FTeamGamesFor =
          CheckedAdd(s.FTeamGamesFor, second ? match->TeamGamesAgainst() : match->TeamGamesFor());
      s.FTeamGamesAgainst =
          CheckedAdd(s.FTeamGamesAgainst, second ? match->TeamGamesFor() : match->TeamGamesAgainst());
      if (match->ShootOutWinner == side && tournament)
        s.FMatchPoints = CheckedAdd(s.FMatchPoints, tournament->ShootoutBonus);
      if (winner == side) {
        s.FMatchesWon = CheckedAdd(s.FMatchesWon, 1);
        s.FMatchPoints = CheckedAdd(s.FMatchPoints, tournament ? tournament->BonusPointsWon : 0);
      } else if (winner == 3) {
        s.FMatchesDraw = CheckedAdd(s.FMatchesDraw, 1);
        s.FMatchPoints = CheckedAdd(s.FMatchPoints, tournament ? tournament->BonusPointsDraw : 0);
      } else {
        s.FMatchesLost = CheckedAdd(s.FMatchesLost, 1);
        s.FMatchPoints = CheckedAdd(s.FMatchPoints, tournament ? tournament->BonusPointsLost : 0);
      }
    }
    if (DrawType == drawTypeSwissLadder) {
      TMatchList byes;
      line->GetSwissByeMatches(byes);
      s.FMatchesWon = CheckedAdd(s.FMatchesWon, byes.Count());
    }
    s.FGameRatio = Ratio(s.FGamesFor, s.FGamesAgainst);
    s.FSetRatio = Ratio(s.FSetsFor, s.FSetsAgainst);
    s.FSetPercentage = Percentage(s.FSetsFor, s.FSetsAgainst);
    s.FGamePercentage = Percentage(s.FGamesFor, s.FGamesAgainst);
    s.FMatchPercentage = s.FNumPlayed == 0 ? 0.0 : static_cast<double>(s.FMatchesWon) / s.FNumPlayed;
  }

  // The opponents' wins are only known once every line is counted.
  for (TMatch* line : lines) {
    TEntryStats& s = StatsOf(line);
    TMatchList matches;
    line->GetPouleMatches(matches);
    for (TMatch* match : matches)
      if (match->Winner() != 0)
        if (TMatch* opponent = Opponent(match, line))
          s.FBHZ = CheckedAdd(s.FBHZ, StatsOf(opponent).FMatchesWon);
  }
  RankBySortValue(lines);
}

// ---- ordering ---------------------------------------------------------------------------------------

int32_t TDraw::RankBySortValue(TMatchList& lines) {
  for (TMatch* line : lines)
    line->AddRankingStats();
  ExchangeSortList(lines, [](const TMatch* a, const TMatch* b) {
    const TEntryStats& sa = *a->EntryStats();
    const TEntryStats& sb = *b->EntryStats();
    if (int32_t key = CompareInt(sa.FCalcRanking, sb.FCalcRanking))
      return key;
    return CompareInt(sa.FSortValue, sb.FSortValue);
  });

  const int32_t last = LastPlace(*this);
  const int32_t count = lines.Count();
  std::vector<int32_t> before(count);
  for (int32_t i = 0; i < count; ++i)
    before[i] = lines[i]->EntryStats()->FCalcRanking;

  // Competition ranking within each group of equal places: 1, 1, 3 and 1, 2, 2, 4.
  int32_t changed = 0;
  int32_t given = 0;
  int32_t givenAt = 0;
  for (int32_t i = 0; i < count; ++i) {
    TEntryStats& stats = *lines[i]->EntryStats();
    int32_t place;
    if (i == 0 || before[i] != before[i - 1]) {
      place = before[i];
      given = place;
      givenAt = i;
    } else if (stats.FSortValue == lines[i - 1]->EntryStats()->FSortValue) {
      place = given;
    } else {
      place = std::min(CheckedAdd(given, i - givenAt), last);
      given = place;
      givenAt = i;
    }
    if (place != before[i])
      ++changed;
    stats.FCalcRanking = place;
  }

  FRankingList.Clear();
  for (TMatch* line : lines)
    FRankingList.Add(line);
  return changed;
}

void TDraw::ApplyManualRanking() {
  if (IsCalculated())
    return;
  TMatchList lines;
  FetchEntryLines(*this, lines);
  // Lines with an entry first, each kind by manual ranking.
  ExchangeSortList(lines, [](const TMatch* a, const TMatch* b) {
    const bool entryA = a->Entry() != nullptr;
    const bool entryB = b->Entry() != nullptr;
    if (!entryA && entryB)
      return 1;
    if (entryA == entryB && b->EntryStats()->FManualRanking < a->EntryStats()->FManualRanking)
      return 1;
    return 0;
  });
  FRankingList.Clear();
  for (TMatch* line : lines)
    FRankingList.Add(line);
}
