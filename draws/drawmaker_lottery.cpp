#include "draws/drawmaker.h"

#include "draws/drawmakerrules.h"

#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/indexquicksort.h"
#include "model/matches/match.h"
#include "model/people/entry.h"

#include <algorithm>
#include <iterator>
#include <tuple>

using namespace drawmakerrules;

namespace {
// The participants' sort keys; lambdas, so that the sorts inline them.
constexpr auto SeedLevelKey = [](const TEntryPlaceHolder* p) {
  return uint64_t(p->SeedLevelRank) << 10 | uint64_t(p->Random);
};

constexpr auto ByeKey = [](const TEntryPlaceHolder* p) {
  return uint64_t(p->HasBye ? 0 : 1) << 42 | uint64_t(p->SeedRank) << 10 | uint64_t(p->Random);
};

const QString StarLine = QString(68, QLatin1Char('*'));
const QString DashLine = QString(68, QLatin1Char('-'));

QString PositionName(const TMatch* match) {
  if (!match)
    return {};
  return (match->Draw() ? match->Draw()->DrawName() : QString()) + QLatin1Char(' ') +
         QString::number(match->Planning());
}
}  // namespace

// ---- the run ---------------------------------------------------------------------------------

void TDrawMaker::DoLottery() {
  BestNumErrors = 99999;
  FBestTry = 0;
  FBestTrySeed = 0;
  BestLottery.Clear();
  IndexSeparationValues();
  RankSortKeys();
  // Seeds are the same in every try.
  FNumSeeds = 0;
  for (int32_t i = 0; i < EntryPlaceHolders.Count(); ++i) {
    const TEntryPlaceHolder* participant = EntryPlaceHolders.Items(i);
    if (participant->Entry && participant->Seed1 > 0 && participant->Seed1 < 99999)
      ++FNumSeeds;
  }
  // Only the searches of round-robin groups count exactly equal values by place.
  FIndexExact = !FirstDraw() || !FirstDraw()->IsElimination();
  FCountsClashes = SeparationOptimization == 2 && !FIndexExact;
  PrepareDrawOrder();
  Log << StarLine << QStringLiteral("--ENTRIES");
  for (int32_t i = 0; i < EntryPlaceHolders.Count(); ++i)
    Log << EntryPlaceHolders.Items(i)->Caption(Stage);
  Log << StarLine << QStringLiteral("--MATCHES");
  for (const TMatch* match : FillOrder)
    if (match)
      Log << PositionName(match);
  Log << StarLine;
  LotteryTries = EntryPlaceHolders.Count() > 128 ? 1000 : 5000;

  FTriesRun = 0;
  FSumOfSections = SumOfSections();
  for (int32_t tryNr = 1; tryNr <= LotteryTries; ++tryNr) {
    FTriesRun = tryNr;
    const uint32_t seed = TrySeed(tryNr);
    // Errors only grow within a try, so a try stops as soon as it cannot beat the best: each
    // try draws from its own seed, and a stopped one changes nothing the next one reads.
    FErrorLimit = BestNumErrors;
    RunTry(tryNr, seed, false);
    FErrorLimit = INT32_MAX;
    if (FErrors < BestNumErrors) {
      // The log of a kept try is written by running it again: the same seed gives the same try,
      // and the tries that are not kept cost no text.
      RunTry(tryNr, seed, true);
      KeepTry(tryNr, seed);
    }
    if (BestNumErrors == 0)
      break;
  }
  // The participants' own fields (random numbers, top-X ranks, byes) are those of the last try
  // run; running the kept try once more makes them, and the lists, the kept try's.
  if (FBestTry > 0 && FBestTry != FTriesRun)
    RunTry(FBestTry, FBestTrySeed, false);
  SettleParticipants(EntryPlaceHolderList.Count() - 1);
  RestoreBestLottery();
}

