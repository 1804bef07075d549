#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

// A kind of court; courts point at it, it keeps no list of them.
class TCourtType : public TEntity {
 public:
  explicit TCourtType(TCollectionBase* collection);

  void Save();
  // Callers ask CanDelete first; a court that still has the type is cleared and saved.
  void Delete();
  // True when no court of the tournament has this type.
  bool CanDelete() const;

  QString Name;
};

class TCourtTypes : public TCollection<TCourtType> {
 public:
  using TCollection::TCollection;
};

using TCourtTypeList = TItemList<TCourtType>;
