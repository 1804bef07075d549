#include "model/people/entrylist.h"

#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/keycompare.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/entryparts.h"
#include "model/people/player.h"
#include "model/rankings/rankinggroups.h"

#include <algorithm>

// The acceptance, sign-in and ranking comparers of the federation editions. Each reads the
// edition on every call, so one list sorts differently in different editions.

namespace {
using entryparts::EventOf;
using entryparts::P1;
using entryparts::P2;

int64_t Or999999(int64_t value) {
  return value == 0 ? 999999 : value;
}

// An entry without an acceptance method sorts after every method.
int32_t CompareMethods(QString a, QString b) {
  if (a.isEmpty())
    a = QStringLiteral("zzzz");
  if (b.isEmpty())
    b = QStringLiteral("zzzz");
  return CompareTextAZ(a, b);
}

// Ascending by one ranking per entry, an unranked entry last.
template <class Key>
int32_t CompareRankings(const TEntry* a, const TEntry* b, Key key) {
  return CompareInt(Or999999(a ? key(a) : 0), Or999999(b ? key(b) : 0));
}

template <class Key>
int32_t ComparePlayer1Rankings(const TEntry* a, const TEntry* b, Key key) {
  auto value = [&key](const TEntry* entry) -> int64_t { return P1(entry) ? key(P1(entry)) : 0; };
  return CompareInt(Or999999(value(a)), Or999999(value(b)));
}

bool BothEntered(const TEntry* a, const TEntry* b) {
  return a && b && a->Entered && b->Entered;
}
bool BothSignedIn(const TEntry* a, const TEntry* b, int32_t state) {
  return a && b && a->SignedIn == state && b->SignedIn == state;
}

int32_t SignedInRank(int32_t state, int32_t stageType) {
  if (state == 3)
    return Edition() == edMVJX && stageType == 1 ? 5 : 1;
  if (state >= 1 && state <= 14)
    return 5;
  return 10;
}

int32_t JuniorMethodRank(const QString& method) {
  static const char16_t* const order[] = {u"bM", u"A", u"bQ", u"C", u"D", u"E", u"F"};
  for (int32_t i = 0; i < 7; ++i)
    if (SameTextAZ(method, QStringView(order[i])))
      return i + 1;
  return 99;
}

// The letter steps of the professional singles acceptance: both methods equal one letter.
using TEntryComparer = int32_t (*)(const TEntry*, const TEntry*);
struct TLetterStep {
  const char* Letter;
  TEntryComparer Compare;
};

int32_t ProSinglesAccept(const TEntry* a, const TEntry* b, int32_t stageType, int32_t entryListType,
                         std::initializer_list<TLetterStep> letters) {
  int32_t r = 0;
  if (stageType == 2) {
    r = TEntryList::CompareSignedIn(a, b, stageType, entryListType);
    if (!r && BothSignedIn(a, b, 0))
      r = TEntryList::CompareHasOSWC(a, b);
    if (!r && BothSignedIn(a, b, 3))
      r = CompareEntriesByRanking(a, b);
    if (!r)
      r = TEntryList::CompareQAcceptMethod(a, b);
    if (!r && BothEntered(a, b))
      r = TEntryList::CompareQOROrder(a, b);
  } else {
    r = TEntryList::CompareAcceptMethod(a, b);
    if (!r && stageType == 9998 && BothEntered(a, b))
      r = TEntryList::CompareQOROrder(a, b);
  }
  if (!r && a && b) {
    const QString method = a->AcceptMethod(stageType);
    if (method == b->AcceptMethod(stageType))
      for (const TLetterStep& step : letters)
        if (method == QLatin1String(step.Letter)) {
          r = step.Compare(a, b);
          break;
        }
  }
  if (!r)
    r = TEntryList::CompareAcceptTB(a, b);
  if (!r)
    r = TEntryList::CompareNationalRanking(a, b);
  if (!r)
    r = TEntryList::CompareAcceptType(a, b);
  return r;
}

int32_t ProDoublesAccept(const TEntry* a, const TEntry* b, int32_t stageType) {
  int32_t r = stageType == 2 ? TEntryList::CompareQAcceptMethod(a, b) : TEntryList::CompareAcceptMethod(a, b);
  if (!r)
    r = TEntryList::CompareBestPro_or_QORRanking(a, b);
  if (!r)
    r = TEntryList::CompareBestDoublesAcceptRanking(a, b);
  if (!r)
    r = TEntryList::CompareAcceptTB(a, b);
  return r;
}

double SeniorDoublesPoints(const TEntry* entry, int32_t& withPoints) {
  double sum = 0;
  withPoints = 0;
  for (const TPlayer* player : {P1(entry), P2(entry)})
    if (player) {
      const double points = player->SeniorSeedPointsDoubles(EventOf(entry));
      sum += points;
      withPoints += points > 0;
    }
  return sum;
}
}  // namespace

