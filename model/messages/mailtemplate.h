#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

// A named message body kept in the tournament.
class TMailTemplate : public TEntity {
 public:
  explicit TMailTemplate(TCollectionBase* collection);

  void Save();
  void Delete();

  QString Name;
  QString Body;
};

class TMailTemplates : public TCollection<TMailTemplate> {
 public:
  using TCollection::TCollection;
};

using TMailTemplateList = TItemList<TMailTemplate>;
