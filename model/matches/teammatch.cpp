// A tie of a team event and its rubbers: making them from the event's definitions, their
// play order, the tie's state, and the tie's score summed over them.
#include "model/matches/match.h"

#include "foundation/utilities.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/eventsubmatch.h"
#include "model/kernel/tournament.h"
#include "model/matches/submatch.h"
#include "model/vocabulary/vocabulary.h"

#include <array>
#include <vector>

namespace {

// The rubber types a tie is made of, in the order they are created.
constexpr std::array<int32_t, 12> CreatedTypes = {1, 2, 3, 4, 5, 101, 102, 103, 11, 12, 13, 14};

bool Undecided(const TSubMatch* rubber) {
  if (rubber->Winner != 0)
    return false;
  for (int32_t slot = 0; slot < 6; ++slot)
    if (rubber->PlayerSlot(slot))
      return false;
  return true;
}

}  // namespace

void TMatch::CreateSubMatches() {
  TTournament* tournament = Tournament();
  TEvent* event = FDraw ? FDraw->Event() : nullptr;
  if (!tournament || !event)
    return;
  TEventSubMatchList& definitions = event->EventSubMatches();
  definitions.SortMatchType();
  FSubMatches.SortMatchTypeOrder();

  bool added = false;
  for (int32_t type : CreatedTypes) {
    int32_t k = 0;
    for (const TEventSubMatch* definition : definitions)
      if (definition->MatchType == type)
        ++k;
    std::vector<TSubMatch*> rubbers;
    for (TSubMatch* rubber : FSubMatches)
      if (rubber->MatchType == type)
        rubbers.push_back(rubber);
    const auto l = static_cast<int32_t>(rubbers.size());
    if (l < k) {
      for (int32_t i = 0; i < l; ++i) {
        const int32_t number = k < 2 ? 0 : i + 1;
        if (rubbers[i]->MatchTypeNo == number)
          continue;
        rubbers[i]->MatchTypeNo = number;
        // A stored rubber would otherwise come back under its old number.
        if (rubbers[i]->ID() > 0)
          rubbers[i]->Save();
      }
      for (int32_t number = l + 1; number <= k; ++number) {
        TSubMatch* rubber = tournament->SubMatches().Add();
        rubber->SetMatch(this);
        rubber->MatchType = type;
        rubber->Code = NewGuidString();
        rubber->MatchTypeNo = k < 2 ? 0 : number;
        added = true;
      }
    } else if (l > k) {
      for (TSubMatch* rubber : rubbers)
        if ((k == 0 || rubber->MatchTypeNo > k) && Undecided(rubber))
          rubber->Delete();
    }
  }

  if (added) {
    definitions.SortMatchOrder();
    for (const TEventSubMatch* definition : definitions)
      for (TSubMatch* rubber : FSubMatches)
        if (rubber->MatchType == definition->MatchType && rubber->MatchTypeNo == definition->MatchTypeNo &&
            rubber->MatchOrder != definition->matchOrder) {
          rubber->MatchOrder = definition->matchOrder;
          if (rubber->ID() > 0)
            rubber->Save();
        }
  }
  FSubMatches.SortPlayOrder();
}

// ---- automatic play order ---------------------------------------------------------------------

namespace {

struct TNamedRubber {
  int32_t Type;
  int32_t Number;
};
using TCandidate = std::array<TNamedRubber, 5>;

// One each of MS, WS, MD, WD and XD; the second is the default.
const std::vector<TCandidate>& FiveTypeCandidates() {
  static const TNamedRubber MS{1, 0}, WS{2, 0}, MD{3, 0}, WD{4, 0}, XD{5, 0};
  static const std::vector<TCandidate> candidates = {
      {MD, WS, MS, WD, XD}, {MS, WS, MD, WD, XD}, {XD, MS, MD, WS, WD}, {XD, MS, WS, MD, WD},
      {XD, WS, MS, WD, MD}, {WS, MS, WD, MD, XD}, {MD, WD, MS, WS, XD},
  };
  return candidates;
}
constexpr int32_t FiveTypeDefault = 1;

// Three singles and two doubles of one gender; the fifth is the default.
std::vector<TCandidate> ThreeTwoCandidates(int32_t singles, int32_t doubles) {
  const TNamedRubber S1{singles, 1}, S2{singles, 2}, S3{singles, 3}, D1{doubles, 1}, D2{doubles, 2};
  return {
      {S1, D1, S2, D2, S3}, {S1, D2, S2, D1, S3}, {S1, S2, D1, S3, D2}, {S1, S2, D2, S3, D1},
      {S1, S2, S3, D1, D2}, {S1, S2, S3, D2, D1}, {S1, D1, S2, S3, D2}, {S1, D2, S2, S3, D1},
  };
}
constexpr int32_t ThreeTwoDefault = 4;

bool Fits(const TSubMatchList& rubbers, const TCandidate& candidate) {
  const TSubMatch* previous = nullptr;
  for (const TNamedRubber& named : candidate) {
    const TSubMatch* rubber = rubbers.ItemByMatchType(named.Type, named.Number);
    if (!rubber)
      return false;
    if (previous && previous->NumSamePlayers(rubber) != 0)
      return false;
    previous = rubber;
  }
  return true;
}

}  // namespace

