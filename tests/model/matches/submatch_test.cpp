#include "model/matches/submatch.h"

#include "foundation/exceptions.h"
#include "tests/model/matches/tiefixture.h"

#include <gtest/gtest.h>

namespace {

class Rubbers : public ::testing::Test, public TTieFixture {};

TEST(Rubber, BroadcastDefaultsFollowTheTournamentCategory) {
  const struct {
    const char* Category;
    int32_t Expected;
  } rows[] = {{"19", 1}, {"20", 1}, {"21", 0}, {"", 0}, {"x19", 0}};
  for (const auto& row : rows) {
    TTournament t;
    t.Category = QString::fromLatin1(row.Category);
    TSubMatch* rubber = t.SubMatches().Add();
    EXPECT_EQ(rubber->Livescore(), row.Expected) << row.Category;
    EXPECT_EQ(rubber->VideoStreaming(), row.Expected) << row.Category;
    EXPECT_EQ(rubber->ID(), 0);
    EXPECT_EQ(rubber->GetScores(4, 3), -1);  // entered tie-breaks start empty
    EXPECT_EQ(rubber->GetCalcScores(4, 3), 0);
  }
}

TEST(Rubber, BroadcastSettersReportAStatusChange) {
  TTournament t;
  int changes = 0;
  t.OnTournamentStatusChanged = [&] { ++changes; };
  TSubMatch* rubber = t.SubMatches().Add();
  rubber->SetLivescore(1);
  rubber->SetVideoStreaming(0);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(rubber->Livescore(), 1);
}

TEST(Rubber, ScoreAccessRaisesOutsideSevenSetsOfThreeValues) {
  TTournament t;
  TSubMatch* rubber = t.SubMatches().Add();
  const struct { int32_t Set, Value; } outside[] = {{0, 1}, {8, 1}, {1, 0}, {1, 4}, {-1, 2}};
  for (const auto& bad : outside) {
    EXPECT_THROW(rubber->GetScores(bad.Set, bad.Value), ERangeError);
    EXPECT_THROW(rubber->SetScores(bad.Set, bad.Value, 1), ERangeError);
    EXPECT_THROW(rubber->GetCalcScores(bad.Set, bad.Value), ERangeError);
    EXPECT_THROW(rubber->SetCalcScores(bad.Set, bad.Value, 1), ERangeError);
  }
  rubber->SetCalcScores(7, 3, 9);
  EXPECT_EQ(rubber->GetCalcScores(7, 3), 9);
}

TEST_F(Rubbers, SettersMoveTheRubberBetweenTheListsOfTiesCourtsOfficialsAndPlayers) {
  Tie->SetID(41);
  TMatch* other = Draw->MatchByPlanning(2001);
  other->SetID(42);
  TSubMatch* rubber = Rubber(1);
  EXPECT_EQ(rubber->MatchID(), 41);
  rubber->SetMatch(other);
  EXPECT_EQ(rubber->MatchID(), 42);
  EXPECT_TRUE(Tie->SubMatches().IsEmpty());
  EXPECT_TRUE(other->SubMatches().Contains(rubber));

  TCourt* court1 = Build.Court();
  TCourt* court2 = Build.Court();
  rubber->SetCourt(court1);
  rubber->SetCourt(court2);
  EXPECT_TRUE(court1->SubMatches().IsEmpty());
  EXPECT_TRUE(court2->SubMatches().Contains(rubber));

  TOfficial* umpire = T.Officials().Add();
  rubber->SetOfficial1(umpire);
  rubber->SetOfficial2(umpire);
  EXPECT_EQ(umpire->SubMatches().Count(), 2);
  rubber->SetOfficial1(nullptr);
  EXPECT_EQ(umpire->SubMatches().Count(), 1);

  TPlayer* a = Build.Person("A");
  TPlayer* b = Build.Person("B");
  rubber->SetTeam1Player1(a);
  rubber->SetTeam1Player1(b);
  EXPECT_TRUE(a->SubMatches().IsEmpty());
  EXPECT_TRUE(b->SubMatches().Contains(rubber));
  EXPECT_FALSE(b->CanDelete());
}

TEST_F(Rubbers, ClearKeepsTheThirdPlayersAndTheRubbersIdentity) {
  TSubMatch* rubber = Rubber(103, 2);
  rubber->MatchOrder = 4;
  TPlayer* players[6];
  for (int i = 0; i < 6; ++i)
    players[i] = Build.Person("P");
  rubber->SetTeam1Players(players[0], players[1], players[2]);
  rubber->SetTeam2Players(players[3], players[4], players[5]);
  rubber->SetCourt(Build.Court());
  rubber->SetOfficial1(T.Officials().Add());
  rubber->Winner = 1;
  rubber->ScoreStatus = 2;
  rubber->Duration = 50;
  rubber->ScoreSheetPrinted = true;
  Enter(rubber, "6-4 7-6(3)");

  rubber->Clear();
  for (int slot : {0, 1, 3, 4}) {
    EXPECT_EQ(rubber->PlayerSlot(slot), nullptr) << slot;
    EXPECT_TRUE(players[slot]->SubMatches().IsEmpty());
  }
  EXPECT_EQ(rubber->Team1Player3(), players[2]);
  EXPECT_EQ(rubber->Team2Player3(), players[5]);
  EXPECT_EQ(rubber->Winner + rubber->ScoreStatus + rubber->Duration, 0);
  EXPECT_EQ(rubber->Court(), nullptr);
  EXPECT_EQ(rubber->Official1(), nullptr);
  EXPECT_FALSE(rubber->ScoreSheetPrinted);
  EXPECT_EQ(rubber->GetScores(2, 1), 0);
  EXPECT_EQ(rubber->GetScores(2, 3), -1);
  EXPECT_EQ(rubber->MatchTypeName(), QStringLiteral("T2"));
  EXPECT_EQ(rubber->MatchOrder, 4);
}

TEST_F(Rubbers, ScoreTexts) {
  Format->NumSets = 3;
  Format->LastSetType = 101;
  const struct {
    const char* Name;
    const char* Sets;
    int32_t Status, Winner;
    bool Walkover;
    const char* Score;
    const char* Reverse;
  } rows[] = {
      {"plain sets keep the last blank", "6-4 3-6 10-8", 0, 1, false, "6-4 3-6 [10-8] ", "4-6 6-3 [8-10] "},
      {"tie-break", "6-4 7-6(5)", 0, 1, false, "6-4 7-6(5) ", "4-6 6-7(5) "},
      {"walkover flag wins over the sets", "6-4", 0, 1, true, "w.o.", "w.o."},
      {"retirement without games", "", 2, 2, false, "0-0 Ret.", "0-0 Ret."},
      {"retirement after games", "6-4 2-1", 2, 1, false, "6-4 2-1 Ret.", "4-6 1-2 Ret."},
      {"walkover status after sets", "", 1, 1, false, "w.o.", "w.o."},
      {"abandoned", "3-3", 7, 0, false, "3-3 Abandoned", "3-3 Abandoned"},
      {"not played", "", 9, 0, false, "Not Played", "Not Played"},
      {"default", "2-6", 8, 1, false, "2-6 Def.", "6-2 Def."},
      {"a default other adds nothing", "2-6", 11, 1, false, "2-6 ", "6-2 "},
      {"winner without a score", "", 0, 1, false, "0-0", "0-0"},
      {"nothing", "", 0, 0, false, "", ""},
  };
  for (const auto& row : rows) {
    TSubMatch* rubber = Rubber(1);
    Enter(rubber, row.Sets);
    rubber->ScoreStatus = row.Status;
    rubber->Winner = row.Winner;
    rubber->Walkover = row.Walkover;
    EXPECT_EQ(rubber->Score(), QString::fromLatin1(row.Score)) << row.Name;
    EXPECT_EQ(rubber->ReverseScore(), QString::fromLatin1(row.Reverse)) << row.Name;
  }
}

TEST_F(Rubbers, ScoringFormatComesFromTheRubberTheLeagueFormatThenTheDefault) {
  TSubMatch* rubber = Rubber(3);
  EXPECT_EQ(rubber->GetMatchScoringFormat(), Format);
  TScoringFormat* doubles = T.ScoringFormats().Add();
  TLeagueScoringFormat* league = T.LeagueScoringFormats().Add();
  TLeagueScoringFormatItem* item = T.LeagueScoringFormatItems().Add();
  item->MatchType = 3;
  item->SetScoringFormat(doubles);
  item->SetLeagueScoringFormat(league);
  Event->SetLeagueScoringFormat(league);
  EXPECT_EQ(rubber->GetMatchScoringFormat(), doubles);
  EXPECT_EQ(Rubber(1)->GetMatchScoringFormat(), Format);  // no item for men's singles
  TScoringFormat* own = T.ScoringFormats().Add();
  rubber->ScoringFormat = own;
  EXPECT_EQ(rubber->GetMatchScoringFormat(), own);
}

TEST_F(Rubbers, RetirementIsCompletedForTheWinner) {
  T.DefaultScore = 6;
  Format->LastSetType = 0;
  TSubMatch* rubber = Rubber(1);
  Enter(rubber, "6-4 2-1");
  rubber->ScoreStatus = 2;
  rubber->Winner = 1;
  rubber->InitCalcScores();
  EXPECT_EQ(rubber->GetCalcScores(2, 1), 6);
  EXPECT_EQ(rubber->SetsFor(), 2);
  EXPECT_EQ(rubber->GamesFor(), 12);
  EXPECT_EQ(rubber->SetsPlayed(), 2);
  EXPECT_EQ(rubber->GamesPlayed(), 13);
}

TEST_F(Rubbers, RunningScoresCountOnlyInTheLastOrEveryFifthRubber) {
  T.SetSport(2);
  Format->NumSets = 1;
  const struct {
    int32_t SetType;
    int32_t Rubbers;
    std::vector<int32_t> Counting;  // positions whose games count
  } rows[] = {
      {308, 3, {2}},
      {308, 1, {0}},
      {310, 11, {4, 9}},
      {0, 3, {0, 1, 2}},
  };
  for (const auto& row : rows) {
    TTieFixture f;
    f.Format->NumSets = 1;
    f.Format->SetType = row.SetType;
    f.Format->LastSetType = row.SetType;
    for (int32_t i = 0; i < row.Rubbers; ++i) {
      TSubMatch* rubber = f.Rubber(101, i + 1);
      rubber->SetCalcScores(1, 1, 15);
      rubber->SetCalcScores(1, 2, 11);
    }
    for (int32_t i = 0; i < row.Rubbers; ++i) {
      const bool counts = std::find(row.Counting.begin(), row.Counting.end(), i) != row.Counting.end();
      EXPECT_EQ(f.Tie->SubMatches()[i]->GamesFor(), counts ? 15 : 0) << row.SetType << " at " << i;
      EXPECT_EQ(f.Tie->SubMatches()[i]->GamesAgainst(), counts ? 11 : 0) << row.SetType << " at " << i;
    }
  }
}

TEST_F(Rubbers, TeamPointsBySubPointsType) {
  T.PointsSubMatchWon = 2;
  T.PointsSubMatchDraw = 1;
  T.PointsSubMatchLost = 0;
  T.PointsSetWon1 = 10;
  T.PointsSetWon2 = 20;
  T.PointsSetWon3 = 30;
  T.PointsSetLost1 = -1;
  T.PointsSetLost2 = -2;
  T.PointsSetLost3 = -3;
  T.PointsSetDraw = 5;
  const struct {
    const char* Name;
    uint16_t Type;
    const char* Sets;
    int32_t Winner;
    int32_t Side1, Side2;
  } rows[] = {
      {"won", 0, "6-4", 1, 2, 0},
      {"drawn", 0, "6-6", 3, 1, 1},
      {"undecided", 0, "6-4", 0, 0, 0},
      {"set margins", 1, "6-4 3-4 6-6 6-0", 1, 20 - 1 + 5 + 30, -2 + 10 + 5 - 3},
      {"games", 4, "6-4 3-6", 1, 9, 10},
      {"six-game sets", 999, "6-5 6-4 5-6 4-6 3-3 7-5", 1, 2 + 2 + 1 + 0 + 1 + 1, 1 + 0 + 2 + 2 + 1 + 0},
      {"another type", 2, "6-4", 1, 0, 0},
  };
  for (const auto& row : rows) {
    T.SubPointsType = row.Type;
    TSubMatch* rubber = Rubber(1);
    Enter(rubber, row.Sets);
    rubber->Winner = row.Winner;
    EXPECT_EQ(rubber->TeamPoints1(), row.Side1) << row.Name;
    EXPECT_EQ(rubber->TeamPoints2(), row.Side2) << row.Name;
  }
}

TEST_F(Rubbers, BonusRubberAddsItsPointsOnlyWhenSelectionIsOn) {
  T.SubPointsType = 0;
  T.PointsBonusSubMatchWon = 7;
  T.PointsBonusSubMatchLost = 3;
  TSubMatch* rubber = Rubber(1);
  rubber->Winner = 2;
  rubber->Team1BonusMatch = true;
  rubber->Team2BonusMatch = true;
  EXPECT_EQ(rubber->TeamPoints1(), T.PointsSubMatchLost);
  T.EnableBonusMatchSelection = true;
  EXPECT_EQ(rubber->TeamPoints1(), T.PointsSubMatchLost + 3);
  EXPECT_EQ(rubber->TeamPoints2(), T.PointsSubMatchWon + 7);
  rubber->Winner = 0;
  EXPECT_EQ(rubber->TeamPoints2(), 0);
}

TEST_F(Rubbers, PartnersInMixedDoublesGoWomanOrManFirst) {
  const struct {
    const char* Name;
    int32_t ShowWomenFirst;
    int32_t First, Second;  // genders entered
    bool Swapped;
  } rows[] = {
      {"women first, man then woman", 1, 1, 2, true},
      {"women first, woman then man", 1, 2, 1, false},
      {"women first, man then no gender", 1, 1, 0, true},
      {"women first, no gender then man", 1, 0, 1, false},
      {"women first, woman then no gender", 1, 2, 0, false},
      {"men first, woman then man", 2, 2, 1, true},
      {"men first, woman then no gender", 2, 2, 0, true},
      {"no preference", 0, 1, 2, false},
  };
  for (const auto& row : rows) {
    T.ShowWomenFirst = row.ShowWomenFirst;
    TSubMatch* rubber = Rubber(5);
    TPlayer* first = Build.Person("Zed", row.First);
    TPlayer* second = Build.Person("Abe", row.Second);
    rubber->SetTeam2Players(first, second, nullptr);
    EXPECT_EQ(rubber->Team2Player1(), row.Swapped ? second : first) << row.Name;
    EXPECT_EQ(rubber->Team2Player2(), row.Swapped ? first : second) << row.Name;
    // A swap exchanges the slots only; both players still list the rubber once.
    EXPECT_EQ(first->SubMatches().Count(), 1);
  }
}

TEST_F(Rubbers, PartnersByNameWhenAskedAndSavedOnlyWithAnID) {
  TRecordingSink sink(T);
  T.ShowPartnersAlpha = true;
  TSubMatch* rubber = Rubber(3);
  TPlayer* zed = Build.Person("Zed");
  TPlayer* ann = Build.Person("Ann");
  TPlayer* annB = Build.Person("Ann");
  annB->FirstName = QStringLiteral("Bea");
  TPlayer* annA = Build.Person("\xc3\x81nn");  // the accent does not count
  annA->FirstName = QStringLiteral("Alf");
  rubber->SetTeam1Players(zed, ann, nullptr);
  EXPECT_EQ(rubber->Team1Player1(), ann);
  EXPECT_TRUE(sink.TakeLines().isEmpty());  // no id yet: not saved

  rubber->SetID(9);
  rubber->SetTeam1Players(annB, annA, nullptr);
  EXPECT_EQ(rubber->Team1Player1(), annA);
  EXPECT_EQ(sink.TakeLines(), QStringList{QStringLiteral("save SubMatch 9")});

  T.ShowPartnersAlpha = false;
  rubber->SetTeam1Players(zed, ann, nullptr);
  EXPECT_EQ(rubber->Team1Player1(), zed);
}

TEST_F(Rubbers, LineUpMakesMissingTeamMembersOfEachSide) {
  TRecordingSink sink(T);
  TPlayer* member = Build.Person("Member");
  TTeamPlayer* existing = T.TeamPlayers().Add();
  existing->SetTeam(Home);
  existing->SetPlayer(member);
  TPlayer* newcomer = Build.Person("New");
  TPlayer* guest = Build.Person("Guest");
  TSubMatch* rubber = Rubber(3);
  rubber->SetTeam1Players(member, newcomer, nullptr);
  rubber->SetTeam2Player1(guest);
  sink.TakeLines();
  rubber->CheckTeamPlayers();
  ASSERT_EQ(T.TeamPlayers().Count(), 3);
  EXPECT_EQ(newcomer->TeamPlayers().First()->Team(), Home);
  EXPECT_EQ(guest->TeamPlayers().First()->Team(), Away);
  EXPECT_EQ(sink.TakeLines().filter(QStringLiteral("save TeamPlayer")).size(), 2);

  Tie->Source2()->SetEntry(nullptr);  // a side without an entry is skipped
  rubber->SetTeam2Player1(Build.Person("Other"));
  rubber->CheckTeamPlayers();
  EXPECT_EQ(T.TeamPlayers().Count(), 3);
}

TEST_F(Rubbers, PlayerOrderIsTheFirstMembershipsPlace) {
  TSubMatch* rubber = Rubber(1);
  TPlayer* player = Build.Person("P");
  EXPECT_EQ(rubber->PlayerOrder(player), 0);
  EXPECT_EQ(rubber->PlayerOrderAsString(player), QString());
  TTeamPlayer* first = T.TeamPlayers().Add();
  first->SetPlayer(player);
  first->PlayerOrder = 3;
  TTeamPlayer* second = T.TeamPlayers().Add();
  second->SetPlayer(player);
  second->PlayerOrder = 1;
  EXPECT_EQ(rubber->PlayerOrderAsString(player), QStringLiteral("3: "));
  EXPECT_EQ(rubber->PlayerOrder(nullptr), 0);
}

TEST_F(Rubbers, PrintedLinesAndHomeSideFollowHomeAndAway) {
  TPlayer* p[6];
  for (int i = 0; i < 6; ++i)
    p[i] = Build.Person("P");
  const struct {
    bool Reverse;
    int32_t Type;
    TPlayer* Lines[5];  // lines 1 to 4, then line 5 (none)
    TPlayer* HomeFirst;
  } rows[] = {
      {false, 3, {p[1], p[0], p[3], p[4], nullptr}, p[0]},
      {true, 3, {p[4], p[3], p[0], p[1], nullptr}, p[3]},
      {false, 1, {p[0], nullptr, p[3], nullptr, nullptr}, p[0]},
      {true, 1, {p[3], nullptr, p[0], nullptr, nullptr}, p[3]},
  };
  for (const auto& row : rows) {
    Tie->ReverseHomeAway = row.Reverse;
    TSubMatch* rubber = Rubber(row.Type);
    rubber->SetTeam1Players(p[0], p[1], p[2]);
    rubber->SetTeam2Players(p[3], p[4], p[5]);
    for (int line = 1; line <= 5; ++line)
      EXPECT_EQ(rubber->GetPlayerOnLine(line), row.Lines[line - 1]) << row.Reverse << row.Type << line;
    EXPECT_EQ(rubber->HomeTeamPlayer1(), row.HomeFirst);
    EXPECT_EQ(rubber->AwayTeamPlayer3(), row.Reverse ? p[2] : p[5]);
  }
}

TEST_F(Rubbers, TypeQueries) {
  const struct {
    int32_t Type;
    int32_t PerTeam;
    bool Man, Woman;  // allowed
  } rows[] = {{1, 1, true, false},  {2, 1, false, true},  {3, 2, true, false},  {4, 2, false, true},
              {5, 2, true, true},   {11, 1, true, false}, {12, 1, false, true}, {13, 2, true, false},
              {14, 2, false, true}, {17, 2, true, true},  {101, 1, true, true}, {102, 2, true, true},
              {103, 3, true, true}, {7, 1, true, true}};
  for (const auto& row : rows) {
    TSubMatch* rubber = Rubber(row.Type);
    EXPECT_EQ(rubber->NumPlayersPerTeam(), row.PerTeam) << row.Type;
    EXPECT_EQ(rubber->IsGenderAllowed(1), row.Man) << row.Type;
    EXPECT_EQ(rubber->IsGenderAllowed(2), row.Woman) << row.Type;
    for (int32_t i = 0; i < row.PerTeam; ++i) {
      EXPECT_FALSE(rubber->PlayersComplete());
      rubber->SetPlayerSlotAsStored(i, Build.Person("A"));
      rubber->SetPlayerSlotAsStored(3 + i, Build.Person("B"));
    }
    EXPECT_TRUE(rubber->PlayersComplete()) << row.Type;
  }
}

TEST_F(Rubbers, SamePlayersCountTheFilledSlotsFoundInTheOther) {
  TPlayer* a = Build.Person("A");
  TPlayer* b = Build.Person("B");
  TPlayer* c = Build.Person("C");
  TSubMatch* doubles = Rubber(3);
  doubles->SetTeam1Players(a, b, nullptr);
  TSubMatch* singles = Rubber(1);
  singles->SetTeam1Player1(b);
  singles->SetTeam2Player1(c);
  EXPECT_EQ(doubles->NumSamePlayers(singles), 1);
  EXPECT_EQ(singles->NumSamePlayers(doubles), 1);
  singles->SetTeam2Player1(a);
  EXPECT_EQ(doubles->NumSamePlayers(singles), 2);
  EXPECT_EQ(Rubber(2)->NumSamePlayers(doubles), 0);  // empty slots match nothing
}

TEST_F(Rubbers, FederationIdentifierAndItsLookUp) {
  TTournamentInformation* keys = T.TournamentInformations().Add();
  keys->TournamentInformationType = 4;
  keys->QORKeyType = 8;
  TTournamentInformation* info = T.TournamentInformations().Add();
  info->TournamentID = QStringLiteral("T-7");
  TSubMatch* rubber = Rubber(5);
  rubber->Code = QStringLiteral("abc");
  rubber->MatchOrder = 4;
  EXPECT_EQ(rubber->QORMatchID(), QString());  // the event has no information record
  Event->SetTournamentInformation(info);
  EXPECT_EQ(rubber->QORMatchID(), QStringLiteral("T-7-004-X-abc"));
  rubber->MatchType = 102;
  EXPECT_EQ(rubber->QORMatchID(), QStringLiteral("T-7-004-X-abc"));
  rubber->MatchType = 3;
  EXPECT_EQ(rubber->QORMatchID(), QStringLiteral("T-7-004-D-abc"));
  rubber->MatchType = 1;
  EXPECT_EQ(rubber->QORMatchID(), QStringLiteral("T-7-004-S-abc"));

  const struct {
    const char* Text;
    bool Found;
  } lookups[] = {
      {"T-7-004-S-abc", true}, {"t-7-004-s-ABC", true}, {" T-7-004-S-abc", false}, {"  ", false}, {"", false},
      {"T-7-004-S", false}};
  for (const auto& row : lookups)
    EXPECT_EQ(T.SubMatches().ItemByQORID(QString::fromLatin1(row.Text)), row.Found ? rubber : nullptr)
        << row.Text;
}

TEST_F(Rubbers, LogAndPressLines) {
  T.SubPointsType = 0;
  TSubMatch* rubber = Rubber(3, 1);
  rubber->SetID(12);
  TPlayer* a = Build.Person("Ash");
  a->FirstName = QStringLiteral("Al");
  TPlayer* b = Build.Person("Birch");
  b->FirstName = QStringLiteral("Bo");
  TPlayer* c = Build.Person("Cole");
  c->FirstName = QStringLiteral("Cy");
  T.ShowPartnersAlpha = false;
  rubber->SetTeam1Players(a, b, nullptr);
  rubber->SetTeam2Players(c, nullptr, nullptr);
  Enter(rubber, "6-1");
  rubber->Winner = 1;
  const QString log = rubber->LogInfo();
  EXPECT_TRUE(log.startsWith(QStringLiteral("Match[ID:12] "))) << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral(" - MD1  Al Ash/Bo Birch-Cy Cole [Score:6-1 ][Winner:1]")))
      << log.toStdString();
  EXPECT_EQ(rubber->AsPress(2), QStringLiteral("MD1: Ash / Birch - Cole /  6-1 "));
  rubber->MatchType = 1;
  rubber->MatchTypeNo = 0;
  EXPECT_EQ(rubber->AsPress(0), QStringLiteral("MS: Al Ash - Cy Cole 6-1 "));
  EXPECT_EQ(rubber->AsPress(7), QStringLiteral("MS:  -  6-1 "));
}

