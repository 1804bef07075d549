#pragma once

#include <QString>
#include <cstdint>

class TDM;

// The two append-only tables: the activity log and the usage log.

// Product version recorded with every opening.
inline constexpr int32_t UsageLogProductVersion = 2025;
inline constexpr int32_t UsageLogProductSubVersion = 3;

// Appends one activity-log row: now, the group, the action, the lines (uncut) and the data.
void SaveTournamentLog(TDM& dm, int32_t actionGroup, int32_t action, const QString& log, int32_t data);

// The machine, user and computer an opening is recorded with.
struct TUsageInfo {
  QString MachineGuid;
  QString UserName;
  QString ComputerName;
};
// This computer's, read from the system.
TUsageInfo CurrentUsageInfo();

// Appends the row of an opening. A failure (also of reading the machine id) is swallowed and
// gives false: the usage log must never keep a tournament from opening.
bool StoreUsageLog(TDM& dm);
bool StoreUsageLog(TDM& dm, const TUsageInfo& info);
