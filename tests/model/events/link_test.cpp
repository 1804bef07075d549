#include "model/events/link.h"
#include "foundation/programcontext.h"
#include "model/events/stageentry.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/bulkchange.h"
#include "tests/model/events/linkservicesfake.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

class LinkTest : public ::testing::Test {
 protected:
  LinkTest() : Builder(Tournament), Sink(Tournament) { Tournament.SetServices(&Services); }
  ~LinkTest() override { Tournament.SetServices(nullptr); }

  TLink* NewLink(TDraw* source, int32_t ranking) {
    TLink* link = Tournament.Links().Add();
    link->SetSourceDraw(source);
    link->SourceRanking = ranking;
    link->InternalSourceRanking = ranking;
    link->GenerateName();
    return link;
  }
  // A play-off group for places 5 to 8 whose lines rank 5, 6, 7 and 8 in line order.
  TDraw* PlayOffGroup(TEvent* event) {
    TDraw* group = Builder.RoundRobin(event, 4);
    group->Name = "Play-off";
    group->SetPosition(5);
    group->SetStage(PlayOffStage);
    for (int32_t line = 1; line <= 4; ++line) {
      TMatch* position = group->MatchByPlanning(line * 1000);
      group->RankingList().Add(position);
      Services.Rankings[position] = 4 + line;
    }
    return group;
  }

  TScopedProgramContext Context;
  TTournament Tournament;
  TTournamentBuilder Builder;
  TRecordingSink Sink;
  TFakePlaceServices Services;
  TEvent* Event = Builder.Event();
  TStage* MainStage = Builder.Stage(Event, 1);
  TStage* PlayOffStage = Builder.Stage(Event, 8);
};

TEST_F(LinkTest, PlayOffGroupAtPlaceFiveForwardsThroughItsLinks) {
  TDraw* group = PlayOffGroup(Event);
  TDraw* target = Builder.KnockOut(Event, 2);
  target->Name = "Final";
  target->SetStage(MainStage);
  TMatch* line1 = target->MatchByPlanning(2001);
  TMatch* line2 = target->MatchByPlanning(2002);
  line1->SetEntry(nullptr);
  line2->SetEntry(nullptr);

  TLink* first = NewLink(group, 1);
  TLink* second = NewLink(group, 2);
  EXPECT_EQ(first->Status(), lsNotLinked);
  line1->SetLink(first);
  line2->SetLink(second);
  EXPECT_EQ(first->Status(), lsLinked);
  EXPECT_EQ(group->UnforwardedLinks(), 2);

  TEntry* ranked = nullptr;
  EXPECT_EQ(first->RankedEntry(ranked), 1);
  EXPECT_EQ(ranked, group->MatchByPlanning(1000)->Entry());

  first->AutoForward(false);
  second->AutoForward(false);
  EXPECT_EQ(line1->Entry(), group->MatchByPlanning(1000)->Entry());
  EXPECT_EQ(line2->Entry(), group->MatchByPlanning(2000)->Entry());
  EXPECT_EQ(first->Status(), lsForwarded);
  // The ranking includes the group's Position: place 1 is ranking 5.
  EXPECT_TRUE(first->IsCorrect());
  EXPECT_TRUE(second->IsCorrect());
  EXPECT_EQ(group->UnforwardedLinks(), 0);
  EXPECT_EQ(group->InCorrectLinks(), 0);
  // From a play-off into the main draw the stage entry becomes a qualifier's.
  TStageEntry* stageEntry = line1->Entry()->StageEntries().FindStage(MainStage);
  ASSERT_NE(stageEntry, nullptr);
  EXPECT_EQ(stageEntry->Status, 3);

  // A swapped result makes the forwarded entries wrong.
  Services.Rankings[group->MatchByPlanning(1000)] = 6;
  Services.Rankings[group->MatchByPlanning(2000)] = 5;
  EXPECT_FALSE(first->IsCorrect());
  EXPECT_EQ(group->InCorrectLinks(), 2);
}

