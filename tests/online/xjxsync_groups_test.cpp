// Every data group builder, each in a fresh request; the golden file lists what each writes.
#include "foundation/xmlnode.h"
#include "online/xjxsync.h"
#include "tests/support/golden.h"

#include <gtest/gtest.h>
#include <QBuffer>

namespace {
using TBuild = std::function<void(TXJXSync&, TXMLNode* tournament)>;

QString ActionBody(const TXJXSync& request) {
  const QString text = request.AsUnicodeString();
  const QString start = QStringLiteral("<ITEM ID=\"ID\" TYPE=\"String\">X</ITEM>");
  const qsizetype from = text.indexOf(start) + start.size();
  return text.mid(from, text.lastIndexOf(QStringLiteral("</GROUP></KORVELXML>")) - from);
}

// The Action group's content after the build; every row starts with the same tournament group.
QString Dump(const TBuild& build) {
  TXJXSync request(QStringLiteral("X"));
  TXMLNode* tournament = request.AddTournament(QString(), QString(), 0, 0, 0);
  build(request, tournament);
  return ActionBody(request);
}

}  // namespace

TEST(XJXSyncGroups, EveryBuilderWritesItsItemsInOrder) {
  const TDateTime D = EncodeDate(2025, 5, 1) + EncodeTime(9, 30, 15, 250);
  const Currency fee = Currency::FromRaw(125000);
  const std::pair<const char*, TBuild> rows[] = {
      {"AddTournament", [](TXJXSync& r, TXMLNode*) { r.AddTournament("", "Second", 0, 0, 4); }},
      {"AddLivescoreData text", [](TXJXSync& r, TXMLNode*) { r.AddLivescoreData("C", "T", "score 1-0"); }},
      {"AddLivescoreData stream",
       [](TXJXSync& r, TXMLNode*) {
         QByteArray bytes("\x00\x01\x02\x03", 4);
         QBuffer buffer(&bytes);
         buffer.open(QIODevice::ReadOnly);
         buffer.seek(1);
         r.AddLivescoreData("C", "T", buffer);
       }},
      {"AddLivescoreMatch with stats, set, game and score",
       [](TXJXSync& r, TXMLNode*) {
         TXMLNode* match = r.AddLivescoreMatch(9);
         r.AddLiveScoreMatchStat(match, 1, 2, 3, 4, 5, 6);
         TXMLNode* set = r.AddLiveScoreMatchStatSet(match, 6, 4, 1);
         TXMLNode* game = r.AddLiveScoreMatchStatGame(set, 1, 40, 15, 1);
         r.AddLiveScoreMatchStatScore(game, 15, 0);
       }},
      {"AddSetting string, empty string, integer, Boolean, currency, date-time, date-time 0, none",
       [&](TXJXSync& r, TXMLNode* t) {
         r.AddSetting(t, 411, QStringLiteral("pw"));
         r.AddSetting(t, 15004, QString());
         r.AddSetting(t, 1511, int32_t(3));
         r.AddSetting(t, 1509, true);
         r.AddSetting(t, 1528, fee);
         r.AddSetting(t, 14026, D);
         r.AddSetting(t, 1026, TDateTime(0));
         r.AddSetting(t, 7);
       }},
      {"AddProduct", [](TXJXSync& r, TXMLNode* t) { r.AddProduct(t, 2025, 3, 1); }},
      {"AddVenue twice, AddContact, AddReferee",
       [](TXJXSync& r, TXMLNode* t) {
         r.AddVenue(t);
         r.AddVenue(t);
         r.AddContact(t);
         r.AddReferee(t);
       }},
      {"AddDay, AddTime",
       [&](TXJXSync& r, TXMLNode* t) {
         r.AddDay(t, EncodeDate(2025, 5, 1));
         r.AddTime(t, EncodeDate(2025, 5, 1), EncodeTime(9, 30, 0, 0));
       }},
      {"AddLeagueType", [](TXJXSync& r, TXMLNode* t) { r.AddLeagueType(t, 5, "Premier", 0, 2); }},
      {"AddScoreSetting with item",
       [](TXJXSync& r, TXMLNode* t) {
         r.AddScoreSettingItem(r.AddScoreSetting(t, 3, "Best of 3", true), 0, 1, 2, 3);
       }},
      {"AddEvent twice",
       [](TXJXSync& r, TXMLNode* t) {
         r.AddEvent(t, 1, "MS");
         r.AddEvent(t, 2, "WS");
       }},
      {"AddStage", [](TXJXSync& r, TXMLNode* t) { r.AddStage(t, 4, "Main Draw", 1); }},
      {"AddEventMatch", [](TXJXSync& r, TXMLNode* t) { r.AddEventMatch(t, 1, 2, 3, 4); }},
      {"AddLocation, AddCourt, AddClub, AddTeam",
       [](TXJXSync& r, TXMLNode* t) {
         r.AddLocation(t, 1, "Park");
         r.AddCourt(t, 2, "Centre");
         r.AddClub(t, 3, "TC <Oak>");
         r.AddTeam(t, 4, "Oaks 1");
       }},
      {"AddPlayer below the tournament, AddPlayerMemberID below the action",
       [](TXJXSync& r, TXMLNode* t) {
         r.AddPlayer(t, 11);
         r.AddPlayerMemberID("M-11");
       }},
      {"AddOfficial, AddTournamentDefinition",
       [](TXJXSync& r, TXMLNode* t) {
         r.AddOfficial(t, 6);
         r.AddTournamentDefinition(t, 7);
       }},
      {"AddOffence, AddMatchWarning",
       [](TXJXSync& r, TXMLNode* t) {
         r.AddOffence(t, 1, 2, 3);
         r.AddMatchWarning(t, 4, 5, 6);
       }},
      {"AddPayment with amount and with 0",
       [&](TXJXSync& r, TXMLNode* t) {
         r.AddPayment(t, 1, 2, fee);
         r.AddPayment(t, 3, 4, Currency());
       }},
      {"AddUsageLog", [](TXJXSync& r, TXMLNode* t) { r.AddUsageLog(t, 1, 2025, 3, "m", "desk-pc", "anna"); }},
      {"AddHeadToHead_Single, AddHeadToHead_Double",
       [](TXJXSync& r, TXMLNode*) {
         r.AddHeadToHead_Single(1, "A", "B");
         r.AddHeadToHead_Double(2, "A", "B", "C", "D");
       }},
      {"AddProfileEntry", [](TXJXSync& r, TXMLNode*) { r.AddProfileEntry(1, "A", ""); }},
      {"AddAvailability",
       [&](TXJXSync& r, TXMLNode* t) { r.AddAvailability(t, 1, 3, 2, EncodeDate(2025, 5, 1), "0011"); }},
      {"AddEntry, AddStageEntry, AddTeamEntry",
       [](TXJXSync& r, TXMLNode* t) {
         r.AddEntry(t, 1, 2, 3);
         r.AddStageEntry(t, 4, 5, 6);
         r.AddTeamEntry(t, 7, 8, 9);
       }},
      {"AddEntryFormItem",
       [&](TXJXSync& r, TXMLNode* t) { r.AddEntryFormItem(t, 1, "Shirt", 1, true, fee, 2); }},
      {"AddDraw, AddMatch with sets, AddTeamMatch",
       [](TXJXSync& r, TXMLNode* t) {
         r.AddDraw(t, 1, 2, "MS");
         TXMLNode* match = r.AddMatch(t, 3, 1, 1001);
         r.AddSet(match, 7, 6, 5);
         r.AddSet(match, 6, 0, 0);
         r.AddSet(match, 4, 6, -1);
         r.AddTeamMatch(t, 4, 1, 2001);
       }},
      {"AddTeamPlayer by id and by member id, AddTeamStat, AddPlayerMatch",
       [](TXJXSync& r, TXMLNode* t) {
         r.AddTeamPlayer(t, 1, 2);
         r.AddTeamPlayer(t, 1, QStringLiteral("M-2"));
         r.AddTeamStat(t, 1, 2, 3, 4);
         r.AddPlayerMatch(t, 1, 2, 3, 4);
       }},
      {"AddLink", [](TXJXSync& r, TXMLNode* t) { r.AddLink(t, 1, 0, 2, "Winner A"); }},
      {"AddPlayerPrizeMoney with and without second position and amount",
       [&](TXJXSync& r, TXMLNode* t) {
         r.AddPlayerPrizeMoney(t, 1, 2, 3, 1, 2, fee);
         r.AddPlayerPrizeMoney(t, 4, 2, 5, 3, 0, Currency());
       }},
      {"AddOrderOfPlay, AddOrderOfPlayCourt, AddOrderOfPlayItem",
       [&](TXJXSync& r, TXMLNode* t) {
         r.AddOrderOfPlay(t, 1, EncodeDate(2025, 5, 1), 6);
         r.AddOrderOfPlayCourt(t, 1, 2, 3);
         r.AddOrderOfPlayItem(t, 4, 1, 2, 0, 3);
       }},
      {"AddFixtureTemplate, AddFixtureTemplateItem, AddFixture, AddFixtureItem",
       [](TXJXSync& r, TXMLNode* t) {
         r.AddFixtureTemplate(t, 1, "Six", 6, 10, 2);
         r.AddFixtureTemplateItem(t, 1, 2, 3, 4, 5, 6, 7, 8);
         r.AddFixture(t, 1, 9, "Autumn");
         r.AddFixtureItem(t, 9, 3);
       }},
      {"AddSMSAccount, AddSMSMessage",
       [](TXJXSync& r, TXMLNode*) {
         r.AddSMSAccount("c", "u", "p");
         r.AddSMSMessage("Club", "Court 1 at 10:00", "0031600000000");
       }},
      {"AddMessage",
       [](TXJXSync& r, TXMLNode*) { r.AddMessage("Desk", "desk@club.test", "Anna", "anna@mail.test"); }},
      {"AddFile from the stream's position, with and without file code",
       [](TXJXSync& r, TXMLNode*) {
         QByteArray bytes("skipHello");
         QBuffer buffer(&bytes);
         buffer.open(QIODevice::ReadOnly);
         buffer.seek(4);
         r.AddFile("a.jx", 1, "BK", buffer);
         buffer.seek(4);
         r.AddFile("b.jx", 1, buffer);
       }},
      {"AddSpeedStatistic", [&](TXJXSync& r, TXMLNode*) { r.AddSpeedStatistic(1, "M", D, 2, 187); }},
  };
  QString dump;
  for (const auto& [name, build] : rows)
    dump += QString::fromUtf8(name) + QStringLiteral("\n  ") + Dump(build) + QStringLiteral("\n");
  ExpectGolden(QStringLiteral(JX_TEST_DATA_DIR "/xjxsync_data/groups"), dump);
}
