#pragma once

#include "model/kernel/collection.h"
#include "model/matches/matchlist.h"
#include "model/venue/availability.h"
#include "model/vocabulary/availabilitybits.h"

#include <QRect>
#include <QString>
#include <mutex>
#include <vector>

class TCourtType;
class TLocation;
class TSubMatch;

// A court (table, mat) with its planned matches and the match now on it.
class TCourt : public TEntity {
 public:
  explicit TCourt(TCollectionBase* collection);

  // Written at once, then handed to the upload queue.
  void Save();
  // Unlinks the court from everything that points at it (matches and draws included, and
  // the planning counters of the slots), deletes its availability records, then frees it.
  void Delete();
  // False while a match of the tournament is planned on the court.
  bool CanDelete() const;

  // The name, followed by " - " and the location's name outside the editions that show
  // courts on their own.
  QString FullName() const;

  TMatch* Match() const { return FMatch; }
  void SetMatch(TMatch* value) { FMatch = value; }
  TMatchList& Matches() { return FMatches; }
  TLocation* Location() const { return FLocation; }
  // Moves the court between the locations' Courts.
  void SetLocation(TLocation* value);

  // ---- venue set-up and availability (court.cpp) --------------------------------------------
  TSubMatch* SubMatch() const { return FSubMatch; }
  void SetSubMatch(TSubMatch* value) { FSubMatch = value; }
  TItemList<TSubMatch>& SubMatches() { return FSubMatches; }
  TAvailabilityList& Availability() { return FAvailability; }

  // True unless the court's plan bits block the slot of that exact day and time; a time that
  // is no slot, or a day added after the last SetConvertedBits, counts as available.
  bool Available(TDateTime dateTime) const;
  // True when a planned match starts at that moment (to the millisecond).
  bool Busy(TDateTime dateTime) const;
  // Rebuilds PlanAvailability from the availability records: one slot set per tournament day.
  void SetConvertedBits();

  QString Name;
  TCourtType* CourtType = nullptr;
  int32_t SortOrder = 0;
  int32_t CourtSurface = 0;
  QRect ItemRect;  // kept for the court overview
  std::vector<TAvailabilityBits> PlanAvailability;

 private:
  TMatch* FMatch = nullptr;  // the current match
  TLocation* FLocation = nullptr;
  TMatchList FMatches;
  TSubMatch* FSubMatch = nullptr;  // the current rubber
  TItemList<TSubMatch> FSubMatches;
  TAvailabilityList FAvailability;
};

class TCourts : public TCollection<TCourt> {
 public:
  using TCollection::TCollection;
  // The court whose current match is this one. By the object, not by its id: unsaved
  // matches share the id -1.
  TCourt* FindMatch(const TMatch* match) const;
  // Likewise for the rubber now on a court.
  TCourt* FindSubMatch(const TSubMatch* subMatch) const;
  // By location name, sort order and name (exchange sort within the collection).
  void Sort();
  // Swap the court with its neighbour, then renumber SortOrder and save the courts whose
  // number changed. Nothing at either end or for a court that is not there.
  void MoveUp(TCourt* court);
  void MoveDown(TCourt* court);
};

// A list of courts; the upload queue guards its copy with Lock and Unlock.
class TCourtList : public TItemList<TCourt> {
 public:
  // As TCourts::Sort, with the id as the last key.
  void Sort();
  void MoveUp(TCourt* court);
  void MoveDown(TCourt* court);
  void Lock() { FLock.lock(); }
  void Unlock() { FLock.unlock(); }

 private:
  std::mutex FLock;
};
