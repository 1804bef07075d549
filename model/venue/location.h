#pragma once

#include "model/kernel/collection.h"
#include "model/matches/matchlist.h"
#include "model/venue/availability.h"
#include "model/venue/court.h"
#include "model/venue/locationcapacity.h"

#include <QString>
#include <mutex>

class TCountry;

// A venue of the tournament.
class TLocation : public TEntity {
 public:
  explicit TLocation(TCollectionBase* collection);

  // Written at once, then handed to the upload queue.
  void Save();
  // Deletes its courts, capacity entries and availability records, and leaves no match,
  // draw, event, club or player pointing at it.
  void Delete();
  // True when every court can be deleted and no match is planned at the venue.
  bool CanDelete() const;

  TMatchList& Matches() { return FMatches; }

  // ---- venue set-up (location.cpp) ------------------------------------------------------------
  TCourtList& Courts() { return FCourts; }
  TLocationCapacityList& LocationCapacityList() { return FLocationCapacityList; }
  TAvailabilityList& Availability() { return FAvailability; }

  QString Name;
  QString ForeignID;
  QString ClubID;
  QString PostalCode;
  QString Phone;
  QString LocationID;
  QString ExtraInfo;
  QString Description;
  QString City;
  QString Address;
  int32_t LocationNr = 0;
  QString State;
  TCountry* Country = nullptr;
  double Latitude = 0;
  double Longitude = 0;
  QString Contact;

 private:
  TMatchList FMatches;
  TCourtList FCourts;
  TLocationCapacityList FLocationCapacityList;
  TAvailabilityList FAvailability;
};

class TLocations : public TCollection<TLocation> {
 public:
  using TCollection::TCollection;
  // Case-insensitive; none when no location has that name.
  TLocation* ItemByName(const QString& name) const;
  // None for a blank text; otherwise case-insensitive.
  TLocation* ItemByForeignID(const QString& foreignId) const;
};

// A list of locations; the upload queue guards its copy with Lock and Unlock.
class TLocationList : public TItemList<TLocation> {
 public:
  void Lock() { FLock.lock(); }
  void Unlock() { FLock.unlock(); }

 private:
  std::mutex FLock;
};
