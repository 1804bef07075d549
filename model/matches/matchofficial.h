#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TMatch;
class TOfficial;
class TOfficialfunction;

// An official assigned to a match in a named function; a match may carry any number.
class TMatchOfficial : public TEntity {
 public:
  explicit TMatchOfficial(TCollectionBase* collection);

  void Save();
  // The delete hook sees the assignment while it still names its match and official.
  void Delete();

  TMatch* Match() const { return FMatch; }
  // Moves the item between the matches' MatchOfficials lists.
  void SetMatch(TMatch* value);
  TOfficial* Official() const { return FOfficial; }
  // Moves the item between the officials' MatchOfficials lists.
  void SetOfficial(TOfficial* value);

  TOfficialfunction* OfficialFunction = nullptr;  // plain reference

 private:
  TMatch* FMatch = nullptr;
  TOfficial* FOfficial = nullptr;
};

class TMatchOfficials : public TCollection<TMatchOfficial> {
 public:
  using TCollection::TCollection;
};

using TMatchOfficialList = TItemList<TMatchOfficial>;
