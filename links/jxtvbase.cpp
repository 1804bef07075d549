#include "links/jxtvbase.h"

#include "links/jxtvxml.h"
#include "links/linkclient.h"
#include "links/linkrequest.h"

#include <QHostAddress>

TJXTVBase::TJXTVBase() : TLinkTarget(9050) {
  FServer.SetLocalPort(quint16(FLocalPort));
  FServer.SetKeepConnection(false);
  FServer.SetUdp(true);
  FServer.SetHandler(
      [this](const QByteArray& payload, const TLinkPeer& peer) { return Answer(payload, peer); });
}

TJXTVBase::~TJXTVBase() {
  StopServing();
}

void TJXTVBase::SetLocalPort(int32_t value) {
  FLocalPort = value;
  FServer.SetLocalPort(quint16(value));
}

void TJXTVBase::SetEnabled(bool value) {
  if (value && !Enabled()) {
    const QHostAddress server(ServerName());
    FServer.SetAllowedPeers(server.isNull() ? QList<QHostAddress>() : QList<QHostAddress>{server});
  }
  FServer.SetEnabled(value);
}

void TJXTVBase::HandleAction(const QString&, TJXTVXml&, TJXTVXml&) {}

std::optional<QByteArray> TJXTVBase::Answer(const QByteArray& payload, const TLinkPeer& peer) {
  return AnswerLinkRequest<TJXTVXml>(
      payload, peer, [this](const QString& action, TLinkXml& in, TLinkXml& out) {
        HandleAction(action, static_cast<TJXTVXml&>(in), static_cast<TJXTVXml&>(out));
      });
}

bool TJXTVBase::SendXml(const TJXTVXml& document) {
  TLinkClient client;
  Aim(client, FTimeout.load(), FTimeout.load());
  TJXTVXml reply;
  SendLinkDocument(client, document, reply);
  return IsLinkReplySuccess(reply);
}
