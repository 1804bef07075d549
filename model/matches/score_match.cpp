// A match's scores: access, the scoring format that rules it, the calculated score, totals,
// result texts and standings points. The rules themselves are in score_rules.cpp.
#include "model/matches/match.h"

#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/stage.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/tournament.h"
#include "model/matches/score.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace {

// Score status codes read here (tournament.h and the vocabulary cannot share a unit).
constexpr int32_t StatusWalkover = 1;
constexpr int32_t StatusRetired = 2;
constexpr int32_t StatusPenalties = 5;
constexpr int32_t StatusWalkoverUnacceptable = 6;
constexpr int32_t StatusWalkoverMedical = 15;

bool IsWalkover(int32_t scoreStatus) {
  return scoreStatus == StatusWalkover || scoreStatus == StatusWalkoverUnacceptable ||
         scoreStatus == StatusWalkoverMedical;
}

// The points of a lead in one range of seven or more steps: index 0 for the largest loss.
int32_t ByDifference(int32_t difference, std::initializer_list<int32_t> pointsFromLost3) {
  const int32_t clamped = std::clamp(difference, -3, 3);
  return *(pointsFromLost3.begin() + (clamped + 3));
}

}  // namespace

// ---- the rules a tournament and a format give --------------------------------------------------

TScoreRules TScoreRules::Of(const TTournament* tournament, const TScoringFormat* format) {
  TScoreRules rules;
  rules.Edition = Program().Edition;
  rules.Sport = tournament ? tournament->Sport() : Program().Sport;
  if (tournament) {
    rules.PointsType = tournament->PointsType;
    rules.DefaultScore = tournament->DefaultScore;
    rules.Show0_0 = tournament->Show0_0;
    rules.NumSets = tournament->NumSets;
  }
  if (format) {
    rules.NumSets = format->NumSets;
    rules.SetType = format->SetType;
    rules.LastSetType = format->LastSetType;
    rules.CustomScore = format->Score;
  }
  return rules;
}

namespace {
TScoreRules RulesOf(const TScoringFormat* format) {
  return TScoreRules::Of(format ? format->Tournament() : nullptr, format);
}
}  // namespace

bool IsSetComplete(const TScoringFormat* format, int32_t setNr, int32_t value1, int32_t value2) {
  return IsSetComplete(RulesOf(format), setNr, value1, value2);
}

bool MatchDecidedBySets(const TScoringFormat* format, const TScore& score) {
  return MatchDecidedBySets(RulesOf(format), score);
}

void CompleteCalculatedScores(const TScoringFormat* format, int32_t scoreStatus, int32_t winner,
                              TScore& destination, const TScore& source) {
  CompleteCalculatedScores(RulesOf(format), scoreStatus, winner, destination, source);
}

int32_t WinnerFromScore(const TScore& score, const TScoringFormat* format) {
  return WinnerFromScore(RulesOf(format), score);
}

int32_t WinnerFromSets(const TScore& score, const TScoringFormat* format) {
  return WinnerFromSets(RulesOf(format), score);
}

int32_t SetPointsForDifference(const TTournament& t, int32_t difference) {
  return ByDifference(difference, {t.PointsSetLost3, t.PointsSetLost2, t.PointsSetLost1, t.PointsSetDraw,
                                   t.PointsSetWon1, t.PointsSetWon2, t.PointsSetWon3});
}

// ---- access -----------------------------------------------------------------------------------------

int32_t TMatch::GetScores(int32_t setNr, int32_t playerNr) const {
  return Scores.Get(setNr, playerNr);
}

int32_t TMatch::GetCalcScores(int32_t setNr, int32_t playerNr) const {
  return CalcScores.Get(setNr, playerNr);
}

void TMatch::SetScores(int32_t setNr, int32_t playerNr, int32_t value) {
  if (Scores.Get(setNr, playerNr) == value)
    return;
  Scores.Set(setNr, playerNr, value);
  if (FDraw)
    FDraw->SetPrintModified(true);
}

void TMatch::SetCalcScores(int32_t setNr, int32_t playerNr, int32_t value) {
  if (setNr >= 1 && setNr <= TScore::NumSets && playerNr >= 1 && playerNr <= 3)
    CalcScores.Set(setNr, playerNr, value);
}

// ---- format and calculated score -----------------------------------------------------------------

TScoringFormat* TMatch::GetMatchScoringFormat() const {
  if (FScoringFormat)
    return FScoringFormat;
  TTournament* tournament = Tournament();
  if (!tournament)
    return nullptr;
  TScoringFormats& formats = tournament->ScoringFormats();
  TScoringFormat* format = nullptr;
  if (const TStage* stage = FDraw ? FDraw->Stage() : nullptr) {
    switch (MatchDrawType()) {
      case 0:
        format = formats.StageFormat(stage);
        break;
      case 1:
        format = formats.StageConsFormat(stage);
        if (!format)
          format = formats.StageFormat(stage);
        break;
      case 2:
        format = formats.StageConsFormat(stage);
        break;
      default:
        break;
    }
  }
  return format ? format : formats.DefaultScoring();
}

TScoreRules TMatch::ScoreRules() const {
  return TScoreRules::Of(Tournament(), GetMatchScoringFormat());
}

void TMatch::InitCalcSore() {
  CompleteCalculatedScores(ScoreRules(), FScoreStatus, FWinner, CalcScores, Scores);
}

// ---- texts ------------------------------------------------------------------------------------------

