#include "model/drawgenerator.h"
#include "model/draw.h"
#include "model/drawstructure.h"
#include "model/match.h"
#include "model/tournament.h"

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

// Compares with tests/model/drawgenerator_data/<name>.txt; JX_UPDATE_GOLDEN=1 rewrites the
// file, a mismatch writes <name>.actual.txt beside it.
void ExpectGolden(const QString& name, const TDBMatches& records) {
  const QString base = QStringLiteral(JX_TEST_DATA_DIR "/drawgenerator_data/") + name;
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
      EXPECT_TRUE(target == 0 || byPlanning.count(target)) << planning << " names missing " << target;
    EXPECT_EQ(r->Source1 == 0, r->Source2 == 0) << planning;
    if (r->WinnerTo)
      pointing[r->WinnerTo].insert(planning);
    if (r->LoserTo)
      pointing[r->LoserTo].insert(planning);
  }
  if (!rules.CellsWithoutWinnerTo)
    for (const auto& [planning, r] : byPlanning) {
      std::multiset<int32_t> sources;
      if (r->Source1)
        sources = {r->Source1, r->Source2};
      EXPECT_EQ(pointing[planning], sources) << planning;
    }
  std::set<int32_t> reached;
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
  EXPECT_EQ(reached.size(), byPlanning.size()) << "unreachable positions";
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
    CheckGraph(name, g.DBMatches, {.CellsWithoutWinnerTo = true});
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
    if (c.DrawType == 15 && c.Size == 8)
      EXPECT_EQ(asked, QStringLiteral("drawtemplates\\ProgressiveKnockout8.csv"));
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
