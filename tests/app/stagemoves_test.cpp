#include "app/roster/stagemoves.h"
#include "tests/app/appfixture.h"

namespace {

class StageMoves : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Session->OpenFile(EmptyFile(QStringLiteral("moves.jx")), false);
    ASSERT_TRUE(Session->IsOpen()) << UI.Messages.join(u'\n').toStdString();
    FContext->Edition = edRERUD;
    Ms = B.Event("MS");
    for (int32_t type : {1, 2, 3, 9998, 9999}) {
      TStage* stage = B.Stage(Ms, type);
      stage->Name = QStringLiteral("Stage %1").arg(type);
      Stages[type] = stage;
    }
    Moves = std::make_unique<TStageMoves>(Tournament, UI, Dialogs);
  }
  TEntry* Row(const char* name, int32_t stageType, int32_t status = 0, TEvent* event = nullptr) {
    TEntry* entry = B.Entry(event ? event : Ms);
    entry->SetPlayer1(B.Person(name));
    entry->AddToStage(Stages[stageType])->Status = status;
    return entry;
  }
  void InDraw(TEntry* entry, TStage* stage) {
    TDraw* draw = Tournament.Draws().Add();
    draw->SetEvent(entry->Event());
    draw->SetStage(stage);
    TMatch* match = Tournament.Matches().Add();
    match->SetDraw(draw);
    match->SetEntry(entry);
  }
  static int32_t StageTypeOf(const TEntry* entry) {
    return entry->StageEntries().Count() == 1 ? entry->StageEntries().First()->Stage()->StageType : -1;
  }
  int32_t Offences(const TEntry* entry) const {
    int32_t count = 0;
    for (const TCodeViolation* v : entry->Player1()->CodeViolations())
      count += v->IsEntryOffence() && v->Event == entry->Event() ? 1 : 0;
    return count;
  }

  TTournamentBuilder B{Tournament};
  TEvent* Ms = nullptr;
  std::map<int32_t, TStage*> Stages;
  std::unique_ptr<TStageMoves> Moves;
};

TEST_F(StageMoves, StatusesForAlternatesAndQualifyingAreRefusedWhileInTheDraw) {
  TEntry* playing = Row("Playing", 1, 4);
  TEntry* free = Row("Free", 1, 4);
  InDraw(playing, Stages[1]);
  for (int32_t status : {26, 29}) {
    EXPECT_EQ(Moves->SetEntriesStatus({playing, free}, Stages[1], status), 1);
    EXPECT_EQ(playing->StageEntries().First()->Status, 4);
    EXPECT_EQ(free->StageEntries().First()->Status, status);
  }
  EXPECT_EQ(UI.Messages.size(), 2);
  EXPECT_TRUE(UI.Messages[0].endsWith(QStringLiteral(" is still in the draw and cannot be set to alternates list.")));
  EXPECT_TRUE(UI.Messages[1].endsWith(QStringLiteral(" is still in the draw and cannot be set to qualifying list.")));
  EXPECT_EQ(Moves->SetEntriesStatus({playing}, Stages[1], 1), 1);
  EXPECT_EQ(playing->StageEntries().First()->Status, 1);
}

