#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TPlayer;

// One of the desk's to-do items, optionally about a player.
class TNote : public TEntity {
 public:
  // Made with id -1 until it is saved.
  explicit TNote(TCollectionBase* collection);

  void Save();
  void Delete();

  bool Checked = false;  // done
  QString Note;
  TDateTime TimeStamp = 0;
  TDateTime DueDate = 0;
  TPlayer* Player = nullptr;  // a plain reference: the player keeps no list of its notes
};

class TNotes : public TCollection<TNote> {
 public:
  using TCollection::TCollection;
};

// The note views' orders. Every comparer but CompareChecked puts open notes first.
class TNoteList : public TItemList<TNote> {
 public:
  static int32_t CompareChecked(const TNote* n1, const TNote* n2);
  static int32_t ComparePlayer(const TNote* n1, const TNote* n2);
  static int32_t CompareSubject(const TNote* n1, const TNote* n2);
  static int32_t CompareTimeStamp(const TNote* n1, const TNote* n2);
  static int32_t CompareDateDue(const TNote* n1, const TNote* n2);
  // Open before done, then the player's last-name-first name (notes without player first),
  // then the time stamp.
  void Sort();
};
