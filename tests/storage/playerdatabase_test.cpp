#include "storage/playerdatabase.h"
#include "foundation/programcontext.h"
#include "storage/databaseerror.h"
#include "storage/playerdatabasequery.h"
#include "storage/schema.h"
#include "storage/sqlvalues.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

// The user's data folder moved into a temporary one, as XDG_DATA_HOME moves it.
class PlayerDatabaseTest : public ::testing::Test {
 protected:
  PlayerDatabaseTest() : FSavedHome(qgetenv("XDG_DATA_HOME")) {
    qputenv("XDG_DATA_HOME", Home.path().toUtf8());
    Context->ProductTitle = QStringLiteral("Tennis Palvento");
  }
  ~PlayerDatabaseTest() override {
    if (FSavedHome.isEmpty())
      qunsetenv("XDG_DATA_HOME");
    else
      qputenv("XDG_DATA_HOME", FSavedHome);
  }
  QString Folder() const { return Home.path() + QStringLiteral("/Korvelia/Tennis Palvento"); }
  QString FileName() const { return Folder() + QStringLiteral("/jx.pd"); }
  static QStringList Columns(SQLite::Database& db, const char* table) {
    QStringList names;
    SQLite::Statement query(db, std::string("PRAGMA table_info([") + table + "])");
    while (query.executeStep())
      names << QString::fromUtf8(query.getColumn(1).getText());
    return names;
  }
  // Read and write for the owner (and search for a folder), nothing for anyone else.
  static bool OwnerOnly(const QString& path, bool folder) {
    const QFileDevice::Permissions p = QFile::permissions(path);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (p & others) == 0 && p.testFlag(QFileDevice::ReadOwner) && p.testFlag(QFileDevice::WriteOwner) &&
           p.testFlag(QFileDevice::ExeOwner) == folder;
  }
  QStringList AsideFiles() const {
    return QDir(Folder()).entryList({QStringLiteral("jx.pd.damaged-*")}, QDir::Files);
  }

  QTemporaryDir Home;
  TScopedProgramContext Context;
  TPlayerDatabase DB;

 private:
  QByteArray FSavedHome;
};

TEST_F(PlayerDatabaseTest, AMissingFileIsMadePrivateWithTheWholeStructure) {
  EXPECT_EQ(TPlayerDatabase::DefaultFileName(), FileName());
  ASSERT_EQ(DB.Open(), TPlayerDatabaseOpening::Created) << DB.Message().toStdString();
  EXPECT_TRUE(DB.Message().isEmpty());
  EXPECT_TRUE(OwnerOnly(FileName(), false));
  EXPECT_TRUE(OwnerOnly(Folder(), true));
  SQLite::Database& db = DB.Connection();
  EXPECT_EQ(db.execAndGet("PRAGMA user_version").getInt(), PlayerDatabaseVersion);
  const QStringList columns = Columns(db, "players");
  for (const TColumnDef& column : PlayerDatabaseTable().Columns)
    EXPECT_TRUE(columns.contains(QString::fromLatin1(column.Name))) << column.Name;
  EXPECT_EQ(
      db.execAndGet("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'ix_players_%'")
          .getInt(),
      3);
  for (const char* table : {"officials", "playerzrp", "rankingcategory", "rankingentry"})
    EXPECT_FALSE(Columns(db, table).isEmpty()) << table;
  // Member IDs compare without case in the column itself.
  db.exec("INSERT INTO players (memberid, name) VALUES ('ab12', 'Lee')");
  EXPECT_EQ(db.execAndGet("SELECT count(*) FROM players WHERE memberid = 'AB12'").getInt(), 1);
  DB.Close();
  EXPECT_EQ(DB.Open(), TPlayerDatabaseOpening::Opened);
  EXPECT_EQ(DB.Count(), 1);
}

