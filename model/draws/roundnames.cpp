#include "model/draws/roundnames.h"

#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "foundation/utilities.h"
#include "model/events/draw.h"
#include "model/kernel/log2.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/venue/court.h"

#include <algorithm>
#include <cmath>

namespace {
using namespace str::roundnames;

QString Fmt(const TStringEntry& entry, int32_t a) {
  return QString::asprintf(qPrintable(LoadStr(entry)), a);
}
QString Fmt(const TStringEntry& entry, int32_t a, int32_t b) {
  return QString::asprintf(qPrintable(LoadStr(entry)), a, b);
}
QString Range(int32_t a, int32_t b) {
  return QStringLiteral("%1/%2").arg(a).arg(b);
}
bool Organization17() {
  return Program().Organization == 17;
}

// C of the round numbering, per section above the main part: the number of levels a
// section spans, 0 for a section without positions. Counted per section so that the plates of
// a triple plate each start at round 1 (one span over all plates would number them from 200).
class TConsolationSpans {
 public:
  explicit TConsolationSpans(const TDraw& draw) {
    for (const TMatch* m : draw.Matches()) {
      const int32_t section = m->Planning() / 100000;
      if (m->Planning() <= 100000 || section >= kSections)
        continue;
      int32_t& low = FLow[section];
      low = low == 0 ? m->Planning() : std::min(low, m->Planning());
      FHigh[section] = std::max(FHigh[section], m->Planning());
    }
  }
  int32_t Of(int32_t planning) const {
    const int32_t section = planning / 100000;
    return section >= 1 && section < kSections && FHigh[section] ? (FHigh[section] - FLow[section]) / 1000
                                                                 : 0;
  }

 private:
  static constexpr int32_t kSections = 8;
  int32_t FLow[kSections] = {};
  int32_t FHigh[kSections] = {};
};

bool IsConsolationPlayOffPosition(const TDraw& draw, int32_t planning) {
  // Only the play-off creates 101003; without it 102003 and 102004 are plain consolation.
  return TDraw::IsConsolationPlayoff(planning) && draw.MatchByPlanning(101003);
}

// Steps from a position towards the draw lines, counting the matches stepped onto.
int32_t MatchesBelow(const TMatch* match) {
  int32_t count = 0;
  const TMatch* current = match;
  for (int32_t guard = 0; current && current->Source1() && guard < 1000; ++guard) {
    const TMatch* next = current->IsLoser() ? current->Source1()->WinnerTo() : current->Source1();
    if (!next || next == current)
      break;
    current = next;
    if (current->IsMatch())
      ++count;
  }
  return count;
}

QString ByRoundNr(int32_t roundNr, int32_t L, int32_t level, TMatch* match, bool withId) {
  const int32_t ids[] = {rnFinal, rnSemiFinal, rnQuarterFinal};
  const TStringEntry* names[] = {&Final, &SF, &QF};
  // A stored round number may be anything: compared in 64 bits, it cannot overflow.
  const int64_t back = int64_t{L} - roundNr;
  if (back >= 0 && back <= 2) {
    if (withId)
      match->RoundNameID = ids[back];
    return LoadStr(*names[back]);
  }
  return Fmt(RoundNr, 1 << std::clamp(level, 0, 30));
}
}  // namespace

TMatch* ReverseMatchOf(const TMatch* match) {
  const TDraw* draw = match ? match->Draw() : nullptr;
  if (!draw || !IsRoundRobinType(draw->DrawType) || draw->DrawSize < 1 || !match->Source2())
    return nullptr;
  const int32_t size = draw->DrawSize;
  const int32_t row = match->Planning() / 1000;
  const int32_t column = match->Planning() % 1000;
  if (column < 1)
    return nullptr;
  const int32_t opponent = (column - 1) % size + 1;
  const int32_t cycleBase = (column - 1) / size * size;
  return draw->MatchByPlanning(opponent * 1000 + cycleBase + row);
}

namespace {
// The list's own orders, run once in the given direction.
void SortDirected(TMatchList& list, bool ascending, void (TMatchList::*sort)()) {
  const bool previous = list.SortAscending;
  list.SortAscending = ascending;
  (list.*sort)();
  list.SortAscending = previous;
}
}  // namespace

void SortRoundNr(TMatchList& list, bool ascending) {
  SortDirected(list, ascending, &TMatchList::SortRoundNr);
}

void SortInitMatchNr(TMatchList& list, bool ascending) {
  SortDirected(list, ascending, &TMatchList::SortInitMatchNr);
}

void SortPlanning(TMatchList& list, bool ascending) {
  SortDirected(list, ascending, &TMatchList::SortPlanning);
}

void SortTime(TMatchList& list, bool ascending) {
  SortDirected(list, ascending, &TMatchList::SortTime);
}

TMatch* ItemByDrawPlanning(const TMatchList& list, int32_t drawId, int32_t planning) {
  return list.ItemByDrawPlanning(drawId, planning);
}

