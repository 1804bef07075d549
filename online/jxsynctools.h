#pragma once

#include "foundation/datetime.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class IModelNotifier;
class ISyncSettings;
class ISyncTransport;
class TCourt;
class TLocation;
class TMatch;
class TTournament;
class TXJXSync;
class TXMLNode;
struct TVSFixedFileInfo;

// Program-wide values of publishing, used on the main thread only.
struct TOnlineState {
  QString OnlineLinkCode;             // the open tournament's platform link code
  bool AllowOverwriteOnline = false;  // the user agreed to overwrite the published data
  QString PublishTimeZone;            // the time zone of the last whole-tournament document
};
TOnlineState& OnlineState();

// What the whole-tournament document says of this computer.
struct TSyncEnvironment {
  int32_t ResX = 0, ResY = 0;  // the primary screen in pixels
  QString OS;
  static TSyncEnvironment Current();
};

// Local time of a time zone named as Windows names it ("W. Europe Standard Time") to UTC.
// An unknown name uses this computer's zone. A local time that the clocks skip (the hour
// of the spring change) counts with the offset in force before the change; one that they
// pass twice (the autumn change) is its first passing, in summer time.
TDateTime LocalToUTC(const QString& zoneName, TDateTime local);

// The lines joined without breaks, every line but the last followed by "<br>".
QString TextToHtmlLines(const QString& text);
// Every line followed by "<br>" and CR LF, the last included.
QString MemoToHtml(const QStringList& lines);

// The publish-times mode of the setting PublishScheduledMatches: negative counts as 0.
int32_t PublishTimesMode(ISyncSettings& settings);

// The whole tournament below the request's Action group (status > 0 is written as
// TournamentStatus).
void AddWholeTournament(TXJXSync& request, TTournament& tournament, ISyncSettings& settings, int32_t status,
                        const TSyncEnvironment& environment = TSyncEnvironment::Current());
TXMLNode* AddLocationDetails(TXJXSync& request, TXMLNode* tournamentNode, TTournament& tournament,
                             TLocation* location);
TXMLNode* AddCourtDetails(TXJXSync& request, TXMLNode* tournamentNode, TCourt* court);
TXMLNode* AddMatchDetails(TXJXSync& request, TXMLNode* tournamentNode, TTournament& tournament, TMatch* match,
                          int32_t publishTimesMode);

// ---- the tournament update ------------------------------------------------------------------
// The "UPDATETOURNAMENT" request for the changed objects, built on the main thread.
std::unique_ptr<TXJXSync> BuildTournamentUpdate(TTournament& tournament, ISyncSettings& settings,
                                                const QList<TLocation*>& locations,
                                                const QList<TCourt*>& courts, const QList<TMatch*>& matches,
                                                ISyncTransport* transport = nullptr);

enum class TUpdateOutcome {
  Sent,          // drop the items: they reached the platform
  Refused,       // drop the items: the platform refused them
  Retry,         // keep the items for the next pass
  NotPublished,  // keep the items, and auto-upload must be switched off
};
TUpdateOutcome TournamentUpdateOutcome(int32_t result, int32_t resultID);
// The reaction to NotPublished, on the main thread.
void DisableAutoUpload(TTournament& tournament, ISyncSettings& settings, IModelNotifier& notifier);

// Builds, sends and judges one update on the calling thread; true when the items may be
// dropped.
bool UpdateTournamentOnline(TTournament& tournament, ISyncSettings& settings,
                            const QList<TLocation*>& locations, const QList<TCourt*>& courts,
                            const QList<TMatch*>& matches, ISyncTransport* transport = nullptr);

// ---- files and client messages ---------------------------------------------------------------
// Raises when the local file cannot be read; a failed request shows "Error %d %s".
void UploadTournamentFile(TTournament& tournament, ISyncSettings& settings, const QString& localPath,
                          const QString& fileName, const QString& fileCode,
                          ISyncTransport* transport = nullptr);
// One information box per message of the platform; a failure shows nothing.
void ShowClientMessages(TTournament& tournament, ISyncTransport* transport = nullptr);
// The third and fourth numbers of a file version (2025.3.17.402: 17 and 402).
void BuildNumbersOf(const TVSFixedFileInfo& info, int32_t& hi, int32_t& lo);
// Those of the program's own version, from its build constants; 0 when they are unset.
void ProgramBuildNumbers(int32_t& hi, int32_t& lo);
