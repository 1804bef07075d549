#include "draws/autoseed.h"

#include "foundation/randomsource.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"
#include "model/people/player.h"
#include "model/vocabulary/organization.h"
#include "storage/settings.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

const QString AutoSeedTypeSetting = QStringLiteral("AutoSeedType");
constexpr int32_t kUnranked = 999999;

int32_t Sign(int64_t a, int64_t b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

std::pair<int32_t, int32_t> SeedGroupRange(int32_t s) {
  if (s <= 2)
    return {s, 0};
  int32_t low = 3, high = 4;
  while (s > high && high < 512) {
    low = high + 1;
    high *= 2;
  }
  return {low, high};
}

std::pair<int32_t, int32_t> RoundRobinSeedRange(int32_t s, int32_t seeds, int32_t groups) {
  if (groups < 1 || s <= groups)
    return {s, 0};
  const int32_t k = (s - 1) / groups;
  return {groups * k + 1, std::min(groups * (k + 1), seeds)};
}

TAutoSeed::TAutoSeed(TTournament& tournament, IRandomSource& random, TSettings* settings)
    : FTournament(tournament), FRandom(random), FSettings(settings) {
  Caption = LoadStr(str::autoseed::Caption);
  InitColumns();
  const TOrganizationProfile& profile = OrganizationProfile();
  const int32_t organization = FTournament.Organization();
  const auto add = [this](const TStringEntry& text, TSeedMethod value) {
    SeedItems.push_back({LoadStr(text), value});
  };
  if (profile.UseRating)
    add(str::autoseed::Rating, smRating);
  if (profile.UseRanking)
    add(str::autoseed::Ranking, smRanking);
  if (profile.UsePoints)
    add(str::autoseed::Points, smPoints);
  if (profile.UseLevels)
    add(str::autoseed::Level, smLevel);
  if (organization == 17) {
    add(str::autoseed::ZRPRanking, smZRPRanking);
    add(str::autoseed::RecentForm, smRecentForm);
  }
  if (profile.UseZRP)
    add(str::autoseed::ZRP, smZRP);
  if (profile.UseUTR)
    add(str::autoseed::UTR, smUTR);
  if (organization == 126)
    add(str::autoseed::RRPercentage, smRRPercentage);
  TSeedMethod initial = smRanking;
  switch (organization) {
    case 1:
    case 99:
    case 104:
      initial = smRating;
      break;
    case 17:
      initial = smLevel;
      break;
    case 31:
      initial = smUTR;
      break;
    case 48:
    case 65:
    case 123:
      initial = smPoints;
      break;
    default:
      break;
  }
  for (size_t i = 0; i < SeedItems.size(); ++i)
    if (SeedItems[i].Value == initial)
      SelectedSeed = int32_t(i);
  SeedChange();
  SeedTypeItems = {{LoadStr(str::autoseed::TypeSingle), 1}, {LoadStr(str::autoseed::TypeGroups), 2}};
  const int32_t seedType = FSettings ? FSettings->GetSettingInteger(AutoSeedTypeSetting, 1) : 1;
  for (size_t i = 0; i < SeedTypeItems.size(); ++i)
    if (SeedTypeItems[i].Value == seedType)
      SelectedSeedType = int32_t(i);
  static const int32_t blankOrganizations[] = {31, 69, 83, 102, 126, 141};
  Blanks = std::find(std::begin(blankOrganizations), std::end(blankOrganizations), organization) !=
           std::end(blankOrganizations);
}

void TAutoSeed::InitColumns() {
  const TOrganizationProfile& profile = OrganizationProfile();
  Columns = {1, 2, 4, 202};
  if (profile.UseZRP)
    Columns.push_back(115);
  if (profile.UseUTR)
    Columns.push_back(117);
  if (profile.UseRating)
    Columns.push_back(10);
  if (profile.UseRanking)
    Columns.push_back(11);
  if (profile.UsePoints)
    Columns.push_back(12);
  if (profile.UseLevels)
    Columns.push_back(9);
  if (FTournament.Organization() == 17)
    Columns.push_back(84);
  if (FTournament.Organization() == 126)
    Columns.insert(Columns.end(), {121, 122, 123});
}

void TAutoSeed::SetEvent(TEvent* event) {
  FEvent = event;
  Stages.clear();
  if (!event)
    return;
  Caption += QStringLiteral(" - ") + event->Name;
  for (TStage* stage : event->Stages())
    if (stage->CanHaveDraws())
      Stages.push_back(stage);
  SelectedStage = Stages.empty() ? -1 : 0;
}

void TAutoSeed::SetStage(TStage* stage) {
  if (!stage)
    return;
  const auto found = std::find(Stages.begin(), Stages.end(), stage);
  SelectedStage = found == Stages.end() ? -1 : int32_t(found - Stages.begin());
  FillEntries();
  std::optional<TSeedMethod> order;
  const int32_t organization = FTournament.Organization();
  if (FEvent && (organization == 1 || organization == 104))
    order = FEvent->IsNrt() ? smRanking : smRating;
  if (FEvent && organization == 17) {
    const int32_t g = FEvent->Grading;
    const bool graded = g >= 1 && g <= 5;
    order = smLevel;
    if ((FEvent->MaxAge == 9 || FEvent->MaxAge == 10) && graded)
      order = smRecentForm;
    if (FEvent->MaxAge >= 11 && FEvent->MaxAge <= 18 && graded)
      order = smRanking;
    if ((FEvent->MaxAge == 0 || (FEvent->MinAge >= 30 && FEvent->MinAge <= 99)) && graded)
      order = smZRPRanking;
    if (g == 6 || g == 7)
      order = smZRPRanking;
  }
  if (order) {
    SeedOrder = *order;
    SelectedSeed = -1;
    for (size_t i = 0; i < SeedItems.size(); ++i)
      if (SeedItems[i].Value == *order)
        SelectedSeed = int32_t(i);
  }
  SeedChange();
}

void TAutoSeed::SelectStage(int32_t index) {
  SelectedStage = index;
  FillEntries();
}

void TAutoSeed::SelectSeed(int32_t index) {
  SelectedSeed = index;
  SeedChange();
}

void TAutoSeed::SelectSeedType(int32_t index) {
  SelectedSeedType = index;
  SeedChange();
}

TSeedMethod TAutoSeed::SelectedOrder() const {
  if (SelectedSeed >= 0 && SelectedSeed < int32_t(SeedItems.size()))
    return TSeedMethod(SeedItems[SelectedSeed].Value);
  return SeedOrder;
}

void TAutoSeed::FillEntries() {
  Items.clear();
  if (!FEvent)
    return;
  TStage* stage =
      SelectedStage >= 0 && SelectedStage < int32_t(Stages.size()) ? Stages[SelectedStage] : nullptr;
  PageCaption = stage ? stage->Name : QString();
  if (!stage)
    return;
  for (TStageEntry* stageEntry : stage->StageEntries()) {
    const TEntry* entry = stageEntry->Entry();
    if (entry && (!FEvent->IsDoubles() || entry->Player2()))
      Items.push_back(stageEntry);
  }
  Sort();
}

void TAutoSeed::SeedChange() {
  if (SelectedSeed >= 0 && SelectedSeed < int32_t(SeedItems.size()))
    SeedOrder = TSeedMethod(SeedItems[SelectedSeed].Value);
  FillEntries();
  // Every order sorts ascending: the rating comparison already turns round for a tournament
  // whose best rating is the lowest, and a second reversal would turn the ties round as well.
  switch (SeedOrder) {
    case smRanking:
      BlanksCaption = LoadStr(str::autoseed::BlanksRanking);
      SortBy(5, true);
      break;
    case smRating:
      BlanksCaption = LoadStr(str::autoseed::BlanksRating);
      SortBy(4, true);
      break;
    case smPoints:
      BlanksCaption = LoadStr(str::autoseed::BlanksPoints);
      SortBy(6, true);
      break;
    case smLevel:
      BlanksCaption = LoadStr(str::autoseed::BlanksLevel);
      SortBy(7, true);
      break;
    case smRecentForm:
      BlanksCaption = LoadStr(str::autoseed::BlanksRecentForm);
      SortBy(4, true);
      break;
    case smZRP:
    case smZRPRanking:
      BlanksCaption = LoadStr(str::autoseed::BlanksZRP);
      SortBy(8, true);
      break;
    case smUTR:
      BlanksCaption = LoadStr(str::autoseed::BlanksUTR);
      SortBy(8, true);
      break;
    case smRRPercentage:
      BlanksCaption = LoadStr(str::autoseed::BlanksRRPercentage);
      SortBy(9, true);
      break;
  }
}

void TAutoSeed::ColumnClick(int32_t column) {
  if (column == 4)
    SortBy(4, true);
  else if (column == 5)
    SortBy(5, true);
}

void TAutoSeed::SortBy(int32_t column, bool ascending) {
  SortColumn = column;
  Ascending = ascending;
  Sort();
}

int32_t TAutoSeed::Compare(const TEntry* a, const TEntry* b, int32_t randomA, int32_t randomB) const {
  using TCompare = int32_t (*)(const TEntry*, const TEntry*);
  std::vector<TCompare> steps;
  bool random = true;
  switch (SeedOrder) {
    case smRanking:
      steps = {CompareEntriesByRanking, CompareEntriesByRating};
      break;
    case smRating:
      steps = {CompareEntriesByRating, CompareEntriesByRanking};
      break;
    case smPoints:
      steps = {CompareEntriesByPoints, CompareEntriesByRating};
      break;
    case smLevel:
      steps = {CompareEntriesByLevel, CompareEntriesByRanking};
      break;
    case smRecentForm:
      steps = {TEntryList::CompareRecentForm, TEntryList::CompareRandom};
      random = false;
      break;
    case smZRP:
      steps = {CompareEntriesByZRP};
      random = false;
      break;
    case smZRPRanking:
      steps = {CompareEntriesByZRP, CompareEntriesByRanking};
      break;
    case smUTR:
      steps = {CompareEntriesByUTRStatus, CompareEntriesByUTR};
      random = false;
      break;
    case smRRPercentage:
      steps = {CompareEntriesByMatchPercentage, CompareEntriesBySetPercentage,
               CompareEntriesByGamePercentage};
      break;
  }
  int32_t result = 0;
  for (TCompare step : steps)
    if ((result = step(a, b)) != 0)
      break;
  if (result == 0 && random)
    result = Sign(randomA, randomB);
  if (result == 0)
    result = CompareEntriesByName(a, b);
  if (result == 0)
    result = Sign(a->ID(), b->ID());
  return Ascending ? result : -result;
}

// One random tie-break per entry and sort keeps the comparison an order, so tied entries fall
// in a fresh random order at every sort; name and id settle the rest.
void TAutoSeed::Sort() {
  std::vector<int32_t> random(Items.size());
  for (int32_t& value : random)
    value = RandomBetween(FRandom, -100, 100);
  std::vector<size_t> order(Items.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t i, size_t j) {
    return Compare(Items[i]->Entry(), Items[j]->Entry(), random[i], random[j]) < 0;
  });
  std::vector<TStageEntry*> sorted;
  sorted.reserve(Items.size());
  for (size_t i : order)
    sorted.push_back(Items[i]);
  Items = std::move(sorted);
}

