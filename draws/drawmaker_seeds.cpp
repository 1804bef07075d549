#include "draws/drawmaker.h"

#include "draws/drawmakerrules.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/matches/match.h"
#include "model/people/entry.h"

#include <algorithm>

using namespace drawmakerrules;

namespace {
// Table tennis: how many groups each block of a seed round holds.
std::vector<int32_t> TableTennisBlocks(int32_t groups) {
  switch (groups) {
    case 2:
    case 3:
    case 4:
    case 5:
      return {groups};
    case 6:
      return {3, 3};
    default:
      break;
  }
  if (groups < 2)
    return {groups};
  std::vector<int32_t> blocks(groups / 4, 4);
  switch (groups % 4) {
    case 1:
      blocks.back() = 5;
      break;
    case 2:
      blocks[blocks.size() - 1] = 5;
      blocks[blocks.size() - 2] = 5;
      break;
    case 3:
      blocks.push_back(3);
      break;
    default:
      break;
  }
  return blocks;
}
}  // namespace

// ---- seed groups -------------------------------------------------------------------------------

void TDrawMaker::SetSeedGroups(int32_t numSeeds) {
  const TDraw* first = FirstDraw();
  if (!first)
    return;
  const int32_t sport = Sport();
  const int32_t organization = Organization();
  const int32_t draws = NumDraws();
  const int32_t places = RandomFillOrder.Count();
  // Place q takes the seed group of place r: their seeds are drawn among each other.
  const auto join = [&](int32_t q, int32_t r) {
    if (q < numSeeds && q < places && r >= 0 && r < places)
      RandomFillOrder[q]->SeedGroup = RandomFillOrder[r]->SeedGroup;
  };
  const auto joinRange = [&](int32_t from, int32_t to, int32_t r) {
    for (int32_t q = from; q <= to; ++q)
      join(q, r);
  };
  // Table tennis and squash: the larger the draw, the more blocks of seeds are drawn.
  const auto joinBySize = [&](int32_t size) {
    if (size > 7)
      join(3, 2);
    if (size > 15)
      joinRange(5, 7, 4);
    if (size > 31)
      joinRange(9, 15, 8);
    if (size >= 64)
      joinRange(17, 31, 16);
  };
  const auto joinOddToPrevious = [&](int32_t from, int32_t to) {
    for (int32_t q = from; q <= to; ++q)
      if (q % 2 == 1)
        join(q, q - 1);
  };

  // A. Several draws, or a qualifying draw.
  if (draws > 1 || first->DrawType == 6) {
    if (IsEliminationLike(first->DrawType)) {
      joinOddToPrevious(draws, 2 * draws - 1);
    } else if (first->DrawType == 6) {
      const int32_t sections = first->DrawEndSize;
      if (organization == 1 || organization == 104) {
        joinOddToPrevious(sections, numSeeds - 1);
      } else if (!IsFederationEdition() && organization != 17 && organization != 31 && organization != 69 &&
                 organization != 99 && !IsTennisLike(sport)) {
        if (sections > 1 && UseSeedGroups)
          joinOddToPrevious(sections, numSeeds - 1);
      } else {
        // One fixed seed per section; all further seeds are drawn among each other.
        joinRange(sections, numSeeds - 1, sections);
      }
    }
  }

  // B. Tennis and padel.
  if (IsTennisLike(sport)) {
    if (draws == 1 && IsEliminationLike(first->DrawType)) {
      join(3, 2);
      joinRange(5, 7, 4);
      if (organization == 57 || organization == 99) {
        joinRange(9, 15, 8);
        joinRange(17, 31, 16);
      } else {
        joinRange(9, 11, 8);
        joinRange(13, 15, 12);
        joinRange(17, 23, 16);
        joinRange(25, 31, 24);
      }
    } else if (draws > 1 && IsRoundRobinType(first->DrawType)) {
      const TEvent* event = Stage->Event();
      if (draws == 9 && event && event->Draws().Count() == 27) {
        joinRange(4, 5, 3);
        joinRange(7, 8, 6);
      } else if (organization == 31) {
        join(3, 2);
        if (numSeeds > 7) {
          if (draws == 8) {
            joinRange(5, 7, 4);
          } else {
            join(5, 4);
            join(7, 6);
          }
        }
        if (numSeeds >= 16) {
          joinRange(9, 11, 8);
          joinRange(13, 15, 12);
        }
      } else {
        // Every later round of seeds (one per group) is drawn among all groups.
        for (int32_t q = draws; q < places; ++q)
          join(q, draws * (q / draws));
        if (organization != 17 && organization != 39 && organization != 131) {
          const auto firstRound = [&](int32_t from, int32_t to, int32_t r) {
            for (int32_t q = from; q <= to && q < draws; ++q)
              join(q, r);
          };
          firstRound(3, 3, 2);
          firstRound(5, 7, 4);
          firstRound(9, 11, 8);
          firstRound(13, 15, 12);
        }
      }
    }
  }

  // C. Badminton, one elimination draw.
  if (sport == SportBadminton && draws == 1 && IsEliminationLike(first->DrawType)) {
    if (!(organization == 2 && SeparationOptimization == 2))
      join(3, 2);
    if (numSeeds > 6)
      joinRange(5, 7, 4);
    else
      join(5, 4);
    joinRange(9, 15, 8);
    joinRange(17, 31, 16);
    if (organization == 16)
      SetSeedGroupsBySeed();
  }

  // D. Table tennis.
  if (sport == SportTableTennis) {
    if (draws == 1 && IsEliminationLike(first->DrawType)) {
      joinBySize(first->DrawSize);
    } else if (draws > 1 && first->IsRoundRobin()) {
      // Round 0 stays fixed (seed k to group k); in every later round each block of groups
      // draws its seeds among each other.
      const std::vector<int32_t> blocks = TableTennisBlocks(draws);
      int32_t largest = 0;
      for (const TDraw* draw : Stage->Draws())
        largest = std::max(largest, draw->DrawSize);
      for (int32_t round = 1; round < largest; ++round) {
        int32_t start = round * draws;
        for (int32_t block : blocks) {
          joinRange(start + 1, start + block - 1, start);
          start += block;
        }
      }
    }
  }

  // E. Squash with seed groups, one elimination draw.
  if (sport == SportSquash && UseSeedGroups && draws == 1 && IsEliminationLike(first->DrawType))
    joinBySize(first->DrawSize);
}

