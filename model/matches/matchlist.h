#pragma once

#include "foundation/stringtable.h"
#include "model/kernel/itemlist.h"

#include <QMutex>
#include <QStringList>

class TMatch;

enum TMatchSort : int32_t {
  msTime,
  msTimeMatchOrder,
  msMatchNrTime,
  msEventDrawTime,
  msDrawEventTime,
  msCourt,
  msLocation,
  msTeam1,
  msTeam2,
  msEndtime
};

namespace str::matchlist {
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry Time{0, "Time"};
inline constexpr TStringEntry Round{0, "Round"};
inline constexpr TStringEntry Team1{0, "Team 1"};
inline constexpr TStringEntry Team2{0, "Team 2"};
inline constexpr TStringEntry Score{0, "Score"};
inline constexpr TStringEntry Court{0, "Court"};
}  // namespace str::matchlist

// A list of matches that only points at them. It carries its own lock for the lists that
// the upload thread reads; nothing in the model takes it.
//
// Every order is a chain of keys run by one quicksort (not stable). The reversible orders
// negate the whole chain when SortAscending is false, so the final ID tie-break reverses too.
class TMatchList : public TItemList<TMatch> {
 public:
  using TCompare = int32_t (*)(const TMatch* m1, const TMatch* m2);

  explicit TMatchList(TMatchSort sort = msTime) : MatchSort(sort) {}
  void Lock() { FLock.lock(); }
  void Unlock() { FLock.unlock(); }

  TMatchSort MatchSort;
  bool SortAscending = true;

  // None for ID 0; else the first match in list order with that ID.
  TMatch* ItemByID(int32_t id) const;
  // None for planning 0; else the first match in list order with that planning in that draw.
  TMatch* ItemByDrawPlanning(int32_t drawId, int32_t planning) const;

  // ---- orders ----------------------------------------------------------------------------
  // Runs the order named by MatchSort.
  void Sort();
  void SortTime();
  void SortTimeMatchOrder();
  void SortMatchNrTime();
  void SortEventDrawTime();
  void SortDrawEventTime();
  void SortCourt();
  void SortLocation();
  void SortLocationTime();
  void SortTeam1();
  void SortTeam2();
  void SortEndTime();
  // Planning descending (the earliest round first, as rounds count from the final), then ID.
  void SortPlanning();
  void SortPlanningAsc();
  void SortEventRound();
  // Round by round through a draw (the draw of the first match compared decides the steps).
  void SortRoundNr();
  // The order in which a draw first gives out its match numbers.
  void SortInitMatchNr();
  // Not reversible.
  void SortMatchOrder();
  void SortOrderOfPlay();
  void SortPriority();
  void SortDateCourtTime();
  // Gives every match a new RandomTag (1..10000), then sorts by it.
  void SortRandom();

  // The comparer of the order named by MatchSort, reversed when SortAscending is false.
  int32_t CompareBySort(const TMatch* m1, const TMatch* m2) const;
  // Ordered filing for lists kept in their MatchSort order (whose chains end in the ID, so
  // each match has one place): the match's place by binary search, -1 when it is not there.
  int32_t SortedIndexOf(const TMatch* match) const;
  // Inserts at the match's place in the MatchSort order; returns the index.
  int32_t AddSorted(TMatch* match);

  // ---- comparison keys: negative when M1 comes first ---------------------------------------
  static int32_t CompareEvent(const TMatch* m1, const TMatch* m2);
  static int32_t CompareEventOrder(const TMatch* m1, const TMatch* m2);
  static int32_t CompareEventName(const TMatch* m1, const TMatch* m2);
  static int32_t CompareDraw(const TMatch* m1, const TMatch* m2);
  static int32_t CompareDrawName(const TMatch* m1, const TMatch* m2);
  static int32_t CompareDrawStage(const TMatch* m1, const TMatch* m2);
  static int32_t CompareTeam1(const TMatch* m1, const TMatch* m2);
  static int32_t CompareTeam2(const TMatch* m1, const TMatch* m2);
  static int32_t CompareCourt(const TMatch* m1, const TMatch* m2);
  static int32_t CompareLocation(const TMatch* m1, const TMatch* m2);
  // Play time with a day-only value after the timed ones of its day, then the round of the
  // last order-of-play cell when both have one.
  static int32_t CompareTime(const TMatch* m1, const TMatch* m2);
  static int32_t ComparePriority(const TMatch* m1, const TMatch* m2);
  static int32_t CompareID(const TMatch* m1, const TMatch* m2);
  static int32_t CompareMatchNr(const TMatch* m1, const TMatch* m2);
  static int32_t CompareMatchOrder(const TMatch* m1, const TMatch* m2);
  static int32_t ComparePlanning(const TMatch* m1, const TMatch* m2);
  static int32_t CompareRoundNr(const TMatch* m1, const TMatch* m2);
  static int32_t CompareMatchDrawType(const TMatch* m1, const TMatch* m2);
  static int32_t CompareOrderOfPlay(const TMatch* m1, const TMatch* m2);

  // The key of a repechage draw's round ordering (consolation types 6 and 7): main rounds
  // RoundNr x 10, repechage rounds between the main rounds they follow.
  static int32_t RepechageRoundKey(const TMatch* match);

  // Keeps the uncompleted matches that pass the schedule-row filter (0..6); any other code
  // keeps nothing. The halves split at the mean of the first and last planning numbers.
  void FilterMatches(int32_t matchFilter);
  // Appends the list as an HTML table, one line per string; values are escaped.
  void AsHTML(QStringList& lines) const;

 private:
  void QuickSort(TCompare compare);

  QMutex FLock;
};
