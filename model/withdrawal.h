#pragma once

#include "foundation/datetime.h"
#include "model/collection.h"
#include "model/itemlist.h"

#include <QString>

class TEvent;
class TPlayer;

// A withdrawal or retirement of a player from an event.
class TWithDrawal : public TEntity {
 public:
  explicit TWithDrawal(TCollectionBase* collection);

  void Save();
  void Delete();

  TPlayer* Player() const { return FPlayer; }
  // Moves the withdrawal between the players' Withdrawals lists.
  void SetPlayer(TPlayer* value);
  // The event keeps no list of withdrawals; its deletion clears this (TWithdrawals::ForgetEvent).
  TEvent* Event() const { return FEvent; }
  void SetEvent(TEvent* value) { FEvent = value; }

  TDateTime Date = 0;
  QString Round;
  int32_t WithdrawalType = 0;
  QString Reason;
  QString NextTournamentKey;
  bool MedicalCertificate = false;
  bool FollowUp = false;

 private:
  TPlayer* FPlayer = nullptr;
  TEvent* FEvent = nullptr;
};

class TWithdrawals : public TCollection<TWithDrawal> {
 public:
  using TCollection::TCollection;
  // Every withdrawal from the event loses it (unsaved); the event calls this before it is freed.
  void ForgetEvent(const TEvent* event);
};

using TWithDrawalList = TItemList<TWithDrawal>;