void TDrawMaker::KeepTry(int32_t tryNr, uint32_t seed) {
  Log << LotteryLog << DashLine
      << QStringLiteral("--COMPLETE---- Try: %1 -- Errors: %2 --- Random: %3")
             .arg(tryNr)
             .arg(FErrors)
             .arg(seed)
      << FErrorText << DashLine;
  BestNumErrors = FErrors;
  FBestTry = tryNr;
  FBestTrySeed = seed;
  BestLottery.Clear();
  for (const TMatchPlaceHolder* position : LotteryFillOrder.Data()) {
    TMatchPlaceHolder* pair = BestLottery.Add();
    pair->Match = position->Match;
    pair->EntryPlaceHolder = position->EntryPlaceHolder;
    Log << PositionName(position->Match) + QStringLiteral(" --- ") +
               (position->EntryPlaceHolder ? position->EntryPlaceHolder->Caption(Stage) : QString());
  }
  Log << DashLine;
}

void TDrawMaker::RestoreBestLottery() {
  for (TMatchPlaceHolder* position : LotteryFillOrder.Data())
    position->EntryPlaceHolder = nullptr;
  // Each position takes the participant the best try put there. Place holders without a
  // position pair up in order, so no participant is given to two of them.
  std::vector<bool> used(BestLottery.Count(), false);
  for (TMatchPlaceHolder* position : LotteryFillOrder.Data())
    for (int32_t i = 0; i < BestLottery.Count(); ++i) {
      const TMatchPlaceHolder* pair = BestLottery.Items(i);
      if (!used[i] && pair->Match == position->Match) {
        used[i] = true;
        position->EntryPlaceHolder = pair->EntryPlaceHolder;
        break;
      }
    }
}

