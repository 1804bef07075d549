// The ranking, rating, level and points of a player that apply to one event.

#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "foundation/textutils.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/teamplayer.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/playerlevelentry.h"
#include "model/rankings/playerutr.h"
#include "model/rankings/playerzrp.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/rankingentry.h"
#include "model/rankings/ratingentry.h"
#include "model/vocabulary/formatting.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsAdultGender(int32_t gender) {
  return gender == 1 || gender == 2;
}

// The tournament's category text as a number, 0 when it is none.
int32_t CategoryNumber(const TTournament* tournament) {
  if (!tournament || Edition() != edRUREDI)
    return 0;
  bool ok = false;
  const int32_t value = tournament->Category.trimmed().toInt(&ok);
  return ok ? value : 0;
}

bool ExcludesSingles(int32_t c) {
  return c == 22 || c == 23 || c == 27 || c == 88 || c == 89 || c == 90 || (c >= 105 && c <= 109);
}

}  // namespace

// ---- rankings ------------------------------------------------------------------------------------

int32_t TPlayer::EventRanking(const TEvent* event) const {
  const TTournament* tournament = Tournament();
  if (!event || !tournament)
    return 0;
  if (tournament->Organization() == 52)
    return event->MinAge >= 30 ? DTBRGSEN : DTBRGJUAK;
  if (Edition() == edMVJX) {
    if (event->MaxAge == 14)
      return SeedRankingJunior14;
    if (event->MaxAge == 16)
      return SeedRankingJunior16;
    return 0;
  }
  if (Edition() == edDEZURA)
    return SeedRankingJunior;
  if (OrganizationProfile().UseRankingCategories)
    return FRankingEntries.RankingCategoryRank(EventRankingCategory(event));
  int32_t base = Ranking1;
  if (event->IsDoubles()) {
    if (tournament->UseMixedRanking && event->Gender == genderMixed)
      base = Ranking3;
    else if (tournament->UseDoublesRanking)
      base = Ranking2;
  }
  if (tournament->UseJuniorRanking) {
    switch (event->MaxAge) {
      case 12:
        return Ranking12;
      case 14:
        return Ranking14;
      case 16:
        return Ranking16;
      case 18:
        return Ranking18;
      default:
        break;
    }
  }
  if (tournament->UseSeniorRanking) {
    switch (event->MinAge) {
      case 35:
        return Ranking35;
      case 40:
        return Ranking40;
      case 45:
        return Ranking45;
      case 50:
        return Ranking50;
      case 55:
        return Ranking55;
      case 60:
        return Ranking60;
      case 65:
        return Ranking65;
      case 70:
        return Ranking70;
      case 75:
        return Ranking75;
      case 80:
        return Ranking80;
      default:
        break;
    }
  }
  return base;
}

TRankingCategory* TPlayer::EventRankingCategory(const TEvent* event) const {
  const TTournament* tournament = Tournament();
  if (!event || !tournament)
    return nullptr;
  const TRankingCategories& categories = tournament->RankingCategories();
  const int32_t organization = tournament->Organization();
  const TPlayerLevel* level = event->MaxLevel;
  const TParaClass* para = event->ParaClass;
  const int32_t maxAge = event->MaxAge, minAge = event->MinAge;
  auto find = [&](int32_t g, int32_t t, const TParaClass* p, const TPlayerLevel* l, int32_t max,
                  int32_t min) { return categories.FindCategory(g, t, min, max, 0, 0, l, p); };
  if (organization == 34 && (maxAge == 8 || maxAge == 10) && event->IsDoubles() && event->Gender == genderAny)
    return find(genderAny, 2, para, level, maxAge, minAge);
  if (organization == 71 && minAge >= 35)
    return find(event->Gender, event->EventType, para, level, 0, 35);

  int32_t g = event->Gender;
  if (g == genderAny && organization != 42 && organization != 128 && IsAdultGender(Gender))
    g = Gender;
  if (event->Gender == genderMixed &&
      ((tournament->UseSeniorRanking && !tournament->UseSeniorMixedRanking && minAge >= 30) ||
       !tournament->UseMixedRanking) &&
      IsAdultGender(Gender))
    g = Gender;
  int32_t t = event->EventType;
  if (event->IsDoubles() &&
      ((tournament->UseJuniorRanking && !tournament->UseJuniorDoublesRanking && maxAge >= 1 &&
        maxAge <= 21) ||
       (tournament->UseSeniorRanking && !tournament->UseSeniorDoublesRanking && minAge >= 30) ||
       !tournament->UseDoublesRanking))
    t = 1;
  if (tournament->UseGenderLessRanking)
    g = genderMixed;
  if (organization == 3 && t == 1)
    g = genderMixed;
  if (organization == 89) {
    t = 1;
    g = 0;
  }
  TRankingCategory* category = find(g, t, para, level, maxAge, minAge);
  if (!category && maxAge < 20 && Program().Sport == 2)
    category = find(g, t, para, level, maxAge - 1, minAge);
  if (!category && !tournament->UseSeniorRanking && !tournament->UseJuniorRanking) {
    category = find(g, t, nullptr, nullptr, 0, 0);
    if (!category && (g == 0 || g == genderAny) && IsAdultGender(Gender))
      category = find(Gender, t, nullptr, nullptr, 0, 0);
  }
  return category;
}

