#pragma once

#include "model/kernel/itemlist.h"

#include <cstdint>
#include <functional>

class TEntry;
class TStage;
class TStageEntry;

// A list of stage entries that only points at them: a stage's entries, an entry's stages,
// the bulk-save queue's list and working lists.
class TStageEntryList : public TItemList<TStageEntry> {
 public:
  using TComparer = std::function<int32_t(const TStageEntry*, const TStageEntry*)>;

  TStageEntry* FindEntry(const TEntry* entry) const;
  TStageEntry* FindStage(const TStage* stage) const;    // none for none
  TStageEntry* FindStageType(int32_t stageType) const;  // none for 0
  int32_t NumCompleteEntries() const;

  static int32_t CompareSeedTB(const TStageEntry* a, const TStageEntry* b);
  static int32_t CompareSeed(const TStageEntry* a, const TStageEntry* b);
  static int32_t CompareChip(const TStageEntry* a, const TStageEntry* b);
  static int32_t CompareAcceptType(const TStageEntry* a, const TStageEntry* b);
  static int32_t CompareAcceptPosition(const TStageEntry* a, const TStageEntry* b);
  static int32_t CompareAcceptTypeMalvoriImport(const TStageEntry* a, const TStageEntry* b);

  // The exchange sort of the model over a chain of comparers (the first non-zero decides);
  // the entry-comparer sorts of the entry lists are built on it.
  void SortBy(std::initializer_list<TComparer> chain);
  void Sort();  // by the stage's display order
  void SortAcceptType();
  void SortChip();
  // New random tags from 1 to 10000, then by tag; nothing is saved.
  void SortRandom();
  // Draws the seed tie-breaks of entries whose seeding values tie, by lot, and saves them.
  void CheckSeedTB();

  // ---- orders by the entry comparers of the entry lists (stageentrylist_orders.cpp) -----------
  void SortClub();
  void SortCountry();
  void SortCounty();
  void SortDistrict();
  void SortEntryDate();
  void SortLevel();
  void SortName();
  void SortNr();
  void SortRecentForm();
  void SortSeedPoints();
  void SortSeedRanking();
  // By level instead of rating for organization 17.
  void SortSeedRating();
  void SortSeedLevel();
  void SortSeedZRP();
  void SortState();
};
