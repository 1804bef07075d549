// Read-only walks over the draw graph: the matches before and after a node, of its round or
// group, and how many matches its occupant may still play.
#include "model/matches/match.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"

#include <QString>
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {
using TNodeSet = std::unordered_set<const TMatch*>;

// Membership of a list that a walk fills; the set mirrors the list for constant-time tests.
class TListed {
 public:
  explicit TListed(TMatchList& list) : FList(list), FSet(list.begin(), list.end()) {}
  bool Has(const TMatch* match) const { return FSet.count(match) > 0; }
  void Add(TMatch* match) {
    FList.Add(match);
    FSet.insert(match);
  }

 private:
  TMatchList& FList;
  TNodeSet FSet;
};

TModelServices* ServicesOf(const TMatch* match) {
  TTournament* tournament = match->Tournament();
  return tournament ? &tournament->Services() : nullptr;
}

TMatch* LinkSource(const TMatch* from, const TLink* link) {
  TModelServices* services = ServicesOf(from);
  return services ? services->LinkSourceMatch(link) : nullptr;
}

bool LaterStage(const TMatch* from, const TLink* link, const TMatch* position) {
  TModelServices* services = ServicesOf(from);
  return services && services->LinkIsLaterStage(link, position);
}

void Following(const TMatch* node, const TEntry* entry, TListed& listed, bool includeFinished) {
  if (TMatch* W = node->WinnerTo()) {
    if (W->Winner() != 0 && W->Entry() != entry) {
      if (includeFinished && !listed.Has(W))
        listed.Add(W);
      return;
    }
    if (!listed.Has(W)) {
      listed.Add(W);
      Following(W, entry, listed, includeFinished);
    }
  }
  TMatch* L = node->LoserTo();
  if (L && (L->Winner() == 0 || L->Entry() == entry) && !listed.Has(L)) {
    const TDraw* draw = node->Draw();
    const bool reachable = L->MatchDrawType() != 2 || !draw || draw->Consolation != 2 || !L->Source1() ||
                           !L->Source1()->Source1() || L->ByeCount() > 0;
    if (reachable) {
      listed.Add(L);
      Following(L, entry, listed, includeFinished);
    }
  }
}

void Before(const TMatch* node, TListed& listed, TNodeSet& visited) {
  for (TMatch* source : {node->Source1(), node->Source2()}) {
    if (source && source->IsLoser())
      source = source->Source1() ? source->Source1()->WinnerTo() : nullptr;
    if (!source || listed.Has(source) || !visited.insert(source).second)
      continue;
    if (source->IsMatch())
      listed.Add(source);
    Before(source, listed, visited);
  }
  if (node->Entry() || !node->Link())
    return;
  const TLink* link = node->Link();
  const TDraw* sourceDraw = link->SourceDraw();
  if (sourceDraw && sourceDraw->IsRoundRobin()) {
    for (TMatch* match : sourceDraw->Matches())
      if (match->IsMatch() && !listed.Has(match))
        listed.Add(match);
    return;
  }
  TMatch* sourceMatch = LinkSource(node, link);
  if (!sourceMatch || !visited.insert(sourceMatch).second)
    return;
  if (sourceMatch->IsMatch() && !listed.Has(sourceMatch))
    listed.Add(sourceMatch);
  Before(sourceMatch, listed, visited);
}

void After(const TMatch* node, TListed& listed, TNodeSet& visited) {
  for (TMatch* next : {node->WinnerTo(), node->LoserTo()}) {
    if (!next || listed.Has(next) || !visited.insert(next).second)
      continue;
    if (next->IsMatch())
      listed.Add(next);
    After(next, listed, visited);
  }
  const TDraw* draw = node->Draw();
  if (node->WinnerTo() || !draw)
    return;
  for (TLink* link : draw->Links()) {
    if (LinkSource(node, link) != node)
      continue;
    for (TMatch* position : link->Matches()) {
      if (!position->Entry() && visited.insert(position).second)
        After(position, listed, visited);
      if (position->Draw() && position->Draw()->IsRoundRobin()) {
        TMatchList group;
        position->GetPouleMatches(group);
        for (TMatch* match : group)
          if (match->IsMatch() && match->IsPlayable() && match->Winner() == 0 && !listed.Has(match))
            listed.Add(match);
      }
    }
  }
}

void OtherRoundRobin(const TMatch* node, TListed& listed, bool includeLinks, TNodeSet& visited) {
  const TDraw* draw = node->Draw();
  if (!draw || !draw->IsRoundRobin())
    return;
  auto shares = [&](const TMatch* participant) {
    return participant && (participant == node->Source1() || participant == node->Source2());
  };
  for (TMatch* match : draw->Matches())
    if (match != node && match->IsMatch() && (shares(match->Source1()) || shares(match->Source2())) &&
        !listed.Has(match))
      listed.Add(match);
  if (!includeLinks)
    return;
  for (TLink* link : draw->Links())
    for (TMatch* position : link->Matches()) {
      if (position->Entry() || !LaterStage(node, link, position) || !visited.insert(position).second)
        continue;
      if (position->Draw() && position->Draw()->IsRoundRobin()) {
        OtherRoundRobin(position, listed, true, visited);
      } else {
        TNodeSet afterVisited;
        After(position, listed, afterVisited);
      }
    }
}

// The most matches along the winner and loser paths, each node's figure computed once.
int32_t PathRounds(const TMatch* node, bool countFinished, std::unordered_map<const TMatch*, int32_t>& memo) {
  if (auto it = memo.find(node); it != memo.end())
    return it->second;
  memo.emplace(node, 0);  // a cycle in a damaged draw counts nothing more
  int32_t count = node->IsPlayable() && (countFinished || node->Winner() == 0) ? 1 : 0;
  int32_t further = 0;
  if (node->Draw() && node->Draw()->IsElimination())
    for (const TMatch* next : {node->WinnerTo(), node->LoserTo()})
      if (next)
        further = std::max(further, PathRounds(next, countFinished, memo));
  count += further;
  memo[node] = count;
  return count;
}

int32_t RoundsToFinal(const TMatch* node, bool countFinished, bool rrLink1Only, bool countForwardLinks,
                      TNodeSet& visited) {
  const TDraw* draw = node->Draw();
  if (!draw)
    return 0;
  int32_t result = 0;
  if (draw->IsRoundRobin()) {
    for (TMatch* match : draw->Matches())
      if (match->IsMatch() && (match->Source1() == node || match->Source2() == node) &&
          (countFinished || match->Winner() == 0))
        ++result;
  } else {
    std::unordered_map<const TMatch*, int32_t> memo;
    result = PathRounds(node, countFinished, memo);
  }
  if (!countForwardLinks)
    return result;
  int32_t best = 0;
  for (TLink* link : draw->Links()) {
    if (rrLink1Only && link->SourceDraw() && link->SourceDraw()->IsRoundRobin() && link->SourceRanking != 1)
      continue;
    if (link->SourceRanking <= 0)
      continue;
    for (TMatch* position : link->Matches())
      if (!position->Entry() && LaterStage(node, link, position) && visited.insert(position).second)
        best = std::max(best, RoundsToFinal(position, countFinished, false, true, visited));
  }
  return result + best;
}

bool PlacedAndComplete(const TMatch* node, const TStageEntry* stageEntry) {
  const TEntry* entry = stageEntry->Entry();
  if (!entry)
    return false;
  const bool singles = entry->Event() && !entry->Event()->IsDoubles();
  if (!singles && !entry->Player2())
    return false;
  TModelServices* services = ServicesOf(node);
  return !(services && services->EntryIsPlacedInStage(entry, stageEntry->Stage()));
}
}  // namespace

