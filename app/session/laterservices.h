#pragma once

#include "links/livescoreconnection.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class TMatch;
class TCourt;
class TLocation;
class TSettings;
class TTournament;

// The background upload of changed matches, courts and locations to the online platform.
class IUploadQueue {
 public:
  virtual ~IUploadQueue() = default;
  // Empties the queues, each under its own lock.
  virtual void ClearCache() = 0;
  virtual void UpdateMatchOnline(TMatch* match) = 0;
  virtual void UpdateCourtOnline(TCourt* court) = 0;
  virtual void UpdateLocationOnline(TLocation* location) = 0;
  // The open tournament's settings, which the upload reads while building a request; null
  // while no tournament is open.
  virtual void SetSettings(TSettings* settings) = 0;
};

// The court-controller and live-score client, created when live scores are switched on.
class ILiveScoreClient {
 public:
  virtual ~ILiveScoreClient() = default;
  virtual void SetServerName(const QString& host) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // Registers, defines the tournament and reads the server's courts in one queued job; the
  // reply runs later on the main thread.
  virtual void Connect(const TLiveScoreTournament& tournament,
                       std::function<void(const TLiveScoreConnection&)> reply) = 0;
};

// The match-control link and the TV links.
class ILiveLinks {
 public:
  virtual ~ILiveLinks() = default;
  virtual void SetMatchControl(bool enabled, const QString& password, const QString& tournamentCode) = 0;
  virtual void LoadTVConfiguration() = 0;
  virtual void ApplyLiveTVServerSetting() = 0;
  // The open file's settings, which the links read and log into; null while none is open.
  virtual void SetSettings(TSettings* settings) = 0;
  // Puts the TV link behind the data module's match and player save hooks.
  virtual void ChainSaveHooks(TTournament& tournament) = 0;
  // "finished.txt": one line per finished-match copy of the court controller; false when
  // there is no court controller or the file could not be written.
  virtual bool WriteFinishedMatches() = 0;
};

// The services above where a run does without them (tests, benchmarks) or until their
// subsystems exist: they do nothing. The program uploads through TOnlineUploadQueue.
class TNoUploadQueue final : public IUploadQueue {
 public:
  void ClearCache() override {}
  void UpdateMatchOnline(TMatch*) override {}
  void UpdateCourtOnline(TCourt*) override {}
  void UpdateLocationOnline(TLocation*) override {}
  void SetSettings(TSettings*) override {}
};

class TNoLiveLinks final : public ILiveLinks {
 public:
  void SetMatchControl(bool, const QString&, const QString&) override {}
  void LoadTVConfiguration() override {}
  void ApplyLiveTVServerSetting() override {}
  void SetSettings(TSettings*) override {}
  void ChainSaveHooks(TTournament&) override {}
  bool WriteFinishedMatches() override { return false; }
};
