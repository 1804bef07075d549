#include "model/matches/matchlist.h"

#include "model/kernel/indexquicksort.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/randomsource.h"
#include "foundation/utilities.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/venue/court.h"
#include "model/venue/location.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t Sign(int64_t value) {
  return value < 0 ? -1 : value > 0 ? 1 : 0;
}

// Keys of a chain are consulted left to right, each only while all before it gave 0.
template <class... Keys>
int32_t Chain(const TMatch* a, const TMatch* b, Keys... keys) {
  int32_t result = 0;
  ((result = result != 0 ? result : keys(a, b)), ...);
  return result;
}

const TEvent* EventOf(const TMatch* match) {
  return match->Draw() ? match->Draw()->Event() : nullptr;
}

TModelServices* ServicesOf(const TMatch* match) {
  TTournament* tournament = match->Tournament();
  return tournament ? &tournament->Services() : nullptr;
}

QString TeamText(const TMatch* match, int32_t side) {
  TModelServices* services = ServicesOf(match);
  return services ? services->MatchTeamText(match, side) : QString();
}

int32_t LastOrderOfPlayPlanning(const TMatch* match) {
  TModelServices* services = ServicesOf(match);
  return services ? services->LastOrderOfPlayPlanning(match) : 0;
}

int32_t CourtIndex(const TMatch* match) {
  TTournament* tournament = match->Tournament();
  return tournament ? tournament->Courts().IndexOf(match->Court()) : -1;
}

int32_t CompareEndTime(const TMatch* a, const TMatch* b) {
  return CompareDateTimeEndOfDay(a->EndTime, b->EndTime);
}

int32_t CompareSection(const TMatch* a, const TMatch* b) {
  return Sign(int64_t{a->EliminationSection()} - b->EliminationSection());
}

// Compass parts 0..7 come in the order 0, 1, 4, 2, 5, 6, 3, 7.
int32_t CompassRank(int32_t planning) {
  static constexpr int32_t kRanks[] = {0, 1, 3, 6, 2, 4, 5, 7};
  const int32_t part = planning / 100000;
  return part >= 0 && part <= 7 ? kRanks[part] : 0;
}

int32_t CompareCompass(const TMatch* a, const TMatch* b) {
  const TDraw* draw = a->Draw();
  if (!draw || draw->DrawType != 5)
    return 0;
  return Sign(CompassRank(a->Planning()) - CompassRank(b->Planning()));
}

// ---- the chains of the orders --------------------------------------------------------------
using M = TMatchList;

int32_t ChainTime(const TMatch* a, const TMatch* b) {
  return Chain(a, b, M::CompareTime, M::CompareCourt, M::CompareID);
}

int32_t ChainTimeMatchOrder(const TMatch* a, const TMatch* b) {
  const int sport = Program().Sport;
  auto tableTennisCourt = [sport](const TMatch* x, const TMatch* y) {
    return sport == 3 ? M::CompareCourt(x, y) : 0;
  };
  auto judoMatchNr = [sport](const TMatch* x, const TMatch* y) {
    return sport == 13 ? M::CompareMatchNr(x, y) : 0;
  };
  return Chain(a, b, M::CompareTime, M::CompareOrderOfPlay, tableTennisCourt, M::CompareMatchOrder,
               M::CompareCourt, M::CompareDraw, judoMatchNr, M::CompareRoundNr, M::CompareMatchNr,
               M::CompareID);
}

int32_t ChainMatchNrTime(const TMatch* a, const TMatch* b) {
  return Chain(a, b, M::CompareMatchNr, M::CompareTime, M::CompareCourt, M::CompareID);
}

int32_t ChainEventDrawTime(const TMatch* a, const TMatch* b) {
  return Chain(a, b, M::CompareEventOrder, M::CompareEventName, M::CompareDraw, M::CompareTime,
               M::CompareMatchNr, M::CompareCourt, M::CompareID);
}

int32_t ChainDrawEventTime(const TMatch* a, const TMatch* b) {
  return Chain(a, b, M::CompareDrawName, M::CompareEvent, M::CompareTime, M::CompareMatchNr, M::CompareCourt,
               M::CompareID);
}

int32_t ChainCourt(const TMatch* a, const TMatch* b) {
  return Chain(a, b, M::CompareCourt, M::CompareLocation, M::CompareTime, M::CompareOrderOfPlay,
               M::CompareMatchOrder, M::CompareID);
}

