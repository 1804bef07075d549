#pragma once

#include "links/linkserver.h"
#include "links/linktarget.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>

class TJXTVXml;

// The transport of the TV link: a client that sends the planner's messages to the TV server
// and reads its reply, and a TCP and UDP server with a one-stage dispatch that answers once
// and closes (the planner never switches it on). No error count, no duration.
//
// SendXml blocks the thread that calls it for up to Timeout to connect and Timeout per read;
// the planner calls it from a link worker only.
class TJXTVBase : public TLinkTarget {
 public:
  TJXTVBase();
  virtual ~TJXTVBase();
  TJXTVBase(const TJXTVBase&) = delete;
  TJXTVBase& operator=(const TJXTVBase&) = delete;

  // ServerName is also the one peer the servers serve. ServerPort is 9050; the planner never
  // changes it (tests point it at their own TV server).
  int32_t LocalPort() const { return FLocalPort; }
  void SetLocalPort(int32_t value);
  int32_t Timeout() const { return FTimeout.load(); }
  void SetTimeout(int32_t value) { FTimeout = value; }
  bool Enabled() const { return FServer.Enabled(); }
  void SetEnabled(bool value);
  quint16 Port() const { return FServer.Port(); }

  // The handler of a received request: adds to the reply, raises to fail. The base does nothing.
  virtual void HandleAction(const QString& action, TJXTVXml& request, TJXTVXml& reply);

  // True when the reply is a success by the test every link shares.
  bool SendXml(const TJXTVXml& document);

 protected:
  // Every descendant's destructor calls it, so no server thread reaches a half-destroyed handler.
  void StopServing() { FServer.SetEnabled(false); }

 private:
  std::optional<QByteArray> Answer(const QByteArray& payload, const TLinkPeer& peer);

  std::atomic<int32_t> FTimeout{15000};
  int32_t FLocalPort = 9050;
  TLinkServer FServer;  // last: its threads end before what they use goes
};

// The planner's TV client: the base as it stands.
class TJXTVClient : public TJXTVBase {
 public:
  ~TJXTVClient() override { StopServing(); }
};
