#include "storage/playertable.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "storagefixture.h"
#include "tests/support/fakes.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {
class PlayerTableTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    FDM->ConnectDB(FTournament);
  }
  int64_t Changes() { return FDM->Connection().execAndGet("SELECT total_changes()").getInt64(); }
  std::string Get(const char* sql) { return FDM->Connection().execAndGet(sql).getString(); }
  TPlayer* NewPlayer() {
    TPlayer* player = FTournament.Players().Add();
    player->LastName = QStringLiteral("Smith");
    player->FirstName = QStringLiteral("Ann");
    return player;
  }

  TTournament FTournament;
};

TEST_F(PlayerTableTest, SaveInsertsResavesWithoutWritingAndDeletes) {
  TPlayer* player = NewPlayer();
  player->Save();
  ASSERT_GT(player->ID(), 0);
  EXPECT_EQ(Get("SELECT name || ' ' || firstname FROM player"), "Smith Ann");
  const int64_t before = Changes();
  player->Save();
  EXPECT_EQ(Changes(), before);  // nothing changed, nothing written
  player->Ranking1 = 7;
  player->Save();
  EXPECT_EQ(Changes(), before + 1);
  EXPECT_EQ(Get("SELECT count(*) FROM player"), "1");
  player->Delete();
  EXPECT_EQ(Get("SELECT count(*) FROM player"), "0");
}

TEST_F(PlayerTableTest, EmptyValuesLeaveNullAndReferencesGoNull) {
  TScopedProgramContext context;
  context->Edition = 0;
  TClub* club = FTournament.Clubs().Add();
  club->SetID(5);
  TPlayer* player = NewPlayer();
  player->SetClub(club);
  player->Save();
  EXPECT_EQ(Get("SELECT typeof(email) || typeof(ranking2) || typeof(validated) || typeof(dob) FROM player"),
            "nullnullnullnull");
  EXPECT_EQ(Get("SELECT club FROM player"), "5");
  player->SetClub(nullptr);
  player->Email = QStringLiteral("a@b.c");
  player->Save();
  EXPECT_EQ(Get("SELECT typeof(club) FROM player"), "null");
  player->Email.clear();
  player->Save();
  EXPECT_EQ(Get("SELECT quote(email) FROM player"), "''");  // over a value, the empty text is stored
}

TEST_F(PlayerTableTest, MoneyIsStoredExactlyAndTextsAreCut) {
  TPlayer* player = NewPlayer();
  player->TotalPrizeMoneyPaid = Currency::Parse(QStringLiteral("1234.5678"));
  player->Memo = QString(1000, QLatin1Char('m'));
  player->Email = QString(300, QLatin1Char('e'));
  player->Save();
  EXPECT_EQ(Get("SELECT typeof(totalpaid) || ' ' || totalpaid FROM player"), "integer 12345678");
  EXPECT_EQ(Get("SELECT length(memo) || ' ' || length(email) FROM player"), "1000 255");
  const int64_t before = Changes();
  player->Save();  // the stored cut text differs from the full one: written again, same result
  EXPECT_EQ(Get("SELECT length(email) FROM player"), "255");
  EXPECT_EQ(Changes(), before + 1);
}

TEST_F(PlayerTableTest, ARowThatWentIsInsertedAgainWithANewId) {
  TPlayer* player = NewPlayer();
  player->Save();
  const int32_t first = player->ID();
  FDM->Connection().exec("DELETE FROM player");
  player->Save();
  EXPECT_GT(player->ID(), first);
  EXPECT_EQ(Get("SELECT count(*) FROM player"), "1");
}

TEST_F(PlayerTableTest, EachEditionWritesOnlyItsOwnGroup) {
  TPlayer* player = NewPlayer();
  player->Ranking12 = 3;      // general group
  player->AcceptRanking = 9;  // federation group
  for (int edition : {0, 2}) {
    TScopedProgramContext context;
    context->Edition = edition;
    player->Save();
  }
  EXPECT_EQ(Get("SELECT ranking12 || ' ' || acceptranking FROM player"), "3 9");
  player->Ranking12 = 4;
  player->AcceptRanking = 10;
  {
    TScopedProgramContext context;
    context->Edition = 2;
    player->Save();
  }
  EXPECT_EQ(Get("SELECT ranking12 || ' ' || acceptranking FROM player"), "3 10");
}

TEST_F(PlayerTableTest, DeleteWithIdZeroDoesNothing) {
  TPlayer* saved = NewPlayer();
  saved->Save();
  TPlayer unsaved(nullptr);
  DeletePlayerRecord(*FDM, &unsaved);
  EXPECT_EQ(Get("SELECT count(*) FROM player"), "1");
}

