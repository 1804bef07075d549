// The draw operations that follow the results: passing byes on and re-linking the
// repechage and triple-plate consolations to who actually won and lost.
#include "model/events/draw.h"

#include "model/draws/drawgenerator.h"
#include "model/draws/roundnames.h"
#include "model/kernel/log2.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"

#include <vector>

void TModelServices::UpdateDrawStructure(TDraw* draw) {
  if (draw)
    draw->RunDrawStructureUpdate();
}

void TDraw::ForwardByes() {
  if (IsRoundRobin())
    return;
  const std::vector<TMatch*> positions = FMatches.Data();
  for (TMatch* match : positions)
    if (match->IsMatch())
      match->ForwardBye();
}

void TDraw::RunDrawStructureUpdate() {
  if (FDrawLoading || IsUpdatingStructure >= 1)
    return;
  // Results processed from inside the update come back here and must not start it again.
  struct TGuard {
    int32_t& Count;
    explicit TGuard(int32_t& count) : Count(count) { ++Count; }
    ~TGuard() { --Count; }
  } guard(IsUpdatingStructure);
  if (Consolation == 5)
    UpdateTriplePlateStructure();
  else if (Consolation == 6)
    UpdateRepechageStructure();
}

namespace {
void Feed(TMatch* target, TMatch* source1, TMatch* source2) {
  target->SetSource1(source1);
  target->SetSource2(source2);
  if (source1)
    source1->SetLoserTo(target);
  if (source2)
    source2->SetLoserTo(target);
}

// Sets the loser-to of a position and saves it when it changed.
void SetLoserToSaved(TMatch* match, TMatch* target) {
  if (!match || match->LoserTo() == target)
    return;
  match->SetLoserTo(target);
  match->Save();
}

void SetSourcesSaved(TMatch* target, TMatch* source1, TMatch* source2) {
  if (target->Source1() == source1 && target->Source2() == source2)
    return;
  target->SetSource1(source1);
  target->SetSource2(source2);
  // The new sources are stored with the row; without them every reading would wire and save
  // the position again.
  target->StoreDrawInfo = true;
  try {
    target->Save();
  } catch (...) {
    target->StoreDrawInfo = false;
    throw;
  }
  target->StoreDrawInfo = false;
}

// Which source the match's occupant came from: 1, 2, or 0 while it has none.
int32_t WinnerSide(const TMatch* match) {
  if (!match->Entry())
    return 0;
  if (match->Source1() && match->Source1()->Entry() == match->Entry())
    return 1;
  if (match->Source2() && match->Source2()->Entry() == match->Entry())
    return 2;
  return 0;
}

TMatch* At(const std::vector<TMatch*>& plate, int32_t index) {
  return index >= 0 && index < static_cast<int32_t>(plate.size()) ? plate[index] : nullptr;
}
}  // namespace

void TDraw::UpdateRepechageStructure() {
  const int32_t S = DrawSize;
  const int32_t R = RoundLog2(S);
  std::vector<TMatch*> semiFinals;
  for (TMatch* match : FMatches)
    if (match->IsMatch() && match->Planning() < 100000 && match->Planning() / 1000 == 3)
      semiFinals.push_back(match);

  for (int32_t k = 0; k < static_cast<int32_t>(semiFinals.size()); ++k) {
    TEntry* semiFinalist = semiFinals[k]->Entry();
    if (semiFinalist) {
      TMatchList beaten;
      for (TMatch* match : FMatches)
        if (match->IsMatch() && match->Planning() / 1000 > 2 && match->MatchDrawType() == 0 &&
            match->Entry() == semiFinalist) {
          TMatch* opponent = match->Entry1() == semiFinalist ? match->Source2() : match->Source1();
          if (opponent)
            beaten.Add(opponent);
        }
      SortPlanning(beaten);
      for (int32_t j = 0; j < beaten.Count(); ++j) {
        TMatch* P = beaten[j];
        const int32_t r = P->Planning() / 1000;
        int32_t target;
        if (S == 8)
          target = j == 0 ? (r - 1) * 1000 + k + 1 : r * 1000 + k + 1;
        else
          target = j == 0 ? (r - 1) * 1000 + 2 * k + 1 : r * 1000 + 2 * k + 2;
        TMatch* T = MatchByPlanning(target + 100000);
        TMatch* W = P->WinnerTo();
        if (!T || !W)
          continue;
        Feed(T, W->Source1(), W->Source2());
        if (T->Entry() != P->Entry())
          W->ProcessWinner();
      }
    } else {
      for (int32_t i = 0; i <= 10; ++i) {
        const int32_t r = R + 1 - i;
        if (r <= 3)
          continue;
        const int32_t target = (i == 0 ? (r - 1) * 1000 + 2 * k + 1 : r * 1000 + 2 * k + 2) + 100000;
        TMatch* T = MatchByPlanning(target);
        if (!T)
          continue;
        for (TMatch* source : {T->Source1(), T->Source2()})
          if (source)
            source->SetLoserTo(nullptr);
        T->SetSource1(nullptr);
        T->SetSource2(nullptr);
        if (T->Entry()) {
          T->SetEntry(nullptr);
          T->Save();
        }
      }
    }
  }

  auto linkSemiFinal = [&](int32_t target, int32_t first, int32_t second) {
    TMatch* T = MatchByPlanning(target);
    if (!T)
      return;
    TMatch* a = MatchByPlanning(first);
    TMatch* b = MatchByPlanning(second);
    SetLoserToSaved(a, T);
    SetLoserToSaved(b, T);
    SetSourcesSaved(T, a, b);
  };
  linkSemiFinal(102002, 3003, 3004);
  linkSemiFinal(102004, 3001, 3002);
}

