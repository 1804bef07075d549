#include "storage/playerwriter.h"
#include "foundation/programcontext.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "model/vocabulary/organization.h"
#include "storage/playercolumns.h"
#include "storagefixture.h"

#include <SQLiteCpp/Database.h>

namespace {
QString Joined(const std::vector<const char*>& names) {
  QStringList list;
  for (const char* name : names)
    list << QLatin1String(name);
  return list.join(QLatin1Char(','));
}

TEST(PlayerListColumnsTest, SetsByListTypeAndOrganization) {
  struct TCase {
    const char* Name;
    TPlayerListType Type;
    int Organization;
    bool AsianNames, ParaClasses;
    const char* Expected;  // the whole set, or "*" for every model column
  } cases[] = {
      {"validate, plain", pltValidate, 1, false, false,
       "name,firstname,middlename,memberid,foreignid,dob,gender,country,validationflags,concurrency,club,"
       "county,"
       "address,address2,address3,postalcode,city,state,phone,office,mobile,email,validated"},
      {"validate, every condition", pltValidate, 41, true, true,
       "name,firstname,middlename,memberid,foreignid,dob,gender,country,validationflags,concurrency,"
       "haszqaccount,"
       "membershipcompleted,kxadobtained,onsiteiosfee,asianname,paraclass,paraclassstatus,club,county,"
       "address,"
       "address2,address3,postalcode,city,state,phone,office,mobile,email,validated"},
      {"import, para classes only", pltImport, 1, false, true,
       "memberid,foreignid,name,firstname,middlename,dob,gender,address,address2,address3,postalcode,city,"
       "state,"
       "country,phone,office,mobile,email,memo,backnr,club,county,ranking1,ranking2,ranking3,points1,points2,"
       "points3,"
       "entrydate,bankaccount,bankaccountname,entryweight,discount,validated,validationflags,qorflagshandled,"
       "paraclass,paraclassstatus"},
      {"ranking", pltRanking, 1, true, true,
       "ranking1,ranking2,ranking3,points1,points2,points3,ranking12,ranking14,ranking16,ranking18,ranking35,"
       "ranking40,ranking45,ranking50,ranking55,ranking60,ranking65,ranking70,ranking75,ranking80"},
      {"player database, organization 52", pltValidateDB, 52, false, false,
       "ranking1,ranking2,rankingstatus,dtbrlj,dtbrlu,dtbrla,dtbrls,dtbrgjuak,dtbrgsen,numwins,nummatches"},
      {"player database, other organization", pltValidateDB, 51, false, false, ""},
      {"check-in", pltCheckIn, 1, false, false, "checkedin"},
      {"weigh-in", pltWeightCheck, 1, false, false, "weightchecked"},
      {"unassigned type", pltComplete, 1, false, false, "*"},
      {"unassigned type", pltKNLTBCheck, 1, false, false, "*"},
  };
  QStringList all;
  // A team's own columns are written by the team's save only.
  for (const TPlayerTableColumn& column : PlayerColumns())
    if (column.Group != TPlayerGroup::Unused && column.Group != TPlayerGroup::Team)
      all << QLatin1String(column.Name);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScopedProgramContext context;
    context->Organization = c.Organization;
    const TOrganizationProfile saved = OrganizationProfile();
    OrganizationProfile().UseAsianNames = c.AsianNames;
    OrganizationProfile().UseParaClasses = c.ParaClasses;
    const QString expected =
        qstrcmp(c.Expected, "*") == 0 ? all.join(QLatin1Char(',')) : QLatin1String(c.Expected);
    EXPECT_EQ(Joined(PlayerListColumns(c.Type)), expected);
    OrganizationProfile() = saved;
  }
  EXPECT_EQ(all.size(), 141);
  EXPECT_EQ(Joined(PlayerListColumns((1u << pltCheckIn) | (1u << pltWeightCheck))),
            QStringLiteral("checkedin,weightchecked"));
}

class PlayerWriterTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    FDM->ConnectDB(FTournament);
    FDM->InstallTransactionHooks(FTournament);
  }
  std::string Get(const char* sql) { return FDM->Connection().execAndGet(sql).getString(); }
  TPlayer* NewPlayer(const QString& name) {
    TPlayer* player = FTournament.Players().Add();
    player->LastName = name;
    return player;
  }
  void Commit(TPlayerListType type, const std::vector<TPlayer*>& players) {
    TKorvelTransaction& queue = FTournament.Transaction();
    queue.BeginTransaction();
    queue.SetPlayerListType(type);
    for (TPlayer* player : players)
      player->Save();
    queue.Commit();
  }

  TTournament FTournament;
};

TEST_F(PlayerWriterTest, NewPlayersAreInsertedWithTheFullSetAndGetIds) {
  TScopedProgramContext context;
  context->Edition = 2;  // the federation set lacks checkedin: the list type adds it
  TPlayer* player = NewPlayer(QStringLiteral("Checked"));
  player->CheckedIn = true;
  player->Email = QString(300, QLatin1Char('e'));
  Commit(pltCheckIn, {player});
  ASSERT_GT(player->ID(), 0);
  EXPECT_EQ(Get("SELECT name || ' ' || checkedin || ' ' || length(email) FROM player"), "Checked 1 255");
}

TEST_F(PlayerWriterTest, UpdatesWriteOnlyTheListTypesColumns) {
  TScopedProgramContext context;
  context->Organization = 1;
  context->Edition = 0;
  TClub* club = FTournament.Clubs().Add();
  club->SetID(4);
  TPlayer* player = NewPlayer(QStringLiteral("Stored"));
  player->SetClub(club);
  player->Save();  // at once, outside the bulk change
  player->LastName = QStringLiteral("Changed");
  player->CheckedIn = true;
  player->Ranking1 = 5;
  Commit(pltCheckIn, {player});
  EXPECT_EQ(Get("SELECT name || ' ' || checkedin || ' ' || ifnull(ranking1, 'null') FROM player"),
            "Stored 1 null");
  Commit(pltValidateDB, {player});  // empty set outside organization 52: nothing written
  EXPECT_EQ(Get("SELECT ifnull(ranking1, 'null') FROM player"), "null");
  Commit(pltRanking, {player});
  EXPECT_EQ(Get("SELECT ranking1 || ' ' || club FROM player"), "5 4");
  player->SetClub(nullptr);
  Commit(pltValidate, {player});
  EXPECT_EQ(Get("SELECT name || ' ' || typeof(club) FROM player"), "Changed null");
}

TEST_F(PlayerWriterTest, MoneyGoesAsTenThousandths) {
  TScopedProgramContext context;
  context->Edition = 0;
  TPlayer* player = NewPlayer(QStringLiteral("Payer"));
  player->Save();
  player->Discount = Currency::Parse(QStringLiteral("2.5"));
  Commit(pltImport, {player});
  EXPECT_EQ(Get("SELECT typeof(discount) || ' ' || discount FROM player"), "integer 25000");
}
}  // namespace
