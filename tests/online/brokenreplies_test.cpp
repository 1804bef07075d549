// Replies of the platform that are no sound document: each is a broken reply (102) that says
// why, nothing of it stays in the request object, and no sender acts on a guess at its meaning.
#include "foundation/programcontext.h"
#include "foundation/xmlnode.h"
#include "model/kernel/tournament.h"
#include "online/jxsynctools.h"
#include "online/synctransport.h"
#include "online/xjxsync.h"
#include "tests/online/syncfakes.h"
#include "tests/support/fakes.h"
#include "tests/support/localepin.h"
#include "tests/support/loopbackhttpserver.h"

#include <gtest/gtest.h>

namespace {
// A reply that a forgiving reader takes for the platform's "not published" error, which
// switches auto-upload off: what a damaged reply must never do.
QString NotPublishedWith(const QString& damage) {
  return TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(3000, u"x"_qs) + damage);
}

struct TBrokenReply {
  const char* Name;
  QString Reply;
  const char* Why;  // after "The reply of the platform cannot be read: "
};

std::vector<TBrokenReply> BrokenReplies() {
  return {
      {"empty", QString(), "it is empty"},
      {"blanks only", u" \r\n\t"_qs, "it is empty"},
      {"text, no XML", u"Service Unavailable"_qs, "Start tag expected. (line 1, column 1)"},
      {"a declaration and a comment only", u"<?xml version=\"1.0\"?><!-- KORVELXML -->"_qs,
       "Premature end of document. (line 1, column 39)"},
      {"cut short", NotPublishedWith(QString()).chopped(20),
       "Premature end of document. (line 2, column 124)"},
      {"end tags crossed", NotPublishedWith(u"<GROUP ID=\"More\"></ITEM></GROUP>"_qs),
       "Opening and ending tag mismatch. (line 2, column 156)"},
      {"an undeclared entity", NotPublishedWith(u"<GROUP ID=\"More\">&nbsp;</GROUP>"_qs),
       "Entity 'nbsp' not declared. (line 2, column 155)"},
      {"a document type", u"<!DOCTYPE KORVELXML []>"_qs + NotPublishedWith(QString()),
       "A document type declaration is not accepted"},
      {"nested 100,000 levels", NotPublishedWith(QString(u"<GROUP>"_qs).repeated(100000)),
       "XML elements nested deeper than 512 levels"},
      {"100,000 attributes",
       NotPublishedWith(u"<GROUP"_qs + QString(u" a=\"1\""_qs).repeated(100000) + u"/>"_qs),
       "An XML element with more than 256 attributes"},
  };
}

class BrokenRepliesTest : public ::testing::Test {
 protected:
  BrokenRepliesTest() { T.Context().SetNotifier(&Notifier); }
  ~BrokenRepliesTest() override { T.Context().SetNotifier(nullptr); }

  TScopedProgramContext FContext;
  TTournament T;
  TSyncNotifier Notifier;
  TMapSyncSettings Settings;
};
}  // namespace

TEST(SyncBrokenReplies, AreRefusedWholeWithTheirReason) {
  for (const TBrokenReply& b : BrokenReplies()) {
    SCOPED_TRACE(b.Name);
    TScriptedTransport transport([&](const QString&) { return TSyncReply{0, b.Reply}; });
    TXJXSync request(u"GETONLINEENTRIES"_qs, &transport);
    EXPECT_EQ(request.Synchronize(), syncBrokenReply);
    EXPECT_EQ(request.ResultID, syncBrokenReply);
    EXPECT_EQ(Std(request.ResultMessage), "The reply of the platform cannot be read: " + std::string(b.Why));
    EXPECT_TRUE(request.IsEmpty());
    EXPECT_EQ(request.ResultNode(), nullptr);
    // Sent again without Init, nothing of the reply goes back.
    request.Synchronize();
    ASSERT_EQ(transport.Requests().size(), 2u);
    EXPECT_FALSE(transport.Requests()[1].contains(u"GROUP"_qs)) << Std(transport.Requests()[1]);
    TSyncNotifier notifier;
    request.ShowResultError(notifier, 0);
    EXPECT_EQ(Std(notifier.Messages.join(u'|')),
              "error: Error 102:\r\nThe reply of the platform cannot be read: " + std::string(b.Why));
  }
}