// ---- basic acceptance keys --------------------------------------------------------------------------

int32_t TEntryList::CompareAcceptType(const TEntry* a, const TEntry* b) {
  auto key = [](const TEntry* entry) {
    switch (entry ? entry->AcceptType : 0) {
      case 0:
        return 99;
      case 5:
        return 2;
      case 6:
      case 7:
        return 3;
      default:
        return entry->AcceptType;
    }
  };
  return CompareInt(key(a), key(b));
}

int32_t TEntryList::CompareAcceptTypeMalvoriImport(const TEntry* a, const TEntry* b) {
  auto key = [](const TEntry* entry) {
    switch (entry ? entry->AcceptType : 0) {
      case 2:
        return 2;
      case 3:
        return 12;
      case 5:
        return 1;
      case 6:
      case 7:
        return 11;
      default:
        return 0;
    }
  };
  return CompareInt(key(a), key(b));
}

// On-site entries keep no place in the acceptance order: two of them are equal.
int32_t TEntryList::CompareAcceptPosition(const TEntry* a, const TEntry* b) {
  auto onSite = [](const TEntry* entry) {
    return entry && (entry->AcceptType == 4 || entry->AcceptType == 11);
  };
  if (onSite(a) && onSite(b))
    return 0;
  auto key = [](const TEntry* entry) {
    return entry && entry->AcceptPosition != 0 ? entry->AcceptPosition : 99999;
  };
  return CompareInt(key(a), key(b));
}

int32_t TEntryList::CompareHasOSWC(const TEntry* a, const TEntry* b) {
  auto key = [](const TEntry* entry) { return entry && entry->AcceptType == 11 ? 1 : 999; };
  return CompareInt(key(a), key(b));
}

int32_t TEntryList::CompareQOROrder(const TEntry* a, const TEntry* b) {
  auto key = [](const TEntry* entry) { return entry && entry->QOROrder != 0 ? entry->QOROrder : 99999; };
  return CompareInt(key(a), key(b));
}

int32_t TEntryList::CompareEntered(const TEntry* a, const TEntry* b) {
  return CompareBooleans(a && a->Entered, b && b->Entered);
}

int32_t TEntryList::CompareQuad(const TEntry* a, const TEntry* b) {
  return CompareBooleans(P1(a) && P1(a)->QuadPlayer, P1(b) && P1(b)->QuadPlayer);
}

int32_t TEntryList::CompareSignedIn(const TEntry* a, const TEntry* b, int32_t stageType, int32_t) {
  return CompareInt(SignedInRank(a ? a->SignedIn : 0, stageType),
                    SignedInRank(b ? b->SignedIn : 0, stageType));
}

int32_t TEntryList::CompareSignedInConsolation(const TEntry* a, const TEntry* b) {
  auto rank = [](const TEntry* entry) {
    switch (entry ? entry->SignedInConsolation : 0) {
      case 3:
        return 1;
      case 1:
      case 2:
      case 4:
      case 5:
        return 5;
      default:
        return 10;
    }
  };
  return CompareInt(rank(a), rank(b));
}

