// A rubber's scores: access, the scoring format that rules it, the calculated score, the
// result text, totals and the points it earns its side in the tie.
#include "model/matches/submatch.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/formats/leaguescoringformat.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/vocabulary/vocabulary.h"

#include <cstdlib>

// ---- access ---------------------------------------------------------------------------------

int32_t TSubMatch::GetScores(int32_t setNr, int32_t playerNr) const {
  return FScores.Get(setNr, playerNr);
}

void TSubMatch::SetScores(int32_t setNr, int32_t playerNr, int32_t value) {
  FScores.Set(setNr, playerNr, value);
}

int32_t TSubMatch::GetCalcScores(int32_t setNr, int32_t playerNr) const {
  return FCalcScores.Get(setNr, playerNr);
}

void TSubMatch::SetCalcScores(int32_t setNr, int32_t playerNr, int32_t value) {
  FCalcScores.Set(setNr, playerNr, value);
}

// ---- format and calculated score --------------------------------------------------------------

TScoringFormat* TSubMatch::GetMatchScoringFormat() const {
  if (ScoringFormat)
    return ScoringFormat;
  TTournament* tournament = Tournament();
  if (!tournament)
    return nullptr;
  const TEvent* event = FMatch && FMatch->Draw() ? FMatch->Draw()->Event() : nullptr;
  TLeagueScoringFormat* league = event ? event->LeagueScoringFormat() : nullptr;
  if (!league)
    league = tournament->LeagueScoringFormats().DefaultScoring();
  if (TScoringFormat* format = league ? league->MatchTypeScoringFormat(MatchType) : nullptr)
    return format;
  return tournament->ScoringFormats().DefaultScoring();
}

namespace {
TScoreRules RulesOf(const TSubMatch& rubber) {
  return TScoreRules::Of(rubber.Tournament(), rubber.GetMatchScoringFormat());
}
}  // namespace

void TSubMatch::InitCalcScores() {
  CompleteCalculatedScores(RulesOf(*this), ScoreStatus, Winner, FCalcScores, FScores);
}

// ---- result text --------------------------------------------------------------------------------

QString TSubMatch::ResultText(bool reverse) const {
  if (Walkover)
    return ScoreStatusToText(scoreWalkover);
  QString text = PlainSetsText(RulesOf(*this), FScores, reverse);
  switch (ScoreStatus) {
    case scoreRetired:
      if (text.isEmpty())
        text = QStringLiteral("0-0 ");
      text += ScoreStatusToText(scoreRetired);
      break;
    case scoreAbandoned:
    case scoreWalkover:
    case scoreNotPlayed:
    case scoreDisqualified:
    case scoreDefault:
    case scorePenalties:
    case scoreExtraTime:
      text += ScoreStatusToText(ScoreStatus);
      break;
    default:
      break;
  }
  if (text.isEmpty() && Winner != 0)
    text = QStringLiteral("0-0");
  return text;
}

QString TSubMatch::Score() const {
  return ResultText(false);
}

QString TSubMatch::ReverseScore() const {
  return ResultText(true);
}

// ---- games and sets -----------------------------------------------------------------------------

int32_t TSubMatch::GamesOfSide(int32_t side) const {
  const TScoreRules rules = RulesOf(*this);
  const TSubMatchList* rubbers = FMatch ? &FMatch->SubMatches() : nullptr;
  const int32_t position = rubbers ? rubbers->IndexOf(this) : -1;
  const bool last = rubbers && position >= 0 && position == rubbers->Count() - 1;
  // Running scores over a tie count once: in its last rubber, or in every fifth.
  const bool fifth = position == 4 || position == 9 || position == 14;
  int32_t games = 0;
  for (int32_t s = 1; s <= TScore::NumSets; ++s) {
    const int32_t own = FCalcScores.Side(s, side);
    const int32_t other = FCalcScores.Side(s, 3 - side);
    const int32_t setType = rules.SetTypeForSet(s);
    if (IsSetTypeCountedAsWins(setType))
      games += own > other ? 1 : 0;
    else if (setType == 308)
      games += last ? own : 0;
    else if (setType == 310)
      games += fifth ? own : 0;
    else
      games += own;
  }
  return games;
}

