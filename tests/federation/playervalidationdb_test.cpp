// Tournament players completed from the master list by their member ID.
#include "federation/playervalidationdbform.h"

#include "federation/gui/frmplayervalidationdb.h"
#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "tests/federation/masterlistfixture.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QTreeWidget>

#include <string>

namespace {

class PlayerValidationDBTest : public ::testing::Test {
 protected:
  PlayerValidationDBTest() {
    Context->MemberIDCaption = QStringLiteral("KXAD");
    File.DB.Connection().exec(
        "INSERT INTO players (memberid, gender, dob, clubid, club, rankingstatus, dtbrlj, dtbrgjuak, dtbrgsen) VALUES "
        "('A1', 2, 40000, 'C9', 'Lakeside', 'J', 1, 7, 70),"
        "('B1', 1, 30000, '', '', '', 0, 8, 80),"
        "('C1', 1, 30000, 'NEW', 'O''Hara TC', '', 0, 9, 90)");
    Club = T.Clubs().Add();
    Club->Name = QStringLiteral("Lakeside");
    Club->ClubID = QStringLiteral("c9");
  }
  TPlayer* Player(const char* name, const char* memberID) {
    TPlayer* player = Builder.Person(name);
    player->MemberID = QString::fromUtf8(memberID);
    return player;
  }
  std::vector<std::string> Rows(const TPlayerValidationDBForm& form) {
    std::vector<std::string> rows;
    for (const auto& row : form.Rows)
      rows.push_back((row.MemberID + u'|' + row.Status).toStdString());
    return rows;
  }

  TScopedProgramContext Context;
  TMasterListFile File;
  TTournament T;
  TTournamentBuilder Builder{T};
  TClub* Club = nullptr;
};

}  // namespace

TEST_F(PlayerValidationDBTest, EachPlayerIsCompletedAndReportedInNameOrder) {
  TPlayer* known = Player("Zeta", "A1");
  known->Gender = 1;
  known->DateOfBirth = 35000;
  TPlayer* bare = Player("Alpha", "a1");
  TPlayer* clubless = Player("Beta", "B1");
  clubless->SetClub(Club);
  TPlayer* newClub = Player("Gamma", "C1");
  Player("Delta", " ");
  Player("Epsilon", "NOPE");
  TPlayerValidationDBForm form(T, File.DB);
  form.Run();
  EXPECT_EQ(Rows(form), (std::vector<std::string>{"a1|Updated", "B1|Updated", " |Empty KXAD", "NOPE|Not found",
                                                   "C1|Updated", "A1|Updated"}));
  // Gender and birth date only where missing; the club by its id, none, or a new one.
  EXPECT_EQ(known->Gender, 1);
  EXPECT_EQ(known->DateOfBirth, 35000);
  EXPECT_EQ(bare->Gender, 2);
  EXPECT_EQ(bare->DateOfBirth, 40000);
  EXPECT_EQ(bare->Club(), Club);
  EXPECT_EQ(clubless->Club(), nullptr);
  ASSERT_TRUE(newClub->Club());
  EXPECT_EQ(newClub->Club()->Name.toStdString(), "O'Hara TC");
  EXPECT_EQ(newClub->Club()->ClubID.toStdString(), "NEW");
  EXPECT_EQ(form.PlayerListSave.size(), 4u);
}

TEST_F(PlayerValidationDBTest, Organization52TakesTheRankingGroupsByAge) {
  T.SetOrganization(52);
  const TDateTime today = Program().Clock->Today();
  const struct {
    const char* memberID;
    double years;
    int ranking;
  } cases[] = {{"A1", 20.5, 7}, {"B1", 25, 0}, {"C1", 40, 90}};
  std::vector<TPlayer*> players;
  for (const auto& c : cases) {
    TPlayer* player = Player(c.memberID, c.memberID);
    player->DateOfBirth = today - c.years * 365.25;
    players.push_back(player);
  }
  TPlayerValidationDBForm form(T, File.DB);
  form.Run();
  for (size_t i = 0; i < players.size(); ++i) {
    EXPECT_EQ(players[i]->Ranking1, cases[i].ranking) << cases[i].memberID;
    EXPECT_EQ(players[i]->Ranking2, cases[i].ranking) << cases[i].memberID;
  }
  EXPECT_TRUE(players[0]->DTBRLJ);
  EXPECT_EQ(players[0]->RankingStatus.toStdString(), "J");
}

TEST_F(PlayerValidationDBTest, TheWindowListsTheRowsWhenShown) {
  Player("Alpha", "A1");
  TScriptedUserInterface ui;
  TPlayerValidationDBForm form(T, File.DB);
  TfrmPlayerValidationDB dialog(form, ui);
  dialog.show();
  auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("lvPlayer"));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("Updated"));
  EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("KXAD"));
}