TEST_F(LinkTest, ReplacingAnotherEntryAsksAndOnlyYesReplaces) {
  TDraw* group = PlayOffGroup(Event);
  TDraw* target = Builder.KnockOut(Event, 2);
  target->Name = "Final";
  TMatch* line2 = target->MatchByPlanning(2002);
  TEntry* occupant = line2->Entry();
  TLink* link = NewLink(group, 1);
  line2->SetLink(link);
  TEntry* ranked = group->MatchByPlanning(1000)->Entry();

  QStringList questions;
  struct TCase {
    const char* Name;
    bool Installed, Answer, Suppress;
    bool Replaced;
    int32_t Asked;
  } cases[] = {
      {"no question hook: left as it is", false, false, false, false, 0},
      {"scripted No", true, false, false, false, 1},
      {"messages suppressed: replaced without asking", true, false, true, true, 0},
      {"Yes", true, true, false, true, 1},
  };
  for (const TCase& c : cases) {
    line2->SetEntry(occupant);
    questions.clear();
    Tournament.OnConfirm = nullptr;
    if (c.Installed)
      Tournament.OnConfirm = [&](const QString& question) {
        questions << question;
        return c.Answer;
      };
    link->AutoForward(c.Suppress);
    EXPECT_EQ(line2->Entry(), c.Replaced ? ranked : occupant) << c.Name;
    EXPECT_EQ(questions.size(), c.Asked) << c.Name;
  }
  questions.clear();
  line2->SetEntry(occupant);
  Tournament.OnConfirm = [&](const QString& question) {
    questions << question;
    return false;
  };
  link->AutoForward(false);
  ASSERT_EQ(questions.size(), 1);
  EXPECT_EQ(questions[0], "Line 2 of draw Final already has entry .\r\nDo you want to replace this by ?");

  // The ranked entry already there: nothing is asked, it is set again.
  line2->SetEntry(ranked);
  questions.clear();
  link->AutoForward(false);
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_EQ(line2->Entry(), ranked);
}

TEST_F(LinkTest, SharedPlaceForwardsNothing) {
  TDraw* group = PlayOffGroup(Event);
  Services.Rankings[group->MatchByPlanning(2000)] = 5;
  TDraw* target = Builder.KnockOut(Event, 2);
  TMatch* line1 = target->MatchByPlanning(2001);
  line1->SetEntry(nullptr);
  TLink* link = NewLink(group, 1);
  line1->SetLink(link);
  TEntry* entry = nullptr;
  EXPECT_EQ(link->RankedEntry(entry), 2);
  EXPECT_EQ(entry, nullptr);
  link->AutoForward(true);
  EXPECT_EQ(line1->Entry(), nullptr);
  EXPECT_FALSE(link->Forwarded());
}

TEST_F(LinkTest, SourceMatchOfKnockOutAndQualifyingDraws) {
  TDraw* knockOut = Builder.KnockOut(Event, 4);
  TLink* winner = NewLink(knockOut, 1);
  EXPECT_EQ(winner->SourceMatch(), knockOut->MatchByPlanning(1001));
  TEntry* entry = nullptr;
  EXPECT_EQ(winner->RankedEntry(entry), 0);  // the final has no result
  EXPECT_EQ(NewLink(knockOut, 2)->SourceMatch(), nullptr);

  // Qualifying draw of 8 with 2 qualifiers: the qualifiers stand in round 2.
  TDraw* qualifying = Builder.KnockOut(Event, 8);
  qualifying->DrawType = 6;
  qualifying->DrawEndSize = 2;
  qualifying->Name = "Q";
  TLink* loser = NewLink(qualifying, -2);
  EXPECT_EQ(loser->Name, "Q - Loser Q2");
  TMatch* qualifier2 = qualifying->MatchByPlanning(2002);
  EXPECT_EQ(loser->SourceMatch(), qualifier2);  // still empty: names itself
  EXPECT_EQ(loser->RankedEntry(entry), 0);

  TMatch* s1 = qualifier2->Source1();
  TMatch* s2 = qualifier2->Source2();
  s1->SetEntry(s1->Source1()->Entry());
  s2->SetEntry(s2->Source2()->Entry());
  qualifier2->SetEntry(s2->Entry());
  EXPECT_EQ(loser->SourceMatch(), s1);
  EXPECT_EQ(loser->RankedEntry(entry), 1);
  EXPECT_EQ(entry, s1->Entry());
  EXPECT_EQ(NewLink(qualifying, 2)->SourceMatch(), qualifier2);
}

