#include "model/draws/drawgenerator.h"
#include "foundation/programcontext.h"
#include "foundation/sysarchive.h"
#include "model/draws/drawstructure.h"
#include "model/draws/slotwiring.h"
#include "model/events/draw.h"
#include "model/kernel/log2.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <set>

namespace {

QString RecordText(const TDBMatches& records) {
  QString text;
  for (int32_t i = 0; i < records.Count(); ++i) {
    const TDBMatch* r = records.Items(i);
    text += QStringLiteral("%1: %2 %3 -> %4 / %5\n")
                .arg(r->Planning)
                .arg(r->Source1)
                .arg(r->Source2)
                .arg(r->WinnerTo)
                .arg(r->LoserTo);
  }
  return text;
}

// Compares with tests/model/draws/drawgenerator_data/<name>.txt; JX_UPDATE_GOLDEN=1 rewrites the
// file, a mismatch writes <name>.actual.txt beside it.
void ExpectGolden(const QString& name, const TDBMatches& records) {
  const QString base = QStringLiteral(JX_TEST_DATA_DIR "/draws/drawgenerator_data/") + name;
  const QString actual = RecordText(records);
  if (qEnvironmentVariableIntValue("JX_UPDATE_GOLDEN") == 1) {
    QFile out(base + QStringLiteral(".txt"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(actual.toUtf8());
    return;
  }
  QFile in(base + QStringLiteral(".txt"));
  ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << name.toStdString() << ": no golden file";
  const QString expected = QString::fromUtf8(in.readAll());
  if (expected != actual) {
    QFile out(base + QStringLiteral(".actual.txt"));
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
      out.write(actual.toUtf8());
  }
  EXPECT_EQ(expected.toStdString(), actual.toStdString()) << name.toStdString();
}

struct TGraphRules {
  bool CellsWithoutWinnerTo = false;  // round-robin and Swiss cells: sources point nowhere
  std::set<int32_t> Missing;          // names that need not exist; they count as reached
  std::set<int32_t> Unfed;            // positions whose sources need not point back at them
};

// Every planning unique; every link names an existing record; a position is fed by exactly
// the records pointing to it (its two sources); every position is reachable from the entry
// positions through sources.
void CheckGraph(const QString& name, const TDBMatches& records, TGraphRules rules = {}) {
  SCOPED_TRACE(name.toStdString());
  std::map<int32_t, const TDBMatch*> byPlanning;
  for (int32_t i = 0; i < records.Count(); ++i)
    ASSERT_TRUE(byPlanning.emplace(records.Items(i)->Planning, records.Items(i)).second)
        << "duplicate " << records.Items(i)->Planning;
  std::map<int32_t, std::multiset<int32_t>> pointing;
  for (const auto& [planning, r] : byPlanning) {
    for (int32_t target : {r->Source1, r->Source2, r->WinnerTo, r->LoserTo})
      EXPECT_TRUE(target == 0 || byPlanning.count(target) || rules.Missing.count(target))
          << planning << " names missing " << target;
    EXPECT_EQ(r->Source1 == 0, r->Source2 == 0) << planning;
    if (r->WinnerTo)
      pointing[r->WinnerTo].insert(planning);
    if (r->LoserTo)
      pointing[r->LoserTo].insert(planning);
  }
  if (!rules.CellsWithoutWinnerTo)
    for (const auto& [planning, r] : byPlanning) {
      if (rules.Unfed.count(planning))
        continue;
      std::multiset<int32_t> sources;
      if (r->Source1)
        sources = {r->Source1, r->Source2};
      EXPECT_EQ(pointing[planning], sources) << planning;
    }
  std::set<int32_t> reached(rules.Missing.begin(), rules.Missing.end());
  bool grew = true;
  while (grew) {
    grew = false;
    for (const auto& [planning, r] : byPlanning)
      if (!reached.count(planning) &&
          (r->Source1 == 0 || (reached.count(r->Source1) && reached.count(r->Source2)))) {
        reached.insert(planning);
        grew = true;
      }
  }
  EXPECT_EQ(reached.size(), byPlanning.size() + rules.Missing.size()) << "unreachable positions";
  // What the opening of a file refuses never occurs in a generated layout.
  std::vector<TSlotWiring> wiring;
  for (int32_t i = 0; i < records.Count(); ++i) {
    const TDBMatch* r = records.Items(i);
    wiring.push_back({r->Planning, r->Source1, r->Source2, r->WinnerTo, r->LoserTo});
  }
  const TWiringCheck check = CheckSlotWiring(wiring);
  EXPECT_EQ(check.Fault, TWiringFault::None) << "at " << check.Planning;
  if (::testing::Test::HasFailure() && qEnvironmentVariableIsSet("JX_DUMP"))
    qWarning("%s", qPrintable(RecordText(records)));
}

using TMake = std::function<void(TDrawGenerator&)>;

struct TLayoutCase {
  const char* Name;
  TMake Make;
  int32_t Count;
  bool Golden;
};

// Consolation layouts are checked together with their main draw, after the caller's
// loser-to fix-up.
TMake WithMain(int32_t size, const TMake& consolation) {
  return [size, consolation](TDrawGenerator& g) {
    TDrawGenerator main;
    main.MakeProgressive(size, 1, 0, 0);
    consolation(g);
    for (int32_t i = 0; i < g.DBMatches.Count(); ++i) {
      const TDBMatch* r = g.DBMatches.Items(i);
      main.DBMatches.Add(r->Planning, r->Source1, r->Source2, r->WinnerTo, r->LoserTo);
    }
    SetConsolationLoserTo(main.DBMatches);
    g.DBMatches.Clear();
    for (int32_t i = 0; i < main.DBMatches.Count(); ++i) {
      const TDBMatch* r = main.DBMatches.Items(i);
      g.DBMatches.Add(r->Planning, r->Source1, r->Source2, r->WinnerTo, r->LoserTo);
    }
  };
}

TEST(DrawGenerator, KnockOutLayoutsMatchGoldenListsAndCounts) {
  const TLayoutCase cases[] = {
      {"progressive_2_1_0", [](TDrawGenerator& g) { g.MakeProgressive(2, 1, 0, 0); }, 3, true},
      {"progressive_8_1_0", [](TDrawGenerator& g) { g.MakeProgressive(8, 1, 0, 0); }, 15, true},
      {"progressive_8_1_4", [](TDrawGenerator& g) { g.MakeProgressive(8, 1, 4, 0); }, 20, true},
      {"monrad_8", [](TDrawGenerator& g) { g.MakeProgressive(8, 1, 8, 0); }, 32, true},
      {"qualifying_16_4", [](TDrawGenerator& g) { g.MakeProgressive(16, 4, 0, 0); }, 28, true},
      {"qualifying_16_4_playoff_8", [](TDrawGenerator& g) { g.MakeProgressive(16, 4, 8, 0); }, 40, true},
      {"qualifying_24_6", [](TDrawGenerator& g) { g.MakeProgressive(24, 6, 0, 0); }, 42, true},
      {"progressive_4_1_4_offset", [](TDrawGenerator& g) { g.MakeProgressive(4, 1, 4, 100000); }, 12, true},
      {"elimination_8", [](TDrawGenerator& g) { g.MakeElimination(8); }, 15, false},
      {"roundrobin_3_1", [](TDrawGenerator& g) { g.MakeRoundRobin(3, 1); }, 9, true},
      {"roundrobin_4_2", [](TDrawGenerator& g) { g.MakeRoundRobin(4, 2); }, 28, true},
      {"swissladder_6_3", [](TDrawGenerator& g) { g.MakeSwissLadder(6, 3); }, 24, true},
      {"consolation_firstround_2", [](TDrawGenerator& g) { g.MakeConsolationFirstRound(2); }, 1, true},
      {"consolation_firstround_16", [](TDrawGenerator& g) { g.MakeConsolationFirstRound(16); }, 15, true},
      {"consolation_firstmatch_16", [](TDrawGenerator& g) { g.MakeConsolationFirstMatch(16); }, 23, true},
      {"consolation_fullfeedin_16_8", [](TDrawGenerator& g) { g.MakeConsolationFullFeedIn(16, 8); }, 23,
       true},
      {"consolation_fullfeedin_16_2", [](TDrawGenerator& g) { g.MakeConsolationFullFeedIn(16, 2); }, 29,
       true},
      {"consolation_fullfeedin_32_8", [](TDrawGenerator& g) { g.MakeConsolationFullFeedIn(32, 8); }, 55,
       true},
      {"consolation_fullfeedin_32_4", [](TDrawGenerator& g) { g.MakeConsolationFullFeedIn(32, 4); }, 59,
       true},
      {"consolation_fullfeedin_32_2", [](TDrawGenerator& g) { g.MakeConsolationFullFeedIn(32, 2); }, 61,
       false},
      {"consolation_fullrepechage_16", [](TDrawGenerator& g) { g.MakeConsolationFullRepechage(16); }, 26,
       true},
      {"consolation_fullrepechage_64", [](TDrawGenerator& g) { g.MakeConsolationFullRepechage(64); }, 122,
       false},
      {"consolation_repechage_8", [](TDrawGenerator& g) { g.MakeConsolationRepechage(8); }, 10, true},
      {"consolation_repechage_16", [](TDrawGenerator& g) { g.MakeConsolationRepechage(16); }, 18, true},
      {"consolation_repechage_128", [](TDrawGenerator& g) { g.MakeConsolationRepechage(128); }, 42, false},
      {"consolation_repechage_4", [](TDrawGenerator& g) { g.MakeConsolationRepechage(4); }, 0, false},
      {"consolation_repechage_256", [](TDrawGenerator& g) { g.MakeConsolationRepechage(256); }, 0, false},
      {"consolation_custom_16_0", [](TDrawGenerator& g) { g.MakeConsolationCustom(16, 0); }, 15, false},
      {"consolation_custom_16_16", [](TDrawGenerator& g) { g.MakeConsolationCustom(16, 16); }, 31, false},
      {"consolation_tripleplate_8", [](TDrawGenerator& g) { g.MakeConsolationTriplePlate(8); }, 17, true},
      {"consolation_tripleplate_4", [](TDrawGenerator& g) { g.MakeConsolationTriplePlate(4); }, 7, false},
      {"consolation_playoff", [](TDrawGenerator& g) { g.MakeConsolationPlayOff(); }, 12, true},
  };
  for (const TLayoutCase& c : cases) {
    TDrawGenerator g;
    c.Make(g);
    EXPECT_EQ(g.DBMatches.Count(), c.Count) << c.Name;
    if (c.Golden)
      ExpectGolden(QString::fromLatin1(c.Name), g.DBMatches);
  }
}

TEST(DrawGenerator, WorkedExamples) {
  TDrawGenerator g;
  g.MakeProgressive(8, 1, 8, 0);
  EXPECT_EQ(g.DBMatches.ItemByPlanning(3005)->Source1, 4001);
  EXPECT_EQ(g.DBMatches.ItemByPlanning(4001)->LoserTo, 3005);
  EXPECT_EQ(g.DBMatches.ItemByPlanning(2005)->WinnerTo, 1005);
  EXPECT_EQ(g.DBMatches.ItemByPlanning(2005)->LoserTo, 1006);

  g.DBMatches.Clear();
  g.MakeRoundRobin(3, 1);
  QList<int32_t> cells;
  for (int32_t i = 3; i < g.DBMatches.Count(); ++i)
    cells << g.DBMatches.Items(i)->Planning;
  EXPECT_EQ(cells, (QList<int32_t>{2001, 3001, 1002, 3002, 1003, 2003}));

  g.MakeConsolationFullFeedIn(16, 8);
  QList<int32_t> feeds;
  for (int32_t p : {104002, 104004, 104006, 104008})
    feeds << g.DBMatches.ItemByPlanning(p)->Source1;
  EXPECT_EQ(feeds, (QList<int32_t>{4007, 4005, 4003, 4001}));

  g.MakeConsolationFullFeedIn(32, 2);
  EXPECT_EQ(g.DBMatches.ItemByPlanning(102002)->Source1, 2001);
  // 32 with 8: second round reversed, quarter-final losers 2, 1, 4, 3.
  g.MakeConsolationFullFeedIn(32, 8);
  QList<int32_t> quarter;
  for (int32_t p : {104002, 104004, 104006, 104008})
    quarter << g.DBMatches.ItemByPlanning(p)->Source1;
  EXPECT_EQ(quarter, (QList<int32_t>{4003, 4001, 4007, 4005}));

  g.MakeConsolationRepechage(128);
  EXPECT_EQ(g.DBMatches.ItemByPlanning(107007)->WinnerTo, 106007);
  EXPECT_EQ(g.DBMatches.ItemByPlanning(107008)->WinnerTo, 106007);

  g.MakeConsolationFullRepechage(16);
  EXPECT_EQ(g.DBMatches.ItemByPlanning(102002)->Source1, 3003);
  EXPECT_EQ(g.DBMatches.ItemByPlanning(102004)->Source1, 3001);
  EXPECT_EQ(g.DBMatches.ItemByPlanning(101002)->Source1, 102003);

  g.MakeConsolationPlayOff();
  const TDBMatch* semi = g.DBMatches.ItemByPlanning(102001);
  EXPECT_EQ(semi->Source1, 103001);
  EXPECT_EQ(semi->WinnerTo, 101001);
  EXPECT_EQ(semi->LoserTo, 101002);
}

TEST(DrawGenerator, EveryLayoutFormsAConsistentGraph) {
  std::vector<std::pair<QString, TMake>> layouts;
  std::vector<std::pair<QString, TMake>> cells;
  for (int32_t size = 2; size <= 256; size *= 2) {
    const QString n = QString::number(size);
    layouts.push_back({"knockout " + n, [size](TDrawGenerator& g) { g.MakeProgressive(size, 1, 0, 0); }});
    layouts.push_back({"elimination " + n, [size](TDrawGenerator& g) { g.MakeElimination(size); }});
    layouts.push_back({"monrad " + n, [size](TDrawGenerator& g) { g.MakeProgressive(size, 1, size, 0); }});
    if (size >= 4)
      layouts.push_back(
          {"third place " + n, [size](TDrawGenerator& g) { g.MakeProgressive(size, 1, 4, 0); }});
    for (int32_t end = 2; end < size; end *= 2) {
      layouts.push_back({"qualifying " + n + "/" + QString::number(end),
                         [size, end](TDrawGenerator& g) { g.MakeProgressive(size, end, 0, 0); }});
      layouts.push_back({"qualifying list " + n + "/" + QString::number(end),
                         [size, end](TDrawGenerator& g) { g.MakeQualifying(size, end); }});
    }
    layouts.push_back({"first round " + n,
                       WithMain(size, [size](TDrawGenerator& g) { g.MakeConsolationFirstRound(size); })});
    if (size >= 4) {
      layouts.push_back({"first match " + n,
                         WithMain(size, [size](TDrawGenerator& g) { g.MakeConsolationFirstMatch(size); })});
      layouts.push_back({"full repechage " + n, WithMain(size, [size](TDrawGenerator& g) {
                           g.MakeConsolationFullRepechage(size);
                         })});
      layouts.push_back(
          {"custom " + n, WithMain(size, [size](TDrawGenerator& g) { g.MakeConsolationCustom(size, 0); })});
      layouts.push_back({"triple plate " + n,
                         WithMain(size, [size](TDrawGenerator& g) { g.MakeConsolationTriplePlate(size); })});
      layouts.push_back({"repechage " + n,
                         WithMain(size, [size](TDrawGenerator& g) { g.MakeConsolationRepechage(size); })});
    }
    for (int32_t last = 2; last <= size; last *= 2)
      layouts.push_back(
          {"full feed-in " + n + "/" + QString::number(last),
           WithMain(size, [size, last](TDrawGenerator& g) { g.MakeConsolationFullFeedIn(size, last); })});
  }
  for (auto [size, end] : {std::pair{24, 6}, std::pair{48, 6}}) {
    layouts.push_back({QStringLiteral("qualifying %1/%2").arg(size).arg(end),
                       [size, end](TDrawGenerator& g) { g.MakeProgressive(size, end, 0, 0); }});
  }
  layouts.push_back({"consolation play-off", [](TDrawGenerator& g) { g.MakeConsolationPlayOff(); }});
  for (int32_t size = 2; size <= 16; ++size) {
    cells.push_back(
        {"round robin " + QString::number(size), [size](TDrawGenerator& g) { g.MakeRoundRobin(size, 2); }});
    cells.push_back(
        {"swiss " + QString::number(size), [size](TDrawGenerator& g) { g.MakeSwissLadder(size, 5); }});
  }
  for (const auto& [name, make] : layouts) {
    TDrawGenerator g;
    make(g);
    CheckGraph(name, g.DBMatches);
  }
  for (const auto& [name, make] : cells) {
    TDrawGenerator g;
    make(g);
    CheckGraph(name, g.DBMatches, {.CellsWithoutWinnerTo = true, .Missing = {}, .Unfed = {}});
  }
}

TEST(DrawGenerator, EliminationAndQualifyingEqualTheProgressiveRecords) {
  for (int32_t size = 2; size <= 256; size *= 2) {
    TDrawGenerator a, b;
    a.MakeElimination(size);
    b.MakeProgressive(size, 1, 0, 0);
    EXPECT_EQ(RecordText(a.DBMatches), RecordText(b.DBMatches)) << size;
    for (int32_t end = 2; end < size; end *= 2) {
      a.MakeQualifying(size, end);
      b.DBMatches.Clear();
      b.MakeProgressive(size, end, 0, 0);
      EXPECT_EQ(RecordText(a.DBMatches), RecordText(b.DBMatches)) << size << "/" << end;
    }
  }
  // Elimination rounds log2 to the nearest level; the progressive layout rounds up.
  TDrawGenerator g;
  g.MakeElimination(20);
  EXPECT_EQ(g.DBMatches.Count(), 31);
}

TEST(DrawGenerator, TemplatesReadFieldsTwoToSix) {
  TDrawGenerator g;
  g.ReadFromStrings({"Kind;Planning;Van1;Van2;Wn;Vn", "Entry;2001;3001;3002;1001;0;1;2;x;Final",
                     "Colwidth;0;;;;;1;;;;120", "Entry;abc;1;2;3;4", "\"Entry\";\"3001\";;;2001",
                     "Entry;3002"});
  EXPECT_EQ(RecordText(g.DBMatches), QStringLiteral("2001: 3001 3002 -> 1001 / 0\n3001: 0 0 -> 2001 / 0\n"
                                                    "3002: 0 0 -> 0 / 0\n"));
  g.ReadFromStrings({"heading only"});
  EXPECT_EQ(g.DBMatches.Count(), 3);  // adds, never clears
  EXPECT_EQ(DrawTemplateField(QStringLiteral("a;\"b;c\";d"), 2), QStringLiteral("b;c"));
  EXPECT_EQ(DrawTemplateNumber(QStringLiteral("a;b"), 7), 0);

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("t.csv"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("head\nEntry;1001;2001;2002;0;0\n");
  file.close();
  g.ReadFromTemplate(path);
  EXPECT_EQ(g.DBMatches.Count(), 1);
  EXPECT_ANY_THROW(g.ReadFromTemplate(dir.filePath(QStringLiteral("missing.csv"))));
}

TEST(DrawGenerator, DrawTypeChoosesItsLayout) {
  struct TCase {
    int32_t DrawType, Size, PlayOff, End, Rounds, Count;
  } cases[] = {{1, 8, 4, 0, 0, 20},  {2, 3, 0, 0, 0, 9},  {4, 3, 0, 0, 0, 9},   {3, 8, 0, 0, 0, 32},
               {6, 16, 0, 4, 0, 28}, {8, 3, 0, 0, 0, 15}, {9, 3, 0, 0, 0, 15},  {12, 8, 0, 0, 0, 0},
               {13, 8, 0, 0, 0, 0},  {16, 8, 0, 0, 0, 0}, {17, 6, 0, 0, 3, 24}, {0, 8, 0, 0, 0, 0},
               {15, 8, 0, 0, 0, 1},  {15, 12, 0, 0, 0, 0}};
  for (const TCase& c : cases) {
    TDrawGenerator g;
    QString asked;
    g.MakeForDrawType(c.DrawType, c.Size, c.PlayOff, c.End, c.Rounds, [&asked](const QString& name) {
      asked = name;
      return QStringList{"head", "Entry;1001;0;0;0;0"};
    });
    EXPECT_EQ(g.DBMatches.Count(), c.Count) << c.DrawType;
    if (c.DrawType == 15 && c.Size == 8) {
      EXPECT_EQ(asked, QStringLiteral("drawtemplates\\ProgressiveKnockout8.csv"));
    }
  }
}

TEST(DrawGenerator, SizeNormalisation) {
  struct TCase {
    int32_t Size, Qualifiers, NewSize, Max;
  } qual[] = {{12, 2, 16, 12}, {16, 6, 24, 16}, {24, 6, 24, 0},   {24, 4, 32, 24},
              {32, 6, 48, 32}, {48, 4, 64, 48}, {96, 8, 128, 96}, {16, 4, 16, 0}};
  for (const TCase& c : qual) {
    int32_t size = c.Size;
    EXPECT_EQ(NormalizeQualDrawSize(size, c.Qualifiers), c.Max) << c.Size << "/" << c.Qualifiers;
    EXPECT_EQ(size, c.NewSize) << c.Size << "/" << c.Qualifiers;
  }
  for (auto [in, out, max] :
       {std::tuple{12, 16, 12}, {24, 32, 24}, {96, 128, 96}, {16, 16, 16}, {20, 20, 20}}) {
    int32_t size = in;
    EXPECT_EQ(NormalizeMainDrawSize(size), max);
    EXPECT_EQ(size, out);
  }
}

TEST(DrawGenerator, ConsolationLoserToFixUpNamesTheFeedPosition) {
  TDrawGenerator main, cons;
  main.MakeProgressive(16, 1, 0, 0);
  cons.MakeConsolationFirstMatch(16);
  for (int32_t i = 0; i < cons.DBMatches.Count(); ++i) {
    const TDBMatch* r = cons.DBMatches.Items(i);
    main.DBMatches.Add(r->Planning, r->Source1, r->Source2, r->WinnerTo, r->LoserTo);
  }
  SetConsolationLoserTo(main.DBMatches);
  EXPECT_EQ(main.DBMatches.ItemByPlanning(5001)->LoserTo, 105001);
  EXPECT_EQ(main.DBMatches.ItemByPlanning(5002)->LoserTo, 105001);
  EXPECT_EQ(main.DBMatches.ItemByPlanning(4003)->LoserTo, 104004);
  EXPECT_EQ(main.DBMatches.ItemByPlanning(3001)->LoserTo, 0);
}

TEST(DrawStructure, WiringResolvesLinksByPlanning) {
  TTournament t;
  TDraw* draw = t.Draws().Add();
  TDrawGenerator g;
  g.MakeProgressive(8, 1, 4, 0);
  WireDrawPositions(draw, g.DBMatches, t.Matches());
  ASSERT_EQ(draw->Matches().Count(), 20);
  TMatch* line = draw->MatchByPlanning(4003);
  TMatch* semi = draw->MatchByPlanning(2001);
  ASSERT_TRUE(line && semi);
  EXPECT_EQ(line->WinnerTo(), draw->MatchByPlanning(3002));
  EXPECT_EQ(line->LoserTo(), nullptr);
  EXPECT_EQ(line->Source1(), nullptr);
  EXPECT_EQ(semi->Source1(), draw->MatchByPlanning(3001));
  EXPECT_EQ(semi->Source2(), draw->MatchByPlanning(3002));
  EXPECT_EQ(semi->LoserTo(), draw->MatchByPlanning(1002));
  EXPECT_EQ(draw->MatchByPlanning(1003)->Source1(), draw->MatchByPlanning(2003));
  EXPECT_EQ(semi->Code, g.DBMatches.ItemByPlanning(2001)->Code);
  EXPECT_EQ(semi->Draw(), draw);
}

}  // namespace

namespace {

TEST(DrawGenerator, SpecialFormatsMatchGoldenListsAndCounts) {
  const TLayoutCase cases[] = {
      {"compass_2", [](TDrawGenerator& g) { g.MakeCompass(2); }, 3, true},
      {"compass_4", [](TDrawGenerator& g) { g.MakeCompass(4); }, 10, true},
      {"compass_8", [](TDrawGenerator& g) { g.MakeCompass(8); }, 28, true},
      {"compass_16", [](TDrawGenerator& g) { g.MakeCompass(16); }, 72, true},
      {"compass_32", [](TDrawGenerator& g) { g.MakeCompass(32); }, 192, true},
      {"compass_64", [](TDrawGenerator& g) { g.MakeCompass(64); }, 317, true},
      {"compass_12", [](TDrawGenerator& g) { g.MakeCompass(12); }, 0, false},
      {"compass_128", [](TDrawGenerator& g) { g.MakeCompass(128); }, 0, false},
      {"doubleelimination_4", [](TDrawGenerator& g) { g.MakeDoubleElimination(4); }, 16, true},
      {"doubleelimination_8", [](TDrawGenerator& g) { g.MakeDoubleElimination(8); }, 32, true},
      {"doubleelimination_16", [](TDrawGenerator& g) { g.MakeDoubleElimination(16); }, 64, true},
      {"doubleelimination_32", [](TDrawGenerator& g) { g.MakeDoubleElimination(32); }, 128, true},
      {"doubleelimination_64", [](TDrawGenerator& g) { g.MakeDoubleElimination(64); }, 256, true},
      {"doubleelimination_2", [](TDrawGenerator& g) { g.MakeDoubleElimination(2); }, 0, false},
      {"doubleelimination_12", [](TDrawGenerator& g) { g.MakeDoubleElimination(12); }, 0, false},
      {"doubleelimination_128", [](TDrawGenerator& g) { g.MakeDoubleElimination(128); }, 0, false},
      {"continuous_16", [](TDrawGenerator& g) { g.MakeContinuous(16); }, 92, true},
      {"continuous_32", [](TDrawGenerator& g) { g.MakeContinuous(32); }, 220, true},
      {"continuous_8", [](TDrawGenerator& g) { g.MakeContinuous(8); }, 0, false},
      {"amt_4", [](TDrawGenerator& g) { g.MakeAMT(4); }, 7, true},
      {"amt_8", [](TDrawGenerator& g) { g.MakeAMT(8); }, 23, true},
      {"amt_16", [](TDrawGenerator& g) { g.MakeAMT(16); }, 55, true},
      {"amt_32", [](TDrawGenerator& g) { g.MakeAMT(32); }, 87, true},
      {"amt_12", [](TDrawGenerator& g) { g.MakeAMT(12); }, 0, false},
      {"matchplay_2", [](TDrawGenerator& g) { g.MakeMatchplay(2); }, 4, true},
      {"matchplay_6", [](TDrawGenerator& g) { g.MakeMatchplay(6); }, 14, true},
      {"matchplay_8", [](TDrawGenerator& g) { g.MakeMatchplay(8); }, 20, true},
      {"matchplay_7", [](TDrawGenerator& g) { g.MakeMatchplay(7); }, 0, false},
      {"rankingsystem_16", [](TDrawGenerator& g) { g.MakeRankingSystem16_5(16); }, 80, true},
      {"rankingsystem_32", [](TDrawGenerator& g) { g.MakeRankingSystem16_5(32); }, 0, false},
  };
  for (const TLayoutCase& c : cases) {
    TDrawGenerator g;
    g.DBMatches.Add(999999, 0, 0, 0, 0);  // every format starts from an empty list
    c.Make(g);
    EXPECT_EQ(g.DBMatches.Count(), c.Count) << c.Name;
    if (c.Golden)
      ExpectGolden(QString::fromLatin1(c.Name), g.DBMatches);
  }
}

std::vector<int32_t> LoserTos(const TDBMatches& records, int32_t from, int32_t to) {
  std::vector<int32_t> result;
  for (int32_t p = from; p <= to; ++p)
    result.push_back(records.ItemByPlanning(p)->LoserTo);
  return result;
}

std::pair<int32_t, int32_t> Sources(const TDBMatches& records, int32_t planning) {
  const TDBMatch* r = records.ItemByPlanning(planning);
  return {r->Source1, r->Source2};
}

using TPair = std::pair<int32_t, int32_t>;

TEST(DrawGenerator, CompassLinksItsSectionsInOrder) {
  TDrawGenerator g;
  g.MakeCompass(16);
  const TDBMatches& r = g.DBMatches;
  EXPECT_EQ(LoserTos(r, 5001, 5004), (std::vector<int32_t>{104001, 104001, 104002, 104002}));
  EXPECT_EQ(r.ItemByPlanning(5016)->LoserTo, 104008);
  EXPECT_EQ(LoserTos(r, 4001, 4003), (std::vector<int32_t>{403001, 403001, 403002}));
  EXPECT_EQ(LoserTos(r, 3001, 3004), (std::vector<int32_t>{202001, 202001, 202002, 202002}));
  EXPECT_EQ(LoserTos(r, 104001, 104003), (std::vector<int32_t>{603001, 603001, 603002}));
  EXPECT_EQ(LoserTos(r, 103001, 103004), (std::vector<int32_t>{302001, 302001, 302002, 302002}));
  EXPECT_EQ(Sources(r, 104001), TPair(5001, 5002));
  EXPECT_EQ(Sources(r, 702002), TPair(603003, 603004));
  // Sections in the order 0 to 7, each from its level 1.
  EXPECT_EQ(r.Items(0)->Planning, 1001);
  EXPECT_EQ(r.Items(31)->Planning, 101001);
  EXPECT_EQ(r.Items(r.Count() - 1)->Planning, 702002);

  g.MakeCompass(8);  // sections 0, 1, 4 and 6; links into the sections of one change nothing
  std::set<int32_t> sections;
  for (int32_t i = 0; i < g.DBMatches.Count(); ++i)
    sections.insert(g.DBMatches.Items(i)->Planning / 100000);
  EXPECT_EQ(sections, (std::set<int32_t>{0, 1, 4, 6}));
  EXPECT_EQ(g.DBMatches.ItemByPlanning(2001)->LoserTo, 0);
  EXPECT_EQ(g.DBMatches.ItemByPlanning(102001)->LoserTo, 0);
  EXPECT_EQ(g.DBMatches.ItemByPlanning(103001)->LoserTo, 602001);

  g.MakeCompass(32);  // every section plays off its third place
  ASSERT_TRUE(g.DBMatches.ItemByPlanning(101003) && g.DBMatches.ItemByPlanning(101004));
  ASSERT_TRUE(g.DBMatches.ItemByPlanning(701003));
  EXPECT_EQ(g.DBMatches.ItemByPlanning(101001)->WinnerTo, 0);
  EXPECT_EQ(g.DBMatches.ItemByPlanning(102001)->WinnerTo, 101001);
  EXPECT_EQ(g.DBMatches.ItemByPlanning(6001)->LoserTo, 105001);
  g.MakeCompass(64);  // the direction sections play off nothing
  EXPECT_EQ(g.DBMatches.ItemByPlanning(101003), nullptr);
  ASSERT_TRUE(g.DBMatches.ItemByPlanning(1003));
}

TEST(DrawGenerator, DoubleEliminationFeedsTheLosersBracket) {
  TDrawGenerator g;
  g.MakeDoubleElimination(8);
  const TDBMatches& r = g.DBMatches;
  EXPECT_EQ(LoserTos(r, 6001, 6004), (std::vector<int32_t>{105001, 105001, 105002, 105002}));
  EXPECT_EQ(LoserTos(r, 5001, 5004), (std::vector<int32_t>{104004, 104004, 104002, 104002}));
  EXPECT_EQ(LoserTos(r, 4001, 4002), (std::vector<int32_t>{102002, 102002}));
  EXPECT_EQ(Sources(r, 104004), TPair(5001, 5002));
  EXPECT_EQ(Sources(r, 104003), TPair(105003, 105004));
  EXPECT_EQ(Sources(r, 105004), TPair(6007, 6008));
  EXPECT_EQ(Sources(r, 3002), TPair(101001, 101002));
  EXPECT_EQ(r.ItemByPlanning(101002), nullptr);
  EXPECT_EQ(r.ItemByPlanning(101001)->WinnerTo, 0);
  EXPECT_EQ(r.ItemByPlanning(103002)->WinnerTo, 102001);
  EXPECT_EQ(r.ItemByPlanning(2002)->WinnerTo, 1001);
  EXPECT_EQ(r.Items(0)->Planning, 1001);
  EXPECT_EQ(r.Items(19)->Planning, 101001);  // section 1 follows the 2n + 3 main records

  g.MakeDoubleElimination(4);
  EXPECT_EQ(LoserTos(g.DBMatches, 4001, 4002), (std::vector<int32_t>{102002, 102002}));
  EXPECT_EQ(LoserTos(g.DBMatches, 5001, 5004), (std::vector<int32_t>{103001, 103001, 103002, 103002}));

  // 64: the quarter-final losers come reversed, 6001/6002 into 106008.
  g.MakeDoubleElimination(64);
  EXPECT_EQ(g.DBMatches.ItemByPlanning(6001)->LoserTo, 106008);
  EXPECT_EQ(Sources(g.DBMatches, 106002), TPair(6007, 6008));
  EXPECT_EQ(Sources(g.DBMatches, 108002), TPair(7007, 7008));  // 4, 3, 2, 1, 8, ...
  EXPECT_EQ(Sources(g.DBMatches, 110002), TPair(8031, 8032));  // 16, 15, ...
  EXPECT_EQ(Sources(g.DBMatches, 111001), TPair(9001, 9002));
}

TEST(DrawGenerator, ContinuousFeedInPlaysOffEveryPlace) {
  TDrawGenerator g;
  g.MakeContinuous(16);
  const TDBMatches& r = g.DBMatches;
  EXPECT_EQ(LoserTos(r, 4001, 4004), (std::vector<int32_t>{5024, 5024, 5022, 5022}));
  EXPECT_EQ(LoserTos(r, 3001, 3004), (std::vector<int32_t>{3006, 3006, 3008, 3008}));
  EXPECT_EQ(r.ItemByPlanning(5016)->LoserTo, 6024);
  EXPECT_EQ(r.ItemByPlanning(2001)->LoserTo, 1002);
  EXPECT_EQ(Sources(r, 5024), TPair(4001, 4002));
  const TDBMatch* entry = r.ItemByPlanning(3009);
  EXPECT_EQ(Sources(r, 3009), TPair(5017, 5018));
  EXPECT_EQ(TPair(entry->WinnerTo, entry->LoserTo), TPair(2009, 2011));
  EXPECT_EQ(Sources(r, 2011), TPair(3009, 3010));
  EXPECT_EQ(TPair(r.ItemByPlanning(2011)->WinnerTo, r.ItemByPlanning(2011)->LoserTo), TPair(1011, 1012));
  EXPECT_EQ(Sources(r, 2007), TPair(4009, 4010));

  g.MakeContinuous(32);
  EXPECT_EQ(LoserTos(g.DBMatches, 8047, 8048), (std::vector<int32_t>{4032, 4032}));
  EXPECT_EQ(Sources(g.DBMatches, 2028), TPair(3027, 3028));
  EXPECT_EQ(LoserTos(g.DBMatches, 5001, 5003), (std::vector<int32_t>{7048, 7048, 7046}));
  EXPECT_EQ(LoserTos(g.DBMatches, 4001, 4003), (std::vector<int32_t>{5018, 5018, 5020}));
  EXPECT_EQ(Sources(g.DBMatches, 3006), TPair(3003, 3004));
  EXPECT_EQ(Sources(g.DBMatches, 4032), TPair(8047, 8048));
}

TEST(DrawGenerator, AmtMatchplayAndRankingSystem) {
  TDrawGenerator g;
  g.MakeAMT(8);  // widths 1, 2, 4, 8, 8: four direct entrants at level 4
  EXPECT_EQ(Sources(g.DBMatches, 4001), TPair(5001, 5002));
  EXPECT_EQ(Sources(g.DBMatches, 4002), TPair(0, 0));
  EXPECT_EQ(g.DBMatches.ItemByPlanning(5002)->WinnerTo, 4001);
  EXPECT_EQ(g.DBMatches.ItemByPlanning(5004)->WinnerTo, 4003);
  EXPECT_EQ(g.DBMatches.ItemByPlanning(4002)->WinnerTo, 3001);
  g.MakeAMT(16);
  EXPECT_EQ(g.DBMatches.ItemByPlanning(6001)->WinnerTo, 5001);
  EXPECT_EQ(Sources(g.DBMatches, 5001), TPair(6001, 6002));
  EXPECT_EQ(Sources(g.DBMatches, 6002), TPair(0, 0));
  TDrawGenerator plain;
  plain.MakeElimination(4);
  g.MakeAMT(4);
  EXPECT_EQ(RecordText(g.DBMatches), RecordText(plain.DBMatches));

  g.MakeMatchplay(2);
  EXPECT_EQ(RecordText(g.DBMatches),
            QStringLiteral("5001: 0 0 -> 4001 / 104001\n5002: 0 0 -> 4001 / 104001\n"
                           "4001: 5001 5002 -> 3001 / 0\n104001: 5001 5002 -> 103001 / 0\n"));

  g.MakeRankingSystem16_5(16);
  const TDBMatches& r = g.DBMatches;
  EXPECT_EQ(LoserTos(r, 4001, 4004), (std::vector<int32_t>{4016, 4016, 4014, 4014}));
  EXPECT_EQ(Sources(r, 4016), TPair(4001, 4002));
  EXPECT_EQ(Sources(r, 2015), TPair(3013, 3014));
  EXPECT_EQ(r.ItemByPlanning(2015)->WinnerTo, 1015);
  EXPECT_EQ(r.ItemByPlanning(3014)->LoserTo, 2015);
  EXPECT_EQ(r.ItemByPlanning(1002), nullptr);  // even places have no position
  EXPECT_EQ(r.Items(31)->Planning, 2003);
  EXPECT_EQ(r.Items(33)->Planning, 1003);
}

TEST(DrawGenerator, SpecialFormatsFormConsistentGraphs) {
  struct TCheck {
    QString Name;
    TMake Make;
    TGraphRules Rules;
  };
  std::vector<TCheck> checks;
  for (int32_t size : {2, 4, 8, 16, 32, 64})
    checks.push_back({"compass " + QString::number(size), [size](TDrawGenerator& g) { g.MakeCompass(size); },
                      TGraphRules{}});
  for (int32_t size = 4; size <= 64; size *= 2)
    checks.push_back({"double elimination " + QString::number(size),
                      [size](TDrawGenerator& g) { g.MakeDoubleElimination(size); },
                      {.CellsWithoutWinnerTo = false, .Missing = {101002}, .Unfed = {3002}}});
  for (int32_t size : {16, 32})
    checks.push_back({"continuous " + QString::number(size),
                      [size](TDrawGenerator& g) { g.MakeContinuous(size); }, TGraphRules{}});
  for (int32_t size = 1; size <= 512; size *= 2)
    checks.push_back(
        {"amt " + QString::number(size), [size](TDrawGenerator& g) { g.MakeAMT(size); }, TGraphRules{}});
  for (int32_t size = 2; size <= 40; size += 2) {
    TGraphRules rules;
    if (size / 2 % 2 == 1)  // the last first-round winners go to a second round that is not there
      rules.Missing = {3000 + size / 4 + 1, 103000 + size / 4 + 1};
    checks.push_back(
        {"matchplay " + QString::number(size), [size](TDrawGenerator& g) { g.MakeMatchplay(size); }, rules});
  }
  checks.push_back({"ranking system", [](TDrawGenerator& g) { g.MakeRankingSystem16_5(16); }, TGraphRules{}});
  for (const TCheck& c : checks) {
    TDrawGenerator g;
    c.Make(g);
    ASSERT_GT(g.DBMatches.Count(), 0) << c.Name.toStdString();
    CheckGraph(c.Name, g.DBMatches, c.Rules);
  }
}

TEST(DrawGenerator, DrawTypeChoosesTheSpecialFormats) {
  struct TCase {
    int32_t DrawType, Size, Count;
  } cases[] = {{5, 16, 72}, {7, 8, 20}, {10, 32, 220}, {11, 16, 55}, {14, 16, 80}, {18, 8, 32}, {18, 12, 0}};
  for (const TCase& c : cases) {
    TDrawGenerator g;
    g.MakeForDrawType(c.DrawType, c.Size, 0, 0, 0, {});
    EXPECT_EQ(g.DBMatches.Count(), c.Count) << c.DrawType;
  }
}

}  // namespace

namespace {

TEST(DrawGenerator, ProgressiveKnockOutTemplatesOfTheSystemArchive) {
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::copy(QStringLiteral(JX_SYSARCHIVE_FILE), dir.filePath(QStringLiteral("JXSYS.DAT"))));
  TScopedProgramContext context;
  context->ProgramFolder = dir.path() + u'/';
  auto read = [](const QString& name) {
    QStringList lines;
    LoadStringsFromSysArchive(lines, name);
    return lines;
  };
  for (int32_t size : {8, 16, 32}) {
    SCOPED_TRACE(size);
    TDrawGenerator g, every;
    g.MakeForDrawType(15, size, 0, 0, 0, read);
    // Every place is played off.
    every.MakeProgressive(size, 1, size, 0);
    EXPECT_EQ(RecordText(g.DBMatches), RecordText(every.DBMatches));
    CheckGraph(QStringLiteral("template %1").arg(size), g.DBMatches);

    // The layout records: an Entry per position, a width for every column in between.
    const QStringList lines = read(QStringLiteral("drawtemplates\\ProgressiveKnockout%1.csv").arg(size));
    std::set<int32_t> entryColumns, widthColumns;
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const QString kind = DrawTemplateField(lines[i], 1);
      if (kind == QLatin1String("Entry")) {
        EXPECT_GE(lines[i].count(u';'), 9) << lines[i].toStdString();
        EXPECT_GT(DrawTemplateNumber(lines[i], 8), 0);
        entryColumns.insert(DrawTemplateNumber(lines[i], 7));
      } else {
        ASSERT_EQ(kind, QLatin1String("Colwidth")) << lines[i].toStdString();
        EXPECT_GE(lines[i].count(u';'), 10);
        EXPECT_EQ(DrawTemplateNumber(lines[i], 2), 0);
        const int32_t column = DrawTemplateNumber(lines[i], 7);
        EXPECT_LE(column, *entryColumns.rbegin()) << "a width before its column exists";
        EXPECT_GT(DrawTemplateNumber(lines[i], 11), 0);
        widthColumns.insert(column);
      }
    }
    // As many columns as the draw view gives a progressive knock-out: 9, 13, 17.
    const int32_t columns = 4 * CeilLog2(size) - 3;
    EXPECT_EQ(*entryColumns.rbegin(), columns - 1);
    EXPECT_EQ(static_cast<int32_t>(widthColumns.size()), columns);
  }
  TDrawGenerator none;
  none.MakeForDrawType(15, 12, 0, 0, 0, read);
  EXPECT_EQ(none.DBMatches.Count(), 0);
}

// A draw wired from the generator's records, numbered and named.
struct TGeneratedDraw {
  TTournament t;
  TDraw* draw = nullptr;
  TGeneratedDraw(int32_t drawType, int32_t size, const TMake& make, int32_t consolation = 0) {
    draw = t.Draws().Add();
    draw->DrawType = drawType;
    draw->DrawSize = size;
    draw->Consolation = consolation;
    TDrawGenerator g;
    make(g);
    WireDrawPositions(draw, g.DBMatches, t.Matches());
    draw->InitRoundNrs();
    draw->InitMatchNrs();
    draw->InitRoundNames();
  }
  int32_t Round(int32_t planning) const { return draw->MatchByPlanning(planning)->RoundNr; }
  QString Name(int32_t planning) const { return draw->MatchByPlanning(planning)->RoundName; }
};

TEST(SpecialFormatRounds, RoundNumbersAndNames) {
  TGeneratedDraw de(18, 8, [](TDrawGenerator& g) { g.MakeDoubleElimination(8); });
  EXPECT_EQ(
      (std::vector<int32_t>{de.Round(5001), de.Round(4001), de.Round(3001), de.Round(2001), de.Round(1001)}),
      (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(de.Round(104001), 1);
  EXPECT_EQ(de.Round(101001), 4);

  TGeneratedDraw amt16(11, 16, [](TDrawGenerator& g) { g.MakeAMT(16); });
  EXPECT_EQ(amt16.Round(6001), 1);
  EXPECT_EQ(amt16.Round(1001), 6);
  EXPECT_EQ(amt16.Name(5001), QStringLiteral("R16-Q"));
  TGeneratedDraw amt8(11, 8, [](TDrawGenerator& g) { g.MakeAMT(8); });
  EXPECT_EQ(amt8.Round(4001), 2);
  EXPECT_EQ(amt8.Round(1001), 5);

  TGeneratedDraw compass(5, 32, [](TDrawGenerator& g) { g.MakeCompass(32); });
  EXPECT_EQ(compass.Name(104001), QStringLiteral("W-R2"));
  EXPECT_EQ(compass.Name(1001), QStringLiteral("Final"));
  EXPECT_EQ(compass.Name(201001), QStringLiteral("NE-Final"));

  TGeneratedDraw matchplay(7, 8, [](TDrawGenerator& g) { g.MakeMatchplay(8); });
  EXPECT_EQ(matchplay.Name(4001), QStringLiteral("R1"));
  EXPECT_EQ(matchplay.Name(3001), QStringLiteral("R2"));
  EXPECT_EQ(matchplay.Name(103001), QStringLiteral("C-R2"));

  TGeneratedDraw continuous(10, 16, [](TDrawGenerator& g) { g.MakeContinuous(16); });
  EXPECT_EQ(continuous.Name(5017), QStringLiteral("C-QF-Q"));
  EXPECT_EQ(continuous.Name(1001), QStringLiteral("Final"));
  EXPECT_EQ(continuous.Name(2001), QStringLiteral("SF"));

  // Match numbers run without gaps over every match position of the format.
  for (const TGeneratedDraw* d : {&de, &amt16, &compass, &matchplay, &continuous}) {
    std::set<int32_t> numbers;
    int32_t matches = 0;
    for (const TMatch* m : d->draw->Matches())
      if (m->IsMatch()) {
        ++matches;
        numbers.insert(m->matchNr);
      }
    EXPECT_EQ(static_cast<int32_t>(numbers.size()), matches);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), matches);
  }
}

TEST(SpecialFormatRounds, TriplePlateSectionsEachStartAtRoundOne) {
  TGeneratedDraw plates(
      1, 16,
      [](TDrawGenerator& g) {
        g.MakeProgressive(16, 1, 0, 0);
        TDrawGenerator c;
        c.MakeConsolationTriplePlate(16);
        for (int32_t i = 0; i < c.DBMatches.Count(); ++i) {
          const TDBMatch* r = c.DBMatches.Items(i);
          g.DBMatches.Add(r->Planning, r->Source1, r->Source2, r->WinnerTo, r->LoserTo);
        }
      },
      5);
  EXPECT_EQ(plates.Round(103001), 1);
  EXPECT_EQ(plates.Round(101001), 3);
  EXPECT_EQ(plates.Round(203001), 1);
  EXPECT_EQ(plates.Round(201001), 3);
  EXPECT_EQ(plates.Round(302001), 1);
  EXPECT_EQ(plates.Round(301001), 2);
  EXPECT_EQ(plates.Name(101001), QStringLiteral("P-Final"));
  EXPECT_EQ(plates.Name(302001), QStringLiteral("CP-SF"));
}

}  // namespace