int32_t ChainLocation(const TMatch* a, const TMatch* b) {
  return Chain(a, b, M::CompareLocation, M::CompareCourt, M::CompareTime, M::CompareMatchOrder, M::CompareID);
}

int32_t ChainLocationTime(const TMatch* a, const TMatch* b) {
  return Chain(a, b, M::CompareLocation, M::CompareTime, M::CompareCourt, M::CompareMatchOrder, M::CompareID);
}

int32_t ChainTeam1(const TMatch* a, const TMatch* b) {
  return Chain(a, b, M::CompareTeam1, M::CompareTeam2, M::CompareID);
}

int32_t ChainTeam2(const TMatch* a, const TMatch* b) {
  return Chain(a, b, M::CompareTeam2, M::CompareTeam1, M::CompareID);
}

int32_t ChainEndTime(const TMatch* a, const TMatch* b) {
  return Chain(a, b, CompareEndTime, M::CompareID);
}

int32_t ChainPlanning(const TMatch* a, const TMatch* b) {
  return Chain(
      a, b, [](const TMatch* x, const TMatch* y) { return -M::ComparePlanning(x, y); }, M::CompareID);
}

int32_t ChainPlanningAsc(const TMatch* a, const TMatch* b) {
  return Chain(a, b, M::ComparePlanning, M::CompareID);
}

int32_t ChainEventRound(const TMatch* a, const TMatch* b) {
  return Chain(
      a, b, M::CompareEvent, [](const TMatch* x, const TMatch* y) { return -M::CompareDrawStage(x, y); },
      M::CompareRoundNr, M::CompareMatchNr, M::CompareID);
}

int32_t ChainRoundNr(const TMatch* a, const TMatch* b) {
  auto elimination = [](const TMatch* x, const TMatch* y) {
    const TDraw* draw = x->Draw();
    return draw && draw->IsElimination() ? Sign(x->Planning() / 10000 - y->Planning() / 10000) : 0;
  };
  return Chain(a, b, M::CompareMatchDrawType, CompareCompass, elimination, M::CompareRoundNr,
               M::CompareMatchNr, M::ComparePlanning);
}

int32_t ChainInitMatchNr(const TMatch* a, const TMatch* b) {
  auto elimination = [](const TMatch* x, const TMatch* y) {
    const TDraw* draw = x->Draw();
    if (!draw || !draw->IsElimination())
      return 0;
    if (draw->Consolation == 6 || draw->Consolation == 7)
      return Sign(int64_t{M::RepechageRoundKey(x)} - M::RepechageRoundKey(y));
    return Sign(x->Planning() / 10000 - y->Planning() / 10000);
  };
  auto higherSectionFirst = [](const TMatch* x, const TMatch* y) { return -CompareSection(x, y); };
  return Chain(a, b, CompareCompass, elimination, M::CompareRoundNr, higherSectionFirst, M::CompareMatchNr,
               M::ComparePlanning);
}

int32_t ChainMatchOrder(const TMatch* a, const TMatch* b) {
  return Chain(a, b, M::CompareTime, M::CompareMatchOrder);
}

int32_t ChainDateCourtTime(const TMatch* a, const TMatch* b) {
  auto day = [](const TMatch* x, const TMatch* y) {
    const double dx = std::trunc(x->PlayTime());
    const double dy = std::trunc(y->PlayTime());
    return dx < dy ? -1 : dx > dy ? 1 : 0;
  };
  return Chain(a, b, day, M::CompareCourt, M::CompareTime);
}

int32_t ChainRandom(const TMatch* a, const TMatch* b) {
  return Sign(int64_t{a->RandomTag} - b->RandomTag);
}

template <int32_t (*Compare)(const TMatch*, const TMatch*)>
int32_t Reversed(const TMatch* a, const TMatch* b) {
  return -Compare(a, b);
}

// The reversible chain, reversed as a whole when the list sorts descending.
template <int32_t (*Compare)(const TMatch*, const TMatch*)>
TMatchList::TCompare Directed(bool ascending) {
  return ascending ? Compare : &Reversed<Compare>;
}

