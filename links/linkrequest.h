#pragma once

#include "links/linkpayload.h"
#include "links/linkxml.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Where a received request came from, as the socket reports it.
struct TLinkPeer {
  QString IP;  // dotted IPv4 form
  int32_t Port = 0;
};

// A link's handler of one request: adds its data to the reply, raises to report failure.
using TLinkActionHandler = std::function<void(const QString& action, TLinkXml& request, TLinkXml& reply)>;

// Turns a received payload into the request document: unpacked, parsed, checked for the
// KORVELXML root and given the Peer group from the socket. Raises for anything that is no
// message ("Data error", a parse error, "Invalid XML Document"); no reply goes back then.
void ReadLinkRequest(const QByteArray& payload, const TLinkPeer& peer, TLinkXml& request);

// The dispatch every link shares: the handler, then "Action" and "Result" 1; "Result" 2 with the
// error's text when the handler raises. Raises "Invalid Action Node" without an Action group,
// leaving the reply bare.
void DispatchLinkRequest(TLinkXml& request, TLinkXml& reply, const TLinkActionHandler& handler);

// All of serving one request with a one-stage dispatch: the reply's payload, or nothing when
// the request was no message. An error escaping the dispatch is dropped; the reply then holds
// what was added so far.
template <class TDocument>
std::optional<QByteArray> AnswerLinkRequest(const QByteArray& payload, const TLinkPeer& peer,
                                            const TLinkActionHandler& handler) {
  TDocument request;
  TDocument reply(QStringLiteral("REPLY"));
  try {
    ReadLinkRequest(payload, peer, request);
  } catch (...) {
    return std::nullopt;
  }
  try {
    DispatchLinkRequest(request, reply, handler);
  } catch (...) {
  }
  return LinkTextToPayload(reply.AsUnicodeString());
}
