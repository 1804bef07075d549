#include "online/tournamentuploadthread.h"

#include "foundation/exceptions.h"
#include "foundation/mailbox.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/matches/submatch.h"
#include "model/messages/tournamentlog.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "online/jxsynctools.h"
#include "online/synctransport.h"
#include "online/xjxsync.h"

#include <chrono>

namespace {
constexpr int32_t UpdateTypeDrawChanged = 202;

// Posts to the thread that created it through its event loop.
class TQtMainThreadPoster final : public IMainThreadPoster {
 public:
  void Post(std::function<void()> work) override { FMailbox.Post(std::move(work)); }

 private:
  TMailbox FMailbox;
};
}  // namespace

struct TTournamentUploadThread::THandOver {
  bool Done = false;  // guarded by FLock
  uint64_t Epoch = 0;
  std::vector<TItem> Sent[kKinds];
  std::unique_ptr<TXJXSync> Request;
  int32_t NumMatches = 0;
};

TTournamentUploadThread::TTournamentUploadThread(TTournament& tournament, TOptions options,
                                                 IMainThreadPoster* poster, ISyncTransport* transport)
    : FTournament(tournament), FOptions(options), FPoster(poster), FTransport(transport) {
  if (!FPoster) {
    FOwnPoster = std::make_unique<TQtMainThreadPoster>();
    FPoster = FOwnPoster.get();
  }
  FThread = std::thread([this] { Execute(); });
}

TTournamentUploadThread::~TTournamentUploadThread() {
  {
    std::lock_guard lock(FLock);
    FStop = true;
  }
  FChanged.notify_all();
  *FAlive = false;
  FThread.join();
}

void TTournamentUploadThread::InstallHooks() {
  FTournament.OnUploadLocation = [this](TLocation* location) { UpdateLocationOnline(location); };
  FTournament.OnUploadCourt = [this](TCourt* court) { UpdateCourtOnline(court); };
  FTournament.OnUploadMatch = [this](TMatch* match) { UpdateMatchOnline(match); };
  FTournament.OnEntityDeleting = [this](TEntity* entity) { EntityDeleting(entity); };
}

bool TTournamentUploadThread::Wanted() const {
  return FTournament.AutoUploadResults && !OnlineState().OnlineLinkCode.isEmpty();
}

void TTournamentUploadThread::Enqueue(TKind kind, int32_t id) {
  // An object the file has not stored yet has no id the platform could know it by.
  if (id <= 0)
    return;
  {
    std::lock_guard lock(FLock);
    TQueue& queue = FQueues[kind];
    const uint64_t version = FNextVersion++;
    auto found = queue.Index.find(id);
    if (found != queue.Index.end())
      found->second->Version = version;  // queued once; the newer change must not be dropped
    else
      queue.Index.emplace(id, queue.Items.insert(queue.Items.end(), TItem{id, version}));
  }
  FChanged.notify_all();
}

void TTournamentUploadThread::EnqueueLogged(TKind kind, int32_t id, const QString& what, int32_t action) {
  if (!Wanted())
    return;
  Enqueue(kind, id);
  FTournament.TournamentLog().Add(QStringLiteral("Upload: 1 ") + what);
  SaveTournamentLog(FTournament, lcUpload, action, id);
}

void TTournamentUploadThread::UpdateLocationOnline(TLocation* location) {
  EnqueueLogged(kLocation, location->ID(), QStringLiteral("location"), laUploadLocation);
}

void TTournamentUploadThread::UpdateCourtOnline(TCourt* court) {
  EnqueueLogged(kCourt, court->ID(), QStringLiteral("court"), laUploadCourt);
}

void TTournamentUploadThread::UpdateSubMatchOnline(TSubMatch* subMatch) {
  EnqueueLogged(kSubMatch, subMatch->ID(), QStringLiteral("submatches"), laUploadSubMatch);
}