TMatchList::TCompare ChainOf(TMatchSort sort) {
  switch (sort) {
    case msTimeMatchOrder:
      return ChainTimeMatchOrder;
    case msMatchNrTime:
      return ChainMatchNrTime;
    case msEventDrawTime:
      return ChainEventDrawTime;
    case msDrawEventTime:
      return ChainDrawEventTime;
    case msCourt:
      return ChainCourt;
    case msLocation:
      return ChainLocation;
    case msTeam1:
      return ChainTeam1;
    case msTeam2:
      return ChainTeam2;
    case msEndtime:
      return ChainEndTime;
    case msTime:
    default:
      return ChainTime;
  }
}

TMatchList::TCompare ReversedChainOf(TMatchSort sort) {
  switch (sort) {
    case msTimeMatchOrder:
      return Reversed<ChainTimeMatchOrder>;
    case msMatchNrTime:
      return Reversed<ChainMatchNrTime>;
    case msEventDrawTime:
      return Reversed<ChainEventDrawTime>;
    case msDrawEventTime:
      return Reversed<ChainDrawEventTime>;
    case msCourt:
      return Reversed<ChainCourt>;
    case msLocation:
      return Reversed<ChainLocation>;
    case msTeam1:
      return Reversed<ChainTeam1>;
    case msTeam2:
      return Reversed<ChainTeam2>;
    case msEndtime:
      return Reversed<ChainEndTime>;
    case msTime:
    default:
      return Reversed<ChainTime>;
  }
}

// Repechage round keys by draw size (consolation type 6) for repechage rounds 1..6.
struct TRepechageRow {
  int32_t Size;
  int32_t Keys[6];
};
constexpr TRepechageRow kSemiFinalRepechage[] = {
    {8, {21, 22, 0, 0, 0, 0}},     {16, {21, 31, 32, 0, 0, 0}},     {32, {31, 32, 41, 42, 0, 0}},
    {64, {41, 42, 43, 51, 52, 0}}, {128, {51, 52, 53, 54, 61, 62}},
};
constexpr int32_t kAllRoundsRepechage[] = {21, 22, 31, 32, 41, 42, 51, 52};

bool IsLinked(const TMatch* match) {
  const TMatch* s1 = match->Source1();
  const TMatch* s2 = match->Source2();
  if (!s1 || !s2)
    return false;
  auto waits = [](const TMatch* source) { return !source->Entry() && source->Link(); };
  return waits(s1) || waits(s2);
}

int32_t NumPlayersPreviousWeek(const TMatch* match) {
  TModelServices* services = ServicesOf(match);
  return services ? services->NumPlayersPreviouwWeek(match) : 0;
}

}  // namespace

// ---- look-ups -----------------------------------------------------------------------------

TMatch* TMatchList::ItemByID(int32_t id) const {
  if (id == 0)
    return nullptr;
  for (TMatch* match : *this)
    if (match->ID() == id)
      return match;
  return nullptr;
}

TMatch* TMatchList::ItemByDrawPlanning(int32_t drawId, int32_t planning) const {
  if (planning == 0)
    return nullptr;
  for (TMatch* match : *this)
    if (match->Planning() == planning && match->Draw() && match->Draw()->ID() == drawId)
      return match;
  return nullptr;
}

// ---- comparison keys ---------------------------------------------------------------------------

int32_t TMatchList::CompareEvent(const TMatch* m1, const TMatch* m2) {
  const TEvent* e1 = EventOf(m1);
  const TEvent* e2 = EventOf(m2);
  return Sign(int64_t{e1 ? e1->ID() : 0} - (e2 ? e2->ID() : 0));
}

int32_t TMatchList::CompareEventOrder(const TMatch* m1, const TMatch* m2) {
  const TEvent* e1 = EventOf(m1);
  const TEvent* e2 = EventOf(m2);
  return Sign(int64_t{e1 ? e1->SortOrder : 0} - (e2 ? e2->SortOrder : 0));
}

int32_t TMatchList::CompareEventName(const TMatch* m1, const TMatch* m2) {
  const TEvent* e1 = EventOf(m1);
  const TEvent* e2 = EventOf(m2);
  return CompareTextAZ(e1 ? e1->FullName() : QString(), e2 ? e2->FullName() : QString());
}

int32_t TMatchList::CompareDraw(const TMatch* m1, const TMatch* m2) {
  return Sign(int64_t{m1->Draw() ? m1->Draw()->ID() : 0} - (m2->Draw() ? m2->Draw()->ID() : 0));
}