void TMatch::AutoOrderMatches() {
  std::array<int32_t, 6> counts{};
  for (const TSubMatch* rubber : FSubMatches)
    if (rubber->MatchType >= 1 && rubber->MatchType <= 5)
      ++counts[rubber->MatchType];
  const auto is = [&](int32_t ms, int32_t ws, int32_t md, int32_t wd, int32_t xd) {
    return counts[1] == ms && counts[2] == ws && counts[3] == md && counts[4] == wd && counts[5] == xd;
  };
  std::vector<TCandidate> candidates;
  int32_t fallback = 0;
  if (is(1, 1, 1, 1, 1)) {
    candidates = FiveTypeCandidates();
    fallback = FiveTypeDefault;
  } else if (is(3, 0, 2, 0, 0)) {
    candidates = ThreeTwoCandidates(1, 3);
    fallback = ThreeTwoDefault;
  } else if (is(0, 3, 0, 2, 0)) {
    candidates = ThreeTwoCandidates(2, 4);
    fallback = ThreeTwoDefault;
  } else {
    return;
  }

  const TCandidate* chosen = &candidates[fallback];
  for (const TCandidate& candidate : candidates)
    if (Fits(FSubMatches, candidate)) {
      chosen = &candidate;
      break;
    }
  for (int32_t position = 0; position < 5; ++position) {
    TSubMatch* rubber = FSubMatches.ItemByMatchType((*chosen)[position].Type, (*chosen)[position].Number);
    if (rubber && rubber->MatchOrder != position + 1) {
      rubber->MatchOrder = position + 1;
      rubber->Save();
    }
  }
  FSubMatches.SortPlayOrder();
}

// ---- the tie's state -----------------------------------------------------------------------------

bool TMatch::TeamMatchCompleted() const {
  for (const TSubMatch* rubber : FSubMatches)
    if (!rubber->Completed())
      return false;
  return true;
}

bool TMatch::SubMatchesFinished() const {
  for (const TSubMatch* rubber : FSubMatches)
    if (rubber->Winner == 0)
      return false;
  return true;
}

bool TMatch::SubMatchesComplete() const {
  for (const TSubMatch* rubber : FSubMatches)
    if (!rubber->PlayersComplete())
      return false;
  return true;
}

bool TMatch::SubMatchesInProgress() const {
  if (FWinner != 0)
    return false;
  for (const TSubMatch* rubber : FSubMatches)
    if (rubber->Winner != 0)
      return true;
  return false;
}

bool TMatch::SubMatchOnCourt() const {
  if (!FCourt)
    return false;
  for (const TSubMatch* rubber : FSubMatches)
    if (rubber->OnCourt())
      return true;
  return false;
}

// ---- the tie's score -------------------------------------------------------------------------------

