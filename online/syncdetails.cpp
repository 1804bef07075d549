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

QString S(const char16_t* text) {
  return QString::fromUtf16(text);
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
  request.AddStringItem(g, S(u"Code"), location->LocationID);
  if (location->LocationNr != 0)
    request.AddStringItem(g, S(u"Number"), QString::number(location->LocationNr));
  request.AddStringItem(g, S(u"Address1"), location->Address);
  request.AddStringItem(g, S(u"PostalCode"), location->PostalCode);
  request.AddStringItem(g, S(u"City"), location->City);
  request.AddStringItem(g, S(u"State"), location->State);
  if (location->Country)
    request.AddStringItem(g, S(u"Country"), location->Country->KorvelCode);
  request.AddStringItem(g, S(u"ExtraInfo"), TextToHtmlLines(location->ExtraInfo));
  request.AddStringItem(g, S(u"Description"), TextToHtmlLines(location->Description));
  request.AddStringItem(g, S(u"Phone"), location->Phone);
  if (!location->ClubID.isEmpty())
    if (TClub* club = tournament.Clubs().FindClubID(location->ClubID))
      request.AddIntegerItem(g, S(u"ClubID"), club->ID());
  request.AddFloatItem(g, S(u"Longitude"), location->Longitude);
  request.AddFloatItem(g, S(u"Latitude"), location->Latitude);
  request.AddStringItem(g, S(u"Contact"), location->Contact);
  return g;
}

TXMLNode* AddCourtDetails(TXJXSync& request, TXMLNode* tournamentNode, TCourt* court) {
  TXMLNode* g = request.AddCourt(tournamentNode, court->ID(), court->Name);
  request.AddIntegerItem(g, S(u"DisplayOrder"), court->SortOrder);
  if (court->Location())
    request.AddIntegerItem(g, S(u"LocationID"), court->Location()->ID());
  if (court->Match())
    request.AddIntegerItem(g, S(u"MatchID"), court->Match()->ID());
  if (court->CourtSurface > 0)
    request.AddIntegerItem(g, S(u"SurfaceTypeID"), court->CourtSurface);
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
  request.AddIntegerItem(g, S(u"Rank"), stats.GetRanking(), 0);
  request.AddIntegerItem(g, S(u"MatchesPlayed"), stats.FNumPlayed, 0);
  request.AddIntegerItem(g, S(u"MatchPoints"), stats.FMatchPoints, 0);
  request.AddIntegerItem(g, S(u"MatchesWon"), stats.FMatchesWon, 0);
  request.AddIntegerItem(g, S(u"MatchesLost"), stats.FMatchesLost, 0);
  request.AddIntegerItem(g, S(u"MatchesDraw"), stats.FMatchesDraw, 0);
  request.AddIntegerItem(g, S(u"SetsFor"), stats.FSetsFor, 0);
  request.AddIntegerItem(g, S(u"SetsAgainst"), stats.FSetsAgainst, 0);
  request.AddIntegerItem(g, S(u"SetSaldo"), stats.FSetSaldo, 0);
  request.AddFloatItem(g, S(u"SetRatio"), stats.FSetRatio, 0.0);
  request.AddFloatItem(g, S(u"SetPercentage"), stats.FSetPercentage, 0.0);
  request.AddIntegerItem(g, S(u"GamesFor"), stats.FGamesFor, 0);
  request.AddIntegerItem(g, S(u"GamesAgainst"), stats.FGamesAgainst, 0);
  request.AddIntegerItem(g, S(u"GameSaldo"), stats.FGameSaldo, 0);
  request.AddFloatItem(g, S(u"GameRatio"), stats.FGameRatio, 0.0);
  request.AddFloatItem(g, S(u"GamePercentage"), stats.FGamePercentage, 0.0);
  request.AddIntegerItem(g, S(u"BHZ"), stats.FBHZ, 0);
}
}  // namespace

