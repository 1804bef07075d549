#pragma once

#include "model/events/drawlist.h"
#include "model/events/eventlist.h"
#include "model/matches/matchlist.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TCourt;
class TMatch;

// One match while sequences are merged: its place in its own sequence, (i + 1) / N.
class TMatchPercentage {
 public:
  TMatch* FMatch = nullptr;
  int32_t FPosition = 0;   // i + 1
  int32_t FListSize = 0;   // N
  int32_t FDrawIndex = 0;  // 1 the ordered list, 0 the sequence merged in
};

// Fraction ascending (compared exactly, so 1/2 equals 2/4), then the shorter sequence, then
// the sequence merged in before the ordered one.
int32_t CompareMatchPercentages(const TMatchPercentage& a, const TMatchPercentage& b);

class TMatchPercentageList {
 public:
  void Add(TMatch* match, int32_t position, int32_t listSize, int32_t drawIndex);
  void SortPercentage();
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  const TMatchPercentage& operator[](int32_t index) const { return FItems[index]; }

 private:
  std::vector<TMatchPercentage> FItems;
};

// Interleaves the matches of several draws (the groups of a weight class on one mat) or of
// several events (sharing one schedule item) by their relative place in their own sequence,
// so that every group progresses evenly, and numbers them in that order.
class TJudoMatchOrder {
 public:
  TDrawList FDrawList;
  TMatchList FOrderedMatchList;
  TEventList FEventList;

  // The draws of FDrawList, smallest first, each merged into the order; then numbered.
  void CalculateDraws();
  // The matches on `court` of the events of FEventList, event by event; then numbered.
  void CalculateEvents(TCourt* court);
  // The draw names of the ordered matches, one a line.
  QString ShowAsString() const;

 private:
  void Merge(TMatchList& sequence);
  void NumberOrderedMatches();
};
