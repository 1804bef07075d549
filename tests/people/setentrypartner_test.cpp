#include "model/kernel/alltournamentkinds.h"
#include "people/setentrypartner.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

// A doubles event with a main and a qualifying stage: Anna and Bea as a pair on both stages,
// Cora alone, Dora alone in a draw.
class SetEntryPartnerTest : public testing::Test {
 protected:
  SetEntryPartnerTest() : Sink(T), B(T) {
    T.ShowPartnersAlpha = false;
    Event = B.Event("WD");
    Event->EventType = 2;
    Main = B.Stage(Event, 1);
    Qual = B.Stage(Event, 2);
    Anna = B.Person("Anna", 2);
    Bea = B.Person("Bea", 2);
    Cora = B.Person("Cora", 2);
    Dora = B.Person("Dora", 2);
    Pair = Entry(Anna, Bea);
    Pair->AddToStage(Main);
    Pair->AddToStage(Qual);
    CoraEntry = Entry(Cora);
    DoraEntry = Entry(Dora);
    B.KnockOut(B.Event("other"), 2)->MatchByPlanning(1001)->SetEntry(DoraEntry);
  }
  TEntry* Entry(TPlayer* p1, TPlayer* p2 = nullptr) {
    TEntry* entry = B.Entry(Event);
    entry->SetPlayer1(p1);
    entry->SetPlayer2(p2);
    return entry;
  }
  TEntry* OwnEntry(TPlayer* player) { return player->Entries().FindEvent(Event); }

  TTournament T;
  TRecordingSink Sink;
  TTournamentBuilder B;
  TScriptedUserInterface UI;
  TEvent* Event = nullptr;
  TStage *Main = nullptr, *Qual = nullptr;
  TPlayer *Anna = nullptr, *Bea = nullptr, *Cora = nullptr, *Dora = nullptr;
  TEntry *Pair = nullptr, *CoraEntry = nullptr, *DoraEntry = nullptr;
};

TEST_F(SetEntryPartnerTest, ANewPartnerLeavesHisEntryAndTheFormerGetsOneOnTheSameStages) {
  std::vector<TEntry*> dropped;
  ASSERT_TRUE(SetEntryPartner(Pair, Anna, false, Cora, UI, [&](TEntry* e) { dropped.push_back(e); }));
  EXPECT_EQ(dropped, std::vector<TEntry*>{CoraEntry});
  EXPECT_EQ(Pair->Player1(), Anna);
  EXPECT_EQ(Pair->Player2(), Cora);
  TEntry* beas = OwnEntry(Bea);
  ASSERT_NE(beas, nullptr);
  EXPECT_EQ(beas->Player1(), Bea);
  EXPECT_EQ(beas->Player2(), nullptr);
  EXPECT_NE(beas->StageEntries().FindStage(Main), nullptr);
  EXPECT_NE(beas->StageEntries().FindStage(Qual), nullptr);
  EXPECT_EQ(Event->Entries().Count(), 3) << "the pair, Bea's and Dora's; Cora's is gone";
  EXPECT_EQ(OwnEntry(Cora), Pair);
}

TEST_F(SetEntryPartnerTest, TheSecondPlayerWithoutPartnerBecomesTheOnlyPlayer) {
  ASSERT_TRUE(SetEntryPartner(Pair, Bea, true, nullptr, UI));
  EXPECT_EQ(Pair->Player1(), Bea);
  EXPECT_EQ(Pair->Player2(), nullptr);
  EXPECT_TRUE(Pair->PartnerWanted);
  EXPECT_EQ(OwnEntry(Anna)->Player1(), Anna);
  EXPECT_EQ(Bea->Entries().Count(), 1);
}

TEST_F(SetEntryPartnerTest, TheSecondPlayerTakesANewFirstPlayer) {
  ASSERT_TRUE(SetEntryPartner(Pair, Bea, false, Cora, UI));
  EXPECT_EQ(Pair->Player1(), Cora);
  EXPECT_EQ(Pair->Player2(), Bea);
  EXPECT_NE(OwnEntry(Anna), Pair);
}

TEST_F(SetEntryPartnerTest, ChoosingThePartnerAgainKeepsTheEntryAndMakesNoOther) {
  const int32_t entries = T.Entries().Count();
  ASSERT_TRUE(SetEntryPartner(Pair, Anna, false, Bea, UI));
  EXPECT_EQ(T.Entries().Count(), entries);
  EXPECT_EQ(Pair->Player2(), Bea);
  EXPECT_EQ(Bea->Entries().Count(), 1);
}

TEST_F(SetEntryPartnerTest, APartnerWhoseEntryHasMatchesIsRefusedAndNothingChanges) {
  Sink.TakeLines();
  EXPECT_FALSE(SetEntryPartner(Pair, Anna, true, Dora, UI));
  EXPECT_EQ(UI.Messages,
            QStringList{QStringLiteral("Warning: Dora cannot be deleted. This entry is still in 1 or more matches")});
  EXPECT_EQ(Pair->Player2(), Bea);
  EXPECT_FALSE(Pair->PartnerWanted);
  EXPECT_EQ(OwnEntry(Dora), DoraEntry);
  EXPECT_TRUE(Sink.Lines.isEmpty());
}

}  // namespace
