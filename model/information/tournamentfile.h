#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

// A file published with the tournament.
class TTournamentFile : public TEntity {
 public:
  explicit TTournamentFile(TCollectionBase* collection);

  void Save();
  void Delete();
};

class TTournamentFiles : public TCollection<TTournamentFile> {
 public:
  using TCollection::TCollection;
};

using TTournamentFileList = TItemList<TTournamentFile>;
