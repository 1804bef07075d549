#include "app/roster/acceptancestatus.h"

#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/vocabulary.h"
#include "tests/support/golden.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <map>

namespace {
TAcceptanceInput Input(int edition, const TEvent* event, const TStage* stage, std::vector<const TEntry*> entries) {
  TAcceptanceInput input;
  input.Edition = edition;
  input.Event = event;
  input.Stage = stage;
  input.Entries = std::move(entries);
  return input;
}

// An event with a main and a qualifying stage; entries with the given main statuses.
class AcceptanceStatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Event = B.Event("MS");
    Main = B.Stage(Event, 1);
    Qual = B.Stage(Event, 2);
    Other = B.Stage(Event, 9998);
  }
  TEntry* Add(int32_t mainStatus, bool partner = false) {
    TEntry* entry = B.Entry(Event);
    entry->SetPlayer1(B.Person("One"));
    if (partner)
      entry->SetPlayer2(B.Person("Two"));
    entry->AddToStage(Main)->Status = mainStatus;
    Entries.push_back(entry);
    return entry;
  }
  QString Build(int edition, const TStage* stage) {
    return BuildAcceptanceStatus(Input(edition, Event, stage, Entries));
  }

  TTournament T;
  TTournamentBuilder B{T};
  TEvent* Event = nullptr;
  TStage *Main = nullptr, *Qual = nullptr, *Other = nullptr;
  std::vector<const TEntry*> Entries;
};

TEST_F(AcceptanceStatusTest, FrameOnlyWithoutTablesAndNothingWithoutEvent) {
  Add(4);
  struct {
    int edition;
    int width;
    int columns;
  } cases[] = {{edMVJX, 600, 4}, {edRUREDI, 600, 4}, {edDEZURA, 800, 5},
               {edZIVOVA, 800, 5}, {edRURODE, 800, 5}, {edRERUD, 800, 5}};
  for (const auto& c : cases) {
    const QString page = Build(c.edition, Other);
    EXPECT_TRUE(page.startsWith(QStringLiteral("<html>"))) << c.edition;
    EXPECT_TRUE(page.contains(QStringLiteral("<table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\">").arg(c.width)))
        << c.edition;
    EXPECT_EQ(page.count(QStringLiteral("<td width=")), c.columns) << c.edition;
    EXPECT_FALSE(page.contains(QStringLiteral("<table cellspacing"))) << "no count table";
    // The professional edition has no table heads, and leaves their rules out.
    EXPECT_EQ(page.contains(QStringLiteral("thead td { text-align: center; }")), c.edition != edRERUD) << c.edition;
  }
  EXPECT_EQ(BuildAcceptanceStatus(Input(edMVJX, nullptr, Main, Entries)), QString());
  EXPECT_EQ(Build(edJX, Main), QString());
}

TEST_F(AcceptanceStatusTest, MainDrawCountsByStatus) {
  Add(4), Add(4), Add(3), Add(2), Add(1), Add(23);
  const QString page = Build(edMVJX, Main);
  EXPECT_TRUE(page.contains(QStringLiteral("<td width=\"50\">DA</td>\n<td width=\"50\" class=\"border\">2</td>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<td width=\"50\">Q+LL</td>\n<td width=\"50\" class=\"border\">2</td>")));
  EXPECT_TRUE(
      page.contains(QStringLiteral("<th width=\"50\">Total</th>\n<th width=\"50\" class=\"closingborder\">6</th>")));
  // RUREDI has no SE row, but its total still counts the listed statuses it knows.
  EXPECT_FALSE(Build(edRUREDI, Main).contains(QStringLiteral(">SE<")));
}

TEST_F(AcceptanceStatusTest, MalvoriShowsTheThirdColumnAboveAge12Only) {
  Add(4);
  struct {
    int32_t maxAge;
    bool seeded;
  } cases[] = {{0, false}, {12, false}, {13, true}};
  for (const auto& c : cases) {
    Event->MaxAge = c.maxAge;
    EXPECT_EQ(Build(edMVJX, Main).contains(QStringLiteral("<th colspan=\"2\">Seeded</th>")), c.seeded) << c.maxAge;
    EXPECT_EQ(Build(edMVJX, Qual).contains(QStringLiteral("<caption>Status</caption>")), c.seeded) << c.maxAge;
  }
}

