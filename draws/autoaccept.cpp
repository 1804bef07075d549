#include "draws/autoaccept.h"

#include "foundation/randomsource.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

constexpr int32_t orgLTA = 17;
constexpr int32_t orgUTRFirst = 31;
constexpr int32_t statusWildCard = 1;
constexpr int32_t stageAlternatesType = 9998;
constexpr int32_t stageExcludeType = 9999;
constexpr int32_t stageLuckyLosersType = 3;

bool HasWildCard(const TEntry* entry, int32_t stageType) {
  const TStageEntry* stageEntry = entry->StageEntries().FindStageType(stageType);
  return stageEntry && stageEntry->Status == statusWildCard;
}

bool HasStageType(const TEvent* event, int32_t stageType) {
  for (const TStage* stage : event->Stages())
    if (stage->StageType == stageType)
      return true;
  return false;
}

QString WildCardText(int32_t count) {
  return count == 0
             ? QString()
             : LoadStr(str::autoaccept::WildCards).replace(QLatin1String("%d"), QString::number(count));
}

// Runs the writes in one bulk change whose entry list is marked as an acceptance, also when
// a write fails (the change commits what was queued either way).
void InAcceptanceChange(TTournament& tournament, const std::function<void()>& work) {
  TBulkChange change(tournament);
  try {
    work();
  } catch (...) {
    tournament.Transaction().SetEntryListType(eltAcceptance);
    throw;
  }
  tournament.Transaction().SetEntryListType(eltAcceptance);
  change.Commit();
}

}  // namespace

TAutoAccept::TAutoAccept(TTournament& tournament, IRandomSource& random)
    : FTournament(tournament), FRandom(random) {
  Caption = LoadStr(str::autoaccept::Caption);
  InitColumns();
  const TOrganizationProfile& profile = OrganizationProfile();
  const int32_t organization = FTournament.Organization();
  const auto add = [this](const TStringEntry& text, TAcceptOrder value) {
    OrderItems.push_back({LoadStr(text), value});
  };
  if (profile.UseRanking)
    add(str::autoaccept::Ranking, acceptRanking);
  if (profile.UsePoints)
    add(str::autoaccept::Points, acceptPoints);
  if (profile.UseRating)
    add(str::autoaccept::Rating, acceptRating);
  if (profile.UseZRP && organization != orgLTA)
    add(str::autoaccept::ZRP, acceptZRP);
  if (profile.UseUTR)
    add(str::autoaccept::UTR, acceptUTR);
  SelectedOrder = OrderItems.empty() ? -1 : 0;
  if (organization == orgUTRFirst)
    for (size_t i = 0; i < OrderItems.size(); ++i)
      if (OrderItems[i].Value == acceptUTR)
        SelectedOrder = int32_t(i);
  if (organization == orgLTA) {
    add(str::autoaccept::ZRPRanking, acceptZRPRanking);
    add(str::autoaccept::RecentForm, acceptRecentForm);
    add(str::autoaccept::EntryDateTime, acceptEntryDateTime);
  }
  SelectOrder(SelectedOrder);
}

void TAutoAccept::InitColumns() {
  const TOrganizationProfile& profile = OrganizationProfile();
  const bool lta = FTournament.Organization() == orgLTA;
  Columns = {1, 2, 4, 29};
  if (lta)
    Columns.push_back(28);
  Columns.insert(Columns.end(), {207, 208});
  if (profile.UseZRP)
    Columns.push_back(115);
  if (profile.UseUTR)
    Columns.push_back(117);
  if (profile.UseRanking)
    Columns.push_back(11);
  if (profile.UsePoints)
    Columns.push_back(12);
  if (profile.UseRating)
    Columns.push_back(10);
  if (lta)
    Columns.insert(Columns.end(), {84, 20});
}