void TDrawMaker::SetSeedGroupsBySeed() {
  const int32_t count = std::min(EntryPlaceHolderList.Count(), RandomFillOrder.Count());
  SettleParticipants(count - 1);
  for (int32_t i = 0; i < count; ++i) {
    const TEntryPlaceHolder* participant = EntryPlaceHolderList[i];
    if (!participant->Entry || participant->Seed1 <= 0 || participant->Seed1 >= 999)
      continue;
    const int32_t group = RandomFillOrder[i]->SeedGroup;
    int32_t same = 0;
    for (int32_t j = i + 1; j < count; ++j)
      if (EntryPlaceHolderList[j]->Seed1 == participant->Seed1 && RandomFillOrder[j]->SeedGroup == group)
        ++same;
    for (int32_t j = i; j <= i + same && j < count; ++j)
      RandomFillOrder[j]->SeedGroup = participant->Seed1;
  }
}

// ---- seeds ------------------------------------------------------------------------------------------

void TDrawMaker::PlaceSeeds(int32_t numSeeds) {
  const TDraw* first = FirstDraw();
  if (!first)
    return;
  const int32_t sport = Sport();
  const int32_t organization = Organization();
  const int32_t sections = SumOfSections();
  const QString anyPosition = QStringLiteral("*-=-*");

  // Places per seed group; exchanging places within the fill order leaves them as they are.
  FSeedGroupSizes.assign(size_t(std::max(numSeeds, 0)) + 1, 0);
  for (const TMatchPlaceHolder* position : LotteryFillOrder.Data())
    if (position->SeedGroup >= 1 && position->SeedGroup <= numSeeds)
      ++FSeedGroupSizes[size_t(position->SeedGroup)];
  for (int32_t g = 1; g <= numSeeds;) {
    int32_t n = FSeedGroupSizes[size_t(g)];
    FWindowSize = 0;
    if (sport == SportBadminton) {
      if (g == 3 && numSeeds > 3)
        n = 2;
      else if (g == 5 && numSeeds > 7)
        n = 4;
      else if (g == 9 && numSeeds > 15)
        n = 8;
    }

    // A lone seed of a block that the seeds do not fill lands on any position of the block.
    if (IsTennisLike(sport) && UseSeedGroups && first->DrawType != 6) {
      int32_t lo = -1, hi = -1;
      if (g >= 3 && g <= 4 && numSeeds < 4)
        lo = 2, hi = 3;
      else if (g >= 5 && g <= 8 && numSeeds < 8)
        lo = 4, hi = 7;
      else if (g >= 9 && g <= 16 && numSeeds < 16)
        lo = 8, hi = 15;
      if (lo >= 0) {
        if (organization == 72 || (organization == 104 && first->IsRoundRobin()))
          hi = std::min(hi, numSeeds - 1);
        hi = std::min(hi, LotteryFillOrder.Count() - 1);
        const int32_t size = hi - lo + 1;
        if (size >= 2) {
          for (int32_t i = 0; i < 20; ++i) {
            const int32_t a = lo + Below(size);
            const int32_t b = lo + Below(size);
            if (a != b)
              LotteryFillOrder.Exchange(a, b);
          }
          NumberLotteryFillOrder();
        }
      }
    }

    if (n == 1) {
      if (g - 1 < EntryPlaceHolderList.Count() && g - 1 < LotteryFillOrder.Count()) {
        SettleParticipant(g - 1);
        TEntryPlaceHolder* participant = EntryPlaceHolderList[g - 1];
        if (FLogging)
          LogLine(QStringLiteral("PlaceSeedInDraw: ") + participant->Caption(Stage));
        Assign(LotteryFillOrder[g - 1], participant);
      }
    } else if (n >= 2) {
      for (int32_t i = g - 1; i <= g + n - 2 && i < EntryPlaceHolderList.Count(); ++i) {
        SettleParticipant(i);
        TEntryPlaceHolder* participant = EntryPlaceHolderList[i];
        if (FLogging)
          LogLine(QStringLiteral("PlaceSeedInDraw: ") + participant->Caption(Stage));
        QString separation;
        TSearchValue value = SearchValue(participant);
        // First-round separation places the seeds without regard to separation.
        const bool anySeparation = SeparationOptimization == 1 && !participant->HasTopXRanking() &&
                                   organization != 16 && sport != SportTableTennis;
        if (anySeparation) {
          separation = participant->Separation;
          participant->Separation = anyPosition;
          value.Fold = FoldKeyOf(anyPosition);
          value.Exact = ExactKeyOf(anyPosition);
        }
        FCandidates.Clear();
        const int32_t last = LotteryDrawOrder.Count() - 1;
        if (first->IsElimination()) {
          if (NumDraws() == 1 && first->DrawType == 6)
            FindSeedSectionPositions(value, n, g - 1, 0, last, FCandidates);
          else
            FindSeparatedPositions(value, n, g - 1, 0, last, FCandidates);
          FilterTopXPositions(participant, value, sections, FCandidates);
        } else {
          FindGroupPositions(value, n, g - 1, 0, last, FCandidates);
        }
        if (FLogging)
          LogLine(QStringLiteral("LotteryOptions: ") + CandidatesText());
        if (FCandidates.Count() > 0) {
          Assign(FCandidates[Below(FCandidates.Count())], participant);
        } else {
          AddError(100);
          if (participant->Entry && FLogging) {
            const TStageEntry* stageEntry = participant->Entry->StageEntries().FindStage(Stage);
            AddErrorText(participant, QStringLiteral("Seed ") +
                                          (stageEntry ? stageEntry->Seed() : QString()) +
                                          QStringLiteral(": "));
          }
          for (TMatchPlaceHolder* position : LotteryFillOrder.Data())
            if (!position->EntryPlaceHolder) {
              Assign(position, participant);
              break;
            }
        }
        if (anySeparation)
          participant->Separation = separation;
        // Errors only grow: a try that can no longer be kept stops here.
        if (FErrors >= FErrorLimit)
          return;
      }
    }
    // A group without places would never advance the loop.
    g += std::max(n, 1);
  }
}

