#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>

TEST(TeamMembership, RoleZeroStoresOneAndBitsOneOrFourPlay) {
  TTournament t;
  TTeamPlayer* member = t.TeamPlayers().Add();
  EXPECT_EQ(member->Role(), 1);
  const struct {
    int32_t Set, Stored;
    bool Plays;
  } rows[] = {{0, 1, true}, {2, 2, false}, {4, 4, true}, {6, 6, true}, {8, 8, false}, {5, 5, true}};
  for (const auto& row : rows) {
    member->SetRole(row.Set);
    EXPECT_EQ(member->Role(), row.Stored);
    EXPECT_EQ(member->IsPlayer(), row.Plays) << row.Set;
  }
}

TEST(TeamMembership, ListFindsAndCounts) {
  TTournament t;
  TPlayer* team = t.Teams().Add();
  team->PlayerType = ptTeam;
  TPlayer* players[3] = {t.Players().Add(), t.Players().Add(), t.Players().Add()};
  const int32_t roles[3] = {1, 2, 5};
  for (int i = 0; i < 3; ++i) {
    TTeamPlayer* member = t.TeamPlayers().Add();
    member->SetTeam(team);
    member->SetPlayer(players[i]);
    member->SetRole(roles[i]);
  }
  TTeamPlayer* unfilled = t.TeamPlayers().Add();
  unfilled->SetTeam(team);
  EXPECT_EQ(team->TeamPlayers().Count(), 4);
  EXPECT_EQ(team->TeamPlayers().PlayerCount(), 3);  // the unfilled one has role 1
  unfilled->SetRole(2);
  EXPECT_EQ(team->TeamPlayers().PlayerCount(), 2);
  EXPECT_EQ(team->TeamPlayers().FindPlayer(nullptr), nullptr);
  EXPECT_EQ(team->TeamPlayers().FindPlayer(players[1])->Player(), players[1]);
  EXPECT_EQ(players[2]->TeamPlayers().FindTeam(team)->Team(), team);
  EXPECT_EQ(players[2]->TeamPlayers().FindTeam(nullptr), nullptr);
}

TEST(TeamMembership, DeleteHookSeesTeamAndPlayerThenBothListsLetGo) {
  TTournament t;
  TPlayer* team = t.Teams().Add();
  TPlayer* player = t.Players().Add();
  TTeamPlayer* member = t.TeamPlayers().Add();
  member->SetTeam(team);
  member->SetPlayer(player);
  bool sawBoth = false;
  t.OnDeleteTeamPlayer = [&](TTeamPlayer* item) {
    sawBoth = item->Team() == team && item->Player() == player;
  };
  int saves = 0;
  t.OnSaveTeamPlayer = [&](TTeamPlayer*) { ++saves; };
  t.Transaction().BeginTransaction();
  member->Save();  // never queued
  EXPECT_EQ(saves, 1);
  member->Delete();
  t.Transaction().Commit();
  EXPECT_TRUE(sawBoth);
  EXPECT_TRUE(team->TeamPlayers().IsEmpty());
  EXPECT_TRUE(player->TeamPlayers().IsEmpty());
  EXPECT_EQ(t.TeamPlayers().Count(), 0);
}