TEST_F(PlayerTableTest, LoadReadsEveryRowAndResolvesReferences) {
  TScopedProgramContext context;
  context->Edition = 0;
  TCountry* country = FTournament.Countries().Add();
  country->SetID(31);
  TPlayer* player = NewPlayer();
  player->LastName = QStringLiteral("  Jones ");
  player->MemberID = QStringLiteral("M1");
  player->Country = country;
  player->Discount = Currency::FromInt(3);
  player->Save();
  FDM->Connection().exec("UPDATE player SET county = 99");  // a county that does not exist
  QFile picture(Path(QStringLiteral("M1.jpg")));
  ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
  picture.write(QByteArray(100, 'j'));
  picture.close();

  TTournament loaded;
  loaded.Countries().Add()->SetID(31);
  loaded.PictureDir = FDir.path() + QLatin1Char('/');
  LoadPlayers(*FDM, loaded);
  ASSERT_EQ(loaded.Players().Count(), 1);
  TPlayer* read = loaded.Players()[0];
  EXPECT_EQ(read->ID(), player->ID());
  EXPECT_EQ(read->LastName, QStringLiteral("Jones"));
  EXPECT_EQ(read->Country, loaded.Countries()[0]);
  EXPECT_EQ(read->County, nullptr);
  EXPECT_EQ(read->Discount.Raw(), 30000);
  EXPECT_EQ(read->Picture.size(), 100);
  EXPECT_EQ(loaded.PlayersList().Count(), 1);
}

// Rows another writer stored come in as typed ones would: names through the tournament's
// current name formats, a date of birth in a year after this one a century earlier.
TEST_F(PlayerTableTest, NamesAndDatesOfBirthLoadThroughTheirSetters) {
  const struct {
    const char* Name;
    int32_t LastNameFormat, FirstNameFormat;
    const char *Last, *First, *Middle, *Member;
    TDateTime Now, DateOfBirth;
    const char *ExpectedLast, *ExpectedFirst;
    TDateTime Expected;
  } cases[] = {
      {"as typed, blanks and control characters cut", 0, 0, "  van dijk\t", " anna maria ", " de\r", " M7 ",
       EncodeDate(2026, 3, 1), EncodeDate(1990, 4, 2), "van dijk", "anna maria", EncodeDate(1990, 4, 2)},
      {"capitalised words", 1, 1, "van dijk", "anna maria", "", "", EncodeDate(2026, 3, 1), 0, "Van Dijk",
       "Anna Maria", 0},
      {"upper-case last name", 2, 0, "van dijk", "anna", "", "", EncodeDate(2026, 3, 1), 0, "VAN DIJK",
       "anna", 0},
      {"a later year moves back a century", 0, 0, "A", "B", "", "", EncodeDate(2026, 3, 1),
       EncodeDate(2050, 5, 1), "A", "B", EncodeDate(1950, 5, 1)},
      {"this year stays", 0, 0, "A", "B", "", "", EncodeDate(2026, 3, 1), EncodeDate(2026, 12, 31), "A", "B",
       EncodeDate(2026, 12, 31)},
      {"29 February of a century without it", 0, 0, "A", "B", "", "", EncodeDate(1999, 6, 1),
       EncodeDate(2000, 2, 29), "A", "B", EncodeDate(1900, 2, 28)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeClock clock(c.Now);
    TScopedProgramContext context;
    context->Clock = &clock;
    FDM->Connection().exec("DELETE FROM player");
    SQLite::Statement insert(FDM->Connection(),
                             "INSERT INTO player (id, name, firstname, middlename, memberid, dob) "
                             "VALUES (4, ?, ?, ?, ?, ?)");
    insert.bind(1, c.Last);
    insert.bind(2, c.First);
    insert.bind(3, c.Middle);
    insert.bind(4, c.Member);
    insert.bind(5, c.DateOfBirth);
    insert.exec();

    TTournament loaded;
    loaded.LastNameFormat = c.LastNameFormat;
    loaded.FirstNameFormat = c.FirstNameFormat;
    LoadPlayers(*FDM, loaded);
    ASSERT_EQ(loaded.Players().Count(), 1);
    const TPlayer* read = loaded.Players()[0];
    EXPECT_EQ(read->LastName, QString::fromUtf8(c.ExpectedLast));
    EXPECT_EQ(read->FirstName, QString::fromUtf8(c.ExpectedFirst));
    EXPECT_EQ(read->MiddleName, QString::fromUtf8(c.Middle).trimmed());
    EXPECT_EQ(read->MemberID, QString::fromUtf8(c.Member).trimmed());
    EXPECT_EQ(read->DateOfBirth, c.Expected);
    // Reading changed nothing in the row.
    EXPECT_EQ(Get("SELECT name FROM player"), c.Last);
  }
}

TEST_F(PlayerTableTest, PicturesOfTheLimitSizeAreNotLoaded) {
  for (int64_t size : {MaxPlayerPictureSize - 1, MaxPlayerPictureSize}) {
    QFile file(Path(QStringLiteral("P7.jpg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'p'));
    file.close();
    TPlayer player(nullptr);
    player.MemberID = QStringLiteral(" P7 ");
    LoadPlayerPicture(&player, FDir.path() + QLatin1Char('/'));
    EXPECT_EQ(player.Picture.size(), size < MaxPlayerPictureSize ? size : 0) << size;
  }
  TPlayer escaping(nullptr);
  escaping.MemberID = QStringLiteral("../P7");
  LoadPlayerPicture(&escaping, FDir.path() + QStringLiteral("/sub/"));
  EXPECT_TRUE(escaping.Picture.isEmpty());
}
}  // namespace
