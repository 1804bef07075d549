#pragma once

#include "links/linkhandover.h"
#include "links/linkrequest.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>

// Serves one received payload: the reply payload to write back, or nothing for no reply.
// Runs on a server thread; replies to datagrams are dropped.
using TLinkPayloadHandler =
    std::function<std::optional<QByteArray>(const QByteArray& payload, const TLinkPeer& peer)>;

// The server side of every live link: TCP and (optionally) UDP on one port, served off the
// main thread, a thread per TCP connection and one for datagrams. Only the peers the link
// names are served (every peer only when asked for explicitly): others are closed unread and
// their datagrams dropped. A frame whose count passes the payload limit closes its connection
// before anything is allocated; at most MaxConnections are served at once, further ones are
// closed at once. A frame must arrive whole within the read time-out from its first byte; a
// kept connection waits for its next frame at most the idle time-out. Nothing received is logged.
//
// Settings are taken when the server is enabled. Disabling cancels the hand-over first, so a
// connection thread that waits for the main thread gives up instead of deadlocking; when the
// main thread disables from inside a hand-over, the thread waiting for that very hand-over is
// collected later (next enabling or destruction). Never destroy the server from inside one of
// its own hand-overs.
class TLinkServer {
 public:
  TLinkServer();
  ~TLinkServer();
  TLinkServer(const TLinkServer&) = delete;
  TLinkServer& operator=(const TLinkServer&) = delete;

  quint16 LocalPort() const { return FLocalPort; }
  void SetLocalPort(quint16 value) { FLocalPort = value; }  // 0: any free port
  void SetBindAddress(const QHostAddress& value) { FBindAddress = value; }
  // Court controllers send frame after frame on one connection; the other links close after the reply.
  void SetKeepConnection(bool value) { FKeepConnection = value; }
  void SetUdp(bool value) { FUdp = value; }
  void SetReadTimeOut(int value) { FReadTimeOut = value; }
  void SetIdleTimeOut(int value) { FIdleTimeOut = value; }
  void SetMaxConnections(int value) { FMaxConnections = value; }
  void SetMaxPayload(qint64 value) { FMaxPayload = value; }
  void SetAllowedPeers(const QList<QHostAddress>& value) { FAllowedPeers = value; }
  void SetAnyPeer(bool value) { FAnyPeer = value; }
  void SetHandler(TLinkPayloadHandler value) { FHandler = std::move(value); }

  bool Enabled() const { return FRun != nullptr; }
  // Raises ELinkError when the port cannot be bound; the server then stays disabled.
  void SetEnabled(bool value);
  quint16 Port() const;         // the port bound while enabled, 0 otherwise
  int ConnectionCount() const;  // connections being served now

  TLinkHandOver& HandOver() { return FHandOver; }

  struct TRun;

 private:
  struct TThreadSlot;
  void Start();
  void Stop();
  void StartThread(const std::shared_ptr<TRun>& run, std::function<void()> body);
  void ReapFinished();

  quint16 FLocalPort = 0;
  QHostAddress FBindAddress = QHostAddress(QHostAddress::AnyIPv4);
  bool FKeepConnection = false;
  bool FUdp = true;
  int FReadTimeOut = 10000;
  int FIdleTimeOut = 120000;
  int FMaxConnections = 8;
  qint64 FMaxPayload = LinkMaxPayloadSize;
  QList<QHostAddress> FAllowedPeers;
  bool FAnyPeer = false;
  TLinkPayloadHandler FHandler;

  TLinkHandOver FHandOver;
  std::shared_ptr<TRun> FRun;
  std::mutex FThreadsMutex;
  std::condition_variable FThreadsChanged;
  std::list<std::unique_ptr<TThreadSlot>> FThreads;
};
