#include "storage/clubtables.h"

#include "foundation/programcontext.h"
#include "model/kernel/korveltransaction.h"
#include "model/matches/match.h"
#include "model/matches/matchofficial.h"
#include "model/matches/official.h"
#include "model/matches/officialfunction.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/district.h"
#include "storagefixture.h"
#include "tests/support/fakes.h"

namespace {
class ClubTablesTest : public TableStorageTest {
 protected:
  void Load(TTournament& t) {
    InitDefaultCountries(t);
    LoadDistricts(*FDM, t);
    LoadClubs(*FDM, t);
  }
};

TEST_F(ClubTablesTest, ClubsAndDistrictsComeBack) {
  InitDefaultCountries(FTournament);
  TDistrict* north = FTournament.Districts().Add();
  north->Name = QStringLiteral("North");
  north->Code = QStringLiteral("N");
  north->Abbreviation = QStringLiteral("No");
  north->Save();
  TClub* club = FTournament.Clubs().Add();
  club->Name = QStringLiteral("TC Park");
  club->ClubID = QStringLiteral("0042");
  club->SetDistrict(north);
  club->Abbreviation = QStringLiteral("TCP");
  club->Contact = QStringLiteral("Ann");
  club->Address = QStringLiteral("Lane 1");
  club->Address2 = QStringLiteral("Block B");
  club->Address3 = QStringLiteral("Floor 2");
  club->PostalCode = QStringLiteral("1234");
  club->City = QStringLiteral("Town");
  club->State = QStringLiteral("NH");
  club->Country = FTournament.Countries()[5];
  club->Phone = QStringLiteral("1");
  club->Mobile = QStringLiteral("2");
  club->Fax = QStringLiteral("3");
  club->Email = QStringLiteral("c@d.e");
  club->Website = QStringLiteral("w");
  club->Memo = QString(500, QLatin1Char('m'));
  club->Save();
  TClub* plain = FTournament.Clubs().Add();
  plain->Name = QStringLiteral("Plain");
  plain->Save();
  EXPECT_EQ(
      Get("SELECT coalesce(district, 'null') || '/' || coalesce(countryid, 'null') FROM club WHERE id = " +
          std::to_string(plain->ID())),
      "null/null");
  const QStringList before = {Dump("district"), Dump("club")};
  auto loaded = Reloaded();
  Load(*loaded);
  TClub* lclub = loaded->Clubs().ItemByID(club->ID());
  ASSERT_TRUE(lclub);
  EXPECT_EQ(lclub->District(), loaded->Districts()[0]);
  EXPECT_TRUE(loaded->Districts()[0]->Clubs().Contains(lclub));
  EXPECT_EQ(lclub->Country, loaded->Countries().ItemByID(club->Country->ID()));
  EXPECT_EQ(lclub->Memo.size(), 500);
  EXPECT_EQ(loaded->Clubs().ItemByID(plain->ID())->District(), nullptr);
  for (TDistrict* item : loaded->Districts())
    item->Save();
  for (TClub* item : loaded->Clubs())
    item->Save();
  EXPECT_EQ((QStringList{Dump("district"), Dump("club")}), before);
}

TEST_F(ClubTablesTest, AClubOfAGoneDistrictIsInNoDistrictsList) {
  Exec("INSERT INTO district (id, name) VALUES (1, 'D')");
  Exec("INSERT INTO club (id, name, district) VALUES (1, 'C', 9)");
  auto loaded = Reloaded();
  Load(*loaded);
  EXPECT_EQ(loaded->Clubs()[0]->District(), nullptr);
  EXPECT_TRUE(loaded->Districts()[0]->Clubs().IsEmpty());
}

TEST_F(ClubTablesTest, BulkInsertsEveryColumnAndUpdatesNameAndCodeOnly) {
  TClub* stored = FTournament.Clubs().Add();
  stored->Name = QStringLiteral("Old");
  stored->City = QStringLiteral("Town");
  stored->Save();
  TKorvelTransaction& queue = FTournament.Transaction();
  queue.BeginTransaction();
  stored->Name = QStringLiteral("Renamed");
  stored->ClubID = QStringLiteral("77");
  stored->City = QStringLiteral("not written");
  stored->Save();
  TClub* added = FTournament.Clubs().Add();
  added->Name = QStringLiteral("New");
  added->ClubID = QStringLiteral("78");
  added->City = QStringLiteral("Village");
  added->Memo = QStringLiteral("memo");
  added->Save();
  queue.Commit();
  ASSERT_GT(added->ID(), 0);
  EXPECT_EQ(
      Get("SELECT name || '/' || clubid || '/' || city FROM club WHERE id = " + std::to_string(stored->ID())),
      "Renamed/77/Town");
  EXPECT_EQ(Get("SELECT name || '/' || clubid || '/' || city || '/' || memo FROM club WHERE id = " +
                std::to_string(added->ID())),
            "New/78/Village/memo");
}

TEST_F(ClubTablesTest, DeletingAnUnsavedClubRemovesNothing) {
  Exec("INSERT INTO club (id, name) VALUES (1, 'kept')");
  TClub* unsaved = FTournament.Clubs().Add();
  unsaved->Delete();
  EXPECT_EQ(Count("club"), 1);
}
}  // namespace

