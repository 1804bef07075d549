#include "model/formats/league.h"

#include "foundation/exceptions.h"
#include "model/events/event.h"
#include "model/formats/drawformat.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/findbytext.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"

TLeague::TLeague(TCollectionBase* collection) : TEntity(collection, 0) {}

void TLeague::Save() {
  SaveEntity(this, &TKorvelTransaction::LeagueListSave, TQueueMode::Always, &TTournament::OnSaveLeague);
}

bool TLeague::CanDelete() const {
  for (const TEvent* event : FEvents)
    if (!event->CanDelete())
      return false;
  return true;
}

void TLeague::Delete() {
  if (!CanDelete())
    throw Exception(LoadStr(str::league::CannotDelete));
  while (!FLeagues.IsEmpty()) {
    TLeague* child = FLeagues.First();
    child->SetParent(FParent);
    child->Save();
  }
  SetParent(nullptr);
  while (!FEvents.IsEmpty())
    FEvents.Last()->Delete();
  SetDrawFormat(nullptr);
  DeleteEntity(this, nullptr, &TKorvelTransaction::LeagueListSave, &TTournament::OnDeleteLeague);
}

void TLeague::SetParent(TLeague* value) {
  MoveReference(
      this, FParent, value, [](TLeague * league) -> auto& { return league->Leagues(); });
}

void TLeague::InitGoldenScoreTime() {
  GoldenScoreTime = 100;
  if (MaxAge >= 11 && MaxAge <= 13)
    GoldenScoreTime = 1;
  if (MaxAge <= 10)
    GoldenScoreTime = 0;
}

void TLeague::SetDrawFormat(TDrawFormat* value) {
  MoveReference(
      this, FDrawFormat, value, [](TDrawFormat * format) -> auto& { return format->Leagues(); });
}

namespace {
int32_t CompareAge(const TLeague* a, const TLeague* b) {
  if (int32_t c = CompareInt(a->MinAge, b->MinAge))
    return c;
  if (int32_t c = CompareInt(a->MaxAge, b->MaxAge))
    return c;
  return a->Name.compare(b->Name, Qt::CaseInsensitive);
}

int32_t CompareDefaultOrder(const TLeague* a, const TLeague* b) {
  if (int32_t c = CompareInt(a->MinAge, b->MinAge))
    return c;
  if (int32_t c = CompareInt(a->MaxAge, b->MaxAge))
    return c;
  if (int32_t c = CompareInt(a->EventType(), b->EventType()))
    return c;
  if (int32_t c = CompareInt(a->Gender, b->Gender))
    return c;
  return a->Name.compare(b->Name, Qt::CaseInsensitive);
}

// The collection's exchange sort moves the leagues inside the collection.
template <class Compare>
void SortCollection(TLeagues& leagues, Compare compare) {
  ExchangeSort(
      leagues.Count(), [&](int32_t i) { return leagues.Items(i); },
      [&](int32_t i, int32_t j) { leagues.Exchange(i, j); }, compare);
}
}  // namespace

void TLeagueList::SortAge() {
  ExchangeSortList(*this, CompareAge);
}

void TLeagueList::SortGenderAge() {
  ExchangeSortList(*this, [](const TLeague* a, const TLeague* b) {
    if (int32_t c = CompareInt(a->Gender, b->Gender))
      return c;
    return CompareAge(a, b);
  });
}

// ---- collection ------------------------------------------------------------------------------

TLeague* TLeagues::ItemByDisPlayOrder(int32_t displayOrder) const {
  for (TLeague* league : *this)
    if (league->DisplayOrder == displayOrder)
      return league;
  return nullptr;
}

TLeague* TLeagues::ItemByForeignID(const QString& foreignId) const {
  return FindByText(*this, foreignId, &TLeague::ForeignID);
}

TLeague* TLeagues::ItemByGenderAge(int32_t gender, int32_t minAge, int32_t maxAge) const {
  for (TLeague* league : *this)
    if (league->Gender == gender && league->MinAge == minAge && league->MaxAge == maxAge)
      return league;
  return nullptr;
}

TLeague* TLeagues::ItemByName(const QString& name) const {
  for (TLeague* league : *this)
    if (SameTextAZ(league->Name, name))
      return league;
  return nullptr;
}

void TLeagues::CheckDisplayOrder() {
  for (int32_t i = 0; i < Count(); ++i) {
    TLeague* league = Items(i);
    if (league->DisplayOrder != i) {
      league->DisplayOrder = i;
      league->Save();
    }
  }
}

void TLeagues::MoveUp(TLeague* league) {
  const int32_t index = IndexOf(league);
  if (index <= 0)
    return;
  Exchange(index, index - 1);
  CheckDisplayOrder();
}

void TLeagues::MoveDown(TLeague* league) {
  const int32_t index = IndexOf(league);
  if (index < 0 || index >= Count() - 1)
    return;
  Exchange(index, index + 1);
  CheckDisplayOrder();
}

void TLeagues::SetDefaultOrder() {
  SortCollection(*this, CompareDefaultOrder);
  for (int32_t i = 0; i < Count(); ++i) {
    Items(i)->DisplayOrder = i;
    Items(i)->Save();
  }
}

void TLeagues::Sort() {
  SortCollection(*this, [](const TLeague* a, const TLeague* b) {
    if (int32_t c = CompareInt(a->DisplayOrder, b->DisplayOrder))
      return c;
    return CompareDefaultOrder(a, b);
  });
}
