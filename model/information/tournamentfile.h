#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QByteArray>
#include <QString>

enum : int32_t { tfFederationLink = 1 };

// A file stored with the tournament, with its bytes.
class TTournamentFile : public TEntity {
 public:
  explicit TTournamentFile(TCollectionBase* collection);

  void Save();
  void Delete();

  QString FileName;
  int32_t FileType = 0;  // 1: belongs to the national federation's link
  int32_t FileSize = 0;  // bytes
  TDateTime FileDate = 0;
  int32_t Tag = 0;  // free use of the caller
  // The file's contents; a null array until the bytes are read or set.
  QByteArray Stream;
};

class TTournamentFiles : public TCollection<TTournamentFile> {
 public:
  using TCollection::TCollection;
};

using TTournamentFileList = TItemList<TTournamentFile>;
