#include "federation/onlineresultsqorform.h"

#include "federation/clientcredentials.h"
#include "federation/federationfaultreport.h"
#include "federation/soapcontracts_management.h"
#include "federation/tournamentmanagementservicecontract.h"
#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/people/entry.h"
#include "model/venue/court.h"
#include "online/offmainthread.h"

#include <QDateTime>
#include <algorithm>

namespace str::onlineresults {
inline constexpr TStringEntry NoResults{0, "No results found online."};
inline constexpr TStringEntry Abandoned{0, "Abandoned"};
inline constexpr TStringEntry Walkover{0, "w.o."};
inline constexpr TStringEntry Default{0, "Default"};
inline constexpr TStringEntry Retired{0, "Ret."};
}  // namespace str::onlineresults

namespace {

const QString kCheckPointSetting = QStringLiteral("QORChangeDeltaDownload");

struct TSetValues {
  int32_t Games1, Games2, TieBreak1, TieBreak2;
};

TSetValues SetOf(const MatchChangeDeltaItemDataContract& item, int32_t set) {
  switch (set) {
    case 1: return {item.Set1Side1Score(), item.Set1Side2Score(), item.Set1Side1TieBreakScore(), item.Set1Side2TieBreakScore()};
    case 2: return {item.Set2Side1Score(), item.Set2Side2Score(), item.Set2Side1TieBreakScore(), item.Set2Side2TieBreakScore()};
    default: return {item.Set3Side1Score(), item.Set3Side2Score(), item.Set3Side1TieBreakScore(), item.Set3Side2TieBreakScore()};
  }
}

bool IsTieBreakSet(int32_t games1, int32_t games2) {
  return (games1 == 7 && games2 == 6) || (games1 == 6 && games2 == 7);
}

TCourt* CourtByID(const TTournament& tournament, int32_t id) {
  return tournament.Courts().ItemByID(id);
}

// The row's time, event and sides from the tournament's match.
TOnlineResultsQORForm::TRow MatchRow(const TMatch* match) {
  TOnlineResultsQORForm::TRow row;
  row.Time = match->PlayTimeAsString();
  row.Event = match->ShortEventName();
  if (const TEntry* entry = match->Entry1())
    row.Team1 = entry->Caption(false);
  if (const TEntry* entry = match->Entry2())
    row.Team2 = entry->Caption(false);
  return row;
}

// The current time in UTC, from the program's clock.
TDateTime UtcNow() {
  return FromQDateTime(ToQDateTime(Program().Clock->Now()).toUTC());
}

}  // namespace

void TQORMatchChange::CheckFlags(TTournament& tournament) {
  ScoreUpdated = ScoringFormatUpdated = CourtUpdated = UmpireUpdated = false;
  if (!FMatch)
    return;
  if (FQORMatch) {
    ScoreUpdated = FMatch->Winner() != FQORMatch->WinningSide();
    for (int32_t set = 1; set <= 3; ++set) {
      const TSetValues v = SetOf(*FQORMatch, set);
      const auto [g1, g2, tb] = TOnlineResultsQORForm::SplitSetScore(v.Games1, v.Games2, v.TieBreak1, v.TieBreak2);
      if (FMatch->Scores.Side1(set) != g1 || FMatch->Scores.Side2(set) != g2 || FMatch->Scores.TieBreak(set) != tb)
        ScoreUpdated = true;
    }
    ScoringFormatUpdated =
        tournament.ScoringFormats().ScoringFormatForOnlineType(FQORMatch->ScoringFormatId()) != FMatch->GetMatchScoringFormat();
  }
  if (FQORSchedule) {
    CourtUpdated = CourtByID(tournament, FQORSchedule->CourtId()) != FMatch->Court();
    const TOfficial* umpire = tournament.Officials().ItemByOfficialID(FQORSchedule->ChairUmpireId());
    UmpireUpdated = umpire != FMatch->Official1() || (!FMatch->Official1() && !FQORSchedule->ChairUmpireId().isEmpty());
  }
}

