#include "model/kernel/tournament.h"

#include "model/events/draw.h"
#include "model/events/drawlist.h"
#include "model/events/event.h"
#include "model/matches/firstmatch.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/matches/submatch.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "model/venue/tournamenttime.h"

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

// The match stands where its keys put it: found by binary search and before its successor.
bool InPlace(const TMatchList& list, const TMatch* match) {
  const int32_t index = list.SortedIndexOf(match);
  return index >= 0 && (index + 1 == list.Count() || list.CompareBySort(match, list[index + 1]) < 0);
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
  const int32_t cls = ClassOf(match);
  uint8_t wanted = 0;
  if (cls != mcNone) {
    wanted = MainBit(cls);
    if (PassesLocationAndCourt(*this, match, match->CalcLocation()))
      wanted |= TwinBit(cls);
  }
  auto filed = FFiledLists.find(match);
  const uint8_t was = filed == FFiledLists.end() ? 0 : filed->second;
  // Taking a match off and putting it back where it was leaves the list as it is: a match
  // that stays in a list at its place is not moved at all.
  uint8_t kept = 0;
  for (int32_t k = 0; k < kClasses; ++k) {
    for (bool twin : {false, true}) {
      const uint8_t bit = twin ? TwinBit(k) : MainBit(k);
      if (!(was & bit))
        continue;
      TMatchList& list = twin ? *lists.Twin[k] : *lists.Main[k];
      if (wanted & bit && InPlace(list, match))
        kept |= bit;
      else
        TakeOff(list, match);
    }
  }
  for (int32_t k = 0; k < kClasses; ++k) {
    if (wanted & MainBit(k) & ~kept)
      lists.Main[k]->AddSorted(match);
    if (wanted & TwinBit(k) & ~kept)
      lists.Twin[k]->AddSorted(match);
  }
  if (wanted)
    FFiledLists[match] = wanted;
  else if (filed != FFiledLists.end())
    FFiledLists.erase(filed);
  const uint8_t mainBits = MainBit(0) | MainBit(1) | MainBit(2);
  Announce(*this, static_cast<uint8_t>((was | wanted) & mainBits));
}

void TTournament::FileMatches(const TMatchList& matches) {
  // Filing a match twice ends where filing it once does: each is taken off in one pass
  // over every list and put back once.
  std::unordered_set<const TMatch*> batch;
  std::vector<TMatch*> unique;
  uint8_t onLists = 0;
  for (TMatch* match : matches)
    if (match && batch.insert(match).second)
      unique.push_back(match);
  // A batch far smaller than the lists (one draw's matches after a result) is filed match by
  // match: binary search and ordered insertion, a match that keeps its place untouched. The
  // orders end in the id, so this ends where a full sort would, without passing over and
  // re-sorting every list on each result.
  const size_t filedCount = static_cast<size_t>(FinishedMatches().Count()) + ScheduledMatches().Count() +
                            UnscheduledMatches().Count();
  if (unique.size() * 32 < filedCount) {
    uint8_t touched = 0;
    {
      auto hook = std::move(OnUpdateMatchList);
      OnUpdateMatchList = nullptr;
      struct TRestore {
        decltype(hook)& Saved;
        decltype(hook)& Target;
        ~TRestore() { Target = std::move(Saved); }
      } restore{hook, OnUpdateMatchList};
      for (TMatch* match : unique) {
        auto before = FFiledLists.find(match);
        if (before != FFiledLists.end())
          touched |= before->second;
        FileMatch(match);
        auto after = FFiledLists.find(match);
        if (after != FFiledLists.end())
          touched |= after->second;
      }
    }
    Announce(*this, static_cast<uint8_t>(touched & (MainBit(0) | MainBit(1) | MainBit(2))));
    return;
  }
  for (TMatch* match : unique) {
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

void TTournament::SetShowPartnersAlpha(bool value) {
  if (value == ShowPartnersAlpha)
    return;
  ShowPartnersAlpha = value;
  if (!value)
    return;
  for (TEntry* entry : *FEntries)
    entry->ShowPartnersAlpha();
}

void TTournament::SetShowWomenFirst(int32_t value) {
  if (value == ShowWomenFirst)
    return;
  ShowWomenFirst = value;
  if (value == 0)
    return;
  for (TEntry* entry : *FEntries)
    entry->ShowWomenFirst();
  for (TSubMatch* subMatch : *FSubMatches)
    subMatch->OrderPartners();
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

void TTournament::GetMatchesPerTime(const TTournamenttime* slot, TMatchList& list) const {
  list.Clear();
  if (!slot)
    return;
  const TDateTime time = slot->DateTime();
  for (TMatch* match : Matches())
    if (match->IsMatch() && std::abs(match->PlayTime() - time) < 1.0 / MSecsPerDay)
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

void TTournament::MakeFirstMatchList(const TPlayerList& players, bool setWarnedStatus, bool emailOnly) {
  for (TPlayer* player : Players())
    player->FirstMatches.clear();
  for (TPlayer* player : Teams())
    player->FirstMatches.clear();
  for (TPlayer* player : players) {
    if (emailOnly && player->Email.trimmed().isEmpty())
      continue;
    player->MakeFirstMatches(setWarnedStatus);
  }
}

void TTournament::MakeNotWarnedList(const TPlayerList& players) {
  for (TPlayer* player : Players())
    player->FirstMatches.clear();
  for (TMatch* match : ScheduledMatches()) {
    for (TEntry* entry : {match->Entry1(), match->Entry2()}) {
      if (!entry)
        continue;
      for (TPlayer* player : {entry->Player1(), entry->Player2()}) {
        if (!player || !players.Contains(player) || match->IsPlayerWarned(player))
          continue;
        auto record = std::make_unique<TFirstMatch>();
        record->Player = player;
        record->Entry = entry;
        record->Match = match;
        record->Status = fmScheduled;
        player->FirstMatches.push_back(std::move(record));
      }
    }
  }
}
