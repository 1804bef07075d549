#include "scheduling/planoopengine.h"

#include "model/kernel/alltournamentkinds.h"
#include "tests/model/venue/orderofplayfixture.h"

#include <gtest/gtest.h>

#include <QString>
#include <functional>

namespace {

// The fixture's day with every cell of its rounds made, as the table makes them, and the
// columns stored out of the table's order (Court 2 before Centre), so a search that walked
// the stored order would show.
struct TOOPCase {
  TOrderOfPlayFixture f;
  TLocation* location = nullptr;
  bool withTournament = true;

  explicit TOOPCase(int32_t rounds) {
    f.oop->NumRounds = rounds;
    f.oop->Courts().Clear();
    f.oop->Courts().Add(f.court2);
    f.oop->Courts().Add(f.centre);
    FillCells(f.oop);
  }
  void FillCells(TOrderOfPlay* oop) {
    for (int32_t round = 1; round <= oop->NumRounds; ++round)
      for (TCourt* court : oop->Courts())
        if (!oop->OrderOfPlayItems().ItemByCourtRound(court, round))
          f.Cell(court, round, nullptr, oop);
  }
  TOrderOfPlayItem* CellAt(TCourt* court, int32_t round, TOrderOfPlay* oop = nullptr) const {
    return (oop ? oop : f.oop)->OrderOfPlayItems().ItemByCourtRound(court, round);
  }
  // What the callers do with a found cell.
  static void Put(TMatch* match, TOrderOfPlayItem* cell) {
    cell->SetMatch(match);
    match->SetPlayTimeFromOOP();
    cell->Save();
  }
  void Place(int32_t planning, TCourt* court, int32_t round, TOrderOfPlay* oop = nullptr) {
    TOOPCase::Put(f.At(planning), CellAt(court, round, oop));
  }
  // "R<round> <court>" of the cell found for the match, or "none".
  QString Search(TMatch* match, int32_t restRounds) {
    TPlanOOPEngine engine;
    engine.SetTournament(withTournament ? f.t.get() : nullptr);
    engine.SetOrderOfPlay(f.oop);
    engine.SetMatch(match);
    engine.SetLocation(location);
    engine.SetRestRounds(restRounds);
    if (!engine.GotoFirstAvailableTime())
      return engine.SelectedOOPItem ? QStringLiteral("none, but a cell is selected") : QStringLiteral("none");
    const TOrderOfPlayItem* cell = engine.SelectedOOPItem;
    return QStringLiteral("R%1 %2")
        .arg(cell->RoundNr())
        .arg(cell->Court() ? cell->Court()->Name : QStringLiteral("?"));
  }
};

TEST(PlanOOPEngine, FindsTheFirstFreeCellClearOfThePlayersRounds) {
  struct TCase {
    const char* Name;
    int32_t Rounds;
    // Prepares the day and returns the planning number of the match to place.
    std::function<int32_t(TOOPCase&)> Setup;
    int32_t RestRounds;
    const char* Expected;
  };
  const TCase cases[] = {
      {"no rounds", 0, [](TOOPCase&) { return 2001; }, 1, "none"},
      {"nothing planned: round 1, leftmost court of the table", 6, [](TOOPCase&) { return 2001; }, 1,
       "R1 Centre"},
      {"an occupied cell passes to the next court", 6,
       [](TOOPCase& c) {
         c.Place(2002, c.f.centre, 1);
         return 2001;
       },
       1, "R1 Court 2"},
      {"a player in round 3 with two rest rounds closes rounds 1 to 5", 6,
       [](TOOPCase& c) {
         c.Place(2001, c.f.centre, 3);
         return 1001;
       },
       2, "R6 Centre"},
      {"rest rounds before round 1 are ignored", 6,
       [](TOOPCase& c) {
         c.Place(2001, c.f.centre, 1);
         return 1001;
       },
       2, "R4 Centre"},
      {"no rest rounds closes only the round itself", 6,
       [](TOOPCase& c) {
         c.Place(2001, c.f.centre, 1);
         return 1001;
       },
       0, "R2 Centre"},
      {"every round closed", 5,
       [](TOOPCase& c) {
         c.Place(2001, c.f.centre, 3);
         return 1001;
       },
       2, "none"},
      {"undecided sides: every player who may reach the final counts", 6,
       [](TOOPCase& c) {
         c.Place(2001, c.f.centre, 1);
         c.Place(2002, c.f.centre, 4);
         return 1001;
       },
       1, "R6 Centre"},
      {"a match already here blocks its own round and those around it", 6,
       [](TOOPCase& c) {
         c.Place(2001, c.f.centre, 2);
         return 2001;
       },
       1, "R4 Centre"},
      {"a cell with free text but no match is free", 6,
       [](TOOPCase& c) {
         c.CellAt(c.f.centre, 1)->Text = QStringLiteral("Not before 11:00");
         return 2001;
       },
       1, "R1 Centre"},
      {"a cell with a rubber but no match is free", 6,
       [](TOOPCase& c) {
         c.CellAt(c.f.centre, 1)->SetSubMatch(c.f.b->Rubber(c.f.At(2002), 1));
         return 2001;
       },
       1, "R1 Centre"},
      {"a round and court without a cell is passed over", 6,
       [](TOOPCase& c) {
         c.CellAt(c.f.centre, 1)->Delete();
         return 2001;
       },
       1, "R1 Court 2"},
      {"a finished match blocks nothing", 6,
       [](TOOPCase& c) {
         c.Place(2001, c.f.centre, 1);
         c.f.At(2001)->SetWinner(1);
         return 1001;
       },
       1, "R1 Court 2"},
      {"a match on another day's order of play blocks nothing", 6,
       [](TOOPCase& c) {
         TTournamentDay* day2 = c.f.t->TournamentDays().Add();
         day2->Date = c.f.day->Date + 1;
         day2->SetID(2);
         TOrderOfPlay* other = c.f.AddOrderOfPlay(day2);
         c.FillCells(other);
         c.Place(2001, c.f.centre, 1, other);
         return 1001;
       },
       1, "R1 Centre"},
      {"a player's match in another event blocks", 6,
       [](TOOPCase& c) {
         TDraw* doubles = c.f.b->KnockOut(c.f.b->Event("MD"), 4);
         c.f.b->AssignIDs();
         doubles->MatchByPlanning(3001)->Entry()->SetPlayer2(c.f.players[0]);
         TOOPCase::Put(doubles->MatchByPlanning(2001), c.CellAt(c.f.court2, 2));
         return 2001;
       },
       1, "R4 Centre"},
      {"without a tournament no round is closed", 6,
       [](TOOPCase& c) {
         c.Place(2001, c.f.centre, 1);
         c.withTournament = false;
         return 2001;
       },
       1, "R1 Court 2"},
      {"location: only its courts", 6,
       [](TOOPCase& c) {
         c.location = c.f.b->Location();
         c.f.court2->SetLocation(c.location);
         return 2001;
       },
       1, "R1 Court 2"},
      {"location without courts in the order of play", 6,
       [](TOOPCase& c) {
         c.location = c.f.b->Location();
         return 2001;
       },
       1, "none"},
      {"a court whose id the key cannot hold is never chosen", 6,
       [](TOOPCase& c) {
         // Its key for round 1 would be Centre's round-2 cell.
         TCourt* annex = c.f.b->Court();
         annex->Name = QStringLiteral("Annex");
         annex->SetID(1004);
         annex->SortOrder = -1;
         c.f.oop->Courts().Add(annex);
         c.Place(2002, c.f.centre, 1);
         return 2001;
       },
       1, "R1 Court 2"},
      {"a cell keyed in row 0 blocks nothing", 6,
       [](TOOPCase& c) {
         TOrderOfPlayItem* stray = c.f.t->OrderOfPlayItems().Add();
         stray->SetOrderOfPlay(c.f.oop);
         stray->Planning = c.f.centre->ID();
         TOOPCase::Put(c.f.At(2001), stray);
         return 2001;
       },
       1, "R1 Centre"},
      {"more rounds than the sets hold: the first 96 are searched", 120,
       [](TOOPCase& c) {
         for (int32_t round = 1; round <= 96; ++round)
           for (TCourt* court : {c.f.centre, c.f.court2})
             c.CellAt(court, round)->Text = QStringLiteral("closed");
         c.Place(2002, c.f.centre, 97);
         return 2001;
       },
       1, "R1 Centre"},
  };
  for (const TCase& c : cases) {
    TOOPCase day(c.Rounds);
    const int32_t planning = c.Setup(day);
    EXPECT_EQ(day.Search(day.f.At(planning), c.RestRounds), QString::fromLatin1(c.Expected)) << c.Name;
  }
}

TEST(PlanOOPEngine, RestRoundsFollowTheMatchRoundsAndStayInsideTheDay) {
  struct TCase {
    const char* Name;
    std::vector<int32_t> MatchRounds;
    int32_t RestRounds;
    std::vector<int32_t> Closed;
  } const cases[] = {
      {"one round, one either side", {4}, 1, {3, 4, 5}},
      {"round 1 with two", {1}, 2, {1, 2, 3}},
      {"round 6 of 6 with two", {6}, 2, {4, 5, 6}},
      {"two rounds overlap", {2, 4}, 1, {1, 2, 3, 4, 5}},
      {"no rest rounds", {2, 5}, 0, {2, 5}},
      {"a match round past the day closes nothing", {8}, 3, {}},
  };
  for (const TCase& c : cases) {
    TOOPCase day(6);
    TPlanOOPEngine engine;
    engine.SetOrderOfPlay(day.f.oop);
    for (int32_t round : c.MatchRounds)
      IncludeAvailabilityBit(engine.MatchAvailability, round - 1);
    engine.SetRestRounds(c.RestRounds);
    std::vector<int32_t> closed;
    for (int32_t bit = 0; bit < AvailabilityBitCount; ++bit)
      if (InAvailabilityBits(engine.RestAvailability, bit))
        closed.push_back(bit + 1);
    EXPECT_EQ(closed, c.Closed) << c.Name;
  }
}

TEST(PlanOOPEngine, SettingTheMatchAddsItsPlayersAndNoneEmptiesThem) {
  TOOPCase day(6);
  TPlanOOPEngine engine;
  engine.SetMatch(day.f.At(2001));
  EXPECT_EQ(engine.Players().Count(), 2);
  engine.SetMatch(day.f.At(1001));  // adds the other two, each player once
  EXPECT_EQ(engine.Players().Count(), 4);
  for (TPlayer* player : day.f.players)
    EXPECT_TRUE(engine.Players().Contains(player));
  engine.SetMatch(nullptr);
  EXPECT_TRUE(engine.Players().IsEmpty());
  EXPECT_EQ(engine.Match(), nullptr);
}

TEST(PlanOOPEngine, VisibleCourtsAreTheTablesColumnsAndMayBeReplaced) {
  TOOPCase day(6);
  TLocation* north = day.f.b->Location();
  north->Name = QStringLiteral("North");
  TLocation* south = day.f.b->Location();
  south->Name = QStringLiteral("South");
  day.f.centre->SetLocation(south);
  day.f.court2->SetLocation(north);
  TPlanOOPEngine engine;
  engine.SetTournament(day.f.t.get());
  engine.SetOrderOfPlay(day.f.oop);
  ASSERT_EQ(engine.VisibleCourts().Count(), 2);
  EXPECT_EQ(engine.VisibleCourts()[0], day.f.court2);  // North sorts first
  engine.SetMatch(day.f.At(2001));
  ASSERT_TRUE(engine.GotoFirstAvailableTime());
  EXPECT_EQ(engine.SelectedOOPItem->Court(), day.f.court2);
  // A table showing one location searches only its columns.
  day.f.oop->GetVisibleCourts(south, engine.VisibleCourts());
  ASSERT_TRUE(engine.GotoFirstAvailableTime());
  EXPECT_EQ(engine.SelectedOOPItem->Court(), day.f.centre);
  // The stored column order is left as it was.
  EXPECT_EQ(day.f.oop->Courts()[0], day.f.court2);
  EXPECT_EQ(day.f.oop->Courts()[1], day.f.centre);
}

}  // namespace
