#include "controls/integerlist.h"

#include "foundation/exceptions.h"

#include <algorithm>

void TIntegerList::Check(int32_t Index, int32_t Limit) const {
  if (Index < 0 || Index >= Limit)
    throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

int32_t TIntegerList::Integers(int32_t Index) const {
  Check(Index, Count());
  return FItems[size_t(Index)];
}

void TIntegerList::SetInteger(int32_t Index, int32_t Value) {
  Check(Index, Count());
  FItems[size_t(Index)] = Value;
}

int32_t TIntegerList::Add(int32_t Value) {
  FItems.push_back(Value);
  return Count() - 1;
}

void TIntegerList::Insert(int32_t Index, int32_t Value) {
  Check(Index, Count() + 1);
  FItems.insert(FItems.begin() + Index, Value);
}

void TIntegerList::Delete(int32_t Index) {
  Check(Index, Count());
  FItems.erase(FItems.begin() + Index);
}

int32_t TIntegerList::IndexOf(int32_t Value) const {
  auto it = std::find(FItems.begin(), FItems.end(), Value);
  return it == FItems.end() ? -1 : int32_t(it - FItems.begin());
}

int32_t TIntegerList::Remove(int32_t Value) {
  const int32_t index = IndexOf(Value);
  if (index >= 0)
    Delete(index);
  return index;
}