void TTournamentUploadThread::UpdateMatchOnline(TMatch* match) {
  if (!Wanted())
    return;
  if (FTournament.NumDrawsChanged() > 0) {
    FTournament.UpdateStatus(UpdateTypeDrawChanged, match);
    return;
  }
  // The reverse match and a round robin's entry rows carry what the result changed: the
  // other leg and the standings.
  TMatchList collected;
  collected.Add(match);
  if (TMatch* reverse = match->ReverseMatch())
    collected.Add(reverse);
  if (match->Draw() && match->Draw()->IsRoundRobin()) {
    TMatchList rows;
    match->Draw()->GetRoundRobinEntryMatches(rows);
    for (TMatch* row : rows)
      collected.Add(row);
  }
  for (TMatch* each : collected)
    Enqueue(kMatch, each->ID());
  FTournament.TournamentLog().Add(QStringLiteral("Upload: %1 matches").arg(collected.Count()));
  SaveTournamentLog(FTournament, lcUpload, laUploadMatch, match->ID());
}

void TTournamentUploadThread::EntityDeleting(TEntity* entity) {
  TKind kind;
  if (dynamic_cast<TMatch*>(entity))
    kind = kMatch;
  else if (dynamic_cast<TCourt*>(entity))
    kind = kCourt;
  else if (dynamic_cast<TLocation*>(entity))
    kind = kLocation;
  else if (dynamic_cast<TSubMatch*>(entity))
    kind = kSubMatch;
  else
    return;
  std::lock_guard lock(FLock);
  TQueue& queue = FQueues[kind];
  auto found = queue.Index.find(entity->ID());
  if (found == queue.Index.end())
    return;
  queue.Items.erase(found->second);
  queue.Index.erase(found);
}

void TTournamentUploadThread::BeginUpdate() {
  ++FUpdateCount;
}

void TTournamentUploadThread::EndUpdate() {
  {
    // Under the lock, or the thread may test the count just before it falls and then sleep
    // through the notification.
    std::lock_guard lock(FLock);
    --FUpdateCount;
  }
  FChanged.notify_all();
}

void TTournamentUploadThread::ClearCache() {
  std::lock_guard lock(FLock);
  for (TQueue& queue : FQueues) {
    queue.Items.clear();
    queue.Index.clear();
  }
  ++FEpoch;
}

std::vector<int32_t> TTournamentUploadThread::QueuedCounts() const {
  std::lock_guard lock(FLock);
  std::vector<int32_t> counts;
  for (const TQueue& queue : FQueues)
    counts.push_back(static_cast<int32_t>(queue.Items.size()));
  return counts;
}

void TTournamentUploadThread::PostToMain(std::function<void()> work) {
  FPoster->Post([alive = FAlive, work = std::move(work)] {
    if (*alive)
      work();
  });
}

void TTournamentUploadThread::DoProcess(int32_t status) {
  LastStatus = status;
  if (OnProcess)
    OnProcess(status);
}

void TTournamentUploadThread::Execute() {
  using Clock = std::chrono::steady_clock;
  std::unique_lock lock(FLock);
  Clock::time_point resumeAt = Clock::now();
  const auto pending = [this] {
    for (const TQueue& queue : FQueues)
      if (!queue.Items.empty())
        return true;
    return false;
  };
  while (!FStop) {
    FChanged.wait(lock, [&] { return FStop || (pending() && FUpdateCount.load() <= 0); });
    if (FStop)
      break;
    if (FErrorCount.load() > FOptions.MaxFailedPasses &&
        FChanged.wait_until(lock, resumeAt, [this] { return FStop; }))
      break;
    // Let a burst of saves settle into one request.
    if (FChanged.wait_for(lock, std::chrono::milliseconds(FOptions.SettleMs), [this] { return FStop; }))
      break;
    if (!pending() || FUpdateCount.load() > 0)
      continue;

    auto handOver = std::make_shared<THandOver>();
    lock.unlock();
    PostToMain([this, handOver] { BuildOnMainThread(handOver); });
    lock.lock();
    FChanged.wait(lock, [&] { return FStop || handOver->Done; });
    if (FStop)
      break;
    if (!handOver->Request)
      continue;

    lock.unlock();
    int32_t result = syncNoConnection;
    int32_t resultID = 0;
    try {
      result = handOver->Request->Synchronize();
      resultID = handOver->Request->ResultID;
    } catch (const std::exception&) {
      // Counts as a failed exchange: the items stay queued.
    }
    const TUpdateOutcome outcome = TournamentUpdateOutcome(result, resultID);
    lock.lock();
    const bool sameTournament = handOver->Epoch == FEpoch;
    if (sameTournament && (outcome == TUpdateOutcome::Sent || outcome == TUpdateOutcome::Refused)) {
      for (int kind = 0; kind < kKinds; ++kind) {
        TQueue& queue = FQueues[kind];
        for (const TItem& item : handOver->Sent[kind]) {
          auto found = queue.Index.find(item.ID);
          if (found != queue.Index.end() && found->second->Version == item.Version) {
            queue.Items.erase(found->second);
            queue.Index.erase(found);
          }
        }
      }
      FErrorCount = 0;
    } else if (sameTournament) {
      if (++FErrorCount > FOptions.MaxFailedPasses)
        resumeAt = Clock::now() + std::chrono::milliseconds(FOptions.BackOffMs);
    }
    lock.unlock();
    PostToMain([this, handOver, outcome] { FinishOnMainThread(handOver, static_cast<int>(outcome)); });
    lock.lock();
  }
}

