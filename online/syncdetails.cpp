// The per-object writers shared by the whole-tournament document and the tournament update,
// and the conversions they need.
#include "online/jxsynctools.h"

#include "model/draws/entrystats.h"
#include "model/events/draw.h"
#include "model/events/link.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "online/syncsettings.h"
#include "online/xjxsync.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QTimeZone>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr qint64 MsPerDay = 86400000;
constexpr double UnixEpochDay = 25569.0;  // 1 January 1970 as a day number
constexpr int32_t EditionMalvori = 5;

qint64 ToUnixMs(TDateTime value) {
  return std::llround((value - UnixEpochDay) * MsPerDay);
}

TDateTime FromUnixMs(qint64 ms) {
  return static_cast<double>(ms) / MsPerDay + UnixEpochDay;
}

qint64 OffsetMsAt(const QTimeZone& zone, qint64 utcMs) {
  return qint64(zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC))) * 1000;
}

}  // namespace

TOnlineState& OnlineState() {
  static TOnlineState state;
  return state;
}

TSyncEnvironment TSyncEnvironment::Current() {
  TSyncEnvironment environment;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QSize size = screen->size() * screen->devicePixelRatio();
      environment.ResX = size.width();
      environment.ResY = size.height();
    }
  environment.OS = QSysInfo::prettyProductName();
  return environment;
}

TDateTime LocalToUTC(const QString& zoneName, TDateTime local) {
  QTimeZone zone(QTimeZone::windowsIdToDefaultIanaId(zoneName.toUtf8()));
  if (zoneName.isEmpty() || !zone.isValid())
    zone = QTimeZone::systemTimeZone();
  if (!zone.isValid())
    return local;
  // The local time read as if it were UTC; the offsets a day either side bracket any change.
  const qint64 wall = ToUnixMs(local);
  const qint64 before = wall - OffsetMsAt(zone, wall - MsPerDay);
  const qint64 after = wall - OffsetMsAt(zone, wall + MsPerDay);
  const bool beforeFits = before + OffsetMsAt(zone, before) == wall;
  const bool afterFits = after + OffsetMsAt(zone, after) == wall;
  qint64 utc = before;  // also the skipped hour: the offset before the change
  if (beforeFits && afterFits)
    utc = std::min(before, after);  // passed twice: the first passing
  else if (afterFits)
    utc = after;
  return FromUnixMs(utc);
}

QString TextToHtmlLines(const QString& text) {
  QString normal = text;
  normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
  QStringList lines = normal.split(QChar('\n'));
  // A final line break ends the last line; it starts no empty one.
  if (lines.size() > 1 && lines.last().isEmpty())
    lines.removeLast();
  return lines.join(QStringLiteral("<br>"));
}

QString MemoToHtml(const QStringList& lines) {
  QString html;
  for (const QString& line : lines)
    html += line + QStringLiteral("<br>\r\n");
  return html;
}

int32_t PublishTimesMode(ISyncSettings& settings) {
  return std::max(0, settings.GetSettingInteger(QStringLiteral("PublishScheduledMatches"), 0));
}

TXMLNode* AddLocationDetails(TXJXSync& request, TXMLNode* tournamentNode, TTournament& tournament,
                             TLocation* location) {
  TXMLNode* g = request.AddLocation(tournamentNode, location->ID(), location->Name);
  request.AddStringItem(g, u"Code"_s, location->LocationID);
  if (location->LocationNr != 0)
    request.AddStringItem(g, u"Number"_s, QString::number(location->LocationNr));
  request.AddStringItem(g, u"Address1"_s, location->Address);
  request.AddStringItem(g, u"PostalCode"_s, location->PostalCode);
  request.AddStringItem(g, u"City"_s, location->City);
  request.AddStringItem(g, u"State"_s, location->State);
  if (location->Country)
    request.AddStringItem(g, u"Country"_s, location->Country->KorvelCode);
  request.AddStringItem(g, u"ExtraInfo"_s, TextToHtmlLines(location->ExtraInfo));
  request.AddStringItem(g, u"Description"_s, TextToHtmlLines(location->Description));
  request.AddStringItem(g, u"Phone"_s, location->Phone);
  if (!location->ClubID.isEmpty())
    if (TClub* club = tournament.Clubs().FindClubID(location->ClubID))
      request.AddIntegerItem(g, u"ClubID"_s, club->ID());
  request.AddFloatItem(g, u"Longitude"_s, location->Longitude);
  request.AddFloatItem(g, u"Latitude"_s, location->Latitude);
  request.AddStringItem(g, u"Contact"_s, location->Contact);
  return g;
}

