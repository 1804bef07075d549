#include "model/formats/league.h"

#include "foundation/exceptions.h"
#include "model/draws/roundrobinmatch.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

TLeague* League(TTournament& t, const char* name, int32_t id = 0) {
  TLeague* league = t.Leagues().Add();
  league->Name = QString::fromLatin1(name);
  if (id != 0)
    league->SetID(id);
  return league;
}

QString Names(const TItemList<TLeague>& leagues) {
  QStringList names;
  for (const TLeague* league : leagues)
    names << league->Name;
  return names.join(QLatin1Char(' '));
}

QString Names(const TLeagues& leagues) {
  QStringList names;
  for (const TLeague* league : leagues)
    names << league->Name;
  return names.join(QLatin1Char(' '));
}

TEST(League, CreationValues) {
  TTournament t;
  TLeague* league = t.Leagues().Add();
  EXPECT_EQ(league->MatchBreak, 60);
  EXPECT_EQ(league->GoldenScoreTime, 100);
  EXPECT_EQ(league->Color, 0u);
  EXPECT_EQ(league->EventType(), 1);
  league->SetEventType(0);
  EXPECT_EQ(league->EventType(), 1);
  league->SetEventType(2);
  EXPECT_EQ(league->EventType(), 2);
  EXPECT_EQ(league->Parent(), nullptr);
}

TEST(League, GoldenScoreTimeByMaximumAge) {
  TTournament t;
  TLeague* league = t.Leagues().Add();
  const struct {
    int32_t MaxAge, Expected;
  } rows[] = {{0, 0}, {10, 0}, {-1, 0}, {11, 1}, {12, 1}, {13, 1}, {14, 100}, {40, 100}};
  for (const auto& row : rows) {
    league->MaxAge = row.MaxAge;
    league->GoldenScoreTime = 7;
    league->InitGoldenScoreTime();
    EXPECT_EQ(league->GoldenScoreTime, row.Expected) << row.MaxAge;
  }
}

TEST(League, DeleteMovesSubLeaguesUpDeletesItsEventsAndLeavesItsFormat) {
  const struct {
    const char* Name;
    bool UnderParent;
  } rows[] = {{"under a parent", true}, {"at the top", false}};
  for (const auto& row : rows) {
    TTournament t;
    TRecordingSink sink(t);
    TTournamentBuilder b(t);
    TLeague* parent = League(t, "Parent", 1);
    TLeague* doomed = League(t, "Doomed", 2);
    TLeague* child1 = League(t, "Child1", 3);
    TLeague* child2 = League(t, "Child2", 4);
    if (row.UnderParent)
      doomed->SetParent(parent);
    child1->SetParent(doomed);
    child2->SetParent(doomed);
    TDrawFormat* format = t.DrawFormats().Add();
    doomed->SetDrawFormat(format);
    TEvent* event = b.Event("E");
    event->SetID(5);
    event->SetLeague(doomed);
    sink.TakeLines();

    doomed->Delete();
    TLeague* expected = row.UnderParent ? parent : nullptr;
    EXPECT_EQ(child1->Parent(), expected) << row.Name;
    EXPECT_EQ(child2->Parent(), expected) << row.Name;
    EXPECT_EQ(Names(parent->Leagues()), row.UnderParent ? QStringLiteral("Child1 Child2") : QString());
    EXPECT_TRUE(format->Leagues().IsEmpty());
    EXPECT_EQ(t.Events().Count(), 0);
    EXPECT_EQ(t.Leagues().Count(), 3);
    const QStringList lines = sink.TakeLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("save League 3")));
    EXPECT_TRUE(lines.contains(QStringLiteral("save League 4")));
    EXPECT_TRUE(lines.contains(QStringLiteral("delete Event 5")));
    EXPECT_EQ(lines.last(), QStringLiteral("delete League 2"));
  }
}

TEST(League, DeleteIsRefusedWhileAnEventHasEntries) {
  TTournament t;
  TTournamentBuilder b(t);
  TLeague* league = League(t, "L");
  TLeague* child = League(t, "C");
  child->SetParent(league);
  TEvent* empty = b.Event("Empty");
  empty->SetLeague(league);
  TEvent* busy = b.Event("Busy");
  busy->SetLeague(league);
  b.Entry(busy);
  EXPECT_FALSE(league->CanDelete());
  EXPECT_THROW(league->Delete(), Exception);
  EXPECT_EQ(league->Events().Count(), 2);  // nothing changed
  EXPECT_EQ(child->Parent(), league);
  EXPECT_TRUE(child->CanDelete());  // no events at all
}

TEST(League, ADeletedLeagueLeavesTheQueueWhereverItStood) {
  TTournament t;
  TLeague* league = League(t, "L");
  t.Transaction().BeginTransaction();
  league->Save();
  league->Save();
  EXPECT_EQ(t.Transaction().LeagueListSave.Count(), 2);
  league->Delete();
  EXPECT_EQ(t.Transaction().LeagueListSave.Count(), 0);
  t.Transaction().Commit();
}

TEST(League, DrawFormatSetterKeepsTheLeagueOnOneFormatOnly) {
  TTournament t;
  TLeague* league = League(t, "L");
  TDrawFormat* a = t.DrawFormats().Add();
  TDrawFormat* b = t.DrawFormats().Add();
  league->SetDrawFormat(a);
  league->SetDrawFormat(b);
  EXPECT_TRUE(a->Leagues().IsEmpty());
  EXPECT_EQ(b->Leagues().Count(), 1);
  a->Delete();
  EXPECT_EQ(league->DrawFormat(), b);
}

