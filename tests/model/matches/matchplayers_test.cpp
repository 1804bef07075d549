#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/modelservices.h"
#include "model/people/playerlist.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {
// Records the draw's re-ranking after a user-interface hook.
struct TDrawServices : TModelServices {
  QStringList Calls;
  void CalculateRanking(TDraw*) override { Calls << QStringLiteral("rank"); }
};

class MatchPlayersTest : public ::testing::Test {
 protected:
  // A semi-final of four lines; in doubles every entry has two players.
  TMatch* Semi(bool doubles) {
    TEvent* event = B.Event();
    event->EventType = doubles ? 2 : 1;
    Stage = B.Stage(event, 1);
    TDraw* draw = B.KnockOut(event, 4);
    draw->SetStage(Stage);
    for (TMatch* match : draw->Matches())
      if (TEntry* entry = match->Entry()) {
        entry->SetPlayer1(T.Players().Add());
        if (doubles)
          entry->SetPlayer2(T.Players().Add());
      }
    return draw->MatchByPlanning(2001);
  }

  TTournament T;
  TTournamentBuilder B{T};
  TStage* Stage = nullptr;
};
}  // namespace

TEST_F(MatchPlayersTest, PlayersOfTheSidesAndOnTheLines) {
  TMatch* pair = Semi(true);
  TEntry* e1 = pair->Entry1();
  TEntry* e2 = pair->Entry2();
  EXPECT_EQ(pair->Player1(), e1->Player1());
  EXPECT_EQ(pair->Player2(), e1->Player2());
  EXPECT_EQ(pair->Player3(), e2->Player1());
  EXPECT_EQ(pair->Player4(), e2->Player2());
  struct {
    bool doubles, reversed;
    int line;
    int expected;  // 1-4: PlayerN, 0: none
  } cases[] = {{true, false, 1, 2},  {true, false, 2, 1},  {true, false, 3, 3},  {true, false, 4, 4},
               {true, true, 1, 4},   {true, true, 2, 3},   {true, true, 3, 1},   {true, true, 4, 2},
               {false, false, 1, 1}, {false, false, 2, 0}, {false, false, 3, 3}, {false, false, 4, 0},
               {false, true, 1, 3},  {false, true, 3, 1},  {true, false, 5, 0},  {false, false, 0, 0}};
  TMatch* single = Semi(false);
  for (const auto& c : cases) {
    TMatch* match = c.doubles ? pair : single;
    match->ReverseHomeAway = c.reversed;
    TPlayer* players[] = {nullptr, match->Player1(), match->Player2(), match->Player3(), match->Player4()};
    EXPECT_EQ(match->PlayerOnLine(c.line), players[c.expected])
        << (c.doubles ? "doubles" : "singles") << (c.reversed ? " reversed" : "") << " line " << c.line;
  }
  EXPECT_EQ(T.Matches().Add()->Player1(), nullptr);  // no sources

  TPlayerList list;
  list.Add(e1->Player2());
  pair->Source1()->GetEntryPlayers(list);  // each once
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list[1], e1->Player1());
}

TEST_F(MatchPlayersTest, WinnerAndSeed) {
  TMatch* semi = Semi(false);
  TEntry* e1 = semi->Entry1();
  TEntry* e2 = semi->Entry2();
  EXPECT_FALSE(semi->IsEntryWinner(e1));
  semi->SetWinner(2);
  EXPECT_TRUE(semi->IsEntryWinner(e2));
  EXPECT_FALSE(semi->IsEntryWinner(e1));
  EXPECT_FALSE(semi->IsEntryWinner(nullptr));

  TMatch* line = semi->Source1();
  EXPECT_FALSE(line->HasSeed());
  TStageEntry* stageEntry = T.StageEntries().Add();
  stageEntry->SetEntry(e1);
  stageEntry->SetStage(Stage);
  EXPECT_FALSE(line->HasSeed());  // a stage entry without a seed
  stageEntry->Seed1 = 3;
  EXPECT_TRUE(line->HasSeed());
  stageEntry->SetStage(B.Stage(e1->Event(), 2));
  EXPECT_FALSE(line->HasSeed());  // seeded in another stage
}

TEST_F(MatchPlayersTest, SwapHomeAwaySavesTheMatchAndItsTwin) {
  TRecordingSink sink(T);
  TDraw* group = B.RoundRobin(B.Event(), 3);
  TMatch* cell = group->MatchByPlanning(1002);
  TMatch* mirror = group->MatchByPlanning(2001);
  cell->SwapHomeAway();
  EXPECT_TRUE(cell->ReverseHomeAway);
  EXPECT_TRUE(mirror->ReverseHomeAway);
  EXPECT_EQ(sink.Lines.filter(QStringLiteral("save Match")).size(), 2);
  cell->SwapHomeAway();
  EXPECT_FALSE(mirror->ReverseHomeAway);
}

TEST_F(MatchPlayersTest, UserInterfaceHooks) {
  TDrawServices services;
  T.SetServices(&services);
  TMatch* pair = Semi(true);
  QStringList fired;
  T.OnShowMatch = [&](TMatch*) { fired << QStringLiteral("show"); };
  T.OnShowOOPMatch = [&](TMatch*) { fired << QStringLiteral("oop"); };
  T.OnShowMatchInDraw = [&](TMatch*) { fired << QStringLiteral("draw"); };
  T.OnMatchProperties = [&](TMatch*) { fired << QStringLiteral("properties"); };
  T.OnReplacePartner = [&](TMatch*) { fired << QStringLiteral("partner"); };
  T.OnEntryProperties = [&](TEntry*) { fired << QStringLiteral("entry"); };
  T.OnStageEntryProperties = [&](TStageEntry*) { fired << QStringLiteral("stage entry"); };
  T.OnInvalidateDraw = [&](TDraw*) { services.Calls << QStringLiteral("invalidate"); };

  pair->Show();
  pair->ShowOOP();
  pair->ShowInDraw();
  EXPECT_EQ(fired, QStringList({"show", "oop", "draw"}));
  fired.clear();
  services.Calls.clear();
  pair->Properties();
  EXPECT_EQ(fired, QStringList({"properties"}));
  EXPECT_EQ(services.Calls, QStringList({"rank", "invalidate"}));

  struct {
    TMatch* node;
    void (TMatch::*operation)();
    const char* fired;  // empty: nothing
  } cases[] = {
      {pair, &TMatch::ReplacePartner, ""},  // no entry on the undecided semi
      {pair->Source1(), &TMatch::ReplacePartner, "partner"},
      {pair->Source1(), &TMatch::EntryProperties, "entry"},
      {pair, &TMatch::EntryProperties, ""},
      {pair->Source1(), &TMatch::StageEntryProperties, ""},  // no stage entry in the stage
  };
  for (const auto& c : cases) {
    fired.clear();
    services.Calls.clear();
    (c.node->*c.operation)();
    EXPECT_EQ(fired.join(QLatin1Char(',')).toStdString(), c.fired);
    EXPECT_EQ(services.Calls.size(), *c.fired ? 1 : 0);
  }
  TStageEntry* stageEntry = T.StageEntries().Add();
  stageEntry->SetEntry(pair->Source1()->Entry());
  stageEntry->SetStage(Stage);
  fired.clear();
  pair->Source1()->StageEntryProperties();
  EXPECT_EQ(fired, QStringList({"stage entry"}));

  pair->Source1()->Entry()->SetPlayer2(nullptr);  // a pair without a partner: nothing to replace
  fired.clear();
  pair->Source1()->ReplacePartner();
  EXPECT_TRUE(fired.isEmpty());
  T.SetServices(nullptr);
}
