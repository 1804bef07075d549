#pragma once

#include "model/collection.h"
#include "model/matchlist.h"

#include <QString>

// A venue of the tournament.
class TLocation : public TEntity {
 public:
  explicit TLocation(TCollectionBase* collection);

  // Written at once, then handed to the upload queue.
  void Save();
  void Delete();

  TMatchList& Matches() { return FMatches; }

  QString Name;

 private:
  TMatchList FMatches;
};

class TLocations : public TCollection<TLocation> {
 public:
  using TCollection::TCollection;
};

using TLocationList = TItemList<TLocation>;
