#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "model/events/eventsettings.h"
#include "model/events/stage.h"
#include "model/kernel/korveltransaction.h"
#include "tests/model/events/eventfixture.h"

#include <gtest/gtest.h>
#include <QXmlStreamReader>

namespace {

class EventTest : public ::testing::Test, public TEventFixture {
 protected:
  QStringList Names() {
    QStringList names;
    for (TEvent* event : t.Events())
      names << event->Name;
    return names;
  }
};

TEST_F(EventTest, LookUpsReturnNoneForBlankKeys) {
  TEvent* event = Event();
  event->ForeignID = QStringLiteral(" x1");
  Event(QStringLiteral("WS"));
  EXPECT_EQ(t.Events().ItemByID(0), nullptr);
  EXPECT_EQ(t.Events().ItemByForeignID(QStringLiteral(" \t")), nullptr);
  EXPECT_EQ(t.Events().ItemByForeignID(QStringLiteral(" X1")), event);  // untrimmed, any case
  EXPECT_EQ(t.Events().ItemByForeignID(QStringLiteral("x1")), nullptr);
  EXPECT_EQ(t.Events().ItemByName(QStringLiteral("ms")), event);
}

TEST_F(EventTest, ItemByLeagueNameAndFindSinglesEvent) {
  TLeague* league = t.Leagues().Add();
  league->Name = QStringLiteral("North");
  TEvent* plain = Event(QStringLiteral("BS"));
  TEvent* inLeague = Event(QStringLiteral("BS"));
  inLeague->SetLeague(league);
  EXPECT_EQ(t.Events().ItemByLeagueName(QStringLiteral(" north "), QStringLiteral("bs")), inLeague);
  EXPECT_EQ(t.Events().ItemByLeagueName(QString(), QStringLiteral("bs")), plain);
  EXPECT_EQ(t.Events().ItemByLeagueName(QStringLiteral("South"), QStringLiteral("bs")), nullptr);

  plain->Gender = genderBoys;
  plain->MaxAge = 14;
  inLeague->Gender = genderGirls;
  inLeague->MaxAge = 14;
  TEvent* mixed = Event(QStringLiteral("XD"));
  mixed->Gender = genderMixed;
  mixed->EventType = 2;
  mixed->MaxAge = 14;
  EXPECT_EQ(t.Events().FindSinglesEvent(mixed, 1), plain);
  EXPECT_EQ(t.Events().FindSinglesEvent(mixed, 2), inLeague);
  EXPECT_EQ(t.Events().FindSinglesEvent(plain, 0), plain);
}

TEST_F(EventTest, SortKeepsCaseTiesAndPutsParentsFirst) {
  Event(QStringLiteral("b"));
  Event(QStringLiteral("B"));
  t.Events().Sort();
  EXPECT_EQ(Names(), (QStringList{"b", "B"}));
  // The exchange sort's own result: "b" leaves its place when "a" passes it.
  Event(QStringLiteral("a"));
  t.Events().Sort();
  EXPECT_EQ(Names(), (QStringList{"a", "B", "b"}));
  t.Events().Sort(true);
  EXPECT_EQ(Names(), (QStringList{"B", "b", "a"}));
}

TEST_F(EventTest, SortParentBeforeChildAndTheParentsInformation) {
  TTournamentInformation* high = t.TournamentInformations().Add();
  high->SetID(9);
  TTournamentInformation* low = t.TournamentInformations().Add();
  low->SetID(2);
  TEvent* child = Event(QStringLiteral("A child"));
  TEvent* parent = Event(QStringLiteral("Z parent"));
  TEvent* other = Event(QStringLiteral("M other"));
  child->SetParentEvent(parent);
  parent->SetTournamentInformation(low);
  other->SetTournamentInformation(high);
  // The child sorts by its parent's information (2), not its own (none).
  child->SetTournamentInformation(high);
  t.Events().Sort();
  EXPECT_EQ(Names(), (QStringList{"M other", "Z parent", "A child"}));
  t.Events().Sort(true);
  EXPECT_EQ(Names(), (QStringList{"A child", "Z parent", "M other"}));
}

TEST_F(EventTest, MoveUpAndDownSaveOnlyChangedOrders) {
  TEvent* a = Event(QStringLiteral("a"));
  TEvent* b = Event(QStringLiteral("b"));
  Event(QStringLiteral("c"));
  a->SortOrder = 0;
  b->SortOrder = 1;
  t.Events()[2]->SortOrder = 2;
  t.Events().MoveUp(a);
  EXPECT_TRUE(TakeLines().isEmpty());
  t.Events().MoveDown(a);
  EXPECT_EQ(Names(), (QStringList{"b", "a", "c"}));
  EXPECT_EQ(TakeLines().size(), 2);
  EXPECT_EQ(a->SortOrder, 1);
  EXPECT_EQ(b->SortOrder, 0);

  // The list form: sort orders 4, 7, 9 become 0, 1, 2, all saved.
  TEventList list;
  for (TEvent* event : t.Events())
    list.Add(event);
  list[0]->SortOrder = 4;
  list[1]->SortOrder = 7;
  list[2]->SortOrder = 9;
  list.MoveUp(list[1]);
  EXPECT_EQ(TakeLines().size(), 3);
  EXPECT_EQ(list[0]->SortOrder, 0);
  list.MoveDown(list[2]);
  EXPECT_TRUE(TakeLines().isEmpty());
}

TEST_F(EventTest, StatusFollowsTheDrawsAndFiresOnChange) {
  std::vector<TEventStatus> changes;
  t.OnEventStatusChanged = [&](TEvent* event) { changes.push_back(event->Status()); };
  TEvent* event = Event();
  TStage* stage = Stage(event, stageMainDraw, 1);
  TDraw* draw = Draw(event, 1, 2);
  draw->SetStage(stage);
  TMatch* line1 = Node(draw, 2001);
  TMatch* line2 = Node(draw, 2002);
  TMatch* final = Match(draw, 1001, line1, line2);
  event->UpdateStatus();
  EXPECT_EQ(event->Status(), esNoRoster);  // no entries: nothing is playable yet
  line1->SetEntry(Entry(event));
  line2->SetEntry(Entry(event));
  Place(line1->Entry(), stage);
  event->UpdateStatus();
  EXPECT_EQ(event->Status(), esNoSchedule);
  EXPECT_EQ(event->DrawStats().NumEntries, 1);
  EXPECT_EQ(event->DrawStats().NumEntriesInDraw, 2);
  final->SetWinner(1);
  event->UpdateStatus();
  event->UpdateStatus();
  EXPECT_EQ(event->Status(), esFinished);  // never scheduled, yet every match has a result
  EXPECT_EQ(event->DrawStats().Progress, 100);
  EXPECT_EQ(changes, (std::vector<TEventStatus>{esNoSchedule, esFinished}));
}

TEST_F(EventTest, DeleteRefusesDrawsAndEntriesThenDetachesEverything) {
  TEvent* event = Event();
  TDraw* draw = Draw(event);
  TEntry* entry = Entry(event);
  EXPECT_FALSE(event->CanDelete());
  EXPECT_THROW(event->Delete(), Exception);
  draw->Delete();
  EXPECT_THROW(event->Delete(), Exception);
  entry->Delete();

  TLeague* league = t.Leagues().Add();
  TDrawFormat* format = t.DrawFormats().Add();
  TEventScheduleBlock* block = t.EventScheduleBlocks().Add();
  TTournamentInformation* information = t.TournamentInformations().Add();
  TLeagueScoringFormat* leagueFormat = t.LeagueScoringFormats().Add();
  TEvent* parent = Event(QStringLiteral("P"));
  TEvent* child = Event(QStringLiteral("C"));
  event->SetLeague(league);
  event->SetDrawFormat(format);
  event->SetBlock(block);
  event->SetTournamentInformation(information);
  event->SetLeagueScoringFormat(leagueFormat);
  event->SetParentEvent(parent);
  child->SetParentEvent(event);
  event->CheckStages();
  event->SetID(5);
  TakeLines();
  event->Delete();
  EXPECT_TRUE(league->Events().IsEmpty());
  EXPECT_TRUE(format->Events().IsEmpty());
  EXPECT_TRUE(block->Events().IsEmpty());
  EXPECT_TRUE(information->Events().IsEmpty());
  EXPECT_TRUE(leagueFormat->Events().IsEmpty());
  EXPECT_TRUE(parent->ChildEvents().IsEmpty());
  EXPECT_EQ(child->ParentEvent(), nullptr);
  EXPECT_EQ(t.Stages().Count(), 0);
  EXPECT_EQ(TakeLines(),
            (QStringList{"delete Stage 1", "delete Stage 2", "delete Stage 3", "delete Event 5"}));
  EXPECT_EQ(t.Events().Count(), 2);
}

TEST_F(EventTest, TargetsThatGoFirstLeaveTheEventWithoutThem) {
  TEvent* event = Event();
  TLeague* league = t.Leagues().Add();
  TPlayerLevel* level = t.PlayerLevels().Add();
  event->MaxLevel = level;
  event->MinLevel = level;
  level->Delete();
  EXPECT_EQ(event->MaxLevel, nullptr);
  EXPECT_EQ(event->MinLevel, nullptr);
  // A league takes its events with it.
  event->SetLeague(league);
  const int32_t events = t.Events().Count();
  league->Delete();
  EXPECT_EQ(t.Events().Count(), events - 1);
}

TEST_F(EventTest, MergeToJoinsSamePlayersAndMovesDrawsWithAStage) {
  TPlayer* p1 = Player();
  TPlayer* p2 = Player();
  TPlayer* p3 = Player();
  TEvent* source = Event(QStringLiteral("Old"));
  TEvent* target = Event(QStringLiteral("New"));
  TStage* oldMain = Stage(source, stageMainDraw, 1);
  TStage* newMain = Stage(target, stageMainDraw, 1);
  Draw(target)->SetStage(newMain);  // in use: the moved draw needs a further stage
  TEntry* pair = Entry(source, p1, p2);
  TEntry* single = Entry(source, p3);
  TEntry* existing = Entry(target, p2, p1);  // the same players in the other order
  TDraw* draw = Draw(source, 1, 2);
  draw->SetStage(oldMain);
  TMatch* line1 = Node(draw, 2001);
  TMatch* line2 = Node(draw, 2002);
  line1->SetEntry(pair);
  line2->SetEntry(pair);
  source->MergeTo(target);

  EXPECT_EQ(t.Events().Count(), 1);  // the merged event is gone
  EXPECT_EQ(line1->Entry(), existing);
  EXPECT_EQ(line2->Entry(), existing);
  EXPECT_EQ(existing->Matches().Count(), 2);
  EXPECT_EQ(single->Event(), target);
  EXPECT_EQ(target->Entries().Count(), 2);
  EXPECT_EQ(draw->Event(), target);
  ASSERT_NE(draw->Stage(), nullptr);
  EXPECT_EQ(draw->Stage()->Event(), target);
  EXPECT_NE(draw->Stage(), newMain);
  EXPECT_EQ(draw->Stage()->StageType, stageMainDraw);
}

TEST_F(EventTest, NamesTypesAndPredicates) {
  TEvent* event = Event(QStringLiteral("Boys 14"));
  TLeague* league = t.Leagues().Add();
  league->Name = QStringLiteral("BOYS 14");
  event->SetLeague(league);
  EXPECT_EQ(event->FullName(), QStringLiteral("Boys 14"));
  league->Name = QStringLiteral("North");
  EXPECT_EQ(event->FullName(), QStringLiteral("North Boys 14"));

  struct TCase {
    int32_t Gender, Singles, Doubles, SinglesIcon, DoublesIcon;
  } cases[] = {{1, 1, 3, 1, 3},     {2, 2, 4, 2, 4},  {3, 1, 5, 6, 5}, {4, 11, 13, 1, 3}, {5, 12, 14, 2, 4},
               {6, 101, 102, 6, 7}, {7, 7, 17, 6, 7}, {0, 1, 3, 6, 7}, {9, 1, 3, 6, 7}};
  for (const TCase& c : cases) {
    event->Gender = c.Gender;
    event->EventType = 1;
    EXPECT_EQ(event->MatchType(), c.Singles) << c.Gender;
    EXPECT_EQ(event->MatchTypeIconIndex(), c.SinglesIcon) << c.Gender;
    event->EventType = 2;
    EXPECT_EQ(event->MatchType(), c.Doubles) << c.Gender;
    EXPECT_EQ(event->MatchTypeIconIndex(), c.DoublesIcon) << c.Gender;
  }

  TDraw* a = Draw(event, 1, 8, QStringLiteral("Main"));
  EXPECT_FALSE(event->HasDuplicateDrawNames());
  Draw(event, 1, 8, QStringLiteral("MAIN"));
  EXPECT_TRUE(event->HasDuplicateDrawNames());
  (void)a;
}

TEST_F(EventTest, PropertiesLog) {
  TEvent* event = Event();
  event->Gender = genderBoys;
  event->MaxAge = 14;
  EXPECT_EQ(event->PropertiesLog(),
            GenderToText(genderBoys) + u' ' + EventTypeToText(1) + QStringLiteral(" MaxAge:14"));
}

TEST_F(EventTest, Top8AVGRankFillsEmptyPlacesWithNumRanked) {
  TEvent* event = Event();
  for (int32_t ranking : {10, 20, 30}) {
    TPlayer* player = Player();
    TEntry* entry = Entry(event, player);
    Services.Played[entry] = 1;
    Services.Ranking[player] = ranking;
  }
  TEntry* idle = Entry(event, Player());
  Services.Ranking[idle->Player1()] = 1;  // never played: not counted
  event->NumRanked = 100;
  EXPECT_DOUBLE_EQ(event->Top8AVGRank(), (10 + 20 + 30 + 5 * 100) / 8.0);
  event->NumRanked = 0;
  EXPECT_DOUBLE_EQ(event->Top8AVGRank(), 0);
}

TEST_F(EventTest, CountsByList) {
  TEvent* event = Event();
  event->EventType = 2;
  TStage* alternates = Stage(event, stageAlternates);
  TStage* exclude = Stage(event, stageExclude);
  Entry(event, Player(), Player());
  Entry(event, Player());
  Place(Entry(event, Player(), Player()), alternates);
  Place(Entry(event, Player()), exclude);
  EXPECT_EQ(event->NumCompleteTeams(), 1);
  EXPECT_EQ(event->NumIncompleteTeams(), 1);
  EXPECT_EQ(event->NumReserveTeams(), 1);
  EXPECT_EQ(event->NumExcludeTeams(), 1);
  EXPECT_EQ(event->NumEntries(), 4);
}

TEST(EventSizes, DefaultsPerEdition) {
  struct TCase {
    int Edition, Main, Qual, QualEnd;
  } cases[] = {{edJX, 0, 0, 0},      {edRERUD, 32, 32, 8},  {edDEZURA, 32, 32, 8}, {edMVJX, 32, 0, 8},
               {edRUREDI, 32, 0, 0}, {edZIVOVA, 32, 32, 8}, {edRURODE, 32, 32, 8}};
  for (const TCase& c : cases) {
    TScopedProgramContext scope;
    scope->Edition = c.Edition;
    TTournament t;
    TEvent* event = t.Events().Add();
    EXPECT_EQ(event->MainDrawSize, c.Main) << c.Edition;
    EXPECT_EQ(event->QualDrawSize, c.Qual) << c.Edition;
    EXPECT_EQ(event->QualEndSize, c.QualEnd) << c.Edition;
    EXPECT_EQ(event->EventType, 1);
    EXPECT_EQ(event->Gender, 1);
    EXPECT_TRUE(event->AllowOnlineEntry);
    EXPECT_EQ(event->LastVisibleDraw, -1);
  }
}

TEST(EventSizes, CheckQORDrawSize) {
  struct TCase {
    int32_t Main, QualSize, QualEnd;
    int32_t NewMain, MainMax, NewQual, QualMax;
  } cases[] = {{12, 12, 2, 16, 12, 16, 12},  {24, 16, 6, 32, 24, 24, 16}, {48, 24, 4, 64, 48, 32, 24},
               {96, 32, 6, 128, 96, 48, 32}, {32, 48, 8, 32, 32, 64, 48}, {16, 96, 8, 16, 16, 128, 96},
               {20, 24, 6, 20, 20, 24, 0},   {32, 16, 2, 32, 32, 16, 0}};
  TTournament t;
  for (const TCase& c : cases) {
    TEvent* event = t.Events().Add();
    event->MainDrawSize = c.Main;
    event->QualDrawSize = c.QualSize;
    event->QualEndSize = c.QualEnd;
    event->QualMaxEntries = 77;
    event->CheckQORDrawSize();
    EXPECT_EQ(event->MainDrawSize, c.NewMain) << c.Main;
    EXPECT_EQ(event->MainMaxEntries, c.MainMax) << c.Main;
    EXPECT_EQ(event->QualDrawSize, c.NewQual) << c.QualSize << "/" << c.QualEnd;
    EXPECT_EQ(event->QualMaxEntries, c.QualMax) << c.QualSize << "/" << c.QualEnd;
  }
}

TEST_F(EventTest, CheckLeagueTypeGivesALeagueOfItsOwn) {
  TEvent* event = Event(QStringLiteral("U12"));
  event->MaxAge = 12;
  event->CheckLeagueType();
  ASSERT_NE(event->League(), nullptr);
  EXPECT_EQ(event->League()->Name, QStringLiteral("U12"));
  EXPECT_EQ(event->League()->MaxAge, 12);
  EXPECT_EQ(TakeLines(), (QStringList{"save League 1", "save Event 2"}));
  event->CheckLeagueType();
  EXPECT_EQ(t.Leagues().Count(), 1);
}

TEST_F(EventTest, AsXMLEscapesNamesAndListsShownDraws) {
  TEvent* event = Event(QStringLiteral("Boys & \"Girls\" <14> %2"));
  event->SetID(3);
  TStage* stage = Stage(event, stageMainDraw, 1);
  stage->Name = QStringLiteral("Main %3 'A'");
  stage->SetID(4);
  TEntry* entry = Entry(event);
  entry->SetID(5);
  TDraw* shown = Draw(event);
  shown->SetID(6);
  TDraw* hidden = Draw(event);
  hidden->SetID(7);
  hidden->ShowOnTTV = false;
  QStringList xml;
  event->AsXML(xml);
  const QStringList expected{
      "  <EVENT ID=\"3\" NAME=\"Boys &amp; &quot;Girls&quot; &lt;14&gt; %2\">",
      "  <STAGES>",
      "  <STAGE ID=\"4\" NAME=\"Main %3 &apos;A&apos;\" STAGETYPE=\"1\" />",
      "  </STAGES>",
      "  <ENTRIES>",
      "    <ENTRY ID=\"5\" NAME1=\"\" SHORTNAME1=\"\" MEMBERID1=\"\" NAME2=\"\" SHORTNAME2=\"\" "
      "MEMBERID2=\"\" />",
      "  </ENTRIES>",
      "<DRAWS>",
      "  <DRAW ID=\"6\" />",
      "</DRAWS>",
      "  </EVENT>",
  };
  EXPECT_EQ(xml, expected);

  QXmlStreamReader reader(xml.join(QStringLiteral("\r\n")));
  QString name;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == QStringLiteral("EVENT"))
      name = reader.attributes().value(QStringLiteral("NAME")).toString();
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  EXPECT_EQ(name, event->Name);
}