void TDrawMaker::RunTry(int32_t tryNr, uint32_t seed, bool log) {
  FLogging = log;
  FFreePlacesKept = false;
  LotteryLog.clear();
  SeedTryRandom(tryNr, seed);
  const int32_t sport = Sport();
  const int32_t organization = Organization();
  const TDraw* first = FirstDraw();

  MatchPlaceHolders.Clear();
  auto& randomFillOrder = RandomFillOrder.Data();
  randomFillOrder.resize(size_t(FillOrder.Count()));
  for (int32_t k = 0; k < FillOrder.Count(); ++k) {
    TMatchPlaceHolder* position = MatchPlaceHolders.Add();
    position->Match = FillOrder[k];
    position->Line = FFillLines[size_t(k)];
    position->FillIndex = k;
    position->SeedGroup = k + 1;
    position->Random = Below(999);
    randomFillOrder[size_t(k)] = position;
  }

  auto& participants = EntryPlaceHolderList.Data();
  participants.resize(size_t(EntryPlaceHolders.Count()));
  for (int32_t i = 0; i < EntryPlaceHolders.Count(); ++i)
    participants[size_t(i)] = EntryPlaceHolders.Items(i);
  EntryPlaceHolders.Randomize([this](int32_t range) { return Below(range); });
  if (SeparateTopX > 0)
    EntryPlaceHolderList.SelectTopXPerGroup(SeparateTopX, SeparateTopXType, SeparationType == 10);

  // The sorts of a try compare keys made of the ranks and the random number (0..998): the
  // order of the lists' sorts, ties included. The participants' sorts run only as far as the
  // try reads their order (SettleParticipants).
  FParticipantOrder = TParticipantOrder::Settled;
  if (SeparationType == 6)
    EntryPlaceHolderList.SortSeedLevelGroup();
  else if (!indexquicksort::StartByKey(EntryPlaceHolderList.Data(), FParticipantKeys, SeedLevelKey))
    FParticipantOrder = TParticipantOrder::BySeedLevel;
  const int32_t numSeeds = FNumSeeds;
  SetSeedGroups(numSeeds);
  IndexTrackedQuickSortByKey(RandomFillOrder.Data(), FSortKeys, [](const TMatchPlaceHolder* p) {
    return uint64_t(uint32_t(p->SeedGroup) ^ 0x80000000u) << 32 | uint64_t(p->Random);
  });

  const int32_t positions = MatchPlaceHolders.Count();
  FNumByes = std::max(0, positions - EntryPlaceHolderList.Count());
  if (IsTennisLike(sport) && first && first->IsElimination() && FNumByes > 0 && 2 * FNumByes < positions) {
    // The byes face the best places of the fill order.
    for (int32_t p = 0; p < FNumByes && p < numSeeds && p < RandomFillOrder.Count(); ++p)
      if (TMatchPlaceHolder* opponent = FirstRoundOpponent(RandomFillOrder[p]))
        MoveToEnd(opponent);
  }
  if (EntryPlaceHolderList.Count() > positions)
    SettleParticipants(EntryPlaceHolderList.Count() - 1);
  while (EntryPlaceHolderList.Count() > positions)
    EntryPlaceHolderList.Delete(EntryPlaceHolderList.Count() - 1);
  FNumParticipants = EntryPlaceHolderList.Count();
  FNumByes = std::min(FNumByes, FNumParticipants);

  const int32_t withBye = IsTennisLike(sport) ? FNumByes : std::min(FNumByes, numSeeds);
  SettleParticipants(withBye - 1);
  for (int32_t i = 0; i < withBye; ++i)
    EntryPlaceHolderList[i]->HasBye = 1;
  if (SeparationType == 6) {
    EntryPlaceHolderList.SortSeedByeGroup();
  } else if (FParticipantOrder == TParticipantOrder::BySeedLevel) {
    // The bye key never falls where the seed-level key rises: the seed rank orders by a prefix
    // of what the seed-level rank orders by, the random number is the same, and the byes went
    // to the first places. So the bye sort meets its keys in order and only reverses runs of
    // ties; it waits until a participant who shares a key is read (SettleParticipant).
    FParticipantOrder = TParticipantOrder::ByBye;
  } else {
    IndexTrackedQuickSortByKey(EntryPlaceHolderList.Data(), FSortKeys, ByeKey);
  }

  LotteryFillOrder.Data() = RandomFillOrder.Data();
  if (FDrawRank.empty()) {
    LotteryDrawOrder.Data() = RandomFillOrder.Data();
    LotteryDrawOrder.SortDrawPlaces(this);
  } else {
    LotteryDrawOrder.Data().assign(MatchPlaceHolders.Count(), nullptr);
    for (int32_t k = 0; k < MatchPlaceHolders.Count(); ++k)
      LotteryDrawOrder.Data()[FDrawRank[k]] = MatchPlaceHolders.Items(k);
  }
  NumberDrawOrder();
  NumberRandomFillOrder();
  NumberLotteryFillOrder();

  FErrors = 0;
  FErrorText.clear();
  PlaceSeeds(numSeeds);
  if (FErrors >= FErrorLimit)
    return;
  if (sport != SportBadminton)
    GiveByesToSeeds(FNumByes, numSeeds);
  if (organization == 31 || organization == 57 || organization == 69 || organization == 72)
    SpreadByes(FNumByes, numSeeds);
  NumberRandomFillOrder();

  if (FDrawRank.empty())
    LotteryFillOrder.SortDrawPlaces(this);
  else
    LotteryFillOrder.Data() = LotteryDrawOrder.Data();
  NumberLotteryFillOrder();
  if (FLineFirstFill.empty()) {
    FLineInFillOrder.assign(1000, nullptr);
    for (TMatchPlaceHolder* position : LotteryFillOrder.Data()) {
      const int32_t line = position->Line;
      if (line >= 0 && !FLineInFillOrder[line])
        FLineInFillOrder[line] = position;
    }
  } else {
    // The draw order is the same every try: so is the first position of every line.
    for (const auto& [line, k] : FLineFirstFill)
      FLineInFillOrder[size_t(line)] = MatchPlaceHolders.Items(k);
  }
  if (SeparateTopXSeedOnly)
    EntryPlaceHolderList.ClearTopXForNonSeeds();
  PlaceEntries(tryNr);
}

// ---- bookkeeping ---------------------------------------------------------------------------------

void TDrawMaker::SeedTryRandom(int32_t tryNr, uint32_t seed) {
  // A seed gives the same generator however it was made: a try seeded with an earlier one
  // takes a copy of that generator.
  for (size_t k = 0; k < std::size(FAheadRandom); ++k)
    if (FAheadSeed[k] == int64_t(seed)) {
      FTryRandom = FAheadRandom[k];
      return;
    }
  TRandomSource* const sources[4] = {&FTryRandom, &FAheadRandom[0], &FAheadRandom[1], &FAheadRandom[2]};
  const uint64_t seeds[4] = {seed, TrySeed(tryNr + 1), TrySeed(tryNr + 2), TrySeed(tryNr + 3)};
  TRandomSource::ReseedFour(sources, seeds);
  for (size_t k = 0; k < std::size(FAheadRandom); ++k)
    FAheadSeed[k] = int64_t(seeds[k + 1]);
}

