#pragma once

#include "model/kernel/itemlist.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

class TEntry;
class TEvent;
class TPlayer;
class TStage;
class TStageEntry;

// ---- unit-level entry comparers: negative when the first entry belongs before the second --------
// They serve directly as the callback of a sort or of a list view's column sort.
int32_t CompareEntriesByEvent(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByName(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByPlayerID(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByMatchPercentage(const TEntry* a, const TEntry* b);
int32_t CompareEntriesBySetPercentage(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByGamePercentage(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByRating(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByZRP(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByColorBallRating(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByUTR(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByUTRStatus(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByRanking(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByRandomTag(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByRecentForm(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByPoints(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByLevel(const TEntry* a, const TEntry* b);
int32_t CompareEntriesBySinglesLevel(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByDoublesLevel(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByMixedLevel(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByClub(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByCounty(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByState(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByDistrict(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByCountry(const TEntry* a, const TEntry* b);
int32_t CompareEntriesByEntryDate(const TEntry* a, const TEntry* b);
// The pair's UTR status class, 1 (both status 1) to 6 (neither 1 nor 4).
int32_t UTRStatusClass(const TEntry* entry);

// ---- stage-entry comparers; a missing stage entry on either side compares equal -----------------
int32_t CompareStageEntriesBySeed(const TStageEntry* a, const TStageEntry* b);
int32_t CompareStageEntriesBySeedTB(const TStageEntry* a, const TStageEntry* b);
int32_t CompareStageEntriesByChip(const TStageEntry* a, const TStageEntry* b);
int32_t CompareStageEntriesByStatus(const TStageEntry* a, const TStageEntry* b);
int32_t CompareStageEntriesByStatusOrder(const TStageEntry* a, const TStageEntry* b);
// The rank of an acceptance status in the status lists: main draw first, 100 for the rest.
int32_t StageEntryStatusOrder(int32_t status);

// A list of entries that only points at them: an event's and a player's entries, working
// lists of views, reports and engines. Its orders use the model's exchange sort over a fixed
// chain of comparers; nothing is cached, every comparison recomputes its keys.
class TEntryList : public TItemList<TEntry> {
 public:
  using TComparer = std::function<int32_t(const TEntry*, const TEntry*)>;

  bool Visible = false;
  int32_t EntryListType = 0;  // a TEntryListType value (korveltransaction.h)
  TStage* Stage = nullptr;

  // None for none; else the first entry of that event.
  TEntry* FindEvent(const TEvent* event) const;
  // None for none; else the first entry with the player as player 1 or 2.
  TEntry* FindPlayer(const TPlayer* player) const;
  // The entry the list holds itself, else none.
  TEntry* FindEntry(const TEntry* entry) const;

  // By the position of each entry's event in the tournament's events.
  static int32_t CompareEventIndex(const TEntry* a, const TEntry* b);
  void SortEventOrder();

  // ---- final places (eventfinalpositions.cpp) -------------------------------------------------
  // By each entry's final-position record in a draw of the stage, first then last place;
  // a pair in which either has no record compares equal and the exchange sort decides.
  void SortDrawFinalPosition(const TStage* stage);

  // ---- container operations and look-ups (entrylist.cpp) ----------------------------------------
  // Raise ERangeError outside 0..Count-1.
  TEntry* GetEntry(int32_t index) const;
  void SetEntry(int32_t index, TEntry* entry);
  // None when both are none; else the entry of exactly these two players in either order
  // (with one of them none: the entry whose other slot is empty).
  TEntry* FindPlayer(const TPlayer* a, const TPlayer* b) const;
  // Doubles entries need both ids and match in either order; singles entries need only the
  // first id. Exact, case-sensitive comparison.
  TEntry* FindMemberID(const QString& id1, const QString& id2) const;
  int32_t NumDoubles() const;
  int32_t NumSingles() const;
  // The full names of the items' events, blank-separated, duplicates kept.
  QString EventNames() const;
  // Reorders for printing in columns filled top to bottom; pads with none to a full grid.
  void SortStacked(int32_t numPerPage);
  // Numbers the entries within each country (pair) group after sorting by country; in memory.
  void CalculateNationalOrder();

  // ---- general member comparers (entrylist_comparers.cpp) --------------------------------------
  static int32_t CompareGender(const TEntry* a, const TEntry* b);
  static int32_t CompareEntryType(const TEntry* a, const TEntry* b);
  static int32_t CompareDOB(const TEntry* a, const TEntry* b);
  static int32_t CompareNotAvailable(const TEntry* a, const TEntry* b);
  static int32_t CompareNumEvents(const TEntry* a, const TEntry* b);
  static int32_t CompareRandom(const TEntry* a, const TEntry* b);
  static int32_t CompareMemberID(const TEntry* a, const TEntry* b);
  static int32_t CompareLTAPseudoRating(const TEntry* a, const TEntry* b);
  static int32_t CompareAvgRating(const TEntry* a, const TEntry* b);
  static int32_t CompareRecentForm(const TEntry* a, const TEntry* b);
  static int32_t CompareTeamRating(const TEntry* a, const TEntry* b);
  static int32_t CompareOwnAgeGroup(const TEntry* a, const TEntry* b);
  static int32_t CompareReserve(const TEntry* a, const TEntry* b);
  static int32_t CompareRGJUAK(const TEntry* a, const TEntry* b);
  static int32_t CompareRGSEN(const TEntry* a, const TEntry* b);
  static int32_t CompareNumWins(const TEntry* a, const TEntry* b);
  static int32_t CompareNumMatches(const TEntry* a, const TEntry* b);
  static int32_t CompareWeight(const TEntry* a, const TEntry* b);
  static int32_t CompareStagetype(const TEntry* a, const TEntry* b);
  static int32_t CompareFinalPosition(const TEntry* a, const TEntry* b);
  static int32_t CompareAcceptTB(const TEntry* a, const TEntry* b);
  static int32_t CompareNationalRanking(const TEntry* a, const TEntry* b);
  static int32_t CompareAcceptNationalRanking(const TEntry* a, const TEntry* b);
  // Whether the entry's players are of the age group of the event (the first entry's event).
  static bool InOwnAgeGroup(const TEntry* entry, const TEvent* event);

  // ---- general orders (entrylist_orders.cpp) ----------------------------------------------------
  // The exchange sort over a chain: the first non-zero comparer decides.
  void SortBy(std::initializer_list<TComparer> chain);
  // A step of a chain that applies only when the list has a stage and both entries stand in it.
  TComparer StageStep(int32_t (*compare)(const TStageEntry*, const TStageEntry*)) const;
  void SortName();
  void SortPlayerName();
  void SortNr();
  void SortState();
  void SortEntryDate();
  void SortClub();
  void SortClubPlayer();
  void SortCountry();
  void SortCounty();
  void SortDistrict();
  void SortLevel();
  void SortFinalPosition();
  void SortSeedRanking();
  void SortSeedPoints();
  void SortSeedRating();
  void SortRanking();
  void SortRatingRanking();
  void SortRatingRecentForm();
  void SortPoints();
  void SortZRP();
  void SortAvgRating();
  void SortTSACombinedRanking();
  void SortNationalRanking();
  // New random tags from 1 to 10000 on every entry (kept on them), then by tag.
  void SortRandom();
  void SortWeightRandom();
  void SortRoundRobinRanking(const TStage* drawStage);

  // ---- acceptance, seeding and lucky-loser comparers and orders (entrylist_acceptance*.cpp) ----
  static int32_t CompareAcceptType(const TEntry* a, const TEntry* b);
  static int32_t CompareAcceptTypeMalvoriImport(const TEntry* a, const TEntry* b);
  static int32_t CompareAcceptPosition(const TEntry* a, const TEntry* b);
  static int32_t CompareHasOSWC(const TEntry* a, const TEntry* b);
  static int32_t CompareQOROrder(const TEntry* a, const TEntry* b);
  static int32_t CompareEntered(const TEntry* a, const TEntry* b);
  static int32_t CompareQuad(const TEntry* a, const TEntry* b);
  static int32_t CompareSignedIn(const TEntry* a, const TEntry* b, int32_t stageType, int32_t entryListType);
  static int32_t CompareSignedInConsolation(const TEntry* a, const TEntry* b);
  static int32_t CompareAcceptMethod(const TEntry* a, const TEntry* b);
  static int32_t CompareQAcceptMethod(const TEntry* a, const TEntry* b);
  static int32_t CompareLostInRound(const TEntry* a, const TEntry* b);
  static int32_t CompareAgeGroup(const TEntry* a, const TEntry* b);

  static int32_t CompareAcceptanceProRanking(const TEntry* a, const TEntry* b);
  static int32_t CompareAcceptanceRanking(const TEntry* a, const TEntry* b);
  static int32_t CompareProRanking7Day(const TEntry* a, const TEntry* b);
  static int32_t CompareRanking7Day(const TEntry* a, const TEntry* b);
  static int32_t CompareAcceptRankingJunior(const TEntry* a, const TEntry* b);
  static int32_t CompareAcceptRankingPro(const TEntry* a, const TEntry* b);
  static int32_t CompareSeedRankingQORPro(const TEntry* a, const TEntry* b);
  static int32_t CompareSeedRankingQORJunior(const TEntry* a, const TEntry* b);
  static int32_t CompareBestPro_or_QORRanking(const TEntry* a, const TEntry* b);
  static int32_t CompareBestProRanking(const TEntry* a, const TEntry* b);
  static int32_t CompareCombinedRanking(const TEntry* a, const TEntry* b);
  static int32_t CompareCombinedSeedRanking(const TEntry* a, const TEntry* b);
  static int32_t CompareBestSinglesRanking(const TEntry* a, const TEntry* b);
  static int32_t CompareBestDoublesRanking(const TEntry* a, const TEntry* b);
  static int32_t CompareVirtualJuniorDoublesSeedRanking(const TEntry* a, const TEntry* b);
  static int32_t CompareZRP(const TEntry* a, const TEntry* b);
  static int32_t CompareBestDoublesAcceptRanking(const TEntry* a, const TEntry* b);
  static int32_t CompareNumRankingsMD(const TEntry* a, const TEntry* b);

  static int32_t CompareAcceptMethodMS(const TEntry* a, const TEntry* b, int32_t stageType,
                                       int32_t entryListType);
  static int32_t CompareAcceptMethodWS(const TEntry* a, const TEntry* b, int32_t stageType,
                                       int32_t entryListType);
  static int32_t CompareAcceptMethodMD(const TEntry* a, const TEntry* b, int32_t stageType,
                                       int32_t entryListType);
  static int32_t CompareAcceptMethodWD(const TEntry* a, const TEntry* b, int32_t stageType,
                                       int32_t entryListType);
  static int32_t CompareJuniorAcceptMethod(const TEntry* a, const TEntry* b, int32_t stageType,
                                           int32_t entryListType);
  static int32_t CompareJuniorAcceptMethodDoubles(const TEntry* a, const TEntry* b, int32_t stageType,
                                                  int32_t entryListType);
  static int32_t CompareSeniorAcceptMethod(const TEntry* a, const TEntry* b);
  static int32_t CompareSeniorAcceptMethodDoubles(const TEntry* a, const TEntry* b);
  static int32_t CompareWheelsAcceptMethod(const TEntry* a, const TEntry* b);
  static int32_t CompareWheelsAcceptMethodDoubles(const TEntry* a, const TEntry* b);
  static int32_t CompareBeachAcceptMethod(const TEntry* a, const TEntry* b, int32_t stageType,
                                          int32_t entryListType);
  static int32_t CompareBeachAcceptMethodDoubles(const TEntry* a, const TEntry* b, int32_t stageType,
                                                 int32_t entryListType);
  static int32_t CompareMalvoriAcceptMethod(const TEntry* a, const TEntry* b, int32_t stageType,
                                            int32_t entryListType);
  static int32_t CompareMalvoriAcceptMethodDoubles(const TEntry* a, const TEntry* b, int32_t stageType,
                                                   int32_t entryListType);

  static int32_t CompareSeedPointsSenior(const TEntry* a, const TEntry* b);
  static int32_t CompareSeedPointsSeniorDoubles(const TEntry* a, const TEntry* b);
  static int32_t CompareSeedRankingSenior(const TEntry* a, const TEntry* b);
  static int32_t CompareSeedRankWheel(const TEntry* a, const TEntry* b);
  static int32_t CompareSeedRankWheelDoubles(const TEntry* a, const TEntry* b);
  static int32_t CompareSeedRankBeachDoubles(const TEntry* a, const TEntry* b);
  static int32_t CompareSeedRankingPROQor(const TEntry* a, const TEntry* b);
  static int32_t CompareSeedRankingPROQorDoubles(const TEntry* a, const TEntry* b);
  static int32_t CompareSeedRankingJunior(const TEntry* a, const TEntry* b);
  static int32_t CompareJuniorDoublesGroupRanking(const TEntry* a, const TEntry* b);
  static int32_t CompareJuniorDoublesSeedRanking(const TEntry* a, const TEntry* b);

  void SortAcceptMethod();
  void SortStatusAcceptMethod();
  void SortQStatusAcceptMethod();
  void SortAcceptType();
  void SortQOROrder();
  void SortMalvoriSeedOrder();
  void SortSeedSeniorPoints();
  void SortSeniorSeedPoints();
  void SortChip();
  void SortQChip();
  void SortLuckyLoser();
  void SortQORRanking();
  // Draws by lot the order of entries whose seeding values tie (ranking group 1..998) and
  // writes it as the seed tie-break of their stage entries in the list's stage, saved.
  void CheckSeedTB();

 private:
  // The acceptance comparer of the edition and the match type of the list's event; none
  // when the edition orders that event by nothing.
  std::function<int32_t(const TEntry*, const TEntry*)> EditionAcceptComparer(int32_t stageType,
                                                                             bool statusList) const;
  void SortStatusAcceptMethod(bool byName);
};
