#include "links/jxbase.h"

#include "links/livescore/localcomputername.h"
#include "links/livescorexml.h"
#include "links/localaddresses.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QHostInfo>

TJXBase::TJXBase()
    : TLinkTarget(9000),
      FName(livescore::LocalComputerName()),
      FQueue([this](TActionQueue*, const QString& action, TLivescoreXml* xml, bool&) {
        // The deferred second stage: no reply goes back, and its errors are dropped.
        if (!xml || FStopped.load())
          return;
        try {
          HandleAction(action, true, nullptr, *xml);
        } catch (...) {
        }
      }) {
  LocalAddresses = [] { return LocalIPv4Addresses(); };
  FServer.SetKeepConnection(true);
  FServer.SetUdp(true);
  FServer.SetHandler(
      [this](const QByteArray& payload, const TLinkPeer& peer) { return Answer(payload, peer); });
  GetPowerStatus();
}

TJXBase::~TJXBase() {
  StopServing();
}

void TJXBase::StopServing() {
  FStopped = true;
  FServer.SetEnabled(false);
}

void TJXBase::SetServerName(const QString& value) {
  TLinkTarget::SetServerName(value);
  if (Enabled()) {
    FServer.SetEnabled(false);
    ApplyPeers();
    FServer.SetEnabled(true);
  }
}

void TJXBase::SetLocalPort(int32_t value) {
  FLocalPort = value;
  FServer.SetLocalPort(quint16(value));
}

void TJXBase::ApplyPeers() {
  // Only the configured court controller may send; a host name is looked up once here.
  QList<QHostAddress> peers;
  const QString server = ServerName();
  const QHostAddress address(server);
  if (!address.isNull()) {
    peers << address;
  } else if (!server.isEmpty()) {
    for (const QHostAddress& found : QHostInfo::fromName(server).addresses())
      peers << found;
  }
  FServer.SetAllowedPeers(peers);
}

void TJXBase::SetEnabled(bool value) {
  if (value && !Enabled())
    ApplyPeers();
  FServer.SetEnabled(value);
}

bool TJXBase::GetPowerStatus() {
  TPowerStatus status;
  const bool ok = PowerSource && PowerSource(status);
  Power = ok ? status.Power : 255;
  Battery = ok ? status.Battery : 255;
  BatteryLife = ok ? status.BatteryLife : 255;
  return ok;
}

QString TJXBase::LocalIP() const {
  return ChooseLocalIP(LocalAddresses ? LocalAddresses() : QStringList(), ServerName());
}

bool TJXBase::HandleAction(const QString&, bool, TLivescoreXml*, TLivescoreXml&) {
  return true;
}

std::unique_ptr<TLivescoreXml> TJXBase::SendDocument(const TLivescoreXml& request) {
  TLinkClient client;
  Aim(client, FConnectTimeOut.load(), FTimeOut.load());
  auto reply = std::make_unique<TLivescoreXml>();
  const bool delivered = SendLinkDocument(client, request, *reply);
  FErrorCount = delivered ? 0 : FErrorCount.load() + 1;
  FDuration = client.Duration();
  return reply;
}

bool TJXBase::SendXml(const TLivescoreXml& request) {
  return IsLinkReplySuccess(*SendDocument(request));
}

std::optional<QByteArray> TJXBase::Answer(const QByteArray& payload, const TLinkPeer& peer) {
  TLivescoreXml request;
  TLivescoreXml reply(QStringLiteral("REPLY"));
  try {
    ReadLinkRequest(payload, peer, request);
  } catch (...) {
    return std::nullopt;
  }
  try {
    Dispatch(request, reply);
  } catch (...) {
  }
  return LinkTextToPayload(reply.AsUnicodeString());
}

void TJXBase::Dispatch(TLivescoreXml& request, TLivescoreXml& reply) {
  DispatchLinkRequest(request, reply, [this](const QString& action, TLinkXml& in, TLinkXml& out) {
    auto& received = static_cast<TLivescoreXml&>(in);
    auto& answer = static_cast<TLivescoreXml&>(out);
    if (HandleAction(action, false, &answer, received))
      return;
    if (Threaded.load())
      FQueue.Push(action, received.Clone());
    else
      HandleAction(action, true, &answer, received);
  });
}
