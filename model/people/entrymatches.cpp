// The matches an entry may still play, and the values scheduling and the views derive from
// them.
#include "model/people/entry.h"

#include "model/events/draw.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/matches/match.h"
#include "model/venue/court.h"

#include <unordered_set>

namespace {
bool InRoundRobin(const TMatch* node) {
  return node->Draw() && node->Draw()->IsRoundRobin();
}

// Appends each match once; the set mirrors the list for constant-time tests.
class TOnce {
 public:
  explicit TOnce(TMatchList& list) : FList(list), FSet(list.begin(), list.end()) {}
  void Add(TMatch* match) {
    if (FSet.insert(match).second)
      FList.Add(match);
  }

 private:
  TMatchList& FList;
  std::unordered_set<const TMatch*> FSet;
};

bool HasDraw(const TMatchList& list, const TMatch* match) {
  for (const TMatch* listed : list)
    if (listed->Draw() == match->Draw())
      return true;
  return false;
}

bool HasDrawPart(const TMatchList& list, const TMatch* match) {
  for (const TMatch* listed : list)
    if (listed->Draw() == match->Draw() && listed->MatchDrawType() == match->MatchDrawType())
      return true;
  return false;
}

// Walkover, no match, walkover, walkover medical: decided without being played.
bool PlayedScoreStatus(int32_t status) {
  return status != 1 && status != 4 && status != 6 && status != 15;
}

// Decided because the other side stays empty: nobody played it.
bool DecidedByBye(const TMatch* match) {
  return (match->Source1() && match->Source1()->HasBye()) || (match->Source2() && match->Source2()->HasBye());
}
}  // namespace

void TEntry::AddMatchesToPlay(const TMatch* position, TMatchList& list, bool includeFinished,
                              bool includeNotScheduled) const {
  if (!position)
    return;
  TOnce once(list);
  if (InRoundRobin(position)) {
    TMatchList group;
    position->GetPouleMatches(group);
    for (TMatch* match : group)
      if (match->IsPlayable() && (includeFinished || !match->Completed()))
        once.Add(match);
    return;
  }
  TMatchList following;
  position->GetFollowingMatches(this, following, includeFinished);
  bool first = true;
  for (TMatch* match : following) {
    if (!match->IsMatch() || (!includeFinished && match->Winner() != 0))
      continue;
    // Beyond the next match only what is planned, unless asked for all.
    if (first || match->PlayTime() != 0 || includeNotScheduled)
      once.Add(match);
    first = false;
  }
}

void TEntry::GetMatchesToPlay(TMatchList& list, bool includeFinished, bool includeNotScheduled) const {
  for (TMatch* position : FMatches) {
    AddMatchesToPlay(position, list, includeFinished, includeNotScheduled);
    const TDraw* draw = position->Draw();
    if (!draw)
      continue;
    for (TLink* link : draw->Links()) {
      if (!CanReachLink(link))
        continue;
      for (TMatch* target : link->Matches()) {
        if (target->Entry())
          continue;
        if (target->Draw() && IsPlacedInStage(target->Draw()->Stage()))
          continue;
        AddMatchesToPlay(target, list, includeFinished, includeNotScheduled);
      }
    }
  }
}

bool TEntry::CanReachLink(const TLink* link) const {
  if (!link)
    return false;
  TMatchList reachable;
  for (TMatch* position : FMatches) {
    const TDraw* draw = position->Draw();
    if (!draw || (draw->DrawType != 1 && draw->DrawType != 6))
      return true;
    if (TMatch* source = link->SourceMatch()) {
      AddMatchesToPlay(position, reachable, false, true);
      if (reachable.Contains(source))
        return true;
    }
  }
  return false;
}

bool TEntry::IsPlacedInStage(const TStage* stage) const {
  // The nodes holding the entry are exactly its Matches: no need to walk the stage's draws.
  for (const TMatch* node : FMatches) {
    const TDraw* draw = node->Draw();
    if (!node->Source1() && draw && draw->Stage() == stage && draw->Event() == FEvent)
      return true;
  }
  return false;
}

void TEntry::GetScheduledMatches() {
  FScheduledMatches.Clear();
  GetMatchesToPlay(FScheduledMatches, false, false);
}

void TEntry::GetScheduledMatches_FirstMatch() {
  FScheduledMatches.Clear();
  TOnce once(FScheduledMatches);
  for (TMatch* position : FMatches) {
    if (InRoundRobin(position)) {
      TMatchList group;
      position->GetPouleMatches(group);
      for (TMatch* match : group)
        if (match->PlayTime() != 0 && match->Winner() == 0)
          once.Add(match);
    } else if (!position->WinnerTo() || position->WinnerTo()->Winner() == 0) {
      TMatchList following;
      position->GetFollowingMatches(this, following, false);
      for (TMatch* match : following)
        if (match->PlayTime() != 0 && match->Winner() == 0 && match->IsMatch())
          once.Add(match);
    }
  }
}

