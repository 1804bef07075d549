#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>

namespace {
TClub* NewClub(TTournament& t, const char* name, int32_t id = 0) {
  TClub* club = t.Clubs().Add();
  club->Name = QString::fromUtf8(name);
  if (id != 0)
    club->SetID(id);
  return club;
}
}  // namespace

TEST(Club, LookUpsTestForBlanksButCompareUntrimmed) {
  TTournament t;
  TClub* unnamed = NewClub(t, "");
  TClub* club = NewClub(t, "Tennis Club Oak");
  club->ClubID = QStringLiteral("k-12");
  club->Abbreviation = QStringLiteral("TCO");
  club->ForeignID = QStringLiteral("guid-a");
  EXPECT_EQ(unnamed->ID(), -1);
  EXPECT_EQ(t.Clubs().FindName(QString()), nullptr);
  EXPECT_EQ(t.Clubs().FindName(QStringLiteral("   ")), nullptr);
  EXPECT_EQ(t.Clubs().FindName(QStringLiteral(" Tennis Club Oak")), nullptr);
  EXPECT_EQ(t.Clubs().FindName(QStringLiteral("TENNIS club oak")), club);
  EXPECT_EQ(t.Clubs().FindClubID(QStringLiteral("K-12")), club);
  EXPECT_EQ(t.Clubs().FindAbbreviation(QStringLiteral("tco")), club);
  EXPECT_EQ(t.Clubs().ItemByForeignID(QStringLiteral("GUID-A")), club);
  EXPECT_EQ(t.Clubs().ItemByID(0), nullptr);
  EXPECT_EQ(t.Clubs().ItemByID(-1), unnamed);
  // Only A to Z fold: accented capitals stay apart.
  club->Name = QStringLiteral("Étoile");
  EXPECT_EQ(t.Clubs().FindName(QStringLiteral("étoile")), nullptr);
}

TEST(Club, DisplayNamePrefersTheAbbreviation) {
  TTournament t;
  TClub* club = NewClub(t, "Tennis Club Oak");
  EXPECT_EQ(club->DisplayName(), QStringLiteral("Tennis Club Oak"));
  club->Abbreviation = QStringLiteral("TCO");
  EXPECT_EQ(club->DisplayName(), QStringLiteral("TCO"));
  TDistrict* district = t.Districts().Add();
  district->Name = QStringLiteral("North");
  EXPECT_EQ(district->DisplayName(), QStringLiteral("North"));
}

TEST(Club, SavesQueueDeletesDoNot) {
  TTournament t;
  TRecordingSink sink(t);
  TClub* club = NewClub(t, "Oak", 3);
  TDistrict* district = t.Districts().Add();
  t.Transaction().BeginTransaction();
  club->Save();
  club->Save();
  district->Save();  // districts never queue
  EXPECT_EQ(t.Transaction().ClubListSave.Count(), 2);
  club->Delete();
  EXPECT_EQ(t.Transaction().ClubListSave.Count(), 0);
  EXPECT_EQ(sink.TakeLines(), QStringList({"save District 1", "delete Club 3"}));
  t.Transaction().Commit();
}

TEST(Club, MovesBetweenDistrictsAndPlayersBetweenClubs) {
  TTournament t;
  TDistrict* north = t.Districts().Add();
  TDistrict* south = t.Districts().Add();
  TClub* oak = NewClub(t, "Oak");
  TClub* elm = NewClub(t, "Elm");
  oak->SetDistrict(north);
  elm->SetDistrict(north);
  oak->SetDistrict(south);
  EXPECT_EQ(north->Clubs().Count(), 1);
  EXPECT_EQ(south->Clubs().First(), oak);
  EXPECT_FALSE(north->CanDelete());

  TPlayer* person = t.Players().Add();
  TPlayer* team = t.Teams().Add();
  team->PlayerType = ptTeam;
  TPlayer* other = t.Players().Add();
  other->PlayerType = 3;
  person->SetClub(oak);
  team->SetClub(oak);
  other->SetClub(oak);
  EXPECT_EQ(oak->Players().Count(), 1);
  EXPECT_EQ(oak->Teams().Count(), 1);
  EXPECT_EQ(other->Club(), oak);  // stored, on no list
  EXPECT_FALSE(oak->CanDelete());
  person->SetClub(elm);
  EXPECT_EQ(oak->Players().Count(), 0);
  EXPECT_EQ(elm->Players().First(), person);
}

TEST(Club, DeletesLeaveNoMemberPointingAtThem) {
  TTournament t;
  TRecordingSink sink(t);
  TDistrict* north = t.Districts().Add();
  north->SetID(8);
  TClub* oak = NewClub(t, "Oak", 4);
  TClub* elm = NewClub(t, "Elm", 5);
  oak->SetDistrict(north);
  elm->SetDistrict(north);
  TPlayer* person = t.Players().Add();
  person->SetID(20);
  TPlayer* team = t.Teams().Add();
  team->PlayerType = ptTeam;
  team->SetID(21);
  person->SetClub(oak);
  team->SetClub(oak);

  oak->Delete();
  EXPECT_EQ(person->Club(), nullptr);
  EXPECT_EQ(team->Club(), nullptr);
  EXPECT_EQ(north->Clubs().Count(), 1);
  EXPECT_EQ(sink.TakeLines(), QStringList({"save Player 20", "save Team 21", "delete Club 4"}));

  north->Delete();
  EXPECT_EQ(elm->District(), nullptr);
  EXPECT_EQ(sink.TakeLines(), QStringList({"save Club 5", "delete District 8"}));
}

TEST(Club, ListSortsByFoldedNameThenID) {
  TTournament t;
  TClub* b = NewClub(t, "alpha", 9);
  TClub* a = NewClub(t, "Alpha", 2);
  TClub* c = NewClub(t, "", 7);
  TClub* d = NewClub(t, "Beta", 1);
  TClubList list;
  for (TClub* club : {d, b, a, c})
    list.Add(club);
  list.Sort();
  EXPECT_EQ(list.Data(), std::vector<TClub*>({c, a, b, d}));
}
