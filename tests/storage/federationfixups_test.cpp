#include "storage/federationfixups.h"

#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "storagefixture.h"

#include <QStringList>

namespace {
enum class TAnswer { None, Yes, No };

struct TFixUpCase {
  const char* Title;
  int32_t Organization;
  std::string Levels;  // rows of playerlevel: (id, leveltype, name), ...
  TAnswer Answer;
  const char* Question;  // the start of the question asked, or null for none
  const char* Expected;  // the level rows afterwards, or null for unchanged
  const char* EventLevels = "7 3";
};

// `count` levels of type 1 from id `first`, the first named `firstName`, the others Ln.
std::string Levels(int count, int first = 1, const char* firstName = "L", const char* extra = nullptr) {
  std::string rows;
  for (int i = 0; i < count; ++i) {
    const std::string name = i == 0 ? firstName : "L" + std::to_string(i);
    rows += (rows.empty() ? "" : ", ") + ("(" + std::to_string(first + i) + ", 1, '" + name + "')");
  }
  if (extra)
    rows += std::string(rows.empty() ? "" : ", ") + extra;
  return rows;
}

const char* const Defaults = "1:1:D1 2:1:D2 3:1:D3";

const TFixUpCase FixUpCases[] = {
    {"17 with 34 levels: nothing", 17, Levels(34), TAnswer::None, nullptr, nullptr},
    {"17 with 33 levels: the default list, silently", 17, Levels(33), TAnswer::None, nullptr, Defaults},
    {"17 with 35 levels: the default list, silently", 17, Levels(35), TAnswer::None, nullptr, Defaults},
    {"42 with 4 levels: renamed in place and extended to K", 42, Levels(4), TAnswer::None, nullptr,
     "1:1:A 2:1:B 3:1:C 4:1:D 5:1:E 6:1:F 7:1:G 8:1:H 9:1:I 10:1:J 11:1:K"},
    {"42 with gaps in the ids: an added level never takes a kept level's id", 42,
     "(3, 1, 'w'), (4, 1, 'x'), (7, 1, 'y'), (9, 1, 'z')", TAnswer::None, nullptr,
     "3:1:A 4:1:B 5:1:E 6:1:F 7:1:C 8:1:H 9:1:D 10:1:G 11:1:I 12:1:J 13:1:K"},
    {"42 with 11 levels: nothing", 42, Levels(11), TAnswer::None, nullptr, nullptr},
    {"99 with one level: nothing", 99, Levels(1), TAnswer::None, nullptr, nullptr},
    {"99 without levels: 1 to 7", 99, "", TAnswer::None, nullptr,
     "1:1:1 2:1:2 3:1:3 4:1:4 5:1:5 6:1:6 7:1:7"},
    {"97 with TOP at id 1: no question, case ignored", 97, Levels(6, 1, "TOP"), TAnswer::Yes, nullptr,
     nullptr},
    {"97 with TOP at id 6, Yes: the default list and events moved down by 5", 97, Levels(6, 6, "TOP"),
     TAnswer::Yes,
     "This file still has the old player classement.\r\rDo you want to update to the new classement "
     "(Top/A/B/C/D/NL)?",
     Defaults, "2 3"},
    {"97 with TOP at id 6, No: nothing", 97, Levels(6, 6, "TOP"), TAnswer::No, "This file still", nullptr},
    {"97 with TOP at id 6, no one to ask: No", 97, Levels(6, 6, "TOP"), TAnswer::None, nullptr, nullptr},
    {"97 without levels, Yes: the default list, no event moves", 97, "", TAnswer::Yes, "This file still",
     Defaults},
    {"65 with 15 levels, P12 and the first id 10: no question", 65, Levels(15, 10, "P12"), TAnswer::Yes,
     nullptr, nullptr},
    {"65 with the first id 11: the question", 65, Levels(15, 11, "P12"), TAnswer::Yes,
     "This file still has the old player classement.\r\rDo you want to update to the new classement (N1/N2 "
     "etc)?",
     Defaults},
    {"3 with old levels: asked in Dutch", 3, Levels(2), TAnswer::Yes,
     "Dit bestand heeft nog oude speesterktes.", Defaults},
    {"64 with E2 and 13 levels: nothing", 64, Levels(13, 1, "E2"), TAnswer::Yes, nullptr, nullptr},
    {"104 whose type-3 level 1 has id 1: the levels stay", 104, "(1, 1, 'a'), (1, 3, '1')", TAnswer::None,
     nullptr, nullptr},
    {"104 without it: the three level systems", 104, "(2, 3, '1')", TAnswer::None, nullptr,
     "1:1:D1 2:1:D2 3:1:D3 101:2:G1 102:2:G2 111:2:O1 112:2:O2 121:2:R1 122:2:R2 1:3:D1 2:3:D2 3:3:D3"},
};

class FederationFixUpTest : public TableStorageTest, public ::testing::WithParamInterface<TFixUpCase> {
 protected:
  QString LevelRows() const {
    QStringList rows;
    SQLite::Statement query(FDM->Connection(),
                            "SELECT id, leveltype, name FROM playerlevel ORDER BY leveltype, id");
    while (query.executeStep())
      rows << QStringLiteral("%1:%2:%3")
                  .arg(query.getColumn(0).getInt())
                  .arg(query.getColumn(1).getInt())
                  .arg(QString::fromUtf8(query.getColumn(2).getText()));
    return rows.join(QLatin1Char(' '));
  }
  TScopedProgramContext FContext;
};

TEST_P(FederationFixUpTest, RepairsTheLevelsOfItsOrganization) {
  const TFixUpCase& c = GetParam();
  if (!c.Levels.empty())
    Exec("INSERT INTO playerlevel (id, leveltype, name) VALUES " + c.Levels);
  Exec("INSERT INTO event (name, level) VALUES ('A', 7), ('B', 3)");
  const QString before = LevelRows();
  auto tournament = Reloaded();
  tournament->SetOrganization(c.Organization);
  Program().OrganizationLevels = QStringLiteral("D1\rD2\rD3\r");
  QStringList asked;
  if (c.Answer != TAnswer::None)
    tournament->OnConfirm = [&](const QString& question) {
      asked << question;
      return c.Answer == TAnswer::Yes;
    };
  ASSERT_EQ(FDM->LoadTournament(*tournament), 0);
  if (c.Question) {
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith(QString::fromUtf8(c.Question))) << asked[0].toStdString();
  } else {
    EXPECT_TRUE(asked.isEmpty());
  }
  const QString expected = c.Expected ? QString::fromUtf8(c.Expected) : before;
  EXPECT_EQ(LevelRows().toStdString(), expected.toStdString());
  // The model holds what the file holds.
  QStringList model;
  for (TPlayerLevel* level : tournament->PlayerLevels())
    model << QStringLiteral("%1:%2:%3").arg(level->ID()).arg(level->LevelType()).arg(level->Name);
  QStringList sortedFile = LevelRows().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  sortedFile.sort();
  model.sort();
  EXPECT_EQ(model, sortedFile);
  EXPECT_EQ(Get("SELECT group_concat(level, ' ') FROM (SELECT level FROM event ORDER BY id)"), c.EventLevels);
}

