// The request document: its envelope, the data groups, the exchange and the error texts.
#include "online/xjxsync.h"
#include "foundation/exceptions.h"
#include "foundation/xmlnode.h"
#include "online/synctransport.h"
#include "tests/online/syncfakes.h"
#include "tests/support/localepin.h"

#include <gtest/gtest.h>
#include <QBuffer>

namespace {
const QString Declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");

// The request text between the Action group's ID item and its end.
QString ActionBody(const TXJXSync& request, const QString& action) {
  QString text = request.AsUnicodeString();
  const QString start = QStringLiteral("<ITEM ID=\"ID\" TYPE=\"String\">%1</ITEM>").arg(action);
  const qsizetype from = text.indexOf(start);
  const qsizetype to = text.lastIndexOf(QStringLiteral("</GROUP></KORVELXML>"));
  if (from < 0 || to < 0)
    return QStringLiteral("<no action group> ") + text;
  return text.mid(from + start.size(), to - from - start.size());
}

}  // namespace

TEST(XJXSync, EnvelopeHoldsVersionAndActionOnly) {
  TXJXSync request(QStringLiteral("GETCLIENTMESSAGES"));
  EXPECT_EQ(
      Std(request.AsUnicodeString()),
      Std(Declaration +
          "<KORVELXML VERSION=\"1.0\"><GROUP ID=\"Header\"><GROUP ID=\"Version\">"
          "<ITEM ID=\"Hi\" TYPE=\"Integer\">2</ITEM><ITEM ID=\"Lo\" TYPE=\"Integer\">1</ITEM></GROUP></GROUP>"
          "<GROUP ID=\"Action\"><ITEM ID=\"ID\" "
          "TYPE=\"String\">GETCLIENTMESSAGES</ITEM></GROUP></KORVELXML>"));
  EXPECT_EQ(request.Timeout, 600000u);
  EXPECT_EQ(request.ProxyPort, 0);
}

TEST(XJXSync, ActionDataAndLoginLeaveOutEmptyValues) {
  struct TCase {
    const char* Name;
    std::function<void(TXJXSync&)> Add;
    const char* Expected;
  } cases[] = {
      {"string", [](TXJXSync& r) { r.AddActionData(QStringLiteral("Code"), QStringLiteral("T-1&2")); },
       "<ITEM ID=\"Code\" TYPE=\"String\">T-1&amp;2</ITEM>"},
      {"empty string", [](TXJXSync& r) { r.AddActionData(QStringLiteral("Code"), QString()); }, ""},
      {"integer", [](TXJXSync& r) { r.AddActionData(QStringLiteral("N"), int32_t(-7)); },
       "<ITEM ID=\"N\" TYPE=\"Integer\">-7</ITEM>"},
      {"date-time",
       [](TXJXSync& r) { r.AddActionData(QStringLiteral("ReferenceDate"), EncodeDate(2025, 5, 3) + 0.5); },
       "<ITEM ID=\"ReferenceDate\" TYPE=\"DateTime\"><DATETIME Y=\"2025\" MM=\"5\" D=\"3\" H=\"12\" M=\"0\" "
       "S=\"0\" "
       "MS=\"0\" /></ITEM>"},
      {"date-time 0", [](TXJXSync& r) { r.AddActionData(QStringLiteral("ReferenceDate"), TDateTime(0)); },
       ""},
      {"Boolean", [](TXJXSync& r) { r.AddActionData(QStringLiteral("RequestConnectLink"), true); },
       "<ITEM ID=\"RequestConnectLink\" TYPE=\"Bool\">true</ITEM>"},
      {"login", [](TXJXSync& r) { r.AddLogin(QStringLiteral("desk"), QStringLiteral("p<w")); },
       "<GROUP ID=\"Login\"><ITEM ID=\"Username\" TYPE=\"String\">desk</ITEM><ITEM ID=\"Password\" "
       "TYPE=\"String\">p&lt;w</ITEM></GROUP>"},
      {"login without password", [](TXJXSync& r) { r.AddLogin(QString(), QString()); },
       "<GROUP ID=\"Login\" />"},
      {"product", [](TXJXSync& r) { r.AddActionProductInfo(104, 1, 3, 2025, 3, 17, 402, 1); },
       "<GROUP ID=\"Product\"><ITEM ID=\"OrganizationID\" TYPE=\"Integer\">104</ITEM><ITEM "
       "ID=\"ProductGroupID\" "
       "TYPE=\"Integer\">1</ITEM><ITEM ID=\"SportID\" TYPE=\"Integer\">3</ITEM><ITEM ID=\"VersionHi\" "
       "TYPE=\"Integer\">2025</ITEM><ITEM ID=\"VersionLo\" TYPE=\"Integer\">3</ITEM><ITEM "
       "ID=\"BuildNumberHi\" "
       "TYPE=\"Integer\">17</ITEM><ITEM ID=\"BuildNumberLo\" TYPE=\"Integer\">402</ITEM><ITEM "
       "ID=\"LanguageID\" "
       "TYPE=\"Integer\">1</ITEM></GROUP>"},
  };
  for (const TCase& c : cases) {
    TXJXSync request(QStringLiteral("A"));
    c.Add(request);
    EXPECT_EQ(Std(ActionBody(request, QStringLiteral("A"))), c.Expected) << c.Name;
  }
}

