#include "scheduling/judomatchorder.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/matches/match.h"

#include <QStringList>
#include <algorithm>

int32_t CompareMatchPercentages(const TMatchPercentage& a, const TMatchPercentage& b) {
  // (i + 1) / N against (j + 1) / M without rounding: (i + 1) M against (j + 1) N.
  const int64_t left = int64_t(a.FPosition) * b.FListSize;
  const int64_t right = int64_t(b.FPosition) * a.FListSize;
  if (left != right)
    return left < right ? -1 : 1;
  if (a.FListSize != b.FListSize)
    return a.FListSize < b.FListSize ? -1 : 1;
  if (a.FDrawIndex != b.FDrawIndex)
    return a.FDrawIndex < b.FDrawIndex ? -1 : 1;
  return 0;
}

void TMatchPercentageList::Add(TMatch* match, int32_t position, int32_t listSize, int32_t drawIndex) {
  FItems.push_back(TMatchPercentage{match, position, listSize, drawIndex});
}

// Entries equal on every key come from one sequence at one place, which cannot happen twice;
// the stable sort keeps the rest as the comparer orders them.
void TMatchPercentageList::SortPercentage() {
  std::stable_sort(FItems.begin(), FItems.end(), [](const TMatchPercentage& a, const TMatchPercentage& b) {
    return CompareMatchPercentages(a, b) < 0;
  });
}

void TJudoMatchOrder::Merge(TMatchList& sequence) {
  TMatchPercentageList list;
  const int32_t n = FOrderedMatchList.Count();
  for (int32_t i = 0; i < n; ++i)
    list.Add(FOrderedMatchList[i], i + 1, n, 1);
  const int32_t m = sequence.Count();
  for (int32_t j = 0; j < m; ++j)
    list.Add(sequence[j], j + 1, m, 0);
  list.SortPercentage();
  FOrderedMatchList.Clear();
  for (int32_t k = 0; k < list.Count(); ++k)
    FOrderedMatchList.Add(list[k].FMatch);
}

void TJudoMatchOrder::NumberOrderedMatches() {
  for (TMatch* match : FOrderedMatchList) {
    match->CalculateMatchOrder();
    match->Save();
  }
}

void TJudoMatchOrder::CalculateDraws() {
  FDrawList.SortSize();
  for (TDraw* draw : FDrawList) {
    TMatchList sequence;
    for (TMatch* match : draw->Matches())
      if (match->IsMatch() && match->IsPlayable())
        sequence.Add(match);
    sequence.SortMatchNrTime();
    Merge(sequence);
  }
  NumberOrderedMatches();
}

void TJudoMatchOrder::CalculateEvents(TCourt* court) {
  for (TEvent* event : FEventList) {
    TMatchList sequence;
    for (TDraw* draw : event->Draws())
      for (TMatch* match : draw->Matches())
        if (match->IsMatch() && match->IsPlayable() && match->Court() == court)
          sequence.Add(match);
    sequence.SortMatchOrder();
    Merge(sequence);
  }
  NumberOrderedMatches();
}

QString TJudoMatchOrder::ShowAsString() const {
  QStringList lines;
  for (const TMatch* match : FOrderedMatchList)
    lines << match->DrawName();
  return lines.join(QStringLiteral("\r\n"));
}