int32_t TSubMatch::GamesFor() const {
  return GamesOfSide(1);
}

int32_t TSubMatch::GamesAgainst() const {
  return GamesOfSide(2);
}

int32_t TSubMatch::SetsFor() const {
  int32_t sets = 0;
  for (int32_t s = 1; s <= TScore::NumSets; ++s)
    if (FCalcScores.Side1(s) > FCalcScores.Side2(s))
      ++sets;
  return sets;
}

int32_t TSubMatch::SetsAgainst() const {
  int32_t sets = 0;
  for (int32_t s = 1; s <= TScore::NumSets; ++s)
    if (FCalcScores.Side2(s) > FCalcScores.Side1(s))
      ++sets;
  return sets;
}

int32_t TSubMatch::SetsPlayed() const {
  int32_t sets = 0;
  for (int32_t s = 1; s <= TScore::NumSets; ++s)
    if (FScores.HasScore(s))
      ++sets;
  return sets;
}

int32_t TSubMatch::GamesPlayed() const {
  int32_t games = 0;
  for (int32_t s = 1; s <= TScore::NumSets; ++s)
    games += FScores.Side1(s) + FScores.Side2(s);
  return games;
}

// ---- team points ----------------------------------------------------------------------------------

namespace {
// The six-game set rule: a set won 6-5 or 6-4 and lower earns 2, lost 5-6 earns 1, lost
// against 6 with 4 or fewer nothing; an equal set 1, any other set won 1, lost 0.
int32_t SixGameSetPoints(int32_t own, int32_t other) {
  if (own == 6 && other <= 5)
    return 2;
  if (own == 5 && other == 6)
    return 1;
  if (own <= 4 && other == 6)
    return 0;
  if (own == other)
    return 1;
  return own > other ? 1 : 0;
}

// What the side gets by the rubber's outcome: won, drawn (3), lost; nothing undecided.
int32_t ByOutcome(int32_t winner, int32_t side, int32_t won, int32_t drawn, int32_t lost) {
  if (winner == side)
    return won;
  if (winner == 3)
    return drawn;
  if (winner == 3 - side)
    return lost;
  return 0;
}
}  // namespace

int32_t TSubMatch::TeamPoints(int32_t side) const {
  const TTournament* tournament = Tournament();
  if (!tournament)
    return 0;
  const TTournament& t = *tournament;
  int32_t points = 0;
  switch (t.SubPointsType) {
    case 0:
      points = ByOutcome(Winner, side, t.PointsSubMatchWon, t.PointsSubMatchDraw, t.PointsSubMatchLost);
      break;
    case 1:
      for (int32_t s = 1; s <= TScore::NumSets; ++s)
        if (FScores.HasScore(s))
          points += SetPointsForDifference(t, FScores.Side(s, side) - FScores.Side(s, 3 - side));
      break;
    case 4:
      for (int32_t s = 1; s <= TScore::NumSets; ++s)
        points += FScores.Side(s, side);
      break;
    case 999:
      for (int32_t s = 1; s <= TScore::NumSets; ++s)
        if (FScores.HasScore(s))
          points += SixGameSetPoints(FScores.Side(s, side), FScores.Side(s, 3 - side));
      break;
    default:
      break;
  }
  const bool bonusRubber = side == 1 ? Team1BonusMatch : Team2BonusMatch;
  if (t.EnableBonusMatchSelection && bonusRubber)
    points += ByOutcome(Winner, side, t.PointsBonusSubMatchWon, t.PointsBonusSubMatchDraw,
                        t.PointsBonusSubMatchLost);
  return points;
}

int32_t TSubMatch::TeamPoints1() const {
  return TeamPoints(1);
}

int32_t TSubMatch::TeamPoints2() const {
  return TeamPoints(2);
}
