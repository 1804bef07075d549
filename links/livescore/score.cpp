#include "links/livescore/score.h"

#include "links/livescore/court.h"
#include "links/livescore/game.h"
#include "links/livescore/set.h"

namespace livescore {

namespace {
constexpr QString TScore::*SituationFields[TScore::SituationCount] = {
    &TScore::Team1Player1Situation, &TScore::Team1Player2Situation, &TScore::Team1Player3Situation,
    &TScore::Team2Player1Situation, &TScore::Team2Player2Situation, &TScore::Team2Player3Situation,
};

QString PointText(int32_t gameType, int32_t score, int32_t other) {
  switch (gameType) {
    case 1:
    case 2:
      switch (score) {
        case 0:
          return QStringLiteral("0");
        case 1:
          return QStringLiteral("15");
        case 2:
          return QStringLiteral("30");
        case 3:
          return QStringLiteral("40");
        default:
          if (score < 0)
            return QStringLiteral("0");
          // Advantage only exactly one point ahead; any other score above 40 shows 40.
          return int64_t(score) == int64_t(other) + 1 ? QStringLiteral("A") : QStringLiteral("40");
      }
    case 3:
    case 4:
      return QString::number(score);
    default:
      return QString();
  }
}
}  // namespace

QString& TScore::Situation(int index) {
  return this->*SituationFields[index];
}

const QString& TScore::Situation(int index) const {
  return this->*SituationFields[index];
}

void TScore::Assign(const TScore& source) {
  if (&source == this)
    return;
  Action = source.Action;
  Team1Score = source.Team1Score;
  Team2Score = source.Team2Score;
  SecondService = source.SecondService;
  Team1ChallengesRemaining = source.Team1ChallengesRemaining;
  Team2ChallengesRemaining = source.Team2ChallengesRemaining;
  ServiceOver = source.ServiceOver;
  SwapTeams = source.SwapTeams;
  RallyType = source.RallyType;
  Team1GamePoint = source.Team1GamePoint;
  Team2GamePoint = source.Team2GamePoint;
  StartSeconds = source.StartSeconds;
  EndSeconds = source.EndSeconds;
  for (int i = 0; i < SituationCount; ++i)
    Situation(i) = source.Situation(i);
  Service = source.Service;
  Receiver = source.Receiver;
  RightPlayerTeam1 = source.RightPlayerTeam1;
  RightPlayerTeam2 = source.RightPlayerTeam2;
}

TGame* TScore::ParentGame() const {
  return FCollection ? FCollection->ParentGame() : nullptr;
}

TScore* TScore::Previous() const {
  return FCollection ? FCollection->Before(this) : nullptr;
}

TScore* TScore::Next() const {
  return FCollection ? FCollection->After(this) : nullptr;
}

bool TScore::IsFirstSecondService() const {
  if (!SecondService)
    return false;
  const TScore* previous = Previous();
  return !previous || !previous->SecondService;
}

void TScore::PointsAsStrings(QString& team1, QString& team2) const {
  const TGame* game = ParentGame();
  const int32_t gameType = game ? game->GameType : 0;
  team1 = PointText(gameType, Team1Score, Team2Score);
  team2 = PointText(gameType, Team2Score, Team1Score);
}

QString TScore::Team1PointsAsString() const {
  QString team1, team2;
  PointsAsStrings(team1, team2);
  return team1;
}

QString TScore::Team2PointsAsString() const {
  QString team1, team2;
  PointsAsStrings(team1, team2);
  return team2;
}

QString TScore::ScoreForServer() const {
  if (Team1Score > Team2Score)
    return QStringLiteral("%1-%2").arg(Team1Score).arg(Team2Score);
  return QStringLiteral("%1-%2").arg(Team2Score).arg(Team1Score);
}

QString TScore::PlayerPositionUmpire(int32_t player) const {
  if (IsTeam1Player(player))
    return SwapTeams ? QStringLiteral("R") : QStringLiteral("L");
  if (IsTeam2Player(player))
    return SwapTeams ? QStringLiteral("L") : QStringLiteral("R");
  return QString();
}

QString TScore::PlayerPositionCamera(int32_t player, TCameraPosition camera) const {
  bool right = camera == cpRight;
  if (IsTeam1Player(player)) {
    if (SwapTeams)
      right = !right;
    if (player == RightPlayerTeam1)
      right = !right;
  } else if (IsTeam2Player(player)) {
    if (SwapTeams)
      right = !right;
    if (player != RightPlayerTeam2)
      right = !right;
  }
  return right ? QStringLiteral("R") : QStringLiteral("L");
}

bool TScore::IsChallengeSituation() const {
  for (int i = 0; i < SituationCount; ++i) {
    const QString& s = Situation(i);
    if (s == u"CW" || s == u"CL" || s == u"CN")
      return true;
  }
  return false;
}

bool TScore::HasChallengeSituation() const {
  for (int i = 0; i < SituationCount; ++i)
    if (!Situation(i).isEmpty())
      return true;
  return false;
}

void TScore::UpdateCourtsChallenges() {
  TGame* game = ParentGame();
  TSet* set = game ? game->ParentSet() : nullptr;
  TCourt* court = set ? set->ParentCourt() : nullptr;
  if (!court)
    return;
  court->Team1ChallengesRemaining = Team1ChallengesRemaining;
  court->Team2ChallengesRemaining = Team2ChallengesRemaining;
}

}  // namespace livescore
