#include "links/livescore/game.h"

#include "links/livescore/court.h"
#include "links/livescore/set.h"

#include <algorithm>

namespace livescore {

namespace {
// A team above `above` points with a lead of at least `lead`.
bool Won(int32_t team, int32_t other, int32_t above, int32_t lead) {
  return team > above && int64_t(team) - other >= lead;
}
}  // namespace

TSet* TGame::ParentSet() const {
  return FCollection ? FCollection->ParentSet() : nullptr;
}

TGame* TGame::Previous() const {
  return FCollection ? FCollection->Before(this) : nullptr;
}

void TGame::Assign(const TGame& source) {
  if (&source == this)
    return;
  GameType = source.GameType;
  Winner = source.Winner;
  Team1Points = source.Team1Points;
  Team2Points = source.Team2Points;
  Team1Stats = source.Team1Stats;
  Team2Stats = source.Team2Stats;
  FScores.Assign(source.FScores);
}

bool TGame::Finished() const {
  const TScore* last = LastScore();
  if (!last)
    return false;
  const int32_t t1 = last->Team1Score, t2 = last->Team2Score;
  switch (GameType) {
    case 1:
      return Won(t1, t2, 3, 2) || Won(t2, t1, 3, 2);
    case 2:
      return t1 > 3 || t2 > 3;
    case 3:
      return Won(t1, t2, 6, 2) || Won(t2, t1, 6, 2);
    case 4:
      return Won(t1, t2, 9, 2) || Won(t2, t1, 9, 2);
    default:
      return false;
  }
}

void TGame::CheckWinnerStatus() {
  const TScore* last = LastScore();
  if (!last)
    return;
  const TGame* previous = Previous();
  int32_t team1 = previous ? previous->Team1Points : 0;
  int32_t team2 = previous ? previous->Team2Points : 0;
  if (Finished()) {
    Winner = last->Team1Score > last->Team2Score ? 1 : 2;
    (Winner == 1 ? team1 : team2) = WrapAdd(Winner == 1 ? team1 : team2, 1);
  } else {
    Winner = 0;
  }
  Team1Points = team1;
  Team2Points = team2;
  if (TSet* set = ParentSet())
    set->CheckWinnerStatus();
}

void TGame::CalculateStats() {
  Team1Stats.Clear();
  Team2Stats.Clear();
  TStatistic& t1 = Team1Stats;
  TStatistic& t2 = Team2Stats;
  int32_t run1 = 0, run2 = 0;
  const TSet* set = ParentSet();
  const TCourt* court = set ? set->ParentCourt() : nullptr;

  for (int i = 0; i < FScores.Count(); ++i) {
    const TScore& score = *FScores.Items(i);
    const int32_t action = score.Action;
    if (action == 99) {
      // One challenge per team and outcome, however many of its players carry it.
      for (int team : {1, 2}) {
        TStatistic& s = team == 1 ? t1 : t2;
        auto any = [&](const char* text) {
          for (int player = 1; player <= 3; ++player)
            if (score.Situation(team, player) == QLatin1StringView(text))
              return true;
          return false;
        };
        if (any("CW")) {
          ++s.ChallengesUsed;
          ++s.ChallengesWon;
        }
        if (any("CL")) {
          ++s.ChallengesUsed;
          ++s.ChallengesLost;
        }
        if (any("CN")) {
          ++s.ChallengesUsed;
          ++s.ChallengesNoDecision;
        }
      }
    } else {
      if (action == 4)
        run1 = 0;
      else if (action == 3)
        run1 = WrapAdd(run1, 1);
      t1.ScoringRun = std::max(t1.ScoringRun, run1);
      if (action == 3)
        run2 = 0;
      else if (action == 4)
        run2 = WrapAdd(run2, 1);
      t2.ScoringRun = std::max(t2.ScoringRun, run2);
      if (action == 3 || action == 4) {
        ++t1.NumRallies;
        ++t2.NumRallies;
      }
      const int32_t seconds = WrapSub(score.EndSeconds, score.StartSeconds);
      t1.SecondsPlayed = WrapAdd(t1.SecondsPlayed, seconds);
      t2.SecondsPlayed = WrapAdd(t2.SecondsPlayed, seconds);
    }

    if (score.Team1GamePoint)
      ++t1.GamePoints;
    if (score.Team2GamePoint)
      ++t2.GamePoints;

    // Break points: game point against the server; not counted in tie-breaks.
    if (!IsTieBreak()) {
      const TScore* next = i + 1 < FScores.Count() ? FScores.Items(i + 1) : nullptr;
      if (score.Team1GamePoint && IsTeam2Player(score.Service)) {
        ++t1.BreakPoints;
        if (next && next->Action == 3)
          ++t1.BreakPointsWon;
      }
      if (score.Team2GamePoint && IsTeam1Player(score.Service)) {
        ++t2.BreakPoints;
        if (next && next->Action == 4)
          ++t2.BreakPointsWon;
      }
    }

    // Service of the team whose player served; the other team receives.
    const int32_t servingTeam = TeamOfPlayer(score.Service);
    if (servingTeam != 0) {
      TStatistic& server = servingTeam == 1 ? t1 : t2;
      TStatistic& receiver = servingTeam == 1 ? t2 : t1;
      const int32_t wonAction = servingTeam == 1 ? 3 : 4;
      const int32_t lostAction = servingTeam == 1 ? 4 : 3;
      if (action == wonAction) {
        ++server.RalliesWon;
        ++server.NumServes;
        if (score.SecondService) {
          ++server.PointsWonOn2ndService;
        } else {
          ++server.FirstService;
          ++server.PointsWonOn1stService;
        }
      } else if (action == lostAction) {
        ++receiver.ReceivingPointsWon;
        ++server.NumServes;
        if (!score.SecondService)
          ++server.FirstService;
      }
    }

    // How the rally ended; team 2's codes are team 1's with 3 in place of the leading 1.
    const int32_t rally = score.RallyType;
    TStatistic* byKind = nullptr;
    int32_t kind = rally;
    if ((rally >= 100 && rally <= 199) || rally == 1103) {
      byKind = &t1;
    } else if ((rally >= 300 && rally <= 399) || rally == 1303) {
      byKind = &t2;
      kind = rally == 1303 ? 1103 : rally - 200;
    }
    if (byKind) {
      switch (kind) {
        case 101:
          ++byKind->SmashWinners;
          break;
        case 102:
          ++byKind->NetWinners;
          break;
        case 103:
          ++byKind->ClearWinners;
          break;
        case 111:
          ++byKind->Aces;
          break;
        case 112:
          ++byKind->DoubleFaults;
          break;
        case 199:
          ++byKind->Other;
          break;
        case 1103:
          ++byKind->ServiceErrors;
          break;
        default:
          break;
      }
    }
  }

  // Badminton counts services as short plus long ones.
  if (court && court->SportID == 2) {
    t1.NumServes = WrapAdd(t1.ShortServes, t1.LongServes);
    t2.NumServes = WrapAdd(t2.ShortServes, t2.LongServes);
  }
}

}  // namespace livescore
