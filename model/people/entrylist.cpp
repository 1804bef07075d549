#include "model/people/entrylist.h"

#include "foundation/exceptions.h"
#include "model/events/event.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"

#include <algorithm>
#include <vector>

TEntry* TEntryList::FindEvent(const TEvent* event) const {
  if (!event)
    return nullptr;
  for (TEntry* entry : *this)
    if (entry->Event() == event)
      return entry;
  return nullptr;
}

TEntry* TEntryList::FindPlayer(const TPlayer* player) const {
  if (!player)
    return nullptr;
  for (TEntry* entry : *this)
    if (entry->Player1() == player || entry->Player2() == player)
      return entry;
  return nullptr;
}

TEntry* TEntryList::FindEntry(const TEntry* entry) const {
  return entry && Contains(entry) ? const_cast<TEntry*>(entry) : nullptr;
}

namespace {
// An entry without an event, or whose event is no item of the tournament, counts -1.
int32_t EventIndex(const TEntry* entry) {
  TEvent* event = entry ? entry->Event() : nullptr;
  TTournament* tournament = event ? event->Tournament() : nullptr;
  return tournament ? tournament->Events().IndexOf(event) : -1;
}
}  // namespace

int32_t TEntryList::CompareEventIndex(const TEntry* a, const TEntry* b) {
  return CompareInt(EventIndex(a), EventIndex(b));
}

void TEntryList::SortEventOrder() {
  ExchangeSortList(*this, CompareEventIndex);
}

// ---- container operations and look-ups ---------------------------------------------------------

TEntry* TEntryList::GetEntry(int32_t index) const {
  if (index < 0 || index >= Count())
    throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
  return Items(index);
}

void TEntryList::SetEntry(int32_t index, TEntry* entry) {
  if (index < 0 || index >= Count())
    throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
  SetItem(index, entry);
}

TEntry* TEntryList::FindPlayer(const TPlayer* a, const TPlayer* b) const {
  if (!a && !b)
    return nullptr;
  for (TEntry* entry : *this)
    if (entry && ((entry->Player1() == a && entry->Player2() == b) ||
                  (entry->Player1() == b && entry->Player2() == a)))
      return entry;
  return nullptr;
}

TEntry* TEntryList::FindMemberID(const QString& id1, const QString& id2) const {
  for (TEntry* entry : *this) {
    if (!entry || !entry->Event())
      continue;
    const TPlayer* p1 = entry->Player1();
    const TPlayer* p2 = entry->Player2();
    const QString m1 = p1 ? p1->MemberID : QString();
    if (entry->Event()->IsDoubles()) {
      if (id1.isEmpty() || id2.isEmpty() || !p2)
        continue;
      if ((m1 == id1 && p2->MemberID == id2) || (m1 == id2 && p2->MemberID == id1))
        return entry;
    } else if (!id1.isEmpty() && id2.isEmpty() && m1 == id1) {
      return entry;
    }
  }
  return nullptr;
}

int32_t TEntryList::NumDoubles() const {
  int32_t count = 0;
  for (TEntry* entry : *this)
    if (entry && entry->Event() && entry->Event()->IsDoubles())
      ++count;
  return count;
}

int32_t TEntryList::NumSingles() const {
  int32_t count = 0;
  for (TEntry* entry : *this)
    if (entry && entry->Event() && !entry->Event()->IsDoubles())
      ++count;
  return count;
}

QString TEntryList::EventNames() const {
  QString names;
  for (TEntry* entry : *this)
    if (entry && entry->Event())
      names += entry->Event()->FullName() + u' ';
  return TrimControl(names);
}

void TEntryList::SortStacked(int32_t numPerPage) {
  numPerPage = std::max(numPerPage, 1);
  const int32_t count = Count();
  const int32_t rows = (count + numPerPage - 1) / numPerPage;
  std::vector<TEntry*> stacked;
  stacked.reserve(static_cast<size_t>(rows) * numPerPage);
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < numPerPage; ++c) {
      const int32_t index = r + rows * c;
      stacked.push_back(index < count ? Items(index) : nullptr);
    }
  Data() = std::move(stacked);
}

namespace {
QString CountryCodeOf(const TPlayer* player) {
  return player && player->Country ? player->Country->Code : QString();
}
}  // namespace

void TEntryList::CalculateNationalOrder() {
  SortCountry();
  QString last = QStringLiteral("!!");
  int32_t counter = 0;
  for (TEntry* entry : *this) {
    if (!entry)
      continue;
    QString first = CountryCodeOf(entry->Player1());
    QString second = CountryCodeOf(entry->Player2());
    // Plain code-unit order here, as the pair's codes are shown.
    if (!first.isEmpty() && second < first)
      std::swap(first, second);
    const QString key = first + second;
    if (CompareTextAZ(key, last) != 0) {
      counter = 1;
      last = key;
    } else {
      ++counter;
    }
    entry->NationalOrder = counter;
  }
}