// ---- predicates ----------------------------------------------------------------------------

bool TMatch::IsExclusiveWith(const TMatch* other) const {
  if (!other || other == this || !FDraw || other->FDraw != FDraw || FDraw->IsRoundRobin())
    return false;
  TMatchList before, after;
  GetMatchesBefore(before);
  GetMatchesAfter(after);
  return !before.Contains(other) && !after.Contains(other);
}

bool TMatch::CanReachLink(const TLink* link) const {
  if (!link)
    return false;
  if (!FDraw || (FDraw->DrawType != 1 && FDraw->DrawType != 6))
    return true;
  const TMatch* source = LinkSource(this, link);
  if (!source)
    return false;
  if (source == this)
    return true;
  TMatchList following;
  GetFollowingMatches(nullptr, following, false);
  return following.Contains(source);
}

// ---- lists ---------------------------------------------------------------------------------

void TMatch::GetFollowingMatches(const TEntry* entry, TMatchList& list, bool includeFinished) const {
  TListed listed(list);
  Following(this, entry, listed, includeFinished);
}

void TMatch::GetMatchesBefore(TMatchList& list) const {
  TListed listed(list);
  TNodeSet visited{this};
  Before(this, listed, visited);
}

void TMatch::GetMatchesAfter(TMatchList& list) const {
  TListed listed(list);
  TNodeSet visited{this};
  After(this, listed, visited);
}

void TMatch::GetOtherRoundRobinMatches(TMatchList& list, bool includeLinks) const {
  TListed listed(list);
  TNodeSet visited{this};
  OtherRoundRobin(this, listed, includeLinks, visited);
}

void TMatch::GetSwissByeMatches(TMatchList& list) const {
  if (!FDraw || FDraw->DrawType != 17)
    return;
  list.Clear();
  for (TMatch* match : FDraw->Matches())
    if (match->FSource1 == this && !match->FSource2)
      list.Add(match);
}

