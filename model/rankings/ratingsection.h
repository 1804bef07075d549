#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"
#include "model/people/entrylist.h"

class TEvent;

// A band of ratings that splits an event's entries into sections.
class TRatingSection : public TEntity {
 public:
  explicit TRatingSection(TCollectionBase* collection);

  void Save();
  // Leaves its event and takes every entry out of the section first.
  void Delete();

  TEvent* Event() const { return FEvent; }
  // Moves the section between the events' rating-section lists.
  void SetEvent(TEvent* value);
  // Kept by the entries' rating-section setter.
  TEntryList& Entries() { return FEntries; }
  const TEntryList& Entries() const { return FEntries; }
  // The bounds become the average ratings of the first and last entry; not saved. The
  // caller places the entries in rating order first.
  void Recalculate();

  double Rating1 = 0;  // lower bound
  double Rating2 = 0;  // upper bound

 private:
  TEvent* FEvent = nullptr;
  TEntryList FEntries;
};

class TRatingSections : public TCollection<TRatingSection> {
 public:
  using TCollection::TCollection;
  // The collection itself in ascending lower bound.
  void Sort();
};

class TRatingSectionList : public TItemList<TRatingSection> {
 public:
  // The first section whose bounds (inclusive) hold the rating.
  TRatingSection* FindSection(double rating) const;
  // None for 0.
  TRatingSection* ItemByID(int32_t id) const;
  // Ascending lower bound.
  void Sort();
};
