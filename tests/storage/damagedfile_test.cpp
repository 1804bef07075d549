#include "drawdump.h"
#include "drawfixture.h"

#include "storage/databaseerror.h"
#include "storage/schema.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QFile>

namespace {
using drawdump::EnterResults;

// A tournament file made by the program's own storage (a knock-out with results, a qualifying
// draw feeding it, a round robin and a Swiss ladder), then copies of it damaged one change at a
// time and opened as the program opens a file.
class DamagedFileTest : public DrawStorageTest {
 protected:
  void SetUp() override {
    DrawStorageTest::SetUp();
    TEvent* event = Event("MS", 3);
    TDraw* main = MakeDraw(event, {1, 8, 2}, "Main");
    EnterResults(main, [&] { return Entry(event); });
    TDraw* qualifying = MakeDraw(event, {6, 16, 0, 0, 0, 4}, "Qualifying");
    MakeDraw(event, {2, 4}, "Group");
    MakeDraw(event, {17, 6, 0, 0, 0, 0, 3}, "Ladder");
    FMain = main->ID();
    FQualifying = qualifying->ID();
    // The first qualifier's place in the main draw.
    FDM->Connection().exec(
        QStringLiteral(
            "UPDATE playermatch SET link = (SELECT min(id) FROM link WHERE src_draw = %1), entry = NULL "
            "WHERE draw = %2 AND planning = 4008")
            .arg(FQualifying)
            .arg(FMain)
            .toStdString());
    FDM->Close();
  }

  // The file copied and changed by the statements, as another program would change it.
  QString DamagedCopy(const QStringList& statements) {
    const QString copy = Path(QStringLiteral("damaged.jx"));
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(FFileName, copy));
    SQLite::Database db(copy.toStdString(), SQLite::OPEN_READWRITE);
    for (QString sql : statements)
      db.exec(sql.replace(QLatin1String("MAIN"), QString::number(FMain))
                  .replace(QLatin1String("QUAL"), QString::number(FQualifying))
                  .toStdString());
    return copy;
  }

  struct TOpening {
    int32_t Result = 0;  // the loader's result; -3 when Open or the loader raised
    QString Message;
  };
  // Opens as the opening command does, and closes again.
  TOpening OpenCopy(const QString& fileName) {
    TOpening opening;
    FDM = std::make_unique<TDM>(&FSecrets);
    try {
      FDM->Open(fileName);
      Connect(*FDM);
      FDM->OnMessage = [&](const QString& message) { opening.Message += message; };
      opening.Result = FDM->LoadTournament(FTournament);
    } catch (const Exception& e) {
      opening.Result = -3;
      opening.Message = e.Message();
    }
    FDM->Close();
    return opening;
  }

  int32_t FMain = 0;
  int32_t FQualifying = 0;
};

TEST_F(DamagedFileTest, UndamagedCopyOpens) {
  const TOpening opening = OpenCopy(DamagedCopy({}));
  EXPECT_EQ(opening.Result, 0) << opening.Message.toStdString();
  EXPECT_EQ(FTournament.Draws().Count(), 4);
}