namespace {
template <class SameRound>
void SameRoundMatches(const TMatch* node, TMatchList& list, bool onlyThisDraw, SameRound sameRound) {
  list.Clear();
  TDraw* draw = node->Draw();
  if (!draw)
    return;
  // Main draw and play-off matches of a round count as one round.
  auto kind = [](const TMatch* match) { return match->MatchDrawType() == 1 ? 0 : match->MatchDrawType(); };
  const int32_t nodeKind = kind(node);
  auto addFrom = [&](const TDraw* from) {
    for (TMatch* match : from->Matches())
      if (match->IsMatch() && sameRound(match) && kind(match) == nodeKind)
        list.Add(match);
  };
  if (onlyThisDraw || !draw->Event()) {
    addFrom(draw);
    return;
  }
  for (TDraw* other : draw->Event()->Draws())
    if (draw->IsSameStage(other))
      addFrom(other);
}
}  // namespace

void TMatch::MatchesInSameRound(TMatchList& list, bool onlyThisDraw) const {
  SameRoundMatches(this, list, onlyThisDraw,
                   [this](const TMatch* match) { return match->RoundNr == RoundNr; });
}

void TMatch::MatchesInSameRoundName(TMatchList& list, bool onlyThisDraw) const {
  SameRoundMatches(this, list, onlyThisDraw,
                   [this](const TMatch* match) { return match->RoundName == RoundName; });
}

// ---- numbers ----------------------------------------------------------------------------

int32_t TMatch::MaxRoundsToFinal(bool countFinishedMatches, bool rrLink1Only, bool countForwardLinks) const {
  TNodeSet visited{this};
  return RoundsToFinal(this, countFinishedMatches, rrLink1Only, countForwardLinks, visited);
}

int32_t TMatch::EliminationSection() const {
  if (!FDraw || !FDraw->IsElimination())
    return 1;
  int32_t P = FPlanning;
  while (P > 100000)
    P -= 100000;
  const int32_t round = P / 1000;
  if (round < 0 || round > 30)
    return 0;
  return (P % 1000 - 1) / (1 << round);
}

QString TMatch::PlayoffTitle() const {
  const int32_t round = std::clamp(FPlanning / 1000, 0, 30);
  const int32_t k = 1 << round;
  const int32_t b = (FPlanning % 1000 - 1) / k;
  return QStringLiteral("%1-%2").arg(k * b + 1).arg(k * (b + 1));
}

// ---- choosing an entry for an empty position ---------------------------------------------

void TMatch::SelectEntry() {
  TTournament* tournament = Tournament();
  if (!tournament || !FDraw)
    return;
  TStage* stage = FDraw->Stage();
  TItemList<TStageEntry> here, others;
  TItemList<TLink> links;
  if (stage)
    for (TStageEntry* stageEntry : stage->StageEntries())
      if (PlacedAndComplete(this, stageEntry))
        here.Add(stageEntry);
  if (TEvent* event = FDraw->Event()) {
    std::unordered_set<const TEntry*> seen;
    for (TStage* other : event->Stages()) {
      if (other == stage || other->StageType == 9999 || other->StageType == 3)
        continue;
      for (TStageEntry* stageEntry : other->StageEntries())
        if (PlacedAndComplete(this, stageEntry) && seen.insert(stageEntry->Entry()).second)
          others.Add(stageEntry);
    }
    for (TLink* link : tournament->Links()) {
      const TDraw* source = link->SourceDraw();
      if (source && source->Event() == event && !FDraw->IsSameStage(source) && link->Matches().IsEmpty() &&
          LaterStage(this, link, this))
        links.Add(link);
    }
  }
  if (tournament->OnSelectEntry)
    tournament->OnSelectEntry(this, here, others, links);
  FDraw->CalculateRanking();
  FDraw->Invalidate();
}

void TMatch::SelectConsolationEntry() {
  TTournament* tournament = Tournament();
  if (!tournament || !FDraw)
    return;
  std::unordered_set<const TEntry*> inConsolation;
  for (TMatch* match : FDraw->Matches())
    if (match->FPlanning > 100000 && match->FEntry)
      inConsolation.insert(match->FEntry);
  TItemList<TStageEntry> candidates, none;
  TItemList<TLink> links;
  if (TStage* stage = FDraw->Stage())
    for (TStageEntry* stageEntry : stage->StageEntries()) {
      const TEntry* entry = stageEntry->Entry();
      if (!entry || inConsolation.count(entry))
        continue;
      const bool singles = entry->Event() && !entry->Event()->IsDoubles();
      if (singles || entry->Player2() || entry->PartnerWanted)
        candidates.Add(stageEntry);
    }
  if (tournament->OnSelectEntry)
    tournament->OnSelectEntry(this, candidates, none, links);
  FDraw->CalculateRanking();
  FDraw->Invalidate();
}
