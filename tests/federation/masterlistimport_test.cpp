// The federation's master list, officials and ZRP ratings written into a master-list file,
// from the service's records and from the e-mailed files.
#include "federation/masterlistimport.h"

#include "federation/soapcontracts_management.h"
#include "federation/soapcontracts_ranking.h"
#include "foundation/clock.h"
#include "foundation/datetime.h"
#include "foundation/formprogress.h"
#include "foundation/programcontext.h"
#include "tests/federation/masterlistfixture.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TFixedImportClock final : public IClock {
 public:
  TDateTime Now() const override { return EncodeDate(2026, 3, 1) + 0.5; }
};


PlayerPlayStatusDataContract Status(const char* memberID, const char* familyName, int32_t gender = 1) {
  PlayerPlayStatusDataContract p;
  if (*memberID)
    p.MembershipId = QString::fromUtf8(memberID);
  if (*familyName)
    p.FamilyName = QString::fromUtf8(familyName);
  p.GivenName = QStringLiteral("Given");
  p.GenderId = gender;
  p.PublicPlayerId = QStringLiteral("F-") + QString::fromUtf8(memberID);
  return p;
}

TSoapDecimal Decimal(const char* text) {
  TSoapDecimal value;
  EXPECT_TRUE(TSoapDecimal::TryParse(QString::fromUtf8(text), value));
  return value;
}

class MasterListImportTest : public ::testing::Test {
 protected:
  MasterListImportTest() { Import.Clock = &Clock; }
  std::vector<std::string> Rows(const char* sql) { return File.Rows(sql); }

  TScopedProgramContext Context;
  TMasterListFile File;
  TScriptedUserInterface UI;
  TFixedImportClock Clock;
  TMasterListImport Import{File.DB, UI};
};

}  // namespace

TEST(CleanPhoneNumber, KeepsDigitsBracketsPlusAndMinus) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"+31 (0)20-555 12.34 ext. 7", "+31(0)20-55512347"},
      {"", ""},
      {"abc", ""},
      {"\xd9\xa3 12", "12"},  // an Arabic-Indic digit is no digit of a phone number here
  };
  for (const auto& c : cases)
    EXPECT_EQ(CleanPhoneNumber(QString::fromUtf8(c.in)).toStdString(), c.out) << c.in;
}

TEST_F(MasterListImportTest, StatusRecordsFillTheMasterList) {
  std::vector<PlayerPlayStatusDataContract> players{Status("M1", "O'Brien"), Status("", "NoMember"),
                                                    Status("M3", ""), Status("M4", "Long", 2)};
  players[0].BirthDate = TSoapDateTime{QDate(2008, 4, 30), 23 * 3600000, TSoapDateTime::TZone::Offset, -120};
  players[0].LandlineTelephoneNumber = QStringLiteral("+31 20 555 12 34 (home) x");  // 25 characters
  players[0].MobileTelephoneNumber = QStringLiteral("06 - 12 34 56 78");           // 16: kept as it is
  players[0].MembershipFeesOutstanding = Decimal("12.5");
  players[0].CurrentYearFinesOutstanding = Decimal("100");
  players[0].MembershipRegistrationCompletedFlag = true;
  players[0].SinglesWildCardAllowance = 2;
  players[0].SeniorsPlayedInPreviousWeeksWorldTeamChampsFlag = true;
  ASSERT_EQ(Import.ImportMasterList(players), TImportOutcome::Done);
  EXPECT_EQ(Rows("SELECT memberid, playerid, name, date(dob + 2415018.5), phonehome, mobile, onsiteiosfee, "
                 "historicfines, currentyearfines, minimumpayment, totalamountdue, kxadobtained, "
                 "membershipcompleted, wcusageallowancesingles, playedpreviousweek, gender, "
                 "datetime(updated + 2415018.5) FROM players ORDER BY id"),
            (std::vector<std::string>{
                // Born late on the 30th two hours west of UTC: the 1st of May in UTC.
                "M1|F-M1|O'Brien|2008-05-01|+31205551234()|06 - 12 34 56 78|125000|-|1000000|-|1125000|1|1|2|1|1|"
                "2026-03-01 12:00:00",
                // No amount at all: the amounts are NULL and the total 0.
                "M4|F-M4|Long|-|||-|-|-|-|0|0|0|0|0|2|2026-03-01 12:00:00"}));
}

