#pragma once

#include "model/kernel/collection.h"
#include "model/people/club.h"

#include <QString>

// A district (region) that groups clubs.
class TDistrict : public TEntity {
 public:
  explicit TDistrict(TCollectionBase* collection);

  // Always written at once.
  void Save();
  // Its clubs leave it first (each saved), so none keeps pointing at the freed district.
  void Delete();

  bool CanDelete() const { return FClubs.IsEmpty(); }
  const QString& DisplayName() const { return Abbreviation.isEmpty() ? Name : Abbreviation; }
  // Kept by the clubs' district setter only.
  TClubList& Clubs() { return FClubs; }
  const TClubList& Clubs() const { return FClubs; }

  QString Name;
  QString Code;
  QString Abbreviation;

 private:
  TClubList FClubs;
};

class TDistricts : public TCollection<TDistrict> {
 public:
  using TCollection::TCollection;

  // Null for a blank text; otherwise the first district whose field equals the untrimmed
  // text, the ASCII letters folded.
  TDistrict* FindDistrictCode(const QString& code) const;
  TDistrict* FindName(const QString& name) const;
};

using TDistrictList = TItemList<TDistrict>;
