#include "model/draws/drawgenerator.h"
#include "model/kernel/log2.h"

#include <algorithm>
#include <vector>

namespace {
int32_t Shift(int32_t planning, int32_t offset) {
  return planning == 0 ? 0 : planning + offset;
}
}  // namespace

void TDrawGenerator::MakeProgressive(int32_t aSize, int32_t EndSize, int32_t PlayOffSize, int32_t Offset) {
  if (aSize < 1)
    return;
  if (EndSize < 1)
    EndSize = 1;
  const int32_t levels = CeilLog2(aSize) + 1;
  std::vector<int32_t> width(levels + 2, 0), first(levels + 2, 1), last(levels + 2, 0);
  for (int32_t level = levels, w = aSize; level >= 1; --level, w /= 2)
    width[level] = w < EndSize ? 0 : w;
  for (int32_t level = 1; level <= levels; ++level) {
    last[level] = std::max(width[level], PlayOffSize);
    if (EndSize > 1 && width[level] < EndSize)
      first[level] = EndSize + 1;
  }
  auto exists = [&](int32_t level, int32_t index) {
    return level >= 1 && level <= levels && index >= first[level] && index <= last[level];
  };
  for (int32_t level = 1; level <= levels; ++level) {
    const int32_t c = 1 << (level - 1);
    for (int32_t p = first[level]; p <= last[level]; ++p) {
      const int32_t k = (p - 1) / c;
      const int32_t q = (p - 1) % c + 1;
      const int32_t w = 1 + k * c + (q - 1) / 2;
      const int32_t v = w + c / 2;
      const int32_t winnerTo = level > 1 && exists(level - 1, w) ? (level - 1) * 1000 + w : 0;
      const int32_t loserTo =
          level > 1 && PlayOffSize != 0 && exists(level - 1, v) ? (level - 1) * 1000 + v : 0;
      int32_t source1 = 0, source2 = 0;
      if (level < levels) {
        source1 = (level + 1) * 1000 + ((p - 1) / (2 * c)) * 2 * c + 2 * q - 1;
        source2 = source1 + 1;
      }
      DBMatches.Add(level * 1000 + p + Offset, Shift(source1, Offset), Shift(source2, Offset),
                    Shift(winnerTo, Offset), Shift(loserTo, Offset));
    }
  }
}

void TDrawGenerator::AddPlainKnockOut(int32_t size, int32_t offset) {
  if (size < 1)
    return;
  const int32_t levels = RoundLog2(size) + 1;
  for (int32_t level = 1; level <= levels; ++level)
    for (int32_t p = 1; p <= (1 << (level - 1)); ++p) {
      const int32_t winnerTo = level > 1 ? (level - 1) * 1000 + (p + 1) / 2 + offset : 0;
      const int32_t source1 = level < levels ? (level + 1) * 1000 + 2 * p - 1 + offset : 0;
      DBMatches.Add(level * 1000 + p + offset, source1, source1 ? source1 + 1 : 0, winnerTo, 0);
    }
}

void TDrawGenerator::MakeElimination(int32_t aSize) {
  DBMatches.Clear();
  AddPlainKnockOut(aSize, 0);
}

void TDrawGenerator::MakeQualifying(int32_t aSize, int32_t aEndSize) {
  DBMatches.Clear();
  if (aSize < 1)
    return;
  if (aEndSize < 1)
    aEndSize = 1;
  const int32_t levels = RoundLog2(aSize) + 1;
  for (int32_t level = 1; level <= levels; ++level) {
    const int32_t width = 1 << (level - 1);
    if (width < aEndSize)
      continue;
    for (int32_t p = 1; p <= width; ++p) {
      const int32_t winnerTo = level > 1 && width / 2 >= aEndSize ? (level - 1) * 1000 + (p + 1) / 2 : 0;
      const int32_t source1 = level < levels ? (level + 1) * 1000 + 2 * p - 1 : 0;
      DBMatches.Add(level * 1000 + p, source1, source1 ? source1 + 1 : 0, winnerTo, 0);
    }
  }
}
