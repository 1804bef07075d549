#include "model/draws/drawstructure.h"

#include "model/draws/drawgeneratormatch.h"
#include "model/draws/roundnames.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"

#include <functional>
#include <vector>

void WireDrawPositions(TDraw* draw, const TDBMatches& records, TMatches& matches) {
  std::vector<TMatch*> created;
  created.reserve(records.Count());
  for (int32_t i = 0; i < records.Count(); ++i) {
    const TDBMatch* record = records.Items(i);
    TMatch* match = matches.Add();
    match->SetPlanning(record->Planning);
    match->Code = record->Code;
    match->SetDraw(draw);
    created.push_back(match);
  }
  // Links are resolved only once every position exists: a record may name a later one.
  for (int32_t i = 0; i < records.Count(); ++i) {
    const TDBMatch* record = records.Items(i);
    TMatch* match = created[i];
    match->SetSource1(draw->MatchByPlanning(record->Source1));
    match->SetSource2(draw->MatchByPlanning(record->Source2));
    match->SetWinnerTo(draw->MatchByPlanning(record->WinnerTo));
    match->SetLoserTo(draw->MatchByPlanning(record->LoserTo));
  }
}

namespace {
// Holds the draw-loading mark for a structural edit and restores it however the edit ends.
class TDrawLoadingScope {
 public:
  explicit TDrawLoadingScope(TDraw* draw) : FDraw(draw), FWas(draw->DrawLoading()) {
    draw->SetDrawLoading(true);
  }
  ~TDrawLoadingScope() { FDraw->SetDrawLoading(FWas); }

 private:
  TDraw* FDraw;
  bool FWas;
};

void RemovePositions(TDraw* draw, const std::function<bool(int32_t)>& removed) {
  TDrawLoadingScope loading(draw);
  const std::vector<TMatch*> positions = draw->Matches().Data();
  for (TMatch* m : positions)
    if (m->LoserTo() && removed(m->LoserTo()->Planning())) {
      m->SetLoserTo(nullptr);
      m->Save();
    }
  for (TMatch* m : positions)
    if (removed(m->Planning()))
      m->Delete();
}
}  // namespace

void TDraw::RemoveConsolation() {
  RemovePositions(this, [](int32_t planning) { return planning > 100000; });
}

void TDraw::RemoveConsolationPlayoff() {
  RemovePositions(this, [](int32_t planning) { return TDraw::IsConsolationPlayoff(planning); });
}

void TDraw::InitRoundRobinRoundNrs() {
  const int32_t size = DrawSize;
  if (size < 2)
    return;
  const int32_t N = size % 2 ? size + 1 : size;
  const int32_t A = N - 1;
  const int32_t H = N / 2;
  struct TPairing {
    int32_t Team1, Team2;
  };
  std::vector<std::vector<TPairing>> rounds(A);
  for (int32_t r = 0; r < A; ++r)
    for (int32_t i = 0; i < H; ++i)
      rounds[r].push_back({(r + i) % A + 1, i == 0 ? N : (A - i + r) % A + 1});
  // Alternate the first rounds with the rounds from H on: 0, H, 1, H + 1, ...
  std::vector<std::vector<TPairing>> ordered;
  for (int32_t low = 0, high = H; static_cast<int32_t>(ordered.size()) < A;) {
    if (ordered.size() % 2 == 0)
      ordered.push_back(rounds[low++]);
    else
      ordered.push_back(rounds[high++]);
    if (ordered.size() % 2 == 0)
      std::swap(ordered.back()[0].Team1, ordered.back()[0].Team2);
  }
  const int32_t cycles = DrawType == 8 || DrawType == 9 ? 2 : DrawType == 12 || DrawType == 13 ? 3 : 1;
  const int32_t singleLeg = DrawType == 8 ? 1 : DrawType == 12 ? 2 : DrawType == 2 ? 0 : -1;
  const TTournament* tournament = Tournament();
  const bool balance = tournament && tournament->BalanceHomeAway;
  for (int32_t b = 1; b <= A; ++b)
    for (TPairing pairing : ordered[b - 1]) {
      if (pairing.Team1 > size || pairing.Team2 > size)
        continue;  // the bye of an odd group
      for (int32_t c = 0; c < cycles; ++c) {
        int32_t t1 = pairing.Team1, t2 = pairing.Team2;
        const int32_t round = b + 2 * c * A;
        if (c == singleLeg) {
          if (!balance && t1 < t2)
            std::swap(t1, t2);
          TMatch* match = MatchByPlanning(t2 * 1000 + t1 + c * size);
          TMatch* mirror = MatchByPlanning(t1 * 1000 + t2 + c * size);
          if (match) {
            match->RoundNr = round;
            match->ReverseHomeAway = balance;
          }
          if (mirror) {
            mirror->RoundNr = round;
            mirror->ReverseHomeAway = !balance;
          }
        } else {
          if (TMatch* home = MatchByPlanning(t1 * 1000 + t2 + c * size))
            home->RoundNr = round;
          if (TMatch* away = MatchByPlanning(t2 * 1000 + t1 + c * size))
            away->RoundNr = b + (2 * c + 1) * A;
        }
      }
    }
}

void TDraw::GenerateScheduledFixture() {
  if (!IsRoundRobin() || DrawSize < 2)
    return;
  // An odd group plays size div 2 matches a round: its bye leaves one line idle.
  const int32_t N = DrawSize % 2 ? DrawSize + 1 : DrawSize;
  const int32_t H = DrawSize / 2;
  TMatchList real;
  for (TMatch* m : FMatches)
    if (m->IsMatch())
      real.Add(m);
  SortTime(real);
  for (int32_t k = 0; k < real.Count(); ++k) {
    TMatch* m = real[k];
    m->FixtureMatchNr = m->matchNr = k + 1;
    m->RoundNr = k / H + 1;
    m->Stage = (m->RoundNr + N - 2) / (N - 1);
    m->Save();
    if (TMatch* reverse = ReverseMatchOf(m)) {
      reverse->FixtureMatchNr = reverse->matchNr = m->matchNr;
      reverse->RoundNr = m->RoundNr;
      reverse->Stage = m->Stage;
      reverse->Save();
    }
  }
}