TXMLNode* AddCourtDetails(TXJXSync& request, TXMLNode* tournamentNode, TCourt* court) {
  TXMLNode* g = request.AddCourt(tournamentNode, court->ID(), court->Name);
  request.AddIntegerItem(g, u"DisplayOrder"_s, court->SortOrder);
  if (court->Location())
    request.AddIntegerItem(g, u"LocationID"_s, court->Location()->ID());
  if (court->Match())
    request.AddIntegerItem(g, u"MatchID"_s, court->Match()->ID());
  if (court->CourtSurface > 0)
    request.AddIntegerItem(g, u"SurfaceTypeID"_s, court->CourtSurface);
  return g;
}

namespace {
// Whether the mode lets a planned time reach the platform. A mode whose day no longer
// exists (days were removed after it was chosen) publishes every day.
bool PublishPlannedTime(const TTournament& tournament, const TMatch* match, int32_t mode) {
  if (mode == 0)
    return true;
  if (mode == 1)
    return match->Winner() != 0;
  const int32_t dayIndex = mode - 2;
  if (dayIndex >= tournament.TournamentDays().Count())
    return true;
  return DateOf(match->PlayTime()) <= DateOf(tournament.TournamentDays()[dayIndex]->Date);
}

void AddEntryStats(TXJXSync& request, TXMLNode* g, const TEntryStats& stats) {
  request.AddIntegerItem(g, u"Rank"_s, stats.GetRanking(), 0);
  request.AddIntegerItem(g, u"MatchesPlayed"_s, stats.FNumPlayed, 0);
  request.AddIntegerItem(g, u"MatchPoints"_s, stats.FMatchPoints, 0);
  request.AddIntegerItem(g, u"MatchesWon"_s, stats.FMatchesWon, 0);
  request.AddIntegerItem(g, u"MatchesLost"_s, stats.FMatchesLost, 0);
  request.AddIntegerItem(g, u"MatchesDraw"_s, stats.FMatchesDraw, 0);
  request.AddIntegerItem(g, u"SetsFor"_s, stats.FSetsFor, 0);
  request.AddIntegerItem(g, u"SetsAgainst"_s, stats.FSetsAgainst, 0);
  request.AddIntegerItem(g, u"SetSaldo"_s, stats.FSetSaldo, 0);
  request.AddFloatItem(g, u"SetRatio"_s, stats.FSetRatio, 0.0);
  request.AddFloatItem(g, u"SetPercentage"_s, stats.FSetPercentage, 0.0);
  request.AddIntegerItem(g, u"GamesFor"_s, stats.FGamesFor, 0);
  request.AddIntegerItem(g, u"GamesAgainst"_s, stats.FGamesAgainst, 0);
  request.AddIntegerItem(g, u"GameSaldo"_s, stats.FGameSaldo, 0);
  request.AddFloatItem(g, u"GameRatio"_s, stats.FGameRatio, 0.0);
  request.AddFloatItem(g, u"GamePercentage"_s, stats.FGamePercentage, 0.0);
  request.AddIntegerItem(g, u"BHZ"_s, stats.FBHZ, 0);
}
}  // namespace

