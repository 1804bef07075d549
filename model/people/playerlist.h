#pragma once

#include "model/kernel/itemlist.h"

#include <QRecursiveMutex>
#include <QString>
#include <functional>

class TEvent;
class TPlayer;

// A list of players (persons or teams) that only points at them, with the sort orders
// through which views read it and a lock for the lists other threads read. No operation
// of the list takes the lock itself: a caller that shares the list brackets its use.
class TPlayerList : public TItemList<TPlayer> {
 public:
  using TCompare = std::function<int(const TPlayer*, const TPlayer*)>;

  void Lock() { FLock.lock(); }
  void Unlock() { FLock.unlock(); }

  // Direction of every order below except SortPostalCode and SortCompany.
  bool SortAscending = true;
  TEvent* RankingEvent = nullptr;

  // Null for a blank text; otherwise the first player whose member id equals the untrimmed
  // text, the ASCII letters folded.
  TPlayer* ItemByMemberID(const QString& memberId) const;

  void SortName();
  void SortNr();
  void SortPostalCode();
  void SortClub();
  void SortClubRandom();
  void SortYOBRandom();
  void SortGenderRandom();
  void SortCompany();
  void SortState();
  void SortMemo();
  void SortCountry();
  void SortCounty();
  void SortDOB();
  void SortDraw();
  void SortBackNr();
  void SortEntryDate();
  void SortEmail();
  void SortTeam();
  void SortContact();
  void SortPhoneHome();
  void SortPhoneOffice();
  void SortMobile();
  void SortNumPlayers();
  void SortGender();
  void SortGenderIssued();
  void SortRanking1();
  void SortMatchCount();
  void SortCheckedIn();
  void SortMemberID();
  void SortForeignID();
  void SortEvents();
  // Remembers the event in RankingEvent; no event orders by name and ID only.
  void SortEventRanking(TEvent* event);
  void SortZRP1();
  void SortZRP2();
  void SortRating1();
  void SortRating2();
  void SortRating3();
  void SortLevel1();
  void SortLevel2();
  void SortLevel3();
  void SortLevelKids();
  void SortLevelRandom();

  // Negative when the first player comes first; they ignore SortAscending.
  static int CompareName(const TPlayer* a, const TPlayer* b);
  static int CompareBackNr(const TPlayer* a, const TPlayer* b);
  static int ComparePostalCode(const TPlayer* a, const TPlayer* b);
  static int CompareTeam(const TPlayer* a, const TPlayer* b);
  static int CompareNumPlayers(const TPlayer* a, const TPlayer* b);
  static int CompareMatchCount(const TPlayer* a, const TPlayer* b);
  static int CompareMemberID(const TPlayer* a, const TPlayer* b);
  static int CompareForeignID(const TPlayer* a, const TPlayer* b);
  static int CompareGender(const TPlayer* a, const TPlayer* b);
  static int CompareContact(const TPlayer* a, const TPlayer* b);
  static int ComparePhoneHome(const TPlayer* a, const TPlayer* b);
  static int ComparePhoneOffice(const TPlayer* a, const TPlayer* b);
  static int CompareMobile(const TPlayer* a, const TPlayer* b);
  static int CompareEmail(const TPlayer* a, const TPlayer* b);
  static int CompareEntryDate(const TPlayer* a, const TPlayer* b);
  static int CompareCountry(const TPlayer* a, const TPlayer* b);
  static int CompareCounty(const TPlayer* a, const TPlayer* b);
  static int CompareClub(const TPlayer* a, const TPlayer* b);
  static int CompareState(const TPlayer* a, const TPlayer* b);
  static int CompareRandom(const TPlayer* a, const TPlayer* b);
  static int CompareRanking1(const TPlayer* a, const TPlayer* b);
  static int ComparePoints1(const TPlayer* a, const TPlayer* b);
  static int ComparePoints2(const TPlayer* a, const TPlayer* b);
  static int ComparePoints3(const TPlayer* a, const TPlayer* b);
  static int CompareDOB(const TPlayer* a, const TPlayer* b);
  static int CompareEvents(const TPlayer* a, const TPlayer* b);
  static int CompareRating1(const TPlayer* a, const TPlayer* b);
  static int CompareRating2(const TPlayer* a, const TPlayer* b);
  static int CompareRating3(const TPlayer* a, const TPlayer* b);
  static int CompareLevel1(const TPlayer* a, const TPlayer* b);
  static int CompareLevel2(const TPlayer* a, const TPlayer* b);
  static int CompareLevel3(const TPlayer* a, const TPlayer* b);
  static int CompareLevelKids(const TPlayer* a, const TPlayer* b);
  static int CompareYOB(const TPlayer* a, const TPlayer* b);

  // The list's quicksort with a chain of keys (first non-zero wins); with `withId` the
  // chain ends in the ID; with `directed` the result is negated when SortAscending is off.
  void SortChain(std::initializer_list<TCompare> keys, bool withId = true, bool directed = true);

  // ---- orders by fees and payments (playerlistfees.cpp)
  void SortTotalFee();
  void SortAmountDue();
  static int CompareTotalFee(const TPlayer* a, const TPlayer* b);
  static int CompareAmountDue(const TPlayer* a, const TPlayer* b);
  // By the total of the player's payments.
  static int ComparePaid(const TPlayer* a, const TPlayer* b);

 private:
  QRecursiveMutex FLock;
};