TEST_F(Rubbers, SubMatchElementWritesHomeFirstAndOnlyFiveSets) {
  TSubMatch* rubber = Rubber(3);
  rubber->SetID(5);
  TPlayer* h1 = Build.Person("H<1>");
  TPlayer* a1 = Build.Person("A1");
  TPlayer* a2 = Build.Person("A2");
  T.ShowPartnersAlpha = false;
  rubber->SetTeam1Player2(h1);  // a second player without a first is not written
  rubber->SetTeam2Players(a1, a2, nullptr);
  Format->NumSets = 7;
  Format->LastSetType = 0;
  Enter(rubber, "1-2 3-4 5-6 7-8 9-10 11-12 13-14");
  rubber->ScoreStatus = 2;
  rubber->Winner = 2;
  Tie->ReverseHomeAway = true;
  const QString crlf = QStringLiteral("\r\n");
  const QString expected =
      QStringLiteral(
          "  <SUBMATCH ID=\"5\" E=\"MD\" D=\"1\" N1=\"A1\" F1=\"\" M1=\"\" ID1=\"\" N2=\"A2\" F2=\"\" "
          "M2=\"\" "
          "ID2=\"\" N3=\"\" F3=\"\" M3=\"\" ID3=\"\" N4=\"\" F4=\"\" M4=\"\" ID4=\"\" C1=\"\" C2=\"\" "
          "C3=\"\" "
          "C4=\"\" W=\"2\" S=\"2-1 4-3 6-5 8-7 10-9 12-11 14-13 Ret.\" RET=\"1\">") +
      crlf + QStringLiteral("  <SETS>") + crlf + QStringLiteral("    <SET S1=\"2\" S2=\"1\"/>") + crlf +
      QStringLiteral("    <SET S1=\"4\" S2=\"3\"/>") + crlf + QStringLiteral("    <SET S1=\"6\" S2=\"5\"/>") +
      crlf + QStringLiteral("    <SET S1=\"8\" S2=\"7\"/>") + crlf +
      QStringLiteral("    <SET S1=\"10\" S2=\"9\"/>") + crlf + QStringLiteral("  </SETS>") + crlf +
      QStringLiteral("  </SUBMATCH>") + crlf;
  EXPECT_EQ(rubber->AsXML(), expected);

  Tie->ReverseHomeAway = false;
  rubber->ScoreStatus = 8;
  const QString straight = rubber->AsXML();
  EXPECT_TRUE(straight.contains(QStringLiteral("N1=\"\" F1=\"\" M1=\"\" ID1=\"\" N2=\"\"")));
  EXPECT_TRUE(straight.contains(QStringLiteral(" WO=\"1\">")));
  rubber->SetTeam1Player1(Build.Person("X&Y"));
  EXPECT_TRUE(rubber->AsXML().contains(QStringLiteral("N1=\"X&amp;Y\"")));
  EXPECT_TRUE(rubber->AsXML().contains(QStringLiteral("N2=\"H&lt;1&gt;\"")));
}

