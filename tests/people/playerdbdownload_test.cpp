#include "people/playerdatabasecommands.h"
#include "tests/people/playerdbfixture.h"

#include <QDir>

namespace {

class PlayerDBDownload : public PlayerDBTest {};

TEST_F(PlayerDBDownload, OnlyASuccessfulDownloadReplacesTheList) {
  const struct {
    const char* Name;
    bool Yes;
    bool Succeeds;
    bool Replaced;
  } cases[] = {
      {"No at the question", false, true, false},
      {"a failed download", true, false, false},
      {"a download that stored players", true, true, true},
  };
  for (const auto& c : cases) {
    DB.Clear();
    Row({{"memberid", "OLD"}, {"name", "Old"}});
    UI.ExpectYesNo(QStringLiteral("replaced by the list downloaded"), c.Yes);
    bool called = false;
    const bool replaced = ReplacePlayerDatabase(DB, UI, [&](TPlayerDatabase& fresh) {
      called = true;
      EXPECT_EQ(fresh.Count(), 0) << c.Name;
      AddPlayerDBRow(fresh, {{"memberid", "NEW"}, {"name", "New"}});
      return c.Succeeds;
    });
    EXPECT_EQ(called, c.Yes) << c.Name;
    EXPECT_EQ(replaced, c.Replaced) << c.Name;
    ASSERT_TRUE(DB.IsOpen()) << c.Name;
    EXPECT_EQ(DB.FindMemberID(QStringLiteral("OLD")).has_value(), !c.Replaced) << c.Name;
    EXPECT_EQ(DB.FindMemberID(QStringLiteral("NEW")).has_value(), c.Replaced) << c.Name;
    EXPECT_EQ(QDir(Dir.path()).entryList({QStringLiteral("*.download*")}), QStringList()) << c.Name;
  }
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(PlayerDBDownload, ClearMasterListStartsAnEmptyFile) {
  Row({{"memberid", "OLD"}, {"name", "Old"}});
  ASSERT_TRUE(ClearMasterList(DB));
  EXPECT_TRUE(DB.IsOpen());
  EXPECT_EQ(DB.Count(), 0);
}

TEST_F(PlayerDBDownload, ClearingAsksFirst) {
  Row({{"memberid", "OLD"}, {"name", "Old"}});
  UI.ExpectYesNo(QStringLiteral("clear the player database"), false);
  ClearPlayerDatabase(DB, UI);
  EXPECT_EQ(DB.Count(), 1);
  UI.ExpectYesNo(QStringLiteral("clear the player database"), true);
  ClearPlayerDatabase(DB, UI);
  EXPECT_EQ(DB.Count(), 0);
}

}  // namespace
