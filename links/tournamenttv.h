#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "links/linkworker.h"
#include "links/tournamenttvclients.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class IClock;
class TConfiguration;
class TDraw;
class TLocation;
class TMatch;
class TSettings;
class TTournament;

namespace str::links {
inline constexpr TStringEntry TournamentTVDisabled{
    0, "Tournament TV on IP %1 has been disabled as the data could not be delivered several times."};
}  // namespace str::links

// The tournament TV feed: what the venue screens show (the matches on court, the latest
// finished and the next scheduled matches, the events, the draw views and today's order of
// play) as one plain XML document, and short display commands, pushed to every screen without
// waiting for an answer. A screen that cannot be reached five times in a row is switched off.
//
// Documents are built on the main thread; the feed's worker delivers them, 3000 ms per screen
// at most, and the outcome comes back to the main thread (failure counts, the message, the
// failed addresses). Values in the documents are XML-escaped.
class TTournamentTV {
 public:
  static constexpr int32_t DocumentVersion = 2025;
  static constexpr int32_t DeliveryTimeOut = 3000;
  static constexpr int32_t FailuresToDisable = 5;

  TTournamentTV(TTournament& tournament, TConfiguration& configuration, const IClock& clock);
  TTournamentTV(const TTournamentTV&) = delete;
  TTournamentTV& operator=(const TTournamentTV&) = delete;

  TTournamentTVClients& Clients() { return FClients; }
  TLinkWorker& Worker() { return FWorker; }
  // The open file's settings ("TournamentTVLocation"); none while no file is open.
  void SetSettings(TSettings* settings) { FSettings = settings; }
  // The display views of a draw as KORVELDRAW lines; the window's draw views answer it.
  std::function<void(TDraw* draw, QStringList& lines)> DrawViewsXML;
  // Shows an error message (the fifth failure's); main thread.
  std::function<void(const QString& message)> OnError;
  // The structure dump: on with the start-up switch, written into this folder.
  bool ExternalFeed = false;
  QString DumpFolder;

  // The automatic update: sent only while "UpdateCableNews" is on; then the structure dump.
  void SendTournamentTVUpdate();
  // The forced send to every screen, enabled or not; reply gets the failed addresses, a line each.
  void SendTournamentTVDocumentNow(std::function<void(const QString& failed)> reply = nullptr);
  void WriteTournamentTVDocument(bool force, std::function<void(const QString& failed)> reply = nullptr);
  void SendTournamentTVDocument(const QStringList& lines, bool force,
                                std::function<void(const QString& failed)> reply = nullptr);
  // A display command, sent to the enabled screens while "UpdateCableNews" is on.
  void SendTournamentTVCommand(const QString& display, const QString& parameter1, const QString& parameter2,
                               const QString& parameter3,
                               std::function<void(const QString& failed)> reply = nullptr);
  // Writes "tournamentstructure.xml" into DumpFolder while ExternalFeed is on; a failure to
  // write is ignored.
  void DumpTournamentStructureXml();

  // The document's entries (format A) and what they select; public for the tests.
  QStringList TournamentTVDocumentLines(bool force) const;
  TDateTime DisplayDate() const;
  std::vector<TMatch*> OnCourtMatches() const;
  std::vector<TMatch*> FinishedTVMatches(bool force) const;
  std::vector<TMatch*> ScheduledTVMatches(bool force) const;
  // The standings captions as the document's Stats attribute holds them (before escaping).
  QString StatsText() const;
  static QStringList CommandLines(const QString& display, const QString& parameter1,
                                  const QString& parameter2, const QString& parameter3);
  // UTF-8 with a byte-order mark, CR LF after every entry, one gzip member.
  static QByteArray DocumentPayload(const QStringList& lines);
  QString StructureXml() const;

 private:
  struct TDelivery {
    int Index = 0;
    QString IP;
    bool Delivered = false;
  };
  const TLocation* LocationFilter() const;
  static bool InLocation(const TMatch* match, const TLocation* location);
  void Deliver(const QByteArray& payload, bool force, std::function<void(const QString& failed)> reply);
  void Delivered(const std::vector<TDelivery>& deliveries, const std::function<void(const QString&)>& reply);

  TTournament& FTournament;
  TConfiguration& FConfiguration;
  const IClock& FClock;
  TSettings* FSettings = nullptr;
  TTournamentTVClients FClients;
  TLinkWorker FWorker;
};
