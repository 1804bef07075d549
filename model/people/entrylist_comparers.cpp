#include "model/people/entrylist.h"

#include "foundation/textutils.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/keycompare.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/district.h"
#include "model/people/entry.h"
#include "model/people/entryparts.h"
#include "model/people/player.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/playerutr.h"

#include <algorithm>

namespace {
using entryparts::EventOf;
using entryparts::P1;
using entryparts::P2;

bool IsDoublesEvent(const TEvent* event) {
  return event && event->IsDoubles();
}

int32_t CompareText(const QString& a, const QString& b) {
  return CompareTextAZ(a, b);
}

// A missing value counts as `missing` before comparing, so it sorts last ascending.
int64_t Or(int64_t value, int64_t missing) {
  return value == 0 ? missing : value;
}

// Each entry's first code is player 1's, the second player 2's; they swap when the second
// sorts before the first by plain code units, so that a pair sorts under its lower code.
int32_t ComparePairCodes(const QString& a1, const QString& a2, const QString& b1, const QString& b2) {
  auto ordered = [](QString first, QString second) {
    if (!second.isEmpty() && second < first)
      std::swap(first, second);
    return std::pair{first, second};
  };
  const auto [x1, x2] = ordered(a1, a2);
  const auto [y1, y2] = ordered(b1, b2);
  if (int32_t c = CompareText(x1, y1))
    return c;
  return CompareText(x2, y2);
}

QString CountryCode(const TPlayer* player) {
  return player && player->Country ? player->Country->Code : QString();
}
QString CountyCode(const TPlayer* player) {
  return player && player->County ? player->County->Code : QString();
}

int32_t SeasonAge(const TPlayer* player) {
  return player ? player->SeasonAge() : 0;
}

// The level id of one player, 99999 without player or level.
int64_t LevelID(const TPlayer* player, int32_t matchType) {
  const TPlayerLevel* level = player ? player->FindPlayerLevel(1, matchType) : nullptr;
  return level ? level->ID() : 99999;
}

int64_t PairLevel(const TEntry* entry, int32_t matchType) {
  return LevelID(P1(entry), matchType) + LevelID(P2(entry), matchType);
}

// The pair's better event ranking: player 2's only when it is set and better than player 1's,
// so a pair whose player 1 is unranked stays unranked.
int64_t BetterEventRanking(const TEntry* entry) {
  const TEvent* event = EventOf(entry);
  int64_t ranking = P1(entry) ? P1(entry)->EventRanking(event) : 0;
  if (const TPlayer* p2 = P2(entry)) {
    const int64_t second = p2->EventRanking(event);
    if (second != 0 && second < ranking)
      ranking = second;
  }
  return Or(ranking, 999999);
}
}  // namespace

// ---- unit-level entry comparers -------------------------------------------------------------------

int32_t CompareEntriesByEvent(const TEntry* a, const TEntry* b) {
  const TEvent* x = EventOf(a);
  const TEvent* y = EventOf(b);
  if (int32_t c = CompareInt(x ? x->SortOrder : 0, y ? y->SortOrder : 0))
    return c;
  return CompareInt(x ? x->ID() : 0, y ? y->ID() : 0);
}

int32_t CompareEntriesByName(const TEntry* a, const TEntry* b) {
  auto name = [](const TEntry* entry) {
    return P1(entry) ? RemoveDiacritics(P1(entry)->LFName()) : QString();
  };
  return CompareText(name(a), name(b));
}

int32_t CompareEntriesByPlayerID(const TEntry* a, const TEntry* b) {
  auto id = [](const TEntry* entry) {
    const int32_t first = P1(entry) ? P1(entry)->ID() : 0;
    return P2(entry) ? std::max(first, P2(entry)->ID()) : first;
  };
  return CompareInt(id(a), id(b));
}