void TTournamentUploadThread::BuildOnMainThread(const std::shared_ptr<THandOver>& handOver) {
  DoProcess(11);
  std::vector<TItem> queued[kKinds];
  uint64_t epoch;
  {
    std::lock_guard lock(FLock);
    epoch = FEpoch;
    for (int kind = 0; kind < kKinds; ++kind)
      queued[kind].assign(FQueues[kind].Items.begin(), FQueues[kind].Items.end());
  }
  std::unique_ptr<TXJXSync> request;
  int32_t numMatches = 0;
  if (FTournament.AutoUploadResults && FSettings) {
    QList<TLocation*> locations;
    QList<TCourt*> courts;
    QList<TMatch*> matches;
    for (const TItem& item : queued[kLocation])
      if (TLocation* location = FTournament.Locations().ItemByID(item.ID))
        locations.append(location);
    for (const TItem& item : queued[kCourt])
      if (TCourt* court = FTournament.Courts().ItemByID(item.ID))
        courts.append(court);
    for (const TItem& item : queued[kMatch])
      if (TMatch* match = FTournament.Matches().ItemByID(item.ID))
        matches.append(match);
    numMatches = static_cast<int32_t>(matches.size());
    try {
      request = BuildTournamentUpdate(FTournament, *FSettings, locations, courts, matches, FTransport);
    } catch (const Exception&) {
      request.reset();
    }
  }
  const bool nothingToSend = !request;
  {
    std::lock_guard lock(FLock);
    if (nothingToSend) {
      // Nothing may be sent: auto-upload is off, or no tournament is open.
      for (TQueue& queue : FQueues) {
        queue.Items.clear();
        queue.Index.clear();
      }
    }
    for (int kind = 0; kind < kKinds; ++kind)
      handOver->Sent[kind] = std::move(queued[kind]);
    handOver->Epoch = epoch;
    handOver->NumMatches = numMatches;
    handOver->Request = std::move(request);
    handOver->Done = true;
  }
  FChanged.notify_all();
  if (nothingToSend)
    DoProcess(12);
}

void TTournamentUploadThread::FinishOnMainThread(const std::shared_ptr<THandOver>& handOver, int outcome) {
  bool sameTournament;
  {
    std::lock_guard lock(FLock);
    sameTournament = handOver->Epoch == FEpoch;
  }
  if (sameTournament) {
    switch (static_cast<TUpdateOutcome>(outcome)) {
      case TUpdateOutcome::Sent:
        FTournament.SetNumResultsAutoPublished(FTournament.NumResultsAutoPublished() + handOver->NumMatches);
        break;
      case TUpdateOutcome::NotPublished:
        if (FSettings)
          DisableAutoUpload(FTournament, *FSettings, FTournament.Context().Notifier());
        break;
      case TUpdateOutcome::Refused:
      case TUpdateOutcome::Retry:
        break;
    }
    if (!FTournament.AutoUploadResults)
      ClearCache();
  }
  DoProcess(12);
}
