#include "model/events/eventlist.h"

#include "model/events/event.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/rankings/playerlevel.h"

int32_t TEventList::CompareEventOrder(const TEvent* a, const TEvent* b) {
  TTournament* tournament = a->Tournament();
  if (!tournament)
    return 0;
  return CompareInt(tournament->Events().IndexOf(a), tournament->Events().IndexOf(b));
}

int32_t TEventList::CompareJudoStartTime(const TEvent* a, const TEvent* b) {
  const TDateTime x = a->JudoStartTime();
  const TDateTime y = b->JudoStartTime();
  return x < y ? -1 : (x > y ? 1 : 0);
}

int32_t TEventList::CompareNumApproved(const TEvent* a, const TEvent* b) {
  return CompareInt(a->NumWeightChecked(), b->NumWeightChecked());
}

int32_t TEventList::CompareNumEntries(const TEvent* a, const TEvent* b) {
  return CompareInt(a->NumEntries(), b->NumEntries());
}

void TEventList::MoveUp(TEvent* event) {
  const int32_t index = IndexOf(event);
  if (index < 1)
    return;
  Exchange(index, index - 1);
  Renumber();
}

void TEventList::MoveDown(TEvent* event) {
  const int32_t index = IndexOf(event);
  if (index < 0 || index >= Count() - 1)
    return;
  Exchange(index, index + 1);
  Renumber();
}

void TEventList::Renumber() {
  for (int32_t i = 0; i < Count(); ++i) {
    TEvent* event = Items(i);
    if (event->SortOrder != i) {
      event->SortOrder = i;
      event->Save();
    }
  }
}

namespace {
int32_t LevelID(const TEvent* event) {
  return event->MaxLevel ? event->MaxLevel->ID() : 0;
}
template <size_t N>
int32_t Chain(const int64_t (&keys)[N][2], const TEvent* a, const TEvent* b) {
  for (const auto& key : keys)
    if (int32_t c = CompareInt(key[0], key[1]))
      return c;
  return CompareTextAZ(a->Name, b->Name);
}
}  // namespace

void TEventList::SortDisplayOrder() {
  ExchangeSortList(*this, [](const TEvent* a, const TEvent* b) {
    const int64_t keys[][2] = {{a->SortOrder, b->SortOrder}, {LevelID(a), LevelID(b)},
                               {a->MinAge, b->MinAge},       {a->MaxAge, b->MaxAge},
                               {a->EventType, b->EventType}, {a->Gender, b->Gender},
                               {a->MinWeight, b->MinWeight}, {a->MaxWeight, b->MaxWeight},
                               {a->Grading, b->Grading},     {a->SubGrading, b->SubGrading}};
    return Chain(keys, a, b);
  });
}

void TEventList::SortGenderAge() {
  ExchangeSortList(*this, [](const TEvent* a, const TEvent* b) {
    const int64_t keys[][2] = {
        {a->Gender, b->Gender}, {a->MinAge, b->MinAge}, {a->MaxAge, b->MaxAge}, {a->EventType, b->EventType}};
    return Chain(keys, a, b);
  });
}

void TEventList::SortWeight() {
  ExchangeSortList(*this, [](const TEvent* a, const TEvent* b) {
    const int64_t keys[][2] = {
        {a->MinWeight, b->MinWeight}, {a->MaxWeight, b->MaxWeight}, {a->Gender, b->Gender}};
    return Chain(keys, a, b);
  });
}

void TEventList::SortAgeWeight() {
  ExchangeSortList(*this, [](const TEvent* a, const TEvent* b) {
    const int64_t keys[][2] = {{a->MinAge, b->MinAge},
                               {a->MaxAge, b->MaxAge},
                               {a->MinWeight, b->MinWeight},
                               {a->MaxWeight, b->MaxWeight}};
    return Chain(keys, a, b);
  });
}

void TEventList::SortNumEntries() {
  ExchangeSortList(
      *this, [](const TEvent* a, const TEvent* b) { return CompareInt(b->NumEntries(), a->NumEntries()); });
}
