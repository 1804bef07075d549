#include "links/jxcpalvento.h"

#include "foundation/xmlnode.h"
#include "links/linkerror.h"
#include "links/livescore/court.h"
#include "links/livescorexml.h"
#include "links/scopedlock.h"

#include <memory>
#include <utility>

namespace {
const QString CourtsGroup = QStringLiteral("Courts");

std::unique_ptr<TLivescoreXml> CourtDocument(const QString& action, const livescore::TCourt& court) {
  auto document = std::make_unique<TLivescoreXml>(action);
  court.AddToXML(*document, document->Action(), false);
  return document;
}

// The checks GetDevices and GetCourts make of their reply, in the Part's order; the list group.
TXMLNode* CheckedListGroup(const TLivescoreXml& reply, const QString& group, const TStringEntry& missing) {
  TXMLNode* action = reply.Action();
  if (!action)
    throw ELinkError(LoadStr(str::links::NoActionNode));
  if (reply.ActionName() != QLatin1String("REPLY"))
    throw ELinkError(LoadStr(str::links::NotAReplyNode));
  if (reply.GetItemAsInteger(action, QStringLiteral("Result")) != 1)
    throw ELinkError(LoadStr(str::links::NotSuccessful));
  TXMLNode* list = reply.GetGroup(action, group);
  if (!list)
    throw ELinkError(LoadStr(missing));
  return list;
}
}  // namespace

TJXCPalvento::TJXCPalvento() : FTournament(std::make_unique<livescore::TTournament>()) {
  ClientTypeID = 1;
  SetLocalPort(9010);
}

TJXCPalvento::~TJXCPalvento() {
  StopServing();
}

int32_t TJXCPalvento::TVServerState() const {
  std::lock_guard lock(CS);
  return FTVServerState;
}

QString TJXCPalvento::TVServerIP() const {
  std::lock_guard lock(CS);
  return FTVServerIP;
}

int32_t TJXCPalvento::TVServerPort() const {
  std::lock_guard lock(CS);
  return FTVServerPort;
}

QString TJXCPalvento::MatchFinishedOnCourt() const {
  std::lock_guard lock(CS);
  return FMatchFinishedOnCourt;
}

// ---- documents ---------------------------------------------------------------------------

std::unique_ptr<TLivescoreXml> TJXCPalvento::RegisterDocument(const QString& action) {
  GetPowerStatus();
  auto document = std::make_unique<TLivescoreXml>(action);
  TXMLNode* client = document->AddClientInfo(Name(), ClientTypeID, ClientSubTypeID, LocalIP(), LocalPort(),
                                             SportID, VersionHi, VersionLo);
  document->AddPowerInfo(client, Power, Battery, BatteryLife);
  return document;
}

std::unique_ptr<TLivescoreXml> TJXCPalvento::BatteryStatusDocument() {
  GetPowerStatus();
  auto document = std::make_unique<TLivescoreXml>(QStringLiteral("SENDPOWERSTATUS"));
  TXMLNode* client = document->AddClientInfo(Code, Name(), ClientTypeID, ClientSubTypeID);
  document->AddPowerInfo(client, Power, Battery, BatteryLife);
  return document;
}

std::unique_ptr<TLivescoreXml> TJXCPalvento::DefineTournamentDocument(
    const livescore::TTournament& tournament) const {
  auto document = std::make_unique<TLivescoreXml>(QStringLiteral("DEFINETOURNAMENT"));
  TXMLNode* group = document->AddTournament(tournament.ID, tournament.Code, tournament.LinkCode,
                                            tournament.Name, tournament.SportID);
  TXMLNode* courts = document->AddGroup(group, CourtsGroup);
  const livescore::TCourts& list = tournament.Courts();
  livescore::TCourtsLock lock(list, true);
  for (int i = 0; i < list.Count(); ++i) {
    const livescore::TCourt* court = list.Items(i);
    TXMLNode* node = document->AddCourt(courts, court->Code);
    document->AddIntegerItem(node, QStringLiteral("ID"), court->ID);
    document->AddStringItem(node, QStringLiteral("Name"), court->Name);
  }
  return document;
}

