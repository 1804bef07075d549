// Messages shaped to make a reader work or allocate without bound: nesting, attributes and
// unpacked sizes beyond any real message are refused with a clear error, on both ends of a
// link, before anything reaches a handler or the court it feeds.
#include "links/linkclient.h"
#include "links/linkpayload.h"
#include "links/linkrequest.h"
#include "links/linkserver.h"
#include "links/livescore/court.h"
#include "links/livescorexml.h"
#include "tests/links/linktesthelpers.h"
#include "tests/links/linktestserver.h"
#include "tests/links/livescore/livescorefixture.h"

#include <gtest/gtest.h>

namespace {
// A court controller's MATCHFINISHED for a played match, with `inside` put into its Court group
// and `rootAttributes` on its root, so what a hostile peer adds rides on a message that a
// handler would otherwise take.
QString MatchFinished(const QString& inside = QString(), const QString& rootAttributes = QString()) {
  livescore::TCourt court;
  lsfixture::ScriptTennisSingles(court);
  TLivescoreXml doc(u"MATCHFINISHED"_qs);
  court.AddToXML(doc, doc.Action(), false);
  QString text = doc.AsUnicodeString();
  text.insert(text.indexOf(u"<KORVELXML"_qs) + 10, rootAttributes);
  text.insert(text.indexOf(u"<GROUP ID=\"Sets\">"_qs), inside);
  return text;
}

QString Nested(int depth) {
  return QString(u"<GROUP ID=\"Sets\">"_qs).repeated(depth) + QString(u"</GROUP>"_qs).repeated(depth);
}

QString Attributes(int count) {
  QString text;
  for (int i = 0; i < count; ++i)
    text += u" A%1=\"1\""_qs.arg(i);
  return text;
}

struct THostileMessage {
  const char* Name;
  std::function<QByteArray()> Payload;
  const char* Error;
};

std::vector<THostileMessage> HostileMessages() {
  return {
      {"nested 100,000 levels", [] { return LinkTextToPayload(MatchFinished(Nested(100000))); },
       "XML elements nested deeper than 512 levels"},
      {"nested 100,000 levels, never closed",
       [] { return LinkTextToPayload(MatchFinished(QString(u"<GROUP>"_qs).repeated(100000))); },
       "XML elements nested deeper than 512 levels"},
      {"100,000 attributes on the root",
       [] { return LinkTextToPayload(MatchFinished(QString(), Attributes(100000))); },
       "An XML element with more than 256 attributes"},
      {"100,000 attributes on an item",
       [] {
         return LinkTextToPayload(MatchFinished(u"<ITEM ID=\"Winner\""_qs + Attributes(100000) + u"/>"_qs));
       },
       "An XML element with more than 256 attributes"},
      {"a payload that unpacks beyond 16 MiB", [] { return GzipOfRepeated(' ', LinkMaxTextSize + 1); },
       "The message unpacks to more than 16777216 bytes"},
      {"a million small elements",
       [] { return LinkTextToPayload(MatchFinished(QString(u"<GROUP/>"_qs).repeated(1000000))); },
       "An XML document with more than 1000000 elements and attributes"},
      {"half a million elements with an attribute each",
       [] { return LinkTextToPayload(MatchFinished(QString(u"<I a=\"\"/>"_qs).repeated(500000))); },
       "An XML document with more than 1000000 elements and attributes"},
      {"a document cut short", [] { return LinkTextToPayload(MatchFinished().chopped(30)); },
       "The XML document is incomplete"},
      {"no document", [] { return QByteArray(); }, "Invalid XML Document"},
  };
}
}  // namespace

TEST(LinkBounds, HostileRequestsAreRefusedBeforeTheHandlerAndLeaveTheCourtAsItWas) {
  const TLinkPeer peer{u"127.0.0.1"_qs, 4000};
  livescore::TCourt court;
  lsfixture::ScriptBadmintonDoubles(court);
  const auto before = lsfixture::CourtProperties(court);
  // The handler of a court-controller link: the reported court is loaded into ours.
  int handled = 0;
  const TLinkActionHandler handler = [&](const QString&, TLinkXml& request, TLinkXml&) {
    ++handled;
    court.LoadFromXML(static_cast<TLivescoreXml&>(request), request.GetGroup(request.Action(), u"Court"_qs));
  };
  for (const THostileMessage& m : HostileMessages()) {
    SCOPED_TRACE(m.Name);
    const QByteArray payload = m.Payload();
    TLivescoreXml request;
    EXPECT_EQ(ErrorOf([&] { ReadLinkRequest(payload, peer, request); }), QString::fromUtf8(m.Error));
    EXPECT_TRUE(request.IsEmpty());
    EXPECT_FALSE(AnswerLinkRequest<TLivescoreXml>(payload, peer, handler).has_value());
  }
  EXPECT_EQ(handled, 0);
  EXPECT_EQ(lsfixture::CourtProperties(court), before);
  // The same message without what was added is taken.
  EXPECT_TRUE(
      AnswerLinkRequest<TLivescoreXml>(LinkTextToPayload(MatchFinished()), peer, handler).has_value());
  EXPECT_EQ(handled, 1);
  EXPECT_NE(lsfixture::CourtProperties(court), before);
}

TEST(LinkBounds, HostileRepliesLeaveTheClientAnEmptyReply) {
  for (const THostileMessage& m : HostileMessages()) {
    SCOPED_TRACE(m.Name);
    const QByteArray payload = m.Payload();
    TLinkServer server;
    server.SetBindAddress(QHostAddress(QHostAddress::LocalHost));
    server.SetLocalPort(0);
    server.SetAllowedPeers({QHostAddress::LocalHost});
    server.SetHandler(
        [&](const QByteArray&, const TLinkPeer&) { return std::optional<QByteArray>(payload); });
    server.SetEnabled(true);
    TLinkClient client;
    client.SetServerName(u"127.0.0.1"_qs);
    client.SetServerPort(server.Port());
    client.SetTimeOut(10000);
    TLivescoreXml reply(u"stale"_qs);
    SendLinkDocument(client, TLivescoreXml(u"PING"_qs), reply);
    EXPECT_TRUE(reply.IsEmpty());
    EXPECT_FALSE(IsLinkReplySuccess(reply));
  }
}
