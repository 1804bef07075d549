#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A template of e-mails to players.
class TMailTemplate : public TEntity {
 public:
  explicit TMailTemplate(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TMailTemplates : public TCollection<TMailTemplate> {
 public:
  using TCollection::TCollection;
};

using TMailTemplateList = TItemList<TMailTemplate>;