// ---- byes ----------------------------------------------------------------------------------------------

void TDrawMaker::GiveByesToSeeds(int32_t numByes, int32_t numSeeds) {
  const TDraw* first = FirstDraw();
  if (!first || !first->IsElimination() || numByes <= 0 || numByes >= numSeeds)
    return;
  for (int32_t seed = 1; seed <= numByes; ++seed)
    for (TMatchPlaceHolder* position : LotteryFillOrder.Data())
      if (position->EntryPlaceHolder && position->EntryPlaceHolder->Seed1 == seed) {
        if (TMatchPlaceHolder* opponent = FirstRoundOpponent(position))
          MoveToEnd(opponent);
        break;
      }
}

void TDrawMaker::SpreadByes(int32_t numByes, int32_t numSeeds) {
  const TDraw* first = FirstDraw();
  if (!first || !first->IsElimination() || numSeeds >= numByes)
    return;
  const int32_t count = RandomFillOrder.Count();
  const auto lineOf = [](const TMatchPlaceHolder* position) {
    return position->Match ? position->Match->Planning() % 1000 : 0;
  };
  std::vector<int32_t> byeLines;
  std::vector<TMatchPlaceHolder*> candidates;
  for (int32_t k = numSeeds; k < numByes && k < count; ++k) {
    byeLines.clear();
    for (int32_t p = count - k; p < count; ++p)
      byeLines.push_back(lineOf(RandomFillOrder[p]));
    const auto byesIn = [&](int32_t lo, int32_t hi) {
      return static_cast<int32_t>(std::count_if(byeLines.begin(), byeLines.end(),
                                                [&](int32_t line) { return line >= lo && line <= hi; }));
    };
    candidates.clear();
    // Halves the lines and goes into the half with fewer byes; a range without byes gives the
    // positions of the second half of the fill order that lie in it.
    const auto findByeRegion = [&](auto& self, int32_t lo, int32_t hi) -> void {
      if (hi < lo)
        return;
      if (byesIn(lo, hi) == 0) {
        for (int32_t p = count / 2; p < count; ++p)
          if (const int32_t line = lineOf(RandomFillOrder[p]); line >= lo && line <= hi)
            candidates.push_back(RandomFillOrder[p]);
        return;
      }
      const int32_t mid = lo + (hi - lo) / 2;
      const int32_t lower = byesIn(lo, mid), upper = byesIn(mid + 1, hi);
      if (lower <= upper)
        self(self, lo, mid);
      if (upper <= lower)
        self(self, mid + 1, hi);
    };
    findByeRegion(findByeRegion, 1, count);
    if (candidates.empty())
      continue;
    TMatchPlaceHolder* chosen = candidates[Below(static_cast<int32_t>(candidates.size()))];
    auto& items = RandomFillOrder.Data();
    const auto from = std::find(items.begin(), items.end(), chosen) - items.begin();
    std::swap(items[from], items[count - 1 - k]);
  }
}
