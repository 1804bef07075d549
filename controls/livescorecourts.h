#pragma once

#include <cstdint>
#include <functional>

// The courts of the court-controller link as the dialogs reach them. The link answers on the
// main thread; no call waits on the network.
class ILiveScoreCourts {
 public:
  virtual ~ILiveScoreCourts() = default;
  // When the live-score court with this id carries the match: queues the clear-court message
  // to the court controller and clears the live-score court. `reply` runs later with false
  // when the controller could not be told. Nothing happens for another court or match.
  virtual void ClearCourtOfMatch(int32_t courtId, int32_t matchId, std::function<void(bool sent)> reply) = 0;
};
