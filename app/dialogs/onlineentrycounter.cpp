#include "app/dialogs/onlineentrycounter.h"

#include "foundation/mailbox.h"
#include "foundation/xmlnode.h"
#include "online/xjxsync.h"

#include <QCoreApplication>
#include <memory>
#include <thread>

std::optional<int32_t> TOnlineEntryCounter::AskPlatform(const QString& tournamentCode, int32_t eventID,
                                                        int32_t timeoutMs, ISyncTransport* transport) {
  try {
    TXJXSync request(QStringLiteral("GETTOURNAMENTINFO"), transport);
    request.AddActionData(QStringLiteral("XJXCode"), tournamentCode);
    request.Timeout = uint32_t(timeoutMs);
    if (request.Synchronize() != syncOk)
      return std::nullopt;
    TXMLNode* result = request.ResultNode();
    TXMLNode* events = result ? request.GetGroup(result, QStringLiteral("Events")) : nullptr;
    for (int i = 0; events && i < events->Nodes().Count(); ++i) {
      TXMLNode* event = events->Nodes().GetItem(i);
      if (request.GetItemAsInteger(event, QStringLiteral("ID"), 0) == eventID)
        return request.GetItemAsInteger(event, QStringLiteral("NumOnlineEntries"), 0);
    }
  } catch (...) {
    // A broken reply is an unknown count: the desk is asked, nothing is deleted silently.
  }
  return std::nullopt;
}

void TOnlineEntryCounter::GetOnlineEntryCount(const QString& tournamentCode, int32_t eventID,
                                              int32_t timeoutMs,
                                              std::function<void(std::optional<int32_t>)> done) {
  ISyncTransport* transport = FTransport;
  if (!QCoreApplication::instance())
    return;
  auto toMain = std::make_shared<TMailbox>();
  std::thread([transport, tournamentCode, eventID, timeoutMs, done = std::move(done), toMain]() mutable {
    const std::optional<int32_t> count = AskPlatform(tournamentCode, eventID, timeoutMs, transport);
    // The answer holds its mailbox until it has run: this thread may be gone by then.
    toMain->Post([done = std::move(done), count, toMain] { done(count); });
  }).detach();
}
