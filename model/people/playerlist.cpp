#include "model/people/playerlist.h"

#include "model/kernel/indexquicksort.h"
#include "model/kernel/keycompare.h"

#include "model/events/event.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerkeysort.h"
#include "model/people/teamplayer.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/playerzrp.h"

#include <cmath>

namespace {
int Sign(int64_t value) {
  return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

int CompareInt64(int64_t a, int64_t b) {
  return Sign(a - b);
}

int CompareTextSign(const QString& a, const QString& b) {
  return Sign(CompareTextAZ(a, b));
}

QString TeamsText(const TPlayer* player) {
  QStringList names;
  for (const TTeamPlayer* member : player->TeamPlayers())
    names << (member->Team() ? member->Team()->LastName : QString());
  return names.join(QStringLiteral("; "));
}

QString EventsText(const TPlayer* player) {
  TEntryList entries;
  for (TEntry* entry : player->Entries())
    entries.Add(entry);
  entries.SortEventOrder();
  QStringList names;
  for (const TEntry* entry : entries)
    names << (entry->Event() ? entry->Event()->FullName() : QString());
  return names.join(QStringLiteral("; "));
}

// Ratings: with low-to-high ratings the best (highest) comes first and the unrated last;
// otherwise the lowest comes first and the unrated count as 999999.
int CompareRating(const TPlayer* a, const TPlayer* b, int32_t matchType) {
  const double ra = a->FindPlayerRating(1, matchType), rb = b->FindPlayerRating(1, matchType);
  const TTournament* tournament = a->Tournament();
  if (tournament && tournament->RatingLowToHigh)
    return -CompareFloat(ra, rb);
  return CompareFloat(ra == 0 ? 999999 : ra, rb == 0 ? 999999 : rb);
}

int LevelKey(const TPlayer* player, int32_t levelType, int32_t matchType) {
  const TPlayerLevel* level = player->FindPlayerLevel(levelType, matchType);
  return level ? level->ID() : 99999;
}

int CompareLevel(const TPlayer* a, const TPlayer* b, int32_t levelType, int32_t matchType) {
  return CompareInt64(LevelKey(a, levelType, matchType), LevelKey(b, levelType, matchType));
}

double ZeroAsLast(double value) {
  return value == 0 ? 999999 : value;
}

int YearOf(TDateTime date) {
  int year, month, day;
  DecodeDate(date, year, month, day);
  return year;
}

}  // namespace

TPlayer* TPlayerList::ItemByMemberID(const QString& memberId) const {
  if (IsBlankText(memberId))
    return nullptr;
  for (TPlayer* player : *this)
    if (SameTextAZ(player->MemberID, memberId))
      return player;
  return nullptr;
}

void TPlayerList::SortChain(std::initializer_list<TCompare> keys, bool withId, bool directed) {
  if (Count() <= 1)
    return;
  const std::vector<TCompare> chain(keys);
  const bool negate = directed && !SortAscending;
  const TCompare compare = [&](const TPlayer* a, const TPlayer* b) {
    int result = 0;
    for (const TCompare& key : chain) {
      result = key(a, b);
      if (result != 0)
        break;
    }
    if (result == 0 && withId)
      result = CompareInt64(a->ID(), b->ID());
    return negate ? -result : result;
  };
  IndexTrackedQuickSort(Data(), compare);
}

int TPlayerList::CompareName(const TPlayer* a, const TPlayer* b) {
  int result = CompareTextSign(a->LastName, b->LastName);
  return result != 0 ? result : CompareTextSign(a->FirstName, b->FirstName);
}
int TPlayerList::CompareBackNr(const TPlayer* a, const TPlayer* b) {
  return CompareInt64(a->BackNr, b->BackNr);
}
int TPlayerList::ComparePostalCode(const TPlayer* a, const TPlayer* b) {
  return CompareTextSign(a->PostalCode, b->PostalCode);
}
int TPlayerList::CompareTeam(const TPlayer* a, const TPlayer* b) {
  return CompareTextSign(TeamsText(a), TeamsText(b));
}
int TPlayerList::CompareNumPlayers(const TPlayer* a, const TPlayer* b) {
  return CompareInt64(a->TeamPlayers().Count(), b->TeamPlayers().Count());
}
int TPlayerList::CompareMatchCount(const TPlayer* a, const TPlayer* b) {
  return CompareInt64(a->SubMatches().Count(), b->SubMatches().Count());
}
int TPlayerList::CompareMemberID(const TPlayer* a, const TPlayer* b) {
  return CompareTextSign(a->MemberID, b->MemberID);
}
int TPlayerList::CompareForeignID(const TPlayer* a, const TPlayer* b) {
  return CompareTextSign(a->ForeignID, b->ForeignID);
}
int TPlayerList::CompareGender(const TPlayer* a, const TPlayer* b) {
  return CompareInt64(a->Gender, b->Gender);
}
int TPlayerList::CompareContact(const TPlayer* a, const TPlayer* b) {
  return CompareTextSign(a->Contact, b->Contact);
}
int TPlayerList::ComparePhoneHome(const TPlayer* a, const TPlayer* b) {
  return CompareTextSign(a->PhoneHome, b->PhoneHome);
}
int TPlayerList::ComparePhoneOffice(const TPlayer* a, const TPlayer* b) {
  return CompareTextSign(a->PhoneOffice, b->PhoneOffice);
}
int TPlayerList::CompareMobile(const TPlayer* a, const TPlayer* b) {
  return CompareTextSign(a->Mobile, b->Mobile);
}
int TPlayerList::CompareEmail(const TPlayer* a, const TPlayer* b) {
  return CompareTextSign(a->Email, b->Email);
}
int TPlayerList::CompareEntryDate(const TPlayer* a, const TPlayer* b) {
  return CompareFloat(a->entryDate, b->entryDate);
}
int TPlayerList::CompareCountry(const TPlayer* a, const TPlayer* b) {
  return CompareTextSign(a->Country ? a->Country->Code : QString(),
                         b->Country ? b->Country->Code : QString());
}
int TPlayerList::CompareCounty(const TPlayer* a, const TPlayer* b) {
  return CompareTextSign(a->County ? a->County->Code : QString(), b->County ? b->County->Code : QString());
}
int TPlayerList::CompareClub(const TPlayer* a, const TPlayer* b) {
  return CompareTextSign(a->Club() ? a->Club()->Name : QString(), b->Club() ? b->Club()->Name : QString());
}
int TPlayerList::CompareState(const TPlayer* a, const TPlayer* b) {
  return CompareTextSign(a->State, b->State);
}
int TPlayerList::CompareRandom(const TPlayer* a, const TPlayer* b) {
  return CompareInt64(a->RandomTag, b->RandomTag);
}
int TPlayerList::CompareRanking1(const TPlayer* a, const TPlayer* b) {
  return CompareInt64(a->Ranking1 == 0 ? 999999 : a->Ranking1, b->Ranking1 == 0 ? 999999 : b->Ranking1);
}
int TPlayerList::ComparePoints1(const TPlayer* a, const TPlayer* b) {
  return CompareFloat(b->Points1, a->Points1);
}
int TPlayerList::ComparePoints2(const TPlayer* a, const TPlayer* b) {
  return CompareFloat(b->Points2, a->Points2);
}
int TPlayerList::ComparePoints3(const TPlayer* a, const TPlayer* b) {
  return CompareFloat(b->Points3, a->Points3);
}
int TPlayerList::CompareDOB(const TPlayer* a, const TPlayer* b) {
  return CompareFloat(a->DateOfBirth, b->DateOfBirth);
}
int TPlayerList::CompareYOB(const TPlayer* a, const TPlayer* b) {
  return CompareInt64(YearOf(a->DateOfBirth), YearOf(b->DateOfBirth));
}

namespace {
int CompareCheckedIn(const TPlayer* a, const TPlayer* b) {
  return a->CheckedIn == b->CheckedIn ? 0 : (a->CheckedIn ? 1 : -1);
}
int CompareDrawID(const TPlayer* a, const TPlayer* b) {
  return CompareInt64(a->DrawID, b->DrawID);
}
int ComparePaymentIssued(const TPlayer* a, const TPlayer* b) {
  return CompareInt64(a->PaymentIssued, b->PaymentIssued);
}
int CompareCompany(const TPlayer* a, const TPlayer* b) {
  return CompareTextSign(a->Company, b->Company);
}
int CompareMemo(const TPlayer* a, const TPlayer* b) {
  return CompareTextSign(a->Memo, b->Memo);
}
}  // namespace

void TPlayerList::SortName() {
  SortChain({CompareName});
}
void TPlayerList::SortNr() {
  SortChain({});
}
void TPlayerList::SortClub() {
  SortChain({CompareClub, CompareName});
}
void TPlayerList::SortClubRandom() {
  SortChain({CompareClub, CompareRandom});
}
void TPlayerList::SortYOBRandom() {
  SortChain({CompareYOB, CompareRandom});
}
void TPlayerList::SortGenderRandom() {
  SortChain({CompareGender, CompareRandom});
}
void TPlayerList::SortCompany() {
  SortChain({CompareCompany, CompareName}, false, false);
}
void TPlayerList::SortState() {
  SortChain({CompareState, CompareName});
}
void TPlayerList::SortMemo() {
  SortChain({CompareMemo, CompareName});
}
void TPlayerList::SortCountry() {
  SortChain({CompareCountry, CompareName});
}
void TPlayerList::SortCounty() {
  SortChain({CompareCounty, CompareName});
}
void TPlayerList::SortDOB() {
  SortChain({CompareDOB, CompareName});
}
void TPlayerList::SortDraw() {
  SortChain({CompareDrawID, CompareName}, false);
}
void TPlayerList::SortBackNr() {
  SortChain({CompareBackNr, CompareName});
}
void TPlayerList::SortEntryDate() {
  SortChain({CompareEntryDate, CompareName});
}
void TPlayerList::SortEmail() {
  SortChain({CompareEmail, CompareName});
}
void TPlayerList::SortTeam() {
  SortChain({CompareTeam, CompareName});
}
void TPlayerList::SortContact() {
  SortChain({CompareContact, CompareName});
}
void TPlayerList::SortPhoneHome() {
  SortChain({ComparePhoneHome, CompareName});
}
void TPlayerList::SortPhoneOffice() {
  SortChain({ComparePhoneOffice, CompareName});
}
void TPlayerList::SortMobile() {
  SortChain({CompareMobile, CompareName});
}
void TPlayerList::SortNumPlayers() {
  SortChain({CompareNumPlayers, CompareName});
}
void TPlayerList::SortGender() {
  SortChain({CompareGender, CompareName});
}
void TPlayerList::SortGenderIssued() {
  SortChain({CompareGender, ComparePaymentIssued, CompareName});
}
void TPlayerList::SortRanking1() {
  SortChain({CompareRanking1, CompareName});
}
void TPlayerList::SortMatchCount() {
  SortChain({CompareMatchCount, CompareName});
}
void TPlayerList::SortCheckedIn() {
  SortChain({CompareCheckedIn, CompareName});
}
void TPlayerList::SortMemberID() {
  SortChain({CompareMemberID, CompareName});
}
void TPlayerList::SortForeignID() {
  SortChain({CompareForeignID, CompareName});
}

// An exchange sort that ignores the direction: each position against every later one.
void TPlayerList::SortPostalCode() {
  std::vector<TPlayer*>& items = Data();
  for (size_t i = 0; i + 1 < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j) {
      int order = ComparePostalCode(items[i], items[j]);
      if (order == 0)
        order = CompareInt64(items[i]->ID(), items[j]->ID());
      if (order > 0)
        std::swap(items[i], items[j]);
    }
}

// ---- rankings, ratings and levels ------------------------------------------------------------

int TPlayerList::CompareEvents(const TPlayer* a, const TPlayer* b) {
  return CompareTextSign(EventsText(a), EventsText(b));
}
int TPlayerList::CompareRating1(const TPlayer* a, const TPlayer* b) {
  return CompareRating(a, b, 1);
}
int TPlayerList::CompareRating2(const TPlayer* a, const TPlayer* b) {
  return CompareRating(a, b, 2);
}
int TPlayerList::CompareRating3(const TPlayer* a, const TPlayer* b) {
  return CompareRating(a, b, 3);
}
int TPlayerList::CompareLevel1(const TPlayer* a, const TPlayer* b) {
  return CompareLevel(a, b, 1, 1);
}
int TPlayerList::CompareLevel2(const TPlayer* a, const TPlayer* b) {
  return CompareLevel(a, b, 1, 2);
}
int TPlayerList::CompareLevel3(const TPlayer* a, const TPlayer* b) {
  return CompareLevel(a, b, 1, 3);
}
int TPlayerList::CompareLevelKids(const TPlayer* a, const TPlayer* b) {
  return CompareLevel(a, b, 2, 1);
}

void TPlayerList::SortEvents() {
  SortPlayersByKey(*this, EventsText, CompareTextSign);
}
void TPlayerList::SortEventRanking(TEvent* event) {
  RankingEvent = event;
  SortChain({[event](const TPlayer* a, const TPlayer* b) {
               if (!event)
                 return 0;
               const int32_t ra = a->EventRanking(event), rb = b->EventRanking(event);
               return CompareInt64(ra == 0 ? 999999 : ra, rb == 0 ? 999999 : rb);
             },
             CompareName});
}
void TPlayerList::SortZRP1() {
  SortChain({[](const TPlayer* a, const TPlayer* b) {
               return CompareFloat(ZeroAsLast(a->PlayerZRP()->ZRPSinglesPoints),
                                   ZeroAsLast(b->PlayerZRP()->ZRPSinglesPoints));
             },
             CompareName});
}
void TPlayerList::SortZRP2() {
  SortChain({[](const TPlayer* a, const TPlayer* b) {
               return CompareFloat(ZeroAsLast(a->PlayerZRP()->ZRPDoublesPoints),
                                   ZeroAsLast(b->PlayerZRP()->ZRPDoublesPoints));
             },
             CompareName});
}
void TPlayerList::SortRating1() {
  SortChain({CompareRating1, CompareName});
}
void TPlayerList::SortRating2() {
  SortChain({CompareRating2, CompareName});
}
void TPlayerList::SortRating3() {
  SortChain({CompareRating3, CompareName});
}
void TPlayerList::SortLevel1() {
  SortChain({CompareLevel1, CompareName});
}
void TPlayerList::SortLevel2() {
  SortChain({CompareLevel2, CompareName});
}
void TPlayerList::SortLevel3() {
  SortChain({CompareLevel3, CompareName});
}
void TPlayerList::SortLevelKids() {
  SortChain({CompareLevelKids, CompareName});
}
void TPlayerList::SortLevelRandom() {
  SortChain({CompareLevel1, CompareRandom});
}
