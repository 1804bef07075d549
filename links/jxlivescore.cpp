#include "links/jxlivescore.h"

#include "links/livescore/court.h"
#include "links/livescore/courtfill.h"
#include "links/livescorexml.h"
#include "links/scopedlock.h"
#include "model/matches/match.h"

#include <memory>

namespace {
// The batch's own read time-out, and the one every later request keeps.
constexpr int32_t BatchTimeOut = 20000;
constexpr int32_t AfterBatchTimeOut = 3000;
}  // namespace

TJXLivescore::TJXLivescore(int32_t sport) {
  SportID = sport;
}

TJXLivescore::~TJXLivescore() {
  // The servers first, so no report arrives while the worker ends its last request.
  StopServing();
}

// ---- connecting ---------------------------------------------------------------------------

void TJXLivescore::Connect(const TLiveScoreTournament& tournament,
                           std::function<void(const TLiveScoreConnection&)> reply) {
  GetPowerStatus();
  if (LocalIP().compare(QLatin1String("127.0.0.1"), Qt::CaseInsensitive) == 0) {
    TLiveScoreConnection result;
    result.LoopbackOnly = true;
    FWorker.Post<TLiveScoreConnection>([result] { return result; }, std::move(reply));
    return;
  }
  livescore::TTournament* live = Tournament();
  if (!live)
    return;
  live->Name = tournament.Name;
  live->Code = tournament.Code;
  live->LinkCode = tournament.LinkCode;
  live->ID = tournament.WebID;
  live->SportID = tournament.Sport;
  {
    livescore::TCourtsLock lock(live->Courts(), false);
    live->Courts().Clear();
    for (const auto& [id, name] : tournament.Courts) {
      livescore::TCourt* court = live->Courts().Add();
      court->ID = id;
      court->Name = name;
    }
  }
  std::shared_ptr<TLivescoreXml> registration = RegisterDocument(QStringLiteral("REGISTER"));
  std::shared_ptr<TLivescoreXml> definition = DefineTournamentDocument(*live);
  std::shared_ptr<TLivescoreXml> courtList = GetCourtsDocument();
  struct TOutcome {
    QString Code;
    int32_t DefineResult = -1;
    std::shared_ptr<TLivescoreXml> Courts;
  };
  FWorker.Post<std::shared_ptr<TOutcome>>(
      [this, registration, definition, courtList] {
        auto outcome = std::make_shared<TOutcome>();
        outcome->Code = RegisteredCode(*SendDocument(*registration));
        if (outcome->Code.isEmpty())
          return outcome;
        outcome->DefineResult = DefineTournamentResult(*SendDocument(*definition));
        outcome->Courts = SendDocument(*courtList);
        return outcome;
      },
      [this, reply = std::move(reply)](std::shared_ptr<TOutcome> outcome) {
        TLiveScoreConnection result;
        Code = outcome->Code;
        result.Registered = !Code.isEmpty();
        result.DefineResult = outcome->DefineResult;
        if (outcome->Courts) {
          // Matches put on a court while the connection was made went out before the
          // controller's court codes were known, and reading the courts back replaces the
          // courts that carry them.
          std::vector<std::unique_ptr<livescore::TCourt>> assigned = CourtsWithMatches();
          try {
            ReadCourts(*outcome->Courts);
            KeepAssignments(assigned);
          } catch (const Exception& e) {
            result.CourtsError = e.Message();
          }
        }
        if (reply)
          reply(result);
      });
}

std::vector<std::unique_ptr<livescore::TCourt>> TJXLivescore::CourtsWithMatches() const {
  std::vector<std::unique_ptr<livescore::TCourt>> copies;
  livescore::TTournament* live = Tournament();
  if (!live)
    return copies;
  livescore::TCourtsLock lock(live->Courts(), true);
  for (int i = 0; i < live->Courts().Count(); ++i) {
    const livescore::TCourt* court = live->Courts().Items(i);
    if (court->MatchID <= 0)
      continue;
    copies.push_back(std::make_unique<livescore::TCourt>());
    copies.back()->Assign(*court);
  }
  return copies;
}