TEST_F(Rubbers, TieElementCarriesItsRubbersInListOrder) {
  EXPECT_FALSE(Tie->AsXML().contains(QStringLiteral("SUBMATCHES")));
  TSubMatch* first = Rubber(1);
  TSubMatch* second = Rubber(2);
  const QString xml = Tie->AsXML();
  const QString crlf = QStringLiteral("\r\n");
  EXPECT_TRUE(xml.endsWith(QStringLiteral("  <SUBMATCHES>") + crlf + first->AsXML() + second->AsXML() +
                           QStringLiteral("  </SUBMATCHES>") + crlf + QStringLiteral("  </MATCH>")));
}

TEST_F(Rubbers, SaveUploadsOnlyAChangedStateText) {
  TRecordingSink sink(T);
  QStringList uploads;
  T.OnUploadSubMatch = [&](TSubMatch*) { uploads << QStringLiteral("rubber"); };
  T.OnUploadMatch = [&](TMatch*) { uploads << QStringLiteral("tie"); };
  TSubMatch* rubber = Rubber(1);
  rubber->Save();  // nothing cached
  rubber->CacheUpdate();
  rubber->Save();  // unchanged
  EXPECT_TRUE(uploads.isEmpty());
  rubber->CacheUpdate();
  rubber->Winner = 1;
  rubber->Save();
  EXPECT_EQ(uploads, (QStringList{QStringLiteral("rubber"), QStringLiteral("tie")}));
  rubber->Winner = 2;
  rubber->Save();  // the cache was emptied by the last save
  EXPECT_EQ(uploads.size(), 2);
  EXPECT_EQ(sink.Lines.filter(QStringLiteral("save SubMatch")).size(), 4);

  T.Transaction().BeginTransaction();
  rubber->Save();
  rubber->Save();
  EXPECT_EQ(T.Transaction().SubMatchListSave.Count(), 2);
  T.Transaction().Commit();
}

