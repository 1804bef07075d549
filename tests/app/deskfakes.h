#pragma once

#include "app/courts/courtdesk.h"
#include "controls/livescorecourts.h"
#include "model/matches/match.h"
#include "model/venue/court.h"

#include <QStringList>
#include <map>
#include <set>

// The court-controller link of the desk tests: records every request with what it names,
// answers each at once with `Answer`, and holds the live courts and finished results given.
class TFakeLiveCourts final : public ILiveScoreCourts {
 public:
  QStringList Calls;
  bool Answer = true;
  std::set<int32_t> Courts;                 // live court ids
  std::map<int32_t, int32_t> MatchOnCourt;  // match id -> live court id
  std::map<int32_t, TFinishedLiveMatch> Finished;

  void ClearCourtOfMatch(int32_t courtId, int32_t matchId, std::function<void(bool)> reply) override {
    Calls << QStringLiteral("ClearCourtOfMatch %1 %2").arg(courtId).arg(matchId);
    reply(Answer);
  }
  bool HasCourt(int32_t courtId) const override { return Courts.count(courtId) > 0; }
  int32_t CourtOfMatch(int32_t matchId) const override {
    const auto it = MatchOnCourt.find(matchId);
    return it == MatchOnCourt.end() ? 0 : it->second;
  }
  void ClearCourt(int32_t courtId, TReply reply) override {
    Calls << QStringLiteral("ClearCourt %1").arg(courtId);
    reply(Answer);
  }
  void SetMatchOnCourt(int32_t courtId, const TMatch& match, TReply reply) override {
    Calls << QStringLiteral("SetMatchOnCourt %1 %2").arg(courtId).arg(match.Planning());
    reply(Answer);
  }
  void SetMatchWalkover(int32_t courtId, const QString& courtName, const TMatch& match,
                        TReply reply) override {
    Calls << QStringLiteral("SetMatchWalkover %1 %2 %3 winner %4 status %5")
                 .arg(courtId)
                 .arg(courtName)
                 .arg(match.Planning())
                 .arg(match.Winner())
                 .arg(match.ScoreStatus());
    reply(Answer);
  }
  void UpdateMatchInformation(const TMatch& match, TReply reply) override {
    Calls << QStringLiteral("UpdateMatchInformation %1").arg(match.Planning());
    reply(Answer);
  }
  void SetMatchesOnCourt(const std::vector<std::pair<int32_t, const TMatch*>>& courts,
                         TReply reply) override {
    QStringList parts;
    for (const auto& [court, match] : courts)
      parts << QStringLiteral("%1:%2").arg(court).arg(match ? match->Planning() : 0);
    Calls << QStringLiteral("SetMatchesOnCourt ") + parts.join(u' ');
    reply(Answer);
  }
  std::optional<TFinishedLiveMatch> FinishedMatch(int32_t matchId) const override {
    const auto it = Finished.find(matchId);
    return it == Finished.end() ? std::nullopt : std::optional<TFinishedLiveMatch>(it->second);
  }
  void RemoveFinishedMatch(int32_t matchId) override { Finished.erase(matchId); }
  int32_t FinishedMatchCount() const override { return int32_t(Finished.size()); }
};

class TFakeTVFeed final : public ILiveTVFeed {
 public:
  QStringList Calls;
  void BeginLiveTVUpdate() override { Calls << QStringLiteral("Begin"); }
  void EndLiveTVUpdate() override { Calls << QStringLiteral("End"); }
  void SendTournamentTVUpdate() override { Calls << QStringLiteral("Send"); }
  void ApplyLiveTVServerSetting() override { Calls << QStringLiteral("ApplyServer"); }
  void SendLiveTVTournamentInfo() override { Calls << QStringLiteral("TournamentInfo"); }
  void SendLiveTVPlayers() override { Calls << QStringLiteral("Players"); }
  void SendLiveTVAllMatches() override { Calls << QStringLiteral("AllMatches"); }
  void LiveTVMatchChanged(TMatch*) override { Calls << QStringLiteral("MatchChanged"); }
};

class TFakeCourtStrip final : public ICourtStrip {
 public:
  int32_t Repaints = 0;
  TLocation* Shown = nullptr;
  TCourt* UnderMouse = nullptr;
  void CalcSize() override {}
  void Repaint() override { ++Repaints; }
  TLocation* Location() const override { return Shown; }
  TCourt* MouseCourt() const override { return UnderMouse; }
};