void TDraw::InitRoundNrs() {
  if (Fixture)
    return;
  if (IsRoundRobinType(DrawType)) {
    InitRoundRobinRoundNrs();
    return;
  }
  const int32_t L = RoundLog2(DrawSize);
  int32_t highest = 0;
  for (const TMatch* m : FMatches)
    highest = std::max(highest, m->Planning());
  const TConsolationSpans spans(*this);
  for (TMatch* m : FMatches) {
    const int32_t planning = m->Planning();
    if (DrawType == 17) {
      m->RoundNr = planning % 1000;
      continue;
    }
    if (!m->IsMatch())
      continue;
    const int32_t level = planning / 1000;
    switch (DrawType) {
      case 1:
      case 6:
      case 18:
        if (planning > 100000) {
          const int32_t C = spans.Of(planning);
          m->RoundNr = IsConsolationPlayOffPosition(*this, planning) ? C : C - (planning % 100000) / 1000 + 1;
        } else {
          // the double elimination's main part starts two rounds before its finals
          m->RoundNr = L - level + 1 + (DrawType == 18 ? 2 : 0);
        }
        break;
      case 3:
        m->RoundNr = L - level + 1;
        break;
      case 5:
      case 7:
      case 10:
        m->RoundNr = 1 + MatchesBelow(m);
        break;
      case 11:
        m->RoundNr = (L + 2) - level + 1;
        break;
      case 14:
        m->RoundNr =
            level >= 1 && level <= 31 && (1 << (level - 1)) < planning % 1000 ? L - level + 2 : L - level + 1;
        break;
      case 15:
        m->RoundNr = highest / 1000 - level;
        break;
      default:
        break;
    }
  }
}