bool IsSeedBlank(const TEntry* entry, int32_t seedType, const TEvent* event) {
  switch (seedType) {
    case smRanking:
      return entry->Ranking() >= kUnranked;
    case smRating:
      return entry->Rating() >= kUnranked;
    case smPoints:
      return entry->Points() <= 0;
    case smLevel:
      return !entry->Player1() || !entry->Player1()->EventLevel(event);
    case smRecentForm:
      return entry->RecentForm == 0;
    case smZRP:
      return entry->ZRP() <= 0;
    default:
      return false;
  }
}

bool TAutoSeed::IsBlank(const TEntry* entry) const {
  if (!Blanks || !entry)
    return false;
  switch (SelectedOrder()) {
    case smZRPRanking:
      return entry->ZRP() == 0;
    case smUTR:
      return entry->UTR() == 0;
    default:
      return IsSeedBlank(entry, SelectedOrder(), FEvent);
  }
}

int32_t TAutoSeed::TakeSeedType() {
  const bool selected = SelectedSeedType >= 0 && SelectedSeedType < int32_t(SeedTypeItems.size());
  const int32_t value = selected ? SeedTypeItems[SelectedSeedType].Value : 1;
  if (FSettings)
    FSettings->SetSettingInteger(AutoSeedTypeSetting, value);
  return selected ? value : -1;
}

