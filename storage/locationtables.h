#pragma once

#include "model/vocabulary/availabilitybits.h"

#include <QByteArray>
#include <cstdint>

class TDM;
class TTournament;
class TKorvelTransaction;
class TLocation;
class TCourtType;
class TCourt;
class TAvailability;

// The location, court type, court and availability tables: their single-record writers (the
// model's hooks), the bulk writer of availability records and their sections of the opening.

void SaveLocation(TDM& dm, TLocation* location);
// The location's rows of the time table and its own row, in one savepoint.
void DeleteLocation(TDM& dm, TLocation* location);
void SaveCourtType(TDM& dm, TCourtType* courtType);
void DeleteCourtType(TDM& dm, TCourtType* courtType);
void SaveCourt(TDM& dm, TCourt* court);
void DeleteCourt(TDM& dm, TCourt* court);
// The 12-byte value is always written whole.
void SaveAvailability(TDM& dm, TAvailability* availability);
void DeleteAvailability(TDM& dm, TAvailability* availability);
void BatchSaveAvailabilities(TDM& dm, TKorvelTransaction& transaction);

// Flag n is bit n mod 8, least significant first, of byte n div 8.
QByteArray AvailabilityBytes(const TAvailabilityBits& bits);
// At most the first 12 bytes; missing bytes (a NULL or short value) leave their flags clear.
TAvailabilityBits AvailabilityFromBytes(const QByteArray& bytes);

// Sections of the opening, in the order they run.
void LoadLocations(TDM& dm, TTournament& tournament);
void LoadCourtTypes(TDM& dm, TTournament& tournament);
void LoadCourts(TDM& dm, TTournament& tournament);
// The records of one object type (1 players, 3 courts, 4 events), each linked to its object;
// a record whose object is gone stays unlinked. Rows of other types are never read.
void LoadAvailabilities(TDM& dm, TTournament& tournament, int32_t objectType);
// After the draws: the match now on each court, assigned as it is.
void LoadCourtMatches(TDM& dm, TTournament& tournament);

// Points the hooks of these tables at the data module and installs the bulk writer.
void ConnectLocationTables(TDM& dm, TTournament& tournament);
