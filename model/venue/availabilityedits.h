#pragma once

#include <cstdint>

class TAvailabilities;
class TAvailabilityList;
class TTournament;

// Writes an availability grid's working copy (one record per tournament day) back to the
// records of the object it edits. A day without a blocked quarter hour loses the object's
// records of that date; any other day's bits go into every record of the object on that
// date, or into a new record of the object's type and id (saved, then linked to the object).
// Player, event and court dialogs share it.
void SaveAvailabilityEdits(TTournament& tournament, const TAvailabilities& editList,
                           TAvailabilityList& records, int32_t objectType, int32_t objectID);
