#include "draws/drawmaker.h"

#include "draws/drawmakerrules.h"

#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/vocabulary/seedpositions.h"

#include <algorithm>

using namespace drawmakerrules;

namespace {

bool IsTableSize(int32_t size) {
  return std::find(std::begin(SeedPositionTableSizes), std::end(SeedPositionTableSizes), size) !=
         std::end(SeedPositionTableSizes);
}

// The fill order of `size` lines: the seed-position table of that size, or, for a size without
// a table, the next larger table without the lines beyond the size, so no line comes twice.
std::vector<int32_t> LineOrder(int32_t size) {
  std::vector<int32_t> lines;
  if (size < 1)
    return lines;
  if (IsTableSize(size)) {
    for (int32_t k = 1; k <= size; ++k)
      lines.push_back(SeedPositionLine(size, k));
    return lines;
  }
  int32_t table = 2;
  while (table < size && table < 512)
    table *= 2;
  for (int32_t k = 1; k <= table; ++k)
    if (const int32_t line = SeedPositionLine(table, k); line <= size)
      lines.push_back(line);
  return lines;
}
}  // namespace

bool TDrawMaker::UseQualifyingSections() const {
  const TDraw* draw = FirstDraw();
  const TTournament* tournament = Stage ? Stage->Tournament() : nullptr;
  if (!draw || !tournament || draw->DrawType != 6 || Consolation)
    return false;
  return IsTennisLike(tournament->Sport()) && tournament->Organization() != 26;
}

void TDrawMaker::AddFillLine(const TDraw* draw, int32_t line, bool consolationPart, bool keepMissing) {
  TMatch* position =
      consolationPart ? draw->EntryConsolationMatchByLineNr(line) : draw->EntryMatchByLineNr(line);
  if (position || keepMissing)
    FillOrder.Add(position);
}

void TDrawMaker::AddSectionOrder(const TDraw* draw, int32_t size) {
  // One qualifier per section: every section gets its first seed before any its second, and
  // the later seed places run from the last section back to the first.
  const int32_t sections = std::max(draw->DrawEndSize, 1);
  const int32_t lines = size / sections;
  const std::vector<int32_t> order = LineOrder(lines);
  for (size_t k = 0; k < order.size(); ++k)
    for (int32_t s = 0; s < sections; ++s) {
      const int32_t section = k == 0 ? s : sections - 1 - s;
      AddFillLine(draw, section * lines + order[k], false, true);
    }
}

void TDrawMaker::SetGroupFillOrder(int32_t maxSize) {
  const int32_t sport = Sport();
  const int32_t organization = Organization();
  const std::vector<TDraw*> orderA(Stage->Draws().begin(), Stage->Draws().end());
  const std::vector<TDraw*> reversedA(orderA.rbegin(), orderA.rend());
  // Order B: the groups whose players have the fewest matches left first; equal ones in
  // reverse list order.
  std::vector<std::pair<int32_t, int32_t>> rounds;  // (rounds to final, list index)
  for (int32_t i = 0; i < static_cast<int32_t>(orderA.size()); ++i) {
    const TMatch* line1 = orderA[i]->EntryMatchByLineNr(1);
    rounds.emplace_back(line1 ? line1->MaxRoundsToFinal(true, true, true) : 999, i);
  }
  std::sort(rounds.begin(), rounds.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second > b.second;
  });
  std::vector<TDraw*> orderB;
  for (const auto& [r, i] : rounds)
    orderB.push_back(orderA[i]);

  for (int32_t k = 1; k <= maxSize; ++k) {
    const std::vector<TDraw*>* order;
    if (sport == SportSquash || sport == SportTableTennis)
      order = k % 2 == 1 ? &orderA : &reversedA;
    else if (k == 1)
      order = &orderA;
    else if (k == 2 || organization == 131)
      order = &reversedA;
    else
      order = &orderB;
    for (const TDraw* draw : *order)
      AddFillLine(draw, k, false, false);
  }
}

void TDrawMaker::SetFillOrder(int32_t /*numEntries*/) {
  // A reused engine must not fill the positions of the stage it drew before.
  FillOrder.Clear();
  const TDraw* first = FirstDraw();
  if (!first)
    return;
  int32_t size, maxSize;
  if (Consolation) {
    size = maxSize = IsFederationEdition() ? first->DrawSize : first->DrawSize / 2;
  } else {
    size = first->DrawSize;
    maxSize = 0;
    for (const TDraw* draw : Stage->Draws())
      maxSize = std::max(maxSize, draw->DrawSize);
  }

  if (NumDraws() > 1) {
    if (!first->IsElimination()) {
      SetGroupFillOrder(maxSize);
      return;
    }
    // Every draw's first seed place first; each later place goes through the draws backwards.
    // A draw smaller than the largest takes part up to its own size.
    std::vector<std::vector<int32_t>> orders;
    for (const TDraw* draw : Stage->Draws())
      orders.push_back(LineOrder(draw->DrawSize));
    for (int32_t k = 1; k <= maxSize; ++k)
      for (int32_t d = 0; d < NumDraws(); ++d) {
        const int32_t index = k == 1 ? d : NumDraws() - 1 - d;
        if (k <= static_cast<int32_t>(orders[index].size()))
          AddFillLine(Stage->Draws()[index], orders[index][k - 1], false, false);
      }
    return;
  }

  // Round robins and Swiss ladders take their lines in order.
  if (first->IsRoundRobin()) {
    for (int32_t line = 1; line <= maxSize; ++line)
      AddFillLine(first, line, false, true);
    return;
  }
  switch (first->DrawType) {
    case 6:
      if (UseQualifyingSections() || !(maxSize >= 2 && maxSize <= 128 && IsTableSize(maxSize))) {
        AddSectionOrder(first, first->DrawSize);
      } else {
        for (int32_t line : LineOrder(size))
          AddFillLine(first, line, Consolation, true);
      }
      break;
    case 7:
      for (int32_t k = 1; k <= 4; ++k) {
        const int32_t base = SeedPositionLine(4, k);
        for (int32_t j = 0; j < maxSize / 4; ++j)
          AddFillLine(first, base + 4 * j, false, true);
      }
      break;
    case 1:
    case 3:
    case 5:
    case 10:
    case 11:
    case 14:
    case 18:
      // A size without a table takes the next larger one's order without the lines beyond it.
      for (int32_t line : LineOrder(size))
        AddFillLine(first, line, false, true);
      break;
    default:  // none, progressive knock-out and types without a fill rule
      break;
  }
}
