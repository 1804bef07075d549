#include "storage/playerdatabasecopy.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "storage/playerdatabase.h"
#include "tests/support/files/playerdatabaserows.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QTemporaryDir>

namespace {

constexpr TDateTime Now = 45810.5;

// A player database in a temporary folder and a tournament with countries, a level and two
// events that have their main-draw stages.
class PlayerDatabaseCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Context->Edition = edJX;
    ASSERT_EQ(DB.Open(Dir.filePath(QStringLiteral("jx.pd"))), TPlayerDatabaseOpening::Created);
    InitDefaultCountries(T);
    LevelA = T.PlayerLevels().AddLevel(1, 1, QStringLiteral("A"));
    MS = B.Event("MS");
    B.Stage(MS, 1);
    MD = B.Event("MD");
    MD->EventType = 2;
    B.Stage(MD, 1);
  }
  int64_t Row(const std::vector<std::pair<const char*, QVariant>>& values) {
    return AddPlayerDBRow(DB, values);
  }
  std::vector<TPlayer*> Copy(const std::vector<int64_t>& ids, const std::vector<TEvent*>& events) {
    std::vector<TPlayer*> added;
    CopyPlayerDatabaseRows(T, DB, ids, events, added, Now);
    return added;
  }
  QString Column(const char* column, const QString& memberId) {
    SQLite::Statement query(DB.Connection(), std::string("SELECT IFNULL([") + column +
                                                 "], 'NULL') FROM players WHERE memberid = ?");
    query.bind(1, memberId.toStdString());
    return query.executeStep() ? QString::fromStdString(query.getColumn(0).getString())
                               : QStringLiteral("no row");
  }
  static int32_t EntriesIn(const TPlayer* player, const TEvent* event) {
    int32_t count = 0;
    for (const TEntry* entry : player->Entries())
      count += entry->Event() == event;
    return count;
  }

  QTemporaryDir Dir;
  TScopedProgramContext Context;
  TPlayerDatabase DB;
  TTournament T;
  TTournamentBuilder B{T};
  TPlayerLevel* LevelA = nullptr;
  TEvent* MS = nullptr;
  TEvent* MD = nullptr;
};

TEST_F(PlayerDatabaseCopyTest, RowsBecomePlayersWithEntriesOnceEach) {
  TPlayer* existing = B.Person("Existing", 1);
  existing->SetMemberID(QStringLiteral("AB1"));
  existing->Email = QStringLiteral("own@example.com");
  existing->CopyToPlayersList();
  TEntry* entered = T.Entries().Add();
  entered->SetEvent(MS);
  entered->SetPlayer1(existing);

  const int64_t same = Row({{"memberid", " ab1 "}, {"name", "Renamed"}, {"email", "db@example.com"}});
  const int64_t dup1 = Row({{"memberid", "DUP"}, {"name", "First"}});
  const int64_t dup2 = Row({{"memberid", "dup"}, {"name", "Second"}});
  const int64_t noId = Row({{"name", "Existing"}, {"gender", 1}});
  const int64_t club1 = Row({{"memberid", "C1"},
                             {"name", "Clubber"},
                             {"club", "New Club"},
                             {"clubid", "NC1"},
                             {"country", "Germany"},
                             {"rating1", 1.5},
                             {"rating2", 2.5},
                             {"rating3", 3.5},
                             {"level1", "A"},
                             {"level2", "Z"}});
  const int64_t club2 = Row({{"memberid", "C2"},
                             {"name", "Clubmate"},
                             {"club", "Another Name"},
                             {"clubid", "NC1"},
                             {"country", "GER"}});
  const std::vector<TPlayer*> added = Copy({same, dup1, dup2, 999, noId, club1, club2}, {MS, MD});

  // The matching row adds nobody and changes nothing, but enters the player where he is not.
  EXPECT_EQ(existing->LastName, QStringLiteral("Existing"));
  EXPECT_EQ(existing->Email, QStringLiteral("own@example.com"));
  EXPECT_EQ(EntriesIn(existing, MS), 1);
  EXPECT_EQ(EntriesIn(existing, MD), 1);
  // Two rows of one member ID give one player; the gone row gives nothing.
  ASSERT_EQ(added.size(), 4u);
  EXPECT_EQ(added[0]->LastName, QStringLiteral("First"));
  EXPECT_EQ(EntriesIn(added[0], MS), 1);
  EXPECT_EQ(EntriesIn(added[0], MD), 1);
  // A row without member ID is a new player beside the one of the same name.
  EXPECT_EQ(added[1]->LastName, QStringLiteral("Existing"));
  EXPECT_NE(added[1], existing);
  EXPECT_EQ(added[1]->entryDate, Now);
  // One new club, found again by its club ID.
  ASSERT_EQ(T.Clubs().Count(), 1);
  EXPECT_EQ(added[2]->Club(), T.Clubs()[0]);
  EXPECT_EQ(added[3]->Club(), T.Clubs()[0]);
  EXPECT_EQ(T.Clubs()[0]->Name, QStringLiteral("New Club"));
  EXPECT_EQ(T.Clubs()[0]->ClubID, QStringLiteral("NC1"));
  // A country name is no code.
  EXPECT_EQ(added[2]->Country, nullptr);
  ASSERT_NE(added[3]->Country, nullptr);
  EXPECT_EQ(added[3]->Country->Code, QStringLiteral("GER"));
  // Ratings and levels of type 1; every new player has one of each.
  const TRatingEntry* rating = added[2]->RatingEntries().FindRatingType(1);
  ASSERT_NE(rating, nullptr);
  EXPECT_EQ(std::vector<double>({rating->Rating1, rating->Rating2, rating->Rating3}),
            std::vector<double>({1.5, 2.5, 3.5}));
  const TPlayerLevelEntry* level = added[2]->PlayerLevelEntries().FindPlayerLevelType(1);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->Level1, LevelA);
  EXPECT_EQ(level->Level2, nullptr);
  for (const TPlayer* player : added) {
    EXPECT_EQ(player->RatingEntries().Count(), 1);
    EXPECT_EQ(player->PlayerLevelEntries().Count(), 1);
    // Each entry stands in its event's main draw; a doubles entry has no partner yet.
    for (const TEntry* entry : player->Entries()) {
      ASSERT_EQ(entry->StageEntries().Count(), 1);
      EXPECT_EQ(entry->StageEntries()[0]->Stage()->StageType, 1);
      EXPECT_EQ(entry->Player2(), nullptr);
    }
  }
  EXPECT_TRUE(T.PlayersList().IndexOf(added[0]) >= 0);
}

