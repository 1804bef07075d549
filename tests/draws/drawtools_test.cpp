#include "drawmakerfixture.h"
#include "draws/drawclearform.h"
#include "draws/drawlinksform.h"
#include "draws/entryexcludeform.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"

namespace {

// ---- clearing draws ---------------------------------------------------------------------------

struct TClearWorld : TDrawMakerWorld {
  TRecordingSink Sink{T};
  TDraw* Played = nullptr;
  TMatch* Decided = nullptr;    // a first-round match with a winner, a time and a court
  TMatch* Undecided = nullptr;  // one without winner, with a time and a court
  TClearWorld() {
    Played = B.KnockOut(Event, 4);
    Played->Name = QStringLiteral("Main");
    TCourt* court = B.Court();
    Decided = Played->MatchByPlanning(2001);
    Undecided = Played->MatchByPlanning(2002);
    for (TMatch* match : {Decided, Undecided}) {
      match->SetPlayTime(45000.5);
      match->SetCourt(court);
    }
    Decided->SetWinner(1);
    B.KnockOut(B.Event("WS"), 8, true)->PlayOffSize = 0;
  }
  int32_t Entries(const TDraw* draw) const {
    int32_t count = 0;
    for (const TMatch* match : draw->Matches())
      count += match->Entry() != nullptr;
    return count;
  }
};

struct ClearDraws : ::testing::Test, TClearWorld {};

TEST_F(ClearDraws, RowsShowEveryDrawOfEveryEvent) {
  TDrawClearForm form(T);
  ASSERT_EQ(form.Rows.size(), 2u);
  EXPECT_EQ(form.Rows[0].Name, QStringLiteral("MS"));
  EXPECT_EQ(form.Rows[0].Type, QStringLiteral("Elimination"));
  EXPECT_EQ(form.Rows[0].Size, QStringLiteral("4"));
  EXPECT_EQ(form.Rows[0].Consolation, QStringLiteral("No"));
  EXPECT_EQ(form.Rows[1].Consolation, QStringLiteral("Yes"));
  EXPECT_EQ(form.Rows[1].Playoff, QString());
  form.CheckAll();
  EXPECT_TRUE(form.Rows[0].Checked && form.Rows[1].Checked);
  form.CheckNone();
  EXPECT_FALSE(form.Rows[0].Checked || form.Rows[1].Checked);
}

TEST_F(ClearDraws, WhatEachOptionClears) {
  const struct {
    const char* Name;
    bool Check, Entries, Times;
    int32_t EntriesLeft;
    bool DecidedKeepsTime, UndecidedKeepsTime, WinnerKept;
  } cases[] = {
      {"no row checked changes nothing", false, true, true, 4, true, true, true},
      {"entries clear the results too", true, true, false, 0, true, true, false},
      {"times leave a decided match its time and court", true, false, true, 4, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TClearWorld fresh;
    TDrawClearForm form(fresh.T);
    form.Rows[0].Checked = c.Check;
    form.ClearEntries = c.Entries;
    form.ClearTimes = c.Times;
    fresh.Sink.Lines.clear();
    form.Apply();
    // Only the first draw was ever checked.
    EXPECT_EQ(fresh.Entries(fresh.T.Draws()[1]), 8);
    int32_t left = 0;
    for (int32_t line = 1; line <= 4; ++line)
      left += fresh.Played->EntryMatchByLineNr(line)->Entry() != nullptr;
    EXPECT_EQ(left, c.EntriesLeft);
    EXPECT_EQ(fresh.Decided->PlayTime() != 0 && fresh.Decided->Court(), c.DecidedKeepsTime);
    EXPECT_EQ(fresh.Undecided->PlayTime() != 0 && fresh.Undecided->Court(), c.UndecidedKeepsTime);
    EXPECT_EQ(fresh.Decided->Winner() == 1, c.WinnerKept);
    // Everything cleared is written by one commit, and nothing on its own.
    EXPECT_EQ(fresh.Sink.Lines.count(QStringLiteral("commit")), 1);
    EXPECT_FALSE(fresh.Sink.Lines.first().startsWith(QStringLiteral("save Match")));
  }
}

// ---- links ---------------------------------------------------------------------------------------

struct TLinksWorld : TDrawMakerWorld {
  TRecordingSink Sink{T};
  TScriptedUserInterface UI;
  TStage* Qualifying = nullptr;
  TDraw* Source = nullptr;  // a knock-out of the qualifying stage
  TDraw* Main = nullptr;
  TLink* Winner = nullptr;  // automatic: place 1 of the source feeds line 1 of the main draw
  TLink* Hand = nullptr;    // made by hand, feeding line 2
  TLink* Loose = nullptr;   // made by hand, feeding nothing
  TLinksWorld() {
    Main = Draw(1, 8, 0, "Main");
    Qualifying = B.Stage(Event, 2);
    Source = B.Generated(Event, 1, 4, Qualifying);
    Source->Name = QStringLiteral("Q");
    Winner = Link(Source, 1, QStringLiteral("Q #1"), Main->EntryMatchByLineNr(1));
    Hand = Link(Source, 0, QStringLiteral("Lucky"), Main->EntryMatchByLineNr(2));
    Loose = Link(Source, 0, QStringLiteral("Spare"), nullptr);
  }
  TLink* Link(TDraw* source, int32_t ranking, const QString& name, TMatch* target) {
    TLink* link = T.Links().Add();
    link->SetSourceDraw(source);
    link->SourceRanking = link->InternalSourceRanking = ranking;
    link->Name = name;
    if (target)
      target->SetLink(link);
    return link;
  }
  // The qualifier: the winner of the source draw's final.
  TEntry* Qualify() {
    TEntry* entry = Entry(QStringLiteral("Qualifier"));
    Source->MatchByPlanning(1001)->SetEntry(entry);
    return entry;
  }
  TDrawLinksForm Form() {
    TDrawLinksForm form(T, UI);
    form.ShowDraw(Source);
    return form;
  }
  static void Select(TDrawLinksForm& form, const TLink* link) { form.SelectLink(link); }
};

struct Links : ::testing::Test, TLinksWorld {};

TEST_F(Links, RowsShowStatusTeamAndTarget) {
  TEntry* qualifier = Qualify();
  TDrawLinksForm form = Form();
  ASSERT_EQ(form.Links.size(), 3u);
  EXPECT_EQ(form.Links[0].Status, QStringLiteral("Linked"));
  EXPECT_EQ(form.Links[0].Team, qualifier->Caption(false));
  EXPECT_EQ(form.Links[0].Target, QStringLiteral("Main Line 1"));
  EXPECT_EQ(form.Links[2].Status, QStringLiteral("Not Linked"));
  EXPECT_EQ(form.Links[2].Team, QString());
  // Another entry on the linked position: occupied, in red.
  Main->EntryMatchByLineNr(1)->SetEntry(Entry(QStringLiteral("Intruder")));
  form.ShowDraw(Source);
  EXPECT_EQ(form.Links[0].Status, QStringLiteral("Occupied: Intruder"));
  EXPECT_TRUE(form.Links[0].Red);
  Main->EntryMatchByLineNr(1)->SetEntry(qualifier);
  form.ShowDraw(Source);
  EXPECT_EQ(form.Links[0].Status, QStringLiteral("Forwarded"));
  EXPECT_FALSE(form.Links[0].Red);
}

TEST_F(Links, DeletingRefusesAutomaticLinksAndAsksForOthers) {
  TDrawLinksForm form = Form();
  Select(form, Winner);
  form.DeleteLink();
  EXPECT_EQ(UI.Messages.last(),
            QStringLiteral("Information: This is an automatic link. It can not be deleted."));
  EXPECT_EQ(Source->Links().Count(), 3);

  Select(form, Hand);
  const QString used =
      QStringLiteral("This link is used in 1 or more matches. Are you sure you want to delete this link?");
  UI.ExpectYesNo(used, false).ExpectYesNo(used, true);
  form.DeleteLink();
  EXPECT_EQ(UI.Questions.last(), used);
  EXPECT_EQ(Source->Links().Count(), 3);
  form.DeleteLink();
  EXPECT_EQ(Source->Links().Count(), 2);
  EXPECT_EQ(Main->EntryMatchByLineNr(2)->Link(), nullptr);
  EXPECT_EQ(form.Links.size(), 2u);

  Select(form, Loose);
  UI.ExpectYesNo(QStringLiteral("Are you sure"), true);
  form.DeleteLink();
  EXPECT_EQ(UI.Questions.last(), QStringLiteral("Are you sure you want to delete this link?"));
  EXPECT_EQ(Source->Links().Count(), 1);
}

TEST_F(Links, AddingALinkAndCancellingItsPropertiesLeavesNone) {
  TDrawLinksForm form = Form();
  QString named;
  form.EditLinkProperties = [&](TLink* link) {
    named = link->Name;
    return false;
  };
  UI.ExpectYesNo(QStringLiteral("add a link"), true);
  form.AddLink();
  EXPECT_EQ(UI.Questions.last(), QStringLiteral("Are you sure you want to add a link to MS - Q?"));
  EXPECT_EQ(named, QStringLiteral("New Link"));
  EXPECT_EQ(T.Links().Count(), 3);
  EXPECT_EQ(form.Links.size(), 3u);

  form.EditLinkProperties = [](TLink*) { return true; };
  UI.ExpectYesNo(QStringLiteral("add a link"), true);
  form.AddLink();
  EXPECT_EQ(T.Links().Count(), 4);
  ASSERT_NE(form.CurrentLink(), nullptr);
  EXPECT_EQ(form.CurrentLink()->SourceRanking, 0);
  EXPECT_EQ(form.CurrentLink()->SourceDraw(), Source);
}

TEST_F(Links, ForwardTellsWhyNothingMoves) {
  const struct {
    const char* Name;
    std::function<void(TLinksWorld&)> Arrange;
    TLink* TLinksWorld::*Link;
    const char* Message;
  } cases[] = {
      {"not linked", [](TLinksWorld&) {}, &TLinksWorld::Loose,
       "This link is not selected in any draw so it can not be forwarded."},
      {"made by hand", [](TLinksWorld&) {}, &TLinksWorld::Hand,
       "You created this link yourself. It can not be automatically forwarded."},
      {"no qualifier yet", [](TLinksWorld&) {}, &TLinksWorld::Winner, "No entries were found to forward."},
      {"forwarded already: nothing is said",
       [](TLinksWorld& f) { f.Qualify(), f.Main->EntryMatchByLineNr(1)->SetEntry(f.Entry("Other")); },
       &TLinksWorld::Winner, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TLinksWorld fixture;
    c.Arrange(fixture);
    TDrawLinksForm form = fixture.Form();
    Select(form, fixture.*c.Link);
    form.Forward();
    if (c.Message)
      EXPECT_EQ(fixture.UI.Messages,
                QStringList{QStringLiteral("Information: ") + QString::fromUtf8(c.Message)});
    else
      EXPECT_TRUE(fixture.UI.Messages.isEmpty());
  }
}

TEST_F(Links, ForwardOntoAnOccupiedPositionOfSeveralIsRefused) {
  // The link feeds two positions; the first holds another entry, the second is empty.
  Main->EntryMatchByLineNr(3)->SetLink(Winner);
  Qualify();
  TEntry* other = Entry(QStringLiteral("Other"));
  Main->EntryMatchByLineNr(1)->SetEntry(other);
  TDrawLinksForm form = Form();
  Select(form, Winner);
  form.Forward();
  EXPECT_EQ(UI.Messages,
            QStringList{QStringLiteral("Information: The linked position already holds an entry.")});
  EXPECT_EQ(Main->EntryMatchByLineNr(1)->Entry(), other);
}

TEST_F(Links, ForwardingAQualifierMakesItOneInTheMainDraw) {
  TEntry* qualifier = Qualify();
  TDrawLinksForm form = Form();
  Select(form, Winner);
  form.Forward();
  EXPECT_TRUE(UI.Messages.isEmpty());
  EXPECT_EQ(Main->EntryMatchByLineNr(1)->Entry(), qualifier);
  const TStageEntry* stageEntry = qualifier->StageEntries().FindStage(Stage);
  ASSERT_NE(stageEntry, nullptr);
  EXPECT_EQ(stageEntry->Status, 3);
  EXPECT_EQ(form.Links[0].Status, QStringLiteral("Forwarded"));
}

TEST_F(Links, ForwardingASharedGroupPlaceIsRefused) {
  TDraw* group = B.RoundRobin(Event, 3);
  group->Name = QStringLiteral("Group A");
  TMatchList lines;
  group->GetRoundRobinEntryMatches(lines);
  for (int32_t i = 0; i < 2; ++i) {
    lines[i]->AddRankingStats().FManualRanking = 1;
    group->RankingList().Add(lines[i]);
  }
  TLink* first = Link(group, 1, QStringLiteral("Group A #1"), Main->EntryMatchByLineNr(8));
  TDrawLinksForm form(T, UI);
  form.ShowDraw(group);
  Select(form, first);
  EXPECT_EQ(form.Links[0].Team, QStringLiteral("2 entries have ranking #1."));
  form.Forward();
  EXPECT_EQ(UI.Messages,
            QStringList{QStringLiteral(
                "Information: This link can not be forwarded. 2 entries have the same ranking.")});
}

TEST_F(Links, TheNameMayNotBeBlank) {
  TLinkPropertiesForm properties(Hand, UI);
  EXPECT_EQ(properties.Name, QStringLiteral("Lucky"));
  properties.Name = QStringLiteral("   ");
  EXPECT_FALSE(properties.Apply());
  EXPECT_TRUE(properties.FocusName);
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Error: Please enter a name for this link.")});
  EXPECT_EQ(Hand->Name, QStringLiteral("Lucky"));
  properties.Name = QStringLiteral(" Lucky Loser ");
  Sink.Lines.clear();
  EXPECT_TRUE(properties.Apply());
  EXPECT_EQ(Hand->Name, QStringLiteral(" Lucky Loser "));
  EXPECT_TRUE(Sink.Lines.join(u' ').contains(QStringLiteral("save Link")));
}

TEST_F(Links, JumpsShowTheMatchAndClose) {
  TMatch* shown = nullptr;
  T.OnShowMatchInDraw = [&](TMatch* match) { shown = match; };
  TDrawLinksForm form = Form();
  Select(form, Hand);
  form.ShowLinkTarget();
  EXPECT_EQ(shown, Main->EntryMatchByLineNr(2));
  EXPECT_TRUE(form.CloseRequested);
  form.CloseRequested = false;
  form.ShowLinkSource();
  EXPECT_EQ(shown, Source->Matches().First());
  Select(form, Loose);
  form.CloseRequested = false;
  form.ShowLinkTarget();
  EXPECT_FALSE(form.CloseRequested);
}

// ---- excluding entries ---------------------------------------------------------------------------

struct ExcludeEntries : TDrawMakerFixture {
  TRecordingSink Sink{T};
  TStage* Exclude = nullptr;
  ExcludeEntries() { Exclude = B.Stage(Event, 9999); }
};

TEST_F(ExcludeEntries, ExcludeTogglesUnplacedEntriesOnly) {
  TEntry* free = Entry(QStringLiteral("Free"));
  TEntry* placed = Entry(QStringLiteral("Placed"));
  TDraw* draw = Draw(1, 4);
  draw->EntryMatchByLineNr(1)->SetEntry(placed);
  TEntryExcludeForm form(T);
  EXPECT_EQ(form.Totals, QStringLiteral("Entries: 2, Excluded : 0"));
  form.Exclude({free, placed});
  EXPECT_TRUE(TEntryExcludeForm::IsExcluded(free));
  EXPECT_FALSE(TEntryExcludeForm::IsExcluded(placed));
  EXPECT_EQ(form.Totals, QStringLiteral("Entries: 1, Excluded : 1"));
  form.Exclude({free});
  EXPECT_FALSE(TEntryExcludeForm::IsExcluded(free));
  EXPECT_NE(free->StageEntries().FindStageType(1), nullptr);
  EXPECT_EQ(form.Totals, QStringLiteral("Entries: 2, Excluded : 0"));
}

TEST_F(ExcludeEntries, AnEventWithoutAnExcludeStageShowsNone) {
  TEvent* other = B.Event("WS");
  B.Stage(other, 1);
  TEntry* entry = Entry(QStringLiteral("Anna"), {}, 0, {}, other);
  entry->AddToStageType(1);
  TEntryExcludeForm form(T);
  ASSERT_EQ(form.EventRows.size(), 2u);
  EXPECT_EQ(form.EventRows[1].Entries, 1);
  EXPECT_EQ(form.EventRows[1].Excluded, 0);
  form.Exclude({entry});
  EXPECT_EQ(form.EventRows[1].Excluded, 0);
  EXPECT_FALSE(TEntryExcludeForm::IsExcluded(entry));
}

TEST_F(ExcludeEntries, OrdersByEventsOrAvailabilityThenName) {
  TEvent* doubles = B.Event("MD");
  TEvent* mixed = B.Event("XD");
  TEntry* busy = Entry(QStringLiteral("Zed"));
  TEntry* quiet = Entry(QStringLiteral("Abe"));
  TEntry* alsoQuiet = Entry(QStringLiteral("Bob"));
  for (TEvent* event : {doubles, mixed})
    B.Entry(event)->SetPlayer1(busy->Player1());
  TEntryExcludeForm form(T);
  form.SetEventItem(1);  // MS
  form.SetOrder(1);      // Num Events
  ASSERT_EQ(form.EntryList.Count(), 3);
  EXPECT_EQ(form.EntryList[0], busy);
  EXPECT_EQ(form.EntryList[1], quiet);
  EXPECT_EQ(form.EntryList[2], alsoQuiet);
  form.Descending = true;
  form.SortEntries();
  EXPECT_EQ(form.EntryList[0], alsoQuiet);
  EXPECT_EQ(form.EntryList[2], busy);
  // All events: every entry of every event.
  form.Descending = false;
  form.SetEventItem(0);
  EXPECT_EQ(form.EntryList.Count(), 5);
  const TEntryExcludeForm::TPlayerColumns columns = TEntryExcludeForm::PlayerColumns(busy, busy->Player1());
  EXPECT_EQ(columns.Events, QStringLiteral("MS; MD; XD"));
  EXPECT_EQ(columns.NumEvents, QStringLiteral("3"));
}

}  // namespace