std::unique_ptr<TLivescoreXml> TJXCPalvento::GetDevicesDocument() const {
  auto document = std::make_unique<TLivescoreXml>(QStringLiteral("GETDEVICELIST"));
  // The item is named for a sport but carries the tournament's code, as the controller reads it.
  document->AddActionData(QStringLiteral("SportID"), FTournament ? FTournament->Code : QString());
  return document;
}

std::unique_ptr<TLivescoreXml> TJXCPalvento::GetCourtsDocument() const {
  auto document = std::make_unique<TLivescoreXml>(QStringLiteral("GETCOURTLIST"));
  document->AddActionData(QStringLiteral("TournamentCode"), FTournament ? FTournament->Code : QString());
  return document;
}

std::unique_ptr<TLivescoreXml> TJXCPalvento::ClearCourtDocument(const livescore::TCourt& court) {
  return CourtDocument(QStringLiteral("CLEARCOURT"), court);
}

std::unique_ptr<TLivescoreXml> TJXCPalvento::SetMatchOnCourtDocument(const livescore::TCourt& court,
                                                                     bool overrideInUse) {
  auto document = std::make_unique<TLivescoreXml>(QStringLiteral("SETMATCHONCOURT"));
  document->AddActionData(QStringLiteral("OverrideInUse"), overrideInUse);
  court.AddToXML(*document, document->Action(), false);
  return document;
}

std::unique_ptr<TLivescoreXml> TJXCPalvento::SetMatchWalkoverDocument(const livescore::TCourt& court) {
  return CourtDocument(QStringLiteral("SETMATCHWALKOVER"), court);
}

std::unique_ptr<TLivescoreXml> TJXCPalvento::SwitchMatchToCourtDocument(const QString& fromCourtCode,
                                                                        const QString& toCourtCode) {
  auto document = std::make_unique<TLivescoreXml>(QStringLiteral("SWITCHMATCHTOCOURT"));
  document->AddActionData(QStringLiteral("FromCourtCode"), fromCourtCode);
  document->AddActionData(QStringLiteral("ToCourtCode"), toCourtCode);
  return document;
}

std::unique_ptr<TLivescoreXml> TJXCPalvento::UpdateMatchInformationDocument(const livescore::TCourt& court) {
  auto document = std::make_unique<TLivescoreXml>(QStringLiteral("UPDATEMATCHINFO"));
  TScopedLock<const livescore::TCourt> lock(court);
  TXMLNode* group = document->AddCourt(document->Action(), court.Code);
  document->AddIntegerItem(group, QStringLiteral("MatchID"), court.MatchID);
  document->AddIntegerItem(group, QStringLiteral("Team1Points"), court.Team1Points());
  document->AddIntegerItem(group, QStringLiteral("Team2Points"), court.Team2Points());
  court.AddOfficialsToXML(*document, group);
  return document;
}

std::unique_ptr<TLivescoreXml> TJXCPalvento::SetCourtOnDeviceDocument(const livescore::TDevice& device,
                                                                      const QString& courtCode) {
  auto document = std::make_unique<TLivescoreXml>(QStringLiteral("SETCOURTONDEVICE"));
  document->AddActionData(QStringLiteral("DeviceCode"), device.Code);
  document->AddActionData(QStringLiteral("CourtCode"), courtCode);
  return document;
}

std::unique_ptr<TLivescoreXml> TJXCPalvento::UpdateTeamScoreDocument(const livescore::TCourt& court) {
  auto document = std::make_unique<TLivescoreXml>(QStringLiteral("UPDATETEAMSCORE"));
  TScopedLock<const livescore::TCourt> lock(court);
  document->AddTeamMatchScore(court.ID, court.Code, court.MatchID, court.Team1Points(), court.Team2Points());
  return document;
}

std::unique_ptr<TLivescoreXml> TJXCPalvento::SetMatchesOnCourt_Init(bool overrideInUse) {
  auto document = std::make_unique<TLivescoreXml>(QStringLiteral("SETMATCHESONCOURT"));
  document->AddActionData(QStringLiteral("OverrideInUse"), overrideInUse);
  return document;
}

void TJXCPalvento::SetMatchesOnCourt_AddCourt(TLivescoreXml& document, const livescore::TCourt& court) {
  TXMLNode* action = document.Action();
  TXMLNode* courts = document.GetGroup(action, CourtsGroup);
  if (!courts)
    courts = document.AddGroup(action, CourtsGroup);
  court.AddToXML(document, courts, false);
}