TEST_F(PlayerDatabaseCopyTest, NothingChosenCopiesNothing) {
  Row({{"memberid", "X"}, {"name", "Nobody"}});
  EXPECT_TRUE(Copy({}, {MS}).empty());
  EXPECT_EQ(T.Players().Count(), 0);
  EXPECT_EQ(T.Entries().Count(), 0);
}

TEST_F(PlayerDatabaseCopyTest, ExportCountsAndWritesValueByValue) {
  TDistrict* district = T.Districts().Add();
  district->Name = QStringLiteral("North");
  district->Code = QStringLiteral("N1");
  TClub* club = T.Clubs().Add();
  club->Name = QStringLiteral("Lakeside");
  club->ClubID = QStringLiteral("L9");
  club->SetDistrict(district);
  TPlayer* full = B.Person("Winter", 2);
  full->SetMemberID(QStringLiteral("m1"));
  full->FirstName = QStringLiteral("Ann");
  full->Email = QStringLiteral("ann@example.com");
  full->Country = T.Countries().FindCode(QStringLiteral("NED"));
  full->SetClub(club);
  full->DateOfBirth = EncodeDate(1990, 5, 17);
  TRatingEntry* rating = T.RatingEntries().Add();
  rating->SetPlayer(full);
  rating->RatingType = 1;
  rating->Rating2 = 4.25;
  TPlayerLevelEntry* level = T.PlayerLevelEntries().Add();
  level->SetPlayer(full);
  level->LevelType = 1;
  level->Level3 = LevelA;
  B.Person("Nameless", 1);
  TPlayer* known = B.Person(QString(150, u'K').toLatin1().constData(), 1);
  known->SetMemberID(QStringLiteral("M2 "));
  Row({{"memberid", "m2"},
       {"name", "Old"},
       {"country", "BEL"},
       {"rankingstatus", "R"},
       {"email", "old@x.org"}});

  std::vector<int32_t> progress;
  const TPlayerDatabaseExport counts =
      ExportPlayersToDatabase(T, DB, Now, [&](int32_t percent) { progress.push_back(percent); });
  EXPECT_EQ(counts.Added, 1);
  EXPECT_EQ(counts.Changed, 1);
  EXPECT_EQ(counts.NotAdded, 1);
  EXPECT_EQ(progress, (std::vector<int32_t>{0, 33, 66}));
  EXPECT_EQ(DB.Count(), 2);

  EXPECT_EQ(Column("name", "m1"), QStringLiteral("Winter"));
  EXPECT_EQ(Column("email", "m1"), QStringLiteral("ann@example.com"));
  EXPECT_EQ(Column("country", "m1"), QStringLiteral("NED"));
  EXPECT_EQ(Column("gender", "m1"), QStringLiteral("2"));
  EXPECT_EQ(Column("club", "m1"), QStringLiteral("Lakeside"));
  EXPECT_EQ(Column("clubid", "m1"), QStringLiteral("L9"));
  EXPECT_EQ(Column("district", "m1"), QStringLiteral("North"));
  EXPECT_EQ(Column("districtid", "m1"), QStringLiteral("N1"));
  EXPECT_EQ(Column("level1", "m1"), QStringLiteral("NULL"));
  EXPECT_EQ(Column("level3", "m1"), QStringLiteral("A"));
  EXPECT_EQ(Column("rating2", "m1"), QStringLiteral("4.25"));
  EXPECT_EQ(Column("updated", "m1").toDouble(), Now);
  // The row of the same member ID (case and blanks aside) is updated, cut to its sizes; what
  // the player has not (a country) or the export never writes stays.
  EXPECT_EQ(Column("name", "M2"), QString(100, u'K'));
  EXPECT_EQ(Column("country", "M2"), QStringLiteral("BEL"));
  EXPECT_EQ(Column("rankingstatus", "M2"), QStringLiteral("R"));
  EXPECT_EQ(Column("email", "M2"), QString());
  EXPECT_EQ(Column("memberid", "M2"), QStringLiteral("M2"));
}

