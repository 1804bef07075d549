#include "scheduling/orderofplaylayout.h"

#include "model/kernel/alltournamentkinds.h"
#include "tests/model/venue/orderofplayfixture.h"

#include <gtest/gtest.h>

namespace {

// Puts the match of that planning number into the cell, as a drop does.
void PutMatch(TOrderOfPlayFixture& f, int32_t planning, TCourt* court, int32_t round) {
  TOrderOfPlayItem* cell = f.oop->OrderOfPlayItems().ItemByCourtRound(court, round);
  if (!cell)
    cell = f.Cell(court, round);
  cell->SetMatch(f.At(planning));
  f.At(planning)->SetPlayTimeFromOOP();
}

int32_t HighlightOf(TOrderOfPlayFixture& f, int32_t planning) {
  for (TOrderOfPlayItem* cell : f.oop->OrderOfPlayItems())
    if (cell->Match() == f.At(planning))
      return cell->Highlight;
  return -1;
}

}  // namespace

TEST(OrderOfPlayLayout, RowsColumnsAndBoundCells) {
  TOrderOfPlayFixture f;
  f.oop->NumRounds = 0;
  {
    TOrderOfPlayLayout layout(*f.t, *f.oop, nullptr);
    EXPECT_EQ(layout.RowCount(), 1) << "no rounds: the header row only";
    EXPECT_EQ(layout.ColumnCount(), 3);
    EXPECT_EQ(layout.ItemAt(1, 1), nullptr);
  }
  f.oop->NumRounds = 2;
  TOrderOfPlayLayout layout(*f.t, *f.oop, nullptr);
  EXPECT_EQ(layout.RowCount(), 17);
  EXPECT_EQ(f.oop->OrderOfPlayItems().Count(), 4) << "missing cells are made";
  for (TOrderOfPlayItem* cell : f.oop->OrderOfPlayItems())
    EXPECT_LE(cell->ID(), 0) << "made cells are not saved until they change";
  // Rows 9-16 are round 2; every line of a block is bound to the same cell.
  EXPECT_EQ(layout.TagAt(1, 9), 2004);
  EXPECT_EQ(layout.ItemAt(1, 9), layout.ItemAt(1, 16));
  EXPECT_EQ(layout.TagAt(2, 16), 2007);
  EXPECT_EQ(layout.TagAt(0, 5), 0) << "the round column has no tag";
  EXPECT_EQ(layout.TagAt(1, 0), 0) << "nor has the header";
  EXPECT_EQ(TOrderOfPlayLayout::RoundOfRow(8), 1);
  EXPECT_EQ(TOrderOfPlayLayout::LineOfRow(9), 1);
  TOrderOfPlayLayout again(*f.t, *f.oop, nullptr);
  EXPECT_EQ(f.oop->OrderOfPlayItems().Count(), 4) << "a rebuild finds the cells it made";
  EXPECT_EQ(TOrderOfPlayLayout::LineStyle(8).ShrinkToFit, false);
  EXPECT_EQ(TOrderOfPlayLayout::LineStyle(2).FontSize, 8);
}

TEST(OrderOfPlayLayout, ALocationShowsOnlyItsCourts) {
  TOrderOfPlayFixture f;
  TLocation* park = f.b->Location();
  park->Name = QStringLiteral("Park");
  f.court2->SetLocation(park);
  TOrderOfPlayLayout layout(*f.t, *f.oop, park);
  ASSERT_EQ(layout.VisibleCourts().Count(), 1);
  EXPECT_EQ(layout.VisibleCourts()[0], f.court2);
}

