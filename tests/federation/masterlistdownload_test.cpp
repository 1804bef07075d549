// The regional association's master list from the platform, sent by a loopback server and
// written into a real player database file.
#include "federation/masterlistdownload.h"

#include "foundation/datetime.h"
#include "foundation/formprogress.h"
#include "foundation/korvelxml.h"
#include "foundation/programcontext.h"
#include "foundation/simplexml.h"
#include "foundation/xmlnode.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/rankings/rankingcategory.h"
#include "online/synctransport.h"
#include "online/xjxsync.h"
#include "storage/playerdatabase.h"
#include "tests/federation/masterlistfixture.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace {

// Builds the reply's result group with the document's own writers.
class TMasterListReply {
 public:
  TMasterListReply() { FResult = FDoc.AddGroup(FDoc.XmlDoc()->Document(), u"Result"_qs); }

  struct TPlayerRow {
    QString MemberID, Code, LastName, FirstName, Country;
    int32_t Gender = 1;
    TDateTime Dob = 0;
    bool Flags = false;  // with a Flags group: completed, suspended, 12.5 outstanding
  };
  TMasterListReply& Player(const TPlayerRow& p) {
    TXMLNode* players = Group(FResult, u"Players"_qs);
    TXMLNode* node = FDoc.AddGroup(players, u"Player"_qs);
    FDoc.AddStringItem(node, u"MemberID"_qs, p.MemberID);
    FDoc.AddStringItem(node, u"Code"_qs, p.Code);
    FDoc.AddStringItem(node, u"lastname"_qs, p.LastName);
    FDoc.AddStringItem(node, u"firstname"_qs, p.FirstName);
    FDoc.AddStringItem(node, u"Country"_qs, p.Country);
    FDoc.AddIntegerItem(node, u"GenderId"_qs, p.Gender);
    FDoc.AddDateTimeItem(node, u"dob"_qs, p.Dob);
    if (p.Flags) {
      TXMLNode* flags = FDoc.AddGroup(node, u"Flags"_qs);
      FDoc.AddBooleanItem(flags, u"MembershipRegistrationCompleted"_qs, true);
      FDoc.AddBooleanItem(flags, u"IsSuspended"_qs, true);
      FDoc.AddFloatItem(flags, u"MembershipFeesOutstandingForNonProCircuit"_qs, 12.5);
    }
    return *this;
  }
  // A ranked player in Rankings/<kind>/<list> (a country group between them for GroupRanking).
  TMasterListReply& Ranked(const QString& kind, const QString& list, const QString& player, int32_t rank,
                           double points = 0, const QString& country = {}) {
    TXMLNode* parent = Group(Group(Group(FResult, u"Rankings"_qs), kind), list);
    if (!country.isNull()) {
      TXMLNode* found = nullptr;
      for (int i = 0; i < parent->Nodes().Count(); ++i)
        if (parent->Nodes().GetItem(i)->AttributeAsString(u"ID") == country)
          found = parent->Nodes().GetItem(i);
      parent = found ? found : FDoc.AddGroup(parent, country);
    }
    TXMLNode* node = FDoc.AddGroup(parent, u"Rank"_qs);
    FDoc.AddStringItem(node, u"Player"_qs, player);
    FDoc.AddIntegerItem(node, u"Rank"_qs, rank);
    if (points != 0)
      FDoc.AddFloatItem(node, u"Points"_qs, points);
    return *this;
  }
  QString Text() const {
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KORVELXML VERSION=\"1.0\">"_qs + FResult->AsString() +
           u"</KORVELXML>"_qs;
  }

 private:
  TXMLNode* Group(TXMLNode* parent, const QString& id) {
    TXMLNode* group = FDoc.GetGroup(parent, id);
    return group ? group : FDoc.AddGroup(parent, id);
  }
  TKorvelXml FDoc;
  TXMLNode* FResult;
};


