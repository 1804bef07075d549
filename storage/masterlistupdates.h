#pragma once

class TPlayer;

// What the federation's master list (the player database) adds to a player: the one look-up
// that the federation imports, the online entries' merge and the insert-player dialog call;
// the federation imports install it. UpdatePlayerFromMasterList does not save the player; the
// two copies save the player when new and the records they make.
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
