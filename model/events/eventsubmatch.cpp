#include "model/events/eventsubmatch.h"

#include "model/events/event.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/vocabulary.h"

TEventSubMatch::TEventSubMatch(TCollectionBase* collection) : TEntity(collection, 0) {}

void TEventSubMatch::Save() {
  SaveEntity(this, &TKorvelTransaction::EventSubMatchListSave, TQueueMode::Once,
             &TTournament::OnSaveEventSubMatch);
}

void TEventSubMatch::Delete() {
  SetEvent(nullptr);
  DeleteEntity(this, nullptr, &TKorvelTransaction::EventSubMatchListSave,
               &TTournament::OnDeleteEventSubMatch);
}

void TEventSubMatch::SetEvent(TEvent* value) {
  MoveReference(
      this, FEvent, value, [](TEvent * event) -> auto& { return event->EventSubMatches(); });
}

QString TEventSubMatch::MatchTypeName() const {
  QString name = MatchTypeToCode(MatchType);
  if (MatchTypeNo != 0)
    name += QString::number(MatchTypeNo);
  return name;
}

QString TEventSubMatchList::AsString() const {
  QString text;
  for (const TEventSubMatch* rubber : *this)
    text += rubber->MatchTypeName();
  return text;
}

namespace {
int32_t CompareType(const TEventSubMatch* a, const TEventSubMatch* b) {
  if (int32_t c = CompareInt(a->MatchType, b->MatchType))
    return c;
  return CompareInt(a->MatchTypeNo, b->MatchTypeNo);
}
}  // namespace

void TEventSubMatchList::SortMatchOrder() {
  ExchangeSortList(*this, [](const TEventSubMatch* a, const TEventSubMatch* b) {
    if (int32_t c = CompareInt(a->matchOrder, b->matchOrder))
      return c;
    return CompareType(a, b);
  });
}

void TEventSubMatchList::SortMatchType() {
  ExchangeSortList(*this, CompareType);
}
