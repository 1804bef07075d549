#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

// A para-sport classification.
class TParaClass : public TEntity {
 public:
  explicit TParaClass(TCollectionBase* collection);

  void Save();
  // Events, players and ranking categories that name the class lose it first.
  void Delete();

  QString Name;
};

class TParaClasses : public TCollection<TParaClass> {
 public:
  using TCollection::TCollection;

  // None for a blank name; else the first class of that name, letters compared without case.
  TParaClass* FindName(const QString& name) const;
};

using TParaClassList = TItemList<TParaClass>;