class MasterListDownloadTest : public ::testing::Test {
 protected:
  MasterListDownloadTest() {
    AddDefaultCountry(T, 1, u"Netherlands"_qs, u"NL"_qs, u"NED"_qs, u"NL"_qs);
    AddDefaultCountry(T, 2, u"Belgium"_qs, u"BE"_qs, u"BEL"_qs, u"BE"_qs);
    SetSyncServer(Server.Url(QString()));
  }
  ~MasterListDownloadTest() override { SetSyncServer(QString()); }

  int32_t Download(bool replace = false, TFormProgress* progress = nullptr) {
    TMasterListDownload download(DB, T, UI);
    download.SiteCode = u"SITE-7"_qs;
    download.UseRankingCategories = UseCategories;
    download.ReplaceList = replace;
    download.Transport = &Transport;
    download.Progress = progress;
    const int32_t result = download.DownloadMasterList();
    Cancelled = download.Cancelled();
    return result;
  }
  std::vector<std::string> Rows(const char* sql) { return File.Rows(sql); }

  TScopedProgramContext Context;
  TMasterListFile File;
  TPlayerDatabase& DB = File.DB;
  TTournament T;
  TScriptedUserInterface UI;
  QString ReplyText;
  std::function<TLoopbackReply()> Answer = [this] { return TLoopbackReply::Ok("text/xml", ReplyText.toUtf8()); };
  TLoopbackHttpServer Server{[this](const TLoopbackRequest&) { return Answer(); }};
  THttpSyncTransport Transport;
  bool UseCategories = false;
  bool Cancelled = false;
};

void TwoPlayersAndOneWithoutMemberID(TMasterListReply& reply) {
  reply.Player({u"M1"_qs, u"P1"_qs, u"O'Brien"_qs, u"Ann"_qs, u"NL"_qs, 2, EncodeDate(2010, 5, 1), true})
      .Player({QString(), u"P2"_qs, u"Nobody"_qs, u"No"_qs, u"NL"_qs, 1, 0, false})
      .Player({u"M3"_qs, u"P\"3"_qs, u"Smit"_qs, u"Bo"_qs, u"XX"_qs, 1, 0, false});
}

QString TwoPlayersAndOneWithoutMemberID() {
  TMasterListReply reply;
  TwoPlayersAndOneWithoutMemberID(reply);
  return reply.Text();
}

}  // namespace

TEST_F(MasterListDownloadTest, StoresThePlayersAndSendsTheSiteCode) {
  ReplyText = TwoPlayersAndOneWithoutMemberID();
  ASSERT_EQ(Download(), syncOk);
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();

  ASSERT_EQ(Server.Requests().size(), 1u);
  const QString sent = QString::fromUtf8(Server.Requests()[0].Body);
  EXPECT_TRUE(sent.contains(u"GETMASTERLIST"_qs));
  EXPECT_TRUE(sent.contains(u"SITE-7"_qs));

  // No member ID: not stored. An unknown country code: NULL. The flags group's values.
  EXPECT_EQ(Rows("SELECT memberid, playerid, name, firstname, country, gender, date(dob + 2415018.5), "
                 "membershipcompleted, suspended, hasqvaccount, onsiteiosfee FROM players ORDER BY id"),
            (std::vector<std::string>{"M1|P1|O'Brien|Ann|NED|2|2010-05-01|1|1|0|125000",
                                      "M3|P\"3|Smit|Bo|-|1|1899-12-30|0|0|0|0"}));
}

