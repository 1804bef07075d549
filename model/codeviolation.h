#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

class TMatch;

// A code violation or entry offence.
class TCodeViolation : public TEntity {
 public:
  explicit TCodeViolation(TCollectionBase* collection);

  void Save();
  void Delete();

  TMatch* Match() const { return FMatch; }
  // Moves the item between the matches' CodeViolations lists.
  void SetMatch(TMatch* value);

 private:
  TMatch* FMatch = nullptr;
};

class TCodeViolations : public TCollection<TCodeViolation> {
 public:
  using TCollection::TCollection;
};

using TCodeViolationList = TItemList<TCodeViolation>;