void TDraw::UpdateTriplePlateStructure() {
  if (Consolation != 5 || FDrawLoading)
    return;
  const int32_t S = DrawSize;
  const int32_t E = RoundLog2(S) * 1000;
  const bool playOff = PlayOffSize >= 1;
  TMatch* P1 = playOff ? MatchByPlanning(2003) : nullptr;
  TMatch* P2 = playOff ? MatchByPlanning(2004) : nullptr;

  for (TMatch* match : FMatches)
    match->SetLoserTo(nullptr);

  auto plate = [&](int32_t base, int32_t count) {
    std::vector<TMatch*> positions;
    for (int32_t k = 1; k <= count; ++k)
      if (TMatch* position = MatchByPlanning(base + k)) {
        position->SetSource1(nullptr);
        position->SetSource2(nullptr);
        positions.push_back(position);
      }
    return positions;
  };
  const std::vector<TMatch*> plateA = plate(100000 + E, S / 2);
  const std::vector<TMatch*> plateB = plate(200000 + E, S / 2);
  const std::vector<TMatch*> plateC = S >= 4 ? plate(300000 + E - 1000, S / 4) : std::vector<TMatch*>{};

  // With a play-off a draw of four has its first round in round 2, which feeds the play-off.
  auto skipped = [&](const TMatch* match) { return !match || (playOff && match->Planning() / 1000 == 2); };
  auto played = [](const TMatch* source) { return source ? source->EntryMatchesPlayedInTriplePlate() : 0; };

  for (int32_t k = 1; k <= S / 2; ++k) {
    TMatch* M = MatchByPlanning(E + k);
    if (skipped(M))
      continue;
    TMatch* position = At(plateA, k - 1);
    const bool both = M->Source1() && M->Source2() && (M->Source1()->Entry() || M->Source1()->Link()) &&
                      (M->Source2()->Entry() || M->Source2()->Link());
    if (both) {
      if (position)
        Feed(position, M->Source1(), M->Source2());
    } else {
      if (position) {
        position->SetSource1(nullptr);
        position->SetSource2(nullptr);
      }
      for (TMatch* source : {M->Source1(), M->Source2()})
        if (source)
          source->SetLoserTo(nullptr);
    }
  }

  for (int32_t k = 1; k <= S / 4; ++k) {
    TMatch* M = MatchByPlanning(E - 1000 + k);
    if (skipped(M) || !M->Entry())
      continue;
    TMatch* S1 = M->Source1();
    TMatch* S2 = M->Source2();
    TMatch* position = nullptr;
    switch (WinnerSide(M)) {
      case 1:
        if (played(S2) == 2)
          position = At(plateB, 2 * k - 1);
        else if (played(S2) == 1)
          position = At(plateA, 2 * k - 1);
        break;
      case 2:
        if (played(S1) == 2)
          position = At(plateB, 2 * k - 1);
        else if (played(S1) == 1)
          position = At(plateA, 2 * k - 2);
        break;
      default:
        break;
    }
    if (position)
      Feed(position, S1, S2);
  }

  if (S >= 8)
    for (int32_t k = 1; k <= S / 8; ++k) {
      TMatch* M = MatchByPlanning(E - 2000 + k);
      if (skipped(M) || !M->Entry())
        continue;
      const int32_t side = WinnerSide(M);
      const TMatch* other = side == 1 ? M->Source2() : side == 2 ? M->Source1() : nullptr;
      if (other && played(other) == 2)
        if (TMatch* position = At(plateB, static_cast<int32_t>(plateB.size()) - 4 * k))
          Feed(position, M->Source1(), M->Source2());
    }

  // The play-off positions come from the generator; a draw that lost them keeps no play-off.
  if (P1) {
    TMatch* a = MatchByPlanning(3001);
    TMatch* b = MatchByPlanning(3002);
    Feed(P1, a, b);
  }
  if (P2)
    Feed(P2, MatchByPlanning(3003), MatchByPlanning(3004));

  for (int32_t k = 1; k <= S / 4; ++k) {
    TMatch* M = MatchByPlanning(100000 + E - 1000 + k);
    if (!M || !M->Entry())
      continue;
    const int32_t side = WinnerSide(M);
    const TMatch* other = side == 1 ? M->Source2() : side == 2 ? M->Source1() : nullptr;
    if (other && played(other) == 1)
      if (TMatch* position = At(plateC, k - 1))
        Feed(position, M->Source1(), M->Source2());
  }

  if (S >= 8)
    for (int32_t k = 1; k <= S / 8; ++k) {
      TMatch* M = MatchByPlanning(100000 + E - 2000 + k);
      if (!M || !M->Entry())
        continue;
      TMatch* position = nullptr;
      const int32_t side = WinnerSide(M);
      if (side == 1 && played(M->Source2()) == 1)
        position = At(plateC, 2 * k - 1);
      else if (side == 2 && played(M->Source1()) == 1)
        position = At(plateC, 2 * k - 2);
      if (position)
        Feed(position, M->Source1(), M->Source2());
    }

  if (playOff) {
    TDrawGenerator generator;
    generator.MakeProgressive(S, 1, PlayOffSize, 0);
    for (int32_t i = 0; i < generator.DBMatches.Count(); ++i) {
      const TDBMatch* record = generator.DBMatches.Items(i);
      if (record->LoserTo == 0)
        continue;
      if (TMatch* position = MatchByPlanning(record->Planning))
        position->SetLoserTo(MatchByPlanning(record->LoserTo));
    }
  }

  if (TTournament* tournament = Tournament())
    tournament->ClassifyMatches(FMatches);
}
