#include "controls/korveltablecell.h"

#include "controls/customkorveltable.h"
#include "foundation/numeric.h"

TKorvelTableCell::TKorvelTableCell(TKorvelTableCells* collection)
    : TCellCollectionItem(collection), FItems(this) {}

int32_t TKorvelTableCell::Row() const {
  return Collection()->Owner()->Index();
}

TKorvelTableRow::TKorvelTableRow(TKorvelTableRows* collection)
    : TCellCollectionItem(collection), FKorvelTableCells(this) {}

int32_t TKorvelTableRow::Width() const {
  int32_t result = 0;
  for (int32_t i = 0; i < FKorvelTableCells.Count(); ++i)
    result = CheckedAdd(result, FKorvelTableCells.At(i)->Width());
  return result;
}

void TKorvelTableRow::SetCols(int32_t value) {
  while (FKorvelTableCells.Count() > value && FKorvelTableCells.Count() > 0)
    FKorvelTableCells.Delete(FKorvelTableCells.Count() - 1);
  while (FKorvelTableCells.Count() < value)
    FKorvelTableCells.Add();
}

int32_t TKorvelTableRow::ColLeft(int32_t aCol) const {
  const TCustomKorvelTable* table = Collection()->Owner();
  int32_t fixedCols = table->FixedCols();
  int32_t x = 0;
  for (int32_t i = 0; i < fixedCols && i < aCol && i < FKorvelTableCells.Count(); ++i)
    x = CheckedAdd(x, FKorvelTableCells.At(i)->Width());
  if (aCol >= fixedCols) {
    x = CheckedSub(x, table->HOffset());
    for (int32_t i = fixedCols; i < aCol && i < FKorvelTableCells.Count(); ++i)
      x = CheckedAdd(x, FKorvelTableCells.At(i)->Width());
  }
  return x;
}
