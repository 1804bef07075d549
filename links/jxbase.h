#pragma once

#include "links/actionqueue.h"
#include "links/linkclient.h"
#include "links/linkserver.h"
#include "links/linktarget.h"
#include "links/powerstatus.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class TLivescoreXml;

// The transport half of the court-controller link: a client for the planner's requests to the
// court controller, and a TCP and a UDP server on which the court controller sends its own
// requests, dispatched in two stages to HandleAction. The servers serve only the configured
// court controller (ServerName); every other peer is closed unread.
//
// The client side blocks the thread that calls it, so the planner calls it from a link worker
// only. The servers run their own threads; a descendant that touches shared data moves the work
// to the main thread through HandOver. A descendant's destructor stops serving first, so no
// server thread reaches a half-destroyed handler.
class TJXBase : public TLinkTarget {
 public:
  TJXBase();
  virtual ~TJXBase();
  TJXBase(const TJXBase&) = delete;
  TJXBase& operator=(const TJXBase&) = delete;

  // The computer's network name, at most 15 characters; read once at creation.
  const QString& Name() const { return FName; }
  // Also the one peer the servers serve; an enabled link starts serving it at once.
  void SetServerName(const QString& value);
  // The port of both servers; 0 takes any free port (Port() then says which).
  int32_t LocalPort() const { return FLocalPort; }
  void SetLocalPort(int32_t value);
  int32_t TimeOut() const { return FTimeOut.load(); }
  void SetTimeOut(int32_t value) { FTimeOut = value; }
  int32_t ConnectTimeOut() const { return FConnectTimeOut.load(); }
  void SetConnectTimeOut(int32_t value) { FConnectTimeOut = value; }
  // Milliseconds of the last exchange, connect to close.
  quint32 Duration() const { return FDuration.load(); }
  // Failed exchanges in a row; a success sets it to 0.
  int32_t ErrorCount() const { return FErrorCount.load(); }
  bool Enabled() const { return FServer.Enabled(); }
  // Raises ELinkError when the port cannot be bound.
  void SetEnabled(bool value);
  quint16 Port() const { return FServer.Port(); }

  // Requests that HandleAction declines go to the action queue rather than to its second stage
  // on the server thread.
  std::atomic<bool> Threaded{false};

  int32_t Power = 255;
  int32_t Battery = 255;
  int32_t BatteryLife = 255;
  // Fills the three values from the system, or leaves them 255 and says false.
  bool GetPowerStatus();
  // Where the power status comes from; tests give their own.
  std::function<bool(TPowerStatus&)> PowerSource = ReadPowerStatus;

  // The local address to announce (ChooseLocalIP of the machine's addresses and ServerName).
  QString LocalIP() const;
  // The machine's addresses; tests give their own.
  std::function<QStringList()> LocalAddresses;

  // The request handler: true when the action is dealt with. Called with execute false first;
  // a declined action comes back with execute true, on the same thread or, when Threaded, from
  // the action queue without a reply. The base does nothing and says true.
  virtual bool HandleAction(const QString& action, bool execute, TLivescoreXml* reply,
                            TLivescoreXml& request);

  // Sends a request and gives the reply, empty when anything failed.
  std::unique_ptr<TLivescoreXml> SendDocument(const TLivescoreXml& request);
  // SendDocument and the success test of every link.
  bool SendXml(const TLivescoreXml& request);

  TActionQueue& DelayedActionQueue() { return FQueue; }

 protected:
  // Runs work on the main thread and waits for it (false when the link is being switched off).
  bool RunOnMainThread(const std::function<void()>& work) { return FServer.HandOver().Run(work); }
  // Stops both servers and the queued second stages; every descendant's destructor calls it.
  void StopServing();

 private:
  std::optional<QByteArray> Answer(const QByteArray& payload, const TLinkPeer& peer);
  void Dispatch(TLivescoreXml& request, TLivescoreXml& reply);
  void ApplyPeers();

  QString FName;
  std::atomic<int32_t> FTimeOut{10000};
  std::atomic<int32_t> FConnectTimeOut{2000};
  std::atomic<quint32> FDuration{0};
  std::atomic<int32_t> FErrorCount{0};
  int32_t FLocalPort = 0;
  std::atomic<bool> FStopped{false};
  TActionQueue FQueue;
  // Last: destroyed first, so its threads end before what they use goes.
  TLinkServer FServer;
};