namespace {
int32_t ComparePercentageColumn(const TEntry* a, const TEntry* b, int32_t column) {
  auto value = [column](const TEntry* entry) {
    return entry ? entry->GetFloatValue(column, P1(entry), nullptr) : 0.0;
  };
  return CompareFloat(value(b), value(a));
}
}  // namespace

int32_t CompareEntriesByMatchPercentage(const TEntry* a, const TEntry* b) {
  return ComparePercentageColumn(a, b, 121);
}

int32_t CompareEntriesBySetPercentage(const TEntry* a, const TEntry* b) {
  return ComparePercentageColumn(a, b, 122);
}

int32_t CompareEntriesByGamePercentage(const TEntry* a, const TEntry* b) {
  return ComparePercentageColumn(a, b, 123);
}

int32_t CompareEntriesByRating(const TEntry* a, const TEntry* b) {
  const TTournament* tournament = a ? a->Tournament() : nullptr;
  const int32_t c = CompareFloat(a ? a->Rating() : 0, b ? b->Rating() : 0);
  return tournament && tournament->RatingLowToHigh ? -c : c;
}

int32_t CompareEntriesByZRP(const TEntry* a, const TEntry* b) {
  if (int32_t c = CompareFloat(a ? a->ZRP() : 0, b ? b->ZRP() : 0))
    return c;
  return CompareInt(b ? b->ZRPConfidence() : 0, a ? a->ZRPConfidence() : 0);
}

int32_t CompareEntriesByColorBallRating(const TEntry* a, const TEntry* b) {
  auto value = [](const TEntry* entry) {
    const TPlayerUTR* utr = P1(entry) ? P1(entry)->PlayerUTR() : nullptr;
    return Or(utr ? utr->ColorBallRatingValue : 0, 99999);
  };
  return CompareInt(value(a), value(b));
}

int32_t CompareEntriesByUTR(const TEntry* a, const TEntry* b) {
  return CompareFloat(b ? b->UTR() : 0, a ? a->UTR() : 0);
}

int32_t UTRStatusClass(const TEntry* entry) {
  int32_t ones = 0, fours = 0;
  for (const TPlayer* player : {P1(entry), P2(entry)}) {
    if (!player)
      continue;
    const int32_t status = player->EventUTRStatus(EventOf(entry));
    ones += status == 1;
    fours += status == 4;
  }
  if (ones >= 2)
    return 1;
  if (ones == 1 && fours >= 1)
    return 2;
  if (fours >= 2)
    return 3;
  if (ones == 1)
    return 4;
  if (fours == 1)
    return 5;
  return 6;
}

int32_t CompareEntriesByUTRStatus(const TEntry* a, const TEntry* b) {
  return CompareInt(UTRStatusClass(a), UTRStatusClass(b));
}

int32_t CompareEntriesByRanking(const TEntry* a, const TEntry* b) {
  const int32_t ra = a ? a->Ranking() : 0;
  const int32_t rb = b ? b->Ranking() : 0;
  if (int32_t c = CompareInt(ra, rb))
    return c;
  if (!IsDoublesEvent(EventOf(a)))
    return 0;
  return CompareInt(BetterEventRanking(a), BetterEventRanking(b));
}

int32_t CompareEntriesByRandomTag(const TEntry* a, const TEntry* b) {
  return CompareInt(a ? a->RandomTag : 0, b ? b->RandomTag : 0);
}

int32_t CompareEntriesByRecentForm(const TEntry* a, const TEntry* b) {
  return CompareInt(b ? b->RecentForm : 0, a ? a->RecentForm : 0);
}

int32_t CompareEntriesByPoints(const TEntry* a, const TEntry* b) {
  return CompareFloat(b ? b->Points() : 0, a ? a->Points() : 0);
}

int32_t CompareEntriesBySinglesLevel(const TEntry* a, const TEntry* b) {
  return CompareInt(LevelID(P1(a), 1), LevelID(P1(b), 1));
}

int32_t CompareEntriesByDoublesLevel(const TEntry* a, const TEntry* b) {
  return CompareInt(PairLevel(a, 2), PairLevel(b, 2));
}

