#include "model/rankings/paraclass.h"

#include "model/events/event.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "model/rankings/rankingcategory.h"

TParaClass::TParaClass(TCollectionBase* collection) : TEntity(collection, 0) {}

void TParaClass::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveParaClass);
}

void TParaClass::Delete() {
  if (TTournament* tournament = Tournament())
    for (TEvent* event : tournament->Events())
      if (event->ParaClass == this)
        event->ParaClass = nullptr;
  if (TTournament* tournament = Tournament()) {
    for (TPlayer* player : tournament->Players())
      if (player->ParaClass == this) {
        player->ParaClass = nullptr;
        player->Save();
      }
    for (TRankingCategory* category : tournament->RankingCategories())
      if (category->ParaClass == this)
        category->ParaClass = nullptr;
  }
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteParaClass);
}

TParaClass* TParaClasses::FindName(const QString& name) const {
  if (IsBlankText(name))
    return nullptr;
  for (int32_t i = 0; i < Count(); ++i)
    if (Items(i)->Name.compare(name, Qt::CaseInsensitive) == 0)
      return Items(i);
  return nullptr;
}
