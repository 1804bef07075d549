#include "foundation/clock.h"
#include "foundation/stringtable.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "online/jxsynctools.h"
#include "online/syncsettings.h"
#include "online/synctransport.h"
#include "online/xjxsync.h"

namespace str::sync {
inline constexpr TStringEntry AutoUploadDisabled{
    0, "Auto-upload has been disabled as you first need to publish this file"};
}  // namespace str::sync

namespace {
constexpr int32_t UpdateTimeout = 5000;
constexpr int32_t ServerErrorNotPublished = 3000;
}  // namespace

std::unique_ptr<TXJXSync> BuildTournamentUpdate(TTournament& tournament, ISyncSettings& settings,
                                                const QList<TLocation*>& locations,
                                                const QList<TCourt*>& courts, const QList<TMatch*>& matches,
                                                ISyncTransport* transport) {
  const int32_t mode = PublishTimesMode(settings);
  auto request = std::make_unique<TXJXSync>(QStringLiteral("UPDATETOURNAMENT"), transport);
  const QString name =
      tournament.TournamentInformation ? tournament.TournamentInformation->TournamentName : QString();
  TXMLNode* node = request->AddTournament(settings.GetSettingString(QStringLiteral("UniCode"), {}), name, 0,
                                          tournament.TournamentType, tournament.Sport());
  request->AddStringItem(node, QStringLiteral("TimeZone"),
                         settings.GetSettingString(QStringLiteral("TimeZone"), {}));
  request->AddDateTimeItem(node, QStringLiteral("LastUpdated"), tournament.Context().Clock().Now());
  for (TLocation* location : locations)
    AddLocationDetails(*request, node, tournament, location);
  for (TCourt* court : courts)
    AddCourtDetails(*request, node, court);
  for (TMatch* match : matches)
    AddMatchDetails(*request, node, tournament, match, mode);
  request->Timeout = UpdateTimeout;
  return request;
}

TUpdateOutcome TournamentUpdateOutcome(int32_t result, int32_t resultID) {
  if (result == syncOk)
    return TUpdateOutcome::Sent;
  // Only the platform's own refusal drops the items; a failed exchange, or a reply that
  // is no answer, keeps them for the next pass.
  if (result != syncServerError)
    return TUpdateOutcome::Retry;
  if (resultID == ServerErrorNotPublished)
    return TUpdateOutcome::NotPublished;
  if (resultID == syncNoConnection || resultID == syncTimedOut || resultID == syncBrokenReply)
    return TUpdateOutcome::Retry;
  return TUpdateOutcome::Refused;
}

void DisableAutoUpload(TTournament& tournament, ISyncSettings& settings, IModelNotifier& notifier) {
  settings.SetSettingBool(QStringLiteral("AutoUploadResults"), false);
  tournament.AutoUploadResults = false;
  notifier.ShowError(LoadStr(str::sync::AutoUploadDisabled));
}

bool UpdateTournamentOnline(TTournament& tournament, ISyncSettings& settings,
                            const QList<TLocation*>& locations, const QList<TCourt*>& courts,
                            const QList<TMatch*>& matches, ISyncTransport* transport) {
  std::unique_ptr<TXJXSync> request =
      BuildTournamentUpdate(tournament, settings, locations, courts, matches, transport);
  const int32_t result = request->Synchronize();
  switch (TournamentUpdateOutcome(result, request->ResultID)) {
    case TUpdateOutcome::Sent:
    case TUpdateOutcome::Refused:
      return true;
    case TUpdateOutcome::NotPublished:
      DisableAutoUpload(tournament, settings, tournament.Context().Notifier());
      return false;
    case TUpdateOutcome::Retry:
      break;
  }
  return false;
}
