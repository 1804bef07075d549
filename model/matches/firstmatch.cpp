#include "model/matches/firstmatch.h"

#include "foundation/utilities.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/player.h"

namespace {
TDateTime PlayTimeOf(const TFirstMatch* record) {
  return record->Match ? record->Match->PlayTime() : 0;
}

int32_t ComparePlayTime(const TFirstMatch* a, const TFirstMatch* b) {
  return CompareDateTimeEndOfDay(PlayTimeOf(a), PlayTimeOf(b));
}

int32_t PlayerID(const TFirstMatch* record) {
  return record->Player ? record->Player->ID() : 0;
}

QString LFNameOf(const TFirstMatch* record) {
  return record->Player ? record->Player->LFName() : QString();
}

int32_t CompareNameIdTime(const TFirstMatch* a, const TFirstMatch* b) {
  if (int order = CompareTextAZ(LFNameOf(a), LFNameOf(b)))
    return order;
  if (int32_t order = CompareInt(PlayerID(a), PlayerID(b)))
    return order;
  return ComparePlayTime(a, b);
}
}  // namespace

void TFirstMatchList::SortPlayerName() {
  ExchangeSortList(*this, CompareNameIdTime);
}

void TFirstMatchList::AddRecordsOf(const TTournament& tournament) {
  for (const TPlayer* player : tournament.Players())
    for (const auto& record : player->FirstMatches)
      Add(record.get());
}

void TFirstMatchList::SortPostalCode() {
  ExchangeSortList(*this, [](const TFirstMatch* a, const TFirstMatch* b) {
    const QString codeA = a->Player ? a->Player->PostalCode : QString();
    const QString codeB = b->Player ? b->Player->PostalCode : QString();
    if (int order = CompareTextAZ(codeA, codeB))
      return static_cast<int32_t>(order);
    return CompareNameIdTime(a, b);
  });
}

void TFirstMatchList::SortTime() {
  ExchangeSortList(*this, ComparePlayTime);
}

void TFirstMatchList::GroupPlayers() {
  std::vector<TFirstMatch*>& items = Data();
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j)
      if (PlayerID(items[j]) == PlayerID(items[i])) {
        TFirstMatch* record = items[j];
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(j));
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(i + 1), record);
      }
}