int32_t TMatchList::CompareDrawName(const TMatch* m1, const TMatch* m2) {
  return CompareTextAZ(m1->Draw() ? m1->Draw()->Name : QString(), m2->Draw() ? m2->Draw()->Name : QString());
}

int32_t TMatchList::CompareDrawStage(const TMatch* m1, const TMatch* m2) {
  auto order = [](const TMatch* m) -> int64_t {
    return m->Draw() && m->Draw()->Stage() ? m->Draw()->Stage()->DisplayOrder : 0;
  };
  return Sign(order(m1) - order(m2));
}

int32_t TMatchList::CompareTeam1(const TMatch* m1, const TMatch* m2) {
  return CompareTextAZ(TeamText(m1, 1), TeamText(m2, 1));
}

int32_t TMatchList::CompareTeam2(const TMatch* m1, const TMatch* m2) {
  return CompareTextAZ(TeamText(m1, 2), TeamText(m2, 2));
}

int32_t TMatchList::CompareCourt(const TMatch* m1, const TMatch* m2) {
  const bool has1 = m1->Court() != nullptr;
  const bool has2 = m2->Court() != nullptr;
  if (has1 && has2)
    return Sign(int64_t{CourtIndex(m1)} - CourtIndex(m2));
  return has1 ? -1 : has2 ? 1 : 0;
}

int32_t TMatchList::CompareLocation(const TMatch* m1, const TMatch* m2) {
  const TLocation* l1 = m1->CalcLocation();
  const TLocation* l2 = m2->CalcLocation();
  if (l1 && l2)
    return CompareTextAZ(l1->Name, l2->Name);
  return l1 ? -1 : l2 ? 1 : 0;
}

int32_t TMatchList::CompareTime(const TMatch* m1, const TMatch* m2) {
  if (int32_t key = CompareDateTimeEndOfDay(m1->PlayTime(), m2->PlayTime()))
    return key;
  const int32_t round1 = LastOrderOfPlayPlanning(m1) / 1000;
  const int32_t round2 = LastOrderOfPlayPlanning(m2) / 1000;
  return round1 > 0 && round2 > 0 ? Sign(round1 - round2) : 0;
}

int32_t TMatchList::ComparePriority(const TMatch* m1, const TMatch* m2) {
  return Sign(int64_t{m2->SchedulePriority} - m1->SchedulePriority);
}

int32_t TMatchList::CompareID(const TMatch* m1, const TMatch* m2) {
  return Sign(int64_t{m1->ID()} - m2->ID());
}

int32_t TMatchList::CompareMatchNr(const TMatch* m1, const TMatch* m2) {
  return Sign(int64_t{m1->matchNr} - m2->matchNr);
}

int32_t TMatchList::CompareMatchOrder(const TMatch* m1, const TMatch* m2) {
  return Sign(int64_t{m1->matchOrder} - m2->matchOrder);
}

int32_t TMatchList::ComparePlanning(const TMatch* m1, const TMatch* m2) {
  return Sign(int64_t{m1->Planning()} - m2->Planning());
}

int32_t TMatchList::CompareRoundNr(const TMatch* m1, const TMatch* m2) {
  return Sign(int64_t{m1->RoundNr} - m2->RoundNr);
}

int32_t TMatchList::CompareMatchDrawType(const TMatch* m1, const TMatch* m2) {
  return Sign(int64_t{m1->MatchDrawType()} - m2->MatchDrawType());
}

int32_t TMatchList::CompareOrderOfPlay(const TMatch* m1, const TMatch* m2) {
  return Sign(int64_t{LastOrderOfPlayPlanning(m1)} - LastOrderOfPlayPlanning(m2));
}

int32_t TMatchList::RepechageRoundKey(const TMatch* match) {
  if (match->Planning() < 100000)
    // A stored round number may be anything; the key is not to wrap around.
    return int32_t(std::clamp<int64_t>(int64_t{match->RoundNr} * 10, INT32_MIN, INT32_MAX));
  const TDraw* draw = match->Draw();
  const int32_t round = match->RoundNr;
  if (draw && draw->Consolation == 7)
    return round >= 1 && round <= 8 ? kAllRoundsRepechage[round - 1] : round;
  if (draw && draw->Consolation == 6) {
    for (const TRepechageRow& row : kSemiFinalRepechage)
      if (row.Size == draw->DrawSize)
        return round >= 1 && round <= 6 && row.Keys[round - 1] != 0 ? row.Keys[round - 1] : round;
    return 0;
  }
  return round;
}

