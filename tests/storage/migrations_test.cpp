#include "storage/migrations.h"

#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "model/kernel/alltournamentkinds.h"
#include "storage/databaseerror.h"
#include "storage/dm.h"
#include "storage/schema.h"
#include "storage/settings.h"
#include "storage/sqlvalues.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QStringList>
#include <QTemporaryDir>

namespace {
// Runs a test under one edition and restores the previous one.
class TEditionScope {
 public:
  explicit TEditionScope(int edition) : FPrevious(Program().Edition) { Program().Edition = edition; }
  ~TEditionScope() { Program().Edition = FPrevious; }

 private:
  int FPrevious;
};

// A file of an older layout: the settings tables, the tables and rows the case writes in plain
// DDL, and the version (none for 0). The upgrade adds everything else.
class MigrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    FFileName = FDir.filePath(QStringLiteral("old.jx"));
    // The general edition unless a case says otherwise: the build's own may be a federation's.
    Program().Edition = edJX;
  }
  void MakeOldFile(int32_t version, const std::vector<const char*>& statements) {
    SQLite::Database db(FFileName.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    for (const char* table : {"Settings", "SettingsMemo", "SettingsFloat"})
      db.exec(CreateTableSql(SchemaTable(QLatin1String(table))).toStdString());
    for (const char* statement : statements)
      db.exec(statement);
    if (version != 0)
      db.exec("INSERT INTO Settings (name, Value) VALUES ('Version', '" + std::to_string(version) + "')");
  }
  void Open() {
    FDM = std::make_unique<TDM>(&FSecrets);
    FDM->Open(FFileName);
    FDM->OnMigrationStep = [this](const QString& step) { FSteps << step; };
  }
  void Upgrade() {
    Open();
    FDM->UpdateStructure(&FTournament);
  }
  // The rows of a query, a line each, the columns separated by commas, NULL as "-".
  QString Rows(const char* sql) const {
    SQLite::Statement query(FDM->Connection(), sql);
    QStringList lines;
    while (query.executeStep()) {
      QStringList values;
      for (int i = 0; i < query.getColumnCount(); ++i) {
        const QVariant value = ColumnValue(query, i);
        values << (value.isNull() ? QStringLiteral("-") : value.toString());
      }
      lines << values.join(QLatin1Char(','));
    }
    return lines.join(QLatin1Char(';'));
  }
  // Every table's definition and rows.
  QString WholeFile() const {
    QStringList dump;
    SQLite::Statement tables(
        FDM->Connection(),
        "SELECT name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY name");
    QStringList names;
    while (tables.executeStep()) {
      dump << QString::fromUtf8(tables.getColumn(1).getText());
      if (QString::fromUtf8(tables.getColumn(1).getText()).startsWith(QLatin1String("CREATE TABLE")))
        names << QString::fromUtf8(tables.getColumn(0).getText());
    }
    for (const QString& name : names)
      dump << name + QLatin1Char(':') +
                  Rows(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(name).toUtf8().constData());
    return dump.join(QLatin1Char('\n'));
  }

  // The sport, organization and edition the cases set are the process's: put back afterwards.
  TScopedProgramContext FContext;
  QTemporaryDir FDir;
  QString FFileName;
  TMemorySecretStore FSecrets;
  std::unique_ptr<TDM> FDM;
  TTournament FTournament;
  QStringList FSteps;
};

QStringList UnconditionalSteps() {
  QStringList names;
  for (const TMigrationStep& step : MigrationSteps())
    if (!step.Due)
      names << QLatin1String(step.Name);
  return names;
}

TEST_F(MigrationTest, VersionZeroRunsEveryUnconditionalStepInOrderAndStampsTheVersion) {
  MakeOldFile(0, {});
  Upgrade();
  EXPECT_EQ(FSteps, UnconditionalSteps());
  EXPECT_EQ(FDM->Settings().GetSettingInteger(QStringLiteral("Version"), 0), CurrentStructureVersion);
}

