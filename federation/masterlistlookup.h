#pragma once

#include "storage/masterlistupdates.h"

#include <QString>
#include <functional>

class TPlayer;
class TPlayerDatabase;
class TTournament;

// The junior edition's question for a player whom the master list does not know by member ID:
// the chosen member ID, empty when none was chosen.
using TJuniorMasterListSearch = std::function<QString(TPlayer& player)>;

// Fills a tournament player from the federation's master list (the player database): member
// ID, names, birth date, federation id, nationality, the edition's rankings, fees, fines, flags
// and wild-card allowances, and copies the player's ZRP values and ranking entries. Rows are
// found by ids bound as parameters, never spliced into the query. No wizard and no progress
// window is needed.
class TMasterListLookup final : public IMasterListUpdates {
 public:
  TMasterListLookup(TPlayerDatabase& masterList, TTournament& tournament);

  // The junior edition asks here when the member ID is not in the master list; none: the
  // player stays as he is.
  TJuniorMasterListSearch JuniorSearch;

  void UpdatePlayerFromMasterList(TPlayer* player) override;
  void ImportPlayerZRPFromMasterList(TPlayer* player) override;
  void ImportPlayerRankingsFromMasterList(TPlayer* player) override;

 private:
  TPlayerDatabase& FMasterList;
  TTournament& FTournament;
};