int32_t TEntryList::CompareAcceptMethod(const TEntry* a, const TEntry* b) {
  return CompareMethods(a ? a->AcceptMethod(1) : QString(), b ? b->AcceptMethod(1) : QString());
}

int32_t TEntryList::CompareQAcceptMethod(const TEntry* a, const TEntry* b) {
  return CompareMethods(a ? a->AcceptMethod(2) : QString(), b ? b->AcceptMethod(2) : QString());
}

int32_t TEntryList::CompareLostInRound(const TEntry* a, const TEntry* b) {
  auto key = [](const TEntry* entry) {
    const int32_t round = entry ? entry->GetIntegerValue(205, nullptr, nullptr) : -1;
    return round == -1 ? 99999 : round;
  };
  return CompareInt(key(a), key(b));
}

int32_t TEntryList::CompareAgeGroup(const TEntry* a, const TEntry* b) {
  auto group = [](const TEntry* entry) {
    const TPlayer* player = P1(entry);
    return player ? player->entryAgeGroup() : 0;
  };
  return CompareInt(group(a), group(b));
}

// ---- ranking keys ------------------------------------------------------------------------------------

int32_t TEntryList::CompareAcceptanceProRanking(const TEntry* a, const TEntry* b) {
  return ComparePlayer1Rankings(a, b, [](const TPlayer* p) { return p->AcceptProRanking; });
}

int32_t TEntryList::CompareAcceptanceRanking(const TEntry* a, const TEntry* b) {
  return ComparePlayer1Rankings(a, b, [](const TPlayer* p) { return p->AcceptRanking; });
}

int32_t TEntryList::CompareProRanking7Day(const TEntry* a, const TEntry* b) {
  return ComparePlayer1Rankings(a, b, [](const TPlayer* p) { return p->ProRankingSi7Day; });
}

int32_t TEntryList::CompareRanking7Day(const TEntry* a, const TEntry* b) {
  return ComparePlayer1Rankings(a, b, [](const TPlayer* p) { return p->RankingSi7Day; });
}

int32_t TEntryList::CompareAcceptRankingJunior(const TEntry* a, const TEntry* b) {
  if (Edition() == edMVJX)
    return CompareRankings(a, b,
                           [](const TEntry* e) { return P1(e) ? P1(e)->EventAcceptRanking(e->Event()) : 0; });
  if (Edition() == edDEZURA)
    return ComparePlayer1Rankings(a, b, [](const TPlayer* p) { return p->AcceptRankingJunior; });
  return 0;
}

int32_t TEntryList::CompareAcceptRankingPro(const TEntry* a, const TEntry* b) {
  return ComparePlayer1Rankings(a, b, [](const TPlayer* p) { return p->AcceptRankingPro; });
}

int32_t TEntryList::CompareSeedRankingQORPro(const TEntry* a, const TEntry* b) {
  return ComparePlayer1Rankings(a, b, [](const TPlayer* p) { return p->SeedRankingPro; });
}

int32_t TEntryList::CompareSeedRankingQORJunior(const TEntry* a, const TEntry* b) {
  return ComparePlayer1Rankings(a, b, [](const TPlayer* p) { return p->SeedRankingJunior; });
}

int32_t TEntryList::CompareBestPro_or_QORRanking(const TEntry* a, const TEntry* b) {
  return CompareRankings(a, b, [](const TEntry* e) { return e->CombinedPro_or_QORRanking(); });
}

int32_t TEntryList::CompareBestProRanking(const TEntry* a, const TEntry* b) {
  return CompareRankings(a, b, [](const TEntry* e) { return e->CombinedProRanking(); });
}

int32_t TEntryList::CompareCombinedRanking(const TEntry* a, const TEntry* b) {
  return CompareRankings(a, b, [](const TEntry* e) { return e->CombinedRanking(); });
}

int32_t TEntryList::CompareCombinedSeedRanking(const TEntry* a, const TEntry* b) {
  return CompareRankings(a, b, [](const TEntry* e) { return e->CombinedSeedRanking(); });
}

