#include "app/session/onlineuploadqueue.h"

#include "model/kernel/tournament.h"
#include "online/syncsettings.h"

TOnlineUploadQueue::TOnlineUploadQueue(TTournament& tournament, TTournamentUploadThread::TOptions options,
                                       IMainThreadPoster* poster, ISyncTransport* transport)
    : FTournament(tournament),
      FPreviousEntityDeleting(tournament.OnEntityDeleting),
      FThread(std::make_unique<TTournamentUploadThread>(tournament, options, poster, transport)) {
  FTournament.OnEntityDeleting = [this](TEntity* entity) {
    FThread->EntityDeleting(entity);
    if (FPreviousEntityDeleting)
      FPreviousEntityDeleting(entity);
  };
}

TOnlineUploadQueue::~TOnlineUploadQueue() {
  FTournament.OnEntityDeleting = FPreviousEntityDeleting;
}

void TOnlineUploadQueue::ClearCache() {
  FThread->ClearCache();
}

void TOnlineUploadQueue::UpdateMatchOnline(TMatch* match) {
  FThread->UpdateMatchOnline(match);
}

void TOnlineUploadQueue::UpdateCourtOnline(TCourt* court) {
  FThread->UpdateCourtOnline(court);
}

void TOnlineUploadQueue::UpdateLocationOnline(TLocation* location) {
  FThread->UpdateLocationOnline(location);
}

void TOnlineUploadQueue::SetSettings(TSettings* settings) {
  // The thread reads the settings only on the main thread, so they are swapped here safely.
  std::unique_ptr<ISyncSettings> next;
  if (settings)
    next = std::make_unique<TFileSyncSettings>(*settings);
  FThread->SetSettings(next.get());
  FSettings = std::move(next);
}
