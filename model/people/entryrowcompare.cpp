#include "model/people/entryrowcompare.h"

#include "foundation/daylog.h"
#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/events/stageentrylist.h"
#include "model/kernel/exchangesort.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"
#include "model/people/player.h"

#include <algorithm>
#include <initializer_list>

namespace str::entryrows {
inline constexpr TStringEntry NotHandled{0, "Not Handled: Column with tag "};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry SeedRanking{0, "Seed Ranking"};
inline constexpr TStringEntry SeedRankingPoints{0, "Seed Ranking Points"};
inline constexpr TStringEntry DateOfBirth{0, "Date of Birth"};
inline constexpr TStringEntry Nationality{0, "Nationality"};
inline constexpr TStringEntry AcceptMethod{0, "Accept. Method and Ranking"};
inline constexpr TStringEntry AcceptMethodPoints{0, "Accept. Method and Ranking Points"};
inline constexpr TStringEntry Order{0, "Order"};
inline constexpr TStringEntry QOROrder{0, "QOR Order"};
inline constexpr TStringEntry Quad{0, "Quad"};
inline constexpr TStringEntry ChipNumber{0, "Chip Number"};
inline constexpr TStringEntry DrawStatus{0, "Draw Status"};
inline constexpr TStringEntry LuckyLoser{0, "Lucky Loser"};
}  // namespace str::entryrows

