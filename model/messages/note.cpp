#include "model/messages/note.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/keycompare.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"

namespace {

QString PlayerName(const TNote* note) {
  return note->Player ? note->Player->LFName() : QString();
}
}  // namespace

TNote::TNote(TCollectionBase* collection) : TEntity(collection, -1) {}

void TNote::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveNote);
}

void TNote::Delete() {
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteNote);
}

int32_t TNoteList::CompareChecked(const TNote* n1, const TNote* n2) {
  return CompareInt(n1->Checked ? 1 : 0, n2->Checked ? 1 : 0);
}

int32_t TNoteList::ComparePlayer(const TNote* n1, const TNote* n2) {
  const int32_t result = CompareChecked(n1, n2);
  return result != 0 ? result : CompareTextAZ(PlayerName(n1), PlayerName(n2));
}

int32_t TNoteList::CompareSubject(const TNote* n1, const TNote* n2) {
  const int32_t result = CompareChecked(n1, n2);
  return result != 0 ? result : CompareTextAZ(n1->Note, n2->Note);
}

int32_t TNoteList::CompareTimeStamp(const TNote* n1, const TNote* n2) {
  const int32_t result = CompareChecked(n1, n2);
  return result != 0 ? result : CompareTimes(n1->TimeStamp, n2->TimeStamp);
}

int32_t TNoteList::CompareDateDue(const TNote* n1, const TNote* n2) {
  const int32_t result = CompareChecked(n1, n2);
  return result != 0 ? result : CompareTimes(n1->DueDate, n2->DueDate);
}

void TNoteList::Sort() {
  ExchangeSortList(*this, [](const TNote* a, const TNote* b) {
    int32_t result = ComparePlayer(a, b);
    return result != 0 ? result : CompareTimes(a->TimeStamp, b->TimeStamp);
  });
}
