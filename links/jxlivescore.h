#pragma once

#include "controls/livescorecourts.h"
#include "links/jxcpalvento.h"
#include "links/linkworker.h"
#include "links/livescore/match.h"
#include "links/livescoreconnection.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The planner's one court-controller client: the Part's operations, the finished-match copies
// the court controller's reports leave, and the courts as the window reaches them. Every
// request the window makes is built on the main thread and sent by the link's own worker, in
// call order; its reply runs later on the main thread. The window never waits on the network.
class TJXLivescore : public TJXCPalvento, public ILiveScoreCourts {
 public:
  explicit TJXLivescore(int32_t sport);
  ~TJXLivescore() override;

  livescore::TMatches& FinishedMatches() { return FFinishedMatches; }
  TLinkWorker& Worker() { return FWorker; }

  // Registers, defines the tournament with its courts and reads the controller's courts back,
  // in one queued job.
  void Connect(const TLiveScoreTournament& tournament,
               std::function<void(const TLiveScoreConnection&)> reply);
  // One line per copy, "ID:%d CourtID:%d Winner:%d T1P1:%s T2P1:%s".
  QStringList FinishedMatchLines() const;

  // ---- ILiveScoreCourts (main thread) -------------------------------------------------------
  void ClearCourtOfMatch(int32_t courtId, int32_t matchId, std::function<void(bool sent)> reply) override;
  bool HasCourt(int32_t courtId) const override;
  int32_t CourtOfMatch(int32_t matchId) const override;
  void ClearCourt(int32_t courtId, TReply reply) override;
  void SetMatchOnCourt(int32_t courtId, const TMatch& match, TReply reply) override;
  void SetMatchWalkover(int32_t courtId, const QString& courtName, const TMatch& match,
                        TReply reply) override;
  void UpdateMatchInformation(const TMatch& match, TReply reply) override;
  void SetMatchesOnCourt(const std::vector<std::pair<int32_t, const TMatch*>>& courts, TReply reply) override;
  std::optional<TFinishedLiveMatch> FinishedMatch(int32_t matchId) const override;
  void RemoveFinishedMatch(int32_t matchId) override;
  int32_t FinishedMatchCount() const override { return FFinishedMatches.Count(); }

  // The Part's operations by their names, for callers that send themselves.
  using TJXCPalvento::ClearCourt;
  using TJXCPalvento::SetMatchOnCourt;
  using TJXCPalvento::SetMatchWalkover;
  using TJXCPalvento::UpdateMatchInformation;

 protected:
  // Records the finished-match copy, then raises OnMatchFinished.
  void MatchFinished(livescore::TCourt* court) override;

 private:
  // Sends the document on the worker with the read time-out given (0: the link's own).
  void Queue(std::unique_ptr<TLivescoreXml> document, TReply reply, int32_t timeOut = 0);
  livescore::TCourt* LiveCourt(int32_t courtId) const;
  livescore::TCourt* LiveCourtOfMatch(int32_t matchId) const;
  // Copies of the live courts that carry a match.
  std::vector<std::unique_ptr<livescore::TCourt>> CourtsWithMatches() const;
  // Puts those matches back on the courts of the same identifier read from the controller,
  // keeping the controller's code and name, and sends again those that went out without a code.
  void KeepAssignments(const std::vector<std::unique_ptr<livescore::TCourt>>& assigned);

  livescore::TMatches FFinishedMatches;
  TLinkWorker FWorker;
};

// The copy as the match dialog reads it.
TFinishedLiveMatch FinishedLiveMatch(const livescore::TMatch& copy);
