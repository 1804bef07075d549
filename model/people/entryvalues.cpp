#include "model/people/entry.h"

#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/events/eventsubmatch.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/playerzrp.h"
#include "model/vocabulary/formatting.h"

#include <algorithm>
#include <array>

// Values an entry derives from its players for acceptance, seeding and lists. Missing
// rankings are replaced by a large number before summing, so unranked entries and pairs with
// an unranked partner sort after ranked ones.

namespace {

constexpr int32_t kUnranked = 999999;

int32_t OrUnranked(int32_t value, int32_t missing = kUnranked) {
  return value == 0 ? missing : value;
}

// The smaller of two rankings, 0 meaning none.
int32_t Better(int32_t a, int32_t b) {
  return std::min(OrUnranked(a), OrUnranked(b));
}

bool HasZRPSinglesPoints(const TPlayer* player) {
  return player->PlayerZRP() && player->PlayerZRP()->ZRPSinglesPoints != 0;
}

int32_t StageEntryStatus(const TEntry* entry, int32_t stageType) {
  const TStageEntry* item = entry->StageEntries().FindStageType(stageType);
  return item ? item->Status : 0;
}

// "1", "2" or "3" for two, one or no partners passing the test.
template <typename Test>
QString PartnerDigit(const TPlayer* p1, const TPlayer* p2, Test test) {
  const int n = (p1 && test(p1) ? 1 : 0) + (p2 && test(p2) ? 1 : 0);
  return QString::number(3 - n);
}

}  // namespace

// ---- acceptance methods -------------------------------------------------------------------------

QString TEntry::AcceptMethod(int32_t stageType) const {
  const TEvent* event = Event();
  if (!event)
    return {};
  const TPlayer* p1 = Player1();
  const TPlayer* p2 = Player2();
  const TTournament* tournament = Tournament();
  if (tournament && tournament->Organization() == 17) {
    if (!event->IsDoubles())
      return QStringLiteral("A");
    if (!p1 || !p2)
      return {};
    int same = 0;
    int other = 0;
    for (const TPlayer* partner : {p1, p2}) {
      const TEntry* singles = nullptr;
      for (const TEntry* entry : partner->Entries()) {
        if (!entry->Event() || entry->Event()->IsDoubles())
          continue;
        if (!singles || entry->Event()->MaxAge == event->MaxAge)
          singles = entry;
      }
      if (!singles || !singles->IsOnMainList())
        continue;
      if (singles->Event()->MaxAge == event->MaxAge)
        ++same;
      else
        ++other;
    }
    if (same == 2)
      return QStringLiteral("A");
    if (same == 1)
      return other == 1 ? QStringLiteral("B") : QStringLiteral("C");
    return QStringLiteral("D");
  }
  if (Program().Edition == edRURODE)
    return BeachAcceptMethod();

  const int32_t matchType = event->MatchType();
  if (((matchType == 1 || matchType == 2) && stageType == 2 && SignedIn == 0) ||
      ((matchType == 3 || matchType == 4 || matchType == 5) && SignedIn == 0) || AcceptType == 0 ||
      (event->Gender != 1 && event->Gender != 2))
    return {};

  if (event->IsDoubles()) {
    if (!p2)
      return {};
    if (Entered)
      return QStringLiteral(" ADE");
    int pro = 0;
    int fed = 0;
    for (const TPlayer* partner : {p1, p2}) {
      if (!partner)
        continue;
      if (partner->ProRankingSi7Day > 0 || partner->ProRankingDo7Day > 0)
        ++pro;
      else if (partner->RankingSi7Day > 0 || partner->RankingDo7Day > 0)
        ++fed;
    }
    QChar letter = 'f';
    if (pro == 2)
      letter = 'a';
    else if (pro == 1 && fed == 1)
      letter = 'b';
    else if (fed == 2)
      letter = 'c';
    else if (pro == 1)
      letter = 'd';
    else if (fed == 1)
      letter = 'e';
    return QStringLiteral("A") + letter;
  }

  if (!p1)
    return {};
  if (Entered) {
    QString method;
    if (p1->AcceptProRanking != 0)
      method = QStringLiteral("A");
    else if (p1->AcceptRanking != 0)
      method = QStringLiteral("B");
    else if (HasZRPSinglesPoints(p1))
      method = QStringLiteral("C");
    else
      method = p1->AcceptNationalRanking != 0 ? QStringLiteral("D1") : QStringLiteral("D2");
    switch (StageEntryStatus(this, stageType)) {
      case 8:
      case 9:
      case 10:
      case 35:
      case 36:
        method = QStringLiteral("E");
        break;
      default:
        break;
    }
    return method;
  }
  if (p1->ProRankingSi7Day != 0)
    return QStringLiteral("F");
  if (p1->RankingSi7Day != 0)
    return QStringLiteral("G");
  if (HasZRPSinglesPoints(p1))
    return QStringLiteral("H");
  return p1->NationalRanking != 0 && p1->RankingCountry ? QStringLiteral("I1") : QStringLiteral("I2");
}