TEST(OrderOfPlayLayout, ConflictLevelsByRoundDistance) {
  struct TCase {
    const char* Name;
    std::vector<std::pair<int32_t, int32_t>> Placed;  // planning, round (on Centre or Court 2)
    std::vector<std::pair<int32_t, int32_t>> Expected;  // planning, level
  };
  const TCase cases[] = {
      {"rounds 2 and 6: level 1", {{2001, 2}, {1001, 6}}, {{2001, 1}, {1001, 1}}},
      {"rounds 2 and 3: level 3", {{2001, 2}, {1001, 3}}, {{2001, 3}, {1001, 3}}},
      {"rounds 2 and 4: level 2", {{2001, 2}, {1001, 4}}, {{2001, 2}, {1001, 2}}},
      {"same round: level 4", {{2001, 3}, {1001, 3}}, {{2001, 4}, {1001, 4}}},
      {"a third match keeps the highest level of each cell",
       {{2001, 2}, {1001, 3}, {2002, 3}},
       {{2001, 3}, {1001, 4}, {2002, 4}}},
      {"no shared player: uncoloured", {{2001, 2}, {2002, 2}}, {{2001, 0}, {2002, 0}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TOrderOfPlayFixture f;
    f.oop->NumRounds = 6;
    bool centre = true;
    for (const auto& [planning, round] : c.Placed) {
      PutMatch(f, planning, centre ? f.centre : f.court2, round);
      centre = !centre;
    }
    TOrderOfPlayLayout::CheckConflicts(*f.oop);
    for (const auto& [planning, level] : c.Expected)
      EXPECT_EQ(HighlightOf(f, planning), level) << planning;
  }
}

TEST(OrderOfPlayLayout, ExclusiveMatchesDoNotColourEachOther) {
  TOrderOfPlayFixture f;
  // The same player on both halves of one knock-out: the two semi-finals share him, but no
  // path leads from one to the other, so they never both happen for him.
  f.At(3003)->Entry()->SetPlayer1(f.players[0]);
  ASSERT_TRUE(f.At(2001)->IsExclusiveWith(f.At(2002)));
  f.Cell(f.centre, 1, f.At(2001));
  f.Cell(f.court2, 1, f.At(2002));
  TOrderOfPlayLayout::CheckConflicts(*f.oop);
  for (TOrderOfPlayItem* cell : f.oop->OrderOfPlayItems())
    EXPECT_EQ(cell->Highlight, 0);
  f.Cell(f.centre, 3, f.At(1001));
  TOrderOfPlayLayout::CheckConflicts(*f.oop);
  EXPECT_EQ(HighlightOf(f, 2001), 2) << "the final is on the path and counts";
}

TEST(OrderOfPlayLayout, ClearRowTakesEveryLocationFillRowStaysInOne) {
  TOrderOfPlayFixture f;
  TLocation* park = f.b->Location();
  TCourt* parkCourt = f.b->Court(park);
  parkCourt->Name = QStringLiteral("Park 1");
  parkCourt->SetID(9);
  f.oop->Courts().Add(parkCourt);
  f.oop->NumRounds = 2;
  TOrderOfPlayLayout(*f.t, *f.oop, nullptr);
  TOrderOfPlayLayout layout(*f.t, *f.oop, park);
  ASSERT_EQ(layout.VisibleCourts().Count(), 1);
  PutMatch(f, 2001, f.centre, 1);
  PutMatch(f, 2002, parkCourt, 1);
  PutMatch(f, 1001, f.court2, 2);
  const std::vector<TOrderOfPlayItem*> cleared = TOrderOfPlayLayout::ClearRow(*f.oop, 1);
  EXPECT_EQ(cleared.size(), 3u) << "all three courts of round 1, shown or not";
  EXPECT_EQ(f.At(2001)->OrderOfPlayItems().Count(), 0);
  EXPECT_EQ(f.At(2001)->PlayTime(), 0.0) << "the match loses its day with its last cell";
  EXPECT_EQ(f.At(2002)->OrderOfPlayItems().Count(), 0);
  EXPECT_EQ(f.At(1001)->OrderOfPlayItems().Count(), 1) << "round 2 stays";

  TOrderOfPlayItem* source = f.oop->OrderOfPlayItems().ItemByCourtRound(f.centre, 2);
  source->OrderOfPlayType = 2;
  source->Time = 14.0 / 24.0;
  const std::vector<TOrderOfPlayItem*> filled = TOrderOfPlayLayout::FillRow(*source);
  ASSERT_EQ(filled.size(), 1u) << "only Court 2 shares Centre's (empty) location";
  EXPECT_EQ(filled[0]->Court(), f.court2);
  EXPECT_EQ(filled[0]->OrderOfPlayType, 2);
  EXPECT_DOUBLE_EQ(filled[0]->Time, 14.0 / 24.0);
  EXPECT_EQ(f.oop->OrderOfPlayItems().ItemByCourtRound(parkCourt, 2)->OrderOfPlayType, 0);
}

TEST(OrderOfPlayLayout, UmpireClashInTheFederationEditions) {
  for (int edition : {0, 1, 8}) {
    SCOPED_TRACE(edition);
    TOrderOfPlayFixture f(edition);
    TOfficial* umpire = f.t->Officials().Add();
    f.At(1001)->SetOfficial1(umpire);
    EXPECT_FALSE(TOrderOfPlayLayout::UmpireClash(f.At(1001)));
    f.At(2002)->SetOfficial1(umpire);
    EXPECT_EQ(TOrderOfPlayLayout::UmpireClash(f.At(1001)), edition == 1);
    EXPECT_EQ(TOrderOfPlayLayout::UmpireClash(f.At(2002)), edition == 1) << "the winner's next match";
  }
}