int32_t TPlayer::EventAcceptRanking(const TEvent* event) const {
  if (!event)
    return 0;
  if (Edition() == edMVJX) {
    if (event->IsDoubles())
      return 0;
    if (event->MaxAge == 14)
      return AcceptRankingJunior14;
    if (event->MaxAge == 16)
      return AcceptRankingJunior16;
    return 0;
  }
  return Edition() == edDEZURA ? AcceptRankingJunior : 0;
}

int32_t TPlayer::Rank(const TEvent* event) const {
  const TTournament* tournament = Tournament();
  if (!event || !tournament)
    return 0;
  int32_t gender = event->Gender;
  int32_t gameType = event->EventType;
  if (Edition() == edZIVOVA && gender == genderAny) {
    if (Gender == playerGenderFemale)
      gender = genderGirls;
    else if (Gender == playerGenderMale)
      gender = genderBoys;
    if (gameType == 2)
      gameType = 1;
  }
  const TRankingCategory* category = tournament->RankingCategories().FindCategory(
      gender, gameType, event->MinAge, event->MaxAge, 0, 0, event->MaxLevel, event->ParaClass);
  return FRankingEntries.RankingCategoryRank(category);
}

int32_t TPlayer::WheelSeedRank(const TEvent* event) const {
  const int32_t rank = Rank(event);
  return event && event->Gender == genderAny && Gender == playerGenderFemale ? rank * 2 : rank;
}

int32_t TPlayer::SeniorSeedRank(const TEvent* event) const {
  const TTournament* tournament = Tournament();
  if (!event || !tournament)
    return 0;
  int32_t rank = 0;
  for (int32_t step = 0; step <= 15; step += 5) {
    const TRankingCategory* category =
        tournament->RankingCategories().FindCategory(event->Gender, event->EventType, event->MinAge + step,
                                                     event->MaxAge, 0, 0, event->MaxLevel, event->ParaClass);
    rank = FRankingEntries.RankingCategoryRank(category);
    if (rank > 0)
      break;
  }
  return rank;
}

int32_t TPlayer::TeamRanking() const {
  if (FEntries.IsEmpty())
    return 0;
  return EventRanking(FEntries.First()->Event());
}

int32_t TPlayer::VirtualSeedRanking(const TEvent* /*event*/) const {
  struct TBand {
    int32_t Upto, Value;
  };
  static constexpr TBand male[] = {{250, 1},  {350, 2},  {450, 4},  {500, 6}, {550, 12},
                                   {600, 18}, {650, 24}, {700, 30}, {750, 35}};
  static constexpr TBand female[] = {{150, 1},  {175, 2},  {200, 4},  {225, 6},  {250, 8}, {275, 11},
                                     {300, 14}, {325, 19}, {350, 24}, {375, 29}, {400, 35}};
  int32_t v = 0;
  auto lookUp = [&](const auto& bands) {
    if (SeedRankingPro < 1)
      return 0;
    for (const TBand& band : bands)
      if (SeedRankingPro <= band.Upto)
        return band.Value;
    return 0;
  };
  if (Gender == playerGenderMale)
    v = lookUp(male);
  else if (Gender == playerGenderFemale)
    v = lookUp(female);
  if (v != 0 && SeedRankingJunior != 0)
    return std::min(v, SeedRankingJunior);
  if (v != 0)
    return v;
  if (SeedRankingJunior != 0)
    return SeedRankingJunior;
  return 999999;
}