TEST_F(AcceptanceStatusTest, EventTypesPerEdition) {
  Add(4, true);
  Add(4, false);
  Event->EventType = 2;
  struct {
    int32_t gender;
    int edition;
    bool tables;
  } cases[] = {{genderMixed, edMVJX, false}, {genderMixed, edRUREDI, true}, {genderAny, edRUREDI, false},
               {genderQuad, edRUREDI, false}, {genderMen, edMVJX, true}};
  for (const auto& c : cases) {
    Event->Gender = c.gender;
    EXPECT_EQ(Build(c.edition, Main).contains(QStringLiteral("<table cellspacing")), c.tables)
        << c.gender << " " << c.edition;
  }
  Event->Gender = genderMen;
  const QString page = Build(edRUREDI, Main);
  EXPECT_TRUE(page.contains(QStringLiteral("<td width=\"70\">Non-Partnered</td>\n<td width=\"30\" "
                                           "class=\"closingborder\">1</td>")));
}

// A roster that moves every counter of every edition at least once: one singles event and
// one doubles event, each with a main and a qualifying stage. The accept-method texts are
// given per entry, so the tables are read apart from the editions' method rules.
class AcceptanceGoldenTest : public ::testing::Test {
 protected:
  struct TRow {
    int32_t mainStatus, qualStatus, signedIn, acceptType;
    bool entered, seeded;
    const char* method;
    int32_t ranking;  // every ranking the editions read, on each player
  };
  void SetUp() override {
    Singles = B.Event("MS");
    Doubles = B.Event("MD");
    Doubles->EventType = 2;
    for (TEvent* event : {Singles, Doubles}) {
      event->MaxAge = 18;
      Mains[event] = B.Stage(event, 1);
      Quals[event] = B.Stage(event, 2);
    }
    const TRow rows[] = {
        {4, 0, 1, 1, true, true, "A", 5},      {4, 0, 9, 1, true, false, "d", 0},
        {10, 0, 3, 2, true, false, "1A", 7},   {21, 0, 5, 2, false, false, "Aa", 3},
        {23, 0, 6, 1, true, true, "B", 0},     {30, 0, 2, 1, true, false, "2B", 0},
        {3, 5, 7, 2, true, false, "C1", 9},    {2, 21, 8, 3, true, false, "A1", 0},
        {1, 1, 14, 3, false, true, "x ADE", 4}, {25, 6, 12, 2, true, false, "Af", 0},
        {26, 22, 13, 3, true, false, "G2", 2}, {24, 5, 10, 2, false, false, "a3", 0},
        {8, 0, 11, 1, true, false, "F", 0},
    };
    int i = 0;
    for (TEvent* event : {Singles, Doubles})
      for (const TRow& row : rows) {
        TEntry* entry = B.Entry(event);
        TPlayer* one = B.Person(qPrintable(QStringLiteral("One%1").arg(++i)));
        one->SeedRankingJunior = one->ProRanking1 = row.ranking;
        one->Ranking1 = row.ranking + 1;
        entry->SetPlayer1(one);
        // Every third doubles entry has no partner.
        if (event == Doubles && i % 3 != 0) {
          TPlayer* two = B.Person(qPrintable(QStringLiteral("Two%1").arg(i)));
          two->SeedRankingJunior = row.ranking;
          entry->SetPlayer2(two);
        }
        entry->SignedIn = row.signedIn;
        entry->AcceptType = row.acceptType;
        entry->Entered = row.entered;
        if (row.mainStatus) {
          TStageEntry* main = entry->AddToStage(Mains[event]);
          main->Status = row.mainStatus;
          main->Seed1 = row.seeded ? 1 : 0;
        }
        if (row.qualStatus) {
          TStageEntry* qual = entry->AddToStage(Quals[event]);
          qual->Status = row.qualStatus;
          qual->Seed1 = row.seeded ? 2 : 0;
        }
        Methods[entry] = QString::fromLatin1(row.method);
        Priorities[entry] = QString(QChar(u'A' + i % 4));
        Entries[event].push_back(entry);
      }
  }
  QString Build(int edition, TEvent* event, const TStage* stage) {
    TAcceptanceInput input = Input(edition, event, stage, Entries[event]);
    input.Method = [this](const TEntry& entry) { return Methods[&entry]; };
    input.SeedPriority = [this](const TEntry& entry) { return Priorities[&entry]; };
    return BuildAcceptanceStatus(input);
  }

  TTournament T;
  TTournamentBuilder B{T};
  TEvent *Singles = nullptr, *Doubles = nullptr;
  std::map<TEvent*, TStage*> Mains, Quals;
  std::map<TEvent*, std::vector<const TEntry*>> Entries;
  std::map<const TEntry*, QString> Methods, Priorities;
};

TEST_F(AcceptanceGoldenTest, EveryEditionsThreeViews) {
  const std::pair<int, const char*> editions[] = {{edRERUD, "rerud"},   {edDEZURA, "dezura"},
                                                  {edMVJX, "mvjx"},     {edRUREDI, "ruredi"},
                                                  {edZIVOVA, "zivova"}, {edRURODE, "rurode"}};
  for (const auto& [edition, name] : editions) {
    const QString base = QStringLiteral(JX_TEST_DATA_DIR "/acceptance_data/") + QString::fromLatin1(name);
    ExpectGolden(base + QStringLiteral("_singles_main"), Build(edition, Singles, Mains[Singles]));
    ExpectGolden(base + QStringLiteral("_singles_qual"), Build(edition, Singles, Quals[Singles]));
    ExpectGolden(base + QStringLiteral("_doubles_main"), Build(edition, Doubles, Mains[Doubles]));
  }
}