TEST_F(Rubbers, DeleteEmptiesItsCellsAndLeavesEveryList) {
  TRecordingSink sink(T);
  TSubMatch* rubber = Rubber(1);
  rubber->SetID(3);
  TPlayer* player = Build.Person("P");
  rubber->SetTeam1Player1(player);
  TCourt* court = Build.Court();
  rubber->SetCourt(court);
  court->SetSubMatch(rubber);
  TOfficial* official = T.Officials().Add();
  rubber->SetOfficial2(official);
  TOrderOfPlayItem* cell = T.OrderOfPlayItems().Add();
  cell->SetID(8);
  cell->SetSubMatch(rubber);
  TCodeViolation* violation = T.CodeViolations().Add();
  violation->SetSubMatch(rubber);
  sink.TakeLines();

  rubber->Delete();

  EXPECT_EQ(cell->SubMatch(), nullptr);
  EXPECT_TRUE(Tie->SubMatches().IsEmpty());
  EXPECT_TRUE(player->SubMatches().IsEmpty());
  EXPECT_TRUE(court->SubMatches().IsEmpty());
  EXPECT_EQ(court->SubMatch(), nullptr);
  EXPECT_TRUE(official->SubMatches().IsEmpty());
  EXPECT_EQ(T.CodeViolations().Count(), 0);
  EXPECT_EQ(T.SubMatches().Count(), 0);
  const QStringList lines = sink.TakeLines();
  EXPECT_TRUE(lines.contains(QStringLiteral("save OrderOfPlayItem 8")));
  EXPECT_TRUE(lines.contains(QStringLiteral("delete SubMatch 3")));
}