void TDrawMaker::SettleParticipant(int32_t k) {
  if (FParticipantOrder == TParticipantOrder::ByBye) {
    // The bye sort moves only participants whose key another one shares: one with a key of
    // its own stands where the first sort put it, and is read without the bye sort.
    auto& items = EntryPlaceHolderList.Data();
    const int32_t count = EntryPlaceHolderList.Count();
    if (k < 0 || k >= count)
      return;
    indexquicksort::SettleByKey(items, FParticipantKeys, std::min(k + 1, count - 1));
    const uint64_t key = ByeKey(items[size_t(k)]);
    if ((k == 0 || ByeKey(items[size_t(k) - 1]) != key) &&
        (k + 1 >= count || ByeKey(items[size_t(k) + 1]) != key))
      return;
  }
  SettleParticipants(k);
}

void TDrawMaker::SettleParticipants(int32_t k) {
  auto& items = EntryPlaceHolderList.Data();
  if (FParticipantOrder == TParticipantOrder::BySeedLevel) {
    indexquicksort::SettleByKey(items, FParticipantKeys, k);
  } else if (FParticipantOrder == TParticipantOrder::ByBye) {
    // The first sort settles whole, and the bye sort meets its keys in order.
    indexquicksort::SettleByKey(items, FParticipantKeys, EntryPlaceHolderList.Count() - 1);
    IndexTrackedQuickSortByKey(items, FSortKeys, ByeKey);
    FParticipantOrder = TParticipantOrder::Settled;
  }
}

void TDrawMaker::RankSortKeys() {
  // Seeds and levels stay put through the lottery: their order is worked out once.
  std::vector<std::tuple<int32_t, int32_t, int32_t>> seedLevels;
  std::vector<std::pair<int32_t, int32_t>> seeds;
  for (int32_t i = 0; i < EntryPlaceHolders.Count(); ++i) {
    const TEntryPlaceHolder* p = EntryPlaceHolders.Items(i);
    seedLevels.emplace_back(p->Seed1, p->Seed2, p->Level);
    seeds.emplace_back(p->Seed1, p->Seed2);
  }
  std::sort(seedLevels.begin(), seedLevels.end());
  seedLevels.erase(std::unique(seedLevels.begin(), seedLevels.end()), seedLevels.end());
  std::sort(seeds.begin(), seeds.end());
  seeds.erase(std::unique(seeds.begin(), seeds.end()), seeds.end());
  for (int32_t i = 0; i < EntryPlaceHolders.Count(); ++i) {
    TEntryPlaceHolder* p = EntryPlaceHolders.Items(i);
    p->SeedLevelRank = static_cast<int32_t>(std::lower_bound(seedLevels.begin(), seedLevels.end(),
                                                             std::make_tuple(p->Seed1, p->Seed2, p->Level)) -
                                            seedLevels.begin());
    p->SeedRank = static_cast<int32_t>(
        std::lower_bound(seeds.begin(), seeds.end(), std::make_pair(p->Seed1, p->Seed2)) - seeds.begin());
  }
}

