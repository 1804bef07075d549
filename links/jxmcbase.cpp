#include "links/jxmcbase.h"

#include "foundation/exceptions.h"
#include "links/jxmcxml.h"
#include "links/linkclient.h"
#include "links/linkerror.h"
#include "links/linkpayload.h"

#include <exception>

namespace {
// Equal texts, in a time that depends only on their lengths: a peer cannot learn the password
// by timing wrong guesses.
bool SameSecret(const QString& given, const QString& secret) {
  const QByteArray a = given.toUtf8();
  const QByteArray b = secret.toUtf8();
  const qsizetype length = std::max(a.size(), b.size());
  unsigned difference = unsigned(a.size() ^ b.size());
  for (qsizetype i = 0; i < length; ++i) {
    const unsigned x = i < a.size() ? uchar(a[i]) : 0u;
    const unsigned y = i < b.size() ? uchar(b[i]) : 0u;
    difference |= x ^ y;
  }
  return difference == 0;
}
}  // namespace

TJXMCBase::TJXMCBase() : TLinkTarget(9900) {
  SetServerName(QStringLiteral("127.0.0.1"));
  FServer.SetLocalPort(quint16(FLocalPort));
  FServer.SetKeepConnection(false);
  FServer.SetUdp(false);
  FServer.SetAnyPeer(true);
  FServer.SetHandler([this](const QByteArray& payload, const TLinkPeer&) { return Answer(payload); });
  FApplyThread = std::thread([this] { ApplyThread(); });
}

TJXMCBase::~TJXMCBase() {
  FServer.SetEnabled(false);
  {
    std::lock_guard lock(FUpdateMutex);
    FTerminated = true;
  }
  FUpdateWake.notify_all();
  FApplyThread.join();
}

// ---- switches ------------------------------------------------------------------------------

void TJXMCBase::SetEnabled(bool value) {
  {
    std::lock_guard lock(FMutex);
    FSwitchedOn = value;
  }
  UpdateListening();
}

void TJXMCBase::SetPassword(const QString& value) {
  {
    std::lock_guard lock(FMutex);
    FPassword = value;
  }
  UpdateListening();
}

void TJXMCBase::UpdateListening() {
  bool listen = false;
  {
    std::lock_guard lock(FMutex);
    listen = FSwitchedOn && !FPassword.isEmpty();
  }
  FServer.SetEnabled(listen);
}

bool TJXMCBase::HasPassword() const {
  std::lock_guard lock(FMutex);
  return !FPassword.isEmpty();
}

QString TJXMCBase::Tournamentcode() const {
  std::lock_guard lock(FMutex);
  return FTournamentcode;
}

void TJXMCBase::SetTournamentcode(const QString& value) {
  std::lock_guard lock(FMutex);
  FTournamentcode = value;
}

void TJXMCBase::SetLocalPort(int32_t value) {
  FLocalPort = value;
  FServer.SetLocalPort(quint16(value));
}

// ---- serving -------------------------------------------------------------------------------

std::optional<QByteArray> TJXMCBase::Answer(const QByteArray& payload) {
  QString text;
  try {
    text = LinkPayloadToText(payload);
  } catch (...) {
    return std::nullopt;  // closed without a reply
  }
  TJXMCXml request;
  // The reply never carries the password; the tournament's code it may.
  TJXMCXml reply(QStringLiteral("REPLY"), QString(), Tournamentcode());
  try {
    request.LoadFromString(text);
  } catch (...) {
    return LinkTextToPayload(QString());  // an empty reply
  }
  if (!request.Root())
    return std::nullopt;  // "Invalid XML Document": closed without a reply
  try {
    Process(request, reply);
  } catch (...) {
  }
  return LinkTextToPayload(reply.AsUnicodeString());
}

void TJXMCBase::Process(TJXMCXml& request, TJXMCXml& reply) {
  TXMLNode* action = request.Action();
  if (!action)
    throw ELinkError(LoadStr(str::links::InvalidActionNode));
  QString password, code;
  {
    std::lock_guard lock(FMutex);
    password = FPassword;
    code = FTournamentcode;
  }
  if (!SameSecret(request.GetItemAsString(action, QStringLiteral("Password")), password)) {
    reply.AddIntegerItem(reply.Action(), QStringLiteral("Result"), ResultWrongPassword);
    return;
  }
  const QString name = request.ActionName();
  if (name == QLatin1String("SENDUPDATE") &&
      request.GetItemAsString(action, QStringLiteral("Unicode")) != code) {
    reply.AddActionResult(name, ResultWrongTournament);
    return;
  }
  QString message;
  try {
    if (OnReceiveData)
      OnReceiveData(this, name, request, reply);
    reply.AddActionResult(name, ResultHandled);
    return;
  } catch (const Exception& e) {
    message = e.Message();
  } catch (const std::exception& e) {
    message = QString::fromUtf8(e.what());
  }
  reply.AddActionResult(name, ResultFailed, message);
}

// ---- updates -------------------------------------------------------------------------------

void TJXMCBase::QueueUpdate(std::unique_ptr<TJXMCXml> update) {
  {
    std::lock_guard lock(FUpdateMutex);
    FUpdateList.push_back(std::move(update));
  }
  FUpdateWake.notify_all();
}

int TJXMCBase::PendingUpdates() const {
  std::lock_guard lock(FUpdateMutex);
  return int(FUpdateList.size());
}

void TJXMCBase::ApplyThread() {
  for (;;) {
    std::unique_ptr<TJXMCXml> update;
    {
      std::unique_lock lock(FUpdateMutex);
      FUpdateWake.wait(lock, [this] { return FTerminated || !FUpdateList.empty(); });
      if (FTerminated)
        return;
      update = std::move(FUpdateList.front());
      FUpdateList.pop_front();
    }
    try {
      RunOnMainThread([this, &update] {
        if (OnProcessUpdate)
          OnProcessUpdate(*update);
      });
    } catch (...) {
      // An update that failed to apply is dropped; the next one still comes.
    }
    std::unique_lock lock(FUpdateMutex);
    if (FUpdateWake.wait_for(lock, ApplyCycle, [this] { return FTerminated; }))
      return;
  }
}

// ---- the planner's own requests ------------------------------------------------------------

bool TJXMCBase::SendXml(const TJXMCXml& data, TJXMCXml& returnData) {
  TLinkClient client;
  Aim(client, FTimeout.load(), FTimeout.load());
  TJXMCXml reply;
  SendLinkDocument(client, data, reply);
  if (reply.IsEmpty() || !reply.Action() || reply.ActionName() != QLatin1String("REPLY"))
    return false;
  returnData.LoadFromString(reply.AsUnicodeString());
  return reply.GetItemAsInteger(reply.Action(), QStringLiteral("Result")) == 1;
}