int32_t CompareEntriesByMixedLevel(const TEntry* a, const TEntry* b) {
  return CompareInt(PairLevel(a, 3), PairLevel(b, 3));
}

// The kind of level is decided on the first entry's event.
int32_t CompareEntriesByLevel(const TEntry* a, const TEntry* b) {
  const TEvent* event = EventOf(a);
  if (!IsDoublesEvent(event))
    return CompareEntriesBySinglesLevel(a, b);
  const TTournament* tournament = a->Tournament();
  if (tournament && tournament->UseMixedLevel && event->Gender == 3)
    return CompareEntriesByMixedLevel(a, b);
  return CompareEntriesByDoublesLevel(a, b);
}

int32_t CompareEntriesByClub(const TEntry* a, const TEntry* b) {
  auto name = [](const TEntry* entry) {
    const TClub* club = P1(entry) ? P1(entry)->Club() : nullptr;
    return club ? club->Name : QString();
  };
  return CompareText(name(a), name(b));
}

int32_t CompareEntriesByCounty(const TEntry* a, const TEntry* b) {
  return ComparePairCodes(CountyCode(P1(a)), CountyCode(P2(a)), CountyCode(P1(b)), CountyCode(P2(b)));
}

int32_t CompareEntriesByState(const TEntry* a, const TEntry* b) {
  auto state = [](const TEntry* entry) { return P1(entry) ? P1(entry)->State : QString(); };
  return CompareText(state(a), state(b));
}

int32_t CompareEntriesByDistrict(const TEntry* a, const TEntry* b) {
  auto name = [](const TEntry* entry) {
    const TClub* club = P1(entry) ? P1(entry)->Club() : nullptr;
    const TDistrict* district = club ? club->District() : nullptr;
    return district ? district->Name : QString();
  };
  return CompareText(name(a), name(b));
}

int32_t CompareEntriesByCountry(const TEntry* a, const TEntry* b) {
  return ComparePairCodes(CountryCode(P1(a)), CountryCode(P2(a)), CountryCode(P1(b)), CountryCode(P2(b)));
}

int32_t CompareEntriesByEntryDate(const TEntry* a, const TEntry* b) {
  auto date = [](const TEntry* entry) {
    const TDateTime first = P1(entry) ? P1(entry)->entryDate : 0;
    return P2(entry) ? std::max(first, P2(entry)->entryDate) : first;
  };
  return CompareDateTime(date(a), date(b));
}

// ---- stage-entry comparers ------------------------------------------------------------------------

int32_t CompareStageEntriesBySeed(const TStageEntry* a, const TStageEntry* b) {
  if (!a || !b)
    return 0;
  if (int32_t c = CompareInt(Or(a->Seed1, 99999), Or(b->Seed1, 99999)))
    return c;
  return CompareInt(Or(a->Seed2, 99999), Or(b->Seed2, 99999));
}

int32_t CompareStageEntriesBySeedTB(const TStageEntry* a, const TStageEntry* b) {
  return a && b ? CompareInt(a->SeedTB, b->SeedTB) : 0;
}

int32_t CompareStageEntriesByChip(const TStageEntry* a, const TStageEntry* b) {
  return a && b ? CompareInt(Or(a->Chip, 99999), Or(b->Chip, 99999)) : 0;
}

int32_t CompareStageEntriesByStatus(const TStageEntry* a, const TStageEntry* b) {
  return a && b ? CompareInt(a->Status, b->Status) : 0;
}

int32_t CompareStageEntriesByStatusOrder(const TStageEntry* a, const TStageEntry* b) {
  return a && b ? CompareInt(StageEntryStatusOrder(a->Status), StageEntryStatusOrder(b->Status)) : 0;
}

