#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TEvent;
class TPlayer;

// An entry received from the online platform, with the wished partner as entered.
class TOnlineEntry : public TEntity {
 public:
  explicit TOnlineEntry(TCollectionBase* collection);

  void Save();
  void Delete();

  TPlayer* Player() const { return FPlayer; }
  // Moves the item between the players' OnlineEntries lists.
  void SetPlayer(TPlayer* value);
  TEvent* Event() const { return FEvent; }
  // Moves the item between the events' OnlineEntries lists.
  void SetEvent(TEvent* value);

  QString Partner;
  QString PartnerMemberID;

 private:
  TPlayer* FPlayer = nullptr;
  TEvent* FEvent = nullptr;
};

class TOnlineEntries : public TCollection<TOnlineEntry> {
 public:
  using TCollection::TCollection;
};

// The online entries of a player or an event; only points at them.
class TOnlineEntryList : public TItemList<TOnlineEntry> {
 public:
  // None for no event; else the first online entry of the list for that event.
  TOnlineEntry* FindEvent(const TEvent* event) const;
};