void TAutoAccept::SetEvent(TEvent* event) {
  FEvent = event;
  if (!event)
    return;
  Caption += QStringLiteral(" - ") + event->Name;
  if (!HasStageType(event, stageQualifying)) {
    QualVisible = false;
    Qual = 0;
  }
  if (!HasStageType(event, stagePreQualifying)) {
    PreQualVisible = false;
    PreQual = 0;
  }
  FillEntryList();
  UpdateEntries();
  if (FTournament.Organization() == orgLTA) {
    OwnAgeGroupVisible = !event->IsDoubles();
    AcceptMethodVisible = event->IsDoubles();
    const int32_t g = event->Grading;
    const bool graded = g >= 1 && g <= 4;
    std::optional<TAcceptOrder> order;
    if ((event->MaxAge == 9 || event->MaxAge == 10) && graded)
      order = acceptRecentForm;
    if (event->MaxAge >= 11 && event->MaxAge <= 18 && graded)
      order = acceptRanking;
    if ((event->MaxAge == 0 || (event->MinAge >= 30 && event->MinAge <= 99)) && graded)
      order = acceptZRPRanking;
    if (g == 5)
      order = acceptEntryDateTime;
    if (g == 6 || g == 7)
      order = acceptZRPRanking;
    if (order)
      SelectOrderValue(*order);
    else
      SelectOrder(SelectedOrder);
  }
}

void TAutoAccept::SelectOrderValue(TAcceptOrder value) {
  for (size_t i = 0; i < OrderItems.size(); ++i)
    if (OrderItems[i].Value == value) {
      SelectOrder(int32_t(i));
      return;
    }
  SelectOrder(SelectedOrder);
}

void TAutoAccept::SelectOrder(int32_t index) {
  SelectedOrder = index;
  if (index >= 0 && index < int32_t(OrderItems.size()))
    AcceptOrder = OrderItems[index].Value;
  UpdateEntries();
}

void TAutoAccept::FillEntryList() {
  EntryList.Clear();
  for (TStage* stage : FEvent->Stages()) {
    if (stage->StageType == stageExcludeType || stage->StageType == stageLuckyLosersType)
      continue;
    for (TStageEntry* stageEntry : stage->StageEntries()) {
      TEntry* entry = stageEntry->Entry();
      if (!entry || (FEvent->IsDoubles() && !entry->Player2()) || EntryList.IndexOf(entry) >= 0)
        continue;
      entry->RandomTag = RandomBetween(FRandom, 1, 10000);
      EntryList.Add(entry);
    }
  }
}

void TAutoAccept::UpdateEntries() {
  if (!FEvent)
    return;
  MainWC = QualWC = PreQualWC = 0;
  for (const TEntry* entry : EntryList)
    for (const TStageEntry* stageEntry : entry->StageEntries()) {
      if (stageEntry->Status != statusWildCard || !stageEntry->Stage())
        continue;
      switch (stageEntry->Stage()->StageType) {
        case stagePreQualifying:
          ++PreQualWC;
          break;
        case stageQualifying:
          ++QualWC;
          break;
        case stageMainDraw:
          ++MainWC;
          break;
        default:
          break;
      }
    }
  MainWCText = WildCardText(MainWC);
  QualWCText = WildCardText(QualWC);
  PreQualWCText = WildCardText(PreQualWC);
  SortEntries(EntryList, AcceptOrder);
  UpdateCounts();
}

void TAutoAccept::UpdateCounts() {
  NumEntries = EntryList.Count();
  NumReserves = std::max(0, NumEntries - Main - Qual - PreQual);
}

