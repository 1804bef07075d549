#include "links/livescore/set.h"

#include "links/livescore/court.h"

namespace livescore {

namespace {
// T games against O complete a set of the type.
bool SetComplete(int32_t setType, int32_t t, int32_t o) {
  const int64_t team = t, other = o;
  switch (setType) {
    case 1:
      return (team == 6 && other <= 4) || (team == 7 && other <= 6);
    case 104:
      return (team == 4 && other <= 2) || (team == 5 && other <= 4);
    case 105:
      return team >= 6 && other <= team - 2;
    case 101:
    case 103:
      return team == 1 && other == 0;
    default:
      return false;
  }
}

int32_t GamesWonBy(const TGames& games, int32_t team) {
  int32_t count = 0;
  for (const auto& game : games)
    if (game->Winner == team)
      ++count;
  return count;
}
}  // namespace

TCourt* TSet::ParentCourt() const {
  return FCollection ? FCollection->ParentCourt() : nullptr;
}

TSet* TSet::Previous() const {
  return FCollection ? FCollection->Before(this) : nullptr;
}

int32_t TSet::Team1Games() const {
  return GamesWonBy(FGames, 1);
}

int32_t TSet::Team2Games() const {
  return GamesWonBy(FGames, 2);
}

void TSet::Assign(const TSet& source) {
  if (&source == this)
    return;
  SetType = source.SetType;
  Team1Points = source.Team1Points;
  Team2Points = source.Team2Points;
  Winner = source.Winner;
  SettingID = source.SettingID;
  StartTime = source.StartTime;
  Team1Stats = source.Team1Stats;
  Team2Stats = source.Team2Stats;
  FGames.Assign(source.FGames);
}

void TSet::CheckWinnerStatus() {
  const TGame* last = LastGame();
  if (!last)
    return;
  const int32_t t = last->Team1Points, o = last->Team2Points;
  const TSet* previous = Previous();
  int32_t team1 = previous ? previous->Team1Points : 0;
  int32_t team2 = previous ? previous->Team2Points : 0;
  if (SetComplete(SetType, t, o) || SetComplete(SetType, o, t)) {
    Winner = t > o ? 1 : 2;
    (Winner == 1 ? team1 : team2) = WrapAdd(Winner == 1 ? team1 : team2, 1);
  } else {
    Winner = 0;
  }
  Team1Points = team1;
  Team2Points = team2;
  if (TCourt* court = ParentCourt())
    court->CheckWinnerStatus();
}

void TSet::CalculateStats() {
  Team1Stats.Clear();
  Team2Stats.Clear();
  for (const auto& game : FGames) {
    game->CalculateStats();
    Team1Stats.AddCounts(game->Team1Stats);
    Team2Stats.AddCounts(game->Team2Stats);
  }
}

TStatisticReading TSet::SetServiceStat(int32_t code) const {
  return ServiceStat(Team1Stats, Team2Stats, code);
}

TStatisticReading TSet::SetRallyStat(int32_t code) const {
  return RallyStat(Team1Stats, Team2Stats, code, true);
}

QString TSets::AsString(int32_t sportID) const {
  QString text;
  for (const auto& set : *this) {
    if (sportID == 0) {
      text += QStringLiteral("%1-%2 ").arg(set->Team1Points).arg(set->Team2Points);
      continue;
    }
    const TGames& games = set->Games();
    if (games.Count() < 2) {
      text += QStringLiteral("0-0 ");
    } else {
      const TGame* beforeLast = games.Items(games.Count() - 2);
      text += QStringLiteral("%1-%2 ").arg(beforeLast->Team1Points).arg(beforeLast->Team2Points);
    }
    if (const TGame* last = set->LastGame())
      if (const TScore* score = last->LastScore())
        text += QStringLiteral("(%1-%2)").arg(score->Team1Score).arg(score->Team2Score);
  }
  return text;
}

}  // namespace livescore