namespace {

struct TTieScore {
  int32_t Side1 = 0;
  int32_t Side2 = 0;
};

// One pass over the rubbers gives both sides' score under the tournament's SubPointsType.
TTieScore TeamTieScore(const TTournament& t, const TSubMatchList& rubbers) {
  int32_t won1 = 0, won2 = 0;
  int32_t points1 = 0, points2 = 0;
  int32_t setPoints1 = 0, setPoints2 = 0;
  int32_t lastSet1Side1 = 0, lastSet1Side2 = 0;
  int32_t fifthWins1 = 0, fifthWins2 = 0;
  int32_t sets1 = 0, sets2 = 0, games1 = 0, games2 = 0;
  for (int32_t k = 0; k < rubbers.Count(); ++k) {
    TSubMatch* rubber = rubbers[k];
    rubber->InitCalcScores();
    if (rubber->Winner == 1)
      ++won1;
    else if (rubber->Winner == 2)
      ++won2;
    points1 += rubber->TeamPoints1();
    points2 += rubber->TeamPoints2();
    if (rubber->Winner == 0)
      continue;
    const TScore& calc = rubber->CalcScores();
    for (int32_t s = 1; s <= TScore::NumSets; ++s)
      if (calc.HasScore(s)) {
        const int32_t d = calc.Side1(s) - calc.Side2(s);
        setPoints1 += SetPointsForDifference(t, d);
        setPoints2 += SetPointsForDifference(t, -d);
      }
    lastSet1Side1 = calc.Side1(1);
    lastSet1Side2 = calc.Side2(1);
    if (k % 5 == 4) {
      if (calc.Side1(1) > calc.Side2(1))
        ++fifthWins1;
      else if (calc.Side2(1) > calc.Side1(1))
        ++fifthWins2;
    }
    sets1 += rubber->SetsFor();
    sets2 += rubber->SetsAgainst();
    games1 += rubber->GamesFor();
    games2 += rubber->GamesAgainst();
  }

  int32_t winner = 3;
  if (won1 != won2)
    winner = won1 > won2 ? 1 : 2;
  else if (sets1 != sets2)
    winner = sets1 > sets2 ? 1 : 2;
  else if (games1 != games2)
    winner = games1 > games2 ? 1 : 2;
  else if (t.Sport() == sportSquash)
    for (const TSubMatch* rubber : rubbers)
      if (rubber->MatchTypeNo == 1) {
        if (rubber->Winner != 0)
          winner = rubber->Winner;
        break;
      }

  int32_t bonus1 = t.BonusPointsRubbersDraw, bonus2 = t.BonusPointsRubbersDraw;
  if (winner == 1) {
    bonus1 = t.BonusPointsRubbersWon;
    bonus2 = t.BonusPointsRubbersLost;
  } else if (winner == 2) {
    bonus1 = t.BonusPointsRubbersLost;
    bonus2 = t.BonusPointsRubbersWon;
  }

  switch (t.SubPointsType) {
    case 0:
      return {points1 + bonus1, points2 + bonus2};
    case 1:
      return {setPoints1 + bonus1, setPoints2 + bonus2};
    case 4:
      return {games1 + bonus1, games2 + bonus2};
    case 106:
      return {lastSet1Side1, lastSet1Side2};
    case 108:
      return {fifthWins1, fifthWins2};
    default:
      return {};
  }
}

}  // namespace

int32_t TMatch::Team1CalcScore() const {
  const TTournament* tournament = Tournament();
  return tournament && IsMatch() ? TeamTieScore(*tournament, FSubMatches).Side1 : 0;
}

int32_t TMatch::Team2CalcScore() const {
  const TTournament* tournament = Tournament();
  return tournament && IsMatch() ? TeamTieScore(*tournament, FSubMatches).Side2 : 0;
}

int32_t TMatch::TeamGamesFor() const {
  int32_t sum = 0;
  for (const TSubMatch* rubber : FSubMatches)
    sum += rubber->GamesFor();
  return sum;
}

int32_t TMatch::TeamGamesAgainst() const {
  int32_t sum = 0;
  for (const TSubMatch* rubber : FSubMatches)
    sum += rubber->GamesAgainst();
  return sum;
}

int32_t TMatch::TeamGameSaldo() const {
  return TeamGamesFor() - TeamGamesAgainst();
}

int32_t TMatch::TeamSetsFor() const {
  int32_t sum = 0;
  for (const TSubMatch* rubber : FSubMatches)
    sum += rubber->SetsFor();
  return sum;
}

int32_t TMatch::TeamSetsAgainst() const {
  int32_t sum = 0;
  for (const TSubMatch* rubber : FSubMatches)
    sum += rubber->SetsAgainst();
  return sum;
}

int32_t TMatch::TeamSetSaldo() const {
  return TeamSetsFor() - TeamSetsAgainst();
}