QString TEntry::SeniorAcceptMethod() const {
  if (SignedIn == 0 || !Entered)
    return {};
  if (SignedIn == 5)
    return QStringLiteral("AB");
  if (SignedIn == 1)
    return QStringLiteral("C");
  return {};
}

QString TEntry::SeniorAcceptMethodDoubles() const {
  if (SignedIn == 0 || !Player2())
    return {};
  const TTournament* tournament = Tournament();
  switch (tournament ? tournament->TournamentType : 0) {
    case 1:
    case 3:
    case 4:
      return QStringLiteral("A") + PartnerDigit(Player1(), Player2(), [this](const TPlayer* p) {
               return p->SeniorSeedPointsDoubles(Event()) > 0;
             });
    case 2:
    case 5:
      return Entered ? QStringLiteral("B1") : QStringLiteral("B2");
    default:
      return {};
  }
}

QString TEntry::BeachAcceptMethod() const {
  if (SignedIn == 0 || !Event() || !Event()->IsDoubles())
    return {};
  int n = 0;
  for (const TPlayer* partner : {Player1(), Player2()})
    if (partner && partner->EventPoints(Event()) > 0)
      ++n;
  static const std::array<const char*, 3> entered = {"C", "B", "A"};
  static const std::array<const char*, 3> notEntered = {"F", "E", "D"};
  return QString::fromLatin1(Entered ? entered[n] : notEntered[n]);
}

QString TEntry::WheelAcceptMethod() const {
  return Entered && (SignedIn == 1 || SignedIn == 6) ? QStringLiteral("A") : QString();
}

QString TEntry::WheelAcceptMethodDoubles() const {
  if (SignedIn == 0 || !Player2())
    return {};
  return QStringLiteral("A") +
         PartnerDigit(Player1(), Player2(), [this](const TPlayer* p) { return p->Rank(Event()) > 0; });
}

QString TEntry::JuniorAcceptMethod() const {
  if (SignedIn == 0)
    return {};
  const TPlayer* p1 = Player1();
  if (Entered) {
    const int32_t gender = Event() ? Event()->Gender : 0;
    const bool boys = gender == 1 || gender == 4;
    const bool girls = gender == 2 || gender == 5;
    const int32_t pro = p1 ? p1->AcceptRankingPro : 0;
    const auto within = [pro](int32_t limit) { return pro >= 1 && pro <= limit; };
    const bool accepted = (p1 && p1->AcceptRankingJunior != 0) ||
                          (AcceptType == 1 && ((boys && within(550)) || (girls && within(350)))) ||
                          (AcceptType == 2 && ((boys && within(750)) || (girls && within(500))));
    return accepted ? QStringLiteral("A") : QStringLiteral("C");
  }
  return p1 && p1->SeedRankingJunior != 0 ? QStringLiteral("D") : QStringLiteral("E");
}

QString TEntry::JuniorAcceptMethodDoubles() const {
  if (SignedIn == 0 || !Player2())
    return {};
  int32_t main = 0;
  int32_t qualifyOrWildCard = 0;
  JuniorDoublesNumMainDraw(main, qualifyOrWildCard);
  QChar digit;
  if (main == 2)
    digit = '1';
  else if (main == 1)
    digit = qualifyOrWildCard == 1 ? '2' : '3';
  else
    digit = qualifyOrWildCard == 2 ? '4' : qualifyOrWildCard == 1 ? '5' : '6';
  const int32_t ranked = JuniorDoublesNumRanked();
  const QChar letter = ranked == 2 ? 'A' : ranked == 1 ? 'B' : 'C';
  return QString(digit) + letter;
}

QString TEntry::MalvoriAcceptMethodDoubles() const {
  return JuniorAcceptMethodDoubles();
}

