#include "links/linkserver.h"

#include "links/linkerror.h"
#include "links/linkframe.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <unistd.h>
#endif

// One enabling of the server: the settings it was enabled with and what its threads share.
// Threads of an earlier enabling that are still finishing keep their own run, so they never
// see the stop flag of a later one cleared.
struct TLinkServer::TRun {
  QHostAddress BindAddress;
  quint16 RequestedPort = 0;
  bool KeepConnection = false;
  bool Udp = true;
  int ReadTimeOut = 0;
  int IdleTimeOut = 0;
  int MaxConnections = 0;
  qint64 MaxPayload = 0;
  QList<QHostAddress> AllowedPeers;
  bool AnyPeer = false;
  TLinkPayloadHandler Handler;

  std::atomic<bool> Stopping{false};
  std::atomic<int> Connections{0};
  std::atomic<quint16> Port{0};
};

struct TLinkServer::TThreadSlot {
  std::thread Thread;
  bool Done = false;
};

namespace {
// Waits in slices, so a stop request is seen within this many ms.
constexpr int ServerStopSlice = 50;

// The IPv4 form of an address, also of an IPv4 address mapped into IPv6.
QHostAddress Plain(const QHostAddress& address) {
  bool isV4 = false;
  const quint32 v4 = address.toIPv4Address(&isV4);
  return isV4 ? QHostAddress(v4) : address;
}

bool IsAllowed(const TLinkServer::TRun& run, const QHostAddress& address) {
  if (run.AnyPeer)
    return true;
  const QHostAddress plain = Plain(address);
  for (const QHostAddress& allowed : run.AllowedPeers)
    if (Plain(allowed) == plain)
      return true;
  return false;
}

// Closes an accepted connection without reading from it.
void CloseUnread(qintptr handle) {
  QTcpSocket socket;
  if (socket.setSocketDescriptor(handle)) {
    socket.abort();
    return;
  }
#ifdef Q_OS_WIN
  closesocket(SOCKET(handle));
#else
  ::close(int(handle));
#endif
}

std::optional<QByteArray> Answer(const TLinkServer::TRun& run, const QByteArray& payload,
                                 const TLinkPeer& peer) {
  if (!run.Handler)
    return std::nullopt;
  try {
    return run.Handler(payload, peer);
  } catch (...) {
    return std::nullopt;
  }
}

// One TCP connection, on its own thread: frames in, replies out, until the peer closes, a
// frame stalls, the connection idles too long, or the server stops.
void ServeConnection(const TLinkServer::TRun& run, qintptr handle) {
  QTcpSocket socket;
  if (!socket.setSocketDescriptor(handle)) {
    CloseUnread(handle);
    return;
  }
  if (!IsAllowed(run, socket.peerAddress())) {
    socket.abort();
    return;
  }
  const TLinkPeer peer{Plain(socket.peerAddress()).toString(), socket.peerPort()};
  TLinkFrameTimes times;
  times.FirstByte = run.ReadTimeOut;
  times.Rest = run.ReadTimeOut;
  times.WholeFrame = true;
  times.MaxPayload = run.MaxPayload;
  QByteArray payload;
  while (ReadLinkFrame(socket, times, payload, &run.Stopping) == TLinkFrameRead::Ok) {
    const std::optional<QByteArray> reply = Answer(run, payload, peer);
    payload.clear();
    if (reply && !WriteLinkFrame(socket, *reply, run.ReadTimeOut, &run.Stopping))
      break;
    if (!run.KeepConnection)
      break;
    times.FirstByte = run.IdleTimeOut;
  }
  socket.disconnectFromHost();
  socket.abort();
}

// Accepts on the listener thread and hands each connection to a thread of its own.
class TListener : public QTcpServer {
 public:
  explicit TListener(std::function<void(qintptr)> accept) : FAccept(std::move(accept)) {}

 protected:
  void incomingConnection(qintptr handle) override { FAccept(handle); }

 private:
  std::function<void(qintptr)> FAccept;
};
}  // namespace

TLinkServer::TLinkServer() = default;

TLinkServer::~TLinkServer() {
  Stop();
  std::unique_lock lock(FThreadsMutex);
  FThreadsChanged.wait(lock, [&] {
    for (const auto& slot : FThreads)
      if (!slot->Done)
        return false;
    return true;
  });
  for (auto& slot : FThreads)
    slot->Thread.join();
}

quint16 TLinkServer::Port() const {
  return FRun ? FRun->Port.load() : 0;
}

int TLinkServer::ConnectionCount() const {
  return FRun ? FRun->Connections.load() : 0;
}

void TLinkServer::SetEnabled(bool value) {
  if (value == Enabled())
    return;
  if (value)
    Start();
  else
    Stop();
}

