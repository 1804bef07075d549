#pragma once

#include "foundation/datetime.h"

#include <cstdint>
#include <functional>
#include <vector>

class TEvent;
class TPlayer;
class TPlayerDatabase;
class TTournament;

// Copies the rows of the player database with these ids, in order, into the tournament: a row
// whose member ID (trimmed, case ignored) a tournament player has adds nobody; any other row
// makes a new player with his rating, level and club. Every copied player gets an entry in
// each of the events he is not entered in yet, in its main-draw stage. The new players are
// appended to `addedPlayers`. A row gone meanwhile is skipped. The saves go through one bulk
// save, which is written also when a row fails, so the rows copied before stay.
void CopyPlayerDatabaseRows(TTournament& tournament, TPlayerDatabase& database,
                            const std::vector<int64_t>& ids, const std::vector<TEvent*>& events,
                            std::vector<TPlayer*>& addedPlayers, TDateTime now);

struct TPlayerDatabaseExport {
  int32_t Added = 0;
  int32_t Changed = 0;
  int32_t NotAdded = 0;  // no member ID
};

// Writes every tournament player with a member ID into the player database: the row of that
// member ID (case ignored) is updated value by value, else a row is added; texts are cut to
// their column's size. One transaction, committed also when a player fails, so the players
// written before stay. `progress` hears the share done, 0 to 100.
TPlayerDatabaseExport ExportPlayersToDatabase(TTournament& tournament, TPlayerDatabase& database,
                                              TDateTime now,
                                              const std::function<void(int32_t percent)>& progress = {});