TEST_F(Rubbers, DeletingWhatARubberNamesClearsTheRubbersReference) {
  TSubMatch* rubber = Rubber(1);
  TPlayer* player = Build.Person("P");
  rubber->SetTeam1Player1(player);
  rubber->SetTeam2Player1(player);
  TCourt* court = Build.Court();
  rubber->SetCourt(court);
  TOfficial* official = T.Officials().Add();
  rubber->SetOfficial1(official);
  TScoringFormat* own = T.ScoringFormats().Add();
  rubber->ScoringFormat = own;

  EXPECT_FALSE(court->CanDelete());
  court->Delete();
  EXPECT_EQ(rubber->Court(), nullptr);
  official->Delete();
  EXPECT_EQ(rubber->Official1(), nullptr);
  own->Delete();
  EXPECT_EQ(rubber->ScoringFormat, nullptr);
  EXPECT_FALSE(player->CanDelete());
  player->Delete();
  EXPECT_EQ(rubber->Team1Player1(), nullptr);
  EXPECT_EQ(rubber->Team2Player1(), nullptr);
}

TEST_F(Rubbers, ADeletedRubberLeavesTheQueue) {
  TSubMatch* rubber = Rubber(1);
  T.Transaction().BeginTransaction();
  rubber->Save();
  rubber->Save();
  rubber->Delete();  // never queued itself
  EXPECT_TRUE(T.Transaction().SubMatchListSave.IsEmpty());
  T.Transaction().Commit();
  EXPECT_EQ(T.SubMatches().Count(), 0);
}