void TDraw::InitRoundNames() {
  const int32_t L = RoundLog2(DrawSize);
  const TConsolationSpans spans(*this);
  for (TMatch* m : FMatches) {
    const int32_t planning = m->Planning();
    const int32_t p = planning % 1000;
    if (DrawType == 15 || DrawType == 16 || DrawType == 17) {
      m->RoundName = m->RoundNr != 0 ? QString::number(m->RoundNr) : QString();
      continue;
    }
    if (!m->IsMatch())
      continue;
    const int32_t level = planning / 1000;
    const bool playOff = level >= 1 && level <= 30 && p > (1 << (level - 1));
    QString name;
    switch (DrawType) {
      case 1:
      case 3:
        if (planning > 100000 && DrawType == 1) {
          QString prefix = LoadStr(str::roundnames::Consolation);
          int32_t relative = planning % 100000;
          if (Consolation == 5) {
            const TStringEntry* plates[] = {&Plate, &SecondPlate, &ThirdPlate};
            const int32_t section = std::clamp(planning / 100000, 1, 3);
            prefix = LoadStr(*plates[section - 1]);
          }
          const int32_t W = relative / 1000;
          if (planning == 101003) {
            name = LoadStr(str::roundnames::Consolation) + LoadStr(ThirdPlace);
          } else if (Consolation == 3) {
            const int32_t half = GetLastFeedInRound() / 2;
            if (half < 1 || DrawSize < 2)
              break;
            const int32_t d =
                static_cast<int32_t>(Round(std::log2(double(DrawSize)) - std::log2(double(half))));
            const int32_t Y = CeilLog2(DrawSize) + d + 1;
            std::vector<int32_t> S(Y + 2, 0);
            S[1] = DrawSize;
            for (int32_t i = 1; i < Y; ++i)
              S[i + 1] = (i + 1) % 2 == 0 && i + 1 <= 2 * d ? S[i] : S[i] / 2;
            const int32_t x = Y - W + 1;
            if (x < 1 || x > Y)
              break;
            int32_t a = S[x];
            const bool qualifying = x > 1 && S[x] == S[x - 1];
            if (qualifying)
              a /= 2;
            name = prefix + (a == 1   ? LoadStr(Final)
                             : a == 2 ? LoadStr(SF)
                             : a == 4 ? LoadStr(QF)
                                      : Fmt(RoundNr, 2 * a));
            if (qualifying)
              name += LoadStr(Qualifying);
          } else if (W == 1) {
            name = prefix + LoadStr(Final);
          } else if (W == 2) {
            name = prefix + LoadStr(SF);
          } else if (W == 3) {
            name = prefix + LoadStr(QF);
          } else {
            name = prefix + (Organization17() ? Fmt(RoundOfSize, spans.Of(planning) - W + 1, DrawSize / 2)
                                              : Fmt(RoundNr, 1 << std::min(W, 30)));
          }
        } else if (playOff) {
          if (level == 1) {
            name = Range(p, p + 1);
          } else if (level <= 10) {
            const int32_t z = 1 << level;
            const int32_t b = (p - 1) / z;
            name = Range(b * z + 1, (b + 1) * z);
          }
        } else {
          name = ByRoundNr(m->RoundNr, L, level, m, true);
        }
        break;
      case 5: {
        const int32_t section = planning / 100000;
        const int32_t sectionLevel = (planning % 100000) / 1000;
        if (m->RoundNr == L)
          name = planning % 100000 == 1001 ? LoadStr(Final) : Range(p, p + 1);
        else if (m->RoundNr == L - 1)
          name = LoadStr(SF);
        else if (m->RoundNr == L - 2)
          name = LoadStr(QF);
        else
          name = Fmt(RoundNr, L + 1 - sectionLevel);
        const TStringEntry* prefixes[] = {nullptr, &West,      &NorthEast, &SouthWest,
                                          &North,  &NorthWest, &South,     &SouthEast};
        if (section >= 1 && section <= 7)
          name = LoadStr(*prefixes[section]) + name;
        break;
      }
      case 6: {
        const int32_t r = L - level + 1;
        name = Organization17() ? Fmt(RoundOfSize, r, DrawSize) : Fmt(RoundNr, r);
        break;
      }
      case 7: {
        const int32_t lvl = planning > 100000 ? (planning / 1000) % 100 : level;
        const int32_t r = 5 - lvl;
        name = Organization17() ? Fmt(RoundOfSize, r, DrawSize) : Fmt(RoundNr, r);
        if (planning > 100000)
          name = LoadStr(str::roundnames::Consolation) + name;
        break;
      }
      case 10: {
        const int32_t V = L + 1;
        if (playOff || level > V) {
          if (level == 1) {
            name = Range(p, p + 1);
          } else if (level == 2 || level == 3) {
            const int32_t z = 1 << level;
            const int32_t b = (p - 1) / z;
            name = Range(b * z + 1, (b + 1) * z);
          } else {
            name = Fmt(RoundNr, m->RoundNr);
          }
        } else if (m->RoundNr == L) {
          name = LoadStr(Final);
        } else {
          const int64_t r = int64_t{L} - m->RoundNr + 1;
          if (r == 2)
            name = LoadStr(SF);
          else if (r == 3)
            name = LoadStr(QF);
          else if (r >= 4 && r <= 8)
            name = Fmt(RoundNr, 1 << std::min(level, 30));
        }
        struct TFixed {
          int32_t From, To;
          const char* Name;
        };
        static constexpr TFixed kFixed[] = {{5017, 5024, "C-QF-Q"},  {6033, 6040, "C-R16"},
                                            {7033, 7048, "C-R16-Q"}, {2003, 2004, "C-SF"},
                                            {3005, 3008, "C-SF-Q"},  {4009, 4012, "C-QF"}};
        for (const TFixed& fixed : kFixed)
          if (planning >= fixed.From && planning <= fixed.To)
            name = QString::fromLatin1(fixed.Name);
        break;
      }
      case 11:
        switch (level) {
          case 1:
            name = LoadStr(Final);
            break;
          case 2:
            name = LoadStr(SF);
            break;
          case 3:
            name = LoadStr(QF) + LoadStr(Qualifying);
            break;
          case 4:
            name = LoadStr(QF);
            break;
          case 5:
            name = Fmt(RoundNr, 16) + LoadStr(Qualifying);
            break;
          case 6:
            name = Fmt(RoundNr, 16);
            break;
          case 7:
            name = Fmt(RoundNr, 32);
            break;
          case 8:
            name = Fmt(RoundNr, 64);
            break;
          default:
            break;
        }
        break;
      case 14:
        if (playOff) {
          if (level == 1)
            name = Range(p, p + 1);
          else if (level == 2)
            name = Range(4 * ((p - 1) / 4) + 1, 4 * ((p - 1) / 4) + 4);
          else if (level == 3)
            name = LoadStr(ThirdPlate) + QLatin1Char(' ') + LoadStr(QF);
          else if (level == 4)
            name = LoadStr(ThirdPlate) + QLatin1Char(' ') + Fmt(RoundNr, 16);
        } else {
          const TStringEntry* names[] = {&Final, &SF, &QF};
          name = level >= 1 && level <= 3 ? LoadStr(*names[level - 1])
                 : level == 4             ? Fmt(RoundNr, 16)
                                          : QString();
        }
        break;
      case 2:
      case 4:
      case 8:
      case 9:
      case 12:
      case 13:
        name = LoadStr(str::roundnames::RoundRobin) + QString::number(m->RoundNr);
        break;
      default:
        break;
    }
    m->RoundName = name;
  }
}

void TDraw::InitMatchNrs() {
  if (ApplyDefaultFixtureTemplate())
    return;
  int32_t next = 0;
  auto number = [&next](TMatch* m) {
    if (!m->IsMatch())
      return;
    m->matchNr = ++next;
    if (TMatch* reverse = ReverseMatchOf(m))
      reverse->matchNr = m->matchNr;
  };
  for (TMatch* m : FMatches)
    m->matchNr = 0;
  if (IsRoundRobinType(DrawType)) {
    const int32_t cycles = DrawType == 2 || DrawType == 4 ? 2 : DrawType == 8 || DrawType == 9 ? 4 : 6;
    for (int32_t round = 1; round <= cycles * DrawSize; ++round)
      for (TMatch* m : FMatches)
        if (m->RoundNr == round && m->matchNr == 0)
          number(m);
  } else {
    if (DrawType == 15)
      FMatches.SortRoundNr();
    else
      FMatches.SortInitMatchNr();
    for (TMatch* m : FMatches)
      number(m);
  }
  for (TMatch* m : FMatches)
    if (m->matchNr != 0)
      m->FixtureMatchNr = m->matchNr;
}
