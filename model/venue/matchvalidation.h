#pragma once

#include "model/kernel/collection.h"

#include <QString>

class TEvent;
class TMatch;
class TPlayer;

// A finding of a schedule check, grouped by the code of the check (Reason); never stored.
class TMatchValidation : public TEntity {
 public:
  explicit TMatchValidation(TCollectionBase* collection) : TEntity(collection, 0) {}
  void Delete() {}

  TMatch* Match = nullptr;
  int32_t Reason = 0;
  TPlayer* Player = nullptr;
  int32_t NumMatches = 0;
  TEvent* Event = nullptr;
  QString Comment;
};

// The findings of one check; each dialog that validates creates its own, without an owner.
class TMatchValidations : public TCollection<TMatchValidation> {
 public:
  TMatchValidations() : TCollection(nullptr) {}
  void Sort() {}
};
