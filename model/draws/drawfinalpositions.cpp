#include "model/events/draw.h"

#include "foundation/numeric.h"
#include "model/draws/entrystats.h"
#include "model/draws/roundnames.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/log2.h"
#include "model/matches/match.h"
#include "model/people/entrylist.h"
#include "model/vocabulary/vocabulary.h"

#include <memory>

QString TDraw::FormatPlaces(int32_t first, int32_t last) const {
  int32_t offset = Position - 1;
  if (DrawType == 6)
    offset -= DrawEndSize;
  return LoadStr(str::drawplaces::Position) + QString::asprintf(" %d-%d", first + offset, last + offset);
}

// ---- the list of records ------------------------------------------------------------------------

TDrawFinalPosition* TDrawFinalPositionList::Add(TEntry* entry, TDraw* draw, int32_t position1,
                                                int32_t position2) {
  auto record = std::make_unique<TDrawFinalPosition>();
  record->Entry = entry;
  record->Draw = draw;
  record->Position1 = position1;
  record->Position2 = position2;
  FItems.push_back(std::move(record));
  return FItems.back().get();
}

TDrawFinalPosition* TDrawFinalPositionList::FindEntry(const TEntry* entry) const {
  for (const auto& record : FItems)
    if (record->Entry == entry)
      return record.get();
  return nullptr;
}

void TDrawFinalPositionList::RemoveEntry(const TEntry* entry) {
  std::erase_if(FItems, [&](const auto& record) { return record->Entry == entry; });
}

void TDrawFinalPositionList::Sort() {
  ExchangeSortList(*this, [](const TDrawFinalPosition* a, const TDrawFinalPosition* b) {
    if (int32_t key = CompareInt(a->Position1, b->Position1))
      return key;
    return CompareInt(a->Position2, b->Position2);
  });
}

// ---- places by position -------------------------------------------------------------------------

namespace {

struct TPlaces {
  int32_t First = 0;
  int32_t Last = 0;
};

bool Single(int32_t place, TPlaces& result) {
  result = {place, place};
  return true;
}

// Compass sections in the order of the places they play for.
constexpr int32_t kCompassSections4[] = {0, 1};
constexpr int32_t kCompassSections8[] = {0, 4, 1, 6};
constexpr int32_t kCompassSections16[] = {0, 2, 4, 5, 1, 3, 6, 7};

bool CompassPlaces(int32_t drawSize, int32_t planning, TPlaces& result) {
  const int32_t section = planning / 100000;
  const int32_t round = planning % 100000 / 1000;
  const int32_t place = planning % 1000;
  const int32_t* order = nullptr;
  int32_t sections = 0;
  int32_t span = 0;  // places each section plays for
  switch (drawSize) {
    case 4:
      order = kCompassSections4, sections = 2, span = 2;
      break;
    case 8:
      order = kCompassSections8, sections = 4, span = 2;
      break;
    case 16:
      order = kCompassSections16, sections = 8, span = 2;
      break;
    case 32:
      order = kCompassSections16, sections = 8, span = 4;
      break;
    case 64:
      order = kCompassSections16, sections = 8, span = 8;
      break;
    default:
      return false;
  }
  int32_t rank = -1;
  for (int32_t i = 0; i < sections; ++i)
    if (order[i] == section)
      rank = i;
  if (rank < 0)
    return false;
  const int32_t base = rank * span + 1;
  if (round == 1 && place == 1)
    return Single(base, result);
  if (round == 2 && (place == 1 || place == 2))
    return Single(base + 1, result);
  if (drawSize == 32) {
    if (round == 1 && place == 3)
      return Single(base + 2, result);
    if (round == 2 && (place == 3 || place == 4))
      return Single(base + 3, result);
    // The semi-finalists of the first section share the place of its third-place winner;
    // those of every other section the section's first place.
    if (round == 3 && place >= 1 && place <= 4)
      return Single(rank == 0 ? base + 2 : base, result);
  }
  if (drawSize == 64) {
    if (round == 3 && place >= 1 && place <= 4) {
      result = {base + 2, base + 3};
      return true;
    }
    if (round == 4 && place >= 1 && place <= 8) {
      result = {base + 4, base + 7};
      return true;
    }
  }
  return false;
}

bool MatchplayPlaces(int32_t planning, TPlaces& result) {
  const int32_t section = planning / 100000;
  const int32_t round = planning % 100000 / 1000;
  const int32_t place = planning % 1000;
  if (section > 1)
    return false;
  if (round == 3 && place >= 1 && place <= 4)
    return Single((place - 1) * 4 + 1 + 2 * section, result);
  if (round == 4 && place >= 1 && place <= 8)
    return Single((place - 1) / 2 * 4 + 2 + 2 * section, result);
  return false;
}

bool RankingSystemPlaces(int32_t planning, TPlaces& result) {
  const int32_t round = planning / 1000;
  const int32_t place = planning % 1000;
  if (round == 1 && place >= 1)
    return Single(place, result);
  if (round == 2 && place >= 1)
    return Single((place + 1) / 2 * 2, result);
  if (round == 3 && place >= 5 && place <= 16) {
    const int32_t first = (place - 1) / 4 * 4 + 1;
    result = {first, first + 3};
    return true;
  }
  return false;
}

bool DoubleEliminationPlaces(int32_t planning, TPlaces& result) {
  struct TRow {
    int32_t From, To, First, Last;
  };
  static constexpr TRow rows[] = {
      {1001, 1001, 1, 1},       {2001, 2002, 2, 2},       {102001, 102002, 3, 3},  {103001, 103002, 4, 4},
      {104001, 104004, 5, 6},   {105001, 105004, 7, 8},   {106001, 106008, 9, 12}, {107001, 107008, 13, 16},
      {108001, 108016, 17, 24}, {109001, 109016, 25, 32},
  };
  for (const TRow& row : rows)
    if (planning >= row.From && planning <= row.To) {
      result = {row.First, row.Last};
      return true;
    }
  return false;
}

}  // namespace