int32_t TEntryList::CompareBestSinglesRanking(const TEntry* a, const TEntry* b) {
  return CompareRankings(a, b, [](const TEntry* e) { return e->BestSinglesRanking(); });
}

int32_t TEntryList::CompareBestDoublesRanking(const TEntry* a, const TEntry* b) {
  return CompareRankings(a, b, [](const TEntry* e) { return e->BestDoublesRanking(); });
}

int32_t TEntryList::CompareVirtualJuniorDoublesSeedRanking(const TEntry* a, const TEntry* b) {
  return CompareRankings(a, b, [](const TEntry* e) { return e->VirtualSeedRankingJunior(); });
}

// A missing value (0) counts as 999999 like the integer rankings.
int32_t TEntryList::CompareZRP(const TEntry* a, const TEntry* b) {
  auto value = [](const TEntry* entry) {
    const double zrp = P1(entry) ? P1(entry)->EventZRP(entry->Event()) : 0;
    return zrp == 0 ? 999999.0 : zrp;
  };
  return CompareFloat(value(a), value(b));
}

int32_t TEntryList::CompareBestDoublesAcceptRanking(const TEntry* a, const TEntry* b) {
  auto protectedCount = [](const TEntry* entry) {
    return entry ? int32_t{entry->ProtectedRanking1D} + int32_t{entry->ProtectedRanking2D} : 0;
  };
  if (int32_t c = CompareInt(protectedCount(a), protectedCount(b)))
    return c;
  for (int32_t TPlayer::*field : {&TPlayer::ProRankingSi7Day, &TPlayer::ProRankingDo7Day,
                                  &TPlayer::RankingSi7Day, &TPlayer::RankingDo7Day}) {
    auto better = [field](const TEntry* entry) {
      const int64_t first = Or999999(P1(entry) ? P1(entry)->*field : 0);
      const int64_t second = Or999999(P2(entry) ? P2(entry)->*field : 0);
      return std::min(first, second);
    };
    if (int32_t c = CompareInt(better(a), better(b)))
      return c;
  }
  return 0;
}

int32_t TEntryList::CompareNumRankingsMD(const TEntry* a, const TEntry* b) {
  if (!a || !b)
    return 0;
  struct TMerits {
    int32_t BestSiRnkUsed = 0, CombinedMerit = 0, BestMerit = 0;
    bool Protected1 = false, Protected2 = false;
    int32_t NumProtected() const { return int32_t{Protected1} + int32_t{Protected2}; }
  };
  auto merits = [](const TEntry* entry) {
    TMerits m;
    entry->CalculateMeritsMD(m.BestSiRnkUsed, m.CombinedMerit, m.BestMerit, m.Protected1, m.Protected2);
    return m;
  };
  const QString methodA = a->AcceptMethod(1);
  const QString methodB = b->AcceptMethod(1);
  if (methodA != methodB || (methodA != u"A" && methodA != u"B"))
    return 0;
  const TMerits x = merits(a), y = merits(b);
  if (int32_t c = CompareInt(x.NumProtected(), y.NumProtected()))
    return c;
  if (methodA == u"B") {
    if (int32_t c = CompareInt(x.BestMerit, y.BestMerit))
      return c;
    return CompareInt(x.BestSiRnkUsed, y.BestSiRnkUsed);
  }
  if (int32_t c = CompareInt(x.CombinedMerit, y.CombinedMerit))
    return c;
  if (x.CombinedMerit == 2 || x.CombinedMerit == 3)
    return CompareInt(x.BestSiRnkUsed, y.BestSiRnkUsed);
  if (x.CombinedMerit == 4)
    return CompareBestDoublesRanking(a, b);
  return 0;
}

// ---- per-edition acceptance comparers ----------------------------------------------------------------

