#pragma once

#include "model/collection.h"
#include "model/matchlist.h"

#include <QString>

class TLocation;

// A court (table, mat) with its planned matches and the match now on it.
class TCourt : public TEntity {
 public:
  explicit TCourt(TCollectionBase* collection);

  // Written at once, then handed to the upload queue.
  void Save();
  // Frees every match, draw and filter that points at the court.
  void Delete();

  TMatch* Match() const { return FMatch; }
  void SetMatch(TMatch* value) { FMatch = value; }
  TMatchList& Matches() { return FMatches; }
  TLocation* Location() const { return FLocation; }
  void SetLocation(TLocation* value) { FLocation = value; }

  QString Name;

 private:
  TMatch* FMatch = nullptr;  // the current match
  TLocation* FLocation = nullptr;
  TMatchList FMatches;
};

class TCourts : public TCollection<TCourt> {
 public:
  using TCollection::TCollection;
  // The court whose current match is this one. By the object, not by its id: unsaved
  // matches share the id -1.
  TCourt* FindMatch(const TMatch* match) const;
};

using TCourtList = TItemList<TCourt>;
