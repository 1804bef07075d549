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
  bool CanDelete() const { return true; }
  // A number: the sum of the quantities; a text: the answers that are not blank; a yes/no:
  // the answers with a quantity above 0.
  int32_t TotalCount() const;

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
  // None when no item has that field name (ASCII letters folded).
  TEntryFormItem* ItemByName(const QString& fieldName) const;
  // Exchange the item with its neighbour, renumber DisplayOrder by position and save every
  // item whose number changed; nothing at the ends.
  void MoveUp(TEntryFormItem* item);
  void MoveDown(TEntryFormItem* item);

 private:
  void Move(TEntryFormItem* item, int32_t step);
};

using TEntryFormItemList = TItemList<TEntryFormItem>;