TEST_F(BrokenRepliesTest, LeaveTheTournamentAsItWasAndTheUpdateQueued) {
  std::vector<TBrokenReply> replies = BrokenReplies();
  // The undamaged reply does switch auto-upload off, so the damaged ones would have too.
  replies.push_back({"sound", NotPublishedWith(QString()), nullptr});
  for (const TBrokenReply& b : replies) {
    SCOPED_TRACE(b.Name);
    Notifier.Messages.clear();
    T.AutoUploadResults = true;
    Settings.Values[u"AutoUploadResults"_qs] = true;
    TScriptedTransport transport([&](const QString&) { return TSyncReply{0, b.Reply}; });
    EXPECT_FALSE(UpdateTournamentOnline(T, Settings, {}, {}, {}, &transport));
    EXPECT_EQ(T.AutoUploadResults, b.Why != nullptr);
    EXPECT_EQ(Settings.Values[u"AutoUploadResults"_qs].toBool(), b.Why != nullptr);
    EXPECT_EQ(Notifier.Messages.isEmpty(), bool(b.Why));
  }
}

TEST(SyncBrokenReplies, BytesThatAreNoUtf8AreABrokenReply) {
  const QByteArray sound =
      TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(3000, u"Zo\u00eb"_qs)).toUtf8();
  const struct {
    const char* name;
    QByteArray body;
    int32_t result;
  } cases[] = {
      {"UTF-8", sound, syncServerError},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + sound, syncServerError},
      // The transport reads UTF-8 whatever the declaration says, and the checks read its text.
      {"UTF-8 declared as another encoding", QByteArray(sound).replace("UTF-8", "windows-1252"), syncServerError},
      {"a byte that starts no sequence", QByteArray(sound).replace("Zo\xC3\xAB", "Zo\xFF"), syncBrokenReply},
      {"a sequence cut short", QByteArray(sound).replace("Zo\xC3\xAB", "Zo\xC3("), syncBrokenReply},
      {"an overlong form", QByteArray(sound).replace("Zo\xC3\xAB", "Zo\xC0\xAF"), syncBrokenReply},
      {"Latin-1", QByteArray(sound).replace("Zo\xC3\xAB", "Zo\xEB"), syncBrokenReply},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TLoopbackHttpServer server(
        [&](const TLoopbackRequest&) { return TLoopbackReply::Ok("text/xml", c.body); });
    SetSyncServer(server.Url(QString()));
    THttpSyncTransport transport;
    TXJXSync request(u"GETONLINEENTRIES"_qs, &transport);
    EXPECT_EQ(request.Synchronize(), c.result);
    if (c.result == syncServerError) {
      EXPECT_EQ(request.ResultMessage, u"Zo\u00eb"_qs);
    }
    else
      EXPECT_TRUE(request.IsEmpty());
    SetSyncServer(QString());
  }
}

TEST(SyncBrokenReplies, AReplyThatUnpacksBeyondTheLimitIsABrokenReply) {
  QByteArray body = TScriptedTransport::Reply(u"<GROUP ID=\"Result\">"_qs).toUtf8();
  body += QByteArray(SyncMaxReplyBytes, ' ') + "</GROUP></KORVELXML>";
  TLoopbackHttpServer server(
      [&](const TLoopbackRequest&) { return TLoopbackReply::Ok("text/xml", body).Gzip(); });
  SetSyncServer(server.Url(QString()));
  THttpSyncTransport transport;
  TXJXSync request(u"GETMASTERLIST"_qs, &transport);
  EXPECT_EQ(request.Synchronize(), syncBrokenReply);
  EXPECT_TRUE(request.IsEmpty());
  SetSyncServer(QString());
}
