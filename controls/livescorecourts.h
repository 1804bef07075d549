#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class TMatch;

// A result the court controller reported finished: point scores within games within sets.
struct TLivePointScore {
  int32_t Team1Score = 0, Team2Score = 0;
};
struct TLiveGame {
  int32_t Team1Points = 0, Team2Points = 0;
  std::vector<TLivePointScore> Points;
};
struct TLiveSet {
  std::vector<TLiveGame> Games;
};
struct TFinishedLiveMatch {
  int32_t MatchID = 0;
  int32_t Winner = 0;
  int32_t WinnerScoreStatus = 0;
  int32_t Duration = 0;
  int32_t ShuttlesUsed = 0;
  std::vector<TLiveSet> Sets;
};

// The courts of the court-controller link as the dialogs and the window reach them. Requests
// are queued in order and each `reply` runs later on the main thread (false when the
// controller could not be told); no call waits on the network. Time limits stay those of the
// link: 3000 ms a request, 20000 ms for the messages of several courts.
class ILiveScoreCourts {
 public:
  using TReply = std::function<void(bool sent)>;
  virtual ~ILiveScoreCourts() = default;
  // When the live-score court with this id carries the match: queues the clear-court message
  // to the court controller and clears the live-score court. `reply` runs later with false
  // when the controller could not be told. Nothing happens for another court or match.
  virtual void ClearCourtOfMatch(int32_t courtId, int32_t matchId, std::function<void(bool sent)> reply) = 0;

  // ---- courts -------------------------------------------------------------------------------
  // Whether the link has a live court of that id; the id of the live court that carries the
  // match, 0 for none.
  virtual bool HasCourt(int32_t /*courtId*/) const { return false; }
  virtual int32_t CourtOfMatch(int32_t /*matchId*/) const { return 0; }
  // Clears the live court and tells the controller.
  virtual void ClearCourt(int32_t /*courtId*/, TReply /*reply*/) {}
  // Fills the live court of that id from the match and sends it with the override in use.
  virtual void SetMatchOnCourt(int32_t /*courtId*/, const TMatch& /*match*/, TReply /*reply*/) {}
  // Sends the match, with its winner and score status, as a walkover on a temporary court of
  // that id and name.
  virtual void SetMatchWalkover(int32_t /*courtId*/, const QString& /*courtName*/, const TMatch& /*match*/,
                                TReply /*reply*/) {}
  // Sends the match's officials on the live court that carries it.
  virtual void UpdateMatchInformation(const TMatch& /*match*/, TReply /*reply*/) {}
  // One message for several courts with the override in use: each live court found is filled
  // from its match, or cleared for none.
  virtual void SetMatchesOnCourt(const std::vector<std::pair<int32_t, const TMatch*>>& /*courts*/,
                                 TReply /*reply*/) {}

  // ---- results reported finished by the controller -----------------------------------------
  virtual std::optional<TFinishedLiveMatch> FinishedMatch(int32_t /*matchId*/) const { return std::nullopt; }
  virtual void RemoveFinishedMatch(int32_t /*matchId*/) {}
  virtual int32_t FinishedMatchCount() const { return 0; }
};

// The tournament TV feed. Updates between Begin and End are queued (nested); the outermost
// End sends them.
class ILiveTVFeed {
 public:
  virtual ~ILiveTVFeed() = default;
  virtual void BeginLiveTVUpdate() = 0;
  virtual void EndLiveTVUpdate() = 0;
  virtual void SendTournamentTVUpdate() = 0;
  virtual void ApplyLiveTVServerSetting() = 0;
  virtual void SendLiveTVTournamentInfo() = 0;
  virtual void SendLiveTVPlayers() = 0;
  virtual void SendLiveTVAllMatches() = 0;
  // The changed match, its next matches and its draw's standings, while live TV is on.
  virtual void LiveTVMatchChanged(TMatch* match) = 0;
};