namespace {

// The two rows of one comparison with their stage entries in the list's stage.
struct TRowPair {
  const TEntry* A;
  const TEntry* B;
  const TStageEntry* SA;
  const TStageEntry* SB;
  const TEntryRowContext& C;
};
using TStep = int32_t (*)(const TRowPair&);

int32_t MatchTypeOf(const TRowPair& p) {
  return p.C.Event ? p.C.Event->MatchType() : 0;
}
bool DoublesEvent(const TRowPair& p) {
  return p.C.Event && p.C.Event->IsDoubles();
}
int32_t StageTypeOf(const TRowPair& p) {
  return p.C.Stage ? p.C.Stage->StageType : 0;
}
bool IsOneOf(int32_t value, std::initializer_list<int32_t> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// Adapters from the model's comparers to chain steps.
template <int32_t (*F)(const TEntry*, const TEntry*)>
int32_t Ent(const TRowPair& p) {
  return F(p.A, p.B);
}
template <int32_t (*F)(const TEntry*, const TEntry*, int32_t, int32_t)>
int32_t St(const TRowPair& p) {
  return F(p.A, p.B, StageTypeOf(p), p.C.ListTag);
}
template <int32_t (*F)(const TStageEntry*, const TStageEntry*)>
int32_t Sta(const TRowPair& p) {
  return F(p.SA, p.SB);
}
// A step that applies only to events of some match types; others compare equal.
template <TStep Step, int32_t... MatchTypes>
int32_t ForMatchTypes(const TRowPair& p) {
  return IsOneOf(MatchTypeOf(p), {MatchTypes...}) ? Step(p) : 0;
}
template <TStep Doubles, TStep Singles>
int32_t ByDoubles(const TRowPair& p) {
  return DoublesEvent(p) ? Doubles(p) : Singles(p);
}
template <TStep Step>
int32_t Reversed(const TRowPair& p) {
  return -Step(p);
}

using L = TEntryList;
constexpr TStep Name = &Ent<CompareEntriesByName>;
constexpr TStep Country = &Ent<CompareEntriesByCountry>;
constexpr TStep SeedTB = &Sta<CompareStageEntriesBySeedTB>;
constexpr TStep Seed = &Sta<CompareStageEntriesBySeed>;
constexpr TStep StatusOrder = &Sta<CompareStageEntriesByStatusOrder>;
constexpr TStep AcceptTB = &Ent<L::CompareAcceptTB>;
constexpr TStep SignedIn = &St<L::CompareSignedIn>;
constexpr TStep LostInRound = &Reversed<&Ent<L::CompareLostInRound>>;

int32_t ProAccept(const TRowPair& p) {
  switch (MatchTypeOf(p)) {
    case 1:
      return St<L::CompareAcceptMethodMS>(p);
    case 2:
      return St<L::CompareAcceptMethodWS>(p);
    case 3:
      return St<L::CompareAcceptMethodMD>(p);
    case 4:
      return St<L::CompareAcceptMethodWD>(p);
    default:
      return 0;
  }
}
int32_t JuniorAccept(const TRowPair& p) {
  const int32_t mt = MatchTypeOf(p);
  if (IsOneOf(mt, {1, 2, 11, 12}))
    return St<L::CompareJuniorAcceptMethod>(p);
  return IsOneOf(mt, {3, 4, 13, 14}) ? St<L::CompareJuniorAcceptMethodDoubles>(p) : 0;
}
int32_t RegionalAccept(const TRowPair& p) {
  const int32_t mt = MatchTypeOf(p);
  if (IsOneOf(mt, {1, 2, 11, 12}))
    return St<L::CompareMalvoriAcceptMethod>(p);
  return IsOneOf(mt, {3, 4, 13, 14}) ? St<L::CompareMalvoriAcceptMethodDoubles>(p) : 0;
}
int32_t SeniorAccept(const TRowPair& p) {
  const int32_t mt = MatchTypeOf(p);
  if (IsOneOf(mt, {1, 2, 11, 12}))
    return L::CompareSeniorAcceptMethod(p.A, p.B);
  return IsOneOf(mt, {3, 4, 5, 13, 14}) ? L::CompareSeniorAcceptMethodDoubles(p.A, p.B) : 0;
}
int32_t WheelchairAccept(const TRowPair& p) {
  const int32_t mt = MatchTypeOf(p);
  if (IsOneOf(mt, {1, 2, 11, 12}))
    return L::CompareWheelsAcceptMethod(p.A, p.B);
  return IsOneOf(mt, {3, 4, 5, 13, 14}) ? L::CompareWheelsAcceptMethodDoubles(p.A, p.B) : 0;
}
int32_t BeachAccept(const TRowPair& p) {
  const int32_t mt = MatchTypeOf(p);
  if (IsOneOf(mt, {1, 2, 11, 12}))
    return St<L::CompareBeachAcceptMethod>(p);
  return IsOneOf(mt, {3, 4, 5, 13, 14}) ? St<L::CompareBeachAcceptMethodDoubles>(p) : 0;
}
constexpr TStep BeachAcceptByEvent =
    &ByDoubles<&St<L::CompareBeachAcceptMethodDoubles>, &St<L::CompareBeachAcceptMethod>>;

// Only a qualifying list breaks professional seed ties by the status order.
int32_t QualifyingStatusOrder(const TRowPair& p) {
  return StageTypeOf(p) == 2 ? StatusOrder(p) : 0;
}

// A key that puts the larger value first.
template <int32_t (*Key)(const TEntry*, const TEntryRowContext&)>
int32_t HigherFirst(const TRowPair& p) {
  return CompareInt(Key(p.B, p.C), Key(p.A, p.C));
}
int32_t ProfessionalLuckyLoserClass(const TEntry* entry, const TEntryRowContext& c) {
  if (c.Event && c.Event->IsDoubles())
    return entry->CombinedRanking() >= 1 ? 1 : 0;
  const TPlayer* player = entry->Player1();
  if (player && player->ProRanking1 != 0)
    return 2;
  return player && player->Ranking1 != 0 ? 1 : 0;
}
int32_t JuniorRanked(const TEntry* entry, const TEntryRowContext& c) {
  if (c.Event && c.Event->IsDoubles()) {
    const int32_t group = entry->CombinedJuniorRankingGroup();
    return group >= 1 && group <= 998 ? 1 : 0;
  }
  const TPlayer* player = entry->Player1();
  const int32_t ranking = player ? player->VirtualSeedRanking(c.Event) : 0;
  return ranking >= 1 && ranking <= 999998 ? 1 : 0;
}
int32_t RegionalRanked(const TEntry* entry, const TEntryRowContext& c) {
  if (c.Event && c.Event->IsDoubles())
    return entry->CombinedRankingJunior() >= 1 ? 1 : 0;
  const TPlayer* player = entry->Player1();
  return player && player->EventRanking(c.Event) >= 1 ? 1 : 0;
}
int32_t WheelchairRanked(const TEntry* entry, const TEntryRowContext& c) {
  if (c.Event && c.Event->IsDoubles()) {
    const int32_t group = entry->CombinedJuniorRankingGroup();
    return group >= 1 && group <= 998 ? 1 : 0;
  }
  const TPlayer* player = entry->Player1();
  return player && player->EventRanking(c.Event) >= 1 ? 1 : 0;
}
int32_t PlayersWithPoints(const TEntry* entry, const TEntryRowContext& c) {
  int32_t count = 0;
  for (const TPlayer* player : {entry->Player1(), entry->Player2()})
    count += player && player->EventPoints(c.Event) > 0 ? 1 : 0;
  return count;
}
int32_t CombinedRankingJunior(const TRowPair& p) {
  return CompareInt(p.A->CombinedRankingJunior(), p.B->CombinedRankingJunior());
}

int32_t SeniorSeedPoints(const TRowPair& p) {
  const int32_t mt = MatchTypeOf(p);
  if (IsOneOf(mt, {1, 2, 11, 12})) {
    for (TStep step : {&Ent<L::CompareSeedPointsSenior>, &Ent<CompareEntriesByRanking>, &Ent<L::CompareAgeGroup>,
                       &Ent<L::CompareSeedRankingSenior>})
      if (const int32_t result = step(p))
        return result;
    return 0;
  }
  return IsOneOf(mt, {3, 4, 5, 13, 14}) ? L::CompareSeedPointsSeniorDoubles(p.A, p.B) : 0;
}
int32_t WheelchairSeedRank(const TRowPair& p) {
  const int32_t mt = MatchTypeOf(p);
  if (IsOneOf(mt, {1, 2, 7, 11, 12, 101}))
    return L::CompareSeedRankWheel(p.A, p.B);
  return IsOneOf(mt, {3, 4, 13, 14, 17, 102}) ? L::CompareSeedRankWheelDoubles(p.A, p.B) : 0;
}

// One row of an edition's table: the columns it serves and its chain.
struct TRowRule {
  std::initializer_list<int32_t> Columns;
  std::initializer_list<TStep> Chain;
};

// Acceptance order of the entry lists: QOR order, accept type, accept position.
#define JX_ORDER &Ent<L::CompareQOROrder>, &Ent<L::CompareAcceptType>, &Ent<L::CompareAcceptPosition>

// clang-format off
const TRowRule GeneralRules[] = {
    {{1, 2, 3, 4, 57, 70, 93, 98}, {Name}},
    {{7}, {&Ent<L::CompareMemberID>}},
    {{9}, {&Ent<CompareEntriesByLevel>}},
    {{10}, {&Ent<CompareEntriesByRating>, &Ent<CompareEntriesByRanking>}},
    {{11}, {&Ent<CompareEntriesByRanking>, &Ent<CompareEntriesByRating>}},
    {{12}, {&Ent<CompareEntriesByPoints>, &Ent<CompareEntriesByRanking>}},
    {{13}, {&Ent<L::CompareGender>}},
    {{14}, {&Ent<L::CompareDOB>}},
    {{15}, {&Ent<CompareEntriesByClub>}},
    {{16}, {&Ent<CompareEntriesByDistrict>}},
    {{17}, {&Ent<CompareEntriesByState>}},
    {{19}, {Country}},
    {{20}, {&Ent<CompareEntriesByEntryDate>}},
    {{22}, {SignedIn}},
    {{24, 29}, {JX_ORDER}},
    {{26}, {&Ent<L::CompareNationalRanking>}},
    {{27}, {&Ent<L::CompareAcceptanceRanking>}},
    {{28}, {&St<L::CompareAcceptMethodMS>}},
    {{40}, {&Ent<L::CompareCombinedRanking>, &Ent<L::CompareBestSinglesRanking>}},
    {{47}, {&Ent<L::CompareSignedInConsolation>}},
    {{49}, {&Ent<L::CompareWeight>}},
    {{59}, {&Ent<CompareEntriesByCounty>}},
    {{62}, {&Ent<L::CompareSeedRankingQORJunior>}},
    {{63}, {&Ent<L::CompareSeedRankingQORPro>}},
    {{81}, {&Ent<L::CompareNumMatches>}},
    {{82}, {&Ent<L::CompareNumWins>}},
    {{84}, {&Ent<CompareEntriesByRating>, &Ent<L::CompareRecentForm>}},
    {{91}, {&Ent<L::CompareRGJUAK>}},
    {{92}, {&Ent<L::CompareRGSEN>}},
    {{115, 116}, {&Ent<CompareEntriesByZRP>}},
    {{117}, {&Ent<CompareEntriesByUTRStatus>, &Ent<CompareEntriesByUTR>}},
    {{119}, {&Ent<CompareEntriesByColorBallRating>}},
    {{120, 121, 122, 123}, {&Ent<CompareEntriesByMatchPercentage>, &Ent<CompareEntriesBySetPercentage>,
                            &Ent<CompareEntriesByGamePercentage>}},
    {{202}, {Seed, &Ent<CompareEntriesByRating>, &Ent<CompareEntriesByRanking>, Name}},
    {{203}, {&Sta<CompareStageEntriesByStatus>, Name}},
    {{209}, {&Ent<L::CompareReserve>, Name}},
};

const TRowRule ProfessionalRules[] = {
    {{1, 3, 4, 57, 70, 93}, {Name}},
    {{11, 25, 43, 109, 202}, {&ByDoubles<&Ent<L::CompareSeedRankingPROQorDoubles>, &Ent<L::CompareSeedRankingPROQor>>,
                              SeedTB, QualifyingStatusOrder, Name, Country}},
    {{13}, {&Ent<L::CompareGender>}},
    {{14}, {&Ent<L::CompareDOB>}},
    {{19}, {Country}},
    {{22, 24, 26, 27, 28, 33, 38, 39, 40, 42, 44, 45, 46, 64, 65, 68, 69, 110, 111, 115, 210}, {ProAccept}},
    {{29}, {JX_ORDER}},
    {{201}, {&Sta<CompareStageEntriesByChip>}},
    {{203, 207, 208}, {StatusOrder, ProAccept, Name}},
    {{205, 206}, {LostInRound, &HigherFirst<ProfessionalLuckyLoserClass>, SeedTB, Name}},
};

const TRowRule JuniorRules[] = {
    {{1, 3, 4, 57, 70, 93}, {Name}},
    {{14}, {&Ent<L::CompareDOB>}},
    {{19}, {Country}},
    {{22, 24, 34, 47, 60, 61, 64, 65, 66, 68, 69}, {JuniorAccept}},
    {{25, 62, 63, 202}, {&ByDoubles<&Ent<L::CompareVirtualJuniorDoublesSeedRanking>, &Ent<L::CompareSeedRankingJunior>>,
                         SeedTB, Name, Country}},
    {{29}, {JX_ORDER}},
    {{203, 207, 208}, {StatusOrder, JuniorAccept, AcceptTB, SignedIn, &Ent<L::CompareAcceptRankingJunior>,
                       &Ent<L::CompareAcceptRankingPro>, Name}},
    {{205, 206}, {LostInRound, &HigherFirst<JuniorRanked>, SeedTB, Name}},
};

const TRowRule RegionalRules[] = {
    {{1, 4, 7, 57, 70, 93}, {Name}},
    {{14}, {&Ent<L::CompareDOB>}},
    {{19}, {Country}},
    {{22, 24, 26, 34, 47, 48, 60, 61, 64, 65, 66, 68, 69}, {RegionalAccept}},
    {{25, 43, 62, 63, 202}, {Seed, &ByDoubles<&Ent<L::CompareJuniorDoublesSeedRanking>, &Ent<L::CompareSeedRankingJunior>>,
                             SeedTB, Name, Country}},
    {{29}, {JX_ORDER}},
    {{203, 208}, {StatusOrder, JuniorAccept, AcceptTB, SignedIn, &Ent<L::CompareAcceptRankingJunior>,
                  &Ent<L::CompareAcceptRankingPro>, Name}},
    {{207}, {StatusOrder, JuniorAccept, AcceptTB, SignedIn, CombinedRankingJunior, Name}},
    {{205, 206}, {&Ent<L::CompareLostInRound>, &HigherFirst<RegionalRanked>, SeedTB, Name}},
};

const TRowRule SeniorRules[] = {
    {{1, 3, 4, 57, 70, 93}, {Name}},
    {{14}, {&Ent<L::CompareDOB>}},
    {{19}, {Country}},
    {{22, 24, 47, 71, 72}, {SeniorAccept}},
    {{25, 73, 74, 75, 76, 77, 202}, {Seed, SeniorSeedPoints, SeedTB, Name, Country}},
    {{29}, {JX_ORDER}},
    {{83}, {&Ent<L::CompareAgeGroup>}},
    {{203}, {StatusOrder, SeniorAccept, AcceptTB, SignedIn, &Ent<L::CompareAcceptRankingJunior>,
             &Ent<L::CompareAcceptRankingPro>, Name}},
    {{205, 206}, {LostInRound, &ByDoubles<&Ent<L::CompareSeedPointsSeniorDoubles>, &Ent<L::CompareSeedPointsSenior>>,
                  SeedTB, Name}},
    {{207, 208}, {StatusOrder, SeniorAccept, AcceptTB, SignedIn, Name}},
};

// Sign-in and accept-method columns sort by the wheelchair acceptance comparers.
const TRowRule WheelchairRules[] = {
    {{1, 3, 4, 57, 70, 93}, {Name}},
    {{14}, {&Ent<L::CompareDOB>}},
    {{19}, {Country}},
    {{22, 24, 47, 71, 72}, {WheelchairAccept}},
    {{25, 73, 74, 87, 105, 202}, {WheelchairSeedRank, SeedTB, Name, Country}},
    {{29}, {JX_ORDER}},
    {{89}, {&Ent<L::CompareQuad>, Name}},
    {{203, 207, 208}, {StatusOrder, WheelchairAccept, AcceptTB, SignedIn, Name}},
    {{205, 206}, {LostInRound, &HigherFirst<WheelchairRanked>, SeedTB, Name}},
};

const TRowRule BeachRules[] = {
    {{1, 3, 4, 57, 70, 93}, {Name}},
    {{11, 12, 25, 202}, {&ForMatchTypes<&Ent<L::CompareSeedRankBeachDoubles>, 3, 4, 5, 13, 14, 17, 102>, SeedTB, Name,
                         Country}},
    {{14}, {&Ent<L::CompareDOB>}},
    {{19}, {Country}},
    {{22, 24, 28, 47}, {BeachAcceptByEvent}},
    {{29}, {JX_ORDER}},
    {{41}, {JX_ORDER, &ForMatchTypes<&Ent<L::CompareSeedRankBeachDoubles>, 3, 4, 13, 14, 17, 102>, SeedTB, Name,
            Country}},
    {{203, 207, 208}, {StatusOrder, BeachAccept, AcceptTB, SignedIn, Name}},
    {{205, 206}, {LostInRound, &HigherFirst<PlayersWithPoints>, SeedTB, Name}},
};
// clang-format on
#undef JX_ORDER

template <size_t N>
const TRowRule* FindRule(const TRowRule (&rules)[N], int32_t columnId) {
  for (const TRowRule& rule : rules)
    if (IsOneOf(columnId, rule.Columns))
      return &rule;
  return nullptr;
}

const TRowRule* RuleOf(int edition, int32_t columnId) {
  switch (edition) {
    case edRERUD:
      return FindRule(ProfessionalRules, columnId);
    case edDEZURA:
      return FindRule(JuniorRules, columnId);
    case edMVJX:
      return FindRule(RegionalRules, columnId);
    case edRUREDI:
      return FindRule(SeniorRules, columnId);
    case edZIVOVA:
      return FindRule(WheelchairRules, columnId);
    case edRURODE:
      return FindRule(BeachRules, columnId);
    default:
      return FindRule(GeneralRules, columnId);
  }
}

const TStageEntry* StageEntryOf(const TEntry* entry, const TStage* stage) {
  return stage ? entry->StageEntries().FindStage(stage) : nullptr;
}

}  // namespace

int32_t CompareEntryRows(const TEntry* a, const TEntry* b, int32_t columnId, const TEntryRowContext& context) {
  if (!a || !b || !context.Event)
    return 0;
  const TRowRule* rule = RuleOf(context.Edition, columnId);
  if (!rule)
    return 0;
  const TRowPair pair{a, b, StageEntryOf(a, context.Stage), StageEntryOf(b, context.Stage), context};
  for (TStep step : rule->Chain)
    if (const int32_t result = step(pair))
      return result;
  return 0;
}

bool HasEntryRowRule(int edition, int32_t columnId) {
  return RuleOf(edition, columnId) != nullptr;
}

void SortEntryRows(std::vector<TEntry*>& rows, int32_t columnId, bool ascending, const TEntryRowContext& context) {
  if (!HasEntryRowRule(context.Edition, columnId)) {
    if (context.Edition == edMVJX)
      WriteLog(LoadStr(str::entryrows::NotHandled) + QString::number(columnId));
    return;
  }
  std::stable_sort(rows.begin(), rows.end(), [&](const TEntry* a, const TEntry* b) {
    const int32_t result = CompareEntryRows(a, b, columnId, context);
    return ascending ? result < 0 : result > 0;
  });
}

QString EntrySortKeyText(int edition, int32_t columnId) {
  const bool federation = edition == edRERUD || edition == edDEZURA || edition == edMVJX || edition == edRUREDI ||
                          edition == edZIVOVA || edition == edRURODE;
  if (!federation)
    return {};
  namespace s = str::entryrows;
  const bool beach = edition == edRURODE;
  const int32_t c = columnId;
  if (IsOneOf(c, {1, 3, 4, 57, 70, 93}))
    return LoadStr(s::Name);
  if (IsOneOf(c, {11, 12, 25, 43, 62, 63, 73, 74, 75, 76, 77, 87, 88, 105, 109, 202}))
    return LoadStr(beach ? s::SeedRankingPoints : s::SeedRanking);
  if (c == 14)
    return LoadStr(s::DateOfBirth);
  if (c == 19)
    return LoadStr(s::Nationality);
  if (IsOneOf(c, {22, 24, 26, 27, 28, 33, 34, 38, 39, 40, 42, 44, 45, 46, 47, 60, 61, 64, 65, 66, 68, 69, 71, 72, 85, 86,
                  110, 111, 115, 210}))
    return LoadStr(beach ? s::AcceptMethodPoints : s::AcceptMethod);
  if (c == 29)
    return LoadStr(edition == edMVJX ? s::Order : s::QOROrder);
  if (c == 89)
    return LoadStr(s::Quad);
  if (c == 201)
    return LoadStr(s::ChipNumber);
  if (IsOneOf(c, {203, 207, 208}))
    return LoadStr(s::DrawStatus);
  if (IsOneOf(c, {205, 206}))
    return LoadStr(s::LuckyLoser);
  return {};
}
