#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/organization.h"
#include "tests/support/localepin.h"
#include "tests/support/money.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {
struct TColumnsFixture {
  TScopedProgramContext Scope;
  TScopedLocale Locale{EnglishUS()};
  TTournament T;
  TTournamentBuilder B{T};

  TPlayer* Person(const char* last, const char* first = "") {
    TPlayer* player = T.Players().Add();
    player->LastName = QString::fromUtf8(last);
    player->FirstName = QString::fromUtf8(first);
    return player;
  }
};
}  // namespace

TEST(PlayerColumns, PlainTextsAndEmptyZeros) {
  TColumnsFixture f;
  TPlayer* p = f.Person("Berg", "Anna");
  p->Memo = QStringLiteral("line1\r\nline2");
  p->Gender = 2;
  p->PlaysPreviousWeek = false;
  p->PhoneHome = QStringLiteral("010");
  p->Mobile = QStringLiteral("  ");
  const struct {
    int32_t Column;
    const char* Text;
  } rows[] = {
      {1, "-1"},  // the id, also unsaved
      {2, "Berg, Anna"}, {13, "F"},   {26, "line1  line2"},
      {27, ""},  // no entries: 0 shows empty
      {28, ""},          {45, ""},    {47, "No"},
      {49, ""},          {62, "010"},  // the mobile number is blank
      {89, ""},          {90, ""},    {200, ""},
  };
  for (const auto& row : rows)
    EXPECT_EQ(p->GetStringValue(row.Column), QString::fromUtf8(row.Text)) << row.Column;
}

TEST(PlayerColumns, MoneyTeamAndEventTexts) {
  TColumnsFixture f;
  TPlayer* p = f.Person("Berg", "Anna");
  TEvent* ms = f.B.Event("MS");
  ms->Fee = Money("30");
  TEntry* entry = f.B.Entry(ms);
  entry->SetPlayer1(p);
  TPayment* payment = f.T.Payments().Add();
  payment->Amount = Money("12.50");
  payment->SetPlayer(p);
  EXPECT_EQ(p->GetStringValue(28), FormatCurrencyAmount(p->TotalFee()));
  EXPECT_EQ(p->GetStringValue(29), FormatCurrencyAmount(Money("17.50")));
  EXPECT_EQ(p->GetStringValue(27), QStringLiteral("1"));
  EXPECT_EQ(p->GetStringValue(99), ms->FullName());

  TPlayer* team = f.T.Teams().Add();
  team->PlayerType = ptTeam;
  team->LastName = QStringLiteral("Team A");
  TTeamPlayer* member = f.T.TeamPlayers().Add();
  member->SetTeam(team);
  member->SetPlayer(p);
  TEvent* teamEvent = f.B.Event("TE");
  f.B.Entry(teamEvent)->SetPlayer1(team);
  EXPECT_EQ(p->GetStringValue(94), QStringLiteral("Team A"));
  EXPECT_EQ(p->GetStringValue(96), QStringLiteral("1"));
  EXPECT_EQ(p->GetStringValue(105), teamEvent->FullName());
  EXPECT_EQ(p->GetStringValue(103), p->Flags(nullptr));
  EXPECT_EQ(p->GetStringValue(43), QString::number(p->NotAvailablePercentage()));
}

TEST(PlayerColumns, TeamScheduleAndLocations) {
  TColumnsFixture f;
  TPlayer* team = f.Person("Team");
  team->DayOfWeek = 3;
  team->PlanTime = EncodeTime(19, 30, 0, 0);
  TLocation* hall = f.B.Location();
  hall->Name = QStringLiteral("Hall");
  team->PreferredLocation2 = hall;
  EXPECT_EQ(team->GetStringValue(89), QStringLiteral("19:30"));
  EXPECT_EQ(team->GetStringValue(90), QStringLiteral("Wednesday"));
  EXPECT_EQ(team->GetStringValue(106), QString());
  EXPECT_EQ(team->GetStringValue(107), QStringLiteral("Hall"));
}

TEST(PlayerColumns, RankingSortValuesWithAndWithoutCategories) {
  TColumnsFixture f;
  TPlayer* p = f.Person("Berg");
  p->Gender = 2;
  p->Ranking1 = 7;
  p->Ranking2 = 9;
  p->Ranking14 = 33;
  EXPECT_EQ(p->GetIntegerValue(23), 7);
  EXPECT_EQ(p->GetIntegerValue(24), 7);  // without categories every ranking column sorts by singles
  EXPECT_EQ(p->GetIntegerValue(56), 33);
  EXPECT_EQ(p->GetIntegerValue(54), 0);
  EXPECT_EQ(p->GetStringValue(56), QStringLiteral("33"));

  TRankingCategory* womenDoubles = f.T.RankingCategories().Add();
  womenDoubles->Gender = 2;
  womenDoubles->GameType = 2;
  TRankingEntry* rank = f.T.RankingEntries().Add();
  rank->Rank = 4;
  rank->SetRankingCategory(womenDoubles);
  rank->SetPlayer(p);
  EXPECT_EQ(p->GetStringValue(122), QStringLiteral("4"));
  EXPECT_EQ(p->GetStringValue(121), QString());

  TOrganizationProfile saved = OrganizationProfile();
  OrganizationProfile().UseRankingCategories = true;
  EXPECT_EQ(p->GetIntegerValue(24), 4);
  EXPECT_EQ(p->GetIntegerValue(23), 0);
  OrganizationProfile() = saved;
}

TEST(PlayerListFees, SortsByTotalFeeAmountDueAndPaid) {
  TColumnsFixture f;
  TEvent* ms = f.B.Event("MS");
  ms->Fee = Money("10");
  TEvent* md = f.B.Event("MD");
  md->Fee = Money("10");
  TPlayer* two = f.Person("Adams");
  TPlayer* one = f.Person("Brown");
  TPlayer* none = f.Person("Clark");
  f.B.Entry(ms)->SetPlayer1(two);
  f.B.Entry(md)->SetPlayer1(two);
  f.B.Entry(ms)->SetPlayer1(one);
  TPayment* payment = f.T.Payments().Add();
  payment->Amount = Money("15");
  payment->SetPlayer(two);
  TPlayerList list;
  for (TPlayer* p : {two, one, none})
    list.Add(p);

  list.SortTotalFee();
  EXPECT_EQ(list[0], none);
  EXPECT_EQ(list[2], two);
  list.SortAmountDue();  // two owes 5, one 10
  EXPECT_EQ(list[0], none);
  EXPECT_EQ(list[1], two);
  list.SortAscending = false;
  list.SortAmountDue();
  EXPECT_EQ(list[0], one);
  EXPECT_GT(TPlayerList::ComparePaid(two, one), 0);
  EXPECT_EQ(TPlayerList::ComparePaid(one, none), 0);
}