TEST_F(StageMoves, FederationRefusalsByAcceptType) {
  struct TCase {
    const char* Name;
    int32_t AcceptType, From, To, SignedIn;
    bool Moves;
  };
  const TCase cases[] = {
      {"Main may not go to qualifying", 1, 1, 2, 0, false},
      {"Qual may go to qualifying", 2, 1, 2, 0, true},
      {"Qual may not go to the alternates", 2, 1, 9998, 1, false},
      {"unsigned qualifying entry may not go to the alternates", 0, 2, 9998, 0, false},
      {"signed-in qualifying entry may", 0, 2, 9998, 10, true},
      {"a lucky loser never goes to the shown stage itself", 0, 3, 3, 0, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TEntry* entry = Row("Entry", c.From);
    entry->AcceptType = c.AcceptType;
    entry->SignedIn = c.SignedIn;
    Moves->MoveEntriesToStage({entry}, Stages[c.From], Stages[c.To]);
    EXPECT_EQ(StageTypeOf(entry), c.Moves ? c.To : c.From);
  }
}

TEST_F(StageMoves, StatusQuestionsAndAnExistingTargetKeepsItsStatus) {
  TEntry* lucky = Row("Lucky", 3);
  UI.ExpectYesNo(QStringLiteral("[Lucky Loser]"), true);
  Moves->MoveEntriesToStage({lucky}, Stages[3], Stages[1]);
  EXPECT_EQ(lucky->StageEntries().FindStage(Stages[1])->Status, 2);
  TEntry* both = Row("Both", 9998);
  both->AddToStage(Stages[1])->Status = 4;
  UI.ExpectYesNo(QStringLiteral("[Alternate]"), true);
  Moves->MoveEntriesToStage({both}, Stages[9998], Stages[1]);
  EXPECT_EQ(StageTypeOf(both), 1);
  EXPECT_EQ(both->StageEntries().First()->Status, 4);
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(StageMoves, WithdrawingASinglesEntryAsksForAnOffenceBySourceStatus) {
  TEntry* alternate = Row("Alternate", 1, 25);
  alternate->AcceptType = 3;
  Moves->MoveEntriesToStage({alternate}, Stages[1], Stages[9999]);
  EXPECT_EQ(StageTypeOf(alternate), 9999);
  EXPECT_EQ(Offences(alternate), 0);

  TEntry* direct = Row("Direct", 1, 4);
  direct->AcceptType = 3;
  Moves->MoveEntriesToStage({direct}, Stages[1], Stages[9999]);
  EXPECT_EQ(StageTypeOf(direct), 9999);
  EXPECT_EQ(Offences(direct), 1);
  EXPECT_EQ(Dialogs.Shown, QStringList{"EntryOffence Direct"});
  EXPECT_TRUE(UI.Messages.last().endsWith(QStringLiteral(": Automatic code violation to follow")));

  // Cancelling the offence dialog leaves the entry where it is, without an offence.
  Dialogs.EntryOffenceAnswer = false;
  TEntry* cancelled = Row("Cancelled", 1, 4);
  cancelled->AcceptType = 1;
  Moves->MoveEntriesToStage({cancelled}, Stages[1], Stages[9999]);
  EXPECT_EQ(StageTypeOf(cancelled), 1);
  EXPECT_EQ(Offences(cancelled), 0);

  // Back out of the withdrawn stage: the offences of the event go.
  Moves->MoveEntriesToStage({direct}, Stages[9999], Stages[1]);
  EXPECT_EQ(StageTypeOf(direct), 1);
  EXPECT_EQ(Offences(direct), 0);
}

TEST_F(StageMoves, ADoublesEntryWithoutPartnerCannotLeaveTheWithdrawnStage) {
  Ms->EventType = 2;
  TEntry* single = Row("Alone", 9999);
  Moves->MoveEntriesToStage({single}, Stages[9999], Stages[1]);
  EXPECT_EQ(StageTypeOf(single), 9999);
  EXPECT_TRUE(UI.Messages.last().endsWith(QStringLiteral(": There is no partner. You cannot move this entry.")));
}

TEST_F(StageMoves, EntryInTheSourceDrawIsReportedOthersMove) {
  FContext->Edition = edJX;
  TEntry* playing = Row("Playing", 1);
  TEntry* free = Row("Free", 1);
  InDraw(playing, Stages[1]);
  EXPECT_EQ(Moves->MoveEntriesToStage({playing, free}, Stages[1], Stages[2]), 1);
  EXPECT_EQ(StageTypeOf(free), 2);
  EXPECT_EQ(UI.Messages, QStringList{"Information: " + playing->Caption(false) +
                                     " is still in a draw and cannot be moved from the Stage 1 stage."});
}

TEST_F(StageMoves, LTAWithoutADeadlineWithdrawsWithoutAnOffence) {
  FContext->Edition = edJX;
  Tournament.SetOrganization(17);
  Moves->WithdrawalDeadline = [] { return TDateTime(0); };
  TEntry* entry = Row("Late", 1);
  Moves->MoveEntriesToStage({entry}, Stages[1], Stages[9999]);
  EXPECT_EQ(StageTypeOf(entry), 9999);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(StageMoves, TieBreaksSignInAndCopy) {
  TEntry* a = Row("A", 1);
  TEntry* b = Row("B", 1);
  Moves->SetSeedTB({a, b}, Stages[1], 3);
  Moves->SetAcceptTB({b, a}, 5);
  Moves->SetSignIn({a, b}, 10);
  Moves->SetEntriesSignInConsolation({a}, 1);
  EXPECT_EQ(a->StageEntries().First()->SeedTB, 3);
  EXPECT_EQ(b->StageEntries().First()->SeedTB, 0);
  EXPECT_EQ(b->AcceptTieBreak, 5);
  EXPECT_EQ(a->SignedIn, 10);
  EXPECT_EQ(b->SignedIn, 10);
  EXPECT_EQ(a->SignedInConsolation, 1);
  Moves->CopyToStage({a, b}, Stages[3]);
  EXPECT_EQ(a->StageEntries().Count(), 2);
  EXPECT_EQ(a->StageEntries().FindStage(Stages[3])->Status, 0);
}

}  // namespace
