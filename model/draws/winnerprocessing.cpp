// Moving winners and losers through a draw, the twin node of a pairing and the passing on
// of byes.
#include "model/matches/match.h"

#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"

namespace {
bool Occupied(const TMatch* node) {
  return node && (node->Entry() || node->Link());
}

// Empties a node: its occupant goes, its result stays.
void ClearNode(TMatch* node) {
  if (!node)
    return;
  node->SetEntry(nullptr);
  node->SetLink(nullptr);
}

// The next node took `entry` from `node` only because the other side was a bye.
bool ReachedByBye(const TMatch* node, const TMatch* next, const TEntry* entry) {
  if (!next || !entry || next->Entry() != entry)
    return false;
  return (next->Source1() == node && next->Source2() && next->Source2()->HasBye()) ||
         (next->Source2() == node && next->Source1() && next->Source1()->HasBye());
}

// The loser's real wins before this match, counted along the nodes that hold the loser's
// entry (walkovers, retirements by the opponent and byes do not count).
int32_t EarlierRealWins(const TMatch* loserNode) {
  const TEntry* entry = loserNode->Entry();
  int32_t count = 0;
  for (const TMatch* node = loserNode; node;) {
    if (node->IsMatch() && node->Winner() != 0 && node->Source1()->Entry() && node->Source2()->Entry() &&
        (node->ScoreStatus() == 0 || node->ScoreStatus() == 2))
      ++count;
    if (!entry)
      break;
    if (node->Source1() && node->Source1()->Entry() == entry)
      node = node->Source1();
    else if (node->Source2() && node->Source2()->Entry() == entry)
      node = node->Source2();
    else
      node = nullptr;
  }
  return count;
}
}  // namespace

// ---- predicates -------------------------------------------------------------------------------

bool TMatch::IsBye() const {
  return !FSource1 && !FEntry && !FLink;
}

bool TMatch::IsByeWinner() const {
  return FWinner != 0 && !FEntry;
}

bool TMatch::HasBye() const {
  return !FEntry && !FLink && (!FSource1 || FWinner != 0);
}

bool TMatch::ManualForwardLoser() const {
  return FScoreStatus > 0 && FSource1 && FSource1->FLoserTo && FSource1->FLoserTo->FWinnerTo;
}

TMatch* TMatch::ReverseMatch() const {
  if (!FDraw)
    return nullptr;
  const int32_t p = FPlanning % 1000;
  const int32_t r = FPlanning / 1000;
  const int32_t s = FDraw->DrawSize;
  TMatch* reverse = nullptr;
  switch (FDraw->DrawType) {
    case 2:
      reverse = FDraw->MatchByPlanning(p * 1000 + r);
      break;
    case 8:
      if (p > s)
        reverse = FDraw->MatchByPlanning((p - s) * 1000 + (r + s));
      break;
    case 12:
      if (p > 2 * s)
        reverse = FDraw->MatchByPlanning((p - 2 * s) * 1000 + (r + 2 * s));
      break;
    case 17: {
      if (!FSource1 || !FSource2)
        return nullptr;
      const TMatch* other = nullptr;
      if (FSource1->FPlanning / 1000 == r)
        other = FSource2;
      else if (FSource2->FPlanning / 1000 == r)
        other = FSource1;
      if (other)
        reverse = FDraw->MatchByPlanning(other->FPlanning + p);
      break;
    }
    case 0:
    case 4:
    case 9:
    case 13:
    case 16:
      return nullptr;
    default:
      if (FDraw->DrawType >= 19 || !FSource1)
        return nullptr;
      if (FSource1->FWinnerTo == this)
        reverse = FSource1->FLoserTo;
      else if (FSource1->FLoserTo == this)
        reverse = FSource1->FWinnerTo;
      break;
  }
  // A grid cell on the diagonal would be its own twin.
  return reverse == this ? nullptr : reverse;
}

// ---- movement --------------------------------------------------------------------------------