TEST(EventSettings, CommaText) {
  TEventSettings settings;
  EXPECT_EQ(settings.CommaText(), QStringLiteral("1,32,0,0,0,0,0,8"));
  settings.NumLinks = 0;
  settings.SetCommaText(settings.CommaText());
  EXPECT_EQ(settings.CommaText(), QStringLiteral("1,32,0,0,0,0,0,8"));
  EXPECT_EQ(settings.NumLinks, 2);

  settings.SetCommaText(QStringLiteral("1,16,0,0,0,0,12,4"));
  EXPECT_EQ(settings.NumQualifications, 12);
  EXPECT_EQ(settings.MainDrawSize, 16);
  EXPECT_EQ(settings.NumLinks, 1);

  settings.SetCommaText(QString());
  EXPECT_EQ(settings.CommaText(), QStringLiteral("1,32,0,0,0,0,0,0"));
  EXPECT_EQ(settings.NumLinks, 2);

  settings.SetCommaText(QStringLiteral("3,64"));
  EXPECT_EQ(settings.CommaText(), QStringLiteral("3,64,0,0,0,0,0,0"));
  settings.SetCommaText(QStringLiteral("x,,5"));
  EXPECT_EQ(settings.CommaText(), QStringLiteral("1,32,5,0,0,0,0,0"));
}

}  // namespace
