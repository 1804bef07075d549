#pragma once

#include "foundation/datetime.h"
#include "model/collection.h"
#include "model/itemlist.h"

#include <QMutex>
#include <QString>

enum : int32_t { ptPerson = 1, ptTeam = 2 };

// A player record; a team is a record of the team kind. Persons and teams queue and write
// through their own lists and hooks.
class TPlayer : public TEntity {
 public:
  explicit TPlayer(TCollectionBase* collection);

  void Save();
  // Also leaves the root's player or team list.
  void Delete();

  bool IsTeam() const { return PlayerType == ptTeam; }

  int32_t PlayerType = ptPerson;
  QString FirstName, LastName;
  TDateTime DateOfBirth = 0;  // 0 when not known
  int32_t Gender = 0;         // 1 a man, 2 a woman
};

class TPlayers : public TCollection<TPlayer> {
 public:
  using TCollection::TCollection;
};

// A list of players that only points at them, with a lock for the lists other threads read.
class TPlayerList : public TItemList<TPlayer> {
 public:
  void Lock() { FLock.lock(); }
  void Unlock() { FLock.unlock(); }

 private:
  QMutex FLock;
};
