#include "links/livetv.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "links/jxtvxml.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/orderofplayitem.h"
#include "storage/settings.h"

#include <algorithm>

namespace {
const QString LogSetting = QStringLiteral("LiveTVLog");

QString CountryCodeOf(const TCountry* country) {
  return country ? country->Code : QString();
}

QString MemberIDOf(const TPlayer* player) {
  return player ? player->MemberID : QString();
}

int32_t PlanningOf(const TMatch* match) {
  return match ? match->Planning() : 0;
}

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end())
    list.push_back(item);
}
}  // namespace

TLiveTV::TLiveTV(TTournament& tournament, const IClock& clock)
    : FTournament(tournament), FClock(clock), FPreviousEntityDeleting(tournament.OnEntityDeleting) {
  FClient.SetServerName(QStringLiteral("127.0.0.1"));
  // Pending matches and draws must not outlive their entities.
  FTournament.OnEntityDeleting = [this](TEntity* entity) {
    Forget(entity);
    if (FPreviousEntityDeleting)
      FPreviousEntityDeleting(entity);
  };
}

TLiveTV::~TLiveTV() {
  FTournament.OnEntityDeleting = FPreviousEntityDeleting;
}

void TLiveTV::Forget(TEntity* entity) {
  if (auto* match = dynamic_cast<TMatch*>(entity))
    std::erase(FPendingMatches, match);
  else if (auto* draw = dynamic_cast<TDraw*>(entity))
    std::erase(FPendingDraws, draw);
}

void TLiveTV::SetSettings(TSettings* settings) {
  FSettings = settings;
  ++FFileGeneration;
  FPendingMatches.clear();
  FPendingDraws.clear();
}

// ---- settings and log ------------------------------------------------------------------------

bool TLiveTV::LiveTVEnabled() const {
  return FSettings && FSettings->GetSettingBool(QStringLiteral("LiveTVEnabled"), false);
}

int32_t TLiveTV::TournamentID() const {
  return FSettings ? FSettings->GetSettingInteger(QStringLiteral("WebID"), 0) : 0;
}

QStringList TLiveTV::LiveTVLog() const {
  return FSettings ? FSettings->GetSettingMemo(LogSetting) : QStringList();
}

void TLiveTV::AddLiveTVLog(const QString& message) {
  if (!FSettings)
    return;
  QStringList lines = FSettings->GetSettingMemo(LogSetting);
  while (lines.size() >= MaxLogLines)
    lines.removeLast();
  lines.prepend(FormatDateTimeDisplay(FClock.Now()) + QStringLiteral(" : ") + message);
  FSettings->SetSettingMemo(LogSetting, lines);
  if (OnLogChanged)
    OnLogChanged();
}

void TLiveTV::ApplyLiveTVServerSetting() {
  FClient.SetServerName(
      FSettings ? FSettings->GetSettingString(QStringLiteral("LiveTVIP"), QStringLiteral("127.0.0.1"))
                : QStringLiteral("127.0.0.1"));
}

// ---- sending -------------------------------------------------------------------------------

void TLiveTV::Send(std::unique_ptr<TJXTVXml> document, const QString& okLine, const QString& failedLine) {
  std::shared_ptr<TJXTVXml> shared = std::move(document);
  const int32_t generation = FFileGeneration;
  FWorker.Post<bool>([this, shared] { return FClient.SendXml(*shared); },
                     [this, generation, okLine, failedLine](bool sent) {
                       if (generation == FFileGeneration)
                         AddLiveTVLog(sent ? okLine : failedLine);
                     });
}

void TLiveTV::Send(std::unique_ptr<TJXTVXml> document, const QString& what) {
  Send(std::move(document), what + QStringLiteral(" : OK"), what + QStringLiteral(" : FAILED"));
}

std::unique_ptr<TJXTVXml> TLiveTV::MatchesMessage() const {
  auto document = std::make_unique<TJXTVXml>(QStringLiteral("SENDTOURNAMENTINFO"));
  document->AddActionData(QStringLiteral("TournamentID"), TournamentID());
  document->AddActionData(QStringLiteral("OrganizationID"), OrganizationID);
  return document;
}

