#pragma once

#include "foundation/xmlnode.h"
#include "links/linkerror.h"
#include "links/linkrequest.h"
#include "links/linkserver.h"
#include "links/livescorexml.h"

#include <QStringList>
#include <condition_variable>
#include <mutex>

// A server on 127.0.0.1 with a handler in the manner of the court-controller link: it answers
// with what it read (the court's code, the text, the peer) and fails "FAIL" as a link does when
// no tournament is defined. Tests add behaviour through Extra, which runs first.
class TTestServer {
 public:
  explicit TTestServer(bool keepConnection = true,
                       const QList<QHostAddress>& allowed = {QHostAddress::LocalHost}) {
    Server.SetBindAddress(QHostAddress(QHostAddress::LocalHost));
    Server.SetLocalPort(0);
    Server.SetAllowedPeers(allowed);
    Server.SetKeepConnection(keepConnection);
    Server.SetReadTimeOut(3000);
    Server.SetIdleTimeOut(3000);
    Server.SetHandler([this](const QByteArray& payload, const TLinkPeer& peer) {
      return AnswerLinkRequest<TLivescoreXml>(
          payload, peer, [this](const QString& action, TLinkXml& request, TLinkXml& reply) {
            Handle(action, request, reply);
          });
    });
  }

  // The server's threads end before the handler's state below goes: a connection still being
  // answered would otherwise signal a condition already destroyed.
  ~TTestServer() { Server.SetEnabled(false); }
  TTestServer(const TTestServer&) = delete;
  TTestServer& operator=(const TTestServer&) = delete;

  void Enable() { Server.SetEnabled(true); }
  quint16 Port() const { return Server.Port(); }

  QStringList Actions() {
    std::lock_guard lock(FMutex);
    return FActions;
  }
  // Waits until count actions have reached the handler.
  bool WaitForActions(int count, int timeOut = 10000) {
    std::unique_lock lock(FMutex);
    return FChanged.wait_for(lock, std::chrono::milliseconds(timeOut),
                             [&] { return FActions.size() >= count; });
  }

  std::function<void(const QString& action, TLinkXml& request, TLinkXml& reply)> Extra;
  TLinkServer Server;

 private:
  void Handle(const QString& action, TLinkXml& request, TLinkXml& reply) {
    {
      std::lock_guard lock(FMutex);
      FActions << action;
    }
    FChanged.notify_all();
    if (Extra)
      Extra(action, request, reply);
    if (action == QLatin1String("FAIL"))
      throw ELinkError(QStringLiteral("Tournament not defined"));
    if (TXMLNode* court = request.GetGroup(request.Action(), QStringLiteral("Court")))
      reply.AddActionData(QStringLiteral("CourtCode"),
                          request.GetItemAsString(court, QStringLiteral("Code")));
    reply.AddActionData(QStringLiteral("Echo"),
                        request.GetItemAsString(request.Action(), QStringLiteral("Text")));
    if (TXMLNode* peer =
            request.Header() ? request.GetGroup(request.Header(), QStringLiteral("Peer")) : nullptr) {
      reply.AddActionData(QStringLiteral("PeerIP"), request.GetItemAsString(peer, QStringLiteral("IP")));
      reply.AddActionData(QStringLiteral("PeerPort"), request.GetItemAsInteger(peer, QStringLiteral("Port")));
    }
  }

  std::mutex FMutex;
  std::condition_variable FChanged;
  QStringList FActions;
};

// A request with an action name and, when given, a Text item.
inline QString RequestText(const QString& action, const QString& text = QString()) {
  TLivescoreXml doc(action);
  doc.AddActionData(QStringLiteral("Text"), text);
  return doc.AsUnicodeString();
}

// One item of the reply's Action group, read as text.
inline QString ReplyItem(const QString& replyText, const QString& id) {
  TLivescoreXml reply;
  reply.LoadFromString(replyText);
  return reply.Action() ? reply.GetItemAsString(reply.Action(), id) : QStringLiteral("(no Action)");
}