INSTANTIATE_TEST_SUITE_P(Cases, FederationFixUpTest, ::testing::ValuesIn(FixUpCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

using KNLTBCleanUpTest = TableStorageTest;

TEST_F(KNLTBCleanUpTest, AfterALoadWithADownloadFileTheFederationStateGoes) {
  TScopedProgramContext context;
  const struct {
    const char* Title;
    int FileType;
    const char* Events;
    const char* Download;
  } cases[] = {
      {"a file of type 1: cleaned", 1, "0::0 0::0 0::0", ""},
      {"no file of type 1: kept", 2, "5:X:3 0:Y:0 0::0", "True"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Title);
    Exec("DELETE FROM files; DELETE FROM event; DELETE FROM Settings WHERE name <> 'Version'");
    Exec("INSERT INTO files (filename, filetype) VALUES ('a.xml', " + std::to_string(c.FileType) +
         "), ('b.pdf', 3)");
    Exec(
        "INSERT INTO event (name, tournamentid, foreignid, grading) VALUES ('A', 5, 'X', 3), ('B', 0, 'Y', "
        "0), "
        "('C', 0, '', 0)");
    Exec("INSERT INTO Settings (name, Value) VALUES ('KNLTBDownload', 'True'), ('TournamentNr2', '12')");
    auto tournament = Reloaded();
    tournament->SetOrganization(104);
    Program().OrganizationLevels.clear();
    Exec("INSERT OR IGNORE INTO playerlevel (id, leveltype, name) VALUES (1, 3, '1')");
    ASSERT_EQ(FDM->LoadTournament(*tournament), 0);
    EXPECT_EQ(
        Get("SELECT group_concat(tournamentid || ':' || ifnull(foreignid, '') || ':' || grading, ' ') FROM "
            "(SELECT * FROM event ORDER BY id)"),
        c.Events);
    EXPECT_EQ(Count("files"), c.FileType == 1 ? 1 : 2);
    EXPECT_EQ(FDM->Settings().GetSettingString(QStringLiteral("KNLTBDownload"), QString()).toStdString(),
              c.Download);
  }
}
}  // namespace