// ---- points -----------------------------------------------------------------------------------------

double TPlayer::SeniorCategoryPoints(int32_t gender, int32_t gameType, int32_t rankingEdition,
                                     int32_t rankingType, int32_t maxAge, int32_t minAge) const {
  const TTournament* tournament = Tournament();
  if (!tournament)
    return 0;
  static constexpr double factors[] = {1.0, 0.7, 0.4, 0.1};
  double best = 0;
  for (int32_t i = 0; i < 4; ++i) {
    const TRankingCategory* category = tournament->RankingCategories().FindCategory(
        gender, gameType, minAge + 5 * i, maxAge, rankingType, rankingEdition, nullptr, nullptr);
    const double points = std::max(0.0, FRankingEntries.RankingCategoryPoints(category));
    best = std::max(best, factors[i] * points);
  }
  return best;
}

double TPlayer::SeniorSeedPoints(const TEvent* event) const {
  if (!event)
    return 0;
  return SeniorCategoryPoints(event->Gender, event->EventType, 0, 0, event->MaxAge, event->MinAge);
}

double TPlayer::SeniorSeedPointsDoubles(const TEvent* event) const {
  if (!event)
    return 0;
  int32_t gender = event->Gender;
  if (Edition() == edRUREDI && gender == genderMixed && IsAdultGender(Gender))
    gender = Gender;
  const int32_t c = CategoryNumber(Tournament());
  const double singles =
      ExcludesSingles(c) ? 0 : SeniorCategoryPoints(gender, 1, 0, 0, event->MaxAge, event->MinAge);
  return std::max(singles, SeniorSeedPoints(event));
}

double TPlayer::SiOAGPoints(const TEvent* event) const {
  const TTournament* tournament = Tournament();
  if (!event || !tournament)
    return 0;
  double points = 0;
  for (int32_t step = 0; step <= 15; step += 5) {
    const TRankingCategory* category = tournament->RankingCategories().FindCategory(
        Gender, 1, event->MinAge + step, event->MaxAge, 0, 0, nullptr, nullptr);
    points = FRankingEntries.RankingCategoryPoints(category);
    if (points > 0)
      break;
  }
  return points;
}

double TPlayer::OAGPoints(const TEvent* event) const {
  const TTournament* tournament = Tournament();
  if (!event || !tournament)
    return 0;
  const TRankingCategory* category = tournament->RankingCategories().FindCategory(
      event->Gender, event->EventType, entryAgeGroup(), 0, 0, 0, nullptr, nullptr);
  return FRankingEntries.RankingCategoryPoints(category);
}

double TPlayer::DoOAGPoints(const TEvent* event) const {
  if (!event)
    return 0;
  const int32_t c = CategoryNumber(Tournament());
  const bool excluded = c == 22 || c == 23 || c == 27 || c == 88 || c == 89 || c == 90;
  return std::max(excluded ? 0.0 : SiOAGPoints(event), OAGPoints(event));
}

double TPlayer::EventPoints(const TEvent* event) const {
  const TTournament* tournament = Tournament();
  if (!event || !tournament)
    return 0;
  if (Edition() == edRUREDI) {
    const TRankingCategory* category = tournament->RankingCategories().FindCategory(
        event->Gender, event->EventType, event->MinAge, event->MaxAge, 0, 0, nullptr, nullptr);
    return FRankingEntries.RankingCategoryPoints(category);
  }
  if (OrganizationProfile().UseRankingCategories)
    return FRankingEntries.RankingCategoryPoints(EventRankingCategory(event));
  if (!event->IsDoubles())
    return Points1;
  return tournament->UseMixedPoints && event->Gender == genderMixed ? Points3 : Points2;
}

// ---- ratings and levels -----------------------------------------------------------------------

double TPlayer::FindPlayerRating(int32_t ratingType, int32_t matchType) const {
  const TRatingEntry* entry = FRatingEntries.FindRatingType(ratingType);
  if (!entry)
    return 0;
  switch (matchType) {
    case 1:
      return entry->Rating1;
    case 2:
      return entry->Rating2;
    case 3:
      return entry->Rating3;
    default:
      return 0;
  }
}