bool TEntry::Active() const {
  for (const TMatch* position : FMatches) {
    if (InRoundRobin(position)) {
      TMatchList group;
      position->GetPouleMatches(group);
      for (const TMatch* match : group)
        if (match->IsPlayable() && match->Winner() == 0)
          return true;
    } else if (const TMatch* next = position->WinnerTo();
               next && next->Winner() == 0 && next->ScoreStatus() == 0) {
      return true;
    }
  }
  return false;
}

TCourt* TEntry::IsOnCourt() const {
  for (const TMatch* position : FMatches) {
    if (InRoundRobin(position)) {
      TMatchList group;
      position->GetPouleMatches(group);
      for (const TMatch* match : group)
        if (match->OnCourt())
          return match->Court();
    } else if (const TMatch* next = position->WinnerTo(); next && next->OnCourt()) {
      return next->Court();
    }
  }
  return nullptr;
}

int32_t TEntry::MatchesOnDate(TDateTime date, const TMatch* match) {
  std::vector<TDateTime> dates;
  CountedMatchDates(match, dates);
  const TDateTime day = DateOf(date);
  int32_t count = 0;
  for (TDateTime playTime : dates)
    if (DateOf(playTime) == day)
      ++count;
  return count;
}

void TEntry::CountedMatchDates(const TMatch* match, std::vector<TDateTime>& dates) {
  dates.clear();
  // Refilled here: a list left from an earlier call may name matches deleted since.
  GetScheduledMatches();
  std::unordered_set<const TMatch*> path;
  const TDraw* draw = match ? match->Draw() : nullptr;
  if (match) {
    TMatchList before, after;
    match->GetMatchesBefore(before);
    match->GetMatchesAfter(after);
    path.insert(before.begin(), before.end());
    path.insert(after.begin(), after.end());
  }
  for (const TMatch* scheduled : FScheduledMatches) {
    if (scheduled->PlayTime() == 0)
      continue;
    const TDraw* other = scheduled->Draw();
    const bool sameEventAndStage =
        draw && other && other->Event() == draw->Event() && other->Stage() == draw->Stage();
    if (!sameEventAndStage || (draw->IsRoundRobin() ? other == draw : path.count(scheduled) > 0))
      dates.push_back(scheduled->PlayTime());
  }
}

int32_t TEntry::MaxMatchesToFinal() const {
  int32_t total = 0;
  for (const TMatch* position : FMatches) {
    const TMatch* winnerTo = position->WinnerTo();
    const TMatch* loserTo = position->LoserTo();
    const bool movedOn = (winnerTo && winnerTo->Entry() == this) || (loserTo && loserTo->Entry() == this);
    if (InRoundRobin(position) || !movedOn)
      total += position->MaxRoundsToFinal(false, false, true);
  }
  return total;
}

int32_t TEntry::NumMatchesPlayedExclWalkovers() const {
  TMatchList matches;
  GetMatchesToPlay(matches, true, false);
  int32_t count = 0;
  for (const TMatch* match : matches)
    if (match->Winner() != 0 && PlayedScoreStatus(match->ScoreStatus()) && !DecidedByBye(match))
      ++count;
  return count;
}

void TEntry::FindInDraw(TMatchList& list) const {
  for (TMatch* position : FMatches) {
    const TDraw* draw = position->Draw();
    if (!draw)
      continue;
    switch (draw->DrawType) {
      case 2:
      case 4:
      case 8:
      case 9:
      case 12:
      case 13:
        if (!HasDrawPart(list, position))
          list.Add(position);
        break;
      case 5:
      case 7: {
        if (HasDraw(list, position))
          break;
        TMatch* best = nullptr;
        for (TMatch* match : FMatches) {
          if (match->Draw() != draw)
            continue;
          const int32_t block = match->Planning() / 100000;
          const int32_t rest = match->Planning() % 100000;
          if (!best || block < best->Planning() / 100000 ||
              (block == best->Planning() / 100000 && rest < best->Planning() % 100000))
            best = match;
        }
        list.Add(best);
        break;
      }
      default: {
        if (draw->DrawType == 0 || draw->DrawType >= 15 || HasDrawPart(list, position))
          break;
        TMatch* best = nullptr;
        for (TMatch* match : FMatches)
          if (match->Draw() == draw && match->MatchDrawType() == position->MatchDrawType() &&
              (!best || match->Planning() < best->Planning()))
            best = match;
        list.Add(best);
        break;
      }
    }
  }
}