// ---- replies -----------------------------------------------------------------------------

QString TJXCPalvento::RegisteredCode(const TLivescoreXml& reply) {
  if (!IsLinkReplySuccess(reply))
    return QString();
  return reply.GetItemAsString(reply.Action(), QStringLiteral("Code"));
}

int32_t TJXCPalvento::DefineTournamentResult(const TLivescoreXml& reply) {
  TXMLNode* action = reply.Action();
  if (reply.IsEmpty() || !action || reply.ActionName() != QLatin1String("REPLY"))
    return -1;
  if (reply.GetItemAsInteger(action, QStringLiteral("Result")) == 1)
    return 0;
  return reply.GetItemAsInteger(action, QStringLiteral("ResultCode"), -1);
}

void TJXCPalvento::ReadDevices(const TLivescoreXml& reply) {
  TXMLNode* list = CheckedListGroup(reply, QStringLiteral("Devices"), str::links::NoDevicesNode);
  FDevices.Clear();
  for (int i = 0; i < list->Nodes().Count(); ++i) {
    TXMLNode* node = list->Nodes().GetItem(i);
    livescore::TDevice* device = FDevices.Add();
    device->Code = reply.GetItemAsString(node, QStringLiteral("Code"));
    device->Name = reply.GetItemAsString(node, QStringLiteral("Name"));
    device->IP = reply.GetItemAsString(node, QStringLiteral("IP"));
    device->State = reply.GetItemAsInteger(node, QStringLiteral("State"));
    device->CourtCode = reply.GetItemAsString(node, QStringLiteral("CourtCode"));
    device->Power = reply.GetItemAsInteger(node, QStringLiteral("PowerTypeID"));
    device->Battery = reply.GetItemAsInteger(node, QStringLiteral("BatteryTypeID"));
    device->BatteryLife = reply.GetItemAsInteger(node, QStringLiteral("BatteryLife"));
  }
}

void TJXCPalvento::ReadCourts(const TLivescoreXml& reply) {
  TXMLNode* list = CheckedListGroup(reply, CourtsGroup, str::links::NoCourtsNode);
  if (!FTournament)
    return;
  livescore::TCourts& courts = FTournament->Courts();
  livescore::TCourtsLock lock(courts, false);
  courts.Clear();
  for (int i = 0; i < list->Nodes().Count(); ++i)
    courts.Add()->LoadFromXML(reply, list->Nodes().GetItem(i));
}

// ---- the Part's operations ---------------------------------------------------------------

bool TJXCPalvento::RegisterClient() {
  GetPowerStatus();
  if (LocalIP().compare(QLatin1String("127.0.0.1"), Qt::CaseInsensitive) == 0)
    return false;
  Code = RegisteredCode(*SendDocument(*RegisterDocument(QStringLiteral("REGISTER"))));
  return !Code.isEmpty();
}

bool TJXCPalvento::UnRegisterClient() {
  return SendXml(*RegisterDocument(QStringLiteral("UNREGISTER")));
}

bool TJXCPalvento::SendBatteryStatus() {
  return SendXml(*BatteryStatusDocument());
}

int32_t TJXCPalvento::DefineTournament(const livescore::TTournament& tournament) {
  return DefineTournamentResult(*SendDocument(*DefineTournamentDocument(tournament)));
}

void TJXCPalvento::GetDevices() {
  ReadDevices(*SendDocument(*GetDevicesDocument()));
}

void TJXCPalvento::GetCourts() {
  ReadCourts(*SendDocument(*GetCourtsDocument()));
}

bool TJXCPalvento::ClearCourt(const livescore::TCourt& court) {
  return SendXml(*ClearCourtDocument(court));
}

bool TJXCPalvento::SetMatchOnCourt(const livescore::TCourt& court, bool overrideInUse) {
  return SendXml(*SetMatchOnCourtDocument(court, overrideInUse));
}

bool TJXCPalvento::SetMatchWalkover(const livescore::TCourt& court) {
  return SendXml(*SetMatchWalkoverDocument(court));
}

