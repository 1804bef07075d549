#include "model/events/event.h"

#include "foundation/exceptions.h"
#include "foundation/numeric.h"
#include "model/events/draw.h"
#include "model/events/eventsettings.h"
#include "model/events/stage.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/log2.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"

#include <algorithm>
#include <vector>

namespace {

// 2^exponent, raising instead of wrapping when it leaves 32 bits.
int32_t Power2(int32_t exponent) {
  if (exponent < 0 || exponent > 30)
    throw EIntOverflow(QStringLiteral("Integer overflow"));
  return int32_t{1} << exponent;
}

int32_t Add(int32_t a, int32_t b) {
  return CheckedAdd(a, b);
}

// A range (a, b) replaces an entry's range unless the old one is better at both ends or
// strictly narrower; ties in width replace.
void Record(TEntry* entry, int32_t a, int32_t b) {
  if (entry->Position1 != 0) {
    const bool better = entry->Position1 < a && entry->Position2 < b;
    const bool narrower = int64_t{entry->Position2} - entry->Position1 < int64_t{b} - a;
    if (better || narrower)
      return;
  }
  entry->Position1 = a;
  entry->Position2 = b;
}

void AddOnce(TEntryList& list, TEntry* entry) {
  if (!list.Contains(entry))
    list.Add(entry);
}

bool HasConsolationMatch(const TEntry* entry) {
  for (const TMatch* match : entry->Matches())
    if (match->MatchDrawType() == 2)
      return true;
  return false;
}

std::vector<TMatch*> ByPlanningAscending(const TDraw* draw) {
  std::vector<TMatch*> matches = draw->Matches().Data();
  std::sort(matches.begin(), matches.end(), [](const TMatch* a, const TMatch* b) {
    if (a->Planning() != b->Planning())
      return a->Planning() < b->Planning();
    return a->ID() < b->ID();
  });
  return matches;
}

int32_t StageTypeOf(const TDraw* draw) {
  return draw->Stage() ? draw->Stage()->StageType : 0;
}

struct TRange {
  int32_t Lo = 0, Hi = 0;
};

// Places of a full feed-in consolation before the shift, by last feed-in round and the
// consolation round counted from 101. 'F' the block, 'W' the block's lower half when the
// winner moved on, 'r' the slot's place in its round.
struct TFeedCell {
  char Kind;
  int32_t Lo, Hi;
};
constexpr TFeedCell F{'F', 0, 0}, W{'W', 0, 0}, R{'r', 0, 0};
constexpr TFeedCell P(int32_t lo, int32_t hi) {
  return {'=', lo, hi};
}
struct TFeedRow {
  int32_t LastFeedInRound;
  TFeedCell Cells[9];
};
constexpr TFeedRow FeedInTable[] = {
    {2, {R, P(2, 2), P(3, 3), P(4, 5), P(6, 7), P(8, 11), P(12, 15), P(16, 23), P(24, 31)}},
    {4, {F, W, P(3, 4), P(5, 6), P(7, 10), P(11, 14), P(15, 22), P(23, 30), P(31, 46)}},
    {8, {F, W, W, P(5, 8), P(9, 12), P(13, 20), P(21, 28), P(29, 44), P(45, 60)}},
    {16, {F, W, W, W, P(9, 16), P(17, 24), P(25, 40), P(41, 56), P(57, 88)}},
    {32, {F, W, W, W, P(9, 16), P(17, 24), P(25, 40), P(41, 56), P(57, 88)}},
};

constexpr TRange RepechageAllRounds[] = {{3, 3},   {5, 5},   {7, 8},   {9, 12},  {13, 16}, {17, 24},
                                         {25, 32}, {33, 48}, {49, 64}, {65, 96}, {97, 128}};

class TFinalPlaces {
 public:
  TFinalPlaces(TEvent& event, TEntryList& list, TModelServices& services, int32_t organization)
      : FEvent(event), FList(list), FServices(services), FOrganization(organization) {}

  void Run();

