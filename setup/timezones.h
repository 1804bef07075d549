#pragma once

#include "setup/tournamentpropertiesform.h"

#include <QString>
#include <vector>

// The time zones this computer knows, one per Windows zone id (the tournament file stores that
// id, as files made on Windows do): key and standard name the id, the bias the standard
// offset's opposite in minutes, the caption "(UTC+hh:mm) " and the id.
std::vector<TTimeZoneInfo> SystemTimeZones();
// The Windows id of this computer's zone; empty when it has none.
QString CurrentTimeZoneName();