TEST_F(MasterListDownloadTest, RankingsGoToTheirColumnsByPlayerID) {
  TMasterListReply reply;
  TwoPlayersAndOneWithoutMemberID(reply);
  reply.Ranked(u"AcceptRanking"_qs, u"GU14"_qs, u"P1"_qs, 3)
      .Ranked(u"AcceptRanking"_qs, u"BU16"_qs, u"P\"3"_qs, 7)
      .Ranked(u"SeedRanking"_qs, u"GU14"_qs, u"P1"_qs, 4)
      .Ranked(u"SeedRanking"_qs, u"BU16"_qs, u"P\"3"_qs, 8)
      // The player without member ID was not stored: his rank changes nothing.
      .Ranked(u"SeedRanking"_qs, u"BU14"_qs, u"P2"_qs, 1)
      .Ranked(u"GroupRanking"_qs, u"GU12"_qs, u"P1"_qs, 2, 0, u"NL"_qs)
      .Ranked(u"GroupRanking"_qs, u"BU12"_qs, u"P\"3"_qs, 5, 0, QString(u""_qs));
  ReplyText = reply.Text();
  ASSERT_EQ(Download(), syncOk);
  EXPECT_EQ(Rows("SELECT playerid, mlv14acceptranking, mlv16acceptranking, mlv14seedranking, mlv16seedranking, "
                 "nationalranking, rankingcountry FROM players ORDER BY id"),
            (std::vector<std::string>{"P1|3|-|4|-|2|NL", "P\"3|-|7|-|8|-|-"}));
  EXPECT_EQ(Rows("SELECT count(*) FROM players"), std::vector<std::string>{"2"});
  EXPECT_TRUE(Rows("SELECT * FROM rankingentry").empty());
}

TEST_F(MasterListDownloadTest, AReplyWithoutRankingsStoresOnlyThePlayers) {
  ReplyText = TwoPlayersAndOneWithoutMemberID();
  ASSERT_EQ(Download(), syncOk);
  EXPECT_EQ(Rows("SELECT count(*) FROM players WHERE mlv14seedranking IS NOT NULL OR nationalranking IS NOT NULL"),
            std::vector<std::string>{"0"});
}

TEST_F(MasterListDownloadTest, SeedingByCategoriesReusesTheCategoryOnASecondDownload) {
  UseCategories = true;
  TMasterListReply reply;
  TwoPlayersAndOneWithoutMemberID(reply);
  reply.Ranked(u"SeedRanking"_qs, u"BU14"_qs, u"P\"3"_qs, 1, 310.5).Ranked(u"SeedRanking"_qs, u"GU16"_qs, u"P1"_qs, 2, 99);
  ReplyText = reply.Text();
  ASSERT_EQ(Download(), syncOk);
  ASSERT_EQ(Download(), syncOk);
  EXPECT_EQ(Rows("SELECT name, gender, gametype, minage, maxage, rankingtype, edition FROM rankingcategory ORDER BY id"),
            (std::vector<std::string>{"BS 14|1|1|0|14|0|0", "GS 16|2|1|0|16|0|0"}));
  EXPECT_EQ(Rows("SELECT c.name, e.playerid, e.rank, e.points FROM rankingentry e JOIN rankingcategory c ON "
                 "c.id = e.rankingcategory ORDER BY e.id"),
            (std::vector<std::string>{"BS 14|P\"3|1|3105000", "GS 16|P1|2|990000", "BS 14|P\"3|1|3105000",
                                      "GS 16|P1|2|990000"}));
  // Without emptying, the players are there twice; the seeding columns stay empty.
  EXPECT_EQ(Rows("SELECT count(*), count(mlv14seedranking) FROM players"), std::vector<std::string>{"4|0"});
}

TEST_F(MasterListDownloadTest, AFailedRequestShowsItsErrorAndKeepsTheOldList) {
  ReplyText = TwoPlayersAndOneWithoutMemberID();
  ASSERT_EQ(Download(), syncOk);
  const struct {
    const char* name;
    TLoopbackReply reply;
  } failures[] = {
      {"the platform refuses",
       TLoopbackReply::Ok("text/xml", "<?xml version=\"1.0\"?><KORVELXML><GROUP ID=\"Error\"><ITEM ID=\"ID\" "
                                      "TYPE=\"Integer\">3001</ITEM><ITEM ID=\"Message\" TYPE=\"String\">Unknown "
                                      "site</ITEM></GROUP></KORVELXML>")},
      {"the server fails", TLoopbackReply::WithStatus(500, "Internal Server Error", "text/plain", "down")},
      {"the connection closes", TLoopbackReply::CloseAtOnce()},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.name);
    UI.Messages.clear();
    Answer = [&f] { return f.reply; };
    EXPECT_NE(Download(/*replace*/ true), syncOk);
    ASSERT_EQ(UI.Messages.size(), 1);
    EXPECT_TRUE(UI.Messages[0].startsWith(u"Error"_qs)) << UI.Messages[0].toStdString();
    EXPECT_EQ(Rows("SELECT memberid FROM players ORDER BY id"), (std::vector<std::string>{"M1", "M3"}));
  }
}