void TMatch::ProcessWinner() {
  if (!FSource1)
    return;
  TEntry* const previous = FEntry;
  const bool notForwarded =
      FScoreStatus > 0 && FScoreStatus != 5 && FScoreStatus != 14 && !ForwardLoser && ManualForwardLoser();

  if (FWinner == 1 || FWinner == 2) {
    TMatch* from = FWinner == 1 ? FSource1 : FSource2;
    SetEntry(from ? from->FEntry : nullptr);
    if (from && !from->FEntry)
      SetLink(from->FLink);
  } else {
    SetEntry(nullptr);
    SetLink(nullptr);
  }

  TMatch* reverse = ReverseMatch();
  TEntry* const reversePrevious = reverse ? reverse->FEntry : nullptr;
  if (reverse) {
    ClearNode(FSource1->FLoserTo);
    if (FSource2)
      ClearNode(FSource2->FLoserTo);
  }

  if (FDraw)
    FDraw->UpdateDrawStructure();

  if (reverse) {
    if (FWinner == 0 || FWinner == 3) {
      reverse->SetWinner(FWinner);
      ClearNode(FSource1->FLoserTo);
    } else {
      reverse->SetWinner(FWinner == 1 ? 2 : 1);
      TMatch* loser = FWinner == 1 ? FSource2 : FSource1;
      TMatch* target = loser ? loser->FLoserTo : nullptr;
      if (target) {
        switch (target->MatchDrawType()) {
          case 0:
          case 1:
            if (notForwarded) {
              ClearNode(target);
            } else {
              target->SetEntry(loser->FEntry);
              target->SetLink(loser->FLink);
            }
            break;
          case 2: {
            const TDraw* reverseDraw = reverse->FDraw;
            if (notForwarded) {
              ClearNode(target);
            } else if (reverseDraw && reverseDraw->Consolation == 2) {
              // First match consolation: only who has not yet won a real match goes on.
              bool place;
              if (FWinner == 1) {
                place = EarlierRealWins(loser) == 0 || MatchDrawType() == 2;
              } else {
                const int32_t wins =
                    MatchDrawType() == 0 && reverse->MatchDrawType() == 2 ? EarlierRealWins(loser) : 0;
                place = wins == 0;
              }
              if (place) {
                target->SetEntry(loser->FEntry);
                target->SetLink(loser->FLink);
              } else {
                ClearNode(target);
              }
            } else {
              target->SetEntry(loser->FEntry);
            }
            break;
          }
          default:
            break;
        }
      }
    }

    reverse->SetPlayTime(FPlayTime);
    reverse->SetCourt(FCourt);
    if (reverse->FEntry || (reverse->FDraw && reverse->FDraw->IsRoundRobin())) {
      reverse->SetScoreStatus(FScoreStatus);
      reverse->SetDuration(FDuration);
      for (int32_t set = 1; set <= TScore::NumSets; ++set) {
        const int32_t base = (set - 1) * 3;
        reverse->Scores[base] = Scores[base + 1];
        reverse->Scores[base + 1] = Scores[base];
        reverse->Scores[base + 2] = Scores[base + 2];
      }
    } else {
      reverse->ClearScores();
    }
    reverse->Save();
  }

  Save();
  if (FDraw)
    FDraw->CalculateRanking();

  if (FDraw && FDraw->DrawType == 18) {
    if (FPlanning == 101001) {
      if (TMatch* consolationWinner = FDraw->MatchByPlanning(3002);
          consolationWinner && consolationWinner->FEntry != FEntry) {
        consolationWinner->SetEntry(FEntry);
        consolationWinner->Save();
      }
    } else if (FPlanning == 2001) {
      if (FEntry == Entry1() && FWinnerTo && FWinnerTo->FEntry != FEntry) {
        FWinnerTo->SetEntry(FEntry);
        FWinnerTo->Save();
      }
    }
  }

  // A node further on that took the previous occupant only through a bye is taken back,
  // then decided again below with the new one; otherwise it would keep the old entry.
  if (previous && previous != FEntry && ReachedByBye(this, FWinnerTo, previous))
    FWinnerTo->ClearScore();
  if (reverse && reversePrevious && reversePrevious != reverse->FEntry &&
      ReachedByBye(reverse, reverse->FWinnerTo, reversePrevious))
    reverse->FWinnerTo->ClearScore();

  if (!FDraw || FDraw->Consolation != 5) {
    if (FWinnerTo)
      FWinnerTo->ForwardBye();
    if (FSource1->FLoserTo && FSource1->FLoserTo->FWinnerTo)
      FSource1->FLoserTo->FWinnerTo->ForwardBye();
  }
}

bool TMatch::ForwardBye() {
  if (FWinner != 0 || !FDraw || !FDraw->IsElimination())
    return false;
  if (Occupied(FSource1) && FSource2 && FSource2->HasBye()) {
    SetWinner(1);
  } else if (Occupied(FSource2) && FSource1 && FSource1->HasBye()) {
    SetWinner(2);
  } else if (MatchDrawType() == 2 && FSource1 && FSource2 && FSource1->HasBye() && FSource2->HasBye()) {
    SetWinner(1);
    ProcessWinner();
    return true;
  } else {
    return false;
  }
  ProcessWinner();
  if (FWinnerTo)
    FWinnerTo->ForwardBye();
  if (FLoserTo)
    FLoserTo->ForwardBye();
  return true;
}

void TMatch::ClearScore() {
  TEntry* const entry = FEntry;
  ClearOccupantAndResult();
  if (ReachedByBye(this, FWinnerTo, entry))
    FWinnerTo->ClearScore();
  if (ReachedByBye(this, FLoserTo, entry))
    FLoserTo->ClearScore();
}