int32_t TEntryList::CompareAcceptMethodMS(const TEntry* a, const TEntry* b, int32_t stageType,
                                          int32_t entryListType) {
  return ProSinglesAccept(a, b, stageType, entryListType,
                          {{"A", CompareAcceptanceProRanking},
                           {"B", CompareAcceptanceRanking},
                           {"C", CompareZRP},
                           {"D1", CompareAcceptNationalRanking},
                           {"F", CompareProRanking7Day},
                           {"G", CompareRanking7Day},
                           {"H", CompareZRP}});
}

int32_t TEntryList::CompareAcceptMethodWS(const TEntry* a, const TEntry* b, int32_t stageType,
                                          int32_t entryListType) {
  return ProSinglesAccept(a, b, stageType, entryListType,
                          {{"A", CompareAcceptanceProRanking},
                           {"B", CompareAcceptanceRanking},
                           {"C1", CompareAcceptNationalRanking},
                           {"E", CompareProRanking7Day},
                           {"F", CompareRanking7Day}});
}

int32_t TEntryList::CompareAcceptMethodMD(const TEntry* a, const TEntry* b, int32_t stageType, int32_t) {
  return ProDoublesAccept(a, b, stageType);
}

int32_t TEntryList::CompareAcceptMethodWD(const TEntry* a, const TEntry* b, int32_t stageType, int32_t) {
  return ProDoublesAccept(a, b, stageType);
}

int32_t TEntryList::CompareJuniorAcceptMethod(const TEntry* a, const TEntry* b, int32_t stageType,
                                              int32_t entryListType) {
  int32_t r = 0;
  if (stageType == 2) {
    r = CompareSignedIn(a, b, stageType, entryListType);
    if (!r && BothSignedIn(a, b, 3))
      r = CompareEntriesByRanking(a, b);
  }
  if (!r)
    r = CompareInt(JuniorMethodRank(a ? a->JuniorAcceptMethod() : QString()),
                   JuniorMethodRank(b ? b->JuniorAcceptMethod() : QString()));
  if (!r && BothEntered(a, b))
    r = CompareQOROrder(a, b);
  if (!r)
    r = CompareAcceptTB(a, b);
  if (!r)
    r = CompareSignedIn(a, b, stageType, entryListType);
  if (!r)
    r = CompareAcceptRankingJunior(a, b);
  if (!r)
    r = CompareAcceptRankingPro(a, b);
  if (!r)
    r = CompareZRP(a, b);
  return r;
}

int32_t TEntryList::CompareJuniorAcceptMethodDoubles(const TEntry* a, const TEntry* b, int32_t stageType,
                                                     int32_t entryListType) {
  int32_t r = CompareMethods(a ? a->JuniorAcceptMethodDoubles() : QString(),
                             b ? b->JuniorAcceptMethodDoubles() : QString());
  if (!r)
    r = CompareAcceptTB(a, b);
  if (!r)
    r = CompareSignedIn(a, b, stageType, entryListType);
  if (!r)
    r = CompareVirtualJuniorDoublesSeedRanking(a, b);
  return r;
}

int32_t TEntryList::CompareSeniorAcceptMethod(const TEntry* a, const TEntry* b) {
  int32_t r =
      CompareMethods(a ? a->SeniorAcceptMethod() : QString(), b ? b->SeniorAcceptMethod() : QString());
  if (!r && BothEntered(a, b)) {
    r = CompareAcceptType(a, b);
    if (!r)
      r = CompareAcceptPosition(a, b);
  }
  if (!r)
    r = CompareSeedPointsSenior(a, b);
  if (!r)
    r = CompareAcceptTB(a, b);
  return r;
}

int32_t TEntryList::CompareSeniorAcceptMethodDoubles(const TEntry* a, const TEntry* b) {
  int32_t r = CompareMethods(a ? a->SeniorAcceptMethodDoubles() : QString(),
                             b ? b->SeniorAcceptMethodDoubles() : QString());
  if (!r)
    r = CompareSeedPointsSeniorDoubles(a, b);
  if (!r)
    r = CompareAcceptTB(a, b);
  return r;
}

