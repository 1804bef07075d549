#include "model/kernel/alltournamentkinds.h"
#include "people/chiplistform.h"
#include "people/mergeplayerform.h"
#include "people/replacepartnerform.h"
#include "tests/people/peoplefixture.h"

namespace {

class MergePlayerTest : public PeopleTest {
 protected:
  TEntry* Entry(TEvent* event, TPlayer* p1, TPlayer* p2 = nullptr) {
    TEntry* entry = B.Entry(event);
    entry->SetPlayer1(p1);
    entry->SetPlayer2(p2);
    return entry;
  }
};

TEST_F(MergePlayerTest, TheSecondIsKeptByDefaultAndTakesEntriesPaymentsMessagesAndViolations) {
  TPlayer* old = Person("Smith", "Ann", 2);
  old->MemberID = QStringLiteral("111");
  TPlayer* kept = Person("Smith", "Anne", 2);
  kept->MemberID = QStringLiteral("222");
  TPlayer* partner = Person("Jones", "Bea", 2);
  TEvent* singles = B.Event("WS");
  TEvent* doubles = B.Event("WD");
  doubles->EventType = 2;
  Entry(singles, old);
  TEntry* pair = Entry(doubles, partner, old);
  TPayment* payment = T.Payments().Add();
  payment->SetPlayer(old);
  TTournamentMessage* message = T.TournamentMessages().Add();
  message->SetPlayer(old);
  TCodeViolation* violation = T.CodeViolations().Add();
  violation->SetPlayer(old);
  violation->OffenceType = otEntryOffence;

  TMergePlayerForm form;
  form.SetPlayers(old, kept);
  EXPECT_EQ(form.Label1.Text, old->FormatName() + QStringLiteral(" (111)"));
  EXPECT_EQ(form.Keep.ItemIndex, 1);
  EXPECT_EQ(form.Events1, (QStringList{singles->FullName(), doubles->FullName()}));
  EXPECT_TRUE(form.Events2.isEmpty());
  const int32_t players = T.Players().Count();
  form.Apply();

  EXPECT_EQ(T.Players().Count(), players - 1) << "the first record is gone";
  EXPECT_GE(T.Players().IndexOf(kept), 0);
  EXPECT_EQ(kept->Entries().Count(), 2);
  EXPECT_EQ(pair->Player1(), partner) << "the pair keeps its partner";
  EXPECT_EQ(pair->Player2(), kept) << "and the kept player stands in the removed one's slot";
  EXPECT_EQ(payment->Player(), kept);
  EXPECT_EQ(message->Player(), kept);
  EXPECT_EQ(violation->Player(), kept) << "an entry offence stays on the person's record";
}

TEST_F(MergePlayerTest, ChoosingTheFirstKeepsTheFirst) {
  TPlayer* first = Person("Smith", "Ann", 2);
  TPlayer* second = Person("Smith", "Anne", 2);
  Entry(B.Event("WS"), second);
  TMergePlayerForm form;
  form.SetPlayers(first, second);
  form.Keep.ItemIndex = 0;
  const int32_t players = T.Players().Count();
  form.Apply();
  EXPECT_EQ(T.Players().Count(), players - 1);
  EXPECT_GE(T.Players().IndexOf(first), 0);
  EXPECT_EQ(first->Entries().Count(), 1);
}

// A doubles event: the pair Anna and Bea, and Cora alone.
class ReplacePartnerTest : public PeopleTest {
 protected:
  ReplacePartnerTest() {
    Event = B.Event("WD");
    Event->EventType = 2;
    Main = B.Stage(Event, 1);
    Anna = Person("Anna", "", 2);
    Bea = Person("Bea", "", 2);
    Cora = Person("Cora", "", 2);
    Pair = Entry(Anna, Bea);
    CoraEntry = Entry(Cora);
    for (TEntry* entry : {Pair, CoraEntry}) {
      TStageEntry* place = entry->AddToStage(Main);
      place->Seed1 = 3;
      place->Status = 4;
    }
    CoraEntry->PartnerWanted = true;
  }
  TEntry* Entry(TPlayer* p1, TPlayer* p2 = nullptr) {
    TEntry* entry = B.Entry(Event);
    entry->SetPlayer1(p1);
    entry->SetPlayer2(p2);
    return entry;
  }
  // A scheduled match of the entry in a draw of an event of its own.
  TMatch* MatchAt(TEntry* entry, TDateTime time) {
    TDraw* draw = B.KnockOut(B.Event("other"), 2);
    TMatch* position = draw->MatchByPlanning(2001);
    position->SetEntry(entry);
    TMatch* final = draw->MatchByPlanning(1001);
    final->SetPlayTime(time);
    return final;
  }
  TEvent* Event;
  TStage* Main;
  TPlayer *Anna, *Bea, *Cora;
  TEntry *Pair, *CoraEntry;
};

TEST_F(ReplacePartnerTest, TheSecondPlayerMakesWayAndTakesTheNewcomersEntryWithoutSeedOrStatus) {
  TReplacePartnerForm form(UI);
  form.SetEntry(Pair);
  EXPECT_EQ(form.Replace.ItemIndex, 1);
  ASSERT_EQ(form.Candidates.Count(), 1);
  EXPECT_EQ(form.Candidates.Items[0].Object, Cora);
  EXPECT_FALSE(form.Apply()) << "no candidate chosen";
  form.Candidates.ItemIndex = 0;
  form.CandidateChanged();
  ASSERT_TRUE(form.OkEnabled);
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(Pair->Player1(), Anna);
  EXPECT_EQ(Pair->Player2(), Cora);
  EXPECT_EQ(Pair->StageEntries().First()->Seed1, 3) << "the pair's seed stays";
  EXPECT_EQ(CoraEntry->Player1(), Bea);
  EXPECT_EQ(CoraEntry->Player2(), nullptr);
  EXPECT_EQ(CoraEntry->StageEntries().First()->Seed1, 0);
  EXPECT_EQ(CoraEntry->StageEntries().First()->Status, 0);
  EXPECT_FALSE(CoraEntry->PartnerWanted);
}

TEST_F(ReplacePartnerTest, OnlyAMatchAtTheSameTimeOfDayIsAConflict) {
  const TDateTime day = 45810;
  const TDateTime ten = day + 10.0 / 24;
  struct Case {
    const char* name;
    TDateTime theirs;
    bool conflict;
  };
  const Case cases[] = {
      {"same minute", ten, true},
      {"one second later", ten + 1.0 / 86400, false},
      {"the day without a time", day, false},
  };
  MatchAt(Pair, ten);
  // Cora plays singles elsewhere; with a match in this event she would be no candidate.
  TEntry* singles = B.Entry(B.Event("WS"));
  singles->SetPlayer1(Cora);
  TMatch* theirs = MatchAt(singles, 0);
  for (const Case& c : cases) {
    theirs->SetPlayTime(c.theirs);
    UI.Messages.clear();
    TReplacePartnerForm form(UI);
    form.SetEntry(Pair);
    form.Candidates.ItemIndex = 0;
    form.CandidateChanged();
    EXPECT_EQ(form.OkEnabled, !c.conflict) << c.name;
    EXPECT_EQ(UI.Messages.size(), c.conflict ? 1 : 0) << c.name;
    if (c.conflict) {
      EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("already plays a match at"))) << c.name;
      EXPECT_TRUE(form.TeamMatches[0].Selected && form.PartnerMatches[0].Selected) << c.name;
      EXPECT_FALSE(form.Apply());
    }
  }
}

