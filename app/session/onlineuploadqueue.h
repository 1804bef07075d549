#pragma once

#include "app/session/laterservices.h"
#include "online/tournamentuploadthread.h"

#include <functional>
#include <memory>

class ISyncSettings;
class TEntity;
class TTournament;

// The program's one background upload to the online platform, behind the window's queue
// interface: the session points the model's upload hooks here when a tournament is loaded and
// hands over the open file's settings; closing empties the queues and takes the settings away.
//
// A deleted location, court or match leaves the queue through the model's OnEntityDeleting,
// which other views also follow: this queue chains itself in front of whatever hook was there
// and puts that one back when it goes, so it must be made before the views that chain after it
// and freed after them.
class TOnlineUploadQueue final : public IUploadQueue {
 public:
  // Null poster and transport: the program's own (the main thread's event loop, HTTP).
  TOnlineUploadQueue(TTournament& tournament, TTournamentUploadThread::TOptions options = {},
                     IMainThreadPoster* poster = nullptr, ISyncTransport* transport = nullptr);
  ~TOnlineUploadQueue() override;
  TOnlineUploadQueue(const TOnlineUploadQueue&) = delete;
  TOnlineUploadQueue& operator=(const TOnlineUploadQueue&) = delete;

  void ClearCache() override;
  void UpdateMatchOnline(TMatch* match) override;
  void UpdateCourtOnline(TCourt* court) override;
  void UpdateLocationOnline(TLocation* location) override;
  void SetSettings(TSettings* settings) override;

  TTournamentUploadThread& Thread() { return *FThread; }

 private:
  TTournament& FTournament;
  std::function<void(TEntity*)> FPreviousEntityDeleting;
  std::unique_ptr<ISyncSettings> FSettings;
  // Declared last: the thread ends before the settings it reads go.
  std::unique_ptr<TTournamentUploadThread> FThread;
};