// ---- orders ----------------------------------------------------------------------------------

void TMatchList::QuickSort(TCompare compare) {
  IndexTrackedQuickSort(Data(), compare);
}

namespace {
// The keys of the time order, taken once per match: the chain looks a match's order-of-play
// cell and court up again in every comparison, which made sorting a whole list at opening
// cost more than reading its matches.
struct TTimeSortKey {
  int64_t Time;
  int32_t Round;
  int32_t Court;
  bool HasCourt;
  int32_t Id;
  TMatch* Match;
};

// ChainTime on the keys, comparison for comparison.
int32_t CompareTimeKeys(const TTimeSortKey* a, const TTimeSortKey* b) {
  if (a->Time != b->Time)
    return a->Time < b->Time ? -1 : 1;
  if (a->Round > 0 && b->Round > 0 && a->Round != b->Round)
    return a->Round < b->Round ? -1 : 1;
  if (a->HasCourt && b->HasCourt) {
    if (a->Court != b->Court)
      return a->Court < b->Court ? -1 : 1;
  } else if (a->HasCourt != b->HasCourt) {
    return a->HasCourt ? -1 : 1;
  }
  return Sign(int64_t{a->Id} - b->Id);
}

// The same quicksort over the keys, so ties of the chain's non-transitive steps fall exactly
// as they do when the matches are compared themselves.
void SortByTime(std::vector<TMatch*>& items, bool ascending) {
  std::vector<TTimeSortKey> keys;
  keys.reserve(items.size());
  for (TMatch* match : items)
    keys.push_back({EndOfDayKey(match->PlayTime()), LastOrderOfPlayPlanning(match) / 1000,
                    match->Court() ? CourtIndex(match) : 0, match->Court() != nullptr, match->ID(), match});
  std::vector<TTimeSortKey*> order;
  order.reserve(keys.size());
  for (TTimeSortKey& key : keys)
    order.push_back(&key);
  if (ascending)
    IndexTrackedQuickSort(order, CompareTimeKeys);
  else
    IndexTrackedQuickSort(order, [](const TTimeSortKey* a, const TTimeSortKey* b) { return -CompareTimeKeys(a, b); });
  for (size_t i = 0; i < order.size(); ++i)
    items[i] = order[i]->Match;
}
}  // namespace

void TMatchList::Sort() {
  if (ChainOf(MatchSort) == &ChainTime) {
    SortByTime(Data(), SortAscending);
    return;
  }
  QuickSort(SortAscending ? ChainOf(MatchSort) : ReversedChainOf(MatchSort));
}

int32_t TMatchList::CompareBySort(const TMatch* m1, const TMatch* m2) const {
  const int32_t key = ChainOf(MatchSort)(m1, m2);
  return SortAscending ? key : -key;
}

int32_t TMatchList::SortedIndexOf(const TMatch* match) const {
  const std::vector<TMatch*>& items = Data();
  auto it = std::lower_bound(items.begin(), items.end(), match, [this](const TMatch* item, const TMatch* m) {
    return CompareBySort(item, m) < 0;
  });
  return it != items.end() && *it == match ? static_cast<int32_t>(it - items.begin()) : -1;
}

int32_t TMatchList::AddSorted(TMatch* match) {
  std::vector<TMatch*>& items = Data();
  auto it = std::upper_bound(items.begin(), items.end(), match, [this](const TMatch* m, const TMatch* item) {
    return CompareBySort(m, item) < 0;
  });
  const auto index = static_cast<int32_t>(it - items.begin());
  items.insert(it, match);
  return index;
}

#define JX_REVERSIBLE_SORT(Name, ChainFunction)        \
  void TMatchList::Name() {                            \
    QuickSort(Directed<ChainFunction>(SortAscending)); \
  }