void TEntry::JuniorDoublesNumMainDraw(int32_t& main, int32_t& qualifyOrWildCard) const {
  main = 0;
  qualifyOrWildCard = 0;
  const TEvent* event = Event();
  if (!event)
    return;
  for (const TPlayer* partner : {Player1(), Player2()}) {
    if (!partner)
      continue;
    for (const TEntry* entry : partner->Entries()) {
      if (!entry->Event() || entry->Event()->EventType != 1 || entry->Event()->MaxAge != event->MaxAge)
        continue;
      const TStageEntry* mainEntry = entry->StageEntries().FindStageType(1);
      if (mainEntry && mainEntry->Status > 1)
        ++main;
      else if ((mainEntry && mainEntry->Status == 1) || entry->IsOnQualList())
        ++qualifyOrWildCard;
    }
  }
}

int32_t TEntry::JuniorDoublesNumRanked() const {
  int32_t n = 0;
  for (const TPlayer* partner : {Player1(), Player2()}) {
    if (!partner)
      continue;
    if (Program().Edition == edDEZURA) {
      const int32_t pro = partner->SeedRankingPro;
      if ((partner->Gender == 1 && pro >= 1 && pro <= 750) ||
          (partner->Gender == 2 && pro >= 1 && pro <= 500) || partner->SeedRankingJunior != 0)
        ++n;
    } else if (Program().Edition == edMVJX) {
      if (partner->EventRanking(Event()) > 0)
        ++n;
    }
  }
  return n;
}

QString TEntry::MalvoriAcceptMethod() const {
  if (SignedIn == 0)
    return {};
  const TPlayer* p1 = Player1();
  const int32_t accept = p1 ? p1->EventAcceptRanking(Event()) : 0;
  const int32_t ranking = p1 ? p1->EventRanking(Event()) : 0;
  if (Entered)
    return accept != 0 ? QStringLiteral("A") : QStringLiteral("B");
  return AcceptType == 4 && ranking != 0 ? QStringLiteral("C") : QStringLiteral("D");
}

// ---- ranking values -----------------------------------------------------------------------------

namespace {

bool IsDoublesEntry(const TEntry* entry) {
  return entry->Event() && entry->Event()->IsDoubles();
}

// Player 1's value, plus player 2's in doubles; `value` gives a missing player's substitute.
template <typename T, typename Value>
T SidesSum(const TEntry* entry, Value value) {
  T sum = value(entry->Player1());
  if (IsDoublesEntry(entry))
    sum += value(entry->Player2());
  return sum;
}

}  // namespace

int32_t TEntry::Ranking() const {
  return SidesSum<int32_t>(
      this, [this](const TPlayer* p) { return p ? OrUnranked(p->EventRanking(Event())) : kUnranked; });
}

int32_t TEntry::RankingGroup() const {
  return SidesSum<int32_t>(this,
                           [](const TPlayer* p) { return p ? OrUnranked(p->RankingGroup(), 999) : 999; });
}

double TEntry::ZRP() const {
  return SidesSum<double>(this, [this](const TPlayer* p) {
    const double zrp = p ? p->EventZRP(Event()) : 0;
    return zrp == 0 ? double(kUnranked) : zrp;
  });
}

int32_t TEntry::ZRPConfidence() const {
  return SidesSum<int32_t>(
      this, [this](const TPlayer* p) { return p ? p->EventZRPConfidence(Event()) : kUnranked; });
}

double TEntry::UTR() const {
  return SidesSum<double>(this, [this](const TPlayer* p) { return p ? p->EventUTR(Event()) : 0.0; });
}

int32_t TEntry::UTRStatus() const {
  return 0;
}

double TEntry::Rating() const {
  const TTournament* tournament = Tournament();
  const double missing = tournament && tournament->RatingLowToHigh ? 0 : double(kUnranked);
  return SidesSum<double>(this, [this, missing](const TPlayer* p) {
    const double rating = p ? p->EventRating(Event()) : 0;
    return rating == 0 ? missing : rating;
  });
}

double TEntry::LTAPseudoRating() const {
  return SidesSum<double>(this, [this](const TPlayer* p) {
    return double(p ? OrUnranked(LTARatingOrdinal(p->EventRating(Event()))) : kUnranked);
  });
}

double TEntry::Points() const {
  return SidesSum<double>(this, [this](const TPlayer* p) { return p ? p->EventPoints(Event()) : 0.0; });
}

int32_t TEntry::Level() const {
  int32_t sum = 0;
  for (const TPlayer* partner : {Player1(), Player2()}) {
    const TPlayerLevel* level = partner ? partner->EventLevel(Event()) : nullptr;
    sum += level ? level->ID() : 99999;
  }
  return sum;
}