void TDrawMaker::PrepareDrawOrder() {
  // The draw order sorts by (draw key, planning): when every place of the fill order has a
  // position of its own, the keys are unique and every try comes to the same order, so it is
  // worked out once and each try only puts its place holders into it.
  FDrawRank.clear();
  FGroupRanges.clear();
  FLineFirstFill.clear();
  FLineInFillOrder.assign(1000, nullptr);
  FFillLines.resize(size_t(FillOrder.Count()));
  FPositionTexts.resize(size_t(FillOrder.Count()));
  for (int32_t k = 0; k < FillOrder.Count(); ++k) {
    const TMatch* match = FillOrder[k];
    FFillLines[size_t(k)] = match ? match->Planning() % 1000 : 0;
    FPositionTexts[size_t(k)].clear();
    if (match) {
      TMatchPlaceHolderList one;
      TMatchPlaceHolder position;
      position.Match = FillOrder[k];
      one.Add(&position);
      FPositionTexts[size_t(k)] = one.AsString();
    }
  }
  const auto keys = TMatchPlaceHolderList::DrawKeys(Stage);
  std::vector<std::pair<std::pair<int32_t, int32_t>, int32_t>> keyed;
  for (int32_t k = 0; k < FillOrder.Count(); ++k) {
    const TMatch* match = FillOrder[k];
    auto key = match ? keys.find(match->Draw()) : keys.end();
    if (key == keys.end())
      return;
    keyed.push_back({{key->second, match->Planning()}, k});
  }
  std::sort(keyed.begin(), keyed.end());
  for (size_t i = 1; i < keyed.size(); ++i)
    if (keyed[i].first == keyed[i - 1].first)
      return;
  FDrawRank.resize(keyed.size());
  for (size_t i = 0; i < keyed.size(); ++i) {
    FDrawRank[keyed[i].second] = static_cast<int32_t>(i);
    const TDraw* draw = FillOrder[keyed[i].second]->Draw();
    auto [it, added] = FGroupRanges.try_emplace(draw, static_cast<int32_t>(i), static_cast<int32_t>(i));
    it->second.second = static_cast<int32_t>(i);
  }
  std::vector<bool> lineSeen(1000, false);
  for (const auto& [key, k] : keyed) {
    const int32_t line = FFillLines[size_t(k)];
    if (line >= 0 && !lineSeen[size_t(line)]) {
      lineSeen[size_t(line)] = true;
      FLineFirstFill.emplace_back(line, k);
    }
  }
}

void TDrawMaker::NumberDrawOrder() {
  FIndex.Reset(LotteryDrawOrder.Count());
  if (FDrawRank.empty())
    FGroupRanges.clear();
  for (int32_t i = 0; i < LotteryDrawOrder.Count(); ++i) {
    TMatchPlaceHolder* position = LotteryDrawOrder[i];
    position->DrawIndex = i;
    if (FDrawRank.empty()) {
      const TDraw* draw = position->Match ? position->Match->Draw() : nullptr;
      auto [it, added] = FGroupRanges.try_emplace(draw, i, i);
      it->second.second = i;
    }
  }
}

void TDrawMaker::NumberRandomFillOrder() {
  for (int32_t i = 0; i < RandomFillOrder.Count(); ++i)
    RandomFillOrder[i]->FillRank = i;
}

void TDrawMaker::NumberLotteryFillOrder() {
  for (int32_t i = 0; i < LotteryFillOrder.Count(); ++i)
    LotteryFillOrder[i]->LotteryPlace = i;
}

void TDrawMaker::MoveToEnd(TMatchPlaceHolder* position) {
  auto& items = RandomFillOrder.Data();
  auto it = std::find(items.begin(), items.end(), position);
  if (it == items.end())
    return;
  items.erase(it);
  items.push_back(position);
}

TMatchPlaceHolder* TDrawMaker::FirstRoundOpponent(const TMatchPlaceHolder* position) const {
  const TMatch* match = position ? position->Match : nullptr;
  const TMatch* next = match ? match->WinnerTo() : nullptr;
  if (!next)
    return nullptr;
  const TMatch* other = next->Source1() == match ? next->Source2() : next->Source1();
  return other ? RandomFillOrder.FindMatch(other) : nullptr;
}