double TPlayer::EventRating(const TEvent* event) const {
  const TTournament* tournament = Tournament();
  if (!event || !tournament)
    return 0;
  if (tournament->Organization() == 104 && event->Grading == 14) {
    const TRatingEntry* entry = FRatingEntries.FindRatingType(3);
    return entry ? entry->Rating2 : 0;
  }
  const TRatingEntry* entry = FRatingEntries.FindRatingType(1);
  if (!entry)
    return 0;
  double rating = entry->Rating1;
  if (event->IsDoubles()) {
    // The mixed rating follows the mixed switch the rating dialogs offer.
    if (event->Gender == genderMixed && tournament->UseMixedRating)
      rating = entry->Rating3;
    else if (tournament->UseDoublesRating)
      rating = entry->Rating2;
  }
  return static_cast<double>(Round(rating * 10000)) / 10000;
}

TPlayerLevel* TPlayer::FindPlayerLevel(int32_t levelType, int32_t matchType) const {
  const TPlayerLevelEntry* entry = FPlayerLevelEntries.FindPlayerLevelType(levelType);
  if (!entry)
    return nullptr;
  switch (matchType) {
    case 1:
      return entry->Level1;
    case 2:
      return entry->Level2;
    case 3:
      return entry->Level3;
    default:
      return nullptr;
  }
}

TPlayerLevel* TPlayer::EventLevel(const TEvent* event) const {
  const TTournament* tournament = Tournament();
  if (!event || !tournament)
    return nullptr;
  if (tournament->Organization() == 104) {
    const int32_t sub = event->SubGrading;
    if ((sub >= 110 && sub <= 112) || (sub >= 1103 && sub <= 1105)) {
      const TPlayerLevelEntry* entry = FPlayerLevelEntries.FindPlayerLevelType(2);
      return entry ? entry->Level1 : nullptr;
    }
    if (event->Grading == 14) {
      const TPlayerLevelEntry* entry = FPlayerLevelEntries.FindPlayerLevelType(3);
      return entry ? entry->Level2 : nullptr;
    }
  }
  const TPlayerLevelEntry* entry = FPlayerLevelEntries.FindPlayerLevelType(1);
  if (!entry)
    return nullptr;
  if (!event->IsDoubles())
    return entry->Level1;
  return tournament->UseMixedLevel && event->Gender == genderMixed ? entry->Level3 : entry->Level2;
}

// ---- outside ratings ----------------------------------------------------------------------------

double TPlayer::EventZRP(const TEvent* event) const {
  return event && event->IsDoubles() ? FPlayerZRP->ZRPDoublesPoints : FPlayerZRP->ZRPSinglesPoints;
}

int32_t TPlayer::EventZRPConfidence(const TEvent* event) const {
  return event && event->IsDoubles() ? FPlayerZRP->ZRPDoublesConfidence : FPlayerZRP->ZRPSinglesConfidence;
}

namespace {
// The value the event uses and the status that belongs to it.
std::pair<double, int32_t> PickUTR(const TPlayerUTR& utr, const TEvent* event) {
  if (!event || !event->IsDoubles())
    return {utr.SinglesPoints, utr.SinglesStatus};
  const bool singlesVerified = utr.SinglesStatus == 1, doublesVerified = utr.DoublesStatus == 1;
  if (singlesVerified == doublesVerified) {
    if (utr.SinglesPoints > utr.DoublesPoints)
      return {utr.SinglesPoints, utr.SinglesStatus};
    return {utr.DoublesPoints, utr.DoublesStatus};
  }
  if (singlesVerified)
    return {utr.SinglesPoints, utr.SinglesStatus};
  return {utr.DoublesPoints, utr.DoublesStatus};
}
}  // namespace

double TPlayer::EventUTR(const TEvent* event) const {
  return PickUTR(*FPlayerUTR, event).first;
}

int32_t TPlayer::EventUTRStatus(const TEvent* event) const {
  const int32_t status = PickUTR(*FPlayerUTR, event).second;
  return status == 0 ? 9999 : status;
}