void TDraw::CalculateFinalPositions() {
  DrawFinalPositionList.Clear();
  SortPlanning(FMatches, false);
  const int32_t shift = CheckedSub(Position, 1);

  if (IsRoundRobin()) {
    TMatchList lines;
    GetRoundRobinEntryMatches(lines);
    for (TMatch* line : lines)
      if (line->Entry() && line->EntryStats() && line->EntryStats()->GetRanking() != 0) {
        const int32_t ranking = line->EntryStats()->GetRanking();
        DrawFinalPositionList.Add(line->Entry(), this, ranking, ranking);
      }
  } else {
    bool (*places)(int32_t drawSize, int32_t planning, TPlaces & result) = nullptr;
    switch (DrawType) {
      case drawTypeCompass:
        places = CompassPlaces;
        break;
      case drawTypeMatchplay:
        places = [](int32_t, int32_t planning, TPlaces& r) { return MatchplayPlaces(planning, r); };
        break;
      case drawTypeRankingSystem:
        places = [](int32_t, int32_t planning, TPlaces& r) { return RankingSystemPlaces(planning, r); };
        break;
      case drawTypeDoubleElimination:
        places = [](int32_t, int32_t planning, TPlaces& r) { return DoubleEliminationPlaces(planning, r); };
        break;
      default:
        break;
    }
    // Ascending planning visits the places nearest the final first, so an entry keeps the
    // best place it reached.
    if (places)
      for (TMatch* match : FMatches) {
        TPlaces found;
        if (match->Entry() && places(DrawSize, match->Planning(), found) &&
            !DrawFinalPositionList.FindEntry(match->Entry()))
          DrawFinalPositionList.Add(match->Entry(), this, CheckedAdd(found.First, shift),
                                    CheckedAdd(found.Last, shift));
      }
  }
  DrawFinalPositionList.Sort();
}

// ---- entries by position --------------------------------------------------------------------------