void TJXLivescore::KeepAssignments(const std::vector<std::unique_ptr<livescore::TCourt>>& assigned) {
  for (const auto& before : assigned) {
    livescore::TCourt* court = LiveCourt(before->ID);
    if (!court)
      continue;
    {
      TScopedLock<livescore::TCourt> lock(*court);
      const QString code = court->Code;
      const QString name = court->Name;
      court->Assign(*before);
      court->Code = code;
      court->Name = name;
    }
    // Sent without the court's code, the controller could not place it: once more with it.
    if (before->Code.isEmpty())
      Queue(SetMatchOnCourtDocument(*court, true), nullptr);
  }
}

QStringList TJXLivescore::FinishedMatchLines() const {
  QStringList lines;
  for (int i = 0; i < FFinishedMatches.Count(); ++i) {
    const livescore::TMatch* copy = FFinishedMatches.GetItem(i);
    lines << QStringLiteral("ID:%1 CourtID:%2 Winner:%3 T1P1:%4 T2P1:%5")
                 .arg(copy->ID)
                 .arg(copy->CourtID)
                 .arg(copy->Winner)
                 .arg(copy->Team1Player1, copy->Team2Player1);
  }
  return lines;
}

// ---- the courts as the window reaches them ------------------------------------------------

void TJXLivescore::Queue(std::unique_ptr<TLivescoreXml> document, TReply reply, int32_t timeOut) {
  std::shared_ptr<TLivescoreXml> shared = std::move(document);
  FWorker.Post<bool>(
      [this, shared, timeOut] {
        if (timeOut == 0)
          return SendXml(*shared);
        SetTimeOut(timeOut);
        const bool sent = SendXml(*shared);
        SetTimeOut(AfterBatchTimeOut);
        return sent;
      },
      [reply = std::move(reply)](bool sent) {
        if (reply)
          reply(sent);
      });
}

livescore::TCourt* TJXLivescore::LiveCourt(int32_t courtId) const {
  livescore::TTournament* live = Tournament();
  if (!live)
    return nullptr;
  // Every court locked while their numbers are read: a server thread may be loading one.
  livescore::TCourtsLock lock(live->Courts(), true);
  return live->Courts().FindCourt(courtId);
}

livescore::TCourt* TJXLivescore::LiveCourtOfMatch(int32_t matchId) const {
  livescore::TTournament* live = Tournament();
  if (!live)
    return nullptr;
  // Every court locked: a server thread may be loading one of them.
  livescore::TCourtsLock lock(live->Courts(), true);
  return live->Courts().FindMatch(matchId);
}

bool TJXLivescore::HasCourt(int32_t courtId) const {
  return LiveCourt(courtId) != nullptr;
}

int32_t TJXLivescore::CourtOfMatch(int32_t matchId) const {
  livescore::TTournament* live = Tournament();
  if (!live)
    return 0;
  // The court's number is read under the lock as well: a report of the controller, loaded on a
  // server thread, writes it.
  livescore::TCourtsLock lock(live->Courts(), true);
  const livescore::TCourt* court = live->Courts().FindMatch(matchId);
  return court ? court->ID : 0;
}

void TJXLivescore::ClearCourtOfMatch(int32_t courtId, int32_t matchId, std::function<void(bool sent)> reply) {
  livescore::TCourt* court = LiveCourt(courtId);
  if (!court)
    return;
  {
    TScopedLock<livescore::TCourt> lock(*court);
    if (court->MatchID != matchId)
      return;
  }
  Queue(ClearCourtDocument(*court), std::move(reply));
  TScopedLock<livescore::TCourt> lock(*court);
  court->Clear();
}

void TJXLivescore::ClearCourt(int32_t courtId, TReply reply) {
  livescore::TCourt* court = LiveCourt(courtId);
  if (!court)
    return;
  Queue(ClearCourtDocument(*court), std::move(reply));
  TScopedLock<livescore::TCourt> lock(*court);
  court->Clear();
}