bool TJXCPalvento::SwitchMatchToCourt(const QString& fromCourtCode, const QString& toCourtCode) {
  return SendXml(*SwitchMatchToCourtDocument(fromCourtCode, toCourtCode));
}

bool TJXCPalvento::SetMatchesOnCourt_Finalize(std::unique_ptr<TLivescoreXml> document) {
  return document && SendXml(*document);
}

bool TJXCPalvento::UpdateMatchInformation(const livescore::TCourt& court) {
  return SendXml(*UpdateMatchInformationDocument(court));
}

bool TJXCPalvento::SetCourtOnDevice(const livescore::TDevice& device, const QString& courtCode) {
  return SendXml(*SetCourtOnDeviceDocument(device, courtCode));
}

bool TJXCPalvento::UpdateTeamScoreOnCourt(const livescore::TCourt& court) {
  return SendXml(*UpdateTeamScoreDocument(court));
}

// ---- requests of the court controller ----------------------------------------------------

bool TJXCPalvento::HandleAction(const QString& action, bool, TLivescoreXml*, TLivescoreXml& request) {
  // Case-sensitive, as the court controller sends them.
  if (action == QLatin1String("MATCHFINISHED"))
    HandleMatchFinished(request);
  else if (action == QLatin1String("SETTVSERVERSTATE"))
    HandleTVServerState(request);
  return true;
}

void TJXCPalvento::SetTournament(std::unique_ptr<livescore::TTournament> value) {
  std::shared_ptr<livescore::TTournament> previous;
  std::lock_guard lock(CS);
  previous = std::exchange(FTournament, std::move(value));
}

void TJXCPalvento::HandleMatchFinished(TLivescoreXml& request) {
  // A share of its own: the main thread may replace the tournament while this report is handled.
  std::shared_ptr<livescore::TTournament> tournament;
  {
    std::lock_guard lock(CS);
    tournament = FTournament;
  }
  if (!tournament)
    throw ELinkError(LoadStr(str::links::TournamentNotDefined));
  TXMLNode* group = request.GetGroup(request.Action(), QStringLiteral("COURT"));
  if (!group)
    return;
  const QString code = request.GetItemAsString(group, QStringLiteral("CODE"));
  // The main thread works on a copy of the court as this report left it, taken before the
  // lock goes: until the hand-over runs, the window may put the court's next match on it or
  // replace the courts, and another connection may report another court.
  auto reported = std::make_shared<livescore::TCourt>();
  {
    // Held while the court is found and loaded, so the main thread cannot replace the list
    // meanwhile; let go before the hand-over, which the main thread may need it for.
    livescore::TCourtsLock lock(tournament->Courts(), false);
    livescore::TCourt* court = tournament->Courts().FindCourt(code);
    if (!court)
      return;
    court->LoadFromXML(request, group);
    reported->Assign(*court);
  }
  {
    std::lock_guard lock(CS);
    FMatchFinishedOnCourt = code;
  }
  RunOnMainThread([this, reported] {
    if (OnMatchFinished && FTournament)
      MatchFinished(reported.get());
  });
  std::lock_guard lock(CS);
  FMatchFinishedOnCourt = QStringLiteral("-1");
}

void TJXCPalvento::HandleTVServerState(TLivescoreXml& request) {
  TXMLNode* group = request.GetGroup(request.Action(), QStringLiteral("SERVER"));
  if (!group)
    return;
  {
    std::lock_guard lock(CS);
    FTVServerState = request.GetItemAsInteger(group, QStringLiteral("State"));
    FTVServerIP = request.GetItemAsString(group, QStringLiteral("ServerIP"));
    FTVServerPort = request.GetItemAsInteger(group, QStringLiteral("ServerPort"));
  }
  RunOnMainThread([this] {
    if (!OnTVServerStateChange)
      return;
    int32_t state = 0, port = 0;
    QString ip;
    {
      std::lock_guard lock(CS);
      state = FTVServerState;
      ip = FTVServerIP;
      port = FTVServerPort;
    }
    OnTVServerStateChange(state, ip, port);
  });
}

void TJXCPalvento::MatchFinished(livescore::TCourt* court) {
  try {
    if (OnMatchFinished)
      OnMatchFinished(court);
  } catch (...) {
  }
}
