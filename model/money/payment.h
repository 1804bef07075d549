#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QRecursiveMutex>
#include <QString>

class TClub;
class TPlayer;

// A payment by a player or a club against their entry fees.
class TPayment : public TEntity {
 public:
  explicit TPayment(TCollectionBase* collection);

  // Queued on every call while the bulk-save queue is open (a second save queues it again).
  void Save();
  // Leaves its player and club, then always goes through the delete hook (no delete queue).
  void Delete();

  TPlayer* Player() const { return FPlayer; }
  // Moves the payment between the players' Payments lists.
  void SetPlayer(TPlayer* value);
  TClub* Club() const { return FClub; }
  // Moves the payment between the clubs' Payments lists.
  void SetClub(TClub* value);

  Currency Amount;
  TDateTime PaymentDate = 0;
  int32_t PaymentType = 0;  // 1 cash, 2 online, 3 credit card, 4 bank, ...
  QString Code;             // the reference sent to the online platform
  QString GUID;             // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", made at creation
  int32_t OnlinePaymentID = 0;
  QString PayerID;  // the payer's bank account
  QString PayerName;

 private:
  TPlayer* FPlayer = nullptr;
  TClub* FClub = nullptr;
};

class TPayments : public TCollection<TPayment> {
 public:
  using TCollection::TCollection;
  // Null for an empty text; the ASCII letters folded.
  TPayment* ItemByGUID(const QString& guid) const;
};

// Payments of a player or a club. No operation takes the lock: a caller that shares the list
// with another thread brackets its use.
class TPaymentList : public TItemList<TPayment> {
 public:
  void Lock() { FLock.lock(); }
  void Unlock() { FLock.unlock(); }

  Currency Total() const;
  // By the payer's last-name-first name (ASCII letters folded), then the player's ID. Every
  // payment of the list must have a player.
  void SortPlayerName();

 private:
  QRecursiveMutex FLock;
};
