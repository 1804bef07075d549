#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"
#include "model/money/codeviolation.h"

class TMatch;

// A rubber of a team match.
class TSubMatch : public TEntity {
 public:
  explicit TSubMatch(TCollectionBase* collection);

  void Save();
  void Delete();

  TMatch* Match() const { return FMatch; }
  // Moves the item between the matches' SubMatches lists.
  void SetMatch(TMatch* value);

  // ---- code violations given in the rubber (kept by their SubMatch setter)
  TCodeViolationList& CodeViolations() { return FCodeViolations; }

 private:
  TCodeViolationList FCodeViolations;
  TMatch* FMatch = nullptr;
};

class TSubMatches : public TCollection<TSubMatch> {
 public:
  using TCollection::TCollection;
};

using TSubMatchList = TItemList<TSubMatch>;
