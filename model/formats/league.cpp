#include "model/formats/league.h"

#include "model/kernel/exchangesort.h"

#include "model/events/event.h"
#include "model/formats/drawformat.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"

TLeague::TLeague(TCollectionBase* collection) : TEntity(collection, 0) {}

void TLeague::Save() {
  SaveEntity(this, &TKorvelTransaction::LeagueListSave, TQueueMode::Always, &TTournament::OnSaveLeague);
}

void TLeague::Delete() {
  while (!FLeagues.IsEmpty()) {
    TLeague* child = FLeagues.First();
    child->SetParent(FParent);
    child->Save();
  }
  SetParent(nullptr);
  while (!FEvents.IsEmpty())
    FEvents.Last()->SetLeague(nullptr);
  SetDrawFormat(nullptr);
  DeleteEntity(this, nullptr, &TKorvelTransaction::LeagueListSave, &TTournament::OnDeleteLeague);
}

void TLeague::SetParent(TLeague* value) {
  MoveReference(
      this, FParent, value, [](TLeague * league) -> auto& { return league->Leagues(); });
}

void TLeague::SetDrawFormat(TDrawFormat* value) {
  MoveReference(
      this, FDrawFormat, value, [](TDrawFormat * format) -> auto& { return format->Leagues(); });
}

namespace {
int32_t CompareAge(const TLeague* a, const TLeague* b) {
  if (a->MinAge != b->MinAge)
    return a->MinAge < b->MinAge ? -1 : 1;
  if (a->MaxAge != b->MaxAge)
    return a->MaxAge < b->MaxAge ? -1 : 1;
  return a->Name.compare(b->Name, Qt::CaseInsensitive);
}
}  // namespace

void TLeagueList::SortAge() {
  ExchangeSortList(*this, CompareAge);
}

void TLeagueList::SortGenderAge() {
  ExchangeSortList(*this, [](const TLeague* a, const TLeague* b) {
    if (a->Gender != b->Gender)
      return a->Gender < b->Gender ? -1 : 1;
    return CompareAge(a, b);
  });
}