TXMLNode* AddMatchDetails(TXJXSync& request, TXMLNode* tournamentNode, TTournament& tournament, TMatch* match,
                          int32_t publishTimesMode) {
  TXMLNode* g = request.AddMatch(tournamentNode, match->ID(), match->Draw() ? match->Draw()->ID() : 0,
                                 match->Planning());
  request.AddDateTimeItem(g, S(u"LastUpdatedUTC"), match->LastUpdatedUTC);
  if (match->Entry())
    request.AddIntegerItem(g, S(u"EntryID"), match->Entry()->ID());
  if (match->Link()) {
    request.AddIntegerItem(g, S(u"LinkID"), match->Link()->ID());
    request.AddStringItem(g, S(u"Link"), match->Link()->Name);
  }
  if (match->Source1())
    request.AddIntegerItem(g, S(u"From1"), match->Source1()->Planning());
  if (match->Source2())
    request.AddIntegerItem(g, S(u"From2"), match->Source2()->Planning());
  if (match->WinnerTo())
    request.AddIntegerItem(g, S(u"WinnerTo"), match->WinnerTo()->Planning());
  if (match->LoserTo())
    request.AddIntegerItem(g, S(u"LoserTo"), match->LoserTo()->Planning());
  request.AddIntegerItem(g, S(u"Winner"), match->Winner(), 0);
  request.AddBooleanItem(g, S(u"IsMatch"), match->IsMatch(), false);
  request.AddBooleanItem(g, S(u"IsPlayable"), match->IsPlayable(), false);
  request.AddBooleanItem(g, S(u"ReverseHomeAway"), match->ReverseHomeAway, false);
  request.AddIntegerItem(g, S(u"DisplayOrder"), match->matchOrder);
  request.AddIntegerItem(g, S(u"Round"), match->RoundNr);
  request.AddStringItem(g, S(u"RoundName"), match->RoundName);
  if (match->ScoringFormat())
    request.AddIntegerItem(g, S(u"ScoreSettingID"), match->ScoringFormat()->ID());
  if (match->Official1())
    request.AddIntegerItem(g, S(u"Official1ID"), match->Official1()->ID());
  if (match->Official2())
    request.AddIntegerItem(g, S(u"Official2ID"), match->Official2()->ID());
  for (int32_t set = 1; set <= 7; ++set)
    if (match->SetPlayed(set))
      request.AddSet(g, match->GetScores(set, 1), match->GetScores(set, 2), match->GetScores(set, 3));
  request.AddIntegerItem(g, S(u"ScoreStatus"), match->ScoreStatus());
  if (tournament.Context().Edition() != EditionMalvori)
    request.AddIntegerItem(g, S(u"Duration"), match->Duration());
  if (!match->IsLoser() && match->PlayTime() != 0) {
    request.AddDateTimeItem(g, S(u"ProvisionalPlannedTime"), match->PlayTime());
    request.AddDateTimeItem(g, S(u"OriginalPlannedTime"), match->PrevPlayTime);
    if (PublishPlannedTime(tournament, match, publishTimesMode)) {
      request.AddDateTimeItem(g, S(u"PlannedTime"), match->PlayTime());
      if (match->Court())
        request.AddIntegerItem(g, S(u"CourtID"), match->Court()->ID());
      if (TLocation* location = match->CalcLocation())
        request.AddIntegerItem(g, S(u"LocationID"), location->ID());
    }
  }
  request.AddDateTimeItem(g, S(u"StartTime"), match->StartTime);
  request.AddDateTimeItem(g, S(u"EndTime"), match->EndTime);
  request.AddIntegerItem(g, S(u"PlayerStatus"), match->Status);
  request.AddIntegerItem(g, S(u"Highlight"), match->Highlight);
  request.AddStringItem(g, S(u"Remarks"), match->Note);
  if (match->NoteTimeStamp != 0)
    request.AddDateTimeItem(g, S(u"RemarksLastChanged"),
                            LocalToUTC(OnlineState().PublishTimeZone, match->NoteTimeStamp));
  if (const TEntryStats* stats = match->EntryStats())
    AddEntryStats(request, g, *stats);
  return g;
}