TEST_F(DamagedFileTest, EachDamageIsRefusedAndTheFileStaysAsItWas) {
  struct TCase {
    const char* Name;
    QStringList Damage;
    QStringList Expected;  // parts of the message
  } cases[] = {
      {"match is its own first source",
       {"UPDATE playermatch SET van1 = planning WHERE draw = MAIN AND planning = 2001"},
       {"\"Main\"", "slot 2001"}},
      {"match is its own second source",
       {"UPDATE playermatch SET van2 = planning WHERE draw = MAIN AND planning = 3002"},
       {"\"Main\"", "slot 3002"}},
      {"winner goes to the match itself",
       {"UPDATE playermatch SET wn = planning WHERE draw = MAIN AND planning = 1001"},
       {"\"Main\"", "fed by itself"}},
      {"two matches feed each other",
       {"UPDATE playermatch SET van1 = 2001 WHERE draw = MAIN AND planning = 3001"},
       {"\"Main\"", "fed by itself"}},
      {"three matches in a loop",
       {"UPDATE playermatch SET van1 = 1001 WHERE draw = MAIN AND planning = 3001"},
       {"\"Main\"", "fed by itself"}},
      {"loser sent back to an earlier round of the qualifying",
       {"UPDATE playermatch SET vn = 4001 WHERE draw = QUAL AND planning = 3001"},
       {"\"Qualifying\"", "fed by itself"}},
      {"link feeding its own source draw",
       {"UPDATE link SET src_draw = MAIN WHERE src_draw = QUAL"},
       {"\"Main\"", "links between draws"}},
      {"two draws feeding each other through links",
       {"UPDATE playermatch SET link = (SELECT min(id) FROM link WHERE src_draw = MAIN), entry = NULL "
        "WHERE draw = QUAL AND planning = 5001"},
       {"links between draws"}},
      {"huge size of a Swiss ladder",
       {"UPDATE draw SET drawsize = 1073741824 WHERE name = 'Ladder'"},
       {"\"Ladder\"", "drawsize", "1073741824"}},
      {"huge number of rounds",
       {"UPDATE draw SET drawrounds = 2147483647 WHERE name = 'Ladder'"},
       {"\"Ladder\"", "drawrounds"}},
      {"place beyond any event",
       {"UPDATE draw SET position = 2147483647 WHERE name = 'Group'"},
       {"\"Group\"", "position"}},
      {"lowest round number",
       {"UPDATE playermatch SET roundnr = -2147483648 WHERE draw = MAIN AND planning = 2001"},
       {"\"Main\"", "roundnr", "-2147483648"}},
      {"highest round number",
       {"UPDATE playermatch SET roundnr = 2147483647 WHERE draw = MAIN AND planning = 1001"},
       {"\"Main\"", "roundnr"}},
      {"slot number at the int32 limit",
       {"UPDATE playermatch SET planning = 2147483647 WHERE draw = MAIN AND planning = 2001"},
       {"\"Main\"", "planning", "2147483647"}},
      {"lowest slot number",
       {"UPDATE playermatch SET planning = -2147483648 WHERE draw = MAIN AND planning = 3004"},
       {"\"Main\"", "planning", "-2147483648"}},
      {"planned at the end of all numbers",
       {"UPDATE playermatch SET plandate = 1e308 WHERE draw = MAIN AND planning = 2002"},
       {"\"Main\"", "plandate"}},
      {"updated at minus infinity",
       {"UPDATE playermatch SET lastupdated = -9e999 WHERE draw = MAIN AND planning = 4003"},
       {"\"Main\"", "lastupdated"}},
      {"draw date far before the calendar",
       {"UPDATE draw SET drawdate = -1e12 WHERE name = 'Group'"},
       {"\"Group\"", "drawdate"}},
      {"a table of the current version missing", {"DROP TABLE playermatch"}, {"damaged", "playermatch"}},
      {"two tables of the current version missing",
       {"DROP TABLE replacement", "DROP TABLE usagelog"},
       {"damaged", "replacement", "usagelog"}},
      {"made by a newer version",
       {"UPDATE Settings SET Value = '202601' WHERE name = 'Version'"},
       {"newer version", "202601"}},
      {"older file whose draw loops: the structure update goes too",
       {"UPDATE Settings SET Value = '201102' WHERE name = 'Version'", "ALTER TABLE draw DROP COLUMN grading",
        "UPDATE playermatch SET van1 = planning WHERE draw = MAIN AND planning = 2001"},
       {"\"Main\""}},
      {"draw type out of range", {"UPDATE draw SET drawtype = 25 WHERE name = 'Group'"}, {"25"}},
      // Pages that pass the opening's quick check but that the database finds malformed when the
      // loader reads through them: an index in the order the matches are read, on the pages of
      // another index, which names a row the match table lacks.
      {"index on the pages of another",
       {"CREATE INDEX damaged_order ON playermatch (draw, id)", "INSERT INTO entry (id) VALUES (900000)",
        "CREATE TEMP TABLE roots AS SELECT name, rootpage FROM sqlite_master "
        "WHERE name IN ('damaged_order', 'entry_event')",
        "PRAGMA writable_schema = ON",
        "UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM temp.roots WHERE name = 'entry_event') "
        "WHERE name = 'damaged_order'",
        "UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM temp.roots WHERE name = 'damaged_order') "
        "WHERE name = 'entry_event'",
        "PRAGMA writable_schema = OFF"},
       {"malformed"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString copy = DamagedCopy(c.Damage);
    const QByteArray before = FileHash(copy);
    const TOpening opening = OpenCopy(copy);
    EXPECT_LT(opening.Result, 0);
    for (const QString& part : c.Expected)
      EXPECT_TRUE(opening.Message.contains(part))
          << opening.Message.toStdString() << "\nlacks " << part.toStdString();
    EXPECT_EQ(FileHash(copy), before);
    EXPECT_FALSE(QFile::exists(copy + QStringLiteral("-journal")));
  }
}

TEST_F(DamagedFileTest, MalformedPagesAreRefusedAndLeftAsTheyWere) {
  // Pages of the match table: its root and the pages that hold its rows, overwritten in turn.
  int64_t pageSize = 0;
  std::vector<int64_t> pages;
  {
    SQLite::Database db(FFileName.toStdString(), SQLite::OPEN_READONLY);
    pageSize = db.execAndGet("PRAGMA page_size").getInt64();
    SQLite::Statement q(db, "SELECT pageno FROM dbstat WHERE name = 'playermatch' ORDER BY pageno");
    while (q.executeStep())
      pages.push_back(q.getColumn(0).getInt64());
  }
  ASSERT_GT(pages.size(), 1u);
  QFile original(FFileName);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray bytes = original.readAll();
  original.close();
  for (int64_t page : pages)
    for (int offset : {0, 3, 8, 100, 1000}) {
      SCOPED_TRACE(QStringLiteral("page %1 offset %2").arg(page).arg(offset).toStdString());
      QByteArray damaged = bytes;
      const qsizetype at = qsizetype((page - 1) * pageSize + offset);
      for (qsizetype i = at; i < at + 16 && i < damaged.size(); ++i)
        damaged[i] = char(0xA5 ^ damaged[i]);
      const QString copy = Path(QStringLiteral("malformed.jx"));
      QFile file(copy);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(damaged);
      file.close();
      const QByteArray before = FileHash(copy);
      const TOpening opening = OpenCopy(copy);
      if (opening.Result != 0) {
        EXPECT_FALSE(opening.Message.isEmpty());
        EXPECT_EQ(FileHash(copy), before);
      } else {
        EXPECT_EQ(FTournament.Draws().Count(), 4);  // the damage hit nothing the program reads
      }
    }
}

TEST_F(DamagedFileTest, WhatAnOlderFileLacksIsAddedWhenTheLoadSucceeds) {
  const QString copy = DamagedCopy({"UPDATE Settings SET Value = '201102' WHERE name = 'Version'",
                                    "DROP TABLE replacement", "ALTER TABLE draw DROP COLUMN grading"});
  const TOpening opening = OpenCopy(copy);
  ASSERT_EQ(opening.Result, 0) << opening.Message.toStdString();
  SQLite::Database db(copy.toStdString(), SQLite::OPEN_READONLY);
  EXPECT_EQ(db.execAndGet("SELECT count(*) FROM sqlite_master WHERE name = 'replacement'").getInt(), 1);
  EXPECT_EQ(db.execAndGet("SELECT count(*) FROM pragma_table_info('draw') WHERE name = 'grading'").getInt(),
            1);
  EXPECT_EQ(db.execAndGet("SELECT Value FROM Settings WHERE name = 'Version'").getString(),
            std::to_string(CurrentStructureVersion));
  EXPECT_EQ(db.execAndGet("SELECT count(*) FROM usagelog").getInt(), 1);
}
}  // namespace
