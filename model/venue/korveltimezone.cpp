#include "model/venue/korveltimezone.h"

#include "model/kernel/textcompare.h"

TKorvelTimeZone::TKorvelTimeZone(TCollectionBase* collection) : TEntity(collection, 0) {}

namespace {
template <class Field>
TKorvelTimeZone* FindZone(const TKorvelTimeZones& zones, const QString& text, Field field) {
  if (TrimControl(text).isEmpty())
    return nullptr;
  for (TKorvelTimeZone* zone : zones)
    if (zone->*field == text)
      return zone;
  return nullptr;
}
}  // namespace

TKorvelTimeZone* TKorvelTimeZones::ItemByKeyName(const QString& keyName) const {
  return FindZone(*this, keyName, &TKorvelTimeZone::KeyName);
}

TKorvelTimeZone* TKorvelTimeZones::ItemByStandardName(const QString& standardName) const {
  return FindZone(*this, standardName, &TKorvelTimeZone::StandardName);
}

void TKorvelTimeZones::Sort() {
  auto greater = [](const TKorvelTimeZone* a, const TKorvelTimeZone* b) {
    if (a->Bias != b->Bias)
      return a->Bias < b->Bias;
    return QString::compare(a->DisplayName, b->DisplayName, Qt::CaseInsensitive) > 0;
  };
  for (int32_t i = 0; i < Count(); ++i)
    for (int32_t j = i + 1; j < Count(); ++j)
      if (greater(Items(i), Items(j)))
        Exchange(i, j);
}