TOnlineResultsQORForm::TOnlineResultsQORForm(TTournament& tournament, IUserInterface& ui, TOnlineResultsServices services)
    : FTournament(tournament), FUI(ui), FServices(std::move(services)) {
  LastDownload = FServices.ReadDate ? FServices.ReadDate(kCheckPointSetting) : 0;
}

TOnlineResultsQORForm::~TOnlineResultsQORForm() = default;

std::tuple<int32_t, int32_t, int32_t> TOnlineResultsQORForm::SplitSetScore(int32_t games1, int32_t games2,
                                                                           int32_t tieBreak1, int32_t tieBreak2) {
  return {games1, games2, IsTieBreakSet(games1, games2) ? std::min(tieBreak1, tieBreak2) : -1};
}

QString TOnlineResultsQORForm::ScoreText(const MatchChangeDeltaItemDataContract& item) {
  QString text;
  for (int32_t set = 1; set <= 3; ++set) {
    const TSetValues v = SetOf(item, set);
    if (v.Games1 == 0 && v.Games2 == 0)
      continue;
    text += QStringLiteral("%1-%2").arg(v.Games1).arg(v.Games2);
    if (IsTieBreakSet(v.Games1, v.Games2))
      text += QStringLiteral("(%1)").arg(std::min(v.TieBreak1, v.TieBreak2));
    text += QLatin1Char(' ');
  }
  switch (item.StatusId()) {
    case 3: text += LoadStr(str::onlineresults::Abandoned); break;
    case 5: text += LoadStr(str::onlineresults::Walkover); break;
    case 7: text += LoadStr(str::onlineresults::Default); break;
    case 9: text += LoadStr(str::onlineresults::Retired); break;
    default: break;
  }
  return text;
}

bool TOnlineResultsQORForm::DownloadResults() {
  LastUpdated = UtcNow();
  QORMatchChangeResultList.clear();
  QORMatchChangeScheduleList.clear();
  FReplies.clear();
  MovedCourtCount = 0;
  bool ok = DownloadFromQOR(MensTournamentKey);
  ok = DownloadFromQOR(WomensTournamentKey) && ok;
  NumUpdates = static_cast<int32_t>(QORMatchChangeResultList.size() + QORMatchChangeScheduleList.size());
  FDownloaded = true;
  FAllSucceeded = ok;
  return ok;
}

bool TOnlineResultsQORForm::DownloadFromQOR(const QString& key) {
  if (key.isEmpty())
    return true;
  std::unique_ptr<TournamentManagementServiceContract> service = FServices.Service();
  ClientCredentialsDataContract credentials;
  FillClientCredentials(credentials, UserName, Password);
  std::optional<ChangeDeltaDataContract> reply;
  const TDateTime checkPoint = LastDownload;
  try {
    RunOffMainThread([&] { reply = service->GetTournamentChangeDelta(credentials, key, checkPoint); });
  } catch (const std::exception& e) {
    const TFaultReport report = FederationDownloadFaultReport(e);
    FUI.ShowMessage(report.Kind == TFaultBoxKind::Information ? TMessageKind::Information : TMessageKind::Error,
                    report.Text);
    return false;
  }
  if (!reply)
    return true;
  const ChangeDeltaDataContract& delta = FReplies.emplace_back(std::move(*reply));
  for (const MatchChangeDeltaItemDataContract& item : delta.MatchChangeDelta()) {
    TMatch* match = FTournament.Matches().ItemByQORID(item.PublicMatchId());
    if (!match)
      continue;
    TQORMatchChange& change = QORMatchChangeResultList.emplace_back();
    change.FQORMatch = &item;
    change.FMatch = match;
    change.CheckFlags(FTournament);
  }
  for (const MatchScheduleChangeDeltaItemDataContract& item : delta.MatchScheduleChangeDelta()) {
    TMatch* match = FTournament.Matches().ItemByQORID(item.PublicMatchId());
    if (!match)
      continue;
    TQORMatchChange& change = QORMatchChangeScheduleList.emplace_back();
    change.FQORSchedule = &item;
    change.FMatch = match;
    change.CheckFlags(FTournament);
    if (change.CourtUpdated)
      ++MovedCourtCount;
  }
  return true;
}