TXMLNode* AddMatchDetails(TXJXSync& request, TXMLNode* tournamentNode, TTournament& tournament, TMatch* match,
                          int32_t publishTimesMode) {
  TXMLNode* g = request.AddMatch(tournamentNode, match->ID(), match->Draw() ? match->Draw()->ID() : 0,
                                 match->Planning());
  request.AddDateTimeItem(g, u"LastUpdatedUTC"_s, match->LastUpdatedUTC);
  if (match->Entry())
    request.AddIntegerItem(g, u"EntryID"_s, match->Entry()->ID());
  if (match->Link()) {
    request.AddIntegerItem(g, u"LinkID"_s, match->Link()->ID());
    request.AddStringItem(g, u"Link"_s, match->Link()->Name);
  }
  if (match->Source1())
    request.AddIntegerItem(g, u"From1"_s, match->Source1()->Planning());
  if (match->Source2())
    request.AddIntegerItem(g, u"From2"_s, match->Source2()->Planning());
  if (match->WinnerTo())
    request.AddIntegerItem(g, u"WinnerTo"_s, match->WinnerTo()->Planning());
  if (match->LoserTo())
    request.AddIntegerItem(g, u"LoserTo"_s, match->LoserTo()->Planning());
  request.AddIntegerItem(g, u"Winner"_s, match->Winner(), 0);
  request.AddBooleanItem(g, u"IsMatch"_s, match->IsMatch(), false);
  request.AddBooleanItem(g, u"IsPlayable"_s, match->IsPlayable(), false);
  request.AddBooleanItem(g, u"ReverseHomeAway"_s, match->ReverseHomeAway, false);
  request.AddIntegerItem(g, u"DisplayOrder"_s, match->matchOrder);
  request.AddIntegerItem(g, u"Round"_s, match->RoundNr);
  request.AddStringItem(g, u"RoundName"_s, match->RoundName);
  if (match->ScoringFormat())
    request.AddIntegerItem(g, u"ScoreSettingID"_s, match->ScoringFormat()->ID());
  if (match->Official1())
    request.AddIntegerItem(g, u"Official1ID"_s, match->Official1()->ID());
  if (match->Official2())
    request.AddIntegerItem(g, u"Official2ID"_s, match->Official2()->ID());
  for (int32_t set = 1; set <= 7; ++set)
    if (match->SetPlayed(set))
      request.AddSet(g, match->GetScores(set, 1), match->GetScores(set, 2), match->GetScores(set, 3));
  request.AddIntegerItem(g, u"ScoreStatus"_s, match->ScoreStatus());
  if (tournament.Context().Edition() != EditionMalvori)
    request.AddIntegerItem(g, u"Duration"_s, match->Duration());
  if (!match->IsLoser() && match->PlayTime() != 0) {
    request.AddDateTimeItem(g, u"ProvisionalPlannedTime"_s, match->PlayTime());
    request.AddDateTimeItem(g, u"OriginalPlannedTime"_s, match->PrevPlayTime);
    if (PublishPlannedTime(tournament, match, publishTimesMode)) {
      request.AddDateTimeItem(g, u"PlannedTime"_s, match->PlayTime());
      if (match->Court())
        request.AddIntegerItem(g, u"CourtID"_s, match->Court()->ID());
      if (TLocation* location = match->CalcLocation())
        request.AddIntegerItem(g, u"LocationID"_s, location->ID());
    }
  }
  request.AddDateTimeItem(g, u"StartTime"_s, match->StartTime);
  request.AddDateTimeItem(g, u"EndTime"_s, match->EndTime);
  request.AddIntegerItem(g, u"PlayerStatus"_s, match->Status);
  request.AddIntegerItem(g, u"Highlight"_s, match->Highlight);
  request.AddStringItem(g, u"Remarks"_s, match->Note);
  if (match->NoteTimeStamp != 0)
    request.AddDateTimeItem(g, u"RemarksLastChanged"_s,
                            LocalToUTC(OnlineState().PublishTimeZone, match->NoteTimeStamp));
  if (const TEntryStats* stats = match->EntryStats())
    AddEntryStats(request, g, *stats);
  return g;
}
