#include "app/matchlists/matchlistrules.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchListPlacement, BlocksFitSplitOrKeepTheSecondWhole) {
  struct TCase {
    const char* Name;
    int32_t Side, Width1, Width2;
    TBlockPlacement Expected;
  };
  // A column from 100 to 300: 200 wide, half 100.
  const TCase cases[] = {
      {"both fit, side 1 right-aligned", 1, 60, 50, {{186, 248}, {248, 298}}},
      {"both fit, side 2 left-aligned", 2, 60, 50, {{102, 162}, {162, 212}}},
      {"both too wide split in half", 1, 150, 120, {{102, 200}, {200, 298}}},
      {"both too wide split in half on side 2", 2, 150, 120, {{102, 200}, {200, 298}}},
      {"only the first too wide: the second keeps its width at the right end",
       2,
       180,
       40,
       {{102, 258}, {258, 298}}},
      {"only the second too wide", 1, 40, 180, {{102, 140}, {140, 298}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(PlaceBlocks(c.Side, 100, 300, c.Width1, c.Width2), c.Expected);
  }
}

TEST(MatchListPlacement, BlockWidthsAddFlagBreakAndStatusBox) {
  EXPECT_EQ(BlockWidth(80, false, false, false, true), 80);
  EXPECT_EQ(BlockWidth(80, true, true, true, true), 80 + 23 + 16 + 16);
  EXPECT_EQ(BlockWidth(0, false, false, true, false), 0);
}

TEST(MatchListPainting, BreakClockSectorGrowsSixDegreesAMinuteToAFullCircle) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {10, 60}, {59, 354}, {60, 360}, {75, 360}};
  for (const auto& [minutes, angle] : cases)
    EXPECT_EQ(BreakClockAngle(minutes), angle) << minutes;
}

class MatchListRows : public ::testing::Test {
 protected:
  void SetUp() override {
    FContext->Edition = edJX;
    Draw = B.KnockOut(B.Event("MS"), 4);
    B.AssignIDs();
    const char* names[] = {"Anders", "Berg", "Claes", "Dahl"};
    for (int32_t line = 0; line < 4; ++line) {
      TPlayer* player = B.Person(names[line]);
      Players.push_back(player);
      Draw->MatchByPlanning(3001 + line)->Entry()->SetPlayer1(player);
    }
  }
  TMatch* At(int32_t planning) const { return Draw->MatchByPlanning(planning); }

  TScopedProgramContext FContext;
  TTournament T;
  TTournamentBuilder B{T};
  TDraw* Draw = nullptr;
  std::vector<TPlayer*> Players;
};