TEST_F(MasterListImportTest, CancelLeavesNoPlayerOfThatGender) {
  ASSERT_EQ(Import.ImportMasterList({Status("W1", "Woman", 2), Status("M0", "Man", 1)}), TImportOutcome::Done);
  Import.ClearMasterListPlayers(1);
  std::vector<PlayerPlayStatusDataContract> men;
  for (int i = 0; i < 300; ++i)
    men.push_back(Status(("M" + std::to_string(i)).c_str(), "Man"));
  TFormProgress progress;
  TCancelAtRow cancel(progress, 200);
  progress.SetView(&cancel);
  progress.AddTask(QStringLiteral("Import Master List"));
  progress.BeginFirstTask();
  TMasterListImport import(File.DB, UI, &progress);
  EXPECT_EQ(import.ImportMasterList(men), TImportOutcome::Cancelled);
  progress.SetView(nullptr);
  EXPECT_EQ(Rows("SELECT memberid FROM players"), std::vector<std::string>{"W1"});
}

TEST_F(MasterListImportTest, TheFileNeedsOnlyTheMemberIDAndHasTheWildCardsPerDraw) {
  const QString name = File.Path("K1-PlayerList.XML");
  File.WriteUtf16File(
      name, QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n<PlayerList><players>"
                "<PlayerPlayStatusDataContractV1><MembershipId>M1</MembershipId><familyname>Zo\u00eb "
                "\"Q\"</familyname><BirthDate>2009-02-03T00:00:00</BirthDate><MembershipFeesOutstanding>1,5"
                "</MembershipFeesOutstanding><PreviousYearsFinesOutstanding>2.25</PreviousYearsFinesOutstanding>"
                "<SuspendedFlag>TRUE</SuspendedFlag><SinglesMainDrawWildCardAllowance>3"
                "</SinglesMainDrawWildCardAllowance><DoublesQualifyingDrawWildCardAllowance>1"
                "</DoublesQualifyingDrawWildCardAllowance></PlayerPlayStatusDataContractV1>"
                "<Other><MembershipId>X</MembershipId></Other>"
                "<PlayerPlayStatusDataContractV1><MembershipId>M2</MembershipId></PlayerPlayStatusDataContractV1>"
                "<PlayerPlayStatusDataContractV1><FamilyName>No id</FamilyName></PlayerPlayStatusDataContractV1>"
                "</players></PlayerList>"));
  ASSERT_EQ(Import.ImportMasterListFromFile(name), TImportOutcome::Done);
  EXPECT_EQ(Rows("SELECT memberid, name, date(dob + 2415018.5), onsiteiosfee, historicfines, currentyearfines, "
                 "totalamountdue, suspended, wcsinglesmain, wcdoublesqual FROM players ORDER BY id"),
            (std::vector<std::string>{"M1|Zo\xc3\xab \"Q\"|2009-02-03|15000|22500|0|37500|1|3|1",
                                      "M2||1899-12-30|0|0|0|0|0|0|0"}));
}

TEST_F(MasterListImportTest, AFailingFileImportIsTakenBackAndSaid) {
  const QString name = File.Path("K1-PlayerList.XML");
  File.WriteUtf16File(name, QStringLiteral("<L><Players><PlayerPlayStatusDataContractV1><MembershipId>M1"
                                           "</MembershipId></PlayerPlayStatusDataContractV1></Players></L>"));
  File.DB.Connection().exec("CREATE TRIGGER refuse BEFORE INSERT ON players BEGIN SELECT RAISE(ABORT, 'full'); END");
  TFormProgress progress;
  progress.AddTask(QStringLiteral("Import Master List"));
  progress.BeginFirstTask();
  TMasterListImport import(File.DB, UI, &progress);
  EXPECT_EQ(import.ImportMasterListFromFile(name), TImportOutcome::Failed);
  EXPECT_EQ(progress.Tasks()[0].Status, tsTaskFailed);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("full"))) << UI.Messages[0].toStdString();
  EXPECT_EQ(Rows("SELECT count(*) FROM players"), std::vector<std::string>{"0"});
}

TEST_F(MasterListImportTest, OfficialsAreAddedOrUpdatedByTheirID) {
  std::vector<OfficialDataContract> officials(3);
  officials[0].PublicOfficialId = QStringLiteral("O\"1");
  officials[0].FamilyName = QStringLiteral("Old");
  officials[1].FamilyName = QStringLiteral("Without id");
  officials[2].PublicOfficialId = QStringLiteral("O\"1");
  officials[2].FamilyName = QStringLiteral("D'Arcy");
  officials[2].RefereeCertificationId = 4;
  ASSERT_EQ(Import.ImportOfficials(officials), TImportOutcome::Done);
  const QString name = File.Path("K1-Officiallist.XML");
  File.WriteUtf16File(name, QStringLiteral("<X><officials><OfficialDataContractV1><PublicOfficialID>O2"
                                           "</PublicOfficialID><FamilyName>Filed</FamilyName><GenderId>2</GenderId>"
                                           "<ChairUmpireCertificationId>3</ChairUmpireCertificationId>"
                                           "</OfficialDataContractV1></officials></X>"));
  ASSERT_EQ(Import.ImportOfficialsFromFile(name), TImportOutcome::Done);
  EXPECT_EQ(Rows("SELECT officialid, name, gender, chairumpirecertification, refereecertification FROM officials "
                 "ORDER BY id"),
            (std::vector<std::string>{"O\"1|D'Arcy|0|0|4", "O2|Filed|2|3|0"}));
  Import.ClearMasterListOfficials();
  EXPECT_EQ(Rows("SELECT count(*) FROM officials"), std::vector<std::string>{"0"});
}