void TAutoSeed::SeedTopN(int32_t n) {
  const int32_t type = TakeSeedType();
  TBulkChange change(FTournament);
  for (size_t i = 0; i < Items.size(); ++i) {
    TStageEntry* se = Items[i];
    if (IsBlank(se->Entry()) || int32_t(i) >= n) {
      if (se->Seed1 != 0 || se->Seed2 != 0 || IsBlank(se->Entry())) {
        se->Seed1 = se->Seed2 = 0;
        se->Save();
      }
      continue;
    }
    // Unchanged seeds are not written again. (Comparing with the single seed alone would
    // leave an old single seed in place where seed groups are asked for.)
    const int32_t s = int32_t(i) + 1;
    const std::pair<int32_t, int32_t> seed =
        type == 1 ? std::pair<int32_t, int32_t>{s, 0} : SeedGroupRange(s);
    if (se->Seed1 == seed.first && se->Seed2 == seed.second)
      continue;
    std::tie(se->Seed1, se->Seed2) = seed;
    se->Save();
  }
  change.Commit();
}

void TAutoSeed::SeedRoundRobin() {
  const int32_t type = TakeSeedType();
  const int32_t seeds = NumSeedsRR, groups = NumGroups;
  TBulkChange change(FTournament);
  for (TStageEntry* se : Items) {
    se->Seed1 = se->Seed2 = 0;
    se->Save();
  }
  for (size_t i = 0; i < Items.size() && int32_t(i) < seeds; ++i) {
    TStageEntry* se = Items[i];
    if (IsBlank(se->Entry()))
      continue;
    const int32_t s = int32_t(i) + 1;
    std::tie(se->Seed1, se->Seed2) =
        type == 1 ? std::pair<int32_t, int32_t>{s, 0} : RoundRobinSeedRange(s, seeds, groups);
    se->Save();
  }
  change.Commit();
}
