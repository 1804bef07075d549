#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

class TMatch;
class TTournamentMessage;

// Which match, at which play time, a tournament message announced.
class TMessageMatch : public TEntity {
 public:
  explicit TMessageMatch(TCollectionBase* collection);

  // Queued once inside a bulk change.
  void Save();
  // Off the message's and the match's lists; the delete hook is always called.
  void Delete();

  TMatch* Match() const { return FMatch; }
  // Moves the item between the matches' MessageMatches lists.
  void SetMatch(TMatch* value);
  TTournamentMessage* TournamentMessage() const { return FTournamentMessage; }
  // Moves the item between the messages' MessageMatches lists.
  void SetTournamentMessage(TTournamentMessage* value);

  TDateTime PlayTime = 0;  // the match's play time when the message was made

 private:
  TMatch* FMatch = nullptr;
  TTournamentMessage* FTournamentMessage = nullptr;
};

class TMessageMatches : public TCollection<TMessageMatch> {
 public:
  using TCollection::TCollection;
};

using TMessageMatchList = TItemList<TMessageMatch>;