void TLiveTV::SendLiveTVTournamentInfo() {
  if (!FSettings)
    return;
  auto document = std::make_unique<TJXTVXml>(QStringLiteral("SENDTOURNAMENTINFO"));
  document->AddActionData(QStringLiteral("OrganizationID"), OrganizationID);
  document->AddActionData(QStringLiteral("TournamentID"), TournamentID());
  TXMLNode* tournament = document->AddTournament(
      TournamentID(), 0, FSettings->GetSettingString(QStringLiteral("SiteCode"), QString()),
      FSettings->GetSettingString(QStringLiteral("LinkCode"), QString()),
      FSettings->GetSettingString(QStringLiteral("Tournament"), QString()));
  document->AddStringItem(tournament, QStringLiteral("Location"),
                          FSettings->GetSettingString(QStringLiteral("Location"), QString()));
  document->AddIntegerItem(tournament, QStringLiteral("SportID"), FTournament.Sport());
  for (TEvent* event : FTournament.Events())
    document->AddEvent({event->ID(), event->FullName(), event->EventType, event->Gender});
  for (TCourt* court : FTournament.Courts())
    document->AddCourt({court->ID(), court->Name, court->SortOrder});
  for (TEntry* entry : FTournament.Entries())
    document->AddEntry({entry->ID(), entry->Event() ? entry->Event()->ID() : 0, MemberIDOf(entry->Player1()),
                        MemberIDOf(entry->Player2()), 0, 0});
  for (TDraw* draw : FTournament.Draws())
    document->AddDraw({draw->Event() ? draw->Event()->ID() : 0, draw->ID(), draw->Name, draw->DrawSize,
                       draw->DrawType, false});
  for (TOfficial* official : FTournament.Officials())
    document->AddOfficial({official->ID(), official->FirstName, official->MiddleName, official->Name, 0, 0,
                           CountryCodeOf(official->Country)});
  Send(std::move(document), QStringLiteral("Update tournament"));
}

void TLiveTV::SendLiveTVPlayers() {
  if (!FSettings)
    return;
  auto document = std::make_unique<TJXTVXml>(QStringLiteral("SENDPLAYERS"));
  document->AddActionData(QStringLiteral("OrganizationID"), OrganizationID);
  for (TPlayer* player : FTournament.Players())
    AddLiveTVPlayer(*document, *player);
  Send(std::move(document), QStringLiteral("Update players"));
}

void TLiveTV::SendLiveTVAllMatches() {
  if (!FSettings)
    return;
  std::unique_ptr<TJXTVXml> document = MatchesMessage();
  for (TMatch* match : FTournament.Matches())
    if (match->IsMatch())
      AddLiveTVMatch(*document, *match);
  Send(std::move(document), QStringLiteral("Update matches"));
}

void TLiveTV::SendLiveTVAllStandings() {
  if (!FSettings)
    return;
  std::unique_ptr<TJXTVXml> document = MatchesMessage();
  for (TDraw* draw : FTournament.Draws())
    if (draw->IsRoundRobin())
      AddLiveTVStandings(*document, *draw);
  Send(std::move(document), QStringLiteral("Update standings"));
}

void TLiveTV::LiveTVPlayerChanged(TPlayer* player) {
  if (player && LiveTVEnabled())
    SendLiveTVPlayer(player);
}

void TLiveTV::SendLiveTVPlayer(TPlayer* player) {
  if (!FSettings || !player || !player->NeedTVUpdate)
    return;
  player->NeedTVUpdate = false;
  auto document = std::make_unique<TJXTVXml>(QStringLiteral("SENDPLAYERS"));
  document->AddActionData(QStringLiteral("OrganizationID"), OrganizationID);
  AddLiveTVPlayer(*document, *player);
  Send(std::move(document), QStringLiteral("Update player"));
}

void TLiveTV::LiveTVMatchChanged(TMatch* match) {
  if (!match || !LiveTVEnabled())
    return;
  SendLiveTVMatch(match);
  if (match->WinnerTo())
    SendLiveTVMatch(match->WinnerTo());
  if (match->LoserTo())
    SendLiveTVMatch(match->LoserTo());
  if (match->IsMatch() && match->Draw())
    SendLiveTVStandings(match->Draw());
}

void TLiveTV::SendLiveTVMatch(TMatch* match) {
  if (!FSettings || !match || !match->IsMatch())
    return;
  if (FUpdateCount >= 1) {
    AddOnce(FPendingMatches, match);
    return;
  }
  std::unique_ptr<TJXTVXml> document = MatchesMessage();
  AddLiveTVMatch(*document, *match);
  Send(std::move(document), QStringLiteral("Update match"));
}

void TLiveTV::SendLiveTVStandings(TDraw* draw) {
  if (!FSettings || !draw || !draw->IsRoundRobin())
    return;
  if (FUpdateCount >= 1) {
    AddOnce(FPendingDraws, draw);
    return;
  }
  auto document = std::make_unique<TJXTVXml>(QStringLiteral("SENDTOURNAMENTINFO"));
  document->AddActionData(QStringLiteral("TournamentID"), TournamentID());
  AddLiveTVStandings(*document, *draw);
  const QString name = QStringLiteral("Update standing %1(%2): ").arg(draw->Name).arg(draw->ID());
  Send(std::move(document), name + QStringLiteral("OK"), name + QStringLiteral("FAILED"));
}

