#include "storage/clubtables.h"

#include "model/kernel/korveltransaction.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/district.h"
#include "storagefixture.h"

namespace {
class ClubTablesTest : public TableStorageTest {
 protected:
  void Load(TTournament& t) {
    InitDefaultCountries(t);
    LoadDistricts(*FDM, t);
    LoadClubs(*FDM, t);
  }
  std::string Get(const std::string& sql) { return FDM->Connection().execAndGet(sql).getString(); }
  void Exec(const std::string& sql) { FDM->Connection().exec(sql); }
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