void TDrawMaker::Assign(TMatchPlaceHolder* position, TEntryPlaceHolder* participant) {
  if (TEntryPlaceHolder* old = position->EntryPlaceHolder) {
    if (old == participant)
      return;
    FIndex.Remove(TLotteryIndex::Fold, old->FoldKey, position->DrawIndex);
    if (FIndexExact)
      FIndex.Remove(TLotteryIndex::Exact, old->ExactKey, position->DrawIndex);
    FIndex.Remove(TLotteryIndex::Fold2, old->FoldKey2, position->DrawIndex);
    old->PlacedOn = nullptr;
  }
  TMatchPlaceHolder* before = participant->PlacedOn;
  if (before) {
    FIndex.Remove(TLotteryIndex::Fold, participant->FoldKey, before->DrawIndex);
    if (FIndexExact)
      FIndex.Remove(TLotteryIndex::Exact, participant->ExactKey, before->DrawIndex);
    FIndex.Remove(TLotteryIndex::Fold2, participant->FoldKey2, before->DrawIndex);
    before->EntryPlaceHolder = nullptr;
  }
  position->EntryPlaceHolder = participant;
  participant->PlacedOn = position;
  FIndex.Insert(TLotteryIndex::Fold, participant->FoldKey, position->DrawIndex);
  if (FIndexExact)
    FIndex.Insert(TLotteryIndex::Exact, participant->ExactKey, position->DrawIndex);
  FIndex.Insert(TLotteryIndex::Fold2, participant->FoldKey2, position->DrawIndex);
  if (FFreePlacesKept) {
    FFreePlaces.Set(position->DrawIndex, TEarliestFreePlace::None);
    if (before && before != position)
      FFreePlaces.Set(before->DrawIndex, FreeRank(before));
  }
}

int32_t TDrawMaker::SumOfSections() const {
  int32_t sum = 0;
  if (Stage)
    for (const TDraw* draw : Stage->Draws())
      sum += draw->DrawType == 6 ? draw->DrawEndSize : 1;
  return sum;
}

QString TDrawMaker::CandidatesText() const {
  // The candidates' texts are those of their fill-order places, made once per lottery.
  qsizetype length = 0;
  for (const TMatchPlaceHolder* position : FCandidates.Data())
    length += position->FillIndex >= 0 ? FPositionTexts[size_t(position->FillIndex)].size() : 0;
  QString text;
  text.reserve(length);
  for (const TMatchPlaceHolder* position : FCandidates.Data())
    if (position->FillIndex >= 0)
      text += FPositionTexts[size_t(position->FillIndex)];
  return text;
}

void TDrawMaker::AddErrorText(const TEntryPlaceHolder* participant, const QString& prefix) {
  // Read only from a kept try, and a kept try is always run again with its log.
  if (!FLogging)
    return;
  FErrorText << QLatin1Char('-') + prefix + participant->Entry->Caption(false) + QStringLiteral(" [") +
                    participant->Separation + QLatin1Char(']');
}

// ---- the other participants ------------------------------------------------------------------------

int32_t TDrawMaker::FreeRank(const TMatchPlaceHolder* position) const {
  return !position->EntryPlaceHolder && position->FillRank >= 0 && position->FillRank < FNumParticipants
             ? position->FillRank
             : TEarliestFreePlace::None;
}

void TDrawMaker::PlaceEntries(int32_t tryNr) {
  // The fill order is final now: the free places are indexed by their rank in it.
  FFreeRanks.resize(size_t(LotteryDrawOrder.Count()));
  for (int32_t i = 0; i < LotteryDrawOrder.Count(); ++i)
    FFreeRanks[size_t(i)] = FreeRank(LotteryDrawOrder[i]);
  FFreePlaces.Build(FFreeRanks);
  FFreePlacesKept = true;
  if (SeparateTopX > 0 && tryNr > LotteryTries / 2)
    for (int32_t k = 0; k < EntryPlaceHolderList.Count(); ++k) {
      SettleParticipant(k);
      TEntryPlaceHolder* participant = EntryPlaceHolderList[k];
      if (!participant->PlacedOn && participant->TopXRanking <= SeparateTopX) {
        PlaceEntry(participant);
        if (FErrors >= FErrorLimit)
          return;
      }
    }
  for (int32_t k = 0; k < EntryPlaceHolderList.Count(); ++k) {
    SettleParticipant(k);
    TEntryPlaceHolder* participant = EntryPlaceHolderList[k];
    if (!participant->PlacedOn) {
      PlaceEntry(participant);
      if (FErrors >= FErrorLimit)
        return;
    }
  }
  if (FErrors <= 0 || FErrors >= FErrorLimit)
    return;
  for (TEntryPlaceHolder* participant : EntryPlaceHolderList.Data()) {
    if (participant->PlacedOn)
      continue;
    if (FLogging)
      LogLine(QStringLiteral("**ForceEntryInDraw: ") + participant->Caption(Stage));
    // The first empty place among the first N; failing that any empty place, so every kept
    // participant ends on a position.
    TMatchPlaceHolder* target = nullptr;
    for (int32_t pass = 0; pass < 2 && !target; ++pass)
      for (TMatchPlaceHolder* position : RandomFillOrder.Data())
        if (!position->EntryPlaceHolder && (pass == 1 || position->FillRank < FNumParticipants)) {
          target = position;
          break;
        }
    if (!target)
      continue;
    AddError(1);
    CountFirstRoundClash(participant, target);
    Assign(target, participant);
    if (FLogging)
      LogLine(QStringLiteral("Entry placed at: ") +
              (target->Match ? QString::number(target->Match->Planning()) : QStringLiteral("NO MATCH")));
  }
}

