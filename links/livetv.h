#pragma once

#include "links/jxtvbase.h"
#include "links/linkworker.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IClock;
class TDraw;
class TEntity;
class TJXTVXml;
class TMatch;
class TPlayer;
class TSettings;
class TTournament;

// What the planner sends to the TV display program and when: the base data, the players, all
// matches, single matches and round-robin standings as they are saved, batched while a bulk
// change is open; every transfer leaves a line in the tournament file's "LiveTVLog".
//
// Documents are built on the main thread from the model; the link's worker sends them in call
// order and each result comes back to the main thread as its log line. A transfer that fails
// is logged and otherwise forgotten.
class TLiveTV {
 public:
  // Organization code of the BWF in the planner's organization table: every message says it.
  static constexpr int32_t OrganizationID = 24;
  static constexpr int MaxLogLines = 50;

  TLiveTV(TTournament& tournament, const IClock& clock);
  ~TLiveTV();
  TLiveTV(const TLiveTV&) = delete;
  TLiveTV& operator=(const TLiveTV&) = delete;

  TJXTVClient& LiveTVClient() { return FClient; }
  TLinkWorker& Worker() { return FWorker; }
  // The open tournament file's settings; none while no file is open (nothing is sent or logged).
  void SetSettings(TSettings* settings);
  TSettings* Settings() const { return FSettings; }
  // After a transfer's line is logged (main thread).
  std::function<void()> OnLogChanged;

  // Prepends "date time : message" and keeps the 50 newest lines.
  void AddLiveTVLog(const QString& message);
  QStringList LiveTVLog() const;
  bool LiveTVEnabled() const;
  // The client takes "LiveTVIP" (127.0.0.1 when missing).
  void ApplyLiveTVServerSetting();

  void SendLiveTVTournamentInfo();
  void SendLiveTVPlayers();
  void SendLiveTVAllMatches();
  // Every round robin's standings in one message (the dialog's "Standings").
  void SendLiveTVAllStandings();
  // The save hooks' calls: only while "LiveTVEnabled" is on.
  void LiveTVPlayerChanged(TPlayer* player);
  void LiveTVMatchChanged(TMatch* match);
  // A player whose NeedTVUpdate is set; the flag is cleared.
  void SendLiveTVPlayer(TPlayer* player);
  // A real match, or a round robin's standings: now, or queued while an update is open.
  void SendLiveTVMatch(TMatch* match);
  void SendLiveTVStandings(TDraw* draw);

  void BeginLiveTVUpdate();
  // The outermost end flushes, then empties both pending lists.
  void EndLiveTVUpdate();
  // Everything pending in one message, also when nothing is pending, while "LiveTVEnabled" is on.
  void FlushLiveTVUpdates();
  int32_t LiveTVUpdateCount() const { return FUpdateCount; }
  const std::vector<TMatch*>& LiveTVPendingMatches() const { return FPendingMatches; }
  const std::vector<TDraw*>& LiveTVPendingDraws() const { return FPendingDraws; }

  // The records as the messages carry them (public for the documents' tests).
  void AddLiveTVPlayer(TJXTVXml& document, const TPlayer& player) const;
  void AddLiveTVMatch(TJXTVXml& document, const TMatch& match) const;
  void AddLiveTVStandings(TJXTVXml& document, const TDraw& draw) const;

 private:
  int32_t TournamentID() const;
  // The message with "TournamentID" and "OrganizationID" in its Action group.
  std::unique_ptr<TJXTVXml> MatchesMessage() const;
  // Sends on the worker; logs "<what> : OK" or "<what> : FAILED" (or the two lines given).
  void Send(std::unique_ptr<TJXTVXml> document, const QString& okLine, const QString& failedLine);
  void Send(std::unique_ptr<TJXTVXml> document, const QString& what);
  void Forget(TEntity* entity);

  TTournament& FTournament;
  const IClock& FClock;
  TSettings* FSettings = nullptr;
  // Which file a reply belongs to: a reply for a file closed meanwhile logs nothing.
  int32_t FFileGeneration = 0;
  std::vector<TMatch*> FPendingMatches;
  std::vector<TDraw*> FPendingDraws;
  int32_t FUpdateCount = 0;
  std::function<void(TEntity*)> FPreviousEntityDeleting;
  TJXTVClient FClient;
  TLinkWorker FWorker;  // destroyed before the client, which its last job may still use
};
