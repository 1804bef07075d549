#include "model/people/country.h"

#include "model/kernel/textcompare.h"

namespace {
TCountry* FindBy(const TCountries& countries, const QString& text, QString TCountry::*field) {
  if (IsBlankText(text))
    return nullptr;
  for (TCountry* country : countries)
    if (SameTextAZ(country->*field, text))
      return country;
  return nullptr;
}
}  // namespace

TCountry::TCountry(TCollectionBase* collection) : TEntity(collection, -1) {}

TCountry* TCountries::FindCode(const QString& code) const {
  return FindBy(*this, code, &TCountry::Code);
}
TCountry* TCountries::FindKorvelCode(const QString& code) const {
  return FindBy(*this, code, &TCountry::KorvelCode);
}
TCountry* TCountries::FindISOCode(const QString& code) const {
  return FindBy(*this, code, &TCountry::ISOCode);
}
TCountry* TCountries::FindName(const QString& name) const {
  return FindBy(*this, name, &TCountry::Name);
}

void TCountryList::Sort() {
  std::vector<TCountry*>& items = Data();
  for (size_t i = 0; i + 1 < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j)
      if (CompareTextAZ(items[i]->Name, items[j]->Name) > 0)
        std::swap(items[i], items[j]);
}