// Reads the value cell after a label cell of the given width.
int32_t CountAfter(const QString& page, const QString& labelCell) {
  const qsizetype at = page.indexOf(labelCell);
  if (at < 0)
    return -1;
  const qsizetype open = page.indexOf(u'>', page.indexOf(u'<', at + labelCell.size()));
  const qsizetype close = page.indexOf(u'<', open);
  return page.mid(open + 1, close - open - 1).toInt();
}

TEST_F(AcceptanceGoldenTest, ProEditionRules) {
  // Entered Qual counts accept type 2 whether entered or not; OSA every entry not entered:
  // the fourth and twelfth rows count in both.
  const QString qual = Build(edRERUD, Singles, Quals[Singles]);
  EXPECT_EQ(CountAfter(qual, QStringLiteral("<td width=\"80\">Entered Qual</td>")), 5);
  EXPECT_EQ(CountAfter(qual, QStringLiteral("<td width=\"80\">OSA</td>")), 3);
  // Method texts are matched whole and without regard to case; "x ADE" is no singles method.
  EXPECT_EQ(CountAfter(qual, QStringLiteral("<td width=\"30\" class=\"alignc\">C1</td>")), 1);
  const QString doubles = Build(edRERUD, Doubles, Mains[Doubles]);
  // A counts the alternate-list status 26, not 25.
  EXPECT_EQ(CountAfter(doubles, QStringLiteral("<td width=\"70\">A</td>")), 1);
  EXPECT_EQ(CountAfter(doubles, QStringLiteral("<td width=\"30\" class=\"alignc\">ADE</td>")), 1);
  Methods[Entries[Doubles][8]] = QStringLiteral("x ade");
  EXPECT_EQ(CountAfter(Build(edRERUD, Doubles, Mains[Doubles]),
                       QStringLiteral("<td width=\"30\" class=\"alignc\">ADE</td>")),
            0)
      << "the ADE test is exact";
  EXPECT_FALSE(qual.contains(QStringLiteral("thead"))) << "captions only";
}

TEST_F(AcceptanceGoldenTest, EventTypesOfTheNewEditions) {
  struct {
    int32_t gender;
    int32_t eventType;
    int edition;
    bool tables;
  } cases[] = {
      {genderMixed, 2, edDEZURA, false}, {genderAny, 1, edDEZURA, false}, {genderQuad, 2, edDEZURA, false},
      {genderMixed, 2, edRERUD, false},  {genderAny, 1, edRERUD, false},  {genderBoys, 1, edRERUD, false},
      {genderMixed, 2, edZIVOVA, true},  {genderQuad, 1, edZIVOVA, true}, {genderAny, 2, edRURODE, true},
      {genderQuad, 2, edRURODE, true},   {genderMen, 2, edDEZURA, true},
  };
  for (const auto& c : cases) {
    TEvent* event = c.eventType == 2 ? Doubles : Singles;
    event->Gender = c.gender;
    EXPECT_EQ(Build(c.edition, event, Mains[event]).contains(QStringLiteral("<table cellspacing")), c.tables)
        << c.gender << " " << c.eventType << " " << c.edition;
  }
  // The beach edition writes its doubles tables for the qualifying stage too, with the
  // main-draw counters at 0; the wheelchair edition writes none there.
  Doubles->Gender = genderMen;
  const QString beach = Build(edRURODE, Doubles, Quals[Doubles]);
  EXPECT_EQ(CountAfter(beach, QStringLiteral("<td width=\"70\">DA</td>")), 0);
  EXPECT_TRUE(beach.contains(QStringLiteral("Non-Partnered")));
  EXPECT_FALSE(Build(edZIVOVA, Doubles, Quals[Doubles]).contains(QStringLiteral("<table cellspacing")));
}
TEST(AcceptanceStatusView, EachHeadGetsItsRow) {
  EXPECT_EQ(AcceptanceStatusForView(QStringLiteral("<table>\n<thead>\n<th>A</th>\n<td>B</td>\n</thead>\n<tbody>")),
            QStringLiteral("<table>\n<thead>\n<tr>\n<th>A</th>\n<td>B</td>\n</tr>\n</thead>\n<tbody>"));
  EXPECT_EQ(AcceptanceStatusForView(QStringLiteral("<caption>Status</caption>")), QStringLiteral("<caption>Status</caption>"));
}
}  // namespace
