#pragma once

#include "links/linkserver.h"
#include "links/linktarget.h"

#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class TJXMCXml;
class TJXMCBase;

// Called on the connection's thread for every request that passed the checks; may add to the
// reply and may raise.
using TOnReceiveDataEvent =
    std::function<void(TJXMCBase* sender, const QString& action, TJXMCXml& request, TJXMCXml& reply)>;
// Applies one queued update, on the main thread.
using TOnProcessUpdateEvent = std::function<void(TJXMCXml& update)>;

// The network end of the match-control link. Its server answers one request per connection
// from anywhere on the network, but only with the link password: it never listens while the
// password is empty, compares it in constant time and never writes it into a reply. Updates are
// queued and applied on the main thread, one per 50 ms, in the order they came. A client sends
// the planner's own requests to the match-control program.
class TJXMCBase : public TLinkTarget {
 public:
  static constexpr int32_t ResultHandled = 1;
  static constexpr int32_t ResultFailed = 2;
  static constexpr int32_t ResultWrongPassword = 3;
  static constexpr int32_t ResultWrongTournament = 4;
  static constexpr std::chrono::milliseconds ApplyCycle{50};

  TJXMCBase();
  ~TJXMCBase();
  TJXMCBase(const TJXMCBase&) = delete;
  TJXMCBase& operator=(const TJXMCBase&) = delete;

  // Whether the server listens: switched on and a password set. Raises ELinkError when the
  // port cannot be bound.
  bool Enabled() const { return FServer.Enabled(); }
  // Whether the link is switched on, listening or not.
  bool SwitchedOn() const { return FSwitchedOn; }
  void SetEnabled(bool value);
  void SetPassword(const QString& value);
  bool HasPassword() const;
  QString Tournamentcode() const;
  void SetTournamentcode(const QString& value);

  int32_t Timeout() const { return FTimeout.load(); }
  void SetTimeout(int32_t value) { FTimeout = value; }
  int32_t LocalPort() const { return FLocalPort; }
  void SetLocalPort(int32_t value);
  quint16 Port() const { return FServer.Port(); }

  TOnReceiveDataEvent OnReceiveData;  // set before the link is switched on
  TOnProcessUpdateEvent OnProcessUpdate;

  // Queues a copy of an accepted update for the main thread (the receive handler's part).
  void QueueUpdate(std::unique_ptr<TJXMCXml> update);
  int PendingUpdates() const;
  // Runs work on the main thread and waits for it; false when the link is being switched off.
  bool RunOnMainThread(const std::function<void()>& work) { return FServer.HandOver().Run(work); }

  // Sends a request to ServerName:ServerPort; on a reply whose ID is "REPLY" copies it into
  // returnData and says whether its Result is 1. Blocks its thread.
  bool SendXml(const TJXMCXml& data, TJXMCXml& returnData);

 private:
  std::optional<QByteArray> Answer(const QByteArray& payload);
  void Process(TJXMCXml& request, TJXMCXml& reply);
  void ApplyThread();
  void UpdateListening();

  mutable std::mutex FMutex;  // guards the fields below, read by the server's threads
  QString FPassword;
  QString FTournamentcode;
  bool FSwitchedOn = false;
  std::atomic<int32_t> FTimeout{3000};
  int32_t FLocalPort = 9901;

  mutable std::mutex FUpdateMutex;
  std::condition_variable FUpdateWake;
  std::deque<std::unique_ptr<TJXMCXml>> FUpdateList;
  bool FTerminated = false;
  std::thread FApplyThread;
  TLinkServer FServer;  // last: its threads end before what they use goes
};
