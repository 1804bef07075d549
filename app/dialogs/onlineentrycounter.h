#pragma once

#include "setup/setupdialogs.h"

class ISyncTransport;

// Asks the online platform for an event's online entries with one "GETTOURNAMENTINFO" request
// sent from a thread of its own; the answer is posted to the main thread, where `done` runs.
// The window never waits on the network; whoever asked checks there that it is still around.
class TOnlineEntryCounter final : public IOnlineEntryCounter {
 public:
  // Null: the program's own transport.
  explicit TOnlineEntryCounter(ISyncTransport* transport = nullptr) : FTransport(transport) {}
  void GetOnlineEntryCount(const QString& tournamentCode, int32_t eventID, int32_t timeoutMs,
                           std::function<void(std::optional<int32_t>)> done) override;

  // The request itself, on the caller's thread: the event's count, none when it cannot be told.
  static std::optional<int32_t> AskPlatform(const QString& tournamentCode, int32_t eventID, int32_t timeoutMs,
                                            ISyncTransport* transport);

 private:
  ISyncTransport* FTransport;
};