namespace {
TResultTextInput TextInputOf(const TMatch& match) {
  TResultTextInput input;
  input.Rules = match.ScoreRules();
  input.Scores = match.Scores;
  input.CalcScores = match.CalcScores;
  input.ScoreStatus = match.ScoreStatus();
  input.Winner = match.Winner();
  input.RoundRobin = match.Draw() && match.Draw()->IsRoundRobin();
  input.Elimination = match.Draw() && match.Draw()->IsElimination();
  return input;
}
}  // namespace

QString TMatch::Score() const {
  return ResultText(TextInputOf(*this), false);
}

QString TMatch::ReverseScore() const {
  return ResultText(TextInputOf(*this), true);
}

// ---- set queries and totals -----------------------------------------------------------------------

int32_t TMatch::SetCount() const {
  for (int32_t s = TScore::NumSets; s >= 1; --s)
    if (Scores.HasScore(s))
      return s;
  const TTournament* tournament = Tournament();
  return FWinner != 0 && tournament && tournament->Show0_0 ? 1 : 0;
}

bool TMatch::SetPlayed(int32_t setId) const {
  return setId >= 1 && setId <= TScore::NumSets && Scores.HasScore(setId);
}

bool TMatch::HasScore() const {
  return GamesFor() != 0 || GamesAgainst() != 0;
}

int32_t TMatch::GamesFor() const {
  return ScoreTotalsOf(ScoreRules(), CalcScores).GamesFor;
}

int32_t TMatch::GamesAgainst() const {
  return ScoreTotalsOf(ScoreRules(), CalcScores).GamesAgainst;
}

int32_t TMatch::SetsFor() const {
  return ScoreTotalsOf(ScoreRules(), CalcScores).SetsFor;
}

int32_t TMatch::SetsAgainst() const {
  return ScoreTotalsOf(ScoreRules(), CalcScores).SetsAgainst;
}

int32_t TMatch::ScoreDifference() const {
  return ScoreTotalsOf(ScoreRules(), CalcScores).ScoreDifference;
}

int32_t TMatch::SetsDifference() const {
  const TScoreTotals totals = ScoreTotalsOf(ScoreRules(), CalcScores);
  return totals.SetsFor - totals.SetsAgainst;
}

// ---- standings points -----------------------------------------------------------------------------

int32_t TMatch::MatchPoints(bool side2) const {
  const TTournament* tournament = Tournament();
  if (!tournament)
    return 0;
  const TTournament& t = *tournament;
  const int32_t own = side2 ? 2 : 1;
  const int32_t other = 3 - own;
  const bool won = FWinner == own;
  const bool lost = FWinner == other;
  const bool drew = FWinner == 3;
  auto winnerBased = [&](int32_t wonPoints, int32_t drewPoints, int32_t lostPoints) {
    return won ? wonPoints : drew ? drewPoints : lost ? lostPoints : 0;
  };

  switch (t.PointsType) {
    case 0:
      if (lost && t.NoLoserPointsWalkover && IsWalkover(FScoreStatus))
        return 0;
      return winnerBased(t.PointsMatchWon, t.PointsMatchDraw, t.PointsMatchLost);
    case 1: {
      int32_t points = 0;
      for (int32_t s = 1; s <= TScore::NumSets; ++s)
        if (Scores.HasScore(s))
          points += SetPointsForDifference(t, Scores.Side(s, own) - Scores.Side(s, other));
      return points;
    }
    case 2:
    case 17:
    case 103:
      return winnerBased(2, 1, 0);
    case 3:
    case 10:
    case 12:
    case 13:
    case 15:
    case 16:
    case 18:
    case 100:
    case 101:
    case 102:
    case 109:
    case 200:
    case 400:
    case 401:
    case 600:
      return won ? 1 : 0;
    case 4: {
      int32_t points = 0;
      for (int32_t s = 1; s <= TScore::NumSets; ++s)
        points += Scores.Side(s, own);
      return points;
    }
    case 14: {
      const int32_t difference = side2 ? -SetsDifference() : SetsDifference();
      return ByDifference(difference, {t.SetsDifferenceLost3, t.SetsDifferenceLost2, t.SetsDifferenceLost1,
                                       t.SetsDifferenceDraw, t.SetsDifferenceWon1, t.SetsDifferenceWon2,
                                       t.SetsDifferenceWon3});
    }
    case 50:
      return Scores.Side(1, own);
    case 51: {
      if (!Scores.HasScore(1))
        return 0;
      const int32_t difference = Scores.Side(1, own) - Scores.Side(1, other);
      if (difference == 0)
        return t.MatchPointsDifferenceDraw;
      const int32_t steps = std::min(std::abs(difference), 8);
      return difference > 0 ? t.MatchPointsDifferenceWon[steps - 1] : t.MatchPointsDifferenceLost[steps - 1];
    }
    case 104:
      switch (Scores.Side(1, own)) {
        case 3:
          return 1;
        case 4:
          return 2;
        case 5:
        case 6:
        case 7:
          return 3;
        default:
          return 0;
      }
    case 300:
    case 301:
      if (lost && (IsWalkover(FScoreStatus) || FScoreStatus == StatusRetired))
        return 0;
      return winnerBased(2, 0, 1);
    case 501:
      if (FScoreStatus != StatusPenalties)
        return winnerBased(4, 3, 1);
      // After penalties side 1 and side 2 are not scored alike.
      if (!side2)
        return FWinner == 1 ? 3 : FWinner == 2 ? 1 : FWinner == 3 ? 2 : 0;
      return FWinner == 1 ? 2 : (FWinner == 2 || FWinner == 3) ? 3 : 0;
    default:
      return 0;
  }
}