int32_t StageEntryStatusOrder(int32_t status) {
  switch (status) {
    case 6:
      return 0;
    case 4:
    case 5:
    case 21:
    case 22:
      return 1;
    case 35:
      return 2;
    case 36:
      return 3;
    case 8:
    case 9:
    case 10:
      return 4;
    case 23:
    case 33:
      return 5;
    case 24:
    case 30:
    case 34:
      return 6;
    case 3:
      return 7;
    case 2:
    case 25:
      return 8;
    case 1:
      return 9;
    case 26:
      return 10;
    case 29:
      return 11;
    case 27:
      return 12;
    case 28:
      return 13;
    default:
      return 100;
  }
}

// ---- general member comparers ---------------------------------------------------------------------

int32_t TEntryList::CompareGender(const TEntry* a, const TEntry* b) {
  return CompareInt(P1(a) ? P1(a)->Gender : 0, P1(b) ? P1(b)->Gender : 0);
}

int32_t TEntryList::CompareEntryType(const TEntry* a, const TEntry* b) {
  return CompareInt(a ? a->EntryType : 0, b ? b->EntryType : 0);
}

// The younger partner's date of birth.
int32_t TEntryList::CompareDOB(const TEntry* a, const TEntry* b) {
  auto date = [](const TEntry* entry) {
    const TDateTime first = P1(entry) ? P1(entry)->DateOfBirth : 0;
    return P2(entry) ? std::max(first, P2(entry)->DateOfBirth) : first;
  };
  return CompareDateTime(date(a), date(b));
}

int32_t TEntryList::CompareNotAvailable(const TEntry* a, const TEntry* b) {
  auto value = [](const TEntry* entry) { return entry ? entry->NotAvailablePercentage(0) : 0; };
  return CompareInt(value(a), value(b));
}

int32_t TEntryList::CompareNumEvents(const TEntry* a, const TEntry* b) {
  auto count = [](const TEntry* entry) {
    return (P1(entry) ? P1(entry)->Entries().Count() : 0) + (P2(entry) ? P2(entry)->Entries().Count() : 0);
  };
  return CompareInt(count(a), count(b));
}

int32_t TEntryList::CompareRandom(const TEntry* a, const TEntry* b) {
  return CompareEntriesByRandomTag(a, b);
}

int32_t TEntryList::CompareMemberID(const TEntry* a, const TEntry* b) {
  return CompareText(P1(a) ? P1(a)->MemberID : QString(), P1(b) ? P1(b)->MemberID : QString());
}

// The rating in its own direction, whatever the tournament's rating order.
int32_t TEntryList::CompareLTAPseudoRating(const TEntry* a, const TEntry* b) {
  return CompareFloat(a ? a->Rating() : 0, b ? b->Rating() : 0);
}

int32_t TEntryList::CompareAvgRating(const TEntry* a, const TEntry* b) {
  return CompareFloat(a ? a->AvgRating() : 0, b ? b->AvgRating() : 0);
}

int32_t TEntryList::CompareRecentForm(const TEntry* a, const TEntry* b) {
  return CompareEntriesByRecentForm(a, b);
}

int32_t TEntryList::CompareTeamRating(const TEntry* a, const TEntry* b) {
  return CompareFloat(a ? a->TeamRating() : 0, b ? b->TeamRating() : 0);
}

bool TEntryList::InOwnAgeGroup(const TEntry* entry, const TEvent* event) {
  if (!event)
    return true;
  const int32_t maxAge = event->MaxAge >= 20 ? 0 : event->MaxAge;
  const int32_t a1 = SeasonAge(P1(entry));
  const int32_t a2 = event->IsDoubles() ? SeasonAge(P2(entry)) : a1;
  auto both = [a1, a2](int32_t low, int32_t high) {
    return a1 >= low && a1 <= high && a2 >= low && a2 <= high;
  };
  switch (maxAge) {
    case 0:
      return a1 >= 19 && a2 >= 19;
    case 8:
      return a1 <= 8 && a2 <= 8;
    case 9:
      return both(9, 9);
    case 10:
      return both(10, 10);
    case 12:
      return both(11, 12);
    case 14:
      return both(13, 14);
    case 16:
      return both(15, 16);
    case 18:
      return both(17, 18);
    default:
      return true;
  }
}

