#pragma once

#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"

#include <functional>
#include <type_traits>

// The one rule by which every entity writes and deletes itself: queued while the bulk-save
// queue is open (for the kinds that have a list there), otherwise through the root's hook.
// Included by entity sources only.

enum class TQueueMode { Always, Once };

template <class T>
using TSaveListOf = std::type_identity_t<TQueueList<T> TKorvelTransaction::*>;
template <class T>
using THookOf = std::type_identity_t<std::function<void(T*)> TTournament::*>;

template <class T>
void SaveEntity(T* item, TSaveListOf<T> saveList, TQueueMode mode, THookOf<T> hook) {
  TTournament* tournament = item->Tournament();
  if (!tournament)
    return;
  TKorvelTransaction& queue = tournament->Transaction();
  if (saveList && queue.InTransaction()) {
    if (mode == TQueueMode::Once)
      (queue.*saveList).AddOnce(item);
    else
      (queue.*saveList).Add(item);
    return;
  }
  if (hook && tournament->*hook)
    (tournament->*hook)(item);
}

// Call after the entity has unlinked itself from everything that points at it. Frees `item`.
template <class T>
void DeleteEntity(T* item, TIdList TKorvelTransaction::*deleteList, TSaveListOf<T> saveList,
                  THookOf<T> hook) {
  if (TTournament* tournament = item->Tournament()) {
    TKorvelTransaction& queue = tournament->Transaction();
    if (deleteList && queue.InTransaction())
      (queue.*deleteList).AddOnce(item->ID());
    else if (hook && tournament->*hook)
      (tournament->*hook)(item);
    // Also when the queue is closed: a list the commit left behind must not keep a freed item.
    if (saveList)
      (queue.*saveList).Remove(item);
    tournament->EntityDeleting(item);
  }
  if (TCollectionBase* collection = item->Collection())
    collection->Remove(item);
}

// A save that writes at once must not store a child of a parent that is still queued
// without an id: such a parent is written first and leaves the queue.
template <class T>
void WriteQueuedParent(T* parent, TSaveListOf<T> saveList, THookOf<T> hook) {
  if (!parent || parent->ID() > 0)
    return;
  TTournament* tournament = parent->Tournament();
  if (!tournament)
    return;
  TKorvelTransaction& queue = tournament->Transaction();
  if (!(queue.*saveList).Contains(parent))
    return;
  (queue.*saveList).Remove(parent);
  if (tournament->*hook)
    (tournament->*hook)(parent);
}
