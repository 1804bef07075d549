#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"
#include "model/money/payment.h"
#include "model/people/playerlist.h"
#include "model/venue/dayhomeawaycounter.h"

#include <QString>

class TCountry;
class TDistrict;
class TLocation;
class TTournamentDay;

// A club of players and teams. It points at its members through its own lists, which the
// players' club setter keeps in step.
class TClub : public TEntity {
 public:
  explicit TClub(TCollectionBase* collection);

  // Queued while a bulk change is open, otherwise written at once.
  void Save();
  // Never queued. Its players and teams lose their club first (each saved), so none keeps
  // pointing at the freed club.
  void Delete();

  bool CanDelete() const { return FPlayers.IsEmpty() && FTeams.IsEmpty(); }
  const QString& DisplayName() const { return Abbreviation.isEmpty() ? Name : Abbreviation; }

  TDistrict* District() const { return FDistrict; }
  // Moves the club between the districts' Clubs lists; does not save.
  void SetDistrict(TDistrict* value);

  TPlayerList& Players() { return FPlayers; }  // persons
  TPlayerList& Teams() { return FTeams; }
  const TPlayerList& Players() const { return FPlayers; }
  const TPlayerList& Teams() const { return FTeams; }
  // Kept by the payments' Club setter; the club's delete deletes them.
  TPaymentList& Payments() { return FPayments; }
  const TPaymentList& Payments() const { return FPayments; }
  // The entry fee of all entries of the club's persons (not its teams), pooled, so a tiered
  // fee runs over the club's entries; the amount due is that less the club's payments.
  Currency TotalFee() const;
  Currency AmountDue() const;
  // One counter per tournament day and start time (built by their Init).
  TDayHomeAwayCounters& DayHomeAwayCounters() { return FDayHomeAwayCounters; }
  // Adds the planned and finished matches of the club's teams to the counters of their day
  // and start time, at home or away by the side the team plays on.
  void CountHomeAway();
  // Entries of the club's persons in events whose schedule block lies on the day.
  int32_t JudoPlayers(const TTournamentDay* day) const;
  // JudoPlayers per PlayersPerCoach, rounded up, at most MaxCoaches; 0 without a ratio.
  int32_t CoachCards(const TTournamentDay* day) const;

  QString Name;
  QString ClubID;     // number or code at its federation
  QString ForeignID;  // identifier on the online platform
  bool Validated = false;
  QString Abbreviation;
  QString Contact;
  QString Address, Address2, Address3;
  QString PostalCode, City, State;
  TCountry* Country = nullptr;
  QString Phone, PhonePrivate, Mobile, Fax, FaxPrivate, Email, Website;
  QString ExternalLink;
  QString Memo;
  TLocation* Location = nullptr;

 private:
  TDistrict* FDistrict = nullptr;
  TPlayerList FPlayers;
  TPlayerList FTeams;
  TPaymentList FPayments;
  TDayHomeAwayCounters FDayHomeAwayCounters;
};

class TClubs : public TCollection<TClub> {
 public:
  using TCollection::TCollection;

  // Null for a blank text; otherwise the first club whose field equals the untrimmed text,
  // the ASCII letters folded.
  TClub* FindName(const QString& name) const;
  TClub* FindClubID(const QString& clubId) const;
  TClub* FindAbbreviation(const QString& abbreviation) const;
  TClub* FindForeignID(const QString& foreignId) const;
  TClub* ItemByForeignID(const QString& foreignId) const { return FindForeignID(foreignId); }
};

// A list of clubs that only points at them.
class TClubList : public TItemList<TClub> {
 public:
  // By name with the ASCII letters folded, then by ID.
  void Sort();
};