TEST_F(PlayerDatabaseTest, AnOlderFileGainsItsMissingColumnsAndKeepsItsRows) {
  QDir().mkpath(Folder());
  {
    SQLite::Database old(FileName().toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    old.exec("CREATE TABLE players (id INTEGER PRIMARY KEY AUTOINCREMENT, memberid TEXT, name TEXT)");
    old.exec("INSERT INTO players (memberid, name) VALUES ('M1', 'O''Brien')");
  }
  QFile::setPermissions(FileName(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
  ASSERT_EQ(DB.Open(), TPlayerDatabaseOpening::Opened) << DB.Message().toStdString();
  EXPECT_TRUE(Columns(DB.Connection(), "players").contains(QStringLiteral("email")));
  EXPECT_EQ(DB.Count(), 1);
  const auto row = DB.FindMemberID(QStringLiteral("m1"));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Text("name"), QStringLiteral("O'Brien"));
  EXPECT_EQ(DB.Connection().execAndGet("PRAGMA user_version").getInt(), PlayerDatabaseVersion);
  EXPECT_TRUE(OwnerOnly(FileName(), false));
}

TEST_F(PlayerDatabaseTest, AGarbageFileIsRenamedAsideWithTheEditionsMessage) {
  const std::pair<int, QString> editions[] = {
      {edJX,
       QStringLiteral("Your player database file has been corrupted.\r\nA new empty player database will be "
                      "automatically created.")},
      {edMVJX,
       QStringLiteral("Your player database file has been corrupted.\r\nA new empty player database will be "
                      "automatically created.")},
      {edRUREDI,
       QStringLiteral("Your playerlist file has been corrupted.\r\nA new empty playerlist file will be "
                      "automatically created.")},
  };
  for (const auto& [edition, message] : editions) {
    SCOPED_TRACE(edition);
    DB.Close();
    QDir(Folder()).removeRecursively();
    QDir().mkpath(Folder());
    const QByteArray garbage(4096, 'x');
    {
      QFile file(FileName());
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(garbage);
    }
    Context->Edition = edition;
    ASSERT_EQ(DB.Open(), TPlayerDatabaseOpening::Replaced);
    EXPECT_EQ(DB.Message(), message);
    ASSERT_EQ(AsideFiles().size(), 1);
    EXPECT_EQ(QFileInfo(DB.DamagedFileName()).fileName(), AsideFiles().front());
    QFile aside(DB.DamagedFileName());
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), garbage) << "the damaged bytes are kept";
    EXPECT_EQ(DB.Count(), 0);
    EXPECT_TRUE(OwnerOnly(FileName(), false));
  }
}

TEST_F(PlayerDatabaseTest, ALockedFileIsLeftAloneForTheRun) {
  ASSERT_EQ(DB.Open(), TPlayerDatabaseOpening::Created);
  DB.Connection().exec("INSERT INTO players (memberid) VALUES ('kept')");
  DB.Close();
  SQLite::Database other(FileName().toStdString(), SQLite::OPEN_READWRITE);
  other.exec("BEGIN EXCLUSIVE");
  TPlayerDatabase second;
  second.BusyTimeout = 20;
  EXPECT_EQ(second.Open(), TPlayerDatabaseOpening::Locked);
  EXPECT_FALSE(second.IsOpen());
  EXPECT_TRUE(second.Message().contains(QStringLiteral("in use by another program")))
      << second.Message().toStdString();
  EXPECT_TRUE(AsideFiles().isEmpty());
  EXPECT_THROW(second.Connection(), EDatabaseError);
  other.exec("ROLLBACK");
  EXPECT_EQ(second.Open(), TPlayerDatabaseOpening::Opened);
  EXPECT_EQ(second.Count(), 1);
}

// ---- the query of the lists -------------------------------------------------------------------

class PlayerDatabaseQueryTest : public PlayerDatabaseTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(DB.Open(), TPlayerDatabaseOpening::Created);
    // name, first name, member ID, gender, date of birth (day number), e-mail, mobile, club
    Add("O'Neill", "Sean", "IE-1", 1, 36000, "sean@example.com", "", "Lakeside");
    Add("MÜLLER", "Jörg", "de-7", 1, 37000, "", "0611", "Tennis [Nord]");
    Add("Müllerson", "Eva", "", 2, 38000, "", "", "");
    Add("Ab[c", "Ann", "X_1", 2, 0, "ann@example.com", "0622", "100% Club");
    Add("Abxc", "Bob", "X11", 1, 39000, "", "", "Lakeside");
    Add("Smith", "Al", "IE-2", 1, 36500, "", "", "");
  }
  void Add(const char* name, const char* first, const char* memberId, int gender, double dob,
           const char* email, const char* mobile, const char* club) {
    SQLite::Statement insert(
        DB.Connection(),
        "INSERT INTO players (name, firstname, memberid, gender, dob, email, mobile, club) "
        "VALUES (?, ?, NULLIF(?, ''), ?, NULLIF(?, 0), NULLIF(?, ''), NULLIF(?, ''), ?)");
    insert.bind(1, name);
    insert.bind(2, first);
    insert.bind(3, memberId);
    insert.bind(4, gender);
    insert.bind(5, dob);
    insert.bind(6, email);
    insert.bind(7, mobile);
    insert.bind(8, club);
    insert.exec();
  }
  QStringList Names(const TPlayerDBFilter& filter) {
    TPlayerDatabaseQuery query(DB);
    query.Open(filter);
    QStringList names;
    for (int32_t row = 0; row < query.Count(); ++row)
      names << query.Row(row).Text("name");
    return names;
  }
};

