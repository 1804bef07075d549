#pragma once

#include "links/livescore/livecollection.h"
#include "links/livescore/playercodes.h"

#include <QString>
#include <cstdint>

namespace livescore {

class TGame;
class TScores;

// One point score of a game as the scoreboard entered it: the score after it, who served to
// whom, where the players stood and what happened. Process completes a newly added entry
// from the one before it.
class TScore {
 public:
  explicit TScore(TScores* collection) : FCollection(collection) {}
  TScore(const TScore&) = delete;
  TScore& operator=(const TScore&) = delete;

  // Published, in stream order.
  int32_t Action = 0;  // 3 point to team 1, 4 point to team 2, 99 a situation
  int32_t Team1Score = 0;
  int32_t Team2Score = 0;
  bool SecondService = false;
  int32_t Team1ChallengesRemaining = 0;
  int32_t Team2ChallengesRemaining = 0;
  bool ServiceOver = false;
  bool SwapTeams = false;
  int32_t RallyType = 0;
  bool Team1GamePoint = false;
  bool Team2GamePoint = false;
  int32_t StartSeconds = 0;
  int32_t EndSeconds = 0;
  QString Team1Player1Situation;
  QString Team1Player2Situation;
  QString Team1Player3Situation;
  QString Team2Player1Situation;
  QString Team2Player2Situation;
  QString Team2Player3Situation;

  // Carried by the XML forms only.
  int32_t Service = 0;
  int32_t Receiver = 0;
  int32_t RightPlayerTeam1 = 0;  // team 1's player in the right-hand service court
  int32_t RightPlayerTeam2 = 0;

  // Situation of team 1 or 2, player 1 to 3, in that order for index 0 to 5.
  static constexpr int SituationCount = 6;
  QString& Situation(int index);
  const QString& Situation(int index) const;
  const QString& Situation(int team, int player) const { return Situation((team - 1) * 3 + player - 1); }

  void Assign(const TScore& source);

  // True on a second service when the entry before (if any) was not.
  bool IsFirstSecondService() const;

  // Completes the entry from the one before it in its game: score, ends, service, positions,
  // game point; then the winners of game, set and match. A game's first entry keeps its score,
  // service and positions as entered.
  void Process();

  void PointsAsStrings(QString& team1, QString& team2) const;
  QString Team1PointsAsString() const;
  QString Team2PointsAsString() const;
  // The higher score first; team 2's first when equal.
  QString ScoreForServer() const;
  // "L" or "R" as the umpire sees the player; empty for a code of nobody.
  QString PlayerPositionUmpire(int32_t player) const;
  QString PlayerPositionCamera(int32_t player, TCameraPosition camera) const;

  bool IsChallengeSituation() const;   // some situation is "CW", "CL" or "CN"
  bool HasChallengeSituation() const;  // some situation is not empty
  void UpdateCourtsChallenges();

  TScores* Collection() const { return FCollection; }
  TGame* ParentGame() const;
  TScore* Previous() const;
  TScore* Next() const;

 private:
  void ApplyPoint(const TScore& previous);
  void NextService(const TScore& previous);
  void TieBreakService(const TScore& previous);
  void OtherGameService(const TScore& previous);
  void ServicePositions(const TScore& previous);
  void CheckGamePoint();
  int32_t EventType() const;

  TScores* FCollection;
};

class TScores : public TLiveCollection<TScores, TScore, TGame> {
 public:
  using TLiveCollection::TLiveCollection;
  TGame* ParentGame() const { return Parent(); }
};

}  // namespace livescore