void TDrawMaker::PlaceEntry(TEntryPlaceHolder* participant) {
  if (FLogging)
    LogLine(QStringLiteral("PlaceEntryInDraw: ") + participant->Caption(Stage));
  const TDraw* first = FirstDraw();
  const TSearchValue value = SearchValue(participant);
  const int32_t last = LotteryDrawOrder.Count() - 1;
  FCandidates.Clear();
  // The participant takes the earliest candidate of the fill order; where neither a filter nor
  // the log reads the whole list, the searches offer only the earliest place of each range.
  FEarliestOnly = !FLogging && !SeparateDoublesPartners && !participant->HasTopXRanking();
  FEarliestOffered = TEarliestFreePlace::None;
  if (first && first->IsElimination()) {
    if (UseQualifyingSections()) {
      FindSectionPositions(value, FCandidates);
    } else {
      if (SeparationOptimization == 1)
        FindFirstRoundPositions(value, 0, last, FCandidates);
      else
        FindSeparatedPositions(value, 0, 0, 0, last, FCandidates);
      FilterTopXPositions(participant, value, FSumOfSections, FCandidates);
    }
  } else {
    FindGroupPositions(value, 0, 0, 0, last, FCandidates);
  }
  FEarliestOnly = false;
  if (SeparateDoublesPartners)
    RemovePartnerPositions(participant, FCandidates);
  if (FLogging)
    LogLine(QStringLiteral("LotteryOptions: ") + CandidatesText());

  // The earliest place of the fill order that the separation allows.
  TMatchPlaceHolder* target = nullptr;
  for (TMatchPlaceHolder* candidate : FCandidates.Data())
    if (candidate->FillRank >= 0 && candidate->FillRank < FNumParticipants &&
        (!target || candidate->FillRank < target->FillRank))
      target = candidate;
  if (target) {
    CountFirstRoundClash(participant, target);
    Assign(target, participant);
    if (FLogging)
      LogLine(QStringLiteral("Entry placed at: ") +
              (target->Match ? QString::number(target->Match->Planning()) : QStringLiteral("NO MATCH")));
    return;
  }
  AddError(1);
  if (participant->TopXRanking >= 1 && participant->TopXRanking <= std::min(SeparateTopX, 255))
    AddError(100);
  if (participant->Entry)
    AddErrorText(participant, QString());
  if (FCandidates.Count() > 0)
    LogLine(QStringLiteral("!!! ERROR : Entry not placed placed"));
}

void TDrawMaker::CountFirstRoundClash(const TEntryPlaceHolder* participant,
                                      const TMatchPlaceHolder* position) {
  if (!FCountsClashes || participant->ExactKey == 0)
    return;
  const int32_t line = position ? position->Line : 0;
  const int32_t pairFirst = 2 * ((line + 1) / 2) - 1;
  for (int32_t l : {pairFirst, pairFirst + 1}) {
    const TMatchPlaceHolder* other =
        l >= 0 && l < static_cast<int32_t>(FLineInFillOrder.size()) ? FLineInFillOrder[l] : nullptr;
    if (other && other->EntryPlaceHolder && other->EntryPlaceHolder->ExactKey == participant->ExactKey) {
      AddError(1);
      return;
    }
  }
}
