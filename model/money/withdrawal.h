#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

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

  // The text of a column of the withdrawal list; empty for an unknown column.
  QString GetStringValue(int32_t column) const;

  TDateTime Date = 0;  // the moment of creation until set
  QString Round;
  int32_t WithdrawalType = 1;  // 1 withdrawal, 2 retirement
  QString Reason;
  QString NextTournamentKey;
  bool MedicalCertificate = false;
  bool FollowUp = true;

 private:
  TPlayer* FPlayer = nullptr;
  TEvent* FEvent = nullptr;
};

class TWithdrawals : public TCollection<TWithDrawal> {
 public:
  using TCollection::TCollection;
  // Every withdrawal from the event loses it (unsaved); the event calls this before it is freed.
  void ForgetEvent(const TEvent* event);
  // Null when either is missing; the first withdrawal of the player from the event.
  TWithDrawal* ItemByPlayerEvent(const TPlayer* player, const TEvent* event) const;
};

using TWithdrawalList = TItemList<TWithDrawal>;
