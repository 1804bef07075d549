#include "model/rankings/ratingsection.h"

#include "model/events/event.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"

TRatingSection::TRatingSection(TCollectionBase* collection) : TEntity(collection, 0) {}

void TRatingSection::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveRatingSection);
}

void TRatingSection::Delete() {
  SetEvent(nullptr);
  while (!FEntries.IsEmpty())
    FEntries.First()->SetRatingSection(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteRatingSection);
}

void TRatingSection::SetEvent(TEvent* value) {
  MoveReference(
      this, FEvent, value, [](TEvent * event) -> auto& { return event->RatingSections(); });
}

void TRatingSection::Recalculate() {
  if (FEntries.IsEmpty())
    return;
  Rating1 = FEntries.First()->AvgRating();
  Rating2 = FEntries.Last()->AvgRating();
}

// Both orders compare every position with every later one, as the section editor always did:
// sections with equal lower bounds keep a visible order.
void TRatingSections::Sort() {
  for (int32_t i = 0; i < Count(); ++i)
    for (int32_t j = i + 1; j < Count(); ++j)
      if (Items(i)->Rating1 > Items(j)->Rating1)
        Exchange(i, j);
}

void TRatingSectionList::Sort() {
  for (int32_t i = 0; i < Count(); ++i)
    for (int32_t j = i + 1; j < Count(); ++j)
      if (Items(i)->Rating1 > Items(j)->Rating1)
        Exchange(i, j);
}

TRatingSection* TRatingSectionList::FindSection(double rating) const {
  for (TRatingSection* section : *this)
    if (section->Rating1 <= rating && section->Rating2 >= rating)
      return section;
  return nullptr;
}

TRatingSection* TRatingSectionList::ItemByID(int32_t id) const {
  if (id == 0)
    return nullptr;
  for (TRatingSection* section : *this)
    if (section->ID() == id)
      return section;
  return nullptr;
}