TEST_F(MigrationTest, TheConditionalStepsRunWhenTheirConditionHolds) {
  TEditionScope edition(edMVJX);
  FTournament.SetSport(13);
  FTournament.SetOrganization(17);
  MakeOldFile(0, {});
  Upgrade();
  QStringList all;
  for (const TMigrationStep& step : MigrationSteps())
    all << QLatin1String(step.Name);
  EXPECT_EQ(FSteps, all);
}

struct TStepsCase {
  const char* Title;
  int32_t Version;
  int32_t Sport;
  QStringList Expected;
};

TEST_F(MigrationTest, OnlyTheStepsAboveTheStoredVersionRun) {
  const TStepsCase cases[] = {
      {"201401 judo: the league step and later, not the event step",
       201401,
       13,
       {"UpdateLeague2014182", "UpdatePlayerLevelID20192", "UpdatePlayerRating20193", "UpdateStagesDB2020"}},
      {"201010: the play-off step and later",
       201010,
       0,
       {"UpdatePlayoff201011", "UpdateOOPCourts201104", "UpdateTTVDraw201105", "UpdateEvent201402",
        "UpdatePlayerLevelID20192", "UpdatePlayerRating20193", "UpdateStagesDB2020"}},
      {"202004: nothing is due", 202004, 0, {}},
      {"202501: nothing is due", 202501, 0, {}},
  };
  for (const TStepsCase& c : cases) {
    SCOPED_TRACE(c.Title);
    QFile::remove(FFileName);
    FSteps.clear();
    FTournament.SetSport(c.Sport);
    MakeOldFile(c.Version, {});
    Upgrade();
    EXPECT_EQ(FSteps, c.Expected);
    FDM->Close();
  }
}

TEST_F(MigrationTest, AForcedUpdateOfACurrentFileAndASecondOpeningRunNoStep) {
  MakeOldFile(0, {});
  Upgrade();
  FSteps.clear();
  FDM->UpdateStructure(&FTournament);
  EXPECT_TRUE(FSteps.isEmpty());
  EXPECT_FALSE(FDM->DataMigrated());
  // The legacy columns exist only where an old file needed them.
  FDM->Close();
  QFile::remove(FFileName);
  TDM::CreateFile(FFileName);
  Open();
  FDM->UpdateStructure(&FTournament);
  EXPECT_TRUE(FSteps.isEmpty());
  EXPECT_EQ(Rows("SELECT count(*) FROM pragma_table_info('playermatch') WHERE name = 'walkover'"),
            QStringLiteral("0"));
}

struct TDataCase {
  const char* Title;
  int32_t Version;
  std::vector<const char*> Setup;
  const char* Query;
  const char* Expected;
  int32_t Edition = 0;
  int32_t Sport = 0;
};

class MigrationDataTest : public MigrationTest, public ::testing::WithParamInterface<TDataCase> {};

TEST_P(MigrationDataTest, UpgradesTheRows) {
  const TDataCase& c = GetParam();
  TEditionScope edition(c.Edition);
  FTournament.SetSport(c.Sport);
  MakeOldFile(c.Version, c.Setup);
  Upgrade();
  EXPECT_EQ(Rows(c.Query).toStdString(), c.Expected);
}