double TEntry::TeamRating() const {
  if (!Player1() || !Event())
    return 0;
  int32_t count = 0;
  for (const TEventSubMatch* rubber : Event()->EventSubMatches())
    switch (rubber->MatchType) {
      case 1:
      case 2:
      case 11:
      case 12:
      case 101:
        ++count;
        break;
      default:
        break;
    }
  return Player1()->LTATeamRating(count);
}

// ---- combined rankings of a pair ----------------------------------------------------------------

namespace {

// Both players of a doubles entry, else none.
bool Pair(const TEntry* entry, const TPlayer*& p1, const TPlayer*& p2) {
  p1 = entry->Player1();
  p2 = entry->Player2();
  return IsDoublesEntry(entry) && p1 && p2;
}

// The sum of both values; 0 when either is 0.
int32_t BothOrZero(int32_t a, int32_t b) {
  return a != 0 && b != 0 ? a + b : 0;
}

// The better of two rankings, none (0) when neither is set.
int32_t BetterOrNone(int32_t a, int32_t b) {
  const int32_t best = Better(a, b);
  return best == kUnranked ? 0 : best;
}

int32_t ProOrFederation(const TPlayer* p) {
  if (p->ProRankingSi7Day == 0 && p->ProRankingDo7Day == 0)
    return BetterOrNone(p->RankingSi7Day, p->RankingDo7Day);
  return BetterOrNone(p->ProRankingSi7Day, p->ProRankingDo7Day);
}

}  // namespace

int32_t TEntry::CombinedPro_or_QORRanking() const {
  const TPlayer *p1, *p2;
  return Pair(this, p1, p2) ? ProOrFederation(p1) + ProOrFederation(p2) : 0;
}

int32_t TEntry::CombinedProRanking() const {
  const TPlayer *p1, *p2;
  if (!Pair(this, p1, p2))
    return 0;
  return BetterOrNone(p1->ProRankingSi7Day, p1->ProRankingDo7Day) +
         BetterOrNone(p2->ProRankingSi7Day, p2->ProRankingDo7Day);
}

int32_t TEntry::CombinedRanking() const {
  const TPlayer *p1, *p2;
  if (!Pair(this, p1, p2))
    return 0;
  const int32_t matchType = Event()->MatchType();
  switch (Program().Edition) {
    case edRERUD:
      if (matchType == 3)
        return BetterOrNone(p1->RankingSi7Day, p1->RankingDo7Day) +
               BetterOrNone(p2->RankingSi7Day, p2->RankingDo7Day);
      return p1->RankingDo7Day + p2->RankingDo7Day;
    case edDEZURA:
      if (matchType == 3 || matchType == 13) {
        const auto own = [](const TPlayer* p) {
          return p->RankingSi7Day != 0 ? p->RankingSi7Day : p->RankingDo7Day;
        };
        return own(p1) + own(p2);
      }
      return p1->RankingDo7Day + p2->RankingDo7Day;
    case edMVJX:
      return BothOrZero(p1->EventAcceptRanking(Event()), p2->EventAcceptRanking(Event()));
    default:
      return 0;
  }
}

int32_t TEntry::CombinedRankWheel() const {
  const TPlayer *p1, *p2;
  return Pair(this, p1, p2) ? BothOrZero(p1->WheelSeedRank(Event()), p2->WheelSeedRank(Event())) : 0;
}

int32_t TEntry::CombinedSeedRanking() const {
  const TPlayer *p1, *p2;
  if (!Pair(this, p1, p2))
    return 0;
  switch (Program().Edition) {
    case edRERUD:
      if (p1->ProRanking2 != 0 && p2->ProRanking2 != 0)
        return p1->ProRanking2 + p2->ProRanking2;
      if (p1->ProRanking2 != 0 && p2->Ranking2 != 0)
        return p1->ProRanking2 + p2->Ranking2;
      if (p1->Ranking2 != 0 && p2->ProRanking2 != 0)
        return p1->Ranking2 + p2->ProRanking2;
      return p1->Ranking2 + p2->Ranking2;
    case edDEZURA:
      return BothOrZero(p1->Ranking2, p2->Ranking2);
    case edRURODE:
    case edMVJX:
      return BothOrZero(p1->EventRanking(Event()), p2->EventRanking(Event()));
    default:
      return 0;
  }
}

int32_t TEntry::CombinedAcceptRanking() const {
  const TPlayer *p1, *p2;
  if (!Pair(this, p1, p2) || Program().Edition != edMVJX)
    return 0;
  return p1->EventRanking(Event()) + p2->EventRanking(Event());
}

