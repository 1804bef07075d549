#pragma once

#include "app/session/laterservices.h"
#include "controls/livescorecourts.h"
#include "draws/livedrawform.h"
#include "links/matchcontrol.h"

#include <QString>
#include <functional>
#include <memory>

class IUserInterface;
class TConfiguration;
class TDrawViewSet;
class TJXLivescore;
class TJXMCBase;
class TLiveTV;
class TMainSession;
class TMatchControl;
class TPlayer;
class TSettings;
class TTournament;
class TTournamentTV;
struct TStartupSwitches;

// The program's live links, made once at start: the match-control link, the TV link, the
// tournament TV feed and, when "LiveScores" is switched on, the court-controller client. It is
// what the window reaches them through: the links' services (ILiveLinks), the TV feed of the
// court desk and the result entry (ILiveTVFeed), the screens of the live draw, and the window
// the match-control link works on.
class TLiveLinks final : public ILiveLinks,
                         public ILiveTVFeed,
                         public ILiveDrawTV,
                         public IMatchControlWindow {
 public:
  TLiveLinks(TTournament& tournament, TConfiguration& configuration, IUserInterface& ui);
  ~TLiveLinks() override;
  TLiveLinks(const TLiveLinks&) = delete;
  TLiveLinks& operator=(const TLiveLinks&) = delete;

  // Once the window's logic exists: the desk and the result entry get the TV feed, the
  // tournament TV the draw views, the match-control link its window.
  void Bind(TMainSession& session, TDrawViewSet* drawViews);
  // At start: the court-controller client when the start-up switches say so, and the
  // tournament TV's structure dump.
  void Start(const TStartupSwitches& switches);

  TJXLivescore* LiveScore() const { return FLiveScore.get(); }
  TLiveTV& LiveTV() const { return *FLiveTV; }
  TTournamentTV& TournamentTV() const { return *FTournamentTV; }
  TJXMCBase& MCLink() const { return *FMCLink; }
  TMatchControl& MatchControl() const { return *FMatchControl; }
  // Where "finished.txt" and the structure dump go: the user's data folder.
  QString DataFolder;
  // Told of the court-controller client before its servers listen (tests point it elsewhere).
  std::function<void(TJXLivescore&)> OnLiveScoreCreated;

  // ---- ILiveLinks --------------------------------------------------------------------------
  void SetMatchControl(bool enabled, const QString& password, const QString& tournamentCode) override;
  void LoadTVConfiguration() override;
  void SetSettings(TSettings* settings) override;
  void ChainSaveHooks(TTournament& tournament) override;
  bool WriteFinishedMatches() override;

  // ---- ILiveTVFeed and the live draw's screens ---------------------------------------------
  void BeginLiveTVUpdate() override;
  void EndLiveTVUpdate() override;
  void SendTournamentTVUpdate() override;
  void ApplyLiveTVServerSetting() override;
  void SendLiveTVTournamentInfo() override;
  void SendLiveTVPlayers() override;
  void SendLiveTVAllMatches() override;
  void LiveTVMatchChanged(TMatch* match) override;
  void SendTournamentTVCommand(const QString& display, const QString& parameter1, const QString& parameter2,
                               const QString& parameter3) override;

  // ---- the window of the match-control link -------------------------------------------------
  void MatchOffCourt(TMatch* match) override;
  void MatchToCourt(TMatch* match, TCourt* court) override;
  void FreeCourt(TCourt* court) override;
  void UpdateWeightScreen() override;
  void WriteLog(const QString& line) override;

 private:
  class TLiveScoreClient;

  TTournament& FTournament;
  TConfiguration& FConfiguration;
  IUserInterface& FUI;
  TMainSession* FSession = nullptr;
  TTournament* FHooked = nullptr;
  std::function<void(TMatch*)> FPreviousSaveMatch;
  std::function<void(TPlayer*)> FPreviousSavePlayer;
  std::unique_ptr<TJXMCBase> FMCLink;
  std::unique_ptr<TMatchControl> FMatchControl;
  std::unique_ptr<TLiveTV> FLiveTV;
  std::unique_ptr<TTournamentTV> FTournamentTV;
  std::unique_ptr<TJXLivescore> FLiveScore;
  std::unique_ptr<TLiveScoreClient> FLiveScoreClient;
};