TEST(XJXSync, ExchangeResults) {
  const QString ok = TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\"/><GROUP ID=\"Error\"/>"));
  struct TCase {
    const char* Name;
    TSyncReply Reply;
    int32_t Result;
    int32_t ResultID;
    const char* Message;
  } cases[] = {
      {"success, whatever groups follow", {0, ok}, 0, 0, ""},
      {"server error",
       {0, TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(2305, "wrong"))},
       200,
       2305,
       "wrong"},
      {"error in lower case",
       {0, TScriptedTransport::Reply(
               QStringLiteral("<GROUP ID=\"error\"><ITEM ID=\"ID\" TYPE=\"Integer\">4023</ITEM>"
                              "</GROUP>"))},
       200,
       4023,
       ""},
      {"error without number",
       {0, TScriptedTransport::Reply(
               QStringLiteral("<GROUP ID=\"Error\"><ITEM ID=\"Message\" TYPE=\"String\">x</ITEM>"
                              "</GROUP>"))},
       200,
       0,
       "x"},
      {"reply without group", {0, TScriptedTransport::Reply(QString())}, 100, 0, ""},
      {"time-out of the transport", {101, QString()}, 101, 101, ""},
      {"HTTP 500", {1500, QString()}, 1500, 1500, ""},
  };
  for (const TCase& c : cases) {
    TScriptedTransport transport([&](const QString&) { return c.Reply; });
    TXJXSync request(QStringLiteral("GETONLINEENTRIES"), &transport);
    EXPECT_EQ(request.Synchronize(), c.Result) << c.Name;
    EXPECT_EQ(request.ResultID, c.ResultID) << c.Name;
    EXPECT_EQ(Std(request.ResultMessage), c.Message) << c.Name;
    EXPECT_EQ(request.ResultNode() != nullptr, c.Result == 0 || c.Result == 200) << c.Name;
  }
}

TEST(XJXSync, SendsItsTextWithoutTerminatorAndClearsItself) {
  TScriptedTransport transport([](const QString&) {
    return TSyncReply{0, TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Messages\"/>"))};
  });
  TXJXSync request(QStringLiteral("GETCLIENTMESSAGES"), &transport);
  const QString sent = request.AsUnicodeString();
  ASSERT_EQ(request.Synchronize(), 0);
  ASSERT_EQ(transport.Requests().size(), 1u);
  EXPECT_EQ(transport.Requests()[0], sent);
  EXPECT_FALSE(transport.Requests()[0].contains(QChar(0)));
  // The object now holds the reply: no builder finds an Action group, and a second send
  // without Init sends the reply back.
  try {
    request.AddActionData(QStringLiteral("Code"), QStringLiteral("x"));
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(Std(e.Message()), "No Action Node");
  }
  EXPECT_THROW(request.AddPlayerMemberID(QStringLiteral("1")), Exception);
  EXPECT_THROW(request.TournamentNode(), Exception);
  request.Synchronize();
  ASSERT_EQ(transport.Requests().size(), 2u);
  EXPECT_TRUE(transport.Requests()[1].contains(QStringLiteral("<GROUP ID=\"Messages\" />")))
      << Std(transport.Requests()[1]);
  EXPECT_FALSE(transport.Requests()[1].contains(QStringLiteral("Action")));
}

TEST(XJXSync, ResultErrorTexts) {
  SetPlatformWebAddress(QStringLiteral("https://platform.test"));
  struct TCase {
    int32_t ResultID;
    int32_t Organization;
    const char* Expected;
  } cases[] = {
      {100, 0,
       "error: No connection can be made with the webserver. Check your connection to the internet. Please "
       "try to "
       "find https://platform.test in your web browser to check if you can reach it.\rYou may have a "
       "firewall or "
       "virusscanner which prevents internet access."},
      {2302, 0, "error: You have entered an invalid tournament key."},
      {2304, 0, "error: This tournament has finished and cannot be downloaded."},
      {2305, 0, "error: You have entered an invalid username/password."},
      {2308, 0,
       "error: This tournament-definition cannot be combined with the existing tournament-definition because "
       "it has "
       "no overlapping dates with the existing tournament-definition."},
      {2309, 0,
       "error: You cannot download this tournament-definition yet, because the acceptance list for this "
       "tournament "
       "has not been made."},
      {2310, 0, "error: Your account does not have rights to download tournament-definitions."},
      {2310, 104,
       "error: Your account does not have rights to download tournament-definitions.\r\n\r\nAlleen een VTL "
       "mag een "
       "toernooi-definitie downloaden.\r\nVoor vragen over toegang kunt u contact opnemen met de KNLTB."},
      {2401, 0, "error: The acceptance list is not available yet."},
      {4012, 0, "error: This tournament has not been published, so you cannot use the this function."},
      {4015, 0,
       "error: The tournament-application for this tournament has been downloaded and published from another "
       "Palvento file. You should continue to use the original Palvento file to continue to work on this "
       "tournament."},
      {4018, 0,
       "error: There is already a tournament on on the website with this tournament-number. Please download "
       "the "
       "tournamentdefinition in the original tournament file."},
      {6000, 0, "error: You must publish your tournament before you can use this function."},
      {4023, 0, "error: Error 4023:\r\nserver says 100%s"},
      {0, 0, "error: Error 0:\r\nserver says 100%s"},
  };
  for (const TCase& c : cases) {
    TXJXSync request(QStringLiteral("A"));
    request.ResultID = c.ResultID;
    request.ResultMessage = QStringLiteral("server says 100%s");
    TSyncNotifier notifier;
    request.ShowResultError(notifier, c.Organization);
    ASSERT_EQ(notifier.Messages.size(), 1) << c.ResultID;
    EXPECT_EQ(Std(notifier.Messages[0]), c.Expected) << c.ResultID;
  }
  SetPlatformWebAddress(QString());
}