namespace {
class OfficialTablesTest : public ClubTablesTest {};

TEST_F(OfficialTablesTest, OfficialsComeBackWithTheirAssignments) {
  TScopedProgramContext context;
  TFakeClock clock(45600.5);
  context->Clock = &clock;
  InitDefaultCountries(FTournament);
  TClub* club = FTournament.Clubs().Add();
  club->Name = QStringLiteral("TC");
  club->Save();
  TOfficial* official = FTournament.Officials().Add();
  official->Name = QStringLiteral("Berg");
  official->FirstName = QStringLiteral("Anna");
  official->MiddleName = QStringLiteral("M");
  official->HasAsianName = true;
  official->PhoneHome = QStringLiteral("111");
  official->PhoneOffice = QStringLiteral("222");
  official->Mobile = QStringLiteral("333");
  official->Email = QStringLiteral("a@b.c");
  official->Country = FTournament.Countries()[2];
  official->Club = club;
  official->State = QStringLiteral("NH");
  official->Certification = 2;
  official->SetStartDate(45500);
  official->SetEndDate(45507);
  official->QORfunction = 9;
  official->Remarks = QStringLiteral("ok");
  official->WorkedQualies = true;
  official->Evaluation = true;
  official->ChairUmpireCertification = 1;
  official->ChiefUmpireCertification = 3;
  official->RefereeCertification = 2;
  official->OfficialID = QStringLiteral("QOR-7");
  official->Save();
  Exec("INSERT INTO OfficialFunction (id, name) VALUES (4, 'Line judge')");
  TMatch* match = FTournament.Matches().Add();
  match->SetID(15);  // stands for a stored match
  TMatchOfficial* assignment = FTournament.MatchOfficials().Add();
  assignment->SetMatch(match);
  assignment->SetOfficial(official);
  TOfficialfunction* function = FTournament.OfficialFunctions().Add();
  function->SetID(4);  // as the opening reads it
  assignment->OfficialFunction = function;
  assignment->Save();
  const QStringList before = {Dump("Official"), Dump("matchofficial")};

  auto loaded = Reloaded();
  TMatch* lmatch = loaded->Matches().Add();
  lmatch->SetID(15);
  Load(*loaded);
  LoadOfficials(*FDM, *loaded);
  LoadOfficialFunctions(*FDM, *loaded);
  LoadMatchOfficials(*FDM, *loaded);
  ASSERT_EQ(loaded->Officials().Count(), 1);
  TOfficial* lofficial = loaded->Officials()[0];
  EXPECT_EQ(lofficial->PhoneOffice, QStringLiteral("222"));
  EXPECT_EQ(lofficial->Mobile, QStringLiteral("333"));
  EXPECT_EQ(lofficial->Club, loaded->Clubs()[0]);
  EXPECT_EQ(lofficial->StartDate(), 45500);
  ASSERT_EQ(loaded->OfficialFunctions().Count(), 1);
  EXPECT_EQ(loaded->OfficialFunctions()[0]->Name, QStringLiteral("Line judge"));
  ASSERT_EQ(lmatch->MatchOfficials().Count(), 1);
  EXPECT_EQ(lmatch->MatchOfficials()[0]->Official(), lofficial);
  EXPECT_EQ(lmatch->MatchOfficials()[0]->OfficialFunction, loaded->OfficialFunctions()[0]);
  for (TOfficial* item : loaded->Officials())
    item->Save();
  for (TMatchOfficial* item : loaded->MatchOfficials())
    item->Save();
  EXPECT_EQ((QStringList{Dump("Official"), Dump("matchofficial")}), before);
  // Official functions are read only: no hook writes them.
  loaded->OfficialFunctions()[0]->Name = QStringLiteral("renamed");
  loaded->OfficialFunctions()[0]->Save();
  EXPECT_EQ(Get("SELECT name FROM OfficialFunction"), "Line judge");
}

TEST_F(OfficialTablesTest, ZeroWorkingDaysLoadAsToday) {
  TScopedProgramContext context;
  TFakeClock clock(45600.75);
  context->Clock = &clock;
  Exec("INSERT INTO Official (id, lastname, startdate, enddate) VALUES (1, 'zero', 0, NULL)");
  Exec("INSERT INTO Official (id, lastname, startdate, enddate) VALUES (2, 'set', 45001, 45002)");
  Exec("INSERT INTO Official (id, lastname, club, countryid) VALUES (3, 'gone', 8, 99999)");
  auto loaded = Reloaded();
  Load(*loaded);
  LoadOfficials(*FDM, *loaded);
  EXPECT_EQ(loaded->Officials().ItemByID(1)->StartDate(), 45600.0);
  EXPECT_EQ(loaded->Officials().ItemByID(1)->EndDate(), 45600.0);
  EXPECT_EQ(loaded->Officials().ItemByID(2)->EndDate(), 45002.0);
  EXPECT_EQ(loaded->Officials().ItemByID(3)->Club, nullptr);
  EXPECT_EQ(loaded->Officials().ItemByID(3)->Country, nullptr);
}

TEST_F(OfficialTablesTest, DeletingAnUnsavedOfficialRunsNoStatement) {
  Exec("INSERT INTO Official (id, lastname) VALUES (1, 'kept')");
  TOfficial* unsaved = FTournament.Officials().Add();
  // An id of 0 would be an id of no row; the statement is not even run.
  Exec("CREATE TRIGGER refuse BEFORE DELETE ON Official BEGIN SELECT RAISE(ABORT, 'refused'); END");
  EXPECT_NO_THROW(unsaved->Delete());
  EXPECT_EQ(Count("Official"), 1);
}
}  // namespace