void TLinkServer::StartThread(const std::shared_ptr<TRun>& run, std::function<void()> body) {
  std::lock_guard lock(FThreadsMutex);
  auto slot = std::make_unique<TThreadSlot>();
  TThreadSlot* raw = slot.get();
  // The slot is listed before the thread can finish: it takes this lock to say so.
  raw->Thread = std::thread([this, raw, run, body = std::move(body)] {
    body();
    std::lock_guard done(FThreadsMutex);
    raw->Done = true;
    FThreadsChanged.notify_all();
  });
  FThreads.push_back(std::move(slot));
}

void TLinkServer::ReapFinished() {
  // Waits until every thread has ended but those whose hand-over the main thread is running
  // right now further up this very call stack: they can end only after we return.
  std::unique_lock lock(FThreadsMutex);
  for (;;) {
    int running = 0;
    for (const auto& slot : FThreads)
      running += slot->Done ? 0 : 1;
    if (running <= FHandOver.RunningCount())
      break;
    FThreadsChanged.wait_for(lock, std::chrono::milliseconds(ServerStopSlice));
  }
  for (auto it = FThreads.begin(); it != FThreads.end();) {
    if ((*it)->Done) {
      (*it)->Thread.join();
      it = FThreads.erase(it);
    } else {
      ++it;
    }
  }
}

void TLinkServer::Start() {
  ReapFinished();
  // With port 0 the TCP listener picks the port and UDP must get the same one; another
  // program may hold it for UDP, so a few ports are tried.
  const int attempts = FUdp && FLocalPort == 0 ? 5 : 1;
  QString error;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    auto run = std::make_shared<TRun>();
    run->BindAddress = FBindAddress;
    run->RequestedPort = FLocalPort;
    run->KeepConnection = FKeepConnection;
    run->Udp = FUdp;
    run->ReadTimeOut = FReadTimeOut;
    run->IdleTimeOut = FIdleTimeOut;
    run->MaxConnections = FMaxConnections;
    run->MaxPayload = FMaxPayload;
    run->AllowedPeers = FAllowedPeers;
    run->AnyPeer = FAnyPeer;
    run->Handler = FHandler;
    FHandOver.Open();

    std::promise<QString> listening;
    std::future<QString> listened = listening.get_future();
    StartThread(run, [this, run, &listening] {
      TListener listener([this, run](qintptr handle) {
        if (run->Stopping.load() || run->Connections.load() >= run->MaxConnections) {
          CloseUnread(handle);
          return;
        }
        ++run->Connections;
        try {
          StartThread(run, [run, handle] {
            ServeConnection(*run, handle);
            --run->Connections;
          });
        } catch (...) {
          --run->Connections;
          CloseUnread(handle);
        }
      });
      if (!listener.listen(run->BindAddress, run->RequestedPort)) {
        listening.set_value(listener.errorString());
        return;
      }
      run->Port = listener.serverPort();
      listening.set_value(QString());
      while (!run->Stopping.load())
        listener.waitForNewConnection(ServerStopSlice);
      listener.close();
    });
    error = listened.get();

    if (error.isEmpty() && run->Udp) {
      std::promise<QString> bound;
      std::future<QString> boundResult = bound.get_future();
      StartThread(run, [run, &bound] {
        QUdpSocket socket;
        if (!socket.bind(run->BindAddress, run->Port.load(), QAbstractSocket::DontShareAddress)) {
          bound.set_value(socket.errorString());
          return;
        }
        bound.set_value(QString());
        std::vector<char> buffer(LinkDatagramBufferSize);
        while (!run->Stopping.load()) {
          if (socket.state() != QAbstractSocket::BoundState) {
            // A socket error closed it: bind again rather than spin or stop serving.
            std::this_thread::sleep_for(std::chrono::milliseconds(ServerStopSlice));
            socket.bind(run->BindAddress, run->Port.load(), QAbstractSocket::DontShareAddress);
            continue;
          }
          if (!socket.hasPendingDatagrams() && !socket.waitForReadyRead(ServerStopSlice))
            continue;
          while (socket.hasPendingDatagrams() && !run->Stopping.load()) {
            QHostAddress from;
            quint16 port = 0;
            const qint64 size = socket.readDatagram(buffer.data(), qint64(buffer.size()), &from, &port);
            if (size < 0 || !IsAllowed(*run, from))
              continue;
            // The reply is built and dropped: nothing ever goes back by UDP.
            Answer(*run, QByteArray(buffer.data(), qsizetype(size)), TLinkPeer{Plain(from).toString(), port});
          }
        }
      });
      error = boundResult.get();
    }
    if (error.isEmpty()) {
      FRun = run;
      return;
    }
    run->Stopping = true;
    ReapFinished();
  }
  throw ELinkError(LoadStr(str::links::CannotListen).arg(FLocalPort).arg(error));
}

void TLinkServer::Stop() {
  if (!FRun)
    return;
  FRun->Stopping = true;
  FHandOver.Cancel();
  FRun.reset();
  ReapFinished();
}