TEST(ChipListForm, QuestionsPerMatchTypeAndStage) {
  struct Case {
    int32_t matchType;
    bool qualifying;
    size_t count;
    const char* first;
    const char* status;
  };
  const Case cases[] = {
      {1, true, 7, "Player(s) moved to Main Draw?", "Status set to QA or WC?"},
      {2, true, 7, "Player(s) moved to Main Draw?", "Status set to QA or WC?"},
      {1, false, 5, "Player(s) moved to Exclude?", "Status set to DA, PR, WC, SE, JE, Q or LL?"},
      {2, false, 5, "Player(s) moved to Exclude?", "Status set to DA, SR, WC, SE, JE, Q or LL?"},
      {3, true, 6, "Team(s) moved to Alternates?", "Status set to DA, PR, WC?"},
      {4, true, 6, "Team(s) moved to Alternates?", "Status set to QA, SR, WC?"},
      {4, false, 6, "Team(s) moved to Alternates?", "Status set to DA, SR, WC?"},
      {5, false, 0, "", ""},
  };
  for (const Case& c : cases) {
    const std::vector<QString> texts = TChipListForm::QuestionTexts(c.matchType, c.qualifying);
    ASSERT_EQ(texts.size(), c.count) << c.matchType;
    if (c.count == 0)
      continue;
    EXPECT_EQ(texts.front(), QString::fromLatin1(c.first));
    EXPECT_TRUE(std::find(texts.begin(), texts.end(), QString::fromLatin1(c.status)) != texts.end())
        << c.status;
    EXPECT_TRUE(texts.back().startsWith(QStringLiteral("Correct number of")));
  }
}

TEST_F(MergePlayerTest, ChipListOkWaitsForEveryTick) {
  TEvent* event = B.Event("WS");
  event->Gender = 2;
  TEntry* entry = Entry(event, Person("A"));
  TChipListForm form;
  form.Stage = B.Stage(event, 2);
  form.SetEntry(entry);
  ASSERT_EQ(form.Questions().size(), 7u);
  for (int32_t i = 0; i < 7; ++i) {
    EXPECT_FALSE(form.OkEnabled());
    form.SetChecked(i, true);
  }
  EXPECT_TRUE(form.OkEnabled());
  form.SetChecked(3, false);
  EXPECT_FALSE(form.OkEnabled());

  TEvent* mixed = B.Event("XD");
  mixed->EventType = 2;
  mixed->Gender = 3;
  form.SetEntry(Entry(mixed, Person("B")));
  EXPECT_TRUE(form.Questions().empty());
  EXPECT_FALSE(form.OkEnabled());
}

}  // namespace