double TPlayer::LTATeamRating(int32_t count) const {
  TPlayerList members;
  for (TTeamPlayer* member : FTeamPlayers)
    if (member->Player())
      members.Add(member->Player());
  members.SortRating1();
  int32_t sum = 0, counted = 0;
  for (int32_t i = 0; i < members.Count() && i < count; ++i) {
    const double rating = members[i]->FindPlayerRating(1, 1);
    if (rating == 0)
      continue;
    int32_t points = 0;
    switch (static_cast<int32_t>(Round(rating * 10))) {
      case 11:
        points = 32;
        break;
      case 12:
        points = 31;
        break;
      case 21:
        points = 30;
        break;
      case 22:
        points = 29;
        break;
      case 31:
        points = 28;
        break;
      case 32:
        points = 27;
        break;
      case 41:
        points = 26;
        break;
      case 42:
        points = 25;
        break;
      case 51:
        points = 24;
        break;
      case 52:
        points = 23;
        break;
      case 61:
        points = 22;
        break;
      case 62:
        points = 21;
        break;
      case 71:
        points = 20;
        break;
      case 72:
        points = 19;
        break;
      case 81:
        points = 18;
        break;
      case 82:
        points = 17;
        break;
      case 91:
        points = 16;
        break;
      case 92:
        points = 15;
        break;
      case 101:
        points = 14;
        break;
      case 102:
        points = 13;
        break;
      case 111:
        points = 12;
        break;
      case 112:
        points = 11;
        break;
      case 113:
        points = 10;
        break;
      case 114:
        points = 9;
        break;
      case 121:
        points = 8;
        break;
      case 122:
        points = 7;
        break;
      case 123:
        points = 6;
        break;
      case 124:
        points = 5;
        break;
      case 131:
        points = 4;
        break;
      case 132:
        points = 3;
        break;
      case 133:
        points = 2;
        break;
      case 134:
        points = 1;
        break;
      default:
        break;
    }
    if (points != 0) {
      sum += points;
      ++counted;
    }
  }
  return counted == 0 ? 0 : static_cast<double>(sum) / counted;
}

// ---- texts -------------------------------------------------------------------------------------------


QString TPlayer::RankAsString(const TEvent* event) const {
  return IntToStrOrEmpty(Rank(event));
}

QString TPlayer::EventRankingAsString(const TEvent* event) const {
  return IntToStrOrEmpty(Edition() == edZIVOVA ? Rank(event) : EventRanking(event));
}

QString TPlayer::EventRatingAsString(const TEvent* event) const {
  return FormatRating(EventRating(event));
}
QString TPlayer::EventPointsAsString(const TEvent* event) const {
  return FormatPoints(EventPoints(event));
}

QString TPlayer::EventZRPAsString(const TEvent* event) const {
  const double value = EventZRP(event);
  return value == 0 ? QString() : FormatZRP(value);
}

QString TPlayer::EventZRPConfAsString(const TEvent* event) const {
  return IntToStrOrEmpty(EventZRPConfidence(event));
}

QString TPlayer::EventUTRAsString(const TEvent* event) const {
  const double value = EventUTR(event);
  return value == 0 ? QString() : FormatUTR(value);
}

QString TPlayer::EventUTRCBRAsString(const TEvent* /*event*/) const {
  switch (FPlayerUTR->ColorBallRating) {
    case 101:
      return QStringLiteral("G1");
    case 102:
      return QStringLiteral("G2");
    case 103:
      return QStringLiteral("G3");
    case 111:
      return QStringLiteral("O1");
    case 112:
      return QStringLiteral("O2");
    case 121:
      return QStringLiteral("R1");
    default:
      return {};
  }
}

QString TPlayer::EventLevelAsString(const TEvent* event) const {
  const TPlayerLevel* level = EventLevel(event);
  return level ? level->Name : QString();
}

QString TPlayer::ZRP1AsString() const {
  return FormatZRP(FPlayerZRP->ZRPSinglesPoints);
}
QString TPlayer::ZRP2AsString() const {
  return FormatZRP(FPlayerZRP->ZRPDoublesPoints);
}
QString TPlayer::UTR1AsString() const {
  return FormatUTR(FPlayerUTR->SinglesPoints);
}
QString TPlayer::UTR2AsString() const {
  return FormatUTR(FPlayerUTR->DoublesPoints);
}
QString TPlayer::Rating1AsString() const {
  return FormatRating(FindPlayerRating(1, 1));
}
QString TPlayer::Rating2AsString() const {
  return FormatRating(FindPlayerRating(1, 2));
}
QString TPlayer::Rating3AsString() const {
  return FormatRating(FindPlayerRating(1, 3));
}
QString TPlayer::RatingPAsString() const {
  return FormatRating(FindPlayerRating(3, 2));
}
QString TPlayer::Points1AsString() const {
  return FormatPoints(Points1);
}
QString TPlayer::Points2AsString() const {
  return FormatPoints(Points2);
}
QString TPlayer::Points3AsString() const {
  return FormatPoints(Points3);
}
