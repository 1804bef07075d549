#include "model/venue/availabilityedits.h"

#include "foundation/datetime.h"
#include "model/kernel/tournament.h"
#include "model/venue/availability.h"

#include <vector>

void SaveAvailabilityEdits(TTournament& tournament, const TAvailabilities& editList,
                           TAvailabilityList& records, int32_t objectType, int32_t objectID) {
  for (const TAvailability* day : editList) {
    const TDateTime date = DateOf(day->Date);
    // The records of the day, taken before any is deleted or added.
    std::vector<TAvailability*> sameDay;
    for (TAvailability* record : records)
      if (DateOf(record->Date) == date)
        sameDay.push_back(record);
    if (AvailabilityBitsEmpty(day->AvailabilityBits)) {
      for (TAvailability* record : sameDay) {
        records.Remove(record);
        record->Delete();
      }
      continue;
    }
    for (TAvailability* record : sameDay) {
      record->AvailabilityBits = day->AvailabilityBits;
      record->Save();
    }
    if (!sameDay.empty())
      continue;
    TAvailability* record = tournament.Availabilities().Add();
    record->ObjectType = objectType;
    record->ObjectID = objectID;
    record->Date = day->Date;
    record->AvailabilityBits = day->AvailabilityBits;
    record->Save();
    record->LinkToObject();
    // An object not found by its id (not saved yet) still keeps its record.
    if (!records.Contains(record))
      records.Add(record);
  }
}
