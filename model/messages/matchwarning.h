#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QRecursiveMutex>
#include <QString>

class TMatch;
class TPlayer;

// The states of a match warning.
enum : int32_t {
  mwOpen = 0,         // recorded, not yet sent
  mwSentSMS = 9,      // sent by SMS
  mwSentEmail = 10,   // sent by e-mail
  mwConfirmed = 100,  // confirmed by the player
};

namespace str::matchwarning {
inline constexpr TStringEntry MatchMoved{0, "Match %1 moved to %2"};
inline constexpr TStringEntry MatchScheduled{0, "Match scheduled %1"};
inline constexpr TStringEntry MatchCancelled{0, "Match %1 cancelled"};
inline constexpr TStringEntry NotScheduled{0, "Not scheduled"};
}  // namespace str::matchwarning

// That a player was told the time of a match, and whether the player confirmed it.
class TMatchWarning : public TEntity {
 public:
  // Made open, with a fresh GUID.
  explicit TMatchWarning(TCollectionBase* collection);

  void Save();
  // Off the match's and the player's lists; inside a bulk change the id is queued once.
  void Delete();

  TMatch* Match() const { return FMatch; }
  // Moves the item between the matches' MatchWarnings lists.
  void SetMatch(TMatch* value);
  TPlayer* Player() const { return FPlayer; }
  // Moves the item between the players' MatchWarnings lists.
  void SetPlayer(TPlayer* value);

  // Of the player's warnings for the same match, the last in the player's list that is not
  // open; none without match or player.
  TMatchWarning* LastConfirmation() const;
  // No warning of the same player for the same match is newer: has a larger id, or is not
  // stored yet (id 0) while this one is, or, both not stored, comes later in the player's list.
  bool IsLastWarning() const;
  // The draw and round of the match, then what the player was told.
  QString ShortDescription() const;

  QString GUID;
  QString DrawName;
  TDateTime PlayTime = 0;  // 0: told that the match is not scheduled
  int32_t Status = mwOpen;
  TDateTime TimeStamp = 0;

 private:
  TMatch* FMatch = nullptr;
  TPlayer* FPlayer = nullptr;
};

class TMatchWarnings : public TCollection<TMatchWarning> {
 public:
  using TCollection::TCollection;
  // None for an empty text; else the first warning whose GUID equals it, case folded.
  TMatchWarning* ItemByGUID(const QString& guid) const;
};

// A list of match warnings with a lock of its own. None of its operations takes the lock: a
// caller that shares the list with another thread brackets its use with Lock and Unlock.
class TMatchWarningList : public TItemList<TMatchWarning> {
 public:
  void Lock() { FLock.lock(); }
  void Unlock() { FLock.unlock(); }

  // By time stamp, the newest last.
  void Sort();
  // By the time the player knows of (the own play time, or that of the last confirmation
  // when it is set and the own one is 0 or later), then by the match's id.
  void SortWarningTime();
  // Each sorts first; none for a null match.
  // The newest warning for the match that was sent or confirmed.
  TMatchWarning* FindLastSent(const TMatch* match);
  // The newest warning for the match that names the match's current play time.
  TMatchWarning* FindMatchPlayTime(const TMatch* match);
  // The newest confirmed warning for the match.
  TMatchWarning* LastConfirmation(const TMatch* match);

 private:
  QRecursiveMutex FLock;
};