int32_t TEntryList::CompareWheelsAcceptMethod(const TEntry* a, const TEntry* b) {
  int32_t r = CompareMethods(a ? a->WheelAcceptMethod() : QString(), b ? b->WheelAcceptMethod() : QString());
  if (!r && BothEntered(a, b)) {
    r = CompareAcceptType(a, b);
    if (!r)
      r = CompareAcceptPosition(a, b);
  }
  if (!r)
    r = CompareSeedRankWheel(a, b);
  if (!r)
    r = CompareAcceptTB(a, b);
  return r;
}

int32_t TEntryList::CompareWheelsAcceptMethodDoubles(const TEntry* a, const TEntry* b) {
  int32_t r = CompareMethods(a ? a->WheelAcceptMethodDoubles() : QString(),
                             b ? b->WheelAcceptMethodDoubles() : QString());
  if (!r)
    r = CompareSeedRankWheelDoubles(a, b);
  if (!r)
    r = CompareAcceptTB(a, b);
  return r;
}

int32_t TEntryList::CompareBeachAcceptMethod(const TEntry* a, const TEntry* b, int32_t stageType,
                                             int32_t entryListType) {
  int32_t r = CompareSignedIn(a, b, stageType, entryListType);
  if (!r && BothSignedIn(a, b, 0))
    r = CompareHasOSWC(a, b);
  if (!r)
    r = CompareMethods(a ? a->BeachAcceptMethod() : QString(), b ? b->BeachAcceptMethod() : QString());
  if (!r && BothEntered(a, b)) {
    r = CompareQOROrder(a, b);
    if (!r)
      r = CompareAcceptType(a, b);
    if (!r)
      r = CompareAcceptPosition(a, b);
  }
  if (!r)
    r = CompareAcceptTB(a, b);
  return r;
}

// Pairs are ordered by the singles method text of the beach circuit as well.
int32_t TEntryList::CompareBeachAcceptMethodDoubles(const TEntry* a, const TEntry* b, int32_t stageType,
                                                    int32_t entryListType) {
  int32_t r = CompareSignedIn(a, b, stageType, entryListType);
  if (!r && BothSignedIn(a, b, 0))
    r = CompareHasOSWC(a, b);
  if (!r)
    r = CompareMethods(a ? a->BeachAcceptMethod() : QString(), b ? b->BeachAcceptMethod() : QString());
  if (!r)
    r = CompareQOROrder(a, b);
  if (!r)
    r = CompareAcceptTB(a, b);
  return r;
}

int32_t TEntryList::CompareMalvoriAcceptMethod(const TEntry* a, const TEntry* b, int32_t stageType,
                                               int32_t entryListType) {
  int32_t r = CompareSignedIn(a, b, stageType, entryListType);
  if (!r)
    r = CompareQOROrder(a, b);
  if (!r)
    r = CompareMethods(a ? a->MalvoriAcceptMethod() : QString(), b ? b->MalvoriAcceptMethod() : QString());
  if (!r)
    r = CompareAcceptRankingJunior(a, b);
  if (!r && a && b && a->AcceptType == 4 && b->AcceptType == 4)
    r = CompareSeedRankingJunior(a, b);
  if (!r)
    r = CompareAcceptTB(a, b);
  return r;
}

int32_t TEntryList::CompareMalvoriAcceptMethodDoubles(const TEntry* a, const TEntry* b, int32_t stageType,
                                                      int32_t entryListType) {
  int32_t r = CompareMethods(a ? a->MalvoriAcceptMethodDoubles() : QString(),
                             b ? b->MalvoriAcceptMethodDoubles() : QString());
  if (!r)
    r = CompareSignedIn(a, b, stageType, entryListType);
  if (!r)
    r = CompareInt(a ? a->CombinedRankingJunior() : 0, b ? b->CombinedRankingJunior() : 0);
  if (!r)
    r = CompareAcceptTB(a, b);
  if (!r)
    r = CompareAcceptType(a, b);
  if (!r)
    r = CompareAcceptPosition(a, b);
  return r;
}