void TJXLivescore::SetMatchOnCourt(int32_t courtId, const TMatch& match, TReply reply) {
  livescore::TCourt* court = LiveCourt(courtId);
  if (!court)
    return;
  livescore::FillLivescoreCourt(match, *court);
  Queue(SetMatchOnCourtDocument(*court, true), std::move(reply));
}

void TJXLivescore::SetMatchWalkover(int32_t courtId, const QString& courtName, const TMatch& match,
                                    TReply reply) {
  livescore::TCourt court;
  court.ID = courtId;
  court.Name = courtName;
  livescore::FillLivescoreCourt(match, court);
  court.Winner = match.Winner();
  court.WinnerScoreStatus = match.ScoreStatus();
  Queue(SetMatchWalkoverDocument(court), std::move(reply));
}

void TJXLivescore::UpdateMatchInformation(const TMatch& match, TReply reply) {
  livescore::TCourt* court = LiveCourtOfMatch(match.ID());
  if (!court)
    return;
  livescore::TCourt filled;
  livescore::FillLivescoreCourt(match, filled);
  {
    TScopedLock<livescore::TCourt> lock(*court);
    for (int nr = 1; nr <= 2; ++nr) {
      court->Official(nr).Name = filled.Official(nr).Name;
      court->Official(nr).FirstName = filled.Official(nr).FirstName;
      court->Official(nr).Country = filled.Official(nr).Country;
    }
  }
  Queue(UpdateMatchInformationDocument(*court), std::move(reply));
}

void TJXLivescore::SetMatchesOnCourt(const std::vector<std::pair<int32_t, const TMatch*>>& courts,
                                     TReply reply) {
  std::unique_ptr<TLivescoreXml> document = SetMatchesOnCourt_Init(true);
  for (const auto& [courtId, match] : courts) {
    livescore::TCourt* court = LiveCourt(courtId);
    if (!court)
      continue;
    if (match) {
      livescore::FillLivescoreCourt(*match, *court);
    } else {
      TScopedLock<livescore::TCourt> lock(*court);
      court->Clear();
    }
    SetMatchesOnCourt_AddCourt(*document, *court);
  }
  Queue(std::move(document), std::move(reply), BatchTimeOut);
}

std::optional<TFinishedLiveMatch> TJXLivescore::FinishedMatch(int32_t matchId) const {
  const livescore::TMatch* copy = FFinishedMatches.FindFirst(matchId);
  if (!copy)
    return std::nullopt;
  return FinishedLiveMatch(*copy);
}

void TJXLivescore::RemoveFinishedMatch(int32_t matchId) {
  for (int i = 0; i < FFinishedMatches.Count(); ++i)
    if (FFinishedMatches.GetItem(i)->ID == matchId) {
      FFinishedMatches.Delete(i);
      return;
    }
}

void TJXLivescore::MatchFinished(livescore::TCourt* court) {
  FFinishedMatches.Add(livescore::TMatch::FromCourt(*court));
  TJXCPalvento::MatchFinished(court);
}

TFinishedLiveMatch FinishedLiveMatch(const livescore::TMatch& copy) {
  TFinishedLiveMatch result;
  result.MatchID = copy.ID;
  result.Winner = copy.Winner;
  result.WinnerScoreStatus = copy.WinnerScoreStatus;
  result.Duration = copy.Duration;
  result.ShuttlesUsed = copy.ShuttlesUsed;
  for (const auto& set : copy.Sets()) {
    TLiveSet& target = result.Sets.emplace_back();
    for (const auto& game : set->Games()) {
      TLiveGame& targetGame = target.Games.emplace_back();
      targetGame.Team1Points = game->Team1Points;
      targetGame.Team2Points = game->Team2Points;
      for (const auto& score : game->Scores())
        targetGame.Points.push_back({score->Team1Score, score->Team2Score});
    }
  }
  return result;
}
