// The result text of a match: the sets, the status words and, in round robins, the outcome.
#include "model/matches/score.h"

#include "model/vocabulary/vocabulary.h"

#include <cstdlib>

namespace {

// The outcome word seen from the side asked for.
QString OutcomeWord(int32_t winner, bool reverse) {
  switch (winner) {
    case 1:
      return LoadStr(reverse ? str::score::Lost : str::score::Won);
    case 2:
      return LoadStr(reverse ? str::score::Won : str::score::Lost);
    case 3:
      return LoadStr(str::score::Draw);
    default:
      return {};
  }
}

void AppendOutcome(QString& text, const TResultTextInput& input, bool reverse) {
  if (!input.RoundRobin)
    return;
  const QString word = OutcomeWord(input.Winner, reverse);
  if (!word.isEmpty())
    text += QLatin1Char(' ') + word;
}

// What the status adds after the sets; empty for statuses that add nothing.
QString StatusSuffix(int32_t scoreStatus) {
  switch (scoreStatus) {
    case scoreRetired:
    case scoreDisqualified:
    case scorePenalties:
    case scoreAbandoned:
    case scoreDefault:
    case scoreNotPlayed:
    case scoreWithdrawal:
    case scoreNoShow:
    case scoreExtraTime:
    case scorePromoted:
      return ScoreStatusToText(scoreStatus);
    case scoreDefaultMisconduct:
    case scoreDefaultOther:
      return ScoreStatusToText(scoreDefault);
    default:
      return {};
  }
}

QString TableTennisSets(const TResultTextInput& input, bool reverse) {
  const TScoreTotals totals = ScoreTotalsOf(input.Rules, input.CalcScores);
  if (totals.SetsFor == 0 && totals.SetsAgainst == 0)
    return {};
  const int32_t own = reverse ? 2 : 1;
  const int32_t other = 3 - own;
  QString text = QStringLiteral("%1-%2 (")
                     .arg(reverse ? totals.SetsAgainst : totals.SetsFor)
                     .arg(reverse ? totals.SetsFor : totals.SetsAgainst);
  QString sets;
  for (int32_t s = 1; s <= TScore::NumSets; ++s) {
    if (s > 1)
      sets += QLatin1Char(' ');
    if (!input.Scores.HasScore(s))
      continue;
    const int32_t mine = input.Scores.Side(s, own);
    const int32_t theirs = input.Scores.Side(s, other);
    sets += mine < theirs ? QStringLiteral("-%1").arg(mine) : QString::number(theirs);
  }
  return (text + sets).trimmed() + QLatin1Char(')');
}

QString PlainSets(const TResultTextInput& input, bool reverse) {
  return PlainSetsText(input.Rules, input.Scores, reverse);
}

}  // namespace

QString PlainSetsText(const TScoreRules& rules, const TScore& scores, bool reverse) {
  const bool bracketLast = IsSetTypeCountedAsWins(rules.LastSetType);
  const int32_t own = reverse ? 2 : 1;
  QString text;
  for (int32_t s = 1; s <= TScore::NumSets; ++s) {
    if (!scores.HasScore(s))
      continue;
    const int32_t first = scores.Side(s, own);
    const int32_t second = scores.Side(s, 3 - own);
    if (bracketLast && s == rules.NumSets)
      text += QStringLiteral("[%1-%2]").arg(first).arg(second);
    else
      text += QStringLiteral("%1-%2").arg(first).arg(second);
    if (scores.TieBreak(s) >= 0)
      text += QStringLiteral("(%1)").arg(scores.TieBreak(s));
    text += QLatin1Char(' ');
  }
  return text;
}

QString ResultText(const TResultTextInput& input, bool reverse) {
  QString text;
  switch (input.ScoreStatus) {
    case scoreWalkover:
    case scoreWalkoverUnacceptable:
    case scoreWalkoverMedical:
      text =
          ScoreStatusToText(input.ScoreStatus == scoreWalkoverMedical ? scoreWalkoverMedical : scoreWalkover);
      AppendOutcome(text, input, reverse);
      return text;
    case scoreNoMatch:
      return ScoreStatusToText(scoreNoMatch);
    default:
      break;
  }

  if (input.Rules.Sport == sportTableTennis)
    text = TableTennisSets(input, reverse);
  else
    text = PlainSets(input, reverse);

  if (input.Rules.SetType == 299) {
    int32_t difference = ScoreTotalsOf(input.Rules, input.CalcScores).ScoreDifference;
    if (reverse)
      difference = -difference;
    if (input.Elimination)
      difference = std::abs(difference);
    if (!text.isEmpty())
      text = (difference < 0 ? QStringLiteral("%1 (%2)") : QStringLiteral("+%1 (%2)"))
                 .arg(difference)
                 .arg(text.trimmed());
  }

  const QString suffix = StatusSuffix(input.ScoreStatus);
  if (!suffix.isEmpty()) {
    if (input.ScoreStatus == scoreRetired && text.isEmpty())
      text = QStringLiteral("0-0 ");
    text += suffix;
    AppendOutcome(text, input, reverse);
  }

  if (text.isEmpty() && input.Winner != 0 && input.Rules.Show0_0)
    text = QStringLiteral("0-0");
  return text;
}
