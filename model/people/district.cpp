#include "model/people/district.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"

namespace {
TDistrict* FindBy(const TDistricts& districts, const QString& text, QString TDistrict::*field) {
  if (IsBlankText(text))
    return nullptr;
  for (TDistrict* district : districts)
    if (SameTextAZ(district->*field, text))
      return district;
  return nullptr;
}
}  // namespace

TDistrict::TDistrict(TCollectionBase* collection) : TEntity(collection, -1) {}

void TDistrict::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveDistrict);
}

void TDistrict::Delete() {
  while (!FClubs.IsEmpty()) {
    TClub* club = FClubs.Last();
    club->SetDistrict(nullptr);
    club->Save();
  }
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteDistrict);
}

TDistrict* TDistricts::FindDistrictCode(const QString& code) const {
  return FindBy(*this, code, &TDistrict::Code);
}
TDistrict* TDistricts::FindName(const QString& name) const {
  return FindBy(*this, name, &TDistrict::Name);
}