TEST_F(MatchListRows, StatusColourTakesTheFirstConditionThatHolds) {
  TMatch* match = At(2001);
  TPlayer* player = Players[0];
  struct TCase {
    const char* Name;
    std::function<void()> Arrange;
    bool Colors;
    QColor Expected;
  };
  const TCase cases[] = {
      {"match colours off", [] {}, false, QColor()},
      {"playing wins over present",
       [&] {
         player->IsPlaying = true;
         match->Status = 1;
       },
       true, QColor(255, 201, 0)},
      {"present", [&] { match->Status = 1; }, true, QColor(79, 186, 51)},
      {"present by check-in when stored per player",
       [&] {
         T.CheckInType = 1;
         player->CheckedIn = true;
       },
       true, QColor(79, 186, 51)},
      {"nothing known", [] {}, true, QColor(223, 59, 38)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    player->IsPlaying = false;
    player->CheckedIn = false;
    match->Status = 0;
    T.CheckInType = 0;
    c.Arrange();
    EXPECT_EQ(MatchPlayerStatusColor(T, *match, player, c.Colors), c.Expected);
  }
  EXPECT_FALSE(MatchPlayerStatusColor(T, *match, nullptr, true).isValid());
}

TEST_F(MatchListRows, TheNoteTipLosesBlanksAndControlCharactersAtItsEnds) {
  At(2001)->Note = QStringLiteral("\t Bring balls\r\n");
  EXPECT_EQ(MatchNoteTip(*At(2001)), QStringLiteral("Bring balls"));
}

TEST_F(MatchListRows, SeparatorsMarkNewTimesAndNewDays) {
  const TDateTime day = EncodeDate(2026, 6, 1);
  At(3001)->SetPlayTime(day + EncodeTime(10, 0, 0, 0));
  At(3002)->SetPlayTime(day + EncodeTime(10, 0, 0, 0));
  At(3003)->SetPlayTime(day + EncodeTime(11, 0, 0, 0));
  At(3004)->SetPlayTime(day + 1 + EncodeTime(11, 0, 0, 0));
  EXPECT_EQ(SeparatorKind(nullptr, *At(3001)), TSeparatorKind::None);
  EXPECT_EQ(SeparatorKind(At(3001), *At(3002)), TSeparatorKind::None);
  EXPECT_EQ(SeparatorKind(At(3002), *At(3003)), TSeparatorKind::NewTime);
  EXPECT_EQ(SeparatorKind(At(3003), *At(3004)), TSeparatorKind::NewDay);
}

TEST_F(MatchListRows, SearchGoesByDirectionAndAnEmptyTextFindsNothing) {
  TMatchList list;
  for (int32_t planning : {2001, 2002})
    list.Add(At(planning));  // Anders-Berg, Claes-Dahl
  list.Add(At(1001));        // the final: both places still to come
  struct TCase {
    const char* Name;
    int32_t Selected, Direction;
    QString Text;
    int32_t Row;
  };
  const TCase cases[] = {
      {"from the first row", 1, 0, QStringLiteral("BERG"), 0},
      {"next after the selection", 0, 1, QStringLiteral("a"), 1},
      {"next without a selection starts at the first", -1, 1, QStringLiteral("dahl"), 1},
      {"previous before the selection", 1, -1, QStringLiteral("anders"), 0},
      {"previous without a selection tests only the first row", -1, -1, QStringLiteral("claes"), -1},
      {"nothing after the last row", 2, 1, QStringLiteral("claes"), -1},
      {"an empty text finds nothing", -1, 0, QString(), -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(FindMatchRow(list, c.Selected, c.Direction, c.Text), c.Row);
  }
  EXPECT_EQ(FindMatchRow(TMatchList(), -1, 0, QStringLiteral("a")), -1);
  EXPECT_FALSE(SearchMarks(QStringLiteral("Anders"), QString()));
  EXPECT_TRUE(SearchMarks(QStringLiteral("Anders"), QStringLiteral("DER")));
}

TEST_F(MatchListRows, OnlyTheScheduledListOffersMoveUpAndDown) {
  for (TMatchListKind kind : {mlScheduled, mlUnscheduled, mlFinished}) {
    SCOPED_TRACE(kind);
    QStringList actions;
    int32_t highlightKinds = 0, checkIns = 0;
    for (const TMatchMenuItem& item : MatchMenuItems(T, *At(2001), kind)) {
      if (item.Kind == TMatchMenuItemKind::Action)
        actions << item.Name;
      highlightKinds += item.Kind == TMatchMenuItemKind::HighlightKind;
      checkIns += item.Kind == TMatchMenuItemKind::CheckInPlayer;
    }
    QStringList expected{"MatchAllMatchesOnCourt", "MatchSchedule", "MatchShowInDraw",
                         "MatchScoreSheet",        "MatchSign",     "MatchPropertiesLV"};
    if (kind == mlScheduled)
      expected << "MatchMoveUp"
               << "MatchMoveDown";
    EXPECT_EQ(actions, expected);
    EXPECT_EQ(highlightKinds, 7);
    EXPECT_EQ(checkIns, 2);
  }
}

TEST_F(MatchListRows, CheckInPerPlayerMarksAllHisMatchesPerMatchOnlyOne) {
  TMatch* first = At(2001);
  // The winner of the first semi-final stands in the final too.
  first->SetWinner(1);
  first->ProcessWinner();
  TMatch* final = At(1001);
  ASSERT_EQ(final->Player1(), Players[0]);

  ToggleCheckIn(T, *first, 1);
  EXPECT_EQ(first->Status, 1);
  EXPECT_FALSE(PlayerPresent(T, *final, *Players[0]));
  ToggleCheckIn(T, *first, 1);
  EXPECT_EQ(first->Status, 0);

  T.CheckInType = 1;
  ToggleCheckIn(T, *first, 1);
  EXPECT_TRUE(Players[0]->CheckedIn);
  EXPECT_TRUE(PlayerPresent(T, *first, *Players[0]));
  EXPECT_TRUE(PlayerPresent(T, *final, *Players[0]));
  EXPECT_EQ(first->Status, 0);
}

TEST_F(MatchListRows, SidesFollowReversedHomeAwayAndEmptyPlacesShowTheirSource) {
  TMatch* match = At(2001);
  match->SetWinner(1);
  TSideBlocks side1 = SideBlocks(*match, 1, false);
  EXPECT_EQ(side1.First.Text, Players[0]->FormatName());
  EXPECT_TRUE(side1.Bold);
  match->ReverseHomeAway = true;
  side1 = SideBlocks(*match, 1, false);
  const TSideBlocks side2 = SideBlocks(*match, 2, false);
  EXPECT_EQ(side1.First.Text, Players[1]->FormatName());
  EXPECT_FALSE(side1.Bold);
  EXPECT_TRUE(side2.Bold);
  match->SetWinner(0);
  match->ReverseHomeAway = false;
  // The final has no entries yet: the first block names where each place comes from.
  const TSideBlocks empty = SideBlocks(*At(1001), 1, false);
  EXPECT_EQ(empty.First.Text, At(1001)->Team1(false, false, true));
  EXPECT_TRUE(empty.Second.Text.isEmpty());
}

TEST_F(MatchListRows, PartnersTextsAndOneFlagForTwoOfTheSameCountry) {
  TCountry* country = T.Countries().Add();
  TEntry* entry = At(3001)->Entry();
  TPlayer* partner = B.Person("Eklund");
  entry->SetPlayer2(partner);
  Players[0]->Country = country;
  partner->Country = country;
  const TSideBlocks side1 = SideBlocks(*At(2001), 1, true);
  EXPECT_EQ(side1.Second.Text, QStringLiteral("+") + partner->FormatName());
  EXPECT_EQ(side1.First.Flag, nullptr);
  EXPECT_EQ(side1.Second.Flag, country);

  At(2001)->ReverseHomeAway = true;
  const TSideBlocks side2 = SideBlocks(*At(2001), 2, true);
  EXPECT_EQ(side2.First.Text, Players[0]->FormatName() + QStringLiteral("+"));
  EXPECT_EQ(side2.First.Flag, country);
  EXPECT_EQ(side2.Second.Flag, nullptr);
  At(2001)->ReverseHomeAway = false;

  entry->SetPlayer2(nullptr);
  entry->PartnerWanted = true;
  EXPECT_EQ(SideBlocks(*At(2001), 1, false).Second.Text, QStringLiteral("+Partner Wanted"));
}

}  // namespace
