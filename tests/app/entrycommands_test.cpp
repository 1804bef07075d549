#include "app/roster/entrycommands.h"
#include "tests/app/appfixture.h"
#include "tests/app/rosterfakes.h"

namespace {

class EntryCommands : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Session->OpenFile(EmptyFile(QStringLiteral("roster.jx")), false);
    ASSERT_TRUE(Session->IsOpen()) << UI.Messages.join(u'\n').toStdString();
    Ms = B.Event("MS");
    Main = B.Stage(Ms, 1);
    Main->Name = QStringLiteral("Main Draw");
    Roster.Event = Ms;
    Roster.Stage = Main;
    Commands2 = std::make_unique<TEntryCommands>(*Session, Roster);
  }
  // An entry of the event with a player of that name, in the stages given.
  TEntry* Row(TEvent* event, const char* name, std::initializer_list<TStage*> stages, const char* partner = nullptr) {
    TEntry* entry = B.Entry(event);
    entry->SetPlayer1(B.Person(name));
    if (partner)
      entry->SetPlayer2(B.Person(partner));
    for (TStage* stage : stages)
      entry->AddToStage(stage);
    Roster.Rows.push_back(entry);
    return entry;
  }
  // A match of a draw of the stage that the entry plays.
  void InDraw(TEntry* entry, TStage* stage) {
    TDraw* draw = Tournament.Draws().Add();
    draw->SetEvent(entry->Event());
    draw->SetStage(stage);
    TMatch* match = Tournament.Matches().Add();
    match->SetDraw(draw);
    match->SetEntry(entry);
  }
  int32_t PlayerCount() const { return Tournament.Players().Count(); }

  TTournamentBuilder B{Tournament};
  TEvent* Ms = nullptr;
  TStage* Main = nullptr;
  TFakeRosterView Roster;
  std::unique_ptr<TEntryCommands> Commands2;
};

TEST_F(EntryCommands, DeletingFromALuckyLoserListKeepsEntriesOfOtherLists) {
  TStage* lucky = B.Stage(Ms, 3);
  lucky->Name = QStringLiteral("Lucky Losers");
  TEntry* both = Row(Ms, "Both", {Main, lucky});
  TEntry* only = Row(Ms, "Only", {lucky});
  Roster.Stage = lucky;
  Roster.Selection = {both, only};
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to remove 2 entries from the Lucky Losers?"), true)
      .ExpectYesNo(QStringLiteral("Only is not in any event"), false);
  Commands2->EntryDeleteEntryExecute();
  EXPECT_EQ(both->StageEntries().Count(), 1);
  EXPECT_EQ(both->StageEntries().First()->Stage(), Main);
  EXPECT_EQ(Ms->Entries().Count(), 1);
  EXPECT_EQ(Roster.Calls.mid(0, 2), (QStringList{"RemoveEntryRows", "RemoveActiveRow"}));
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(EntryCommands, DeletingAPairAsksForEachPlayerLeftInNoEvent) {
  TEvent* md = B.Event("MD");
  md->EventType = 2;
  Roster.Event = md;
  Roster.Stage = B.Stage(md, 1);
  TEntry* pair = Row(md, "Anders", {Roster.Stage}, "Berg");
  TPlayer* berg = pair->Player2();
  berg->EntryMethod = 1;
  berg->MemberID = QStringLiteral("M77");
  Roster.Selection = {pair};
  const int32_t before = PlayerCount();
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to remove"), true)
      .ExpectYesNo(QStringLiteral("Anders is not in any event. Do you want to delete Anders"), false)
      .ExpectYesNo(QStringLiteral("Berg is not in any event. Do you want to delete Berg"), true);
  Commands2->EntryDeleteEntryExecute();
  EXPECT_EQ(PlayerCount(), before - 1);
  // The deleted online player is remembered for the next download.
  EXPECT_EQ(Session->TournamentSettings().DeletedInternetPlayers, QStringList{"M77"});
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(EntryCommands, EntriesWithMatchesAreReportedTogetherTheOthersDeleted) {
  TEntry* a = Row(Ms, "Anders", {Main});
  TEntry* b = Row(Ms, "Berg", {Main});
  TEntry* c = Row(Ms, "Claes", {Main});
  InDraw(a, Main);
  InDraw(c, Main);
  Roster.Selection = {a, b, c};
  UI.ExpectYesNo(QStringLiteral("remove 3 entries from the event"), true)
      .ExpectYesNo(QStringLiteral("Berg is not in any event"), false);
  Commands2->EntryDeleteEntryExecute();
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_EQ(UI.Messages[0],
            "Error: " + c->Caption(false) + " cannot be deleted. This entry is still in 1 or more matches\r\n" +
                a->Caption(false) + " cannot be deleted. This entry is still in 1 or more matches");
  EXPECT_EQ(Ms->Entries().Count(), 2);
}

TEST_F(EntryCommands, OnlineEntriesStayInTheFederationEditions) {
  struct TCase {
    int Edition;
    bool Kept;
  };
  for (const TCase& c : {TCase{edRERUD, true}, TCase{edJX, false}}) {
    SCOPED_TRACE(c.Edition);
    FContext->Edition = c.Edition;
    TEntry* entry = Row(Ms, "Qual", {Main});
    entry->AcceptType = 2;
    Roster.Selection = {entry};
    UI.ExpectYesNo(QStringLiteral("Are you sure"), true);
    if (!c.Kept)
      UI.ExpectYesNo(QStringLiteral("is not in any event"), false);
    const int32_t before = Ms->Entries().Count();
    Commands2->EntryDeleteEntryExecute();
    EXPECT_EQ(Ms->Entries().Count(), c.Kept ? before : before - 1);
    EXPECT_EQ(UI.Messages.size(), c.Kept ? 1u : 0u);
    UI.Messages.clear();
  }
}

TEST_F(EntryCommands, SeniorsMoveRefusesAPairWithATooYoungPartner) {
  FContext->Edition = edRUREDI;
  TEvent* older = B.Event("MD45");
  older->EventType = 2;
  older->MinAge = 45;
  TEvent* md = B.Event("MD35");
  md->EventType = 2;
  TEntry* pair = Row(md, "Anders", {}, "Berg");
  Roster.Selection = {pair};
  pair->Player1()->DateOfBirth = 18264;  // 1 January 1950
  Dialogs.ChosenEvent = older;
  UI.ExpectYesNo(QStringLiteral("You must not move a player to another age group event"), true);
  Commands2->EntryMoveToEventExecute();
  EXPECT_EQ(pair->Event(), md);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].startsWith(QStringLiteral("Error: ")));
  EXPECT_EQ(UI.Messages[0], "Error: " + pair->Player2()->FLName() + " is too young for event " + older->FullName() + '.');
  EXPECT_EQ(Roster.Calls.back(), QStringLiteral("FillStageEntryLists"));
}

