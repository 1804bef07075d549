#pragma once

#include "foundation/currency.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TEntryFormItem;
class TPlayer;

// A player's answer to an item of the entry form.
class TPlayerEntryFormItem : public TEntity {
 public:
  explicit TPlayerEntryFormItem(TCollectionBase* collection);

  void Save();
  // Leaves its player and item first; always through the delete hook.
  void Delete();

  TPlayer* Player() const { return FPlayer; }
  // Moves the answer between the players' PlayerEntryFormItems lists.
  void SetPlayer(TPlayer* value);
  TEntryFormItem* EntryFormItem() const { return FEntryFormItem; }
  // Moves the answer between the items' PlayerEntryFormItems lists.
  void SetEntryFormItem(TEntryFormItem* value);

  int32_t Quantity = 0;  // the number, or above 0 for yes
  QString Text;

 private:
  TPlayer* FPlayer = nullptr;
  TEntryFormItem* FEntryFormItem = nullptr;
};

class TPlayerEntryFormItems : public TCollection<TPlayerEntryFormItem> {
 public:
  using TCollection::TCollection;
};

class TPlayerEntryFormItemList : public TItemList<TPlayerEntryFormItem> {
 public:
  // A number adds quantity times the fee, a yes adds the fee once, a text nothing.
  Currency TotalFee() const;
};