TEST_F(PlayerDatabaseQueryTest, FiltersMatchLiterallyAndWithoutCase) {
  struct TCase {
    const char* What;
    TPlayerDBFilter Filter;
    QStringList Expected;
  };
  auto filter = [](auto change) {
    TPlayerDBFilter f;
    change(f);
    return f;
  };
  const TCase cases[] = {
      {"no condition lists every row by name",
       {},
       {"Ab[c", "Abxc", "MÜLLER", "Müllerson", "O'Neill", "Smith"}},
      {"an apostrophe", filter([](auto& f) { f.Name = "o'n"; }), {"O'Neill"}},
      {"'[' is a letter", filter([](auto& f) { f.Name = "b[c"; }), {"Ab[c"}},
      {"'_' is no wildcard", filter([](auto& f) { f.MemberID = "x_"; }), {"Ab[c"}},
      {"'%' is no wildcard", filter([](auto& f) { f.Club = "0% c"; }), {"Ab[c"}},
      {"a lower-case umlaut finds upper case",
       filter([](auto& f) { f.Name = "müller"; }),
       {"MÜLLER", "Müllerson"}},
      {"from the start",
       filter([](auto& f) {
         f.Name = "mül";
         f.NameFromStart = true;
       }),
       {"MÜLLER", "Müllerson"}},
      {"not from the start",
       filter([](auto& f) {
         f.Name = "ller";
         f.NameFromStart = true;
       }),
       {}},
      {"name or member ID",
       filter([](auto& f) {
         f.Name = "ie-";
         f.NameOrMemberID = true;
       }),
       {"O'Neill", "Smith"}},
      {"gender", filter([](auto& f) { f.Gender = 2; }), {"Ab[c", "Müllerson"}},
      {"born from", filter([](auto& f) { f.DobFrom = 37000; }), {"Abxc", "MÜLLER", "Müllerson"}},
      {"born to", filter([](auto& f) { f.DobTo = 36500; }), {"O'Neill", "Smith"}},
      {"both bounds",
       filter([](auto& f) {
         f.DobFrom = 36500;
         f.DobTo = 37000;
       }),
       {"MÜLLER", "Smith"}},
      {"with e-mail", filter([](auto& f) { f.Email = TPresence::With; }), {"Ab[c", "O'Neill"}},
      {"without e-mail",
       filter([](auto& f) { f.Email = TPresence::Without; }),
       {"Abxc", "MÜLLER", "Müllerson", "Smith"}},
      {"with mobile", filter([](auto& f) { f.Mobile = TPresence::With; }), {"Ab[c", "MÜLLER"}},
      {"without mobile",
       filter([](auto& f) { f.Mobile = TPresence::Without; }),
       {"Abxc", "Müllerson", "O'Neill", "Smith"}},
      {"club", filter([](auto& f) { f.Club = "LAKE"; }), {"Abxc", "O'Neill"}},
      {"club with '['", filter([](auto& f) { f.Club = "[nord]"; }), {"MÜLLER"}},
      {"not entered, member IDs of other case",
       filter([](auto& f) {
         f.NotEntered = QStringList{"DE-7", "ie-1"};
       }),
       {"Ab[c", "Abxc", "Müllerson", "Smith"}},
      {"not entered without member IDs",
       filter([](auto& f) { f.NotEntered = QStringList{}; }),
       {"Ab[c", "Abxc", "MÜLLER", "Müllerson", "O'Neill", "Smith"}},
      {"not entered, an ID with a quote",
       filter([](auto& f) {
         f.NotEntered = QStringList{"x'1", "X11"};
       }),
       {"Ab[c", "MÜLLER", "Müllerson", "O'Neill", "Smith"}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Names(c.Filter), c.Expected) << c.What;
}

TEST_F(PlayerDatabaseQueryTest, RowsAreReadOnDemandAndFoundByID) {
  TPlayerDatabaseQuery query(DB);
  query.Open({});
  ASSERT_EQ(query.Count(), 6);
  const int64_t id = query.ID(4);
  EXPECT_EQ(query.Row(4).Text("name"), QStringLiteral("O'Neill"));
  EXPECT_EQ(query.RowOfID(id), 4);
  EXPECT_EQ(query.FindMemberID(QStringLiteral("DE-7")), 2);
  EXPECT_EQ(query.FindMemberID(QStringLiteral("none")), -1);
  // A row deleted meanwhile reads empty once it is read again.
  DB.DeletePlayer(id);
  EXPECT_EQ(query.Row(4).ID, id) << "kept from the first read";
  query.Forget();
  EXPECT_EQ(query.Row(4).ID, 0);
  // A closed and reopened database prepares its statements again.
  DB.Close();
  ASSERT_EQ(DB.Open(), TPlayerDatabaseOpening::Opened);
  query.Forget();
  EXPECT_EQ(query.Row(0).Text("name"), QStringLiteral("Ab[c"));
  DB.Clear();
  query.Open({});
  EXPECT_EQ(query.Count(), 0);
}

}  // namespace
