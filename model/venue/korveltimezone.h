#pragma once

#include "model/kernel/collection.h"

#include <QString>

// A time zone offered in the tournament properties; KeyName identifies it.
class TKorvelTimeZone : public TEntity {
 public:
  explicit TKorvelTimeZone(TCollectionBase* collection);

  QString DisplayName;
  int32_t Bias = 0;  // minutes; UTC = local time + bias
  QString DaylightName;
  QString StandardName;
  QString KeyName;
};

// Filled by the tournament properties; the tournament holds none.
class TKorvelTimeZones : public TCollection<TKorvelTimeZone> {
 public:
  using TCollection::TCollection;
  // None for a blank text; otherwise an exact, case-sensitive match.
  TKorvelTimeZone* ItemByKeyName(const QString& keyName) const;
  TKorvelTimeZone* ItemByStandardName(const QString& standardName) const;
  // Largest bias first, then display name case-insensitively (exchange sort).
  void Sort();
};