int32_t TEntryList::CompareOwnAgeGroup(const TEntry* a, const TEntry* b) {
  const TEvent* event = EventOf(a);
  return -CompareBooleans(InOwnAgeGroup(a, event), InOwnAgeGroup(b, event));
}

int32_t TEntryList::CompareReserve(const TEntry* a, const TEntry* b) {
  return CompareInt(Or(a ? a->Reserve : 0, 999), Or(b ? b->Reserve : 0, 999));
}

int32_t TEntryList::CompareRGJUAK(const TEntry* a, const TEntry* b) {
  return CompareInt(Or(P1(a) ? P1(a)->DTBRGJUAK : 0, 999999), Or(P1(b) ? P1(b)->DTBRGJUAK : 0, 999999));
}

int32_t TEntryList::CompareRGSEN(const TEntry* a, const TEntry* b) {
  return CompareInt(Or(P1(a) ? P1(a)->DTBRGSEN : 0, 999999), Or(P1(b) ? P1(b)->DTBRGSEN : 0, 999999));
}

int32_t TEntryList::CompareNumWins(const TEntry* a, const TEntry* b) {
  return CompareInt(P1(a) ? P1(a)->NumWins : 0, P1(b) ? P1(b)->NumWins : 0);
}

int32_t TEntryList::CompareNumMatches(const TEntry* a, const TEntry* b) {
  return CompareInt(P1(a) ? P1(a)->NumMatches : 0, P1(b) ? P1(b)->NumMatches : 0);
}

int32_t TEntryList::CompareWeight(const TEntry* a, const TEntry* b) {
  return CompareFloat(P1(a) ? P1(a)->CurrentWeight() : 0, P1(b) ? P1(b)->CurrentWeight() : 0);
}

int32_t TEntryList::CompareStagetype(const TEntry* a, const TEntry* b) {
  auto rank = [](const TEntry* entry) {
    const TStageEntry* first = entry ? entry->StageEntries().First() : nullptr;
    const TStage* stage = first ? first->Stage() : nullptr;
    switch (stage ? stage->StageType : 0) {
      case 1:
        return 1;
      case 2:
        return 2;
      case 4:
        return 3;
      case 9998:
        return 98;
      case 9999:
        return 99;
      default:
        return 999;
    }
  };
  return CompareInt(rank(a), rank(b));
}

int32_t TEntryList::CompareFinalPosition(const TEntry* a, const TEntry* b) {
  if (int32_t c = CompareInt(a ? a->Position2 : 0, b ? b->Position2 : 0))
    return c;
  return CompareInt(a ? a->Position1 : 0, b ? b->Position1 : 0);
}

int32_t TEntryList::CompareAcceptTB(const TEntry* a, const TEntry* b) {
  return CompareInt(a ? a->AcceptTieBreak : 0, b ? b->AcceptTieBreak : 0);
}

namespace {
int32_t CompareNational(const TEntry* a, const TEntry* b, int32_t TPlayer::*ranking) {
  auto code = [](const TEntry* entry) {
    const TCountry* country = P1(entry) ? P1(entry)->RankingCountry : nullptr;
    return country ? country->Code : QStringLiteral("ZZZ");
  };
  if (int32_t c = CompareText(code(a), code(b)))
    return c;
  auto value = [ranking](const TEntry* entry) { return Or(P1(entry) ? P1(entry)->*ranking : 0, 999999); };
  return CompareInt(value(a), value(b));
}
}  // namespace

int32_t TEntryList::CompareNationalRanking(const TEntry* a, const TEntry* b) {
  return CompareNational(a, b, &TPlayer::NationalRanking);
}

int32_t TEntryList::CompareAcceptNationalRanking(const TEntry* a, const TEntry* b) {
  return CompareNational(a, b, &TPlayer::AcceptNationalRanking);
}