void TOnlineResultsQORForm::SaveSettings() {
  // A failed download would otherwise lose its changes for good: the check-point stays.
  if (FDownloaded && FAllSucceeded && FServices.WriteDate)
    FServices.WriteDate(kCheckPointSetting, LastUpdated);
}

void TOnlineResultsQORForm::ApplyChanges() {
  for (const TQORMatchChange& change : QORMatchChangeResultList) {
    const MatchChangeDeltaItemDataContract& item = *change.FQORMatch;
    TMatch* match = change.FMatch;
    match->SetWinner(item.WinningSide());
    for (int32_t set = 1; set <= 3; ++set) {
      const TSetValues v = SetOf(item, set);
      match->Scores.Set(set, 1, v.Games1);
      match->Scores.Set(set, 2, v.Games2);
      if (IsTieBreakSet(v.Games1, v.Games2))
        match->Scores.Set(set, 3, std::min(v.TieBreak1, v.TieBreak2));
    }
    int32_t status = 0;
    switch (item.StatusId()) {
      case 3: status = 7; break;
      case 5: status = 1; break;
      case 7: status = 8; break;
      case 9: status = 2; break;
      default: break;
    }
    match->SetScoreStatus(status);
    match->SetScoringFormat(FTournament.ScoringFormats().ScoringFormatForOnlineType(item.ScoringFormatId()));
    match->Save();
    match->ProcessWinner();
  }
  for (const TQORMatchChange& change : QORMatchChangeScheduleList) {
    if (!change.UmpireUpdated)
      continue;
    change.FMatch->SetOfficial1(FTournament.Officials().ItemByOfficialID(change.FQORSchedule->ChairUmpireId()));
    change.FMatch->Save();
  }
}

void TOnlineResultsQORForm::Process() {
  SaveSettings();
  ApplyChanges();
}

std::vector<TOnlineResultsQORForm::TRow> TOnlineResultsQORForm::ResultRows() const {
  std::vector<TRow> rows;
  for (const TQORMatchChange& change : QORMatchChangeResultList) {
    TRow row = MatchRow(change.FMatch);
    row.Value1 = ScoreText(*change.FQORMatch);
    if (const TScoringFormat* format =
            FTournament.ScoringFormats().ScoringFormatForOnlineType(change.FQORMatch->ScoringFormatId()))
      row.Value2 = format->Name;
    row.Bold1 = change.ScoreUpdated;
    row.Bold2 = change.ScoringFormatUpdated;
    rows.push_back(row);
  }
  if (rows.empty()) {
    TRow none;
    none.Time = LoadStr(str::onlineresults::NoResults);
    none.IsChange = false;
    rows.push_back(none);
  }
  return rows;
}

std::vector<TOnlineResultsQORForm::TRow> TOnlineResultsQORForm::ScheduleRows() const {
  std::vector<TRow> rows;
  for (const TQORMatchChange& change : QORMatchChangeScheduleList) {
    TRow row = MatchRow(change.FMatch);
    if (const TCourt* court = CourtByID(FTournament, change.FQORSchedule->CourtId()))
      row.Value1 = court->Name;
    const TOfficial* umpire = FTournament.Officials().ItemByOfficialID(change.FQORSchedule->ChairUmpireId());
    row.Value2 = umpire ? umpire->FormatName() : change.FQORSchedule->ChairUmpireId();
    row.Bold1 = change.CourtUpdated;
    row.Bold2 = change.UmpireUpdated;
    rows.push_back(row);
  }
  return rows;
}
