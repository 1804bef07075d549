#include "model/tournament.h"

#include "model/court.h"
#include "model/draw.h"
#include "model/drawlist.h"
#include "model/entry.h"
#include "model/event.h"
#include "model/location.h"
#include "model/match.h"
#include "model/matchlist.h"
#include "model/tournamentday.h"

#include <cmath>
#include <unordered_set>

// The three classes, in the order OnUpdateMatchList hears of them; a twin's bit is its main
// list's bit shifted by three.
namespace {
enum TMatchClass : int32_t { mcNone = -1, mcFinished = 0, mcScheduled = 1, mcUnscheduled = 2 };
constexpr int32_t kClasses = 3;
constexpr uint8_t MainBit(int32_t cls) {
  return static_cast<uint8_t>(1u << cls);
}
constexpr uint8_t TwinBit(int32_t cls) {
  return static_cast<uint8_t>(1u << (cls + kClasses));
}

int32_t ClassOf(const TMatch* match) {
  if (!match->IsMatch() || !match->IsPlayable())
    return mcNone;
  if (match->Winner() != 0 || match->ScoreStatus() != 0)
    return mcFinished;
  return match->PlayTime() == 0 ? mcUnscheduled : mcScheduled;
}
}  // namespace

namespace {
struct TClassLists {
  TMatchList* Main[kClasses];
  TMatchList* Twin[kClasses];
};

TClassLists ListsOf(const TTournament& t) {
  return {{&t.FinishedMatches(), &t.ScheduledMatches(), &t.UnscheduledMatches()},
          {&t.FilteredFinishedMatches(), &t.FilteredScheduledMatches(), &t.FilteredUnscheduledMatches()}};
}

bool PassesLocationAndCourt(const TTournament& t, const TMatch* match, const TLocation* location) {
  return (!t.LocationFilter() || location == t.LocationFilter()) &&
         (!t.CourtFilter() || match->Court() == t.CourtFilter());
}

// Takes the match off a list kept in its order: found by binary search when its keys are
// those it was filed with, otherwise by a scan.
void TakeOff(TMatchList& list, const TMatch* match) {
  const int32_t index = list.SortedIndexOf(match);
  if (index >= 0)
    list.Delete(index);
  else
    list.RemoveAll(match);
}

void Announce(const TTournament& t, uint8_t changedMain) {
  if (!t.OnUpdateMatchList)
    return;
  const TClassLists lists = ListsOf(t);
  for (int32_t cls = 0; cls < kClasses; ++cls)
    if (changedMain & MainBit(cls))
      t.OnUpdateMatchList(lists.Main[cls]);
}
}  // namespace

void TTournament::ClassifyAllMatches() {
  const TClassLists lists = ListsOf(*this);
  for (TMatchList* list : lists.Main)
    list->Clear();
  FFiledLists.clear();
  for (TMatch* match : *FMatches) {
    const int32_t cls = ClassOf(match);
    if (cls == mcNone)
      continue;
    lists.Main[cls]->Add(match);
    FFiledLists[match] = MainBit(cls);
  }
  FinishedMatches().Sort();
  UnscheduledMatches().Sort();
  ScheduledMatches().SortTimeMatchOrder();
  RefilterMatchLists();
  Announce(*this, MainBit(mcFinished) | MainBit(mcScheduled) | MainBit(mcUnscheduled));
}

void TTournament::RefilterMatchLists() {
  const TClassLists lists = ListsOf(*this);
  for (TMatchList* twin : lists.Twin)
    twin->Clear();
  for (auto& [match, bits] : FFiledLists)
    bits &= MainBit(0) | MainBit(1) | MainBit(2);
  for (int32_t cls : {mcScheduled, mcUnscheduled, mcFinished})
    for (TMatch* match : *lists.Main[cls])
      if (PassesLocationAndCourt(*this, match, match->CalcLocation()) &&
          (!FDrawFilter || match->Draw() == FDrawFilter)) {
        lists.Twin[cls]->Add(match);
        FFiledLists[match] |= TwinBit(cls);
      }
  Announce(*this, MainBit(mcFinished) | MainBit(mcScheduled) | MainBit(mcUnscheduled));
}

void TTournament::FileMatch(TMatch* match) {
  if (!match)
    return;
  const TClassLists lists = ListsOf(*this);
  const TLocation* location = match->CalcLocation();
  uint8_t changed = 0;
  auto filed = FFiledLists.find(match);
  if (filed != FFiledLists.end()) {
    for (int32_t cls = 0; cls < kClasses; ++cls) {
      if (filed->second & MainBit(cls)) {
        TakeOff(*lists.Main[cls], match);
        changed |= MainBit(cls);
      }
      if (filed->second & TwinBit(cls))
        TakeOff(*lists.Twin[cls], match);
    }
    FFiledLists.erase(filed);
  }
  const int32_t cls = ClassOf(match);
  if (cls != mcNone) {
    uint8_t bits = MainBit(cls);
    lists.Main[cls]->AddSorted(match);
    if (PassesLocationAndCourt(*this, match, location)) {
      lists.Twin[cls]->AddSorted(match);
      bits |= TwinBit(cls);
    }
    FFiledLists[match] = bits;
    changed |= MainBit(cls);
  }
  Announce(*this, changed);
}

