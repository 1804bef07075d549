#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"
#include "model/venue/tournamenttime.h"

#include <QString>
#include <memory>

// A day of the tournament; it owns its time slots, of which every day has the same number.
class TTournamentDay : public TEntity {
 public:
  explicit TTournamentDay(TCollectionBase* collection);

  void Save();
  // Deletes the day's slots, first to last, then frees the day.
  void Delete();
  // False while a match is planned on the day's date.
  bool CanDelete() const;
  // The date in the configured date style; empty for 0.
  QString AsString() const;

  TTournamentTimes& TournamentTimes() { return *FTournamentTimes; }
  const TTournamentTimes& TournamentTimes() const { return *FTournamentTimes; }

  // Sums of the slots' planning counters.
  int32_t FreeCourts() const;
  // 0 unless the tournament counts courts by capacity, per court or unlimited (modes 0 to 2).
  int32_t UsedCourts() const;

  TDateTime Date = 0;
  bool AllowAvailability = false;
  TDateTime StartAvailability = 0;
  TDateTime EndAvailability = 0;

 private:
  std::unique_ptr<TTournamentTimes> FTournamentTimes;
};

class TTournamentDays : public TCollection<TTournamentDay> {
 public:
  using TCollection::TCollection;

  // A new day with NrOfTimesPerDay empty slots.
  TTournamentDay* Add();
  int32_t NrOfTimesPerDay() const { return FNrOfTimesPerDay; }
  // Gives every day that many slots: adds empty ones, deletes from the end. Below 0 counts
  // as 0; above 96 as 96, the most a day's slot bits hold.
  void SetNrOfTimesPerDay(int32_t value);
  // By date, the time ignored (exchange sort within the collection).
  void Sort();
  // The first day of the date of `date`, the time ignored.
  TTournamentDay* ItemByDate(TDateTime date) const;
  // The slot with that id among all days; none for 0.
  TTournamenttime* TimeByID(int32_t id) const;

 private:
  int32_t FNrOfTimesPerDay = 0;
};

using TTournamentDayList = TItemList<TTournamentDay>;
