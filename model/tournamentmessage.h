#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

// A message sent to players.
class TTournamentMessage : public TEntity {
 public:
  explicit TTournamentMessage(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TTournamentMessages : public TCollection<TTournamentMessage> {
 public:
  using TCollection::TCollection;
};

using TTournamentMessageList = TItemList<TTournamentMessage>;