void TTournament::FileMatches(const TMatchList& matches) {
  // Filing a match twice ends where filing it once does: each is taken off in one pass
  // over every list and put back once.
  std::unordered_set<const TMatch*> batch;
  std::vector<TMatch*> unique;
  uint8_t onLists = 0;
  for (TMatch* match : matches) {
    if (!match || !batch.insert(match).second)
      continue;
    unique.push_back(match);
    auto filed = FFiledLists.find(match);
    if (filed != FFiledLists.end()) {
      onLists |= filed->second;
      FFiledLists.erase(filed);
    }
  }
  const TClassLists lists = ListsOf(*this);
  auto takeOffAll = [&](TMatchList& list) {
    auto& items = list.Data();
    items.erase(std::remove_if(items.begin(), items.end(), [&](TMatch* m) { return batch.count(m) != 0; }),
                items.end());
  };
  uint8_t changed = 0;
  for (int32_t cls = 0; cls < kClasses; ++cls) {
    if (onLists & MainBit(cls)) {
      takeOffAll(*lists.Main[cls]);
      changed |= MainBit(cls);
    }
    if (onLists & TwinBit(cls))
      takeOffAll(*lists.Twin[cls]);
  }
  uint8_t twinsChanged = 0;
  for (TMatch* match : unique) {
    const int32_t cls = ClassOf(match);
    if (cls == mcNone)
      continue;
    uint8_t bits = MainBit(cls);
    lists.Main[cls]->Add(match);
    if (PassesLocationAndCourt(*this, match, match->CalcLocation())) {
      lists.Twin[cls]->Add(match);
      bits |= TwinBit(cls);
      twinsChanged |= MainBit(cls);
    }
    FFiledLists[match] = bits;
    changed |= MainBit(cls);
  }
  for (int32_t cls = 0; cls < kClasses; ++cls) {
    if (changed & MainBit(cls))
      lists.Main[cls]->Sort();
    if ((changed | twinsChanged) & MainBit(cls))
      lists.Twin[cls]->Sort();
  }
  Announce(*this, changed);
}

// ---- filters and display settings ------------------------------------------------------------

void TTournament::SetLocationFilter(TLocation* value) {
  if (value == FLocationFilter)
    return;
  FLocationFilter = value;
  RefilterMatchLists();
}

void TTournament::SetCourtFilter(TCourt* value) {
  if (value == FCourtFilter)
    return;
  FCourtFilter = value;
  RefilterMatchLists();
}

void TTournament::SetDrawFilter(TDraw* value) {
  FDrawFilter = value;
  RefilterMatchLists();
}

void TTournament::SetBalanceHomeAway(bool value) {
  if (value == BalanceHomeAway)
    return;
  BalanceHomeAway = value;
  if (State.testFlag(tsLoading))
    return;
  for (TDraw* draw : *FDraws)
    if (draw->DrawType == 2 || draw->DrawType == 8 || draw->DrawType == 12) {
      draw->InitRoundNrs();
      if (OnSaveMatchList)
        OnSaveMatchList(&draw->Matches());
    }
}

// ---- queries -------------------------------------------------------------------------------------

void TTournament::GetNotScheduleMatches(TMatchList& list) const {
  list.Clear();
  for (TMatch* match : UnscheduledMatches())
    list.Add(match);
  for (TMatch* match : FinishedMatches())
    if (std::trunc(match->PlayTime()) == 0)
      list.Add(match);
  list.Sort();
}

void TTournament::GetMatchesPerDay(const TTournamentDay* day, TMatchList& list) const {
  list.Clear();
  if (!day)
    return;
  const double date = std::trunc(day->Date);
  for (const TMatchList* source : {&ScheduledMatches(), &FinishedMatches()})
    for (TMatch* match : *source)
      if (std::trunc(match->PlayTime()) == date)
        list.Add(match);
  list.Sort();
}

void TTournament::GetMatchesPerEvent(const TEvent* event, TMatchList& list) const {
  list.Clear();
  if (!event)
    return;
  for (const TDraw* draw : event->Draws())
    for (TMatch* match : draw->Matches())
      if (match->IsMatch() && match->IsPlayable())
        list.Add(match);
  list.SortEventDrawTime();
}

void TTournament::GetMatchesPerLocation(const TLocation* location, TMatchList& list) const {
  list.Clear();
  for (const TMatchList* source : {&ScheduledMatches(), &FinishedMatches()})
    for (TMatch* match : *source)
      if (match->Court() && match->Court()->Location() == location)
        list.Add(match);
  list.Sort();
}

void TTournament::MakePressOverview(TMatchList& list) const {
  list.Clear();
  for (const TEvent* event : *FEvents)
    for (const TDraw* draw : event->Draws())
      for (TMatch* match : draw->Matches())
        if (match->IsMatch() && match->Winner() != 0)
          list.Add(match);
}