// ---- seeding comparers -------------------------------------------------------------------------------

int32_t TEntryList::CompareSeedPointsSenior(const TEntry* a, const TEntry* b) {
  auto points = [](const TEntry* entry) {
    return P1(entry) ? P1(entry)->SeniorSeedPoints(entry->Event()) : 0.0;
  };
  return CompareFloat(points(b), points(a));
}

int32_t TEntryList::CompareSeedPointsSeniorDoubles(const TEntry* a, const TEntry* b) {
  int32_t withA = 0, withB = 0;
  const double sumA = SeniorDoublesPoints(a, withA);
  const double sumB = SeniorDoublesPoints(b, withB);
  if (int32_t c = CompareFloat(sumB, sumA, 1e-16))
    return c;
  return CompareInt(withB, withA);
}

// A player without a seniors rank (0) sorts first: the rank is compared as it stands.
int32_t TEntryList::CompareSeedRankingSenior(const TEntry* a, const TEntry* b) {
  auto rank = [](const TEntry* entry) { return P1(entry) ? P1(entry)->SeniorSeedRank(entry->Event()) : 0; };
  return CompareInt(rank(a), rank(b));
}

int32_t TEntryList::CompareSeedRankWheel(const TEntry* a, const TEntry* b) {
  if (int32_t c =
          CompareRankings(a, b, [](const TEntry* e) { return P1(e) ? P1(e)->WheelSeedRank(e->Event()) : 0; }))
    return c;
  return CompareGender(a, b);
}

int32_t TEntryList::CompareSeedRankWheelDoubles(const TEntry* a, const TEntry* b) {
  struct TRanks {
    int64_t First = 0, Second = 0;
  };
  auto ranks = [](const TEntry* entry) {
    TRanks r;
    if (P1(entry))
      r.First = P1(entry)->WheelSeedRank(entry->Event());
    if (P2(entry))
      r.Second = P2(entry)->WheelSeedRank(entry->Event());
    return r;
  };
  const TRanks x = ranks(a), y = ranks(b);
  auto ranked = [](const TRanks& r) { return int32_t{r.First > 0} + int32_t{r.Second > 0}; };
  if (int32_t c = CompareInt(ranked(y), ranked(x)))
    return c;
  if (int32_t c = CompareInt(x.First + x.Second, y.First + y.Second))
    return c;
  auto better = [](const TRanks& r) {
    return Or999999(r.Second != 0 && r.Second < r.First ? r.Second : r.First);
  };
  return CompareInt(better(x), better(y));
}

int32_t TEntryList::CompareSeedRankBeachDoubles(const TEntry* a, const TEntry* b) {
  struct TRanks {
    int64_t First = 0, Second = 0;
  };
  auto ranks = [](const TEntry* entry) {
    TRanks r;
    if (P1(entry))
      r.First = P1(entry)->EventRanking(entry->Event());
    if (P2(entry))
      r.Second = P2(entry)->EventRanking(entry->Event());
    return r;
  };
  const TRanks x = ranks(a), y = ranks(b);
  auto ranked = [](const TRanks& r) { return int32_t{r.First > 0} + int32_t{r.Second > 0}; };
  if (int32_t c = CompareInt(ranked(y), ranked(x)))
    return c;
  if (int32_t c = CompareInt(Or999999(x.First) + Or999999(x.Second), Or999999(y.First) + Or999999(y.Second)))
    return c;
  return CompareInt(std::min(Or999999(x.First), Or999999(x.Second)),
                    std::min(Or999999(y.First), Or999999(y.Second)));
}