int32_t TEntry::BestSinglesRanking() const {
  const TPlayer *p1, *p2;
  return Pair(this, p1, p2) ? Better(p1->RankingSi7Day, p2->RankingSi7Day) : 0;
}

int32_t TEntry::BestDoublesRanking() const {
  const TPlayer *p1, *p2;
  return Pair(this, p1, p2) ? Better(p1->RankingDo7Day, p2->RankingDo7Day) : 0;
}

int32_t TEntry::CombinedJuniorRankingGroup() const {
  const TPlayer *p1, *p2;
  if (!Pair(this, p1, p2))
    return 0;
  const auto group = [](const TPlayer* p) {
    int32_t value = p->RankingGroup();
    if (value % 2 == 0)
      --value;
    return value <= 0 ? 999 : value;
  };
  return group(p1) + group(p2);
}

int32_t TEntry::CombinedSeedRankingJunior() const {
  const TPlayer *p1, *p2;
  return Pair(this, p1, p2) ? BothOrZero(p1->SeedRankingJunior, p2->SeedRankingJunior) : 0;
}

int32_t TEntry::CombinedSeedRankingPro() const {
  const TPlayer *p1, *p2;
  return Pair(this, p1, p2) ? BothOrZero(p1->SeedRankingPro, p2->SeedRankingPro) : 0;
}

int32_t TEntry::CombinedRankingJunior() const {
  const TPlayer *p1, *p2;
  if (!Pair(this, p1, p2))
    return 0;
  const auto own = [this](const TPlayer* p) {
    const int32_t value = Program().Edition == edMVJX ? p->EventRanking(Event()) : p->SeedRankingJunior;
    return value <= 0 ? kUnranked : value;
  };
  return own(p1) + own(p2);
}

int32_t TEntry::VirtualSeedRankingJunior() const {
  const TPlayer* p1 = Player1();
  const TPlayer* p2 = Player2();
  if (!p1 || !p2)
    return 0;
  const auto own = [this](const TPlayer* p) {
    const int32_t value = p->VirtualSeedRanking(Event());
    return value <= 0 ? kUnranked : value;
  };
  return own(p1) + own(p2);
}

int32_t TEntry::CombinedRankingPro() const {
  const TPlayer *p1, *p2;
  return Pair(this, p1, p2) ? p1->SeedRankingPro + p2->SeedRankingPro : 0;
}

QString TEntry::QORProDoublesSeedPrio() const {
  if (!Player2())
    return QStringLiteral("ZZZ");
  int pro = 0;
  int fed = 0;
  for (const TPlayer* partner : {Player1(), Player2()}) {
    if (!partner)
      continue;
    if (partner->ProRanking2 != 0)
      ++pro;
    else if (partner->Ranking2 != 0)
      ++fed;
  }
  if (pro == 2)
    return QStringLiteral("A");
  if (pro == 1 && fed == 1)
    return QStringLiteral("B");
  if (fed == 2)
    return QStringLiteral("C");
  return QStringLiteral("ZZZ");
}

void TEntry::CalculateMeritsMD(int32_t& bestSiRnkUsed, int32_t& combinedMerit, int32_t& bestMerit,
                               bool& protectedRankingUsedP1, bool& protectedRankingUsedP2) const {
  const TPlayer* p1 = Player1();
  const TPlayer* p2 = Player2();
  if (!p1 || !p2)
    return;
  struct TMerit {
    int32_t singlesUsed;
    int32_t merit;
    bool protectedUsed;
  };
  const auto merit = [](const TPlayer* p, bool singlesProtected, bool doublesProtected) {
    const int32_t s = OrUnranked(p->RankingSi7Day);
    const int32_t d = OrUnranked(p->RankingDo7Day);
    const int32_t m = std::min(s, d);
    const bool singles = s == m;
    return TMerit{singles ? s : kUnranked, singles ? 1 : 2,
                  (singles && singlesProtected) || (d == m && doublesProtected)};
  };
  const TMerit m1 = merit(p1, ProtectedRanking1, ProtectedRanking1D);
  const TMerit m2 = merit(p2, ProtectedRanking2, ProtectedRanking2D);
  combinedMerit = m1.merit + m2.merit;
  bestMerit = std::min(m1.merit, m2.merit);
  bestSiRnkUsed = std::min(m1.singlesUsed, m2.singlesUsed);
  protectedRankingUsedP1 = m1.protectedUsed;
  protectedRankingUsedP2 = m2.protectedUsed;
}