TEST_F(MasterListImportTest, ZRPRatingsSkipZero) {
  WorldRatingDataContract rating;
  auto& players = rating.WorldRatingPlayers.Edit();
  players.resize(3);
  players[0].PlayerId = QStringLiteral("P1");
  players[0].Rating = Decimal("7.25");
  players[1].PlayerId = QStringLiteral("P0");
  players[1].Rating = Decimal("0");
  players[2].PlayerId = QStringLiteral("P2");
  players[2].Rating = Decimal("3");
  ASSERT_EQ(Import.ImportZRPRatings(rating, 2), TImportOutcome::Done);
  const QString name = File.Path("K1-RankingList.XML");
  File.WriteUtf16File(name, QStringLiteral("<R><WorldRatings><W><WorldRatingPlayers>"
                                           "<P><PlayerId>F1</PlayerId><Rating>1.5</Rating></P>"
                                           "<P><PlayerId>F2</PlayerId><Rating>0</Rating></P><P><PlayerId>F4</PlayerId><Rating/></P>"
                                           "</WorldRatingPlayers></W><W><WorldRatingPlayers>"
                                           "<P><PlayerId>F3</PlayerId><Rating>2</Rating></P>"
                                           "</WorldRatingPlayers></W></WorldRatings></R>"));
  ASSERT_EQ(Import.ImportZRPFromFile(name), TImportOutcome::Done);
  EXPECT_EQ(Rows("SELECT playerid, singlespoints, doublespoints FROM playerzrp ORDER BY id"),
            (std::vector<std::string>{"P1|-|7.25", "P2|-|3.0", "F1|1.5|-", "F3|2.0|-"}));
}

TEST_F(MasterListImportTest, ARankingListFileWithoutWorldRatingsFailsItsTask) {
  const QString name = File.Path("K1-RankingList.XML");
  File.WriteUtf16File(name, QStringLiteral("<R><WorldRankings/></R>"));
  TFormProgress progress;
  progress.AddTask(QStringLiteral("Import ZRP"));
  progress.BeginFirstTask();
  TMasterListImport import(File.DB, UI, &progress);
  EXPECT_EQ(import.ImportZRPFromFile(name), TImportOutcome::Failed);
  EXPECT_EQ(progress.Tasks()[0].Status, tsTaskFailed);
}

TEST_F(MasterListImportTest, AnOlderStructureIsMadeAnewBeforeThePlayersGo) {
  File.DB.Connection().exec("DROP TABLE playerzrp");
  File.DB.Connection().exec("CREATE TABLE playerzrp (id INTEGER PRIMARY KEY, playerid INTEGER, singlespoints REAL)");
  File.DB.Connection().exec("INSERT INTO officials (officialid) VALUES ('O1')");
  File.DB.Connection().exec("INSERT INTO players (memberid, gender) VALUES ('W1', 2)");
  Import.ClearMasterListPlayers(1);
  EXPECT_EQ(Rows("SELECT type FROM pragma_table_info('playerzrp') WHERE name = 'playerid'"),
            std::vector<std::string>{"TEXT"});
  EXPECT_EQ(Rows("SELECT (SELECT count(*) FROM officials) + (SELECT count(*) FROM players)"),
            std::vector<std::string>{"0"});
}

TEST_F(MasterListImportTest, RankingsAreEmptiedTogether) {
  File.DB.Connection().exec("INSERT INTO rankingcategory (name) VALUES ('MS 45')");
  File.DB.Connection().exec("INSERT INTO rankingentry (rankingcategory, playerid) VALUES (1, 'P1')");
  File.DB.Connection().exec("INSERT INTO playerzrp (playerid) VALUES ('P1')");
  Import.ClearMasterListRankings();
  Import.ClearMasterListZRP();
  EXPECT_EQ(Rows("SELECT (SELECT count(*) FROM rankingcategory) + (SELECT count(*) FROM rankingentry) + "
                 "(SELECT count(*) FROM playerzrp)"),
            std::vector<std::string>{"0"});
}