TEST_F(MasterListDownloadTest, TheReplacingRunEmptiesTheListOnlyWhenItStores) {
  ReplyText = TwoPlayersAndOneWithoutMemberID();
  ASSERT_EQ(Download(), syncOk);
  DB.Connection().exec("INSERT INTO playerzrp (playerid, singlespoints) VALUES ('P1', 10)");
  TMasterListReply second;
  second.Player({u"M9"_qs, u"P9"_qs, u"New"_qs, u"Nina"_qs, u"BE"_qs, 2, 0, false});
  ReplyText = second.Text();
  ASSERT_EQ(Download(/*replace*/ true), syncOk);
  EXPECT_EQ(Rows("SELECT memberid, country FROM players"), std::vector<std::string>{"M9|BEL"});
  EXPECT_TRUE(Rows("SELECT * FROM playerzrp").empty());
}

TEST_F(MasterListDownloadTest, CancelDuringThePlayersTakesThemBackAndEndsTheDownload) {
  ReplyText = TwoPlayersAndOneWithoutMemberID();
  ASSERT_EQ(Download(), syncOk);
  TMasterListReply big;
  for (int i = 0; i < 250; ++i)
    big.Player({u"N%1"_qs.arg(i), u"Q%1"_qs.arg(i), u"Name"_qs, u"First"_qs, u"NL"_qs, 1, 0, false});
  big.Ranked(u"SeedRanking"_qs, u"BU14"_qs, u"P1"_qs, 1);
  ReplyText = big.Text();
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replacing" : "adding");
    TFormProgress progress;
    TCancelAtRow cancel(progress, 100);
    progress.SetView(&cancel);
    progress.AddTask(u"Import Master List"_qs);
    progress.BeginFirstTask();
    ASSERT_EQ(Download(replace, &progress), syncOk);
    EXPECT_TRUE(Cancelled);
    EXPECT_EQ(Rows("SELECT memberid, mlv14seedranking FROM players ORDER BY id"),
              (std::vector<std::string>{"M1|-", "M3|-"}));
    progress.SetView(nullptr);
  }
}

TEST_F(MasterListDownloadTest, RankingCategoriesOfTheTournamentAreAddedOnce) {
  const struct {
    const char* name;
    int32_t gender, gameType, minAge, maxAge;
  } categories[] = {{"MS 45", 1, 1, 45, 0}, {"WD \"Open\" 's", 2, 2, 0, 0}};
  for (const auto& c : categories) {
    TRankingCategory* category = T.RankingCategories().Add();
    category->Name = QString::fromUtf8(c.name);
    category->Gender = c.gender;
    category->GameType = c.gameType;
    category->MinAge = c.minAge;
    category->MaxAge = c.maxAge;
  }
  TMasterListDownload download(DB, T, UI);
  download.InitMasterListRankingCategories();
  download.InitMasterListRankingCategories();
  EXPECT_EQ(Rows("SELECT name, gender, gametype, minage, maxage, rankingtype, edition FROM rankingcategory ORDER BY id"),
            (std::vector<std::string>{"MS 45|1|1|45|0|0|0", "WD \"Open\" 's|2|2|0|0|0|0"}));
}

TEST_F(MasterListDownloadTest, TheDatabaseHasItsLookUpIndexes) {
  EXPECT_EQ(Rows("SELECT tbl_name || '.' || name FROM sqlite_master WHERE type = 'index' AND name IN "
                 "('ix_players_memberid', 'ix_players_playerid', 'ix_playerzrp_playerid', "
                 "'ix_rankingentry_playerid') ORDER BY name"),
            (std::vector<std::string>{"players.ix_players_memberid", "players.ix_players_playerid",
                                      "playerzrp.ix_playerzrp_playerid", "rankingentry.ix_rankingentry_playerid"}));
}
