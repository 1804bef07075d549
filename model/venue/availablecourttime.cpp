#include "model/venue/availablecourttime.h"

#include "model/venue/court.h"

#include <cstdlib>

namespace {

int CompareCourt(const TAvailableCourtTime* a, const TAvailableCourtTime* b) {
  const TCourt* x = a->Court;
  const TCourt* y = b->Court;
  if (x == y)
    return 0;
  if (!x || !y)
    return x ? 1 : -1;
  if (x->SortOrder != y->SortOrder)
    return x->SortOrder < y->SortOrder ? -1 : 1;
  if (const int c = QString::compare(x->Name, y->Name, Qt::CaseInsensitive))
    return c;
  return x->ID() == y->ID() ? 0 : (x->ID() < y->ID() ? -1 : 1);
}

template <class Compare>
void ExchangeSort(TAvailableCourtTimesList& list, Compare compare) {
  for (int32_t i = 0; i < list.Count(); ++i)
    for (int32_t j = i + 1; j < list.Count(); ++j)
      if (compare(list[i], list[j]) > 0)
        list.Exchange(i, j);
}
}  // namespace

TAvailableCourtTime::TAvailableCourtTime(TCollectionBase* collection) : TEntity(collection, 0) {}

int32_t TAvailableCourtTime::Duration() const {
  return static_cast<int32_t>(std::llabs(DateTimeToMSecs(EndTime) - DateTimeToMSecs(StartTime)) / 60000);
}

bool TAvailableCourtTime::IsAvailable(TDateTime start, TDateTime end) const {
  return DateTimeToMSecs(start) >= DateTimeToMSecs(StartTime) &&
         DateTimeToMSecs(end) <= DateTimeToMSecs(EndTime);
}

void TAvailableCourtTimesList::SortCourt() {
  ExchangeSort(*this, CompareCourt);
}

void TAvailableCourtTimesList::SortTime() {
  ExchangeSort(*this, [](const TAvailableCourtTime* a, const TAvailableCourtTime* b) {
    const int64_t x = DateTimeToMSecs(a->StartTime), y = DateTimeToMSecs(b->StartTime);
    if (x != y)
      return x < y ? -1 : 1;
    return CompareCourt(a, b);
  });
}