const TDataCase DataCases[] = {
    {"a walkover wins over a retirement",
     200309,
     {"CREATE TABLE playermatch (id INTEGER PRIMARY KEY AUTOINCREMENT, walkover INTEGER, retired INTEGER, "
      "scorestatus INTEGER)",
      "INSERT INTO playermatch (walkover, retired, scorestatus) VALUES (1, 1, 0), (0, 1, 0), (0, 0, 5), "
      "(NULL, NULL, 3)"},
     "SELECT scorestatus FROM playermatch ORDER BY id",
     "1;2;5;3"},
    {"entry types become list bits; excluded entries first become type 3",
     200501,
     {"CREATE TABLE entry (id INTEGER PRIMARY KEY AUTOINCREMENT, entrytype INTEGER, entrylist INTEGER, "
      "exclude "
      "INTEGER)",
      "INSERT INTO entry (entrytype, entrylist, exclude) VALUES (2, 1, 0), (1, 1, 0), (0, 1, 1)"},
     "SELECT entrytype, entrylist FROM entry ORDER BY id",
     "2,8;1,1;3,16"},
    {"scoring formats present: nothing changes",
     200906,
     {"CREATE TABLE scoringformat (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)",
      "INSERT INTO scoringformat (name) VALUES ('Own')",
      "CREATE TABLE event (id INTEGER PRIMARY KEY AUTOINCREMENT, scoringformat INTEGER)",
      "INSERT INTO event (scoringformat) VALUES (1)"},
     "SELECT (SELECT count(*) FROM scoringformat), ifnull(scoringformatmain, 'none') FROM event",
     "1,none"},
    {"no scoring formats: the two are made and old format 1 points at the tie-break's real id",
     200906,
     {"CREATE TABLE scoringformat (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)",
      "INSERT INTO scoringformat (name) VALUES ('a'), ('b'), ('c')", "DELETE FROM scoringformat",
      "CREATE TABLE event (id INTEGER PRIMARY KEY AUTOINCREMENT, scoringformat INTEGER)",
      "INSERT INTO event (scoringformat) VALUES (1), (2)",
      "CREATE TABLE playermatch (id INTEGER PRIMARY KEY AUTOINCREMENT, scoringformat INTEGER)",
      "INSERT INTO playermatch (scoringformat) VALUES (1), (0)"},
     "SELECT group_concat(id || ':' || name || ':' || lastsettype || ':' || isdefault, ' ') FROM "
     "scoringformat "
     "UNION ALL SELECT group_concat(ifnull(scoringformatmain, '-'), ' ') FROM event "
     "UNION ALL SELECT group_concat(ifnull(scoringformatnew, '-'), ' ') FROM playermatch",
     "4:Standard:0:1 5:Match Tie-break:101:0;5 -;5 -"},
    {"two locations: courts without one get the first by id; a time's 0 stays",
     200910,
     {"CREATE TABLE location (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)",
      "INSERT INTO location (id, name) VALUES (4, 'B'), (2, 'A')",
      "CREATE TABLE court (id INTEGER PRIMARY KEY AUTOINCREMENT, location INTEGER)",
      "INSERT INTO court (location) VALUES (0), (NULL), (9)",
      "CREATE TABLE tournamenttime (id INTEGER PRIMARY KEY AUTOINCREMENT, location INTEGER)",
      "INSERT INTO tournamenttime (location) VALUES (NULL), (0)"},
     "SELECT group_concat(location, ' ') FROM court UNION ALL SELECT group_concat(location, ' ') FROM "
     "tournamenttime",
     "2 2 9;2 0"},
    {"no location: one is made for the courts",
     200910,
     {"CREATE TABLE court (id INTEGER PRIMARY KEY AUTOINCREMENT, location INTEGER)",
      "INSERT INTO court (location) VALUES (0)"},
     "SELECT l.name, c.location = l.id FROM court c, location l",
     "Main Location,1"},
    {"courts 3,9,5 where 9 is missing: two rows keeping their places",
     201103,
     {"CREATE TABLE court (id INTEGER PRIMARY KEY AUTOINCREMENT, location INTEGER)",
      "INSERT INTO court (id, location) VALUES (3, 1), (5, 1)",
      "CREATE TABLE orderofplay (id INTEGER PRIMARY KEY AUTOINCREMENT, courts TEXT)",
      "INSERT INTO orderofplay (id, courts) VALUES (7, '3,9,5')",
      "CREATE TABLE orderofplaycourt (orderofplay INTEGER, court INTEGER, sortorder INTEGER)",
      "INSERT INTO orderofplaycourt VALUES (7, 5, 1)"},
     "SELECT orderofplay, court, sortorder FROM orderofplaycourt ORDER BY sortorder",
     "7,3,1;7,5,3"},
    {"judo leagues from gender and ages; the same three values share a league",
     201417,
     {"CREATE TABLE event (id INTEGER PRIMARY KEY AUTOINCREMENT, gender INTEGER, min_age INTEGER, max_age "
      "INTEGER)",
      "INSERT INTO event (gender, min_age, max_age) VALUES (4, 0, 15), (2, 35, 0), (2, 35, 0), (6, 0, 0), "
      "(9, 0, 21)"},
     "SELECT e.id, l.id, '[' || l.name || ']', l.eventtype FROM event e JOIN league l ON l.id = e.league "
     "ORDER BY e.id",
     "1,1,[Boys -15],1;2,2,[Women's +35],1;3,2,[Women's +35],1;4,3,[],1;5,4,[ -21],1",
     0,
     13},
    {"federation edition: a lone group-1 main draw moves to group 2",
     201810,
     {"CREATE TABLE event (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)",
      "INSERT INTO event (name) VALUES ('A'), ('B'), ('C')",
      "CREATE TABLE draw (id INTEGER PRIMARY KEY AUTOINCREMENT, event INTEGER, drawgroup INTEGER, drawtype "
      "INTEGER, qualification INTEGER)",
      "INSERT INTO draw (event, drawgroup, drawtype, qualification) VALUES (1, 1, 1, 0)"},
     "SELECT id, drawgroup FROM draw ORDER BY id",
     "1,2",
     edMVJX},
    {"federation edition: a qualifying group 2 exchanges with group 1",
     201810,
     {"CREATE TABLE event (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)",
      "INSERT INTO event (name) VALUES ('A'), ('B'), ('C')",
      "CREATE TABLE draw (id INTEGER PRIMARY KEY AUTOINCREMENT, event INTEGER, drawgroup INTEGER, drawtype "
      "INTEGER, qualification INTEGER)",
      "INSERT INTO draw (event, drawgroup, drawtype, qualification) VALUES (1, 1, 1, 0), (1, 2, 6, 1), (2, "
      "1, 1, 0), "
      "(2, 2, 3, 0), (3, 1, 1, 1)"},
     "SELECT id, drawgroup FROM draw ORDER BY id",
     "1,2;2,1;3,3;4,2;5,1",
     edRERUD},
    {"general edition: no draw moves",
     201810,
     {"CREATE TABLE event (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)",
      "INSERT INTO event (name) VALUES ('A'), ('B'), ('C')",
      "CREATE TABLE draw (id INTEGER PRIMARY KEY AUTOINCREMENT, event INTEGER, drawgroup INTEGER, drawtype "
      "INTEGER, qualification INTEGER)",
      "INSERT INTO draw (event, drawgroup, drawtype, qualification) VALUES (1, 1, 1, 0), (1, 2, 6, 1)"},
     "SELECT id, drawgroup FROM draw ORDER BY id",
     "1,1;2,2",
     edJX},
    {"old play-off slots get their numbers; 90000 stays",
     201010,
     {"CREATE TABLE playermatch (id INTEGER PRIMARY KEY AUTOINCREMENT, planning INTEGER, van1 INTEGER, van2 "
      "INTEGER, "
      "wn INTEGER, vn INTEGER)",
      "INSERT INTO playermatch (planning, van1, van2, wn, vn) VALUES (91002, NULL, 0, 93001, 98999), "
      "(90000, 93000, 99000, 92999, 1001)",
      "CREATE TABLE draw (id INTEGER PRIMARY KEY AUTOINCREMENT, playoff INTEGER, consolationplayoff INTEGER)",
      "INSERT INTO draw (playoff, consolationplayoff) VALUES (1, 0), (0, 1)"},
     "SELECT planning, van1, van2, wn, vn FROM playermatch UNION ALL "
     "SELECT playoff, playoffsize, consolationplayoff, consolationplayoffsize, id FROM draw",
     "1004,-,0,100003,106001;90000,93000,99000,3001,1001;0,4,0,-,1;0,-,0,4,2"},
    {"round-robin rows 91 and on of a current file stay as they are",
     201011,
     {"CREATE TABLE playermatch (id INTEGER PRIMARY KEY AUTOINCREMENT, planning INTEGER)",
      "INSERT INTO playermatch (planning) VALUES (91002)"},
     "SELECT planning FROM playermatch",
     "91002"},
    {"extra items: named items become entry-form items, quantities of unnamed ones are dropped",
     200804,
     {"INSERT INTO Settings (name, Value) VALUES ('Item1Name', 'Shirt'), ('Item3Name', 'Dinner')",
      "INSERT INTO SettingsFloat (name, Value) VALUES ('Item1Fee', 12.5)",
      "CREATE TABLE entryformitem (id INTEGER PRIMARY KEY AUTOINCREMENT, fieldname TEXT)",
      "INSERT INTO entryformitem (fieldname) VALUES ('x')", "DELETE FROM entryformitem",
      "CREATE TABLE player (id INTEGER PRIMARY KEY AUTOINCREMENT, item1 INTEGER, item2 INTEGER, item3 "
      "INTEGER)",
      "INSERT INTO player (item1, item2, item3) VALUES (2, 3, 0), (0, 0, 1)"},
     "SELECT group_concat(id || ':' || fieldname || ':' || fieldtype || ':' || fee, ' ') FROM entryformitem "
     "UNION ALL "
     "SELECT group_concat(playerid || '/' || entryformitemid || '/' || quantity, ' ') FROM "
     "playerentryformitem",
     "2:Shirt:1:125000 3:Dinner:1:0;1/2/2 2/3/1"},
    {"payments from what players paid",
     200903,
     {"CREATE TABLE player (id INTEGER PRIMARY KEY AUTOINCREMENT, payed INTEGER)",
      "INSERT INTO player (payed) VALUES (150000), (0), (NULL)"},
     "SELECT player, amount, paymenttype FROM payment",
     "1,150000,1"},
    {"every player gets a level and a rating entry of type 1",
     201901,
     {"CREATE TABLE player (id INTEGER PRIMARY KEY AUTOINCREMENT, level1 INTEGER, level2 INTEGER, level3 "
      "INTEGER, "
      "rating1 REAL, rating2 REAL, rating3 REAL)",
      "INSERT INTO player (level1, level2, level3, rating1, rating2, rating3) VALUES (3, 0, 2, 1.5, 0, 2), "
      "(0, 0, 0, 0, 0, 0)",
      "CREATE TABLE playerlevel (id INTEGER, leveltype INTEGER, name TEXT)",
      "INSERT INTO playerlevel VALUES (1, 0, 'A'), (2, NULL, 'B'), (1, 3, 'C')"},
     "SELECT playerid, leveltype, level1, level2, level3 FROM playerlevelentry UNION ALL "
     "SELECT playerid, ratingtype, rating1, rating2, rating3 FROM playerratingentry UNION ALL "
     "SELECT id, leveltype, name, 0, 0 FROM playerlevel",
     "1,1,3,-,2;2,1,-,-,-;1,1,1.5,0,2;2,1,0,0,0;1,1,A,0,0;2,1,B,0,0;1,3,C,0,0"},
    {"KNLTB download: events with a foreign id get tournament 1; files of type 1 get tag 1",
     201400,
     {"INSERT INTO Settings (name, Value) VALUES ('KNLTBDownload', 'True')",
      "CREATE TABLE event (id INTEGER PRIMARY KEY AUTOINCREMENT, foreignid TEXT, tournamentid INTEGER)",
      "INSERT INTO event (foreignid, tournamentid) VALUES ('X1', 0), ('', 0), ('X3', 5)",
      "CREATE TABLE files (id INTEGER PRIMARY KEY AUTOINCREMENT, filetype INTEGER, tag INTEGER)",
      "INSERT INTO files (filetype, tag) VALUES (1, 0), (2, 0)"},
     "SELECT group_concat(tournamentid, ' ') FROM event UNION ALL SELECT group_concat(tag, ' ') FROM files",
     "1 0 5;1 0"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MigrationDataTest, ::testing::ValuesIn(DataCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

#define OLD_EVENTS                                                                                         \
  "CREATE TABLE event (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, separateseeding INTEGER, "         \
  "scoringformatmain INTEGER, scoringformatqual INTEGER, scoringformatcons INTEGER)",                      \
      "CREATE TABLE entry (id INTEGER PRIMARY KEY AUTOINCREMENT, event INTEGER, entrylist INTEGER, seed1 " \
      "INTEGER, seed2 INTEGER, status INTEGER, seedtb INTEGER, chip INTEGER, qseed1 INTEGER, qseed2 "      \
      "INTEGER, "                                                                                          \
      "qstatus INTEGER, qseedtb INTEGER, qchip INTEGER, alternatetb INTEGER, lltb INTEGER)",               \
      "CREATE TABLE draw (id INTEGER PRIMARY KEY AUTOINCREMENT, event INTEGER, name TEXT, drawgroup "      \
      "INTEGER, "                                                                                          \
      "position INTEGER, qualification INTEGER, drawtype INTEGER)",                                        \
      "CREATE TABLE playermatch (id INTEGER PRIMARY KEY AUTOINCREMENT, draw INTEGER, entry INTEGER)"

// Columns of the stage and stage-entry rows the conversion writes.
#define STAGE_ROWS                                                                                          \
  "SELECT 's', id, event, name, stagetype, displayorder, drawgroup, scoringformat, scoringformatcons FROM " \
  "stage UNION ALL SELECT 'e', entry, stage, seed1, seed2, status, seedtb, chip, id FROM stageentry UNION " \
  "ALL SELECT 'd', id, stage, 0, 0, 0, 0, 0, 0 FROM draw"

const TDataCase StageCases[] = {
    {"one group with one main draw: main, alternates and exclude; entries with their main values",
     202003,
     {OLD_EVENTS,
      "INSERT INTO event (name, scoringformatmain, scoringformatqual, scoringformatcons) VALUES ('MS', 1, 2, "
      "3)",
      "INSERT INTO entry (event, entrylist, seed1, seed2, status, seedtb, chip, qseed1) VALUES (1, 1, 1, 2, "
      "3, 4, 5, 9), "
      "(1, 1, 0, 0, 0, 0, 0, 0)",
      "INSERT INTO draw (event, name, drawgroup, position, qualification, drawtype) VALUES (1, 'MS', 1, 1, "
      "0, 0)",
      "INSERT INTO playermatch (draw, entry) VALUES (1, 2), (1, 1), (1, NULL)"},
     STAGE_ROWS,
     "s,1,1,Main Draw,1,1,1,1,3;s,2,1,Alternates,9998,9998,0,0,0;s,3,1,Exclude,9999,9999,0,0,0;"
     "e,1,1,1,2,3,4,5,1;e,2,1,0,0,0,0,0,2;d,1,1,0,0,0,0,0,0"},
    {"bits 1 and 8 without a draw: main and alternates with the alternates' tie-break",
     202003,
     {OLD_EVENTS, "INSERT INTO event (name) VALUES ('MS')",
      "INSERT INTO entry (event, entrylist, seed1, seedtb, alternatetb) VALUES (1, 9, 2, 5, 7)"},
     "SELECT s.stagetype, e.seed1, e.seedtb FROM stageentry e JOIN stage s ON s.id = e.stage ORDER BY e.id",
     "1,2,5;9998,2,7"},
    {"bit 32 without a consolation draw: a consolation stage is made for it",
     202003,
     {OLD_EVENTS, "INSERT INTO event (name) VALUES ('MS')",
      "INSERT INTO entry (event, entrylist) VALUES (1, 32)"},
     "SELECT s.name, s.stagetype, s.displayorder, s.drawgroup FROM stageentry e JOIN stage s ON s.id = "
     "e.stage",
     "Consolation,5,0,0"},
    {"no draw and no bit: one stage entry in the main stage with the main seeds and status",
     202003,
     {OLD_EVENTS, "INSERT INTO event (name) VALUES ('MS')",
      "INSERT INTO entry (event, entrylist, seed1, seed2, status, seedtb, chip) VALUES (1, 0, 3, 4, 5, 6, "
      "7)"},
     "SELECT s.stagetype, e.seed1, e.seed2, e.status, e.seedtb, e.chip FROM stageentry e JOIN stage s ON "
     "s.id = e.stage",
     "1,3,4,5,-,-"},
    {"a qualifying draw and a main draw: the qualifying stage entry has the qualifying values",
     202003,
     {OLD_EVENTS, "INSERT INTO event (name, scoringformatmain, scoringformatqual) VALUES ('MS', 1, 2)",
      "INSERT INTO entry (event, entrylist, seed1, seed2, status, seedtb, chip, qseed1, qseed2, qstatus, "
      "qseedtb, "
      "qchip) VALUES (1, 0, 1, 2, 3, 4, 5, 11, 12, 13, 14, 15)",
      "INSERT INTO draw (event, name, drawgroup, position, qualification, drawtype) VALUES (1, 'Q', 1, 1, 1, "
      "0), "
      "(1, 'M', 2, 1, 0, 0)",
      "INSERT INTO playermatch (draw, entry) VALUES (1, 1), (2, 1)"},
     "SELECT s.name, s.displayorder, s.scoringformat, e.seed1, e.seed2, e.status, e.seedtb, e.chip FROM "
     "stageentry e "
     "JOIN stage s ON s.id = e.stage ORDER BY e.id",
     "Qualifying,2,2,11,12,13,14,15;Main Draw,1,1,1,2,3,4,5"},
    {"each draw takes the stage of its group, the groups in order",
     202003,
     {OLD_EVENTS, "INSERT INTO event (name) VALUES ('MS')",
      "INSERT INTO draw (event, name, drawgroup, position, qualification, drawtype) VALUES (1, 'b', 1, 1, 0, "
      "0), "
      "(1, 'A', 1, 1, 0, 0), (1, 'c', 1, 0, 0, 0), (1, 'z', 0, 1, 0, 0)"},
     "SELECT group_concat(name || ':' || stage, ' ') FROM (SELECT name, stage FROM draw ORDER BY id)",
     "b:2 A:2 c:2 z:1"},
    {"lucky losers, alternates and exclude without formats; an event already in stages is left alone",
     202003,
     {OLD_EVENTS, "CREATE TABLE stage (id INTEGER PRIMARY KEY AUTOINCREMENT, event INTEGER, name TEXT)",
      "INSERT INTO stage (event, name) VALUES (2, 'Own')",
      "INSERT INTO event (name, separateseeding, scoringformatmain, scoringformatqual, scoringformatcons) "
      "VALUES "
      "('MS', 1, 1, 2, 3), ('WS', 0, 1, 2, 3)",
      "INSERT INTO entry (event, entrylist) VALUES (2, 1)"},
     "SELECT event, name, stagetype, scoringformat, scoringformatcons FROM stage UNION ALL "
     "SELECT 'entries', count(*), 0, 0, 0 FROM stageentry",
     "2,Own,-,-,-;1,Main Draw,1,2,3;1,Qualifying,2,2,3;1,Lucky "
     "Losers,3,0,0;1,Alternates,9998,0,0;1,Exclude,9999,0,0;"
     "entries,0,0,0,0"},
};

INSTANTIATE_TEST_SUITE_P(Stages, MigrationDataTest, ::testing::ValuesIn(StageCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A file with rows in the tables every step touches.
const std::vector<const char*> EveryStepFile = {
    "CREATE TABLE playermatch (id INTEGER PRIMARY KEY AUTOINCREMENT, walkover INTEGER, retired INTEGER, "
    "scorestatus "
    "INTEGER, planning INTEGER, entry INTEGER, draw INTEGER, scoringformat INTEGER)",
    "INSERT INTO playermatch (walkover, retired, scorestatus, planning, entry, draw, scoringformat) VALUES "
    "(1, 0, 0, 91002, 1, 1, 1)",
    "CREATE TABLE entry (id INTEGER PRIMARY KEY AUTOINCREMENT, event INTEGER, entrytype INTEGER, entrylist "
    "INTEGER, "
    "exclude INTEGER, seed1 INTEGER)",
    "INSERT INTO entry (event, entrytype, entrylist, exclude, seed1) VALUES (1, 2, 1, 1, 4)",
    "CREATE TABLE event (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, scoringformat INTEGER, gender "
    "INTEGER)",
    "INSERT INTO event (name, scoringformat, gender) VALUES ('MS', 1, 1)",
    "CREATE TABLE draw (id INTEGER PRIMARY KEY AUTOINCREMENT, event INTEGER, name TEXT, drawgroup INTEGER, "
    "drawtype INTEGER, playoff INTEGER, position INTEGER)",
    "INSERT INTO draw (event, name, drawgroup, drawtype, playoff, position) VALUES (1, 'MS', 1, 0, 1, 1)",
    "CREATE TABLE player (id INTEGER PRIMARY KEY AUTOINCREMENT, gender INTEGER, payed INTEGER, item1 "
    "INTEGER, "
    "level1 INTEGER, rating1 REAL, ranking1 INTEGER)",
    "INSERT INTO player (gender, payed, item1, level1, rating1, ranking1) VALUES (1, 50000, 1, 2, 3.5, 7)",
    "INSERT INTO Settings (name, Value) VALUES ('Item1Name', 'Shirt')",
    "CREATE TABLE court (id INTEGER PRIMARY KEY AUTOINCREMENT, location INTEGER)",
    "INSERT INTO court (location) VALUES (0)",
    "CREATE TABLE orderofplay (id INTEGER PRIMARY KEY AUTOINCREMENT, courts TEXT)",
    "INSERT INTO orderofplay (courts) VALUES ('1')",
};

class MigrationFailureTest : public MigrationTest, public ::testing::WithParamInterface<TMigrationStep> {};

TEST_P(MigrationFailureTest, AFailingStepLeavesEveryTableAndTheVersionAsTheyWere) {
  TEditionScope edition(edMVJX);
  FTournament.SetSport(13);
  FTournament.SetOrganization(17);
  MakeOldFile(0, EveryStepFile);
  Open();
  const QString before = WholeFile();
  const QString failing = QLatin1String(GetParam().Name);
  FDM->OnMigrationStep = [&](const QString& step) {
    if (step == failing)
      throw EDatabaseError(QStringLiteral("injected"));
  };
  EXPECT_THROW(FDM->UpdateStructure(&FTournament), EDatabaseError);
  EXPECT_EQ(WholeFile().toStdString(), before.toStdString());
}

INSTANTIATE_TEST_SUITE_P(EveryStep, MigrationFailureTest, ::testing::ValuesIn(MigrationSteps()),
                         [](const auto& info) {
                           return std::string(info.param.Name) + std::to_string(info.index);
                         });

TEST_F(MigrationTest, AnUpgradedFileOpensWithItsStages) {
  MakeOldFile(0, EveryStepFile);
  Open();
  ASSERT_EQ(FDM->LoadTournament(FTournament), 0);
  ASSERT_EQ(FTournament.Events().Count(), 1);
  EXPECT_EQ(FTournament.Stages().Count(), 3);  // main, alternates, exclude
  EXPECT_EQ(FTournament.Draws().Count(), 1);
  ASSERT_NE(FTournament.Draws()[0]->Stage(), nullptr);
  EXPECT_EQ(FTournament.Draws()[0]->Stage()->StageType, 1);
  EXPECT_EQ(FTournament.Payments().Count(), 1);
  // A second opening finds nothing to do.
  FSteps.clear();
  FDM->Close();
  Open();
  TTournament again;
  ASSERT_EQ(FDM->LoadTournament(again), 0);
  EXPECT_TRUE(FSteps.isEmpty());
}

TEST(MigrationHelpers, CommaTextAndPlayoffNumbers) {
  EXPECT_EQ(SplitCommaText(QStringLiteral("3,9,5")), (QStringList{"3", "9", "5"}));
  EXPECT_EQ(SplitCommaText(QStringLiteral("3 9, \"1 2\",")), (QStringList{"3", "9", "1 2", ""}));
  EXPECT_EQ(SplitCommaText(QString()), QStringList());
  const std::pair<int32_t, int32_t> numbers[] = {{90000, 90000}, {90001, 3},      {92999, 3001},
                                                 {93000, 93000}, {93001, 100003}, {98999, 106001},
                                                 {99000, 99000}, {1001, 1001}};
  for (const auto& [stored, renumbered] : numbers)
    EXPECT_EQ(RenumberPlayoffField(stored), renumbered) << stored;
}
}  // namespace
