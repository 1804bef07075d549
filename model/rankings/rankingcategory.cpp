#include "model/rankings/rankingcategory.h"

#include "foundation/programcontext.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/rankingentry.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"

TRankingCategory::TRankingCategory(TCollectionBase* collection) : TEntity(collection, 0) {}

void TRankingCategory::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveRankingCategory);
}

void TRankingCategory::Delete() {
  while (!FRankingEntries.IsEmpty())
    FRankingEntries.First()->SetRankingCategory(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteRankingCategory);
}

// ---- entry list look-ups ------------------------------------------------------------------------

TRankingEntry* TRankingEntryList::FindCategory(const TRankingCategory* category) const {
  if (!category)
    return nullptr;
  for (TRankingEntry* entry : *this)
    if (entry->RankingCategory() == category)
      return entry;
  return nullptr;
}

TRankingEntry* TRankingEntryList::FindCategory(int32_t gender, int32_t gameType) const {
  for (TRankingEntry* entry : *this) {
    const TRankingCategory* category = entry->RankingCategory();
    if (category && category->Gender == gender && category->GameType == gameType)
      return entry;
  }
  return nullptr;
}

int32_t TRankingEntryList::RankingCategoryRank(const TRankingCategory* category) const {
  const TRankingEntry* entry = FindCategory(category);
  return entry ? entry->Rank : 0;
}

double TRankingEntryList::RankingCategoryPoints(const TRankingCategory* category) const {
  const TRankingEntry* entry = FindCategory(category);
  return entry ? entry->Points : 0;
}

// ---- category search ------------------------------------------------------------------------------

TRankingCategory* TRankingCategories::ItemByName(const QString& name) const {
  if (name.isEmpty())
    return nullptr;
  for (TRankingCategory* category : *this)
    if (SameTextAZ(category->Name, name))
      return category;
  return nullptr;
}

TRankingCategory* TRankingCategories::Match(int32_t gender, int32_t gameType, int32_t minAge, int32_t maxAge,
                                            int32_t rankingType, int32_t rankingEdition,
                                            const TPlayerLevel* level, const TParaClass* paraClass) const {
  if (!OrganizationProfile().RankingCategoriesByLevel)
    level = nullptr;
  const bool exactGender = Edition() == edZIVOVA;
  for (TRankingCategory* category : *this) {
    if (category->RankingType != rankingType || category->RankingEdition != rankingEdition)
      continue;
    const bool sameGender =
        exactGender ? category->Gender == gender : AdultGender(category->Gender) == AdultGender(gender);
    if (sameGender && category->GameType == gameType && category->MinAge == minAge &&
        category->MaxAge == maxAge && category->Level == level && category->ParaClass == paraClass)
      return category;
  }
  return nullptr;
}

TRankingCategory* TRankingCategories::FindCategory(int32_t gender, int32_t gameType, int32_t minAge,
                                                   int32_t maxAge, int32_t rankingType,
                                                   int32_t rankingEdition, const TPlayerLevel* level,
                                                   const TParaClass* paraClass) const {
  const TTournament* tournament = Owner();
  const int32_t organization = tournament ? tournament->Organization() : Program().Organization;
  if (minAge <= 21)
    minAge = 0;
  if (maxAge >= 30)
    maxAge = 0;
  if (organization == 72 && level && level->ID() == 1)
    level = nullptr;
  if (organization == 88) {
    if (minAge >= 40)
      minAge = 99;
    if (maxAge >= 1 && maxAge <= 21)
      maxAge = 99;
  }
  if (organization != 57 && organization != 59 && organization != 88 && tournament) {
    if (!tournament->UseJuniorRanking)
      maxAge = 0;
    if (!tournament->UseSeniorRanking)
      minAge = 0;
  }
  return Match(gender, gameType, minAge, maxAge, rankingType, rankingEdition, level, paraClass);
}

TRankingCategory* TRankingCategories::FindCategoryExact(int32_t gender, int32_t gameType, int32_t minAge,
                                                        int32_t maxAge, int32_t rankingType,
                                                        int32_t rankingEdition, const TPlayerLevel* level,
                                                        const TParaClass* paraClass) const {
  return Match(gender, gameType, minAge, maxAge, rankingType, rankingEdition, level, paraClass);
}
