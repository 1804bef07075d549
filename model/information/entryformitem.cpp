#include "model/information/entryformitem.h"

#include "foundation/numeric.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"

TEntryFormItem::TEntryFormItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEntryFormItem::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveEntryFormItem);
}

void TEntryFormItem::Delete() {
  while (!FPlayerEntryFormItems.IsEmpty())
    FPlayerEntryFormItems.First()->Delete();
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteEntryFormItem);
}

int32_t TEntryFormItem::TotalCount() const {
  int32_t total = 0;
  for (const TPlayerEntryFormItem* answer : FPlayerEntryFormItems) {
    switch (FieldType) {
      case ftNumber:
        total = CheckedAdd(total, answer->Quantity);
        break;
      case ftText:
        if (!IsBlankText(answer->Text))
          ++total;
        break;
      case ftYesNo:
        if (answer->Quantity > 0)
          ++total;
        break;
      default:
        break;
    }
  }
  return total;
}

TEntryFormItem* TEntryFormItems::ItemByName(const QString& fieldName) const {
  for (TEntryFormItem* item : *this)
    if (SameTextAZ(item->FieldName, fieldName))
      return item;
  return nullptr;
}

void TEntryFormItems::MoveUp(TEntryFormItem* item) {
  Move(item, -1);
}

void TEntryFormItems::MoveDown(TEntryFormItem* item) {
  Move(item, 1);
}

void TEntryFormItems::Move(TEntryFormItem* item, int32_t step) {
  const int32_t index = IndexOf(item);
  const int32_t other = index + step;
  if (index < 0 || other < 0 || other >= Count())
    return;
  Exchange(index, other);
  for (int32_t i = 0; i < Count(); ++i) {
    TEntryFormItem* at = Items(i);
    if (at->DisplayOrder != i) {
      at->DisplayOrder = i;
      at->Save();
    }
  }
}
