#pragma once

#include "foundation/stringtable.h"
#include "links/jxclient.h"
#include "links/livescore/devices.h"
#include "links/livescore/tournament.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class TXMLNode;

namespace livescore {
class TCourt;
}

namespace str::links {
inline constexpr TStringEntry TournamentNotDefined{0, "Tournament not defined"};
inline constexpr TStringEntry NotAReplyNode{0, "Action is not a Reply Node."};
inline constexpr TStringEntry NotSuccessful{0, "Action was not succesfull."};
inline constexpr TStringEntry NoDevicesNode{0, "No Devices Node"};
inline constexpr TStringEntry NoCourtsNode{0, "No Courts Node"};
}  // namespace str::links

// The planner's side of the court-controller link: its requests to the court controller and
// the two requests it hears back, "MATCHFINISHED" (a match on a court has finished) and
// "SETTVSERVERSTATE" (where the TV display program runs).
//
// Every request comes in two halves: a document builder, which reads the live courts and runs
// on the main thread, and a send, which blocks its thread (a link worker in the planner). The
// Part's operations (RegisterClient, ClearCourt ...) are both halves in one call.
//
// The live courts are shared: the server thread loads reported courts, the main thread fills
// courts from matches and replaces the list. Only the main thread adds or removes courts, and
// always under the courts' lock; the server thread holds that lock while it finds and loads a
// court, and lets it go before handing over to the main thread.
class TJXCPalvento : public TJXClient {
 public:
  TJXCPalvento();
  ~TJXCPalvento() override;

  // The tournament as the court controller knows it; none only when a test took it away. Main
  // thread; a report being handled keeps the tournament it began with.
  livescore::TTournament* Tournament() const { return FTournament.get(); }
  void SetTournament(std::unique_ptr<livescore::TTournament> value);
  livescore::TDevices& Devices() { return FDevices; }

  // Raised on the main thread, once per report, with a copy of the court as that report left it.
  std::function<void(livescore::TCourt* court)> OnMatchFinished;
  std::function<void(int32_t state, const QString& serverIP, int32_t serverPort)> OnTVServerStateChange;

  // The last reported TV state, and the court whose report is being handed over ("-1": none).
  int32_t TVServerState() const;
  QString TVServerIP() const;
  int32_t TVServerPort() const;
  QString MatchFinishedOnCourt() const;

  // ---- documents (main thread) --------------------------------------------------------------
  // "REGISTER" or "UNREGISTER" with the full client group and the power status, refreshed.
  std::unique_ptr<TLivescoreXml> RegisterDocument(const QString& action);
  std::unique_ptr<TLivescoreXml> BatteryStatusDocument();
  std::unique_ptr<TLivescoreXml> DefineTournamentDocument(const livescore::TTournament& tournament) const;
  std::unique_ptr<TLivescoreXml> GetDevicesDocument() const;
  std::unique_ptr<TLivescoreXml> GetCourtsDocument() const;
  static std::unique_ptr<TLivescoreXml> ClearCourtDocument(const livescore::TCourt& court);
  static std::unique_ptr<TLivescoreXml> SetMatchOnCourtDocument(const livescore::TCourt& court,
                                                                bool overrideInUse);
  static std::unique_ptr<TLivescoreXml> SetMatchWalkoverDocument(const livescore::TCourt& court);
  static std::unique_ptr<TLivescoreXml> SwitchMatchToCourtDocument(const QString& fromCourtCode,
                                                                   const QString& toCourtCode);
  static std::unique_ptr<TLivescoreXml> UpdateMatchInformationDocument(const livescore::TCourt& court);
  static std::unique_ptr<TLivescoreXml> SetCourtOnDeviceDocument(const livescore::TDevice& device,
                                                                 const QString& courtCode);
  static std::unique_ptr<TLivescoreXml> UpdateTeamScoreDocument(const livescore::TCourt& court);
  // A batch: Init makes it, AddCourt adds one court group below its "Courts" group (made by the
  // first court), Finalize sends it and frees it.
  static std::unique_ptr<TLivescoreXml> SetMatchesOnCourt_Init(bool overrideInUse);
  static void SetMatchesOnCourt_AddCourt(TLivescoreXml& document, const livescore::TCourt& court);

  // ---- replies --------------------------------------------------------------------------
  // The code of a successful registration; empty when it failed.
  static QString RegisteredCode(const TLivescoreXml& reply);
  // 0 success; the reply's ResultCode (-1 without one) when it failed; -1 without a reply.
  static int32_t DefineTournamentResult(const TLivescoreXml& reply);
  // Each raises with the Part's text when the reply is no successful one with its group; the
  // list is left as it was then.
  void ReadDevices(const TLivescoreXml& reply);
  void ReadCourts(const TLivescoreXml& reply);

  // ---- the Part's operations: build and send in one, blocking ------------------------------
  // False (and nothing sent) when this computer has only 127.0.0.1.
  bool RegisterClient();
  bool UnRegisterClient();
  bool SendBatteryStatus();
  int32_t DefineTournament(const livescore::TTournament& tournament);
  void GetDevices();
  void GetCourts();
  bool ClearCourt(const livescore::TCourt& court);
  bool SetMatchOnCourt(const livescore::TCourt& court, bool overrideInUse);
  bool SetMatchWalkover(const livescore::TCourt& court);
  bool SwitchMatchToCourt(const QString& fromCourtCode, const QString& toCourtCode);
  bool SetMatchesOnCourt_Finalize(std::unique_ptr<TLivescoreXml> document);
  bool UpdateMatchInformation(const livescore::TCourt& court);
  bool SetCourtOnDevice(const livescore::TDevice& device, const QString& courtCode);
  bool UpdateTeamScoreOnCourt(const livescore::TCourt& court);

  bool HandleAction(const QString& action, bool execute, TLivescoreXml* reply,
                    TLivescoreXml& request) override;

 protected:
  // Raises OnMatchFinished and ignores what its handler raises. Main thread.
  virtual void MatchFinished(livescore::TCourt* court);

 private:
  void HandleMatchFinished(TLivescoreXml& request);
  void HandleTVServerState(TLivescoreXml& request);

  // Replaced on the main thread only, under CS; a server thread takes its own share under CS.
  std::shared_ptr<livescore::TTournament> FTournament;
  livescore::TDevices FDevices;
  mutable std::mutex CS;  // guards FTournament's replacement and the four fields below
  QString FMatchFinishedOnCourt = QStringLiteral("-1");
  int32_t FTVServerState = 0;
  QString FTVServerIP;
  int32_t FTVServerPort = 0;
};
