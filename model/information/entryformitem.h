#pragma once

#include "foundation/currency.h"
#include "model/information/playerentryformitem.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

enum : int32_t { ftNumber = 1, ftText = 2, ftYesNo = 3 };

// An item of the entry form (meal, shirt, fee).
class TEntryFormItem : public TEntity {
 public:
  explicit TEntryFormItem(TCollectionBase* collection);

  void Save();
  // Every answer to the item is deleted first.
  void Delete();

  // Kept by the answers' EntryFormItem setter.
  TPlayerEntryFormItemList& PlayerEntryFormItems() { return FPlayerEntryFormItems; }

  int32_t FieldType = ftNumber;  // 1 number, 2 text, 3 yes/no
  QString FieldName;
  int32_t DisplayOrder = 0;
  Currency Fee;  // per unit for a number, once for a yes
  bool Mandatory = false;

 private:
  TPlayerEntryFormItemList FPlayerEntryFormItems;
};

class TEntryFormItems : public TCollection<TEntryFormItem> {
 public:
  using TCollection::TCollection;
};

using TEntryFormItemList = TItemList<TEntryFormItem>;