TEST_F(EntryCommands, CopyToEventCopiesEverySelectedEntryAndRefillsAlsoAfterCancel) {
  TEvent* ws = B.Event("WS");
  B.Stage(ws, 1);
  TEntry* a = Row(Ms, "Anders", {Main});
  TEntry* b = Row(Ms, "Berg", {Main});
  InDraw(b, Main);  // no match check when copying
  Roster.Selection = {a, b};
  Commands2->EntryCopyToEventExecute();
  EXPECT_EQ(Dialogs.Shown, QStringList{"SelectEvent MS"});
  EXPECT_EQ(ws->Entries().Count(), 0);
  EXPECT_EQ(Roster.Calls, QStringList{"FillStageEntryLists"});
  Dialogs.ChosenEvent = ws;
  Commands2->EntryCopyToEventExecute();
  EXPECT_EQ(ws->Entries().Count(), 2);
  EXPECT_EQ(Ms->Entries().Count(), 2);
  // The seniors are asked first; No stops before the event is chosen.
  FContext->Edition = edRUREDI;
  UI.ExpectYesNo(QStringLiteral("You must not copy a player to another age group event"), false);
  Commands2->EntryCopyToEventExecute();
  EXPECT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(EntryCommands, CopyingQualifyingFinalistsTwiceKeepsTheMainDrawStatus) {
  TStage* qual = B.Stage(Ms, 2);
  TStage* lucky = B.Stage(Ms, 3);
  TDraw* draw = B.KnockOut(Ms, 2);
  draw->DrawType = 6;
  draw->SetStage(qual);
  TMatch* final = nullptr;
  for (TMatch* match : draw->Matches())
    if (!match->WinnerTo())
      final = match;
  ASSERT_NE(final, nullptr);
  final->SetWinner(1);
  TEntry* winner = final->Source1()->Entry();
  TEntry* loser = final->Source2()->Entry();
  UI.ExpectYesNo(QStringLiteral("copy the qualifying winners"), true);
  Commands2->EntryCopyQualifyingFinalistsExecute();
  ASSERT_NE(winner->StageEntries().FindStage(Main), nullptr);
  EXPECT_EQ(winner->StageEntries().FindStage(Main)->Status, 3);
  EXPECT_NE(loser->StageEntries().FindStage(lucky), nullptr);
  winner->StageEntries().FindStage(Main)->Status = 4;
  UI.ExpectYesNo(QStringLiteral("copy the qualifying winners"), true);
  Commands2->EntryCopyQualifyingFinalistsExecute();
  EXPECT_EQ(winner->StageEntries().FindStage(Main)->Status, 4);
}

TEST_F(EntryCommands, InsertOnlyIntoMainQualifyingAndPreQualifyingLists) {
  Dialogs.InsertedEntry = Row(Ms, "New", {Main});
  Roster.Tag = 41;
  Commands2->EntryInsertEntryExecute();
  EXPECT_EQ(Dialogs.Shown, QStringList{"InsertPlayer MS 41"});
  EXPECT_EQ(Roster.Calls, (QStringList{"FillStageEntryLists", "SelectEntryRow", "UpdateStageTabCaptions"}));
  Roster.Stage = B.Stage(Ms, 9998);
  Commands2->EntryInsertEntryExecute();
  EXPECT_EQ(Dialogs.Shown.size(), 1);
}

}  // namespace
