#include "links/linkxml.h"

#include "foundation/xmlnode.h"
#include "links/linkerror.h"

#include "tests/links/linktesthelpers.h"

#include <gtest/gtest.h>

namespace {
const QString LinkDecl = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");

}  // namespace

TEST(LinkXml, NewDocumentCarriesTheEnvelope) {
  TLinkXml doc(QStringLiteral("REGISTER"));
  EXPECT_EQ(
      doc.AsUnicodeString(),
      LinkDecl + QStringLiteral(
                     "<KORVELXML VERSION=\"1.0\"><GROUP ID=\"Header\"><GROUP ID=\"Version\">"
                     "<ITEM ID=\"Hi\" TYPE=\"Integer\">1</ITEM><ITEM ID=\"Lo\" TYPE=\"Integer\">1</ITEM>"
                     "</GROUP></GROUP><GROUP ID=\"Action\"><ITEM ID=\"ID\" TYPE=\"String\">REGISTER</ITEM>"
                     "</GROUP></KORVELXML>"));
  EXPECT_EQ(doc.ActionName(), QStringLiteral("REGISTER"));
}

TEST(LinkXml, ActionDataAndResultsFollowTheOmissionRules) {
  struct Case {
    const char* name;
    std::function<void(TLinkXml&)> add;
    QString items;  // what follows the ID item
  } cases[] = {
      {"string", [](TLinkXml& d) { d.AddActionData(u"Code"_qs, u"A&B"_qs); },
       u"<ITEM ID=\"Code\" TYPE=\"String\">A&amp;B</ITEM>"_qs},
      {"empty string left out", [](TLinkXml& d) { d.AddActionData(u"Code"_qs, QString()); }, QString()},
      {"integer zero written", [](TLinkXml& d) { d.AddActionData(u"N"_qs, 0); },
       u"<ITEM ID=\"N\" TYPE=\"Integer\">0</ITEM>"_qs},
      {"bool false written", [](TLinkXml& d) { d.AddActionData(u"OverrideInUse"_qs, false); },
       u"<ITEM ID=\"OverrideInUse\" TYPE=\"Bool\">false</ITEM>"_qs},
      {"result", [](TLinkXml& d) { d.AddActionResult(u"PING"_qs, 1); },
       u"<ITEM ID=\"Action\" TYPE=\"String\">PING</ITEM><ITEM ID=\"Result\" TYPE=\"Integer\">1</ITEM>"_qs},
      {"result of a nameless request", [](TLinkXml& d) { d.AddActionResult(QString(), 1); },
       u"<ITEM ID=\"Result\" TYPE=\"Integer\">1</ITEM>"_qs},
      {"failure with message",
       [](TLinkXml& d) { d.AddActionResult(u"X"_qs, 2, u"Tournament not defined"_qs); },
       u"<ITEM ID=\"Action\" TYPE=\"String\">X</ITEM><ITEM ID=\"Result\" TYPE=\"Integer\">2</ITEM>"
       u"<ITEM ID=\"Message\" TYPE=\"String\">Tournament not defined</ITEM>"_qs},
      {"failure with empty message", [](TLinkXml& d) { d.AddActionResult(u"X"_qs, 2, QString()); },
       u"<ITEM ID=\"Action\" TYPE=\"String\">X</ITEM><ITEM ID=\"Result\" TYPE=\"Integer\">2</ITEM>"_qs},
      {"result code", [](TLinkXml& d) { d.AddActionResultCode(-1); },
       u"<ITEM ID=\"ResultCode\" TYPE=\"Integer\">-1</ITEM>"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TLinkXml doc(u"REPLY"_qs);
    c.add(doc);
    EXPECT_EQ(
        doc.Action()->AsString(),
        u"<GROUP ID=\"Action\"><ITEM ID=\"ID\" TYPE=\"String\">REPLY</ITEM>"_qs + c.items + u"</GROUP>"_qs);
  }
}

TEST(LinkXml, OperationsOnADocumentWithoutActionRaiseNoActionNode) {
  const QString noAction = LinkDecl + u"<KORVELXML VERSION=\"1.0\"><GROUP ID=\"Header\" /></KORVELXML>"_qs;
  struct Case {
    const char* name;
    std::function<void(TLinkXml&)> op;
  } cases[] = {
      {"result", [](TLinkXml& d) { d.AddActionResult(u"A"_qs, 1); }},
      {"result with message", [](TLinkXml& d) { d.AddActionResult(u"A"_qs, 2, u"m"_qs); }},
      {"result code", [](TLinkXml& d) { d.AddActionResultCode(3); }},
      {"data", [](TLinkXml& d) { d.AddActionData(u"A"_qs, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TLinkXml empty;
    EXPECT_EQ(ErrorOf([&] { c.op(empty); }), u"No Action Node"_qs);
    TLinkXml received;
    received.LoadFromString(noAction);
    EXPECT_EQ(ErrorOf([&] { c.op(received); }), u"No Action Node"_qs);
  }
}

TEST(LinkXml, GroupsAndItemsAreFoundIgnoringLetterCase) {
  TLinkXml doc;
  doc.LoadFromString(
      u"<korvelxml><group id=\"HEADER\" /><Group Id=\"ACTION\">"
      u"<item id=\"id\" type=\"String\">MATCHFINISHED</item>"
      u"<GROUP ID=\"COURT\"><ITEM ID=\"CODE\" TYPE=\"String\">C7</ITEM>"
      u"<ITEM ID=\"DOUBLEEVENT\" TYPE=\"Bool\">TRUE</ITEM><ITEM ID=\"N\" TYPE=\"Integer\">x</ITEM>"
      u"</GROUP></Group></korvelxml>"_qs);
  ASSERT_NE(doc.Root(), nullptr);
  ASSERT_NE(doc.Header(), nullptr);
  ASSERT_NE(doc.Action(), nullptr);
  EXPECT_EQ(doc.ActionName(), u"MATCHFINISHED"_qs);
  TXMLNode* court = doc.GetGroup(doc.Action(), u"Court"_qs);
  ASSERT_NE(court, nullptr);
  EXPECT_EQ(doc.GetItemAsString(court, u"Code"_qs), u"C7"_qs);
  EXPECT_TRUE(doc.GetItemAsBoolean(court, u"DoubleEvent"_qs));
  EXPECT_EQ(doc.GetItemAsInteger(court, u"N"_qs), 0);
  EXPECT_FALSE(doc.GetItemAsBoolean(court, u"Missing"_qs));
  EXPECT_EQ(doc.GetItemAsString(court, u"Missing"_qs), QString());
}

TEST(LinkXml, BoolIsTrueOnlyForTheWordTrue) {
  struct Case {
    const char* text;
    bool value;
  } cases[] = {{"true", true}, {"TRUE", true}, {"tRuE", true}, {"1", false}, {"yes", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TLinkXml doc;
    doc.LoadFromString(u"<KORVELXML><GROUP ID=\"Action\"><ITEM ID=\"B\" TYPE=\"Bool\">"_qs +
                       QString::fromUtf8(c.text) + u"</ITEM></GROUP></KORVELXML>"_qs);
    EXPECT_EQ(doc.GetItemAsBoolean(doc.Action(), u"B"_qs), c.value);
  }
}

TEST(LinkXml, ReplySuccessNeedsAnExactReplyWithResultOne) {
  auto reply = [](const QString& id, const QString& result) {
    return u"<KORVELXML VERSION=\"1.0\"><GROUP ID=\"Action\"><ITEM ID=\"ID\" TYPE=\"String\">"_qs + id +
           u"</ITEM>"_qs + result + u"</GROUP></KORVELXML>"_qs;
  };
  const QString one = u"<ITEM ID=\"Result\" TYPE=\"Integer\">1</ITEM>"_qs;
  struct Case {
    const char* name;
    QString text;
    bool success;
  } cases[] = {
      {"REPLY with Result 1", reply(u"REPLY"_qs, one), true},
      {"lower-case reply", reply(u"reply"_qs, one), false},
      {"other action", reply(u"PING"_qs, one), false},
      {"Result 2", reply(u"REPLY"_qs, u"<ITEM ID=\"Result\" TYPE=\"Integer\">2</ITEM>"_qs), false},
      {"no Result", reply(u"REPLY"_qs, QString()), false},
      {"no Action group", u"<KORVELXML><GROUP ID=\"Header\" /></KORVELXML>"_qs, false},
      {"empty document", QString(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TLinkXml doc;
    doc.LoadFromString(c.text);
    EXPECT_EQ(IsLinkReplySuccess(doc), c.success);
  }
}

TEST(LinkXml, PeerFromTheSocketReplacesOneTheSenderWrote) {
  TLinkXml doc;
  doc.LoadFromString(
      u"<KORVELXML><GROUP ID=\"Header\"><GROUP ID=\"peer\"><ITEM ID=\"IP\" TYPE=\"String\">"
      u"6.6.6.6</ITEM></GROUP><GROUP ID=\"Version\" /><GROUP ID=\"PEER\" /></GROUP>"
      u"<GROUP ID=\"Action\" /></KORVELXML>"_qs);
  doc.SetPeer(u"192.168.1.20"_qs, 51234);
  EXPECT_EQ(
      doc.Header()->AsString(),
      u"<GROUP ID=\"Header\"><GROUP ID=\"Version\" /><GROUP ID=\"Peer\"><ITEM ID=\"IP\" TYPE=\"String\">"
      u"192.168.1.20</ITEM><ITEM ID=\"Port\" TYPE=\"Integer\">51234</ITEM></GROUP></GROUP>"_qs);
}

TEST(LinkXml, NoPeerWithoutHeader) {
  TLinkXml doc;
  doc.LoadFromString(u"<KORVELXML><GROUP ID=\"Action\" /></KORVELXML>"_qs);
  const QString before = doc.AsUnicodeString();
  doc.SetPeer(u"10.0.0.1"_qs, 1);
  EXPECT_EQ(doc.AsUnicodeString(), before);
}

TEST(LinkXml, ClearingOrAFailedLoadLeavesNoGroupBehind) {
  TLinkXml doc(u"PING"_qs);
  doc.Clear();
  EXPECT_EQ(doc.Action(), nullptr);
  EXPECT_EQ(ErrorOf([&] { doc.AddActionResult(u"PING"_qs, 1); }), u"No Action Node"_qs);
  TLinkXml cut(u"PING"_qs);
  EXPECT_NE(ErrorOf([&] { cut.LoadFromString(u"<KORVELXML><GROUP ID=\"Action\">"_qs); }), u"(no error)"_qs);
  EXPECT_EQ(cut.Action(), nullptr);
}
