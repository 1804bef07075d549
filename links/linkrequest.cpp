#include "links/linkrequest.h"

#include "links/linkerror.h"

#include <exception>

void ReadLinkRequest(const QByteArray& payload, const TLinkPeer& peer, TLinkXml& request) {
  request.LoadFromString(LinkPayloadToText(payload));
  if (!request.Root())
    throw ELinkError(LoadStr(str::links::InvalidXmlDocument));
  request.SetPeer(peer.IP, peer.Port);
}

void DispatchLinkRequest(TLinkXml& request, TLinkXml& reply, const TLinkActionHandler& handler) {
  if (!request.Action())
    throw ELinkError(LoadStr(str::links::InvalidActionNode));
  const QString action = request.ActionName();
  QString message;
  try {
    if (handler)
      handler(action, request, reply);
    reply.AddActionResult(action, 1);
    return;
  } catch (const Exception& e) {
    message = e.Message();
  } catch (const std::exception& e) {
    message = QString::fromUtf8(e.what());
  }
  reply.AddActionResult(action, 2, message);
}
