#pragma once

#include "model/kernel/ownedlist.h"

#include <QString>
#include <cstdint>

class TParaClass;
class TPlayerLevel;
class TRankingCategory;
class TTournament;

// One ranking category to create: name, gender, game type, ages, level and para class.
class TOrganizationRankingCategory {
 public:
  TPlayerLevel* Level = nullptr;
  QString Name;
  int32_t MaxAge = 0;
  int32_t RankingType = 0;
  int32_t EventType = 0;  // the game type: 1 singles, 2 doubles, 0 none
  int32_t MinAge = 0;
  int32_t Gender = 0;
  int32_t RankingEdition = 0;
  TParaClass* Paraclass = nullptr;
};

// A temporary list of categories to create.
class TOrganizationRankingCategories : public TOwnedList<TOrganizationRankingCategory> {
 public:
  TOrganizationRankingCategory* AddRC(const QString& name, int32_t gender, int32_t eventType, int32_t minAge,
                                      int32_t maxAge, int32_t rankingType, int32_t rankingEdition,
                                      TPlayerLevel* level, TParaClass* paraClass);
  TOrganizationRankingCategory* GetItem(int32_t index) const { return Items(index); }
};

// Creates the default ranking categories of the running edition and the tournament's
// organization, only those whose name the tournament lacks (letters compared without case);
// each is saved at once. Running it again adds nothing.
void InitRankingCategories(TTournament& tournament);

// Adds and saves a category; the name is not checked.
TRankingCategory* AddTournamentRankingCategory(TTournament& tournament, const QString& name, int32_t gender,
                                               int32_t gameType, int32_t minAge, int32_t maxAge,
                                               int32_t rankingType, int32_t rankingEdition,
                                               TPlayerLevel* level, TParaClass* paraClass);

// The fixed lists of organizations 48, 67, 99 and 121.
void AddOrganizationRankingCategories(TTournament& tournament);

// "BS 12"; in badminton the age limit is written as "U" and the age plus one ("BS U13").
QString JuniorCategoryName(const TTournament& tournament, const QString& prefix, int32_t age);