void TMatchList::SortTime() {
  SortByTime(Data(), SortAscending);
}
JX_REVERSIBLE_SORT(SortTimeMatchOrder, ChainTimeMatchOrder)
JX_REVERSIBLE_SORT(SortMatchNrTime, ChainMatchNrTime)
JX_REVERSIBLE_SORT(SortEventDrawTime, ChainEventDrawTime)
JX_REVERSIBLE_SORT(SortDrawEventTime, ChainDrawEventTime)
JX_REVERSIBLE_SORT(SortCourt, ChainCourt)
JX_REVERSIBLE_SORT(SortLocation, ChainLocation)
JX_REVERSIBLE_SORT(SortLocationTime, ChainLocationTime)
JX_REVERSIBLE_SORT(SortTeam1, ChainTeam1)
JX_REVERSIBLE_SORT(SortTeam2, ChainTeam2)
JX_REVERSIBLE_SORT(SortEndTime, ChainEndTime)
JX_REVERSIBLE_SORT(SortPlanning, ChainPlanning)
JX_REVERSIBLE_SORT(SortPlanningAsc, ChainPlanningAsc)
JX_REVERSIBLE_SORT(SortEventRound, ChainEventRound)
JX_REVERSIBLE_SORT(SortRoundNr, ChainRoundNr)
JX_REVERSIBLE_SORT(SortInitMatchNr, ChainInitMatchNr)
#undef JX_REVERSIBLE_SORT

void TMatchList::SortMatchOrder() {
  QuickSort(ChainMatchOrder);
}

void TMatchList::SortOrderOfPlay() {
  QuickSort(CompareOrderOfPlay);
}

void TMatchList::SortPriority() {
  QuickSort(ComparePriority);
}

void TMatchList::SortDateCourtTime() {
  QuickSort(ChainDateCourtTime);
}

void TMatchList::SortRandom() {
  if (IsEmpty())
    return;
  TTournament* tournament = First()->Tournament();
  IRandomSource& random = tournament ? tournament->Context().Random() : *Program().Random;
  for (TMatch* match : *this)
    match->RandomTag = RandomBetween(random, 1, 10000);
  QuickSort(ChainRandom);
}

// ---- filter and HTML ---------------------------------------------------------------------------

void TMatchList::FilterMatches(int32_t matchFilter) {
  if (IsEmpty())
    return;
  const int32_t half = static_cast<int32_t>((int64_t{First()->Planning()} + Last()->Planning()) / 2);
  auto keeps = [&](const TMatch* match) {
    switch (matchFilter) {
      case 0:
        return true;
      case 1:
        return NumPlayersPreviousWeek(match) == 0;
      case 2:
        return NumPlayersPreviousWeek(match) > 0;
      case 3:
        return match->Planning() <= half;
      case 4:
        return match->Planning() > half;
      case 5:
        return !IsLinked(match);
      case 6:
        return IsLinked(match);
      default:
        return false;
    }
  };
  for (int32_t i = Count() - 1; i >= 0; --i) {
    TMatch* match = Items(i);
    if (!keeps(match) || match->Completed())
      Delete(i);
  }
}

void TMatchList::AsHTML(QStringList& lines) const {
  using namespace str::matchlist;
  // Names and event titles come from users and players: escaped, as the page is published.
  auto cell = [](const QString& value) {
    return QStringLiteral("  <TD><NOBR>") + value + QStringLiteral("</NOBR></TD>");
  };
  lines.append(QStringLiteral(R"(<table border="0" align="center" cellspacing="0" cellpadding="1">)"));
  lines.append(QStringLiteral(" <TR>"));
  for (const TStringEntry* title : {&Event, &Time, &Round, &Team1, &Team2, &Score, &Court})
    lines.append(QStringLiteral("  <TD><NOBR><B>") + LoadStr(*title).toHtmlEscaped() +
                 QStringLiteral("</B></NOBR></TD>"));
  lines.append(QStringLiteral(" </TR>"));
  for (const TMatch* match : *this) {
    const TEvent* event = EventOf(match);
    lines.append(QStringLiteral(" <TR>"));
    lines.append(cell((event ? event->FullName() : QString()).toHtmlEscaped()));
    lines.append(cell(FormatTimeDisplay(match->PlayTime()).toHtmlEscaped()));
    lines.append(cell(match->RoundName.toHtmlEscaped()));
    lines.append(cell(TeamText(match, 1).toHtmlEscaped()));
    lines.append(cell(TeamText(match, 2).toHtmlEscaped()));
    lines.append(cell(match->Score().toHtmlEscaped()));
    lines.append(cell(match->Court() ? match->Court()->Name.toHtmlEscaped() : QStringLiteral("&nbsp;")));
    lines.append(QStringLiteral(" </TR>"));
  }
  lines.append(QStringLiteral("</table>"));
}
