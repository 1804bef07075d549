#include "tests/controls/drawlayoutfixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <map>

namespace {

// Every view of the draw laid out, with print rows over all its columns, as stable text.
QString LayoutText(TDraw* draw, const std::vector<TKorvelDrawSubType>& views) {
  QString text = QStringLiteral("draw type %1 size %2 end %3 play-off %4 consolation %5 position %6\n")
                     .arg(draw->DrawType)
                     .arg(draw->DrawSize)
                     .arg(draw->DrawEndSize)
                     .arg(draw->PlayOffSize)
                     .arg(draw->Consolation)
                     .arg(draw->Position);
  for (TKorvelDrawSubType view : views) {
    TDrawDesigner d;
    d.RenderDraw(draw, view, 0);
    d.X1 = 1;
    d.X2 = d.Columns.Count();
    d.CalculatePrintRows();
    text += QStringLiteral("[%1]\n").arg(QLatin1String(SubTypeName(view))) + d.Dump();
  }
  return text;
}

// Compares with drawlayout_data/<name>.txt; JX_UPDATE_GOLDEN=1 rewrites the file, a mismatch
// writes <name>.actual.txt beside it and names the first differing line.
void ExpectLayoutGolden(const QString& name, const QString& actual) {
  const QString base = QStringLiteral(JX_TEST_DATA_DIR "/drawlayout_data/") + name;
  if (qEnvironmentVariableIntValue("JX_UPDATE_GOLDEN") == 1) {
    QFile out(base + QStringLiteral(".txt"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(actual.toUtf8());
    return;
  }
  QFile in(base + QStringLiteral(".txt"));
  ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << name.toStdString() << ": no golden file";
  const QString expected = QString::fromUtf8(in.readAll());
  if (expected == actual)
    return;
  QFile out(base + QStringLiteral(".actual.txt"));
  if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
    out.write(actual.toUtf8());
  const QStringList e = expected.split(u'\n'), a = actual.split(u'\n');
  qsizetype i = 0;
  while (i < e.size() && i < a.size() && e[i] == a[i])
    ++i;
  ADD_FAILURE() << name.toStdString() << ": first difference at line " << i + 1
                << "\n expected: " << e.value(i).toStdString() << "\n   actual: " << a.value(i).toStdString();
}

// Rows rise within every column; every later line of a bracket stands midway between its two
// sources in the column before (the next pair, or in a feed column the line and the one below).
void CheckGeometry(const TDrawDesigner& d, const QString& where) {
  SCOPED_TRACE(where.toStdString());
  int32_t columnNr = 0;
  for (const auto& column : d.Columns) {
    ++columnNr;
    int32_t previous = INT32_MIN;
    for (const auto& line : column->DrawLines) {
      EXPECT_GT(line->Row, previous) << "column " << columnNr << " planning " << line->Planning;
      previous = line->Row;
    }
  }
  for (int32_t b = 1; b <= d.BracketID; ++b) {
    std::vector<const TDrawLine*> before;
    for (const auto& column : d.Columns) {
      std::vector<const TDrawLine*> lines;
      for (const auto& line : column->DrawLines)
        if (line->BracketID == b)
          lines.push_back(line.get());
      const bool feed = lines.size() == before.size();
      for (size_t i = 0; !before.empty() && i < lines.size(); ++i) {
        size_t s1 = 2 * i, s2 = 2 * i + 1;
        if (feed) {
          if (i % 2 == 1)
            continue;  // a fed-in position has no source in the bracket
          s1 = i;
          s2 = i + 1;
        }
        if (s2 >= before.size())
          continue;
        EXPECT_EQ(2 * lines[i]->Row, before[s1]->Row + before[s2]->Row) << "planning " << lines[i]->Planning;
        EXPECT_EQ(2 * lines[i]->PrintRow, before[s1]->PrintRow + before[s2]->PrintRow)
            << "print row of " << lines[i]->Planning;
      }
      if (!lines.empty())
        before = lines;
    }
  }
}

struct TGoldenCase {
  const char* Name;
  TDrawSettings Settings;
  int Edition = edJX;
};

TDrawSettings Knockout(int32_t type, int32_t size) {
  TDrawSettings s;
  s.DrawType = type;
  s.Size = size;
  return s;
}

std::vector<TGoldenCase> GoldenCases() {
  std::vector<TGoldenCase> cases;
  auto add = [&cases](const char* name, TDrawSettings s, int edition = edJX) {
    cases.push_back({name, s, edition});
  };
  TDrawSettings s;
  add("elimination_8", Knockout(1, 8));
  s = Knockout(1, 8), s.PlayOffSize = 4;
  add("elimination_8_playoff4", s);
  s = Knockout(1, 16), s.Consolation = consolationFirstMatch;
  add("elimination_16_firstmatch", s);
  s = Knockout(6, 16), s.EndSize = 4, s.StageType = stageQualifying;
  add("qualifying_16_4", s);
  add("elimination_12", Knockout(1, 12));
  s = Knockout(1, 16), s.PlayOffSize = 16;
  add("elimination_16_playoff16", s);
  s = Knockout(1, 32), s.PlayOffSize = 8, s.Position = 9;
  add("elimination_32_playoff8_position9", s);
  s = Knockout(1, 8), s.Consolation = consolationFirstRound, s.ConsolationPlayOffSize = 4;
  add("elimination_8_firstround_playoff", s);
  s = Knockout(1, 16), s.Consolation = consolationFullFeedIn, s.LastFeedInRound = 4;
  add("elimination_16_fullfeedin4", s);
  s = Knockout(1, 16), s.Consolation = consolationRepechageSemi;
  add("elimination_16_repechage", s);
  s = Knockout(1, 16), s.Consolation = consolationRepechageAll;
  add("elimination_16_fullrepechage", s);
  s = Knockout(1, 16), s.Consolation = consolationTriplePlate;
  add("elimination_16_tripleplate", s);
  s = Knockout(1, 16), s.Consolation = consolationFirstRound, s.ConsolationSize = 4;
  add("elimination_16_consolation_federation", s, edDEZURA);
  add("monrad_16", Knockout(3, 16));
  s = Knockout(6, 32), s.EndSize = 8, s.StageType = stageConsolation;
  add("qualifying_32_8_consolationstage", s);
  s = Knockout(6, 32), s.EndSize = 2, s.PlayOffSize = 16, s.StageType = stageQualifying;
  add("qualifying_32_2_playoff16", s);
  add("compass_16", Knockout(5, 16));
  add("compass_32", Knockout(5, 32));
  add("compass_64", Knockout(5, 64));
  add("matchplay_16", Knockout(7, 16));
  add("continuous_32", Knockout(10, 32));
  add("rankingsystem_16", Knockout(14, 16));
  add("doubleelimination_8", Knockout(18, 8));
  add("doubleelimination_32", Knockout(18, 32));
  return cases;
}

class DrawLayoutTest : public ::testing::Test, public TDrawLayoutFixture {};

TEST_F(DrawLayoutTest, GoldenLayoutsByDrawType) {
  for (const TGoldenCase& c : GoldenCases()) {
    SCOPED_TRACE(c.Name);
    Context->Edition = c.Edition;
    TDraw* draw = MakeDraw(c.Settings);
    const std::vector<TKorvelDrawSubType> views = Views(*draw);
    ExpectLayoutGolden(QString::fromLatin1(c.Name), LayoutText(draw, views));
    for (TKorvelDrawSubType view : views) {
      TDrawDesigner d;
      d.RenderDraw(draw, view, 0);
      d.X1 = 1;
      d.X2 = d.Columns.Count();
      d.CalculatePrintRows();
      CheckGeometry(d, QStringLiteral("%1 %2").arg(QLatin1String(c.Name), QLatin1String(SubTypeName(view))));
    }
  }
}

// "planning caption" of every captioned line, column by column.
QStringList Captions(const TDrawDesigner& d) {
  QStringList captions;
  for (const auto& column : d.Columns)
    for (const auto& line : column->DrawLines)
      if (!line->CaptionLeft.isEmpty())
        captions << QStringLiteral("%1 %2").arg(line->Planning).arg(line->CaptionLeft);
  return captions;
}

TEST_F(DrawLayoutTest, PlaceBracketsAndTheirCaptions) {
  struct TCase {
    const char* Name;
    TDrawSettings Settings;
    TKorvelDrawSubType View;
    QStringList Captions;
  };
  TDrawSettings e32 = Knockout(1, 32);
  e32.PlayOffSize = 4;
  TDrawSettings e32p9 = e32;
  e32p9.Position = 9;
  TDrawSettings e32po8 = e32;
  e32po8.PlayOffSize = 8;
  TDrawSettings q32 = Knockout(6, 32);
  q32.EndSize = 2, q32.PlayOffSize = 16, q32.StageType = stageQualifying;
  TDrawSettings e64 = Knockout(1, 64);
  e64.PlayOffSize = 64;
  const TCase cases[] = {
      {"third place below the main bracket", e32, vdMain, {"2003 Position 3-4"}},
      {"shifted by the draw's position", e32p9, vdMain, {"2003 Position 11-12"}},
      {"5-8 of a draw above 16 is not in the main view", e32po8, vdMain, {"2003 Position 3-4"}},
      {"5-8 of a draw above 16 has a view of its own",
       e32po8,
       vdPlate5_8,
       {"3005 Position 5-8", "2007 Position 7-8"}},
      // Qualifying draws caption places after the qualifiers (FormatPlaces).
      {"qualifying places count after the qualifiers",
       q32,
       vdPlate5_8,
       {"4009 Position 7-14", "3005 Position 3-6", "3013 Position 11-14", "2007 Position 5-6",
        "2011 Position 9-10", "2015 Position 13-14"}},
      {"the largest bracket names only the upper part of its places",
       e64,
       vdPlate33_36,
       {"6033 Position 33-36", "2035 Position 35-36"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDrawDesigner d;
    d.RenderDraw(MakeDraw(c.Settings), c.View, 0);
    EXPECT_EQ(Captions(d), c.Captions);
  }

  TDrawDesigner d;
  d.RenderDraw(MakeDraw(e32), vdMain, 0);
  ASSERT_EQ(d.Columns.Count(), 6);
  EXPECT_EQ(d.Columns.GetItem(4)->LastPlanning(), 2004);
  EXPECT_EQ(d.Columns.GetItem(4)->DrawLines.GetItem(2)->Row, 66);  // below the 64 rows of the main bracket
  EXPECT_EQ(d.Columns.GetItem(5)->LastPlanning(), 1003);
}

TEST_F(DrawLayoutTest, ConsolationSettings) {
  // Federation editions size the consolation bracket by the draw's consolation size.
  TDrawSettings s = Knockout(1, 32);
  s.Consolation = consolationFirstRound;
  s.ConsolationSize = 8;
  TDraw* draw = MakeDraw(s);
  for (int edition : {edJX, edRERUD, edMVJX}) {
    Context->Edition = edition;
    TDrawDesigner d;
    d.RenderDraw(draw, vdConsolation, 0);
    EXPECT_EQ(d.Columns.GetItem(0)->NumLinesInColumn(), edition == edJX ? 16 : 8) << edition;
  }
  // A consolation whose size is not set yet has no lines: nothing is laid out, and no error.
  Context->Edition = edDEZURA;
  draw->ConsolationSize = 0;
  draw->ConsolationPlayOffSize = 4;
  TDrawDesigner none;
  none.RenderDraw(draw, vdConsolation, 0);
  EXPECT_EQ(none.Columns.Count(), 0);

  // A qualifying draw in a consolation stage: consolation spacing and sources from the start.
  Context->Edition = edJX;
  TDrawSettings q = Knockout(6, 32);
  q.EndSize = 8, q.StageType = stageConsolation;
  TDrawDesigner d;
  d.RenderDraw(MakeDraw(q), vdMain, 0);
  const TDrawLines& first = d.Columns.GetItem(0)->DrawLines;
  EXPECT_EQ(first.GetItem(1)->Row - first.GetItem(0)->Row, 4);
  EXPECT_TRUE(first.GetItem(0)->ShowSource);
  EXPECT_EQ(d.Columns.Count(), 3);
  EXPECT_EQ(d.Columns.GetItem(2)->LastPlanning(), 4008);

  // Without a stage it is laid out as a qualifying draw of a qualifying stage.
  q.StageType = 0;
  TDrawDesigner plain;
  plain.RenderDraw(MakeDraw(q), vdMain, 0);
  EXPECT_EQ(plain.Columns.GetItem(0)->DrawLines.GetItem(1)->Row, 4);
}

TEST_F(DrawLayoutTest, ViewsWithoutALayout) {
  struct TCase {
    const char* Name;
    int32_t DrawType, Size;
    TKorvelDrawSubType View;
  } cases[] = {
      {"compass of 16", 5, 16, vdMain},
      {"compass of 16, west", 5, 16, vdCompassW},
      {"compass of 32 has no south-west", 5, 32, vdCompassSW},
      {"round robin", 2, 8, vdMain},
      {"swiss ladder", 17, 8, vdMain},
      {"AMT", 11, 32, vdMain},
      {"elimination without a play-off view", 1, 16, vdPlayOff},
      {"progressive knock-out without a template hook", 15, 8, vdMain},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDrawDesigner d;
    d.RenderDraw(MakeDraw(Knockout(c.DrawType, c.Size)), c.View, 0);
    EXPECT_EQ(d.Columns.Count(), 0);
    EXPECT_EQ(d.DrawType(), c.DrawType);
  }
}

TEST_F(DrawLayoutTest, ProgressiveKnockoutReadsItsTemplateThroughTheHook) {
  std::map<int32_t, QStringList> templates{
      {8,
       {"kind;planning;...", "Entry;3001;0;0;2001;0;0;2;;", "Entry;2001;3001;3002;0;0;1;3;;\"Final\"",
        "Colwidth;;;;;;1;;;;90"}},
      {16, {"heading only"}}};
  std::vector<TDraw*> asked;
  t.OnReadDrawTemplate = [&](TDraw* draw, QStringList& lines) {
    asked.push_back(draw);
    lines = templates[draw->DrawSize];
  };
  TDraw* draw8 = MakeDraw(Knockout(15, 8));
  TDrawDesigner d;
  d.RenderDraw(draw8, vdConsolation, 1);
  ASSERT_EQ(asked, std::vector<TDraw*>{draw8});
  ASSERT_EQ(d.Columns.Count(), 2);
  EXPECT_EQ(d.Columns.GetItem(0)->LastPlanning(), 3001);
  EXPECT_EQ(d.Columns.GetItem(1)->DrawLines.GetItem(0)->CaptionLeft, QStringLiteral("Final"));
  EXPECT_EQ(d.Columns.GetItem(1)->Width, 90);

  TDrawDesigner empty;
  empty.RenderDraw(MakeDraw(Knockout(15, 16)), vdMain, 0);
  EXPECT_EQ(empty.Columns.Count(), 0);
}

TEST_F(DrawLayoutTest, RendersOnlyIntoAnEmptyDesigner) {
  TDrawDesigner d;
  d.SetMinColumns(1);
  EXPECT_THROW(d.RenderDraw(MakeDraw(Knockout(1, 8)), vdMain, 0), EDrawLayoutError);
  EXPECT_EQ(d.Columns.Count(), 1);
}

}  // namespace
