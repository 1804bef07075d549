#include "tests/draws/qordrawsfixture.h"

#include "model/vocabulary/seedpositions.h"

#include <SQLiteCpp/Database.h>

#include <set>

namespace {

TEST_F(QorDrawsTest, AProfessionalMensSinglesEventGetsTheFederationDefaults) {
  TEvent* event = NewEvent("MS");
  AssignQorDrawNames(DM, event);
  EXPECT_EQ(Draws(event), (QStringList{"Singles Main Draw t1 32/0 m32 Main Draw",
                                       "Singles Qualifying t6 32/8 m0 Qualifying"}));
  // Stored and loaded: the file holds every position the model has.
  for (const TDraw* draw : event->Draws()) {
    SQLite::Statement count(DM.Connection(), "SELECT count(*) FROM playermatch WHERE draw = @d");
    count.bind("@d", draw->ID());
    ASSERT_TRUE(count.executeStep());
    EXPECT_EQ(count.getColumn(0).getInt(), draw->Matches().Count()) << draw->Name.toStdString();
    EXPECT_GT(draw->Matches().Count(), 0);
  }
  EXPECT_EQ(event->Draws()[0]->Columns, 280);
}

struct TNameCase {
  const char* Name;
  int Edition;
  int32_t Gender, Type, MaxAge, Consolation;
  QStringList Expected;
};

TEST_F(QorDrawsTest, DrawsAreNamedByEditionAndGender) {
  const TNameCase cases[] = {
      {"juniors' girls' doubles", edDEZURA, 5, 2, 0, 8,
       {"Girls Doubles Main Draw t1 32/0 m32 Main Draw", "Girls Doubles Consolation t1 8/0 m0 Consolation",
        "Girls Doubles Qualifying t6 32/8 m0 Qualifying"}},
      {"regional boys' singles 14", edMVJX, 4, 1, 14, 16,
       {"Boys Singles 14 Main Draw t1 32/0 m32 Main Draw", "Boys Singles 14 Bonus Draw t1 16/0 m0 Consolation"}},
      {"masters' doubles", edRUREDI, 1, 2, 0, 4,
       {"Doubles Main Draw t1 32/0 m32 Main Draw", "Doubles Bonus Draw t1 4/0 m0 Consolation"}},
      {"wheelchair quad singles", edZIVOVA, 7, 1, 0, 4,
       {"Quad Singles Main Draw t1 32/0 m32 Main Draw", "Singles Consolation t1 4/0 m0 Consolation",
        "Singles Qualifying t6 32/8 m0 Qualifying"}},
      {"beach any gender doubles", edRURODE, 6, 2, 0, 0,
       {" Doubles Main Draw t1 32/0 m32 Main Draw", "Doubles Qualifying t6 32/8 m0 Qualifying"}},
      {"professional women's doubles", edRERUD, 2, 2, 0, 0,
       {"Doubles Main Draw t1 32/0 m32 Main Draw", "Doubles Qualifying t6 32/8 m0 Qualifying"}},
  };
  for (const TNameCase& c : cases) {
    SCOPED_TRACE(c.Name);
    UseEdition(c.Edition);
    TEvent* event = NewEvent(c.Name, c.Gender, c.Type);
    event->MaxAge = c.MaxAge;
    event->ConsolationSize = c.Consolation;
    AssignQorDrawNames(DM, event);
    EXPECT_EQ(Draws(event), c.Expected);
  }
}

struct TGroupCase {
  const char* Name;
  int32_t Size, Entries;
  QStringList Expected;
};

TEST_F(QorDrawsTest, RoundRobinAndPlayoffSplitsTheEntriesIntoGroups) {
  UseEdition(edRUREDI);
  const TGroupCase cases[] = {
      {"16 entries", 16, 16,
       {"Group A t2 4/0 m0 Main Draw", "Group B t2 4/0 m0 Main Draw", "Group C t2 4/0 m0 Main Draw",
        "Group D t2 4/0 m0 Main Draw", "Singles Playoff t1 4/0 m0 Playoff"}},
      {"12 entries", 16, 12,
       {"Group A t2 3/0 m0 Main Draw", "Group B t2 3/0 m0 Main Draw", "Group C t2 3/0 m0 Main Draw",
        "Group D t2 3/0 m0 Main Draw", "Singles Playoff t1 4/0 m0 Playoff"}},
      {"7 entries", 7, 7,
       {"Group A t2 3/0 m0 Main Draw", "Group B t2 4/0 m0 Main Draw", "Singles Playoff t1 2/0 m0 Playoff"}},
  };
  for (const TGroupCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TEvent* event = NewEvent(c.Name);
    SetMain(event, 1, c.Size, c.Entries);
    AssignQorDrawNames(DM, event);
    EXPECT_EQ(Draws(event), c.Expected);
    // The groups' winners feed the playoff: seeds 1 and 2 of a two-line playoff, the first
    // four seeds' lines of a four-line one.
    const TDraw* playoff = Named(event, QStringLiteral("Singles Playoff"));
    ASSERT_NE(playoff, nullptr);
    QStringList expected;
    for (int32_t group = 1; group <= (c.Size == 7 ? 2 : 4); ++group)
      expected << QStringLiteral("%1:Group %2/1").arg(SeedPositionLine(playoff->DrawSize, group)).arg(QChar(64 + group));
    expected.sort();
    QStringList linked = Linked(playoff);
    linked.sort();
    EXPECT_EQ(linked, expected);
  }
}

TEST_F(QorDrawsTest, AllPositionsSendEachRankToItsPairOfLines) {
  UseEdition(edMVJX);
  TEvent* event = NewEvent("BS", 4, 1);
  event->MaxAge = 14;
  SetMain(event, 4, 6);
  AssignQorDrawNames(DM, event);
  EXPECT_EQ(Draws(event), (QStringList{"Group A t2 3/0 m0 Main Draw", "Group B t2 3/0 m0 Main Draw",
                                       "Boys Singles 14 Playoff t6 6/3 m0 Playoff"}));
  EXPECT_EQ(Linked(Named(event, QStringLiteral("Boys Singles 14 Playoff"))),
            (QStringList{"1:Group A/1", "2:Group B/1", "3:Group A/2", "4:Group B/2", "5:Group A/3", "6:Group B/3"}));
  // The playoff stage is placed in front of the main stage it was made against.
  EXPECT_EQ(Stages(event).mid(0, 2), (QStringList{"Playoff(8)", "Main Draw(1)"}));
}

TEST_F(QorDrawsTest, TheConsolationGoesWithItsStageAndComesBackAfterTheMainStage) {
  UseEdition(edDEZURA);
  TEvent* event = NewEvent("BS", 4, 1);
  NoQualifying(event);
  event->ConsolationSize = 16;
  AssignQorDrawNames(DM, event);
  EXPECT_EQ(Stages(event).mid(0, 2), (QStringList{"Main Draw(1)", "Consolation(5)"}));
  EXPECT_NE(Named(event, QStringLiteral("Boys Singles Consolation")), nullptr);

  event->ConsolationSize = 0;
  AssignQorDrawNames(DM, event);
  EXPECT_EQ(Draws(event), QStringList{"Boys Singles Main Draw t1 32/0 m32 Main Draw"});
  EXPECT_FALSE(Stages(event).contains(QStringLiteral("Consolation(5)")));
  EXPECT_EQ(DM.Connection().execAndGet("SELECT count(*) FROM stage WHERE stagetype = 5").getInt(), 0);

  event->ConsolationSize = 8;
  AssignQorDrawNames(DM, event);
  EXPECT_EQ(Stages(event).mid(0, 2), (QStringList{"Main Draw(1)", "Consolation(5)"}));
  EXPECT_EQ(Draws(event).last(), QStringLiteral("Boys Singles Consolation t1 8/0 m0 Consolation"));
}

TEST_F(QorDrawsTest, AnUnevenMainDrawMarksTheByesOppositeTheTopSeeds) {
  TEvent* event = NewEvent("MS");
  NoQualifying(event);
  SetMain(event, 0, 32, 24);
  AssignQorDrawNames(DM, event);
  const TDraw* main = Named(event, QStringLiteral("Singles Main Draw"));
  ASSERT_NE(main, nullptr);
  std::set<int32_t> expected;
  for (int32_t seed = 25; seed <= 32; ++seed)
    expected.insert(SeedPositionLine(32, seed));
  std::set<int32_t> byes;
  for (int32_t line = 1; line <= 32; ++line)
    if (main->EntryMatchByLineNr(line)->ShowBye)
      byes.insert(line);
  EXPECT_EQ(byes, expected);
  // Stored with the positions.
  SQLite::Statement stored(DM.Connection(), "SELECT count(*) FROM playermatch WHERE draw = @d AND showbye <> 0");
  stored.bind("@d", main->ID());
  ASSERT_TRUE(stored.executeStep());
  EXPECT_EQ(stored.getColumn(0).getInt(), 8);
}

TEST_F(QorDrawsTest, AQualifyingInSectionsSpreadsItsByes) {
  TEvent* event = NewEvent("MS");
  event->QualDrawSize = 32;
  event->QualEndSize = 8;
  event->QualMaxEntries = 24;
  AssignQorQualifyingDraws(DM, event);
  const TDraw* qualifying = Named(event, QStringLiteral("Singles Qualifying"));
  ASSERT_NE(qualifying, nullptr);
  // One bye in each section of four, on its line of the fourth seed.
  QStringList byes;
  for (int32_t line = 1; line <= 32; ++line)
    if (qualifying->EntryMatchByLineNr(line)->ShowBye)
      byes << QString::number(line);
  const int32_t line = SeedPositionLine(4, 4);
  QStringList expected;
  for (int32_t section = 0; section < 8; ++section)
    expected << QString::number(section * 4 + line);
  EXPECT_EQ(byes, expected);
}

struct TStableCase {
  const char* Name;
  int Edition;
  std::function<void(TEvent*)> Set;
};

// A second run on an unchanged event finds every structure unchanged: the draws stay with
// their positions (and so with their entries and results), also the round robins, Monrad and
// round-robin qualifying, which are compared by their summed sizes.
TEST_F(QorDrawsTest, ASecondRunKeepsEveryUnchangedStructure) {
  const TStableCase cases[] = {
      {"elimination with qualifying", edRERUD, [](TEvent*) {}},
      {"elimination with a consolation", edDEZURA, [](TEvent* e) { e->ConsolationSize = 8; }},
      {"Monrad", edRUREDI, [](TEvent* e) { e->MainDrawComposition = 2; e->MainDrawSize = e->MainMaxEntries = 16; }},
      {"round robin", edRUREDI, [](TEvent* e) { e->MainDrawComposition = 3; e->MainDrawSize = e->MainMaxEntries = 5; }},
      {"groups of three", edRUREDI,
       [](TEvent* e) { e->MainDrawComposition = 1; e->MainDrawSize = 16; e->MainMaxEntries = 12; }},
      {"two per group", edZIVOVA, [](TEvent* e) { e->MainDrawComposition = 12; e->MainDrawSize = e->MainMaxEntries = 8; }},
      {"all positions", edRURODE, [](TEvent* e) { e->MainDrawComposition = 4; e->MainDrawSize = e->MainMaxEntries = 7; }},
      {"elimination and playoff", edZIVOVA,
       [](TEvent* e) { e->MainDrawComposition = 8; e->MainDrawSize = e->MainMaxEntries = 16; }},
      {"round-robin qualifying", edRURODE,
       [](TEvent* e) {
         e->QualComposition = 1;
         e->QualDrawSize = 16;
         e->QualEndSize = 0;
       }},
  };
  for (const TStableCase& c : cases) {
    SCOPED_TRACE(c.Name);
    UseEdition(c.Edition);
    TEvent* event = NewEvent(c.Name);
    c.Set(event);
    AssignQorDrawNames(DM, event);
    const std::vector<int32_t> before = Ids(event);
    const QStringList drawn = Draws(event);
    ASSERT_FALSE(before.empty());
    AssignQorDrawNames(DM, event);
    EXPECT_EQ(Ids(event), before);
    EXPECT_EQ(Draws(event), drawn);
  }
}

TEST_F(QorDrawsTest, ChangingTheCompositionRebuildsTheStructure) {
  UseEdition(edRUREDI);
  TEvent* event = NewEvent("MS");
  SetMain(event, 3, 5);
  AssignQorDrawNames(DM, event);
  const int32_t roundRobin = event->Draws()[0]->ID();
  SetMain(event, 2, 5);
  AssignQorDrawNames(DM, event);
  ASSERT_EQ(event->Draws().Count(), 1);
  EXPECT_NE(event->Draws()[0]->ID(), roundRobin);
  EXPECT_EQ(event->Draws()[0]->DrawType, 3);
  EXPECT_EQ(DM.Connection().execAndGet("SELECT count(*) FROM draw").getInt(), 1);
}

// Rebuilt groups are linked into the playoff again, also when the playoff itself is kept.
TEST_F(QorDrawsTest, RebuiltGroupsFeedTheKeptPlayoff) {
  UseEdition(edMVJX);
  TEvent* event = NewEvent("BS", 4, 1);
  event->MaxAge = 16;
  SetMain(event, 1, 16);
  AssignQorDrawNames(DM, event);
  const TDraw* playoff = Named(event, QStringLiteral("Boys Singles 16 Playoff"));
  ASSERT_NE(playoff, nullptr);
  EXPECT_EQ(playoff->DrawSize, 8);
  const int32_t playoffId = playoff->ID();
  SetMain(event, 1, 32);
  AssignQorDrawNames(DM, event);
  playoff = Named(event, QStringLiteral("Boys Singles 16 Playoff"));
  ASSERT_NE(playoff, nullptr);
  EXPECT_EQ(playoff->ID(), playoffId);
  EXPECT_EQ(Linked(playoff).size(), 8);
  for (const QString& link : Linked(playoff))
    EXPECT_TRUE(link.endsWith(QStringLiteral("/1"))) << link.toStdString();
}

TEST_F(QorDrawsTest, TheMastersLayOutTheirDrawsNarrower) {
  UseEdition(edRUREDI);
  TEvent* event = NewEvent("MS");
  event->InitQORDrawSize();
  AssignQorDrawNames(DM, event);
  EXPECT_EQ(Draws(event), QStringList{"Singles Main Draw t1 32/0 m32 Main Draw"});
  EXPECT_EQ(event->Draws()[0]->Columns, 264);
}

TEST_F(QorDrawsTest, ASizeOfNoneDeletesTheMainDraws) {
  TEvent* event = NewEvent("MS");
  AssignQorDrawNames(DM, event);
  event->MainDrawSize = event->MainMaxEntries = 0;
  event->QualDrawSize = 0;
  AssignQorDrawNames(DM, event);
  EXPECT_TRUE(Draws(event).isEmpty());
  EXPECT_EQ(DM.Connection().execAndGet("SELECT count(*) FROM playermatch").getInt(), 0);
}

}  // namespace