void TLiveTV::BeginLiveTVUpdate() {
  ++FUpdateCount;
}

void TLiveTV::EndLiveTVUpdate() {
  --FUpdateCount;
  if (FUpdateCount != 0)
    return;
  FlushLiveTVUpdates();
  FPendingMatches.clear();
  FPendingDraws.clear();
}

void TLiveTV::FlushLiveTVUpdates() {
  if (!LiveTVEnabled())
    return;
  std::unique_ptr<TJXTVXml> document = MatchesMessage();
  for (TMatch* match : FPendingMatches)
    if (match->IsMatch())
      AddLiveTVMatch(*document, *match);
  for (TDraw* draw : FPendingDraws)
    AddLiveTVStandings(*document, *draw);
  Send(std::move(document), QStringLiteral("Update TV"));
}

// ---- records ---------------------------------------------------------------------------------

void TLiveTV::AddLiveTVPlayer(TJXTVXml& document, const TPlayer& player) const {
  if (player.MemberID.trimmed().isEmpty())
    return;
  document.AddPlayer({player.MemberID, player.FirstName, player.MiddleName, player.LastName,
                      player.HasAsianName ? 1 : 0, player.Gender, CountryCodeOf(player.Country)});
}

void TLiveTV::AddLiveTVMatch(TJXTVXml& document, const TMatch& match) const {
  TTVMatch m;
  m.ID = match.ID();
  m.DrawID = match.Draw() ? match.Draw()->ID() : 0;
  m.RoundName = match.RoundName;
  const TOrderOfPlayItem* cell = match.OrderOfPlayItems().First();
  m.OOPText = cell ? cell->GetString(1) : QString();
  m.Planning = match.Planning();
  m.Date = match.PlayTime();
  m.T1P1MemberID = MemberIDOf(match.Player1());
  m.T1P2MemberID = MemberIDOf(match.Player2());
  m.T2P1MemberID = MemberIDOf(match.Player3());
  m.T2P2MemberID = MemberIDOf(match.Player4());
  m.From1 = PlanningOf(match.Source1());
  m.From2 = PlanningOf(match.Source2());
  m.WinnerTo = PlanningOf(match.WinnerTo());
  m.LoserTo = PlanningOf(match.LoserTo());
  m.Winner = match.Winner();
  m.ScoreStatus = match.ScoreStatus();
  m.Duration = match.Duration();
  m.NumShuttles = match.Shuttles;
  const TScoringFormat* format = match.GetMatchScoringFormat();
  m.BestOf = format ? format->NumSets : 0;
  m.SetCount = match.SetCount();
  for (int32_t set = 1; set <= 7; ++set)
    for (int32_t side = 1; side <= 2; ++side)
      m.Sets[size_t(set - 1)][size_t(side - 1)] = match.GetScores(set, side);
  if (const TCourt* court = match.Court()) {
    m.CourtID = court->ID();
    m.Court = court->Name;
  }
  m.Official1ID = match.Official1() ? match.Official1()->ID() : 0;
  m.Official2ID = match.Official2() ? match.Official2()->ID() : 0;
  m.DisplayOrder = cell ? cell->Planning / 1000 : 0;
  document.AddMatch(m);
}

void TLiveTV::AddLiveTVStandings(TJXTVXml& document, const TDraw& draw) const {
  const TMatchList& ranking = draw.RankingList();
  for (int32_t n = 0; n < draw.DrawSize && n < ranking.Count(); ++n) {
    const TMatch* position = ranking[n];
    const TEntry* entry = position ? position->Entry() : nullptr;
    if (!entry)
      continue;
    TTVStanding s;
    s.DrawID = draw.ID();
    s.TeamID = entry->Player1() ? entry->Player1()->ID() : 0;
    if (const TEntryStats* stats = position->EntryStats()) {
      s.Rank = stats->GetRanking();
      s.MatchPoints = stats->FMatchPoints;
      s.MatchesPlayed = stats->FNumPlayed;
      s.MatchesWon = stats->FMatchesWon;
      s.MatchesDraw = stats->FMatchesDraw;
      s.MatchesLost = stats->FMatchesLost;
      s.MatchesFor = stats->FGamesFor;
      s.MatchesAgainst = stats->FGamesAgainst;
      s.SetsFor = stats->FTeamSetsFor;
      s.SetsAgainst = stats->FTeamSetsAgainst;
      s.GamesFor = stats->FTeamGamesFor;
      s.GamesAgainst = stats->FTeamGamesAgainst;
    }
    s.DisplayOrder = n;
    document.AddTeamStanding(s);
  }
}
