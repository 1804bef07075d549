#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class TDM;

// The two append-only tables: the activity log and the usage log.

// Product version recorded with every opening.
inline constexpr int32_t UsageLogProductVersion = 2025;
inline constexpr int32_t UsageLogProductSubVersion = 3;

// Appends one activity-log row: now, the group, the action, the lines (uncut) and the data.
void SaveTournamentLog(TDM& dm, int32_t actionGroup, int32_t action, const QString& log, int32_t data);

// One stored record of the activity log.
struct TTournamentLogRecord {
  TDateTime TimeStamp = 0;
  int32_t Category = 0;  // actiongroupid
  int32_t Action = 0;    // actionid
  QString Description;
  int32_t Data = 0;  // data1, the entity concerned
};
// Hands every activity-log row to `visit`, newest first (the later row first on a tie). A failure of the query raises
// EDatabaseError after the rows visited so far, so a reader keeps what it has.
void ReadTournamentLog(TDM& dm, const std::function<void(const TTournamentLogRecord&)>& visit);
// As above, only the rows whose description contains `filter` (bound, so quotes, '%' and '_'
// are plain text); an empty filter keeps every row.
void ReadTournamentLog(TDM& dm, const QString& filter,
                       const std::function<void(const TTournamentLogRecord&)>& visit);

// The machine, user and computer an opening is recorded with.
struct TUsageInfo {
  QString MachineGuid;
  QString UserName;
  QString ComputerName;
};
// This computer's, read from the system.
TUsageInfo CurrentUsageInfo();

// One stored row of the usage log.
struct TUsageLogRecord {
  int32_t ID = 0;
  int32_t ProductVersion = 0;
  int32_t ProductSubversion = 0;
  QString MachineID, UserName, ComputerName;
  TDateTime TimeStamp = 0;
};
// Every row of the usage log in the order of its ids. Raises EDatabaseError.
std::vector<TUsageLogRecord> ReadUsageLog(TDM& dm);

// Appends the row of an opening. A failure (also of reading the machine id) is swallowed and
// gives false: the usage log must never keep a tournament from opening.
bool StoreUsageLog(TDM& dm);
bool StoreUsageLog(TDM& dm, const TUsageInfo& info);