void TDraw::WinnerByPos(TEntryList& list, int32_t position) const {
  list.Clear();
  auto entryAt = [&](int32_t planning) {
    if (TMatch* match = MatchByPlanning(planning); match && match->Entry())
      list.Add(match->Entry());
  };
  // The side of the match at `planning` that did not win it.
  auto loserAt = [&](int32_t planning) {
    TMatch* match = MatchByPlanning(planning);
    if (!match || !match->Entry())
      return;
    for (TMatch* source : {match->Source1(), match->Source2()})
      if (source && source->Entry() != match->Entry()) {
        if (source->Entry())
          list.Add(source->Entry());
        return;
      }
  };
  const bool repechage = Consolation == consolationRepechageSemi || Consolation == consolationRepechageAll;

  switch (DrawType) {
    case drawTypeElimination:
    case drawTypeAMT:
      switch (position) {
        case 1:
          entryAt(1001);
          break;
        case 2:
          loserAt(1001);
          break;
        case 3:
          if (PlayOffSize >= 1) {
            entryAt(1003);
          } else if (!repechage) {
            loserAt(2001);
            loserAt(2002);
          } else {
            entryAt(101001);
            entryAt(101002);
          }
          break;
        case 4:
          if (PlayOffSize >= 1)
            entryAt(1004);
          break;
        case -1:
          if (!repechage)
            entryAt(101001);
          break;
        case -2:
          if (!repechage)
            loserAt(101001);
          break;
        default:
          break;
      }
      break;
    case drawTypeMonrad:
    case drawTypeCompass:
    case drawTypeMatchplay:
    case drawTypeContinuousFeedIn:
    case drawTypeRankingSystem: {
      int32_t third = 0;
      if (DrawType == drawTypeMonrad)
        third = 1003;
      else if (DrawType == drawTypeCompass)
        third = DrawSize > 32 ? 201001 : 1003;
      switch (position) {
        case 1:
          entryAt(1001);
          break;
        case 2:
          loserAt(1001);
          break;
        case 3:
          if (third)
            entryAt(third);
          break;
        case 4:
          if (third)
            loserAt(third);
          break;
        case -1:
          entryAt(101001);
          break;
        case -2:
          loserAt(101001);
          break;
        default:
          break;
      }
      break;
    }
    case drawTypeQualifying: {
      // The first two matches of the qualifying round: the round just above the qualifiers.
      const int32_t base = (CeilLog2(DrawEndSize) + 1) * 1000;
      switch (position) {
        case 1:
          entryAt(base + 1);
          break;
        case 2:
          loserAt(base + 1);
          break;
        case 3:
          entryAt(base + 2);
          break;
        case 4:
          loserAt(base + 2);
          break;
        default:
          break;
      }
      break;
    }
    default:
      if (IsRoundRobin())
        for (TMatch* line : FRankingList)
          if (line->Entry() && line->EntryStats() && line->EntryStats()->GetRanking() == position)
            list.Add(line->Entry());
      break;
  }
}

int32_t TDraw::MaxPosition() const {
  int32_t count = 0;
  for (int32_t line = 1; line <= DrawSize; ++line)
    if (TMatch* match = EntryMatchByLineNr(line); match && match->Entry())
      ++count;
  return count == 0 ? Position : CheckedSub(CheckedAdd(Position, count), 1);
}

bool TDraw::IsRankingUnique() const {
  // Lines sharing the draw's last place (empty and excluded lines) do not count as a tie.
  const int32_t last = CheckedSub(CheckedAdd(Position, DrawSize), 1);
  const int32_t count = FRankingList.Count();
  for (int32_t i = 0; i < count; ++i) {
    const TEntryStats* a = FRankingList[i]->EntryStats();
    if (!a)
      continue;
    for (int32_t j = i + 1; j < count; ++j) {
      const TEntryStats* b = FRankingList[j]->EntryStats();
      if (b && FRankingList[i] != FRankingList[j] && a->GetRanking() == b->GetRanking() &&
          a->GetRanking() != last)
        return false;
    }
  }
  return true;
}