TEST_F(LinkTest, Names) {
  TDraw* pool = Builder.RoundRobin(Event, 3);
  pool->Name = "Pool A";
  TDraw* qualifying = Builder.KnockOut(Event, 4);
  qualifying->DrawType = 6;
  qualifying->Name = "Q";
  struct TCase {
    int32_t Organization;
    TDraw* Source;
    int32_t Ranking, Internal;
    const char* Name;
  } cases[] = {
      {0, pool, 2, 2, "Pool A #2"},
      {0, qualifying, 3, 3, "Q - Q3"},
      {0, qualifying, -1, -1, "Q - Loser Q1"},
      {31, qualifying, 0, 3, "Qualifier"},
      {31, qualifying, 0, -3, "Q - Loser"},
      {31, pool, 1, 1, "Pool A #1"},
  };
  for (const TCase& c : cases) {
    Tournament.SetOrganization(c.Organization);
    TLink* link = Tournament.Links().Add();
    link->SetSourceDraw(c.Source);
    link->SourceRanking = c.Ranking;
    link->InternalSourceRanking = c.Internal;
    link->GenerateName();
    EXPECT_EQ(link->GetName(), c.Name) << c.Name;
  }
}

TEST_F(LinkTest, TargetNamesTheFirstRoundLine) {
  TDraw* pool = Builder.RoundRobin(Event, 3);
  TDraw* main = Builder.KnockOut(Event, 4);
  main->Name = "Main";
  TDraw* group = Builder.RoundRobin(Event, 3);
  group->Name = "Group B";
  TLink* link = NewLink(pool, 1);
  EXPECT_EQ(link->Target(), "");
  main->MatchByPlanning(3003)->SetLink(link);
  EXPECT_EQ(link->Target(), "Main Line 3");
  TLink* other = NewLink(pool, 2);
  group->MatchByPlanning(2000)->SetLink(other);
  EXPECT_EQ(other->Target(), "Group B Line 2");
}

TEST_F(LinkTest, SavedAtOnceInBulkAndDeletedWithItsDraw) {
  TDraw* pool = Builder.RoundRobin(Event, 3);
  pool->SetID(70);
  TDraw* main = Builder.KnockOut(Event, 4);
  TLink* link1 = NewLink(pool, 1);
  TLink* link2 = NewLink(pool, 2);
  EXPECT_EQ(link1->ID(), -1);
  EXPECT_EQ(Tournament.Links().ItemByID(-1), link1);
  EXPECT_EQ(Tournament.Links().ItemByID(0), nullptr);
  {
    TBulkChange change(Tournament);
    Sink.Lines.clear();
    link1->Save();
    EXPECT_EQ(Sink.TakeLines(), QStringList{"save Link 1"});
    change.Commit();
  }
  TMatch* fed = main->MatchByPlanning(3001);
  fed->SetLink(link2);
  Sink.Lines.clear();
  pool->RemoveLinks();
  EXPECT_TRUE(pool->Links().IsEmpty());
  EXPECT_EQ(fed->Link(), nullptr);
  EXPECT_EQ(Tournament.Links().Count(), 0);
  EXPECT_TRUE(Sink.Lines.contains("delete Link 1")) << Sink.Lines.join('|').toStdString();
  EXPECT_TRUE(Sink.Lines.contains("delete Link -1")) << Sink.Lines.join('|').toStdString();
}

}  // namespace