TEST_F(Rubbers, TieDeletesItsRubbers) {
  TRecordingSink sink(T);
  TSubMatch* rubber = Rubber(1);
  rubber->SetID(4);
  Tie->Delete();
  EXPECT_EQ(T.SubMatches().Count(), 0);
  EXPECT_TRUE(sink.Lines.contains(QStringLiteral("delete SubMatch 4")));
}

TEST_F(Rubbers, ListSortsRankTypesBySport) {
  const struct {
    int32_t Sport;
    std::vector<int32_t> Order;
  } rows[] = {
      {2, {1, 2, 3, 4, 5, 101, 102, 7}},
      {0, {2, 1, 4, 3, 5, 101, 102, 7}},
  };
  for (const auto& row : rows) {
    TTieFixture f;
    f.T.SetSport(row.Sport);
    for (int32_t type : {7, 102, 5, 4, 3, 2, 1, 101})
      f.Rubber(type);
    f.Tie->SubMatches().SortPlayOrder();
    std::vector<int32_t> types;
    for (const TSubMatch* rubber : f.Tie->SubMatches())
      types.push_back(rubber->MatchType);
    EXPECT_EQ(types, row.Order) << row.Sport;
  }
}

TEST_F(Rubbers, ListSortsByTieTimeTieCourtAndNumber) {
  Tie->SetID(2);
  TMatch* later = Draw->MatchByPlanning(2001);
  later->SetID(1);
  Tie->SetPlayTime(45000.5);
  later->SetPlayTime(45001.25);
  TSubMatch* a = Rubber(3, 2);
  TSubMatch* b = Rubber(3, 1);
  b->MatchOrder = 2;
  TSubMatch* c = Build.Rubber(later, 1);
  TSubMatchList list;
  for (TSubMatch* rubber : {c, a, b})
    list.Add(rubber);

  list.SortMatchTypeOrder();
  EXPECT_EQ(list.Data(), (std::vector<TSubMatch*>{b, a, c}));
  list.SortPlayOrder();  // the tie's id first
  EXPECT_EQ(list.Data(), (std::vector<TSubMatch*>{c, a, b}));
  list.Sort();
  EXPECT_EQ(list.Data(), (std::vector<TSubMatch*>{a, b, c}));

  TCourt* court1 = Build.Court();
  court1->SortOrder = 2;
  TCourt* court2 = Build.Court();
  court2->SortOrder = 1;
  later->SetPlayTime(45000.25);
  c->SetCourt(court2);
  a->SetCourt(court1);
  list.SortDateCourtTime();
  EXPECT_EQ(list[0], c);  // the same day, the court with the lower sort order
  EXPECT_EQ(list.ItemByMatchType(3, 1), b);
  EXPECT_EQ(list.ItemByMatchType(0, 0), nullptr);
  EXPECT_EQ(list.ItemByMatchType(3, 0), nullptr);
}

}  // namespace