int32_t TEntryList::CompareSeedRankingPROQor(const TEntry* a, const TEntry* b) {
  const int32_t proA = P1(a) ? P1(a)->ProRanking1 : 0, fedA = P1(a) ? P1(a)->Ranking1 : 0;
  const int32_t proB = P1(b) ? P1(b)->ProRanking1 : 0, fedB = P1(b) ? P1(b)->Ranking1 : 0;
  return CompareProRankingGroups(ProRankingGroup(proA, fedA), ProRankingGroup(proB, fedB), proA, proB, fedA,
                                 fedB, P1(a) ? P1(a)->Gender : 0);
}

int32_t TEntryList::CompareSeedRankingPROQorDoubles(const TEntry* a, const TEntry* b) {
  const QString letter = a ? a->QORProDoublesSeedPrio() : QString();
  if (int32_t c = CompareTextAZ(letter, b ? b->QORProDoublesSeedPrio() : QString()))
    return c;
  auto partner = [&letter](const TPlayer* player) -> int64_t {
    if (!player)
      return 0;
    if (letter == u"A")
      return player->ProRanking2;
    if (letter == u"B")
      return player->ProRanking2 != 0 ? player->ProRanking2 : player->Ranking2;
    return player->Ranking2;
  };
  if (letter != u"A" && letter != u"B" && letter != u"C")
    return 0;
  return CompareInt(partner(P1(a)) + partner(P2(a)), partner(P1(b)) + partner(P2(b)));
}

int32_t TEntryList::CompareSeedRankingJunior(const TEntry* a, const TEntry* b) {
  if (Edition() == edMVJX)
    return CompareRankings(a, b, [](const TEntry* e) { return P1(e) ? P1(e)->EventRanking(e->Event()) : 0; });
  if (Edition() != edDEZURA)
    return 0;
  if (int32_t c = CompareRankings(
          a, b, [](const TEntry* e) { return P1(e) ? P1(e)->VirtualSeedRanking(e->Event()) : 0; }))
    return c;
  const TPlayer* x = P1(a);
  const TPlayer* y = P1(b);
  const int32_t juniorA = x ? x->SeedRankingJunior : 0, proA = x ? x->SeedRankingPro : 0;
  const int32_t juniorB = y ? y->SeedRankingJunior : 0, proB = y ? y->SeedRankingPro : 0;
  return CompareJuniorRankingGroups(JuniorRankingGroup(juniorA, proA, x ? x->Gender : 0),
                                    JuniorRankingGroup(juniorB, proB, y ? y->Gender : 0), juniorA, juniorB,
                                    proA, proB, x ? x->Gender : 0);
}

int32_t TEntryList::CompareJuniorDoublesGroupRanking(const TEntry* a, const TEntry* b) {
  if (!a || !b)
    return 0;
  int32_t mainA = 0, otherA = 0, mainB = 0, otherB = 0;
  a->JuniorDoublesNumMainDraw(mainA, otherA);
  b->JuniorDoublesNumMainDraw(mainB, otherB);
  if (int32_t c = CompareInt(mainB, mainA))
    return c;
  if (int32_t c = CompareInt(b->JuniorDoublesNumRanked(), a->JuniorDoublesNumRanked()))
    return c;
  if (int32_t c = CompareInt(a->CombinedJuniorRankingGroup(), b->CombinedJuniorRankingGroup()))
    return c;
  if (int32_t c = CompareInt(a->CombinedSeedRankingJunior(), b->CombinedSeedRankingJunior()))
    return c;
  return CompareInt(a->CombinedSeedRankingPro(), b->CombinedSeedRankingPro());
}

int32_t TEntryList::CompareJuniorDoublesSeedRanking(const TEntry* a, const TEntry* b) {
  if (!a || !b)
    return 0;
  if (Edition() != edDEZURA)
    return CompareRankings(a, b, [](const TEntry* e) { return e->CombinedRankingJunior(); });
  if (int32_t c = CompareInt(a->CombinedJuniorRankingGroup(), b->CombinedJuniorRankingGroup()))
    return c;
  if (int32_t c = CompareInt(a->CombinedRankingJunior(), b->CombinedRankingJunior()))
    return c;
  return CompareInt(a->CombinedRankingPro(), b->CombinedRankingPro());
}