 private:
  void KnockOut(TDraw* draw, int32_t maxD, int32_t nPrev);
  void KnockOutConsolation(TDraw* draw, TMatch* slot, TEntry* entry, int32_t maxD);
  void Qualifying(TDraw* draw, int32_t maxD);
  void Standings(TDraw* draw);
  bool QualifyingShift(const TDraw* draw) const {
    const int32_t type = StageTypeOf(draw);
    return (type == 2 || type == 4) && draw->Position == 1 && FM0 > 0;
  }
  int32_t PreviouslyPlaced(const TDraw* draw) const;
  void CleanUp();

  TEvent& FEvent;
  TEntryList& FList;
  TModelServices& FServices;
  int32_t FOrganization;
  TStage* FD0 = nullptr;
  int32_t FM0 = 0;
  TDrawList FWork;
};

void TFinalPlaces::Run() {
  for (TEntry* entry : FEvent.Entries()) {
    entry->Position1 = 0;
    entry->Position2 = 0;
  }
  FD0 = FEvent.Stages().LastStage(true);
  for (TDraw* draw : FEvent.Draws())
    FServices.CalculateDrawFinalPositions(draw);
  if (FD0)
    for (TDraw* draw : FEvent.Draws())
      if (draw->Stage() == FD0)
        FM0 = std::max(FM0, FServices.DrawMaxPosition(draw));
  if (FEvent.Draws().Count() == 1)
    FM0 = 0;

  for (TDraw* draw : FEvent.Draws()) {
    const int32_t type = StageTypeOf(draw);
    if (type == 5 || (FOrganization == 17 && type == 99))
      continue;
    FWork.Add(draw);
  }
  FWork.SortFinalPositions();

  for (TDraw* draw : FWork) {
    int32_t maxD = FServices.DrawMaxPosition(draw);
    const int32_t drawType = draw->DrawType;
    if (draw->Stage() != FD0) {
      static constexpr int32_t placed[] = {1, 2, 3, 5, 6, 17};
      if (std::find(std::begin(placed), std::end(placed), drawType) == std::end(placed))
        continue;
    }
    const int32_t nPrev = PreviouslyPlaced(draw);
    switch (drawType) {
      case 1:
      case 3:
        KnockOut(draw, maxD, nPrev);
        break;
      case 6:
        Qualifying(draw, maxD);
        break;
      case 2:
      case 4:
      case 5:
      case 7:
      case 8:
      case 9:
      case 12:
      case 13:
      case 14:
      case 17:
      case 18:
        Standings(draw);
        break;
      default:
        break;
    }
  }
  CleanUp();
}

int32_t TFinalPlaces::PreviouslyPlaced(const TDraw* draw) const {
  std::vector<const TEntry*> seen;
  for (const TDraw* other : FWork) {
    if (!other->IsSameStage(draw))
      continue;
    for (const TMatch* slot : other->Matches()) {
      const TEntry* entry = slot->Entry();
      if (entry && entry->Position1 != 0 && std::find(seen.begin(), seen.end(), entry) == seen.end())
        seen.push_back(entry);
    }
  }
  return static_cast<int32_t>(seen.size());
}

void TFinalPlaces::KnockOut(TDraw* draw, int32_t maxD, int32_t nPrev) {
  const bool shift = QualifyingShift(draw);
  if (shift)
    maxD = CheckedInt32(int64_t{maxD} + FM0 - draw->DrawEndSize);
  for (TMatch* slot : ByPlanningAscending(draw)) {
    TEntry* entry = slot->Entry();
    if (!entry)
      continue;
    AddOnce(FList, entry);
    const int32_t planning = slot->Planning();
    if (planning >= 100000) {
      KnockOutConsolation(draw, slot, entry, maxD);
      continue;
    }
    const int32_t round = planning / 1000;
    const int32_t place = planning % 1000;
    if (round < 1)
      continue;
    const int32_t size = Power2(round - 1);
    const int32_t block = (place - 1) / size + 1;
    int32_t lo = CheckedInt32(int64_t{size} * (block - 1) + 1);
    int32_t hi = CheckedInt32(int64_t{size} * block);

    if (draw->Consolation != 0) {
      const bool inConsolation = HasConsolationMatch(entry);
      if (inConsolation && ((draw->Consolation == 3 && draw->GetLastFeedInRound() <= size) ||
                            (draw->Consolation == 1 && draw->DrawSize / 2 <= size) || draw->Consolation == 7))
        continue;
    }
    if (TMatch* next = slot->WinnerTo(); next && next->Completed()) {
      if (next->Entry() == entry)
        hi = lo + size / 2 - 1;
      else
        lo = hi - size / 2 + 1;
    }
    if (shift) {
      lo = Add(lo, FM0 - nPrev);
      hi = Add(hi, FM0 - nPrev);
    }
    lo = Add(lo, draw->Position - 1);
    hi = Add(hi, draw->Position - 1);
    if (hi > maxD) {
      hi = maxD;
      lo = std::min(lo, hi);
    }
    Record(entry, lo, hi);
  }
}

void TFinalPlaces::KnockOutConsolation(TDraw* draw, TMatch* slot, TEntry* entry, int32_t maxD) {
  const int32_t planning = slot->Planning();
  const int32_t round = (planning % 100000) / 1000;
  const int32_t roundFrom101 = planning / 1000;
  const int32_t place = planning % 1000;
  switch (draw->Consolation) {
    case 6:
      if (roundFrom101 == 101)
        Record(entry, 3, 3);
      else if (roundFrom101 == 102)
        Record(entry, 5, 5);
      return;
    case 7:
      if (roundFrom101 >= 101 && roundFrom101 <= 111) {
        const TRange range = RepechageAllRounds[roundFrom101 - 101];
        Record(entry, range.Lo, range.Hi);
      }
      return;
    case 1:
    case 3:
      break;
    default:
      return;
  }
  if (round < 1)
    return;
  const int32_t size = Power2(round - 1);
  const int32_t block = (place - 1) / size + 1;
  int32_t lo = CheckedInt32(int64_t{size} * (block - 1) + 1);
  int32_t hi = CheckedInt32(int64_t{size} * block);
  TMatch* next = slot->WinnerTo();

  if (draw->Consolation == 1) {
    if (next && next->Entry())
      lo = hi - size / 2 + 1;
    const int32_t offset = CheckedInt32(int64_t{draw->Position} - 1 + draw->DrawSize / 2);
    Record(entry, Add(lo, offset), Add(hi, offset));
    return;
  }

  const int32_t lastFeedIn = draw->GetLastFeedInRound();
  const TFeedRow* row = nullptr;
  for (const TFeedRow& candidate : FeedInTable)
    if (candidate.LastFeedInRound == lastFeedIn)
      row = &candidate;
  if (row && roundFrom101 >= 101 && roundFrom101 <= 109) {
    const TFeedCell cell = row->Cells[roundFrom101 - 101];
    switch (cell.Kind) {
      case 'F':
        break;
      case 'W':
        if (next && next->Completed())
          lo = hi - size / 2 + 1;
        break;
      case 'r':
        lo = hi = place;
        break;
      default:
        lo = cell.Lo;
        hi = cell.Hi;
    }
  } else {
    lo = hi = 1;
  }
  const int32_t offset = CheckedInt32(int64_t{draw->Position} - 1 + lastFeedIn / 2);
  lo = Add(lo, offset);
  hi = Add(hi, offset);
  if (lo > maxD && hi > maxD)
    return;
  hi = std::min(hi, maxD);
  lo = std::min(lo, hi);
  Record(entry, lo, hi);
}

void TFinalPlaces::Qualifying(TDraw* draw, int32_t maxD) {
  const int32_t endSize = draw->DrawEndSize;
  // Without qualifiers there is no round of qualifiers to count from.
  if (endSize <= 0)
    return;
  if (QualifyingShift(draw))
    maxD = CheckedInt32(int64_t{maxD} + FM0 - endSize);
  const int32_t q = CeilLog2(endSize) + 1;
  const int32_t stageType = StageTypeOf(draw);
  for (TMatch* slot : ByPlanningAscending(draw)) {
    TEntry* entry = slot->Entry();
    const int32_t planning = slot->Planning();
    if (!entry || FList.Contains(entry) || planning >= 100000 || planning / 1000 < q)
      continue;
    const int32_t round = planning / 1000;
    FList.Add(entry);
    const int32_t k = round - q;
    int32_t lo = 0, hi = 0;
    if (stageType == 2 || stageType == 4) {
      const int32_t span = k == 0 ? endSize : CheckedMul(endSize, Power2(k - 1));
      int32_t total = FM0 > 0 ? 0 : endSize;
      for (int32_t j = q + 1; j <= round; ++j)
        total = Add(total, CheckedMul(endSize, Power2(j - q - 1)));
      hi = total;
      lo = CheckedInt32(int64_t{hi} - span + 1);
      if (lo < 0) {
        hi = CheckedInt32(int64_t{hi} - lo + 1);
        lo = 1;
      }
      if (FM0 > 0 && draw->Position == 1) {
        lo = Add(lo, FM0);
        hi = Add(hi, FM0);
      }
      lo = Add(lo, draw->Position - 1);
      hi = Add(hi, draw->Position - 1);
      hi = std::min(hi, maxD);
    } else {
      const int32_t span = draw->DrawSize / endSize;
      const int32_t t = Power2(k);
      const int32_t group = (planning % 1000 - 1) / t + 1;
      lo = hi = Add(CheckedMul(group - 1, span), t);
      lo = hi = Add(lo, draw->Position - 1);
    }
    Record(entry, lo, hi);
  }
}

void TFinalPlaces::Standings(TDraw* draw) {
  TDrawList sameStage;
  for (TDraw* other : FEvent.Draws())
    if (other->IsSameStage(draw))
      sameStage.Add(other);
  TEntryList placed;
  for (TDraw* other : sameStage) {
    TEntryList recorded;
    FServices.DrawFinalPositionEntries(other, recorded);
    for (TEntry* entry : recorded)
      if (!FList.Contains(entry))
        placed.Add(entry);
  }
  placed.SortDrawFinalPosition(draw->Stage());

  int32_t cap = 0;
  for (TDraw* other : sameStage)
    cap = Add(cap, FServices.DrawMaxPosition(other));
  if (StageTypeOf(draw) != 1 && draw->Position == 1)
    cap = Add(cap, FM0);

  auto key = [&](const TEntry* entry) {
    int32_t p1 = 0, p2 = 0;
    for (const TMatch* match : entry->Matches())
      if (match->Draw() && match->Draw()->Stage() == draw->Stage() &&
          FServices.DrawFinalPosition(match->Draw(), entry, p1, p2))
        break;
    return int64_t{p1} * 100000 + p2;
  };
  const int32_t count = placed.Count();
  for (int32_t a = 0; a < count;) {
    int32_t b = a;
    while (b + 1 < count && key(placed[b + 1]) == key(placed[a]))
      ++b;
    int32_t lo = Add(a + 1, draw->Position - 1);
    int32_t hi = Add(b + 1, draw->Position - 1);
    if (draw->Stage() != FD0 && draw->Position == 1) {
      lo = Add(lo, FM0);
      hi = Add(hi, FM0);
    }
    hi = std::min(hi, cap);
    for (int32_t i = a; i <= b; ++i)
      if (!FList.Contains(placed[i])) {
        FList.Add(placed[i]);
        Record(placed[i], lo, hi);
      }
    a = b + 1;
  }
}

void TFinalPlaces::CleanUp() {
  for (int32_t i = FList.Count() - 1; i >= 0; --i) {
    TEntry* entry = FList[i];
    TMatchList matches;
    FServices.EntryMatchesToPlay(entry, matches, true, false);
    int32_t played = 0;
    for (const TMatch* match : matches) {
      const int32_t status = match->ScoreStatus();
      if (status == 1 || status == 4 || status == 6 || status == 15)
        continue;
      const TMatch* s1 = match->Source1();
      const TMatch* s2 = match->Source2();
      auto empty = [](const TMatch* m) { return !m || (!m->Entry() && !m->Link()); };
      const bool bye = (s1 && s1->Entry() == entry && empty(s2) && match->Winner() == 1) ||
                       (s2 && s2->Entry() == entry && empty(s1) && match->Winner() == 2);
      if (!bye)
        ++played;
    }
    if (played == 0) {
      entry->Position1 = 0;
      entry->Position2 = 0;
      FList.Delete(i);
    }
  }
}

// ceil(a / b) for b > 0, also for negative a.
int64_t CeilDiv64(int64_t a, int64_t b) {
  return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// round(a / b) for b > 0, halves to the even neighbour.
int64_t RoundDiv(int64_t a, int64_t b) {
  int64_t q = a / b, r = a % b;
  if (r < 0) {
    r += b;
    --q;
  }
  if (2 * r > b || (2 * r == b && (q & 1)))
    ++q;
  return q;
}

int32_t AtLeast0(int64_t value) {
  return CheckedInt32(std::max<int64_t>(value, 0));
}

int32_t MainDrawMatches(const TEventSettings& s, int64_t m) {
  int64_t count = 0;
  switch (s.MainDrawType) {
    case 1:
      if (s.NumQualifications < 1 || s.QualificationType < 1)
        count = m - 1;
      else
        count = s.NumLinks == 2 ? 2 * int64_t{s.NumQualifications} - 1 : int64_t{s.NumQualifications} - 1;
      if (s.PlayOffSize >= 1)
        count = s.PlayOffSize / 2 - 1;
      if (s.ConsolationPlayOffSize >= 1)
        count = s.ConsolationPlayOffSize / 2 - 1;
      break;
    case 2:
      count = (m - 1) * m / 2 * s.NumMainDraws;
      break;
    case 3:
      count = m / 2 * RoundLog2(s.MainDrawSize);
      break;
    case 4:
      count = (m - 1) * m;
      break;
    case 5:
      count = 32;
      break;
    case 7:
      count = 24;
      break;
    case 8:
      count = (m - 1) * m / 2 * 3;  // (m - 1)·m is even, so ×1.5 is exact
      break;
    case 9:
      count = (m - 1) * m * 2;
      break;
    default:
      count = 0;
  }
  return AtLeast0(count);
}

int32_t ConsolationMatches(const TEventSettings& s, int64_t m, int64_t byes) {
  const int64_t size = s.MainDrawSize;
  const int64_t half = size / 2, q = size / 4, e = size / 8;
  const int64_t r75 = RoundDiv(size * 3, 4), r875 = RoundDiv(size * 7, 8), r625 = RoundDiv(size * 5, 8),
                r50 = RoundDiv(size, 2);
  int64_t count = 0;
  switch (s.Consolation) {
    case 1:
    case 4:
      count = half - byes - 1;
      break;
    case 2:
      count = (m > r75 ? m - half - 1 : q - 1) + q - std::abs(r75 - m);
      break;
    case 3: {
      const int32_t z = half > INT32_MAX ? 31 : RoundLog2(static_cast<int32_t>(half));
      for (int32_t i = 1; i <= z; ++i)
        count += (i <= 2 ? 1 : 2) * (int64_t{1} << (i - 1));
      count -= byes;
      break;
    }
    case 5: {
      const int64_t c1 = m > r75 ? ((m & 1) ? half - 2 : half - 1) : m - 1 - q;
      const int64_t c2 = m <= r75 ? e - 1 : (m < r875 ? m - r75 + e - 1 : ((m & 1) ? q - 2 : q - 1));
      const int64_t c3 = m > r625 ? q - 1 : m - r50 + e - 1;
      count = c1 + c2 + c3;
      break;
    }
    case 6:
      switch (size) {
        case 8:
          count = 4;
          break;
        case 16:
          count = 8;
          break;
        case 32:
          count = 12;
          break;
        case 64:
          count = 16;
          break;
        case 128:
          count = 20;
          break;
        case 256:
          count = 24;
          break;
        default:
          count = 0;
      }
      break;
    case 7:
      switch (size) {
        case 8:
          count = 4;
          break;
        case 16:
          count = 12;
          break;
        case 32:
          count = 28;
          break;
        case 64:
          count = 60;
          break;
        case 128:
          count = 124;
          break;
        default:
          count = 0;
      }
      if (byes < count)
        count -= byes;
      break;
    default:
      count = 0;
  }
  return AtLeast0(count);
}

int32_t QualificationMatches(const TEventSettings& s, int64_t n, int64_t m) {
  if (s.NumQualifications < 1)
    return 0;
  const int64_t draws = s.NumQualifications;
  const int64_t cap = draws * s.QualificationSize;
  // Entries dealt one by one over the draws in turn: the first (spread mod draws) get one more.
  auto share = [&](int64_t spread, int64_t i) { return spread / draws + (i < spread % draws ? 1 : 0); };
  int64_t count = 0;
  switch (s.QualificationType) {
    case 1: {
      const int64_t spread = std::clamp<int64_t>(n - s.MainDrawSize + draws, 0, std::max<int64_t>(cap, 0));
      for (int64_t i = 0; i < draws; ++i)
        count += std::max<int64_t>(share(spread, i) - 1, 0);
      break;
    }
    case 2: {
      const int64_t spread = std::clamp<int64_t>(n, 0, std::max<int64_t>(cap, 0));
      for (int64_t i = 0; i < draws; ++i) {
        const int64_t c = share(spread, i);
        count += c * (c - 1) / 2;
      }
      break;
    }
    case 6:
      count = (m - 1) - (int64_t{s.QualificationEndSize} - 1);
      break;
    default:
      count = 0;
  }
  return AtLeast0(count);
}

}  // namespace

void TEvent::CalculateFinalPositions(TEntryList& entryList) {
  TTournament* tournament = Tournament();
  if (!tournament)
    return;
  TFinalPlaces(*this, entryList, tournament->Services(), tournament->Organization()).Run();
}

void TEvent::CalculateMatches(const TEventSettings* eventSettings) {
  TotalMatches = NumQualificationMatches = NumConsolationMatches = NumMainDrawMatches = 0;
  if (!eventSettings)
    return;
  const TEventSettings& s = *eventSettings;
  const int64_t n = NumCompleteTeams();
  TTournament* tournament = Tournament();
  const int64_t withdrawals = tournament ? tournament->JudoCalculationWithDrawals : 0;
  int64_t m = std::min<int64_t>(s.MainDrawSize, n);
  // ⌈(1 − w/100)·m⌉ in integers: a double product such as 0.9 × 20 lands just above 18.
  m = std::max<int64_t>(CeilDiv64((100 - withdrawals) * m, 100), 0);
  const int64_t byes = std::max<int64_t>(s.MainDrawSize - m, 0);

  NumMainDrawMatches = MainDrawMatches(s, m);
  NumConsolationMatches = ConsolationMatches(s, m, byes);
  NumQualificationMatches = QualificationMatches(s, n, m);
  TotalMatches = CheckedAdd(CheckedAdd(NumQualificationMatches, NumConsolationMatches), NumMainDrawMatches);
  Duration = TotalMatches >= 1 ? CheckedInt32(int64_t{TotalMatches} * ContestTime +
                                              (int64_t{TotalMatches} - 1) * s.MatchBreak / 60)
                               : 0;
}

void TEntryList::SortDrawFinalPosition(const TStage* stage) {
  TModelServices* services = nullptr;
  for (TEntry* entry : *this)
    if (entry && entry->Tournament()) {
      services = &entry->Tournament()->Services();
      break;
    }
  if (!services)
    return;
  // The first of the entry's positions whose draw belongs to the stage and holds a record.
  auto find = [&](const TEntry* entry, int32_t& p1, int32_t& p2) {
    if (!entry)
      return false;
    for (const TMatch* match : entry->Matches())
      if (match->Draw() && match->Draw()->Stage() == stage &&
          services->DrawFinalPosition(match->Draw(), entry, p1, p2))
        return true;
    return false;
  };
  ExchangeSortList(*this, [&](const TEntry* a, const TEntry* b) {
    int32_t a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    if (!find(a, a1, a2) || !find(b, b1, b2))
      return 0;
    if (int32_t c = CompareInt(a1, b1))
      return c;
    return CompareInt(a2, b2);
  });
}