TEST_F(PlayerDatabaseCopyTest, ATournamentsPlayersReachANewTournamentThroughTheDatabase) {
  TPlayer* player = B.Person("de Vries", 1);
  player->SetMemberID(QStringLiteral("NL-42"));
  player->FirstName = QStringLiteral("Jan");
  player->MiddleName = QStringLiteral("P.");
  player->Address = QStringLiteral("Kade 1");
  player->Address2 = QStringLiteral("Unit 2");
  player->Address3 = QStringLiteral("Floor 3");
  player->PostalCode = QStringLiteral("1234 AB");
  player->City = QStringLiteral("Utrecht");
  player->State = QStringLiteral("UT");
  player->PhoneHome = QStringLiteral("030-1");
  player->PhoneOffice = QStringLiteral("030-2");
  player->Mobile = QStringLiteral("06-3");
  player->Email = QStringLiteral("jan@example.com");
  player->Country = T.Countries().FindCode(QStringLiteral("NED"));
  player->DateOfBirth = EncodeDate(1985, 2, 3);
  TClub* club = T.Clubs().Add();
  club->Name = QStringLiteral("Lakeside");
  club->ClubID = QStringLiteral("L9");
  player->SetClub(club);
  TRatingEntry* rating = T.RatingEntries().Add();
  rating->SetPlayer(player);
  rating->RatingType = 1;
  rating->Rating1 = 5.5;
  TPlayerLevelEntry* level = T.PlayerLevelEntries().Add();
  level->SetPlayer(player);
  level->LevelType = 1;
  level->Level1 = LevelA;
  ExportPlayersToDatabase(T, DB, Now);

  TTournament next;
  InitDefaultCountries(next);
  TPlayerLevel* nextA = next.PlayerLevels().AddLevel(1, 1, QStringLiteral("A"));
  std::vector<TPlayer*> added;
  const int64_t id = DB.FindMemberID(QStringLiteral("nl-42"))->ID;
  CopyPlayerDatabaseRows(next, DB, {id}, {}, added, Now);
  ASSERT_EQ(added.size(), 1u);
  const TPlayer* copy = added.front();
  const auto fields = [](const TPlayer* p) {
    return QStringList{p->MemberID,
                       p->LastName,
                       p->FirstName,
                       p->MiddleName,
                       p->Address,
                       p->Address2,
                       p->Address3,
                       p->PostalCode,
                       p->City,
                       p->State,
                       p->PhoneHome,
                       p->PhoneOffice,
                       p->Mobile,
                       p->Email,
                       QString::number(p->Gender),
                       QString::number(p->DateOfBirth),
                       p->Country ? p->Country->Code : QString(),
                       p->Club() ? p->Club()->Name + u'/' + p->Club()->ClubID : QString()};
  };
  EXPECT_EQ(fields(copy), fields(player));
  EXPECT_EQ(copy->RatingEntries().FindRatingType(1)->Rating1, 5.5);
  EXPECT_EQ(copy->PlayerLevelEntries().FindPlayerLevelType(1)->Level1, nextA);
}

}  // namespace