int32_t TAutoAccept::Compare(const TEntry* a, const TEntry* b, TAcceptOrder order) const {
  const bool lta = FTournament.Organization() == orgLTA;
  int32_t p = 0;
  if (lta && FEvent) {
    if (FEvent->IsDoubles() && AcceptMethod)
      p = TEntryList::CompareAcceptMethod(a, b);
    else if (!FEvent->IsDoubles() && OwnAgeGroup)
      p = TEntryList::CompareOwnAgeGroup(a, b);
  }
  const auto chain = [a, b](int32_t first, std::initializer_list<TEntryList::TComparer> rest) {
    if (first != 0)
      return first;
    for (const auto& compare : rest)
      if (int32_t c = compare(a, b))
        return c;
    return 0;
  };
  const TEntryList::TComparer rating = lta ? CompareEntriesByLevel : CompareEntriesByRating;
  switch (order) {
    case acceptRanking:
      if (lta)
        return chain(p, {CompareEntriesByRanking, TEntryList::CompareRandom});
      return chain(p, {CompareEntriesByRanking, CompareEntriesByRating, TEntryList::CompareRandom});
    case acceptRatingRanking:
      return chain(p, {rating, CompareEntriesByRanking, TEntryList::CompareRandom});
    case acceptRecentForm:
      return chain(TEntryList::CompareRecentForm(a, b), {TEntryList::CompareRandom});
    case acceptPoints:
      return chain(p, {CompareEntriesByPoints, CompareEntriesByRanking, TEntryList::CompareRandom});
    case acceptRating:
      return chain(rating(a, b), {TEntryList::CompareRandom});
    case acceptEntryDateTime:
      return chain(p, {CompareEntriesByEntryDate});
    case acceptZRP:
      return chain(p, {CompareEntriesByZRP});
    case acceptZRPRanking:
      return chain(p, {lta ? TEntryList::TComparer(CompareEntriesByZRP)
                           : TEntryList::TComparer(CompareEntriesByRating),
                       CompareEntriesByRanking, TEntryList::CompareRandom});
    case acceptUTR:
      return chain(p, {CompareEntriesByUTRStatus, CompareEntriesByUTR});
  }
  return 0;
}

void TAutoAccept::SortEntries(TEntryList& list, TAcceptOrder order) const {
  ExchangeSortList(list, [this, order](const TEntry* a, const TEntry* b) { return Compare(a, b, order); });
}

void TAutoAccept::Assign() {
  SelectOrder(SelectedOrder);
  if (!FEvent)
    return;
  const TAcceptOrder order = AcceptOrder;
  TEntryList main, qual, preQual, alternates;
  const auto taken = [&](TEntry* entry) {
    return main.IndexOf(entry) >= 0 || qual.IndexOf(entry) >= 0 || preQual.IndexOf(entry) >= 0;
  };
  // Seven passes, each over the candidates not yet taken, in the order in force.
  const auto pass = [&](const std::function<bool(TEntry*)>& takes, TEntryList& into) {
    for (TEntry* entry : EntryList)
      if (!taken(entry) && takes(entry))
        into.Add(entry);
  };
  pass([](TEntry* e) { return HasWildCard(e, stageMainDraw); }, main);
  pass([&](TEntry*) { return main.Count() < Main; }, main);
  pass([](TEntry* e) { return HasWildCard(e, stageQualifying); }, qual);
  pass([&](TEntry*) { return qual.Count() < Qual; }, qual);
  pass([](TEntry* e) { return HasWildCard(e, stagePreQualifying); }, preQual);
  pass([&](TEntry*) { return preQual.Count() < PreQual; }, preQual);
  pass([](TEntry*) { return true; }, alternates);

  const struct {
    TEntryList* List;
    int32_t AcceptType;
    int32_t StageType;
  } writes[] = {{&main, 1, stageMainDraw},
                {&qual, 2, stageQualifying},
                {&preQual, 12, stagePreQualifying},
                {&alternates, 3, stageAlternatesType}};
  InAcceptanceChange(FTournament, [&] {
    for (const auto& w : writes) {
      // Every order re-sorts, Rating too: wild cards take their place among the others.
      SortEntries(*w.List, order);
      for (int32_t k = 0; k < w.List->Count(); ++k) {
        TEntry* entry = (*w.List)[k];
        entry->AcceptType = w.AcceptType;
        entry->AcceptPosition = k + 1;
        entry->SetToStageType(w.StageType);
        entry->Save();
      }
    }
  });
  UpdateEntries();
}

void TAutoAccept::Clear() {
  InAcceptanceChange(FTournament, [this] {
    for (TEntry* entry : EntryList) {
      entry->AcceptType = 0;
      entry->AcceptPosition = 0;
      entry->SetToStageType(stageMainDraw);
      entry->Save();
    }
  });
}
