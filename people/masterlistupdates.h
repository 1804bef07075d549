#pragma once

class TPlayer;

// What the federation's master list adds to a player taken from the player database; the
// federation imports install it. None of them saves the player.
class IMasterListUpdates {
 public:
  virtual ~IMasterListUpdates() = default;
  // Member ID, names, contact data, rankings, fines and flags from the federation's rows.
  virtual void UpdatePlayerFromMasterList(TPlayer* player) = 0;
  // The ZRP singles and doubles points of the player's foreign ID.
  virtual void ImportPlayerZRPFromMasterList(TPlayer* player) = 0;
  // The ranking entries (category, rank, points) of the player's foreign ID.
  virtual void ImportPlayerRankingsFromMasterList(TPlayer* player) = 0;
};
