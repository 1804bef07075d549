#pragma once

#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

class ISyncSettings;
class ISyncTransport;
class QObject;
class TCourt;
class TEntity;
class TLocation;
class TMatch;
class TSubMatch;
class TTournament;

// Runs work on the main thread, later, in the order posted.
class IMainThreadPoster {
 public:
  virtual ~IMainThreadPoster() = default;
  virtual void Post(std::function<void()> work) = 0;
};

// Keeps the online platform current: the model's upload hooks queue the ids of saved
// locations, courts and matches, and one background thread sends what is queued as one
// "UPDATETOURNAMENT" request per pass.
//
// The thread never touches a model object. A pass asks the main thread to build the request
// from the queued ids (and waits for it, giving up when told to quit), sends it, and then
// drops from the queues exactly the items it sent, unless they were queued again meanwhile.
// Items stay queued when the exchange fails; only the platform's refusal drops them. A
// closed tournament (ClearCache) makes any reply still on its way change nothing.
class TTournamentUploadThread {
 public:
  struct TOptions {
    int SettleMs = 20;        // a burst of saves becomes one request
    int MaxFailedPasses = 3;  // failed passes in a row before sending pauses
    int BackOffMs = 30000;    // the pause
  };

  // Null poster: one that posts to the thread creating this object, which must run an event
  // loop. Null transport: the program's default transport. Starts the thread.
  TTournamentUploadThread(TTournament& tournament, TOptions options, IMainThreadPoster* poster = nullptr,
                          ISyncTransport* transport = nullptr);
  explicit TTournamentUploadThread(TTournament& tournament)
      : TTournamentUploadThread(tournament, TOptions()) {}
  // Ends the thread, waiting for at most the one request being sent.
  ~TTournamentUploadThread();
  TTournamentUploadThread(const TTournamentUploadThread&) = delete;
  TTournamentUploadThread& operator=(const TTournamentUploadThread&) = delete;

  // The open tournament's settings, read on the main thread while building; none: nothing
  // is built and the queues are emptied.
  void SetSettings(ISyncSettings* settings) { FSettings = settings; }
  // Points the tournament's upload hooks and OnEntityDeleting here.
  void InstallHooks();

  // ---- the hooks, on the main thread -------------------------------------------------------
  void UpdateLocationOnline(TLocation* location);
  void UpdateCourtOnline(TCourt* court);
  void UpdateMatchOnline(TMatch* match);
  void UpdateSubMatchOnline(TSubMatch* subMatch);
  // Takes a deleted object out of its queue.
  void EntityDeleting(TEntity* entity);

  void BeginUpdate();
  void EndUpdate();
  bool InUpdate() const { return FUpdateCount.load() > 0; }
  // Empties the four queues; a reply to a request sent before changes nothing.
  void ClearCache();

  // Status reports on the main thread: 11 sending, 12 done.
  std::function<void(int32_t status)> OnProcess;
  int32_t LastStatus = 0;
  int32_t ErrorCount() const { return FErrorCount.load(); }
  // How many of each kind are queued now (locations, courts, matches, sub-matches).
  std::vector<int32_t> QueuedCounts() const;

 private:
  enum TKind { kLocation, kCourt, kMatch, kSubMatch, kKinds };
  struct TItem {
    int32_t ID;
    uint64_t Version;
  };
  struct TQueue {
    std::list<TItem> Items;
    std::unordered_map<int32_t, std::list<TItem>::iterator> Index;
  };
  // One pass's request, built on the main thread and handed to the upload thread.
  struct THandOver;

  bool Wanted() const;
  void Enqueue(TKind kind, int32_t id);
  // One item queued, with the log's line and entry, when uploads are wanted.
  void EnqueueLogged(TKind kind, int32_t id, const QString& what, int32_t action);
  void Execute();
  void BuildOnMainThread(const std::shared_ptr<THandOver>& handOver);
  void FinishOnMainThread(const std::shared_ptr<THandOver>& handOver, int outcome);
  void DoProcess(int32_t status);
  void PostToMain(std::function<void()> work);

  TTournament& FTournament;
  const TOptions FOptions;
  std::unique_ptr<IMainThreadPoster> FOwnPoster;
  IMainThreadPoster* FPoster;
  ISyncTransport* FTransport;
  ISyncSettings* FSettings = nullptr;
  // Cleared by the destructor on the main thread: posted work that runs later does nothing.
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);

  mutable std::mutex FLock;
  std::condition_variable FChanged;
  TQueue FQueues[kKinds];
  uint64_t FNextVersion = 1;
  uint64_t FEpoch = 0;  // raised by ClearCache
  bool FStop = false;
  std::atomic<int32_t> FUpdateCount{0};
  std::atomic<int32_t> FErrorCount{0};
  std::thread FThread;
};