TEST(League, LookUps) {
  TTournament t;
  TLeague* first = League(t, "Boys U12", 7);
  first->Gender = 4;
  first->MinAge = 10;
  first->MaxAge = 12;
  first->ForeignID = QStringLiteral("F-1");
  first->DisplayOrder = 3;
  TLeague* second = League(t, "Girls U12");
  second->Gender = 5;
  second->MinAge = 10;
  second->MaxAge = 12;
  TLeagues& leagues = t.Leagues();
  EXPECT_EQ(leagues.ItemByID(7), first);
  EXPECT_EQ(leagues.ItemByID(0), nullptr);
  EXPECT_EQ(leagues.ItemByDisPlayOrder(0), second);  // 0 is a display order like any
  EXPECT_EQ(leagues.ItemByDisPlayOrder(3), first);
  EXPECT_EQ(leagues.ItemByDisPlayOrder(4), nullptr);
  EXPECT_EQ(leagues.ItemByForeignID(QStringLiteral("f-1")), first);
  EXPECT_EQ(leagues.ItemByForeignID(QStringLiteral(" F-1")), nullptr);
  EXPECT_EQ(leagues.ItemByForeignID(QStringLiteral(" \t")), nullptr);
  EXPECT_EQ(leagues.ItemByGenderAge(5, 10, 12), second);
  EXPECT_EQ(leagues.ItemByGenderAge(5, 10, 13), nullptr);
  EXPECT_EQ(leagues.ItemByName(QStringLiteral("girls u12")), second);
  EXPECT_EQ(leagues.ItemByName(QString()), nullptr);
}

TEST(League, MovingAndOrderingSaveWhatChanged) {
  TTournament t;
  TRecordingSink sink(t);
  for (const char* name : {"A", "B", "C"}) {
    TLeague* league = League(t, name, name[0]);
    league->DisplayOrder = name[0] - 'A';
  }
  TLeagues& leagues = t.Leagues();
  leagues.MoveUp(leagues[0]);
  EXPECT_TRUE(sink.TakeLines().isEmpty());
  leagues.MoveDown(leagues[2]);
  EXPECT_TRUE(sink.TakeLines().isEmpty());
  leagues.MoveDown(leagues[0]);
  EXPECT_EQ(Names(leagues), QStringLiteral("B A C"));
  EXPECT_EQ(sink.TakeLines(),
            (QStringList{QStringLiteral("save League 66"), QStringLiteral("save League 65")}));
  EXPECT_EQ(leagues[0]->DisplayOrder, 0);
  EXPECT_EQ(leagues[1]->DisplayOrder, 1);
  leagues.MoveUp(leagues[2]);
  EXPECT_EQ(Names(leagues), QStringLiteral("B C A"));

  // The default order: ages, event type, gender, name; every league saved.
  leagues[0]->MinAge = 12;
  leagues[1]->MinAge = 10;
  leagues[1]->Gender = 2;
  leagues[2]->MinAge = 10;
  leagues[2]->Gender = 1;
  sink.TakeLines();
  leagues.SetDefaultOrder();
  EXPECT_EQ(Names(leagues), QStringLiteral("A C B"));
  EXPECT_EQ(sink.TakeLines().size(), 3);
  EXPECT_EQ(leagues[2]->DisplayOrder, 2);

  leagues[0]->DisplayOrder = 9;
  leagues.Sort();
  EXPECT_EQ(Names(leagues), QStringLiteral("C B A"));
}

TEST(EventSubMatch, NamesListsAndLifeCycle) {
  TTournament t;
  TRecordingSink sink(t);
  TTournamentBuilder b(t);
  TEvent* event = b.Event("Team");
  auto define = [&](int32_t type, int32_t number, int32_t order) {
    TEventSubMatch* definition = t.EventSubMatches().Add();
    definition->MatchType = type;
    definition->MatchTypeNo = number;
    definition->matchOrder = order;
    definition->SetEvent(event);
    return definition;
  };
  EXPECT_EQ(event->EventSubMatches().AsString(), QString());
  TEventSubMatch* xd = define(5, 0, 1);
  define(1, 2, 3);
  define(1, 1, 3);
  define(4, 0, 2);
  EXPECT_EQ(xd->MatchTypeName(), QStringLiteral("XD"));
  EXPECT_EQ(event->EventSubMatches().AsString(), QStringLiteral("XDMS2MS1WD"));
  event->EventSubMatches().SortMatchOrder();
  EXPECT_EQ(event->EventSubMatches().AsString(), QStringLiteral("XDWDMS1MS2"));
  event->EventSubMatches().SortMatchType();
  EXPECT_EQ(event->EventSubMatches().AsString(), QStringLiteral("MS1MS2WDXD"));

  t.Transaction().BeginTransaction();
  xd->Save();
  xd->Save();
  EXPECT_EQ(t.Transaction().EventSubMatchListSave.Count(), 1);
  xd->SetID(4);
  xd->Delete();  // never queued
  EXPECT_TRUE(t.Transaction().EventSubMatchListSave.IsEmpty());
  t.Transaction().Commit();
  EXPECT_TRUE(sink.Lines.contains(QStringLiteral("delete EventSubMatch 4")));
  EXPECT_EQ(event->EventSubMatches().Count(), 3);
  EXPECT_EQ(t.EventSubMatches().ItemByID(4), nullptr);
}

TEST(RoundRobinPairing, SwapsHomeAndAway) {
  TRoundRobinMatch pairing;
  pairing.Team1 = 3;
  pairing.Team2 = 5;
  pairing.SwapHomeAway();
  EXPECT_EQ(pairing.Team1, 5);
  EXPECT_EQ(pairing.Team2, 3);
}

}  // namespace
